/*
 * Puts a quiz on screen and passes the player's keys to m_run, which holds the questions, the
 * clock and the marks. A question goes through up to three states: drawing tiles, answering,
 * answered. showQuestion sets up the page for a new one, check or tick ends the answering,
 * answered shows the result, and next moves on until no question is left and the recap appears.
 * updateControls derives the state of the buttons and keys from m_run, so it must run after each
 * change of state. Database errors are shown in a box and the quiz goes on.
 */
#include "study-window/QuizPage.h"

#include "dictionary/StoreError.h"
#include "study/ProgressError.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// "MOT" becomes "M O T", which keeps the letters of a draw apart in the large label.
QString spaced(const QString &letters)
{
    QStringList parts;
    for (QChar c : letters)
        parts.append(QString(c));
    return parts.join(QLatin1Char(' '));
}

// A button's new text would replace its key with the text's mnemonic: the key is put back.
void relabel(QPushButton *button, const QString &text)
{
    if (button->text() == text)
        return;
    // Read before setText, which would clear it: the texts used here have no "&" and so give no
    // key of their own.
    const QKeySequence key = button->shortcut();
    button->setText(text);
    button->setShortcut(key);
}

QString listed(const QStringList &items)
{
    // An empty list shows as a dash. The text goes into HTML and holds what the player typed, so
    // it is escaped: a typed "<" stays a visible character.
    return items.isEmpty() ? QStringLiteral("—") : items.join(QStringLiteral(" ")).toHtmlEscaped();
}
} // namespace

