#include "study-window/StudyWindow.h"

#include "dictionary/StoreError.h"
#include "extras/HelpViewer.h"
#include "study-window/CardBoxView.h"
#include "study-window/DuplicatePage.h"
#include "study-window/QuizPage.h"
#include "study-window/StatisticsView.h"
#include "study/Clock.h"
#include "study/ProgressDatabase.h"
#include "study/QuizBuilder.h"
#include "study/StudyProgress.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <iterator>

namespace {
constexpr int QuizTab = 0;
constexpr int BoxTab = 1;
constexpr int StatisticsTab = 2;
} // namespace

StudyWindow::StudyWindow(StoreConfig store, ProgressDatabase &db, const Clock &clock, Launcher &launcher, QWidget *parent)
    : QMainWindow(parent), m_store(std::move(store)), m_clock(clock), m_launcher(launcher),
      m_progress(std::make_unique<StudyProgress>(db, clock)), m_random(QRandomGenerator::global()->generate())
{
    setObjectName(QStringLiteral("StudyWindow"));
    setWindowTitle(QStringLiteral("Orlavi — Entraînement"));
    setWindowIcon(QIcon(QStringLiteral(":/study-window/orlavi-entrainement.svg")));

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
    m_tabs->addTab(new DuplicatePage(m_store, db, m_clock, this), QStringLiteral("&Duplicate"));
    setCentralWidget(m_tabs);

    QMenu *file = menuBar()->addMenu(QStringLiteral("&Fichier"));
    QAction *quit = file->addAction(QStringLiteral("&Quitter"), this, &QWidget::close);
    quit->setShortcut(QKeySequence::Quit);
    QMenu *quiz = menuBar()->addMenu(QStringLiteral("&Entraînement"));
    QAction *addAll = quiz->addAction(QStringLiteral("Ajouter &toutes les questions à la boîte"), m_quiz, &QuizPage::addAllToBox);
    addAll->setObjectName(QStringLiteral("addAllToBoxAction"));
    addAll->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_B));
    QMenu *view = menuBar()->addMenu(QStringLiteral("&Affichage"));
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
    connect(m_quiz, &QuizPage::finished, this, [this] { m_cardBox->refresh(); m_start->setDefault(true); });

    if (db.path() == QLatin1String(":memory:"))
        statusBar()->showMessage(QStringLiteral("La progression n'est pas enregistrée pendant cette séance."));
    else if (m_cardBox->dueCount() > 0)
        statusBar()->showMessage(QStringLiteral("%1 question(s) de la boîte à cartes à revoir aujourd'hui.").arg(m_cardBox->dueCount()));
    resize(820, 720);
    m_kind->setFocus();
}

StudyWindow::~StudyWindow() = default;

QWidget *StudyWindow::buildSetup()
{
    auto *box = new QWidget(this);
    m_kind = new QComboBox(box);
    m_kind->setObjectName(QStringLiteral("kindBox"));
    for (QuizKind k : {QuizKind::Anagrams, QuizKind::NPlusOne, QuizKind::Pivots, QuizKind::LongestWord})
        m_kind->addItem(QuizKinds::title(k), int(k));
    m_length = new QSpinBox(box);
    m_length->setObjectName(QStringLiteral("lengthBox"));
    m_length->setSuffix(QStringLiteral(" lettres"));
    m_count = new QSpinBox(box);
    m_count->setObjectName(QStringLiteral("countBox"));
    m_count->setRange(1, 500);
    m_count->setValue(10);
    m_order = new QComboBox(box);
    m_order->setObjectName(QStringLiteral("orderBox"));
    m_order->addItem(QStringLiteral("Par probabilité"), int(QuizOrder::Probability));
    m_order->addItem(QStringLiteral("Au hasard"), int(QuizOrder::Random));
    m_seconds = new QSpinBox(box);
    m_seconds->setObjectName(QStringLiteral("secondsBox"));
    m_seconds->setRange(0, 600);
    m_seconds->setSuffix(QStringLiteral(" s"));
    m_seconds->setSpecialValueText(QStringLiteral("sans limite"));
    m_start = new QPushButton(QStringLiteral("&Commencer"), box);
    m_start->setObjectName(QStringLiteral("startButton"));
    m_start->setDefault(true);

    auto *form = new QHBoxLayout(box);
    form->setContentsMargins(0, 0, 0, 0);
    auto labelled = [&](const QString &text, QWidget *w) {
        auto *l = new QLabel(text, box);
        l->setBuddy(w);
        form->addWidget(l);
        form->addWidget(w);
    };
    labelled(QStringLiteral("&Genre :"), m_kind);
    labelled(QStringLiteral("&Longueur :"), m_length);
    labelled(QStringLiteral("&Nombre :"), m_count);
    labelled(QStringLiteral("&Ordre :"), m_order);
    labelled(QStringLiteral("&Temps :"), m_seconds);
    form->addWidget(m_start);
    form->addStretch();

    connect(m_kind, &QComboBox::currentIndexChanged, this, &StudyWindow::kindChanged);
    connect(m_start, &QPushButton::clicked, this, &StudyWindow::startQuiz);
    kindChanged();
    return box;
}

