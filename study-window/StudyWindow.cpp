/*
 * Builds a tabbed main window and routes the player's choices to its pages. Quizzes from the setup
 * form, the card box review, a list file or the lists menu all take the same path: ask before
 * dropping a running quiz, build the questions, then hand them to the quiz page. The questions are
 * built before that page is touched, so a failure or an empty result leaves the running quiz in
 * place. Tab changes and window activation pause and resume the timed pages. Errors of the
 * dictionary and of the progress file are caught here and mostly shown as message boxes.
 */
#include "study-window/StudyWindow.h"

#include "dictionary/StoreError.h"
#include "extras/HelpViewer.h"
#include "study-window/CardBoxView.h"
#include "study-window/DuplicatePage.h"
#include "study-window/QuizPage.h"
#include "study-window/QuizSetup.h"
#include "study-window/StatisticsView.h"
#include "study/Clock.h"
#include "study/ProgressDatabase.h"
#include "study/OwnList.h"
#include "study/ProgressError.h"
#include "study/QuizBuilder.h"
#include "study/StudyProgress.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <iterator>

// The database, clock and launcher are kept by reference, here or in the objects made here, so
// they must outlive the window. The random generator is seeded once and shared with the quiz page.
StudyWindow::StudyWindow(StoreConfig store, ProgressDatabase &db, const Clock &clock, Launcher &launcher, QWidget *parent)
    : QMainWindow(parent), m_store(std::move(store)), m_clock(clock), m_launcher(launcher),
      m_progress(std::make_unique<StudyProgress>(db, clock)), m_random(QRandomGenerator::global()->generate())
{
    setObjectName(QStringLiteral("StudyWindow"));
    setWindowTitle(QStringLiteral("Orlavi — Entraînement"));
    setWindowIcon(QIcon(QStringLiteral(":/study-window/orlavi-entrainement.svg")));

    // Must exist before buildSetup() runs, which connects the setup form to it.
    m_quiz = new QuizPage(m_store, *m_progress, m_clock, m_random, this);
    m_quizTab = new QWidget(this);
    auto *quizLayout = new QVBoxLayout(m_quizTab);
    quizLayout->addWidget(buildSetup());
    quizLayout->addWidget(m_quiz, 1);

    m_cardBox = new CardBoxView(*m_progress, this);
    m_statistics = new StatisticsView(db, this);

    // The pages, in the order of their tabs and of their Ctrl+1, Ctrl+2... keys. A new page is
    // one more line here; it refreshes itself when shown if it needs to.
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("tabs"));
    m_tabs->addTab(m_quizTab, QStringLiteral("&Questionnaire"));
    m_tabs->addTab(m_cardBox, QStringLiteral("&Boîte à cartes"));
    m_tabs->addTab(m_statistics, QStringLiteral("&Statistiques"));
    m_duplicate = new DuplicatePage(m_store, db, m_clock, this);
    // The duplicate page starts paused by hand: the quiz tab comes up first, and currentChanged is
    // not connected until the tabs are filled, so tabChanged() has not run yet.
    m_duplicate->setPaused(QuizRun::OtherPage, true);
    m_tabs->addTab(m_duplicate, QStringLiteral("&Duplicate"));
    setCentralWidget(m_tabs);

    QMenu *file = menuBar()->addMenu(QStringLiteral("&Fichier"));
    QAction *quit = file->addAction(QStringLiteral("&Quitter"), this, &QWidget::close);
    quit->setShortcut(QKeySequence::Quit);
    QMenu *quiz = menuBar()->addMenu(QStringLiteral("&Entraînement"));
    QAction *addAll = quiz->addAction(QStringLiteral("Ajouter &toutes les questions à la boîte"), m_quiz, &QuizPage::addAllToBox);
    addAll->setObjectName(QStringLiteral("addAllToBoxAction"));
    addAll->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_B));
    quiz->addSeparator();
    QAction *list = quiz->addAction(QStringLiteral("Étudier une &liste..."), this, &StudyWindow::chooseListFile);
    list->setObjectName(QStringLiteral("studyListAction"));
    m_lists = quiz->addMenu(QStringLiteral("&Mes listes"));
    m_lists->setObjectName(QStringLiteral("ownListsMenu"));
    // The submenu is filled again at each opening, so a list stored a moment ago shows up without
    // any other update.
    connect(m_lists, &QMenu::aboutToShow, this, &StudyWindow::fillListsMenu);
    quiz->addSeparator();
    QAction *missed = quiz->addAction(QStringLiteral("Exporter les mots &manqués..."), this, [this] {
        const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Exporter les mots manqués"), QStringLiteral("manques.txt"),
                                                          QStringLiteral("Texte (*.txt)"));
        // The path is empty when the player cancels the dialog.
        if (!path.isEmpty())
            exportText(path, m_quiz->run().missedWords());
    });
    missed->setObjectName(QStringLiteral("exportMissedAction"));
    QAction *box = quiz->addAction(QStringLiteral("Exporter la &boîte à cartes..."), this, [this] {
        const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Exporter la boîte à cartes"), QStringLiteral("boite.txt"),
                                                          QStringLiteral("Texte (*.txt)"));
        if (!path.isEmpty())
            exportText(path, boxPrompts());
    });
    box->setObjectName(QStringLiteral("exportBoxAction"));
    QMenu *view = menuBar()->addMenu(QStringLiteral("&Affichage"));
    // Gives each tab a menu entry and a key from its index: tab 0 gets Ctrl+1, tab 3 gets Ctrl+4.
    // The ampersand marks the tab's mnemonic and is taken out for the menu text. The index is
    // captured by value because the loop variable is gone when the action fires.
    for (int i = 0; i < m_tabs->count(); ++i) {
        QAction *show = view->addAction(m_tabs->tabText(i).remove(QLatin1Char('&')), this, [this, i] { m_tabs->setCurrentIndex(i); });
        show->setShortcut(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_1 + i)));
    }
    QMenu *help = menuBar()->addMenu(QStringLiteral("A&ide"));
    QAction *helpPage = help->addAction(QStringLiteral("&Aide de l'entraînement"), this, &StudyWindow::showHelp);
    helpPage->setObjectName(QStringLiteral("helpAction"));
    helpPage->setShortcut(QKeySequence::HelpContents);

    connect(m_tabs, &QTabWidget::currentChanged, this, &StudyWindow::tabChanged);
    connect(m_cardBox, &CardBoxView::reviewRequested, this, &StudyWindow::startReview);
    // The end of a quiz brings the card box up to date and gives the start button back the default
    // role that starting a quiz took away.
    connect(m_quiz, &QuizPage::finished, this, [this] { m_cardBox->refresh(); m_setup->startButton()->setDefault(true); });

    // A database in memory is lost on exit, so this notice takes precedence over the count of
    // questions due.
    if (db.path() == QLatin1String(":memory:"))
        statusBar()->showMessage(QStringLiteral("La progression n'est pas enregistrée pendant cette séance."));
    else if (m_cardBox->dueCount() > 0)
        statusBar()->showMessage(m_cardBox->dueCount() == 1
                                     ? QStringLiteral("1 question de la boîte à cartes à revoir aujourd'hui.")
                                     : QStringLiteral("%1 questions de la boîte à cartes à revoir aujourd'hui.").arg(m_cardBox->dueCount()));
    // The first size, never larger than the screen (at a large scale a small screen is narrow).
    QSize first(820, 720);
    // Nine tenths of the free screen area is the limit, side by side: with 1366 x 728 available
    // the limit is 1229 x 655, so the window opens at 820 x 655.
    if (const QScreen *shown = screen())
        first = first.boundedTo(shown->availableGeometry().size() * 9 / 10);
    resize(first);
    m_setup->setFocus();
}