// Builds the page with no quiz running; start or startLongestWord must be called to show a
// question. The progress, the clock and the random generator are handed to m_run.
QuizPage::QuizPage(StoreConfig store, StudyProgress &progress, const Clock &clock, QRandomGenerator &random, QWidget *parent)
    : QWidget(parent), m_run(std::move(store), progress, clock, random)
{
    setObjectName(QStringLiteral("quizPage"));
    m_counter = new QLabel(this);
    m_counter->setObjectName(QStringLiteral("counterLabel"));
    m_rankLabel = new QLabel(this);
    m_rankLabel->setObjectName(QStringLiteral("rankLabel"));
    m_toFind = new QLabel(this);
    m_toFind->setObjectName(QStringLiteral("toFindLabel"));
    m_drawLabel = new QLabel(this);
    m_drawLabel->setObjectName(QStringLiteral("drawLabel"));
    m_drawLabel->setAlignment(Qt::AlignCenter);
    QFont big = m_drawLabel->font();
    big.setPointSize(40);
    big.setBold(true);
    m_drawLabel->setFont(big);
    m_drawLabel->setMinimumHeight(90);
    m_hint = new QLabel(this);
    m_hint->setObjectName(QStringLiteral("hintLabel"));
    m_hint->setWordWrap(true);
    m_timerBar = new QProgressBar(this);
    m_timerBar->setObjectName(QStringLiteral("timerBar"));
    m_timerBar->setTextVisible(true);
    m_answer = new QLineEdit(this);
    m_answer->setObjectName(QStringLiteral("answerEdit"));
    QFont answerFont = m_answer->font();
    answerFont.setPointSize(16);
    m_answer->setFont(answerFont);
    m_answer->setPlaceholderText(QStringLiteral("Votre réponse"));
    m_result = new QTextBrowser(this);
    m_result->setObjectName(QStringLiteral("resultView"));
    // The focus stays out of the result, so Entrée still reaches the answer field and goes on to
    // the next question.
    m_result->setFocusPolicy(Qt::NoFocus);
    m_score = new QLabel(this);
    m_score->setObjectName(QStringLiteral("scoreLabel"));

    m_vowel = new QPushButton(QStringLiteral("Voyelle (V)"), this);
    m_vowel->setObjectName(QStringLiteral("vowelButton"));
    m_consonant = new QPushButton(QStringLiteral("Consonne (C)"), this);
    m_consonant->setObjectName(QStringLiteral("consonantButton"));
    m_check = new QPushButton(QStringLiteral("Vérifier (Entrée)"), this);
    m_check->setObjectName(QStringLiteral("checkButton"));
    m_next = new QPushButton(QStringLiteral("Suivante (Entrée)"), this);
    m_next->setObjectName(QStringLiteral("nextButton"));
    m_addToBox = new QPushButton(QStringLiteral("Ajouter à la boîte (Ctrl+B)"), this);
    m_addToBox->setObjectName(QStringLiteral("addToBoxButton"));
    m_markRight = new QPushButton(QStringLiteral("Compter juste (Ctrl+J)"), this);
    m_markRight->setObjectName(QStringLiteral("markRightButton"));
    m_markWrong = new QPushButton(QStringLiteral("Compter faux (Ctrl+F)"), this);
    m_markWrong->setObjectName(QStringLiteral("markWrongButton"));
    m_redoMissed = new QPushButton(QStringLiteral("Refaire les manquées"), this);
    m_redoMissed->setObjectName(QStringLiteral("redoMissedButton"));
    m_missedToBox = new QPushButton(QStringLiteral("Tout dans la boîte"), this);
    m_missedToBox->setObjectName(QStringLiteral("missedToBoxButton"));
    m_missedToBox->setToolTip(QStringLiteral("Met les questions manquées dans la boîte à cartes"));
    m_redoMissed->hide(); // until the recap
    m_missedToBox->hide();
    m_pause = new QPushButton(QStringLiteral("Pause (Ctrl+P)"), this);
    m_pause->setObjectName(QStringLiteral("pauseButton"));
    m_pause->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    m_addToBox->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    m_markRight->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_J));
    m_markWrong->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    for (QPushButton *b : {m_vowel, m_consonant, m_check, m_next, m_addToBox, m_markRight, m_markWrong, m_pause})
        b->setFocusPolicy(Qt::NoFocus); // the typing stays in the answer field

    // While drawing, plain V and C draw a tile.
    m_vowelKey = new QShortcut(QKeySequence(Qt::Key_V), this);
    // Created active like any shortcut; the updateControls call at the end of the constructor
    // switches both off until a draw begins.
    m_consonantKey = new QShortcut(QKeySequence(Qt::Key_C), this);

    auto *top = new QHBoxLayout;
    top->addWidget(m_counter);
    top->addStretch();
    top->addWidget(m_toFind);
    top->addStretch();
    top->addWidget(m_rankLabel);
    auto *drawButtons = new QHBoxLayout;
    drawButtons->addStretch();
    drawButtons->addWidget(m_vowel);
    drawButtons->addWidget(m_consonant);
    drawButtons->addStretch();
    // Two rows, so that the page fits a narrow screen: the answer's own steps, then the box and
    // the player's mark.
    auto *buttons = new QVBoxLayout;
    auto *steps = new QHBoxLayout;
    steps->addWidget(m_check);
    steps->addWidget(m_next);
    steps->addWidget(m_pause);
    steps->addWidget(m_redoMissed);
    steps->addWidget(m_missedToBox);
    steps->addStretch();
    auto *marks = new QHBoxLayout;
    marks->addWidget(m_addToBox);
    marks->addStretch();
    marks->addWidget(m_markRight);
    marks->addWidget(m_markWrong);
    buttons->addLayout(steps);
    buttons->addLayout(marks);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_drawLabel);
    layout->addLayout(drawButtons);
    layout->addWidget(m_timerBar);
    layout->addWidget(m_hint);
    layout->addWidget(m_answer);
    layout->addLayout(buttons);
    layout->addWidget(m_result, 1);
    layout->addWidget(m_score);

    m_timer = new QTimer(this);
    // Ten ticks a second move the bar smoothly. The interval is not the measure of time: tick asks
    // m_run how much is left, so a late tick loses nothing.
    m_timer->setInterval(100);
    connect(m_timer, &QTimer::timeout, this, &QuizPage::tick);
    // The same key checks an open question and leaves an answered one, so a quiz can be played
    // without the mouse.
    connect(m_answer, &QLineEdit::returnPressed, this, [this] { session().answered() ? next() : check(); });
    connect(m_check, &QPushButton::clicked, this, &QuizPage::check);
    connect(m_next, &QPushButton::clicked, this, &QuizPage::next);
    connect(m_addToBox, &QPushButton::clicked, this, &QuizPage::addToBox);
    connect(m_markRight, &QPushButton::clicked, this, [this] { mark(true); });
    connect(m_markWrong, &QPushButton::clicked, this, [this] { mark(false); });
    connect(m_pause, &QPushButton::clicked, this, &QuizPage::togglePause);
    connect(m_redoMissed, &QPushButton::clicked, this, &QuizPage::redoMissed);
    connect(m_missedToBox, &QPushButton::clicked, this, &QuizPage::addMissedToBox);
    connect(m_vowel, &QPushButton::clicked, this, [this] { drawTile(true); });
    connect(m_consonant, &QPushButton::clicked, this, [this] { drawTile(false); });
    connect(m_vowelKey, &QShortcut::activated, this, [this] { drawTile(true); });
    connect(m_consonantKey, &QShortcut::activated, this, [this] { drawTile(false); });
    updateControls();
}

