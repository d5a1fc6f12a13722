#include "study-window/QuizPage.h"

#include "dictionary/StoreError.h"
#include "study/Clock.h"
#include "study/ProgressError.h"
#include "study/QuestionMaker.h"
#include "study/StudyProgress.h"
#include "study/TileBag.h"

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
QString spaced(const QString &letters)
{
    QStringList parts;
    for (QChar c : letters)
        parts.append(QString(c));
    return parts.join(QLatin1Char(' '));
}

QString listed(const QStringList &items)
{
    return items.isEmpty() ? QStringLiteral("—") : items.join(QStringLiteral(" ")).toHtmlEscaped();
}
} // namespace

QuizPage::QuizPage(StoreConfig store, StudyProgress &progress, const Clock &clock, QRandomGenerator &random, QWidget *parent)
    : QWidget(parent), m_store(std::move(store)), m_progress(progress), m_clock(clock), m_random(random)
{
    setObjectName(QStringLiteral("quizPage"));
    m_counter = new QLabel(this);
    m_counter->setObjectName(QStringLiteral("counterLabel"));
    m_rankLabel = new QLabel(this);
    m_rankLabel->setObjectName(QStringLiteral("rankLabel"));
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
    m_addToBox->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    m_markRight->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_J));
    m_markWrong->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    for (QPushButton *b : {m_vowel, m_consonant, m_check, m_next, m_addToBox, m_markRight, m_markWrong})
        b->setFocusPolicy(Qt::NoFocus); // the typing stays in the answer field

    // While drawing, plain V and C draw a tile.
    m_vowelKey = new QShortcut(QKeySequence(Qt::Key_V), this);
    m_consonantKey = new QShortcut(QKeySequence(Qt::Key_C), this);

    auto *top = new QHBoxLayout;
    top->addWidget(m_counter);
    top->addStretch();
    top->addWidget(m_rankLabel);
    auto *drawButtons = new QHBoxLayout;
    drawButtons->addStretch();
    drawButtons->addWidget(m_vowel);
    drawButtons->addWidget(m_consonant);
    drawButtons->addStretch();
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_check);
    buttons->addWidget(m_next);
    buttons->addStretch();
    buttons->addWidget(m_addToBox);
    buttons->addWidget(m_markRight);
    buttons->addWidget(m_markWrong);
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
    m_timer->setInterval(100);
    connect(m_timer, &QTimer::timeout, this, &QuizPage::tick);
    connect(m_answer, &QLineEdit::returnPressed, this, [this] { m_session.answered() ? next() : check(); });
    connect(m_check, &QPushButton::clicked, this, &QuizPage::check);
    connect(m_next, &QPushButton::clicked, this, &QuizPage::next);
    connect(m_addToBox, &QPushButton::clicked, this, &QuizPage::addToBox);
    connect(m_markRight, &QPushButton::clicked, this, [this] { mark(true); });
    connect(m_markWrong, &QPushButton::clicked, this, [this] { mark(false); });
    connect(m_vowel, &QPushButton::clicked, this, [this] { drawTile(true); });
    connect(m_consonant, &QPushButton::clicked, this, [this] { drawTile(false); });
    connect(m_vowelKey, &QShortcut::activated, this, [this] { drawTile(true); });
    connect(m_consonantKey, &QShortcut::activated, this, [this] { drawTile(false); });
    updateControls();
}

void QuizPage::start(QuizSession session, int timeLimitMs)
{
    m_session = std::move(session);
    m_timeLimitMs = timeLimitMs;
    m_score->clear();
    showQuestion();
}

void QuizPage::startLongestWord(int count, int timeLimitMs)
{
    QList<Question> draws;
    for (int i = 0; i < count; ++i) {
        Question q;
        q.kind = QuizKind::LongestWord;
        draws.append(q);
    }
    start(QuizSession(draws), timeLimitMs);
}

QString QuizPage::promptText(const Question &q) const
{
    if (q.kind == QuizKind::Pivots)
        return q.prompt;
    return spaced(q.prompt);
}

