#pragma once

#include <QWidget>

class ProgressDatabase;
class QChart;
class QChartView;
class QLabel;

// The player's progress in two plots: the questions answered each day with the share answered
// in full, and how many questions stand in each box of the card box.
class StatisticsView : public QWidget
{
    Q_OBJECT
public:
    explicit StatisticsView(ProgressDatabase &db, QWidget *parent = nullptr);

    // Reads the progress file again and redraws.
    void refresh();

    QChart *dailyChart() const;
    QChart *boxChart() const;

private:
    ProgressDatabase &m_db;
    QChartView *m_daily = nullptr;
    QChartView *m_boxes = nullptr;
    QLabel *m_summary = nullptr;
};
