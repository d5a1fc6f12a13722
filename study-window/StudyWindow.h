#pragma once

#include "dictionary/StoreConfig.h"

#include <QMainWindow>
#include <QRandomGenerator>
#include <memory>

class CardBoxView;
class Clock;
class HelpViewer;
class Launcher;
class ProgressDatabase;
class QComboBox;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QuizPage;
class StatisticsView;
class StudyProgress;

// The study program's window: choosing a quiz and playing it, the card box, the statistics.
class StudyWindow : public QMainWindow
{
    Q_OBJECT
public:
    StudyWindow(StoreConfig store, ProgressDatabase &db, const Clock &clock, Launcher &launcher, QWidget *parent = nullptr);
    ~StudyWindow() override;

    QRandomGenerator &random() { return m_random; }
    QuizPage *quizPage() const { return m_quiz; }
    HelpViewer *helpViewer();
    // The compiled help file; the one beside the program unless told otherwise.
    void setHelpFile(const QString &path) { m_helpFile = path; }

protected:
    void changeEvent(QEvent *event) override;

private:
    // Asks the player before a running quiz is dropped; true when there is none or they agree.
    bool mayDropTheRunningQuiz();
    QWidget *buildSetup();
    void kindChanged();
    void startQuiz();
    void startReview();
    void showHelp();
    void tabChanged(int index);

    StoreConfig m_store;
    const Clock &m_clock;
    Launcher &m_launcher;
    std::unique_ptr<StudyProgress> m_progress;
    QRandomGenerator m_random;

    QTabWidget *m_tabs = nullptr;
    QComboBox *m_kind = nullptr;
    QSpinBox *m_length = nullptr;
    QSpinBox *m_count = nullptr;
    QComboBox *m_order = nullptr;
    QSpinBox *m_seconds = nullptr;
    QPushButton *m_start = nullptr;
    QWidget *m_quizTab = nullptr;
    QuizPage *m_quiz = nullptr;
    CardBoxView *m_cardBox = nullptr;
    StatisticsView *m_statistics = nullptr;
    HelpViewer *m_help = nullptr;
    QString m_helpFile;
};
