#pragma once

#include "study/QuizSettings.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QPushButton;
class QSpinBox;
class StudyProgress;

// The choice of a quiz: its kind, length, number of questions, order, range of ranks and where
// it starts in that range, the time per question. In probability order the start offered is
// where the player left off in that kind, length and range.
class QuizSetup : public QWidget
{
    Q_OBJECT
public:
    QuizSetup(StudyProgress &progress, QWidget *parent = nullptr);

    QuizSettings settings() const;
    void setSettings(const QuizSettings &settings);
    // Offers again where the player left off (after a quiz, when the progress moved).
    void refreshStart();
    QPushButton *startButton() const { return m_start; }

signals:
    void startRequested();
    void showCountChanged(bool show);

private:
    void kindChanged();
    void rangeChanged();

    StudyProgress &m_progress;
    QComboBox *m_kind = nullptr;
    QSpinBox *m_length = nullptr;
    QSpinBox *m_count = nullptr;
    QComboBox *m_order = nullptr;
    QSpinBox *m_firstRank = nullptr;
    QSpinBox *m_lastRank = nullptr;
    QSpinBox *m_startRank = nullptr;
    QSpinBox *m_seconds = nullptr;
    QCheckBox *m_showCount = nullptr;
    QPushButton *m_start = nullptr;
};