void QuizPage::showQuestion()
{
    m_timer->stop();
    m_result->clear();
    m_answer->clear();
    if (m_session.finished()) {
        updateControls();
        m_drawLabel->setText(QStringLiteral("Terminé"));
        m_hint->setText(QStringLiteral("Le questionnaire est terminé."));
        updateScore();
        emit finished();
        return;
    }
    const Question &q = m_session.current();
    m_counter->setText(QStringLiteral("Question %1 sur %2").arg(m_session.index() + 1).arg(m_session.size()));
    m_rankLabel->setText(q.rank > 0 ? QStringLiteral("Rang de probabilité : %1").arg(q.rank) : QString());
    m_timerBar->setVisible(m_timeLimitMs > 0);
    m_timerBar->setRange(0, std::max(1, m_timeLimitMs));
    m_timerBar->setValue(m_timeLimitMs);
    m_timerBar->setFormat(QStringLiteral("%1 s").arg(m_timeLimitMs / 1000));

    m_drawing = q.kind == QuizKind::LongestWord && q.prompt.isEmpty();
    if (m_drawing) {
        m_draw.clear();
        m_drawLabel->setText(spaced(QString(DrawSize, QLatin1Char('_'))));
        m_hint->setText(QStringLiteral("Tirez %1 lettres : V pour une voyelle, C pour une consonne.").arg(DrawSize));
        updateControls();
        return;
    }
    m_drawLabel->setText(promptText(q));
    switch (q.kind) {
    case QuizKind::Anagrams:
        m_hint->setText(QStringLiteral("Tapez tous les mots faits de ces lettres, puis Entrée."));
        break;
    case QuizKind::NPlusOne:
        m_hint->setText(QStringLiteral("Tapez les lettres qui s'ajoutent pour faire un mot (une lettre à la fois) et ces mots, puis Entrée."));
        break;
    case QuizKind::Pivots:
        m_hint->setText(QStringLiteral("Tapez les lettres qui s'accrochent : M- devant, -S derrière (ou les mots), puis Entrée."));
        break;
    case QuizKind::LongestWord:
        m_hint->setText(QStringLiteral("Tapez le mot le plus long que vous voyez, puis Entrée."));
        break;
    }
    updateControls();
    m_startedAt = m_clock.now();
    if (m_timeLimitMs > 0)
        m_timer->start();
}

void QuizPage::drawTile(bool vowel)
{
    if (!m_drawing)
        return;
    const QChar tile = TileBag::drawTile(vowel, m_draw, m_random);
    if (tile.isNull())
        return;
    m_draw += tile;
    m_drawLabel->setText(spaced(m_draw + QString(DrawSize - m_draw.size(), QLatin1Char('_'))));
    if (m_draw.size() < DrawSize)
        return;
    m_drawing = false;
    try {
        Question q = QuestionMaker(m_store).longestWord(m_draw);
        m_session.replaceCurrent(q);
    } catch (const StoreError &e) {
        QMessageBox::warning(this, QStringLiteral("Orlavi"), QString::fromUtf8(e.what()));
    }
    showQuestion();
}

void QuizPage::updateControls()
{
    const bool hasQuestion = !m_session.finished() && m_session.size() > 0;
    const bool answered = hasQuestion && m_session.answered();
    const bool answering = hasQuestion && !m_drawing && !answered;
    // Once answered, the answer stays in view and Enter in it goes on to the next question.
    m_answer->setEnabled(answering || answered);
    m_answer->setReadOnly(answered);
    m_check->setEnabled(answering);
    m_next->setEnabled(answered);
    m_markRight->setEnabled(answered);
    m_markWrong->setEnabled(answered);
    const bool canAdd = hasQuestion && !m_drawing && !m_session.current().prompt.isEmpty();
    const bool inBox = canAdd && m_progress.inBox(m_session.current().key());
    m_addToBox->setEnabled(canAdd && !inBox);
    m_addToBox->setText(inBox ? QStringLiteral("Dans la boîte") : QStringLiteral("Ajouter à la boîte (Ctrl+B)"));
    m_vowel->setVisible(m_drawing);
    m_consonant->setVisible(m_drawing);
    m_vowelKey->setEnabled(m_drawing);
    m_consonantKey->setEnabled(m_drawing);
    if (m_answer->isEnabled())
        m_answer->setFocus();
    else
        setFocus();
}

