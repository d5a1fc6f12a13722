/*
 * Shows the answers of recent days and the content of the card box as two charts under a line of
 * totals. All of it is rebuilt by refresh, which reads the database, fills new charts and swaps
 * them into the views, so nothing follows the database until refresh is called again. The totals
 * in the summary are gathered while the charts are filled.
 */
#include "study-window/StatisticsView.h"

#include "study/CardBox.h"
#include "study/ProgressDatabase.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLineSeries>
#include <QValueAxis>
#include <QVBoxLayout>

namespace {
constexpr int DaysShown = 30; // the most recent days with answers

// A count axis from 0 with whole-number ticks, about five of them.
QValueAxis *countAxisUpTo(int most)
{
    auto *axis = new QValueAxis;
    // Both divisions round up. For most = 11 the step is 15 / 5 = 3 and the top 13 / 3 = 4 steps,
    // so 12, with ticks at 0, 3, 6, 9 and 12. The lower bounds of 1 keep the step and the range
    // above zero when most is 0.
    const int step = std::max(1, (most + 4) / 5);
    axis->setRange(0, std::max(1, (most + step - 1) / step) * step);
    // Dynamic ticks are placed by anchor and interval instead of by a fixed count. The axis has no
    // owner until the caller adds it to a chart.
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(0);
    axis->setTickInterval(step);
    axis->setLabelFormat(QStringLiteral("%d"));
    return axis;
}
} // namespace

StatisticsView::StatisticsView(ProgressDatabase &db, QWidget *parent) : QWidget(parent), m_db(db)
{
    setObjectName(QStringLiteral("statisticsView"));
    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("statisticsSummary"));
    m_daily = new QChartView(this);
    m_daily->setObjectName(QStringLiteral("dailyChart"));
    m_daily->setRenderHint(QPainter::Antialiasing);
    m_boxes = new QChartView(this);
    m_boxes->setObjectName(QStringLiteral("boxChart"));
    m_boxes->setRenderHint(QPainter::Antialiasing);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_summary);
    layout->addWidget(m_daily, 3);
    layout->addWidget(m_boxes, 2);
    refresh();
}

// The pointer is good only until the next refresh, which deletes this chart; the same holds for
// boxChart().
QChart *StatisticsView::dailyChart() const
{
    return m_daily->chart();
}

QChart *StatisticsView::boxChart() const
{
    return m_boxes->chart();
}

void StatisticsView::refresh()
{
    QList<ProgressDatabase::Day> days = m_db.answersPerDay();
    // Keeps the end of the list, which relies on the days coming oldest first: of 45 days, the
    // first 15 are dropped. The totals below cover just the days kept.
    if (days.size() > DaysShown)
        days = days.mid(days.size() - DaysShown);

    auto *chart = new QChart;
    chart->setTitle(QStringLiteral("Questions répondues et réussite par jour"));
    auto *answered = new QBarSet(QStringLiteral("Questions répondues"));
    auto *rate = new QLineSeries;
    rate->setName(QStringLiteral("Réussite (%)"));
    rate->setPointsVisible(true); // a single day is a point with no line to draw
    rate->setMarkerSize(9);
    QStringList labels;
    int total = 0;
    int full = 0;
    for (int i = 0; i < days.size(); ++i) {
        const ProgressDatabase::Day &d = days.at(i);
        labels.append(d.day.toString(QStringLiteral("dd/MM")));
        *answered << d.answered;
        // The index serves as x because category i of the bar axis is centred on i, which puts
        // each point over its bar. With 15 full answers out of 20 the rate is 75.
        rate->append(i, d.answered > 0 ? 100.0 * d.full / d.answered : 0.0);
        total += d.answered;
        full += d.full;
    }
    auto *bars = new QBarSeries;
    bars->append(answered);
    // Series and axes must both belong to the chart before attachAxis can join them.
    chart->addSeries(bars);
    chart->addSeries(rate);
    auto *dayAxis = new QBarCategoryAxis;
    // Without answers the axis still gets one category, a dash.
    dayAxis->append(labels.isEmpty() ? QStringList{QStringLiteral("—")} : labels);
    chart->addAxis(dayAxis, Qt::AlignBottom);
    bars->attachAxis(dayAxis);
    rate->attachAxis(dayAxis);
    int most = 1;
    for (const ProgressDatabase::Day &d : days)
        most = std::max(most, d.answered);
    auto *countAxis = countAxisUpTo(most);
    countAxis->setTitleText(QStringLiteral("Questions"));
    chart->addAxis(countAxis, Qt::AlignLeft);
    bars->attachAxis(countAxis);
    auto *rateAxis = new QValueAxis;
    rateAxis->setRange(0, 100);
    // Five ticks fall on 0, 25, 50, 75 and 100.
    rateAxis->setTickCount(5);
    rateAxis->setLabelFormat(QStringLiteral("%d %%"));
    rateAxis->setTitleText(QStringLiteral("Réussite"));
    rateAxis->setGridLineVisible(false); // the count axis draws the grid; two sets would not line up
    chart->addAxis(rateAxis, Qt::AlignRight);
    rate->attachAxis(rateAxis);
    chart->legend()->setAlignment(Qt::AlignBottom);
    // setChart gives the view ownership of the new chart and releases the old one, so the old one
    // is deleted here, after the swap. The first time, it is the empty chart the view was created
    // with.
    QChart *old = m_daily->chart();
    m_daily->setChart(chart);
    delete old;

    const QMap<int, int> perBox = m_db.cardsPerBox();
    // The number of boxes comes from the intervals and not from the cards, so an empty box keeps
    // its place in the chart; value() gives 0 for a box missing from the map.
    const int boxes = CardBox(m_db.intervals()).boxes();
    auto *boxChart = new QChart;
    boxChart->setTitle(QStringLiteral("Questions dans chaque boîte"));
    auto *inBox = new QBarSet(QStringLiteral("Questions"));
    QStringList boxLabels;
    int cards = 0;
    for (int b = 0; b < boxes; ++b) {
        boxLabels.append(QStringLiteral("Boîte %1").arg(b));
        *inBox << perBox.value(b);
        cards += perBox.value(b);
    }
    auto *boxSeries = new QBarSeries;
    boxSeries->append(inBox);
    boxChart->addSeries(boxSeries);
    auto *boxAxis = new QBarCategoryAxis;
    boxAxis->append(boxLabels);
    boxChart->addAxis(boxAxis, Qt::AlignBottom);
    boxSeries->attachAxis(boxAxis);
    int fullest = 1;
    for (int n : perBox)
        fullest = std::max(fullest, n);
    auto *boxCount = countAxisUpTo(fullest);
    boxChart->addAxis(boxCount, Qt::AlignLeft);
    boxSeries->attachAxis(boxCount);
    boxChart->legend()->hide();
    old = m_boxes->chart();
    m_boxes->setChart(boxChart);
    delete old;

    // The rate is rounded to a whole number, 33 of 40 giving 83, and is 0 when there are no
    // answers to divide by.
    m_summary->setText(QStringLiteral("%1 questions répondues, %2 en entier (%3 %) ; %4 questions dans la boîte à cartes.")
                           .arg(total)
                           .arg(full)
                           .arg(total > 0 ? qRound(100.0 * full / total) : 0)
                           .arg(cards));
}
