/*
 * Builds the form where a quiz is chosen and converts it to and from QuizSettings. A new kind
 * resets the length and the time to what QuizRun gives for it, then every change of kind, length,
 * order or range ends in refreshStart, which asks StudyProgress for the rank to start at. Filling
 * the form from settings therefore has to begin with the kind, or its defaults would replace the
 * values already put in.
 */
#include "study-window/QuizSetup.h"

#include "study/ProgressError.h"
#include "study/QuizRun.h"
#include "study/StudyProgress.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace {
constexpr int HighestRank = 1000000;
}

QuizSetup::QuizSetup(StudyProgress &progress, QWidget *parent) : QWidget(parent), m_progress(progress)
{
    m_kind = new QComboBox(this);
    m_kind->setObjectName(QStringLiteral("kindBox"));
    // The enum value travels as item data, so settings() and setSettings() don't depend on the
    // order of the items.
    for (QuizKind k : QuizKinds::all())
        m_kind->addItem(QuizKinds::title(k), int(k));
    m_length = new QSpinBox(this);
    m_length->setObjectName(QStringLiteral("lengthBox"));
    m_length->setSuffix(QStringLiteral(" lettres"));
    m_count = new QSpinBox(this);
    m_count->setObjectName(QStringLiteral("countBox"));
    m_count->setRange(1, 500);
    m_count->setValue(10);
    m_order = new QComboBox(this);
    m_order->setObjectName(QStringLiteral("orderBox"));
    m_order->addItem(QStringLiteral("Par probabilité"), int(QuizOrder::Probability));
    m_order->addItem(QStringLiteral("Au hasard"), int(QuizOrder::Random));
    m_firstRank = new QSpinBox(this);
    m_firstRank->setObjectName(QStringLiteral("firstRankBox"));
    m_firstRank->setRange(1, HighestRank);
    m_lastRank = new QSpinBox(this);
    m_lastRank->setObjectName(QStringLiteral("lastRankBox"));
    m_lastRank->setRange(0, HighestRank);
    // A spin box shows its special text at its minimum, so 0 reads as "la fin"; refreshStart
    // likewise takes 0 as no upper bound.
    m_lastRank->setSpecialValueText(QStringLiteral("la fin"));
    m_startRank = new QSpinBox(this);
    m_startRank->setObjectName(QStringLiteral("startRankBox"));
    m_startRank->setRange(1, HighestRank);
    m_seconds = new QSpinBox(this);
    m_seconds->setObjectName(QStringLiteral("secondsBox"));
    m_seconds->setRange(0, 600);
    m_seconds->setSuffix(QStringLiteral(" s"));
    m_seconds->setSpecialValueText(QStringLiteral("sans limite"));
    m_showCount = new QCheckBox(QStringLiteral("&Afficher le nombre de mots à trouver"), this);
    m_showCount->setObjectName(QStringLiteral("showCountBox"));
    m_start = new QPushButton(QStringLiteral("&Commencer"), this);
    m_start->setObjectName(QStringLiteral("startButton"));
    m_start->setDefault(true);

    // Two rows of label and control pairs, so that the choice fits a narrow screen.
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    int column = 0;
    int row = 0;
    // Captures row and column by reference: each call takes two columns, the label then its
    // control. The buddy lets the label's & key move the focus to the control.
    auto labelled = [&](const QString &text, QWidget *w) {
        auto *l = new QLabel(text, this);
        l->setBuddy(w);
        grid->addWidget(l, row, column++, Qt::AlignRight);
        grid->addWidget(w, row, column++);
    };
    labelled(QStringLiteral("&Genre :"), m_kind);
    labelled(QStringLiteral("&Longueur :"), m_length);
    labelled(QStringLiteral("&Nombre :"), m_count);
    labelled(QStringLiteral("&Temps :"), m_seconds);
    row = 1;
    column = 0;
    labelled(QStringLiteral("&Ordre :"), m_order);
    labelled(QStringLiteral("&Rangs de :"), m_firstRank);
    labelled(QStringLiteral("à :"), m_lastRank);
    labelled(QStringLiteral("Commencer au ran&g :"), m_startRank);
    auto *last = new QHBoxLayout;
    last->addWidget(m_showCount);
    last->addStretch();
    last->addWidget(m_start);
    // After four pairs column is 8, so this row spans columns 0 to 7, and the empty column 8 takes
    // the spare width.
    grid->addLayout(last, 2, 0, 1, column);
    grid->setColumnStretch(column, 1);

    // Connected only now, so that filling the boxes above runs no handler on a half-built form.
    // The start rank has no connection: a rank typed by the player stays until refreshStart next
    // runs.
    connect(m_kind, &QComboBox::currentIndexChanged, this, &QuizSetup::kindChanged);
    connect(m_length, &QSpinBox::valueChanged, this, &QuizSetup::rangeChanged);
    connect(m_order, &QComboBox::currentIndexChanged, this, &QuizSetup::rangeChanged);
    connect(m_firstRank, &QSpinBox::valueChanged, this, &QuizSetup::rangeChanged);
    connect(m_lastRank, &QSpinBox::valueChanged, this, &QuizSetup::rangeChanged);
    connect(m_start, &QPushButton::clicked, this, &QuizSetup::startRequested);
    connect(m_showCount, &QCheckBox::toggled, this, &QuizSetup::showCountChanged);
    setFocusProxy(m_kind);
    // The first kind was already current before the connection, so no signal came for it and its
    // ranges have to be set by hand.
    kindChanged();
}