// Starts a quiz on ready-made questions. A limit of 0 means no clock: the bar and the pause button
// are hidden and the timer is not started. The score text of the quiz before is cleared.
void QuizPage::start(QList<Question> questions, int timeLimitMs, std::optional<QuizOptions> options)
{
    m_run.start(std::move(questions), timeLimitMs, std::move(options));
    m_score->clear();
    showQuestion();
}

// Unlike start, it passes only a number of questions, since the letters are drawn by the player in
// drawTile.
void QuizPage::startLongestWord(int count, int timeLimitMs)
{
    m_run.startLongestWord(count, timeLimitMs);
    m_score->clear();
    showQuestion();
}

QString QuizPage::promptText(const Question &q) const
{
    // These two kinds show the prompt as it stands, as a whole word; the others show it as
    // separate letters.
    if (q.kind == QuizKind::Pivots || q.kind == QuizKind::Benjamins)
        return q.prompt;
    return spaced(q.prompt);
}

namespace {
QString hintFor(QuizKind kind)
{
    // There is no default case, so a compiler can warn when a new kind is added without a hint.
    // The empty text after the switch is for a value outside the list.
    switch (kind) {
    case QuizKind::Anagrams: return QStringLiteral("Tapez tous les mots faits de ces lettres, puis Entrée.");
    case QuizKind::NPlusOne:
        return QStringLiteral("Tapez les lettres qui s'ajoutent pour faire un mot (une lettre à la fois) et ces mots, puis Entrée.");
    case QuizKind::Pivots: return QStringLiteral("Tapez les lettres qui s'accrochent : M- devant, -S derrière (ou les mots), puis Entrée.");
    case QuizKind::LongestWord: return QStringLiteral("Tapez le mot le plus long que vous voyez, puis Entrée.");
    case QuizKind::Benjamins:
        return QStringLiteral("Tapez les trois lettres qui se mettent devant (CON-) ou les mots, puis Entrée.");
    case QuizKind::HookedAnagrams:
        return QStringLiteral("Tapez chaque anagramme avec ses raccords : M-ARBRE-S (ARBRE s'il n'en a pas), puis Entrée.");
    }
    return QString();
}
} // namespace

