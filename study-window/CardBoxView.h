#pragma once

#include <QWidget>

class CardList;
class QLabel;
class QPushButton;
class QTableWidget;
class StudyProgress;

// The card box: for each box its interval in days (the player may change it) and how many
// questions stand in it; the questions due today, oldest first, and a button to review them;
// below, every card as a list.
class CardBoxView : public QWidget
{
    Q_OBJECT
public:
    explicit CardBoxView(StudyProgress &progress, QWidget *parent = nullptr);

    void refresh();
    int dueCount() const { return m_dueCount; }

signals:
    void reviewRequested();

private:
    void intervalChanged(int box, int days);
    void refreshCounts();

    StudyProgress &m_progress;
    QTableWidget *m_table = nullptr;
    QLabel *m_due = nullptr;
    QLabel *m_note = nullptr;
    QPushButton *m_review = nullptr;
    CardList *m_cards = nullptr;
    int m_dueCount = 0;
};
