#pragma once

#include "dictionary/StoreConfig.h"

#include <QMainWindow>
#include <QRandomGenerator>
#include <memory>

class CardBoxView;
class QCheckBox;
class Clock;
class HelpViewer;
class Launcher;
class ProgressDatabase;
class QComboBox;
class QMenu;
class QPushButton;
class QSpinBox;
class QTabWidget;
class DuplicatePage;
class QuizPage;
class QuizSetup;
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

    // Reads a list of words or alphagrams (a text file, or what orlavi-mots --json prints), keeps
    // it among the player's lists and starts a quiz of it; false when nothing was started.
    bool studyListFile(const QString &path);
    // Writes the lines to a text file, one a line; false (after telling the player) when it fails.
    bool exportText(const QString &path, const QStringList &lines);
    // The questions of the card box, as their letters or words, one a line.
    QStringList boxPrompts() const;

    static constexpr qint64 MaxListBytes = 16 * 1024 * 1024; // a list file is read up to this size

protected:
    void changeEvent(QEvent *event) override;

private:
    // Asks the player before a running quiz is dropped; true when there is none or they agree.
    bool mayDropTheRunningQuiz();
    QWidget *buildSetup();
    void startQuiz();
    void startReview();
    void showHelp();
    void chooseListFile();
    bool startList(const QStringList &entries);
    void fillListsMenu();
    void tabChanged(int index);

    StoreConfig m_store;
    const Clock &m_clock;
    Launcher &m_launcher;
    std::unique_ptr<StudyProgress> m_progress;
    QRandomGenerator m_random;

    QTabWidget *m_tabs = nullptr;
    QuizSetup *m_setup = nullptr;
    QWidget *m_quizTab = nullptr;
    QuizPage *m_quiz = nullptr;
    DuplicatePage *m_duplicate = nullptr;
    CardBoxView *m_cardBox = nullptr;
    StatisticsView *m_statistics = nullptr;
    HelpViewer *m_help = nullptr;
    QMenu *m_lists = nullptr;
    QString m_helpFile;
};