// Sets up the page for m_run's current question, or for the end of the quiz. drawTile also calls
// it when the last tile is down, so the same question passes through here twice: first to draw,
// then to answer.
void QuizPage::showQuestion()
{
    // Stopped first, so that no tick from the question before can end this one. It is started
    // again only when there is something to answer under a limit.
    m_timer->stop();
    m_result->clear();
    m_answer->clear();
    // Past the last question the session's current one must not be read. The controls are updated
    // before the recap, which then shows its own two buttons.
    if (!m_run.hasQuestion()) {
        updateControls();
        m_counter->clear();
        m_rankLabel->clear();
        m_toFind->clear();
        m_drawLabel->setText(QStringLiteral("Terminé"));
        m_hint->setText(QStringLiteral("Le questionnaire est terminé."));
        updateScore();
        showRecap();
        emit finished();
        return;
    }
    const Question &q = session().current();
    const int limit = m_run.timeLimitMs();
    m_counter->setText(QStringLiteral("Question %1 sur %2").arg(session().index() + 1).arg(session().size()));
    // A rank of 0 or less means there is none to show, and the label stays empty.
    m_rankLabel->setText(q.rank > 0 ? QStringLiteral("Rang de probabilité : %1").arg(q.rank) : QString());
    m_toFind->setText(m_showWordCount ? m_run.wordsToFind() : QString());
    m_timerBar->setVisible(limit > 0);
    // A QProgressBar with the range 0 to 0 shows a busy animation, so the maximum is at least 1
    // even without a limit.
    m_timerBar->setRange(0, std::max(1, limit));
    m_timerBar->setValue(limit);
    m_timerBar->setFormat(QStringLiteral("%1 s").arg(limit / 1000));

    if (m_run.drawing()) {
        // The missing tiles are shown as underscores up to DrawSize: after E and A the label
        // begins "E A _ _". The draw must not be longer than DrawSize, or the count would be
        // negative.
        m_drawLabel->setText(spaced(m_run.draw() + QString(DrawSize - m_run.draw().size(), QLatin1Char('_'))));
        m_hint->setText(QStringLiteral("Tirez %1 lettres : V pour une voyelle, C pour une consonne.").arg(DrawSize));
        // Returns before the timer is started: the time for answering does not run on this page
        // while tiles are being drawn.
        updateControls();
        return;
    }
    m_drawLabel->setText(promptText(q));
    m_hint->setText(hintFor(q.kind));
    updateControls();
    if (limit > 0)
        m_timer->start();
    // A pause may already hold when the question arrives. This hides the letters at once in that
    // case, and otherwise writes the same prompt and hint again.
    showPause();
}

void QuizPage::drawTile(bool vowel)
{
    // Reached from both the buttons and the V and C keys, so the state is tested here for both.
    if (!m_run.drawing() || halted())
        return;
    try {
        // False means that no tile was drawn, and the label stays as it is.
        if (!m_run.drawTile(vowel))
            return;
    } catch (const StoreError &e) {
        // After the message the method goes on, and m_run decides whether the draw is still open
        // or the question can be shown.
        QMessageBox::warning(this, QStringLiteral("Orlavi"), QString::fromUtf8(e.what()));
    }
    if (m_run.drawing())
        m_drawLabel->setText(spaced(m_run.draw() + QString(DrawSize - m_run.draw().size(), QLatin1Char('_'))));
    else
        showQuestion();
}

// Sets each control from m_run alone and keeps nothing between calls, so it can be called at any
// time. With no question in progress, the answer field and the buttons for checking, marking and
// moving on are all off.
void QuizPage::updateControls()
{
    const bool hasQuestion = m_run.hasQuestion();
    const bool answered = hasQuestion && session().answered();
    const bool paused = halted();
    // A paused question cannot be typed in or checked.
    const bool answering = m_run.answering() && !paused;
    // Once answered, the answer stays in view and Enter in it goes on to the next question.
    m_answer->setEnabled(answering || answered);
    m_answer->setReadOnly(answered);
    m_check->setEnabled(answering);
    m_next->setEnabled(answered);
    m_markRight->setEnabled(answered);
    m_markWrong->setEnabled(answered);
    m_pause->setVisible(m_run.timeLimitMs() > 0);
    // Not tied to the pause itself: the button must stay on while the clock stands, since it is
    // also the one that resumes.
    m_pause->setEnabled(m_run.answering());
    relabel(m_pause, m_run.pausedBy(QuizRun::PlayerPause) ? QStringLiteral("Reprendre (Ctrl+P)") : QStringLiteral("Pause (Ctrl+P)"));
    // During a draw the question has no full set of letters to keep. currentInBox is asked only
    // when there is a complete question.
    const bool canAdd = hasQuestion && !m_run.drawing();
    const bool inBox = canAdd && m_run.currentInBox();
    m_addToBox->setEnabled(canAdd && !inBox);
    relabel(m_addToBox, inBox ? QStringLiteral("Dans la boîte") : QStringLiteral("Ajouter à la boîte (Ctrl+B)"));
    // The recap's buttons go away as soon as a new quiz has a question. Without one they are left
    // as they are, because showRecap decides.
    if (hasQuestion) {
        m_redoMissed->setVisible(false);
        m_missedToBox->setVisible(false);
    }
    const bool drawing = m_run.drawing();
    m_vowel->setVisible(drawing);
    m_consonant->setVisible(drawing);
    // The plain letters work only during a draw, so that V and C can be typed in an answer.
    m_vowelKey->setEnabled(drawing && !paused);
    m_consonantKey->setEnabled(drawing && !paused);
    // When the field is off the page takes the focus itself, which keeps it from staying on a
    // disabled widget.
    if (m_answer->isEnabled())
        m_answer->setFocus();
    else
        setFocus();
}