void StudyWindow::kindChanged()
{
    const auto kind = QuizKind(m_kind->currentData().toInt());
    const QuizRun::LengthRange lengths = QuizRun::lengths(kind);
    m_length->setRange(lengths.shortest, lengths.longest);
    m_length->setValue(lengths.usual);
    m_seconds->setValue(QuizRun::usualSeconds(kind));
    m_length->setEnabled(kind != QuizKind::LongestWord);
    m_order->setEnabled(kind != QuizKind::LongestWord);
}

bool StudyWindow::mayDropTheRunningQuiz()
{
    if (!m_quiz->run().running())
        return true;
    m_quiz->setPaused(QuizRun::OtherPage, true); // the clock stands while the player decides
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
    const auto kind = QuizKind(m_kind->currentData().toInt());
    const int timeLimitMs = m_seconds->value() * 1000;
    if (kind == QuizKind::LongestWord) {
        m_quiz->startLongestWord(m_count->value(), timeLimitMs);
        m_start->setDefault(false);
        return;
    }
    QList<Question> questions;
    try {
        const QuizOptions options{kind, m_length->value(), m_count->value(), QuizOrder(m_order->currentData().toInt())};
        questions = QuizBuilder(m_store).build(options, m_random);
    } catch (const StoreError &e) {
        QMessageBox::warning(this, QStringLiteral("Orlavi"), QString::fromUtf8(e.what()));
        return;
    }
    if (questions.isEmpty()) {
        QMessageBox::information(this, QStringLiteral("Orlavi"), QStringLiteral("Le dictionnaire n'a aucune question de ce genre et de cette longueur."));
        return;
    }
    m_start->setDefault(false);
    m_quiz->start(questions, timeLimitMs);
}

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
    m_tabs->setCurrentWidget(m_quizTab);
    m_start->setDefault(false);
    m_quiz->start(questions, 0);
}

void StudyWindow::tabChanged(int index)
{
    QWidget *shown = m_tabs->widget(index);
    m_quiz->setPaused(QuizRun::OtherPage, shown != m_quizTab);
    if (shown == m_cardBox)
        m_cardBox->refresh();
    else if (shown == m_statistics)
        m_statistics->refresh();
}

void StudyWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ActivationChange)
        m_quiz->setPaused(QuizRun::WindowInactive, !isActiveWindow());
    QMainWindow::changeEvent(event);
}

HelpViewer *StudyWindow::helpViewer()
{
    if (!m_help)
        m_help = new HelpViewer(m_helpFile.isEmpty() ? HelpViewer::defaultHelpFile() : m_helpFile, m_launcher, this);
    return m_help;
}

// The help at the part of the page about the tab on screen.
void StudyWindow::showHelp()
{
    static const char *const places[] = {"", "#boite", "#statistiques"};
    const int tab = m_tabs->currentIndex();
    const QString place = tab >= 0 && tab < int(std::size(places)) ? QLatin1String(places[tab]) : QString();
    if (m_tabs->currentWidget()->objectName() == QLatin1String("duplicatePage"))
        helpViewer()->showHelp(QStringLiteral("html/duplicate.htm"));
    else
        helpViewer()->showHelp(QStringLiteral("html/entrainement.htm") + place);
}