// Defined here because the header only declares StudyProgress, and unique_ptr needs the complete
// type to delete it.
StudyWindow::~StudyWindow() = default;

QWidget *StudyWindow::buildSetup()
{
    m_setup = new QuizSetup(*m_progress, this);
    m_setup->setSettings(QuizSettings::load(m_progress->database()));
    // The stored choice is passed on by hand because the signal that carries later changes is
    // connected below.
    m_quiz->setShowWordCount(m_setup->settings().showCount);
    connect(m_setup, &QuizSetup::startRequested, this, &StudyWindow::startQuiz);
    connect(m_setup, &QuizSetup::showCountChanged, m_quiz, &QuizPage::setShowWordCount);
    connect(m_quiz, &QuizPage::answeredOne, m_setup, &QuizSetup::refreshStart);
    return m_setup;
}

// Called by each way of starting a quiz before anything is built; on false the caller must return
// without touching the quiz page.
bool StudyWindow::mayDropTheRunningQuiz()
{
    if (!m_quiz->run().running())
        return true;
    m_quiz->setPaused(QuizRun::OtherPage, true); // the clock stands while the player decides
    // No is the default button, so a hasty Enter keeps the running quiz.
    const auto choice = QMessageBox::question(this, QStringLiteral("Orlavi"),
                                              QStringLiteral("Un questionnaire est en cours. L'abandonner pour en commencer un autre ?"),
                                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    m_quiz->setPaused(QuizRun::OtherPage, false);
    return choice == QMessageBox::Yes;
}

void StudyWindow::startQuiz()
{
    if (!mayDropTheRunningQuiz())
        return;
    const QuizSettings settings = m_setup->settings();
    try {
        // A failed save costs the stored settings and a warning; the quiz still starts with the
        // settings just read from the form.
        settings.save(m_progress->database());
    } catch (const ProgressError &e) {
        QMessageBox::warning(this, QStringLiteral("Orlavi"), e.message());
    }
    const QuizOptions &options = settings.options;
    // The form counts in seconds and the quiz page in milliseconds: 30 becomes 30000.
    const int timeLimitMs = settings.seconds * 1000;
    // This kind skips QuizBuilder: the page gets the number of rounds and the time limit instead
    // of a list of questions.
    if (options.kind == QuizKind::LongestWord) {
        m_quiz->startLongestWord(options.count, timeLimitMs);
        m_setup->startButton()->setDefault(false);
        return;
    }
    QList<Question> questions;
    try {
        questions = QuizBuilder(m_store).build(options, m_random);
    } catch (const StoreError &e) {
        QMessageBox::warning(this, QStringLiteral("Orlavi"), QString::fromUtf8(e.what()));
        return;
    }
    if (questions.isEmpty()) {
        QMessageBox::information(this, QStringLiteral("Orlavi"), QStringLiteral("Le dictionnaire n'a aucune question de ce genre et de cette longueur."));
        return;
    }
    m_setup->startButton()->setDefault(false);
    m_quiz->start(questions, timeLimitMs, options);
}

// Starts a quiz from the questions that the run's review() returns. It passes 0 as the time limit,
// so the seconds chosen in the form play no part, and an empty review ends without a message.
void StudyWindow::startReview()
{
    if (!mayDropTheRunningQuiz())
        return;
    QList<Question> questions;
    try {
        questions = m_quiz->run().review();
    } catch (const StoreError &e) {
        QMessageBox::warning(this, QStringLiteral("Orlavi"), QString::fromUtf8(e.what()));
        return;
    }
    if (questions.isEmpty())
        return;
    // The switch comes before the start: it runs tabChanged() at once, which lifts the quiz page's
    // OtherPage pause.
    m_tabs->setCurrentWidget(m_quizTab);
    m_setup->startButton()->setDefault(false);
    m_quiz->start(questions, 0);
}

void StudyWindow::tabChanged(int index)
{
    QWidget *shown = m_tabs->widget(index);
    // Both pages are told at every change, so the one left is paused and the one entered resumes.
    // On the card box or the statistics both stand paused.
    m_quiz->setPaused(QuizRun::OtherPage, shown != m_quizTab);
    m_duplicate->setPaused(QuizRun::OtherPage, shown != m_duplicate);
    if (shown == m_cardBox)
        m_cardBox->refresh();
    else if (shown == m_statistics)
        m_statistics->refresh();
}

void StudyWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ActivationChange) {
        // Uses a reason of its own, apart from the OtherPage one that tabChanged() sets and
        // clears.
        m_quiz->setPaused(QuizRun::WindowInactive, !isActiveWindow());
        m_duplicate->setPaused(QuizRun::WindowInactive, !isActiveWindow());
    }
    QMainWindow::changeEvent(event);
}