void QuizPage::check()
{
    if (halted())
        return;
    const QString typed = m_answer->text();
    // Stays Ignored unless submit says otherwise, and then nothing changes on the page.
    QuizRun::Submitted submitted = QuizRun::Submitted::Ignored;
    try {
        submitted = m_run.submit(typed);
    } catch (const ProgressError &e) {
        submitted = QuizRun::Submitted::Checked; // checked, but not kept
        QMessageBox::warning(this, QStringLiteral("Orlavi"), e.message());
    }
    // The question stays open and its clock keeps running; only the hint changes. The next Entrée
    // comes back through submit.
    if (submitted == QuizRun::Submitted::SkipAsked) {
        m_hint->setText(QStringLiteral("Passer la question ? Entrée de nouveau pour la passer, ou tapez votre réponse."));
        return;
    }
    // Also reached after a failed save: the player sees the result even though it was not kept.
    if (submitted == QuizRun::Submitted::Checked)
        answered();
}

// The common end of an answer, whether it was typed and checked or cut off by the clock. The
// session must already hold the result.
void QuizPage::answered()
{
    // Without this the next tick could find the time up and try to end the same question again.
    m_timer->stop();
    // Puts back the usual hint, which may have been replaced by the question about skipping.
    m_hint->setText(hintFor(session().current().kind));
    showResult(session().result(), m_run.answeredAfterTime());
    updateControls();
    updateScore();
    emit answeredOne();
}

// Writes the whole result anew from the session, so it can be called again after the player
// changes the mark. timeUp only adds the first line.
void QuizPage::showResult(const CheckResult &result, bool timeUp)
{
    const Question &q = session().current();
    QString html;
    if (timeUp)
        html += QStringLiteral("<p><b>Temps écoulé.</b></p>");
    html += result.full ? QStringLiteral("<p><b>Réponse complète.</b></p>") : QStringLiteral("<p><b>Réponse incomplète.</b></p>");
    if (q.kind == QuizKind::LongestWord) {
        // A best length of 0 means that the draw holds no word at all.
        html += q.bestLength > 0 ? QStringLiteral("<p>Meilleure longueur : %1 lettres</p>").arg(q.bestLength)
                                 : QStringLiteral("<p>Aucun mot dans ce tirage.</p>");
    }
    html += QStringLiteral("<p>Trouvés : %1</p>").arg(listed(result.found));
    html += QStringLiteral("<p>Manqués : %1</p>").arg(listed(result.missed));
    // Each wrong answer in the group that says why.
    const std::pair<const QStringList *, QString> groups[] = {
        {&result.notWords, QStringLiteral("Pas dans le dictionnaire")},
        {&result.notInDraw, QStringLiteral("Lettres hors du tirage")},
        {&result.tooShort, QStringLiteral("Trop courts")},
        {&result.repeated, QStringLiteral("Déjà donnés")},
        {&result.wrongHooks, QStringLiteral("Raccords faux")},
    };
    // Groups without words are left out, unlike the found and missed lines above, which show a
    // dash.
    for (const auto &[words, title] : groups) {
        if (!words->isEmpty())
            html += QStringLiteral("<p>%1 : %2</p>").arg(title, listed(*words));
    }
    // For these kinds the words are listed in full, since the answers may be letters or a single
    // word and would not show them all.
    if (q.kind == QuizKind::NPlusOne || q.kind == QuizKind::Pivots || q.kind == QuizKind::LongestWord
        || q.kind == QuizKind::Benjamins)
        html += QStringLiteral("<p>Mots : %1</p>").arg(listed(q.words));
    QStringList hooked;
    // The hooks are looked up in the word store, which can fail. The rest of the result is still
    // shown, with whatever hooks were read before the failure.
    try {
        for (const WordHooks &h : m_run.hooks())
            hooked.append(h.shown());
    } catch (const StoreError &e) {
        QMessageBox::warning(this, QStringLiteral("Orlavi"), QString::fromUtf8(e.what()));
    }
    if (!hooked.isEmpty())
        html += QStringLiteral("<p>Raccords : %1</p>").arg(listed(hooked));
    m_result->setHtml(html);
}