void QuizPage::check()
{
    if (m_session.finished() || m_drawing || m_session.answered())
        return;
    const bool timeUp = m_timeLimitMs > 0 && m_startedAt.msecsTo(m_clock.now()) >= m_timeLimitMs;
    m_timer->stop();
    const CheckResult result = m_session.answer(m_answer->text());
    try {
        m_progress.record(m_session.current().key(), result.full);
    } catch (const ProgressError &e) {
        QMessageBox::warning(this, QStringLiteral("Orlavi"), e.message());
    }
    showResult(result, timeUp);
    updateControls();
    updateScore();
}

void QuizPage::showResult(const CheckResult &result, bool timeUp)
{
    const Question &q = m_session.current();
    QString html;
    if (timeUp)
        html += QStringLiteral("<p><b>Temps écoulé.</b></p>");
    html += result.full ? QStringLiteral("<p><b>Réponse complète.</b></p>") : QStringLiteral("<p><b>Réponse incomplète.</b></p>");
    if (q.kind == QuizKind::LongestWord) {
        html += q.bestLength > 0 ? QStringLiteral("<p>Meilleure longueur : %1 lettres</p>").arg(q.bestLength)
                                 : QStringLiteral("<p>Aucun mot dans ce tirage.</p>");
    }
    html += QStringLiteral("<p>Trouvés : %1</p>").arg(listed(result.found));
    html += QStringLiteral("<p>Manqués : %1</p>").arg(listed(result.missed));
    if (!result.wrong.isEmpty())
        html += QStringLiteral("<p>Refusés : %1</p>").arg(listed(result.wrong));
    if (q.kind == QuizKind::NPlusOne || q.kind == QuizKind::Pivots || q.kind == QuizKind::LongestWord)
        html += QStringLiteral("<p>Mots : %1</p>").arg(listed(q.words));
    m_result->setHtml(html);
}

void QuizPage::next()
{
    if (!m_session.answered())
        return;
    m_session.next();
    showQuestion();
}

void QuizPage::addToBox()
{
    if (m_session.finished())
        return;
    try {
        m_progress.add(m_session.current().key());
    } catch (const ProgressError &e) {
        QMessageBox::warning(this, QStringLiteral("Orlavi"), e.message());
    }
    updateControls();
}

void QuizPage::addAllToBox()
{
    try {
        for (const Question &q : m_session.questions()) {
            if (!q.prompt.isEmpty())
                m_progress.add(q.key());
        }
    } catch (const ProgressError &e) {
        QMessageBox::warning(this, QStringLiteral("Orlavi"), e.message());
    }
    updateControls();
}

void QuizPage::mark(bool right)
{
    if (!m_session.answered())
        return;
    m_session.mark(right);
    try {
        m_progress.correctLast(right);
    } catch (const ProgressError &e) {
        QMessageBox::warning(this, QStringLiteral("Orlavi"), e.message());
    }
    CheckResult shown = m_session.result();
    showResult(shown, false);
    m_result->append(right ? QStringLiteral("Compté juste par vous.") : QStringLiteral("Compté faux par vous."));
    updateScore();
}

void QuizPage::tick()
{
    const qint64 left = m_timeLimitMs - m_startedAt.msecsTo(m_clock.now());
    m_timerBar->setValue(int(std::max<qint64>(0, left)));
    m_timerBar->setFormat(QStringLiteral("%1 s").arg((std::max<qint64>(0, left) + 999) / 1000));
    if (left <= 0)
        check();
}

void QuizPage::updateScore()
{
    m_score->setText(QStringLiteral("Score : %1 sur %2 questions complètes ; %3 réponses trouvées sur %4")
                         .arg(m_session.fullCount())
                         .arg(m_session.answeredCount())
                         .arg(m_session.wordsFound())
                         .arg(m_session.wordsExpected()));
}
