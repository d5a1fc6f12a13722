/*
 * Shows the card box as a table of intervals and counts, with the number of questions due and the
 * card list below. All figures are read from StudyProgress on each refresh; nothing is edited in
 * place here. A changed interval goes through intervalChanged(), which adjusts the other boxes,
 * stores the whole list and then has everything read again. A change made in the card list comes
 * back as its changed() signal and redraws the counts alone.
 */
#include "study-window/CardBoxView.h"

#include "study-window/CardList.h"
#include "study/ProgressDatabase.h"
#include "study/ProgressError.h"
#include "study/Question.h"
#include "study/StudyProgress.h"

#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

CardBoxView::CardBoxView(StudyProgress &progress, QWidget *parent) : QWidget(parent), m_progress(progress)
{
    setObjectName(QStringLiteral("cardBoxView"));
    m_due = new QLabel(this);
    m_due->setObjectName(QStringLiteral("dueLabel"));
    QFont f = m_due->font();
    f.setPointSize(f.pointSize() + 3);
    m_due->setFont(f);
    m_review = new QPushButton(QStringLiteral("&Réviser les questions du jour"), this);
    m_review->setObjectName(QStringLiteral("reviewButton"));
    m_table = new QTableWidget(this);
    m_table->setObjectName(QStringLiteral("boxTable"));
    m_table->setColumnCount(3);
    m_table->setHorizontalHeaderLabels({QStringLiteral("Boîte"), QStringLiteral("Intervalle (jours)"), QStringLiteral("Questions")});
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_table->verticalHeader()->hide();
    m_note = new QLabel(QStringLiteral("Une question répondue en entier monte d'une boîte ; une question manquée revient dans la boîte 0, "
                                       "qui revient chaque jour. Chaque boîte revient après son intervalle, jamais plus court que celui "
                                       "de la boîte d'avant."),
                        this);
    m_note->setWordWrap(true);
    m_cards = new CardList(progress, this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_due);
    layout->addWidget(m_review, 0, Qt::AlignLeft);
    layout->addWidget(m_table, 1);
    layout->addWidget(m_note);
    layout->addWidget(m_cards, 2);
    connect(m_review, &QPushButton::clicked, this, &CardBoxView::reviewRequested);
    // A card moved changes the counts; they are shown again without the list.
    connect(m_cards, &CardList::changed, this, [this] { refreshCounts(); });
    refresh();
}

void CardBoxView::refresh()
{
    refreshCounts();
    m_cards->refresh();
}

// Rebuilds the rows in place: setting an item or a cell widget replaces the one already there, so
// the spin boxes do not outlive a refresh.
void CardBoxView::refreshCounts()
{
    const QList<int> intervals = m_progress.cardBox().intervals();
    const QMap<int, int> perBox = m_progress.database().cardsPerBox();
    m_table->setRowCount(int(intervals.size()));
    for (int b = 0; b < intervals.size(); ++b) {
        auto *name = new QTableWidgetItem(QStringLiteral("Boîte %1").arg(b));
        // Enabled alone, without the selectable and editable flags, so the cell can't be typed in.
        name->setFlags(Qt::ItemIsEnabled);
        m_table->setItem(b, 0, name);
        auto *days = new QSpinBox(m_table);
        days->setObjectName(QStringLiteral("interval%1").arg(b));
        days->setRange(1, 3650);
        days->setValue(intervals.at(b));
        days->setSuffix(QStringLiteral(" j"));
        // editingFinished waits for Enter or loss of focus, so the digits typed on the way to a
        // number are not stored as intervals.
        connect(days, &QSpinBox::editingFinished, this, [this, b, days] { intervalChanged(b, days->value()); });
        m_table->setCellWidget(b, 1, days);
        // A box that is absent from the map counts as 0.
        auto *count = new QTableWidgetItem(QString::number(perBox.value(b)));
        count->setFlags(Qt::ItemIsEnabled);
        m_table->setItem(b, 2, count);
    }
    // Kept for dueCount(), which therefore answers as of the last refresh.
    m_dueCount = int(m_progress.due().size());
    m_due->setText(m_dueCount == 0 ? QStringLiteral("Aucune question à revoir aujourd'hui.")
                                   : QStringLiteral("%1 question%2 à revoir aujourd'hui.").arg(m_dueCount).arg(m_dueCount > 1 ? "s" : ""));
    m_review->setEnabled(m_dueCount > 0);
}

void CardBoxView::intervalChanged(int box, int days)
{
    QList<int> intervals = m_progress.cardBox().intervals();
    // Leaving a spin box also ends its editing, so an unchanged value comes here often and must
    // not be saved.
    if (box >= intervals.size() || intervals.at(box) == days)
        return;
    // With intervals 1, 3, 7, 15, setting box 2 to 20 gives 1, 3, 20, 20; setting it to 2 gives 1,
    // 2, 2, 15.
    intervals[box] = days;
    // The boxes above never come back sooner than this one.
    for (int b = box + 1; b < intervals.size(); ++b)
        intervals[b] = std::max(intervals[b], days);
    // The boxes below never wait longer than this one, which keeps the list in ascending order.
    for (int b = box - 1; b >= 0; --b)
        intervals[b] = std::min(intervals[b], days);
    try {
        m_progress.setIntervals(intervals);
    } catch (const ProgressError &e) {
        QMessageBox::warning(this, QStringLiteral("Orlavi"), e.message());
    }
    // Queued because this runs inside a signal of a spin box that the refresh replaces. It follows
    // a failed save too, so the table goes back to the intervals that m_progress holds.
    QMetaObject::invokeMethod(this, &CardBoxView::refresh, Qt::QueuedConnection);
}