void StudyWindow::chooseListFile()
{
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Étudier une liste"), QString(),
                                                      QStringLiteral("Listes de mots (*.txt *.json);;Tous les fichiers (*)"));
    if (!path.isEmpty())
        studyListFile(path);
}

// Runs in the order read, report bad lines, store, start. The list is stored before startList()
// asks about a running quiz, so it stays among the player's lists even if they decline and false
// is returned.
bool StudyWindow::studyListFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        QMessageBox::warning(this, QStringLiteral("Orlavi"),
                             QStringLiteral("La liste ne peut pas être lue :\n%1").arg(QDir::toNativeSeparators(path)));
        return false;
    }
    // Reads at most MaxListBytes; whatever follows in a larger file is not looked at.
    const OwnList::Reading reading = OwnList::read(file.read(MaxListBytes));
    if (!reading.badLines.isEmpty()) {
        // Shows at most ten bad lines, so that a file of another sort does not fill the screen: 13
        // bad lines give ten and an ellipsis, exactly ten give no ellipsis.
        QStringList shown = reading.badLines.mid(0, 10);
        if (reading.badLines.size() > shown.size())
            shown.append(QStringLiteral("…"));
        QMessageBox::information(this, QStringLiteral("Orlavi"),
                                 QStringLiteral("Ces lignes ne sont pas des mots et sont laissées de côté :\n%1").arg(shown.join(QLatin1Char('\n'))));
    }
    if (reading.entries.isEmpty())
        return false;
    // Drops the last suffix alone: "mots.7.txt" is stored as "mots.7".
    const QString name = QFileInfo(path).completeBaseName();
    try {
        // If storing fails the player is warned, and the quiz goes on from the entries already in
        // memory.
        m_progress->database().putOwnList(name, reading.entries, m_clock.now());
    } catch (const ProgressError &e) {
        QMessageBox::warning(this, QStringLiteral("Orlavi"), e.message());
    }
    return startList(reading.entries);
}