QuizSettings QuizSetup::settings() const
{
    QuizSettings s;
    s.options.kind = QuizKind(m_kind->currentData().toInt());
    s.options.length = m_length->value();
    s.options.count = m_count->value();
    s.options.order = QuizOrder(m_order->currentData().toInt());
    s.options.firstRank = m_firstRank->value();
    s.options.lastRank = m_lastRank->value();
    s.options.startRank = m_startRank->value();
    s.seconds = m_seconds->value();
    s.showCount = m_showCount->isChecked();
    return s;
}

void QuizSetup::setSettings(const QuizSettings &s)
{
    // Goes first because a change of kind runs kindChanged, which sets the length range and
    // overwrites length and time. A kind not found gives -1, raised to 0, the first item.
    m_kind->setCurrentIndex(std::max(0, m_kind->findData(int(s.options.kind))));
    m_length->setValue(s.options.length);
    m_count->setValue(s.options.count);
    m_order->setCurrentIndex(std::max(0, m_order->findData(int(s.options.order))));
    m_firstRank->setValue(s.options.firstRank);
    m_lastRank->setValue(s.options.lastRank);
    m_seconds->setValue(s.seconds);
    m_showCount->setChecked(s.showCount);
    // Needed even when no value changed and no signal ran. The startRank in the settings is not
    // restored: it is worked out again from the progress.
    refreshStart();
}

void QuizSetup::kindChanged()
{
    const auto kind = QuizKind(m_kind->currentData().toInt());
    const QuizRun::LengthRange lengths = QuizRun::lengths(kind);
    // The range comes before the value, since a spin box clamps to the range it has at that
    // moment.
    m_length->setRange(lengths.shortest, lengths.longest);
    m_length->setValue(lengths.usual);
    m_seconds->setValue(QuizRun::usualSeconds(kind));
    // The longest word quiz draws its own letters, so length, order and ranks don't apply;
    // refreshStart disables the start rank itself.
    const bool ranked = kind != QuizKind::LongestWord;
    for (QWidget *w : std::initializer_list<QWidget *>{m_length, m_order, m_firstRank, m_lastRank})
        w->setEnabled(ranked);
    // Called directly because two kinds can share the same length, in which case the length box
    // emits nothing.
    rangeChanged();
}

void QuizSetup::rangeChanged()
{
    refreshStart();
}

void QuizSetup::refreshStart()
{
    const QuizSettings s = settings();
    const bool inOrder = s.options.kind != QuizKind::LongestWord && s.options.order == QuizOrder::Probability;
    m_startRank->setEnabled(inOrder);
    m_startRank->setMinimum(s.options.firstRank);
    // Never below the first rank, even if the range is reversed: 101 to 50 gives a maximum of 101,
    // leaving 101 as the one choice.
    m_startRank->setMaximum(s.options.lastRank > 0 ? std::max(s.options.firstRank, s.options.lastRank) : HighestRank);
    int start = s.options.firstRank;
    try {
        if (inOrder)
            start = m_progress.startRank(s.options);
    } catch (const ProgressError &) {
        // A progress file that cannot be read offers the range's beginning.
    }
    // Set after the bounds, so a rank outside the chosen range is clamped into it. In random order
    // this is just the first rank.
    m_startRank->setValue(start);
}