void QuizPage::next()
{
    // An unanswered question cannot be left this way; skipping goes through check.
    if (!session().answered())
        return;
    m_run.next();
    showQuestion();
}

void QuizPage::addToBox()
{
    try {
        m_run.addCurrentToBox();
    } catch (const ProgressError &e) {
        QMessageBox::warning(this, QStringLiteral("Orlavi"), e.message());
    }
    // Runs after a failure too: the button follows what m_run reports, so it stays available if
    // the question did not get into the box.
    updateControls();
}

void QuizPage::addAllToBox()
{
    try {
        m_run.addAllToBox();
    } catch (const ProgressError &e) {
        QMessageBox::warning(this, QStringLiteral("Orlavi"), e.message());
    }
    // The current question may be among those added, so its button is brought up to date.
    updateControls();
}

// Lets the player overrule the check of an answered question, for example to forgive a slip of the
// keys.
void QuizPage::mark(bool right)
{
    try {
        // False means that the mark was not changed, and the page is left alone. After a failed
        // save the method goes on and shows the new mark.
        if (!m_run.mark(right))
            return;
    } catch (const ProgressError &e) {
        QMessageBox::warning(this, QStringLiteral("Orlavi"), e.message());
    }
    // The result is rewritten before the line is added, so marking right and then wrong leaves one
    // such line, not two. The time is not mentioned again.
    showResult(session().result(), false);
    m_result->append(right ? QStringLiteral("Compté juste par vous.") : QStringLiteral("Compté faux par vous."));
    updateScore();
}

void QuizPage::tick()
{
    const qint64 left = m_run.remainingMs();
    m_timerBar->setValue(int(left));
    // Rounded up, so that "0 s" appears only when nothing is left: 1 ms shows as 1 s, and 1500 ms
    // as 2 s.
    m_timerBar->setFormat(QStringLiteral("%1 s").arg((left + 999) / 1000));
    // The timer goes on during a pause, so the pause is tested here, and the question cannot end
    // while it holds.
    if (m_run.paused() || !m_run.timeUp())
        return;
    try {
        // What stands in the field when the time runs out is taken as the answer. If saving fails,
        // the question still ends with its result shown.
        m_run.expire(m_answer->text());
    } catch (const ProgressError &e) {
        QMessageBox::warning(this, QStringLiteral("Orlavi"), e.message());
    }
    answered();
}

void QuizPage::togglePause()
{
    // Ctrl+P has an effect only while a timed question is open.
    if (!m_run.answering() || m_run.timeLimitMs() <= 0)
        return;
    // Flips the player's own reason alone. The clock stays stopped if another reason still holds.
    setPaused(QuizRun::PlayerPause, !m_run.pausedBy(QuizRun::PlayerPause));
}