// The common end of a list just read from a file and of one picked in the lists menu. True means a
// quiz was started; each false follows a refusal or a message.
bool StudyWindow::startList(const QStringList &entries)
{
    if (!mayDropTheRunningQuiz())
        return false;
    QList<Question> questions;
    try {
        questions = OwnList::questions(m_store, entries);
    } catch (const StoreError &e) {
        QMessageBox::warning(this, QStringLiteral("Orlavi"), QString::fromUtf8(e.what()));
        return false;
    }
    if (questions.isEmpty()) {
        QMessageBox::information(this, QStringLiteral("Orlavi"), QStringLiteral("Aucun mot de cette liste n'est dans le dictionnaire."));
        return false;
    }
    m_tabs->setCurrentWidget(m_quizTab);
    m_setup->startButton()->setDefault(false);
    // A list carries no time limit of its own, so the one now set in the form applies.
    m_quiz->start(questions, m_setup->settings().seconds * 1000);
    return true;
}

void StudyWindow::fillListsMenu()
{
    m_lists->clear();
    QList<ProgressDatabase::OwnList> lists;
    try {
        lists = m_progress->database().ownLists();
    } catch (const ProgressError &e) {
        QMessageBox::warning(this, QStringLiteral("Orlavi"), e.message());
    }
    // Also reached after a read error, which leaves the lists empty; the disabled entry keeps the
    // menu from opening blank.
    if (lists.isEmpty())
        m_lists->addAction(QStringLiteral("Aucune liste"))->setEnabled(false);
    for (const ProgressDatabase::OwnList &l : lists) {
        const QString text = l.size == 1 ? QStringLiteral("%1 (1 mot)").arg(l.name) : QStringLiteral("%1 (%2 mots)").arg(l.name).arg(l.size);
        // Captures the id alone and reads the entries when the player picks the list, so opening
        // the menu does not load every list.
        m_lists->addAction(text, this, [this, id = l.id] {
            try {
                startList(m_progress->database().ownListEntries(id));
            } catch (const ProgressError &e) {
                QMessageBox::warning(this, QStringLiteral("Orlavi"), e.message());
            }
        });
    }
}

QStringList StudyWindow::boxPrompts() const
{
    QStringList out;
    try {
        for (const Card &c : m_progress->cards()) {
            QuizKind kind;
            QString prompt;
            // A card's key holds both the kind and the prompt; the kind is dropped here, and a key
            // that cannot be parsed is skipped.
            if (Question::parseKey(c.key, kind, prompt))
                out.append(prompt);
        }
    } catch (const ProgressError &) {
        // An unreadable box exports nothing; its message came when the box was shown.
    }
    return out;
}

bool StudyWindow::exportText(const QString &path, const QStringList &lines)
{
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and replaces the target at commit(). The tests stop at
    // the first failure, so after a failed write nothing is committed and an earlier file of that
    // name stays whole.
    if (!file.open(QIODevice::WriteOnly) || file.write(OwnList::exportText(lines)) < 0 || !file.commit()) {
        QMessageBox::warning(this, QStringLiteral("Orlavi"),
                             QStringLiteral("Le fichier ne peut pas être écrit :\n%1").arg(QDir::toNativeSeparators(path)));
        return false;
    }
    return true;
}

// Made on first use and then kept. The help file path is read at that moment, so setHelpFile() has
// an effect only before the first call.
HelpViewer *StudyWindow::helpViewer()
{
    if (!m_help)
        m_help = new HelpViewer(m_helpFile.isEmpty() ? HelpViewer::defaultHelpFile() : m_helpFile, m_launcher, this);
    return m_help;
}

// The help at the part of the page about the tab on screen.
void StudyWindow::showHelp()
{
    // Indexed by tab, so the entries must follow the order of addTab() in the constructor: tab 1
    // opens html/entrainement.htm#boite. A tab beyond the array gets no anchor, and the duplicate
    // page, known by its object name, has a help page of its own.
    static const char *const places[] = {"", "#boite", "#statistiques"};
    const int tab = m_tabs->currentIndex();
    const QString place = tab >= 0 && tab < int(std::size(places)) ? QLatin1String(places[tab]) : QString();
    if (m_tabs->currentWidget()->objectName() == QLatin1String("duplicatePage"))
        helpViewer()->showHelp(QStringLiteral("html/duplicate.htm"));
    else
        helpViewer()->showHelp(QStringLiteral("html/entrainement.htm") + place);
}