void QuizPage::setPaused(QuizRun::PauseReason reason, bool paused)
{
    const bool was = m_run.paused();
    m_run.setPaused(reason, paused);
    // The page is redrawn when the clock stops or starts. The player's own reason counts even when
    // another keeps the clock stopped, because the button and the hint name it: pausing twice over
    // leaves paused() true but changes both.
    if (was != m_run.paused() || reason == QuizRun::PlayerPause)
        showPause();
}

// While the clock stands, the draw is hidden and nothing can be typed.
void QuizPage::showPause()
{
    // Outside a timed open question there is no text to hide, and rewriting the label would
    // overwrite a draw in progress or the end of the quiz.
    if (!m_run.answering() || m_run.timeLimitMs() <= 0) {
        updateControls();
        return;
    }
    if (m_run.paused()) {
        m_drawLabel->setText(QStringLiteral("En pause"));
        m_hint->setText(m_run.pausedBy(QuizRun::PlayerPause) ? QStringLiteral("Ctrl+P pour reprendre.")
                                                             : QStringLiteral("Le temps est arrêté."));
    } else {
        // Puts back the prompt and hint that the pause covered; the typed text was never touched.
        m_drawLabel->setText(promptText(session().current()));
        m_hint->setText(hintFor(session().current().kind));
    }
    updateControls();
}

// The questions missed, each with its answer, and what can be done with them.
void QuizPage::showRecap()
{
    const QList<Question> missed = m_run.missed();
    // A quiz without questions gets no recap; otherwise it would be told that none was missed.
    if (session().size() == 0)
        return;
    QString html = missed.isEmpty() ? QStringLiteral("<p><b>Aucune question manquée.</b></p>")
                                    : QStringLiteral("<p><b>%1 :</b></p>")
                                          .arg(missed.size() == 1 ? QStringLiteral("1 question manquée")
                                                                  : QStringLiteral("%1 questions manquées").arg(missed.size()));
    // The prompt is escaped here because promptText returns plain text, while listed escapes its
    // own.
    for (const Question &q : missed)
        html += QStringLiteral("<p>%1 — %2</p>").arg(promptText(q).toHtmlEscaped(), listed(q.words));
    m_result->setHtml(html);
    m_redoMissed->setVisible(!missed.isEmpty());
    m_missedToBox->setVisible(!missed.isEmpty());
    // addMissedToBox turns the button off after use, so it is turned on again for each new recap.
    m_missedToBox->setEnabled(true);
}

void QuizPage::redoMissed()
{
    // Only from the recap, when no question is left. The second test starts the new run, and false
    // from it leaves the recap in view.
    if (m_run.hasQuestion() || !m_run.redoMissed())
        return;
    m_score->clear();
    showQuestion();
}

void QuizPage::addMissedToBox()
{
    try {
        m_run.addMissedToBox();
        // Turned off only after success, so that the player can try again after an error.
        m_missedToBox->setEnabled(false);
    } catch (const ProgressError &e) {
        QMessageBox::warning(this, QStringLiteral("Orlavi"), e.message());
    }
}

void QuizPage::updateScore()
{
    // French takes the singular up to one.
    const int answered = session().answeredCount();
    // Words are counted apart from questions: a question answered in part adds to this count but
    // not to the complete ones.
    const int found = session().wordsFound();
    // With 3 complete out of 5 answered and 12 words found out of 20, this reads "Score : 3 sur 5
    // questions complètes ; 12 réponses trouvées sur 20".
    m_score->setText(QStringLiteral("Score : %1 sur %2 %3 ; %4 %5 sur %6")
                         .arg(session().fullCount())
                         .arg(answered)
                         .arg(answered > 1 ? QStringLiteral("questions complètes") : QStringLiteral("question complète"))
                         .arg(found)
                         .arg(found > 1 ? QStringLiteral("réponses trouvées") : QStringLiteral("réponse trouvée"))
                         .arg(session().wordsExpected()));
}
