// The result pane bound to real lists and labels.
#include "results/WindowResultPane.h"
#include "search/ResultPane.h"
#include "tests/support/WindowTestSupport.h"

#include <QLabel>
#include <QListView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Counts the paint events a widget receives.
class PaintCounter : public QObject
{
public:
    int paints = 0;
    // Installed on a label as an event filter; the false it returns lets the paint go on to the
    // label, so counting changes nothing.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

} // namespace

// Drives a WindowResultPane over two list views and two labels and reads the outcome back from the
// widgets and their models. Lines given to the pane wait there until flush, hideBusy or the event
// loop delivers them, so tests that look at a model go through one of these first. init builds a
// new window for each test, so no line, font or size carries over.
class TestResultPaneWidgets : public QObject
{
    Q_OBJECT

    QWidget *m_window = nullptr;
    QListView *m_result = nullptr;
    QListView *m_hidelist = nullptr;
    QLabel *m_count = nullptr;
    QLabel *m_busy = nullptr;
    WindowResultPane *m_pane = nullptr;

private slots:
    void initTestCase()
    {
        // The default locale belongs to the whole process, so it is set once, before the first
        // pane is built.
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    }

    void init()
    {
        m_window = new QWidget;
        m_window->resize(300, 300);
        m_result = new QListView(m_window);
        m_hidelist = new QListView(m_window);
        m_count = new QLabel(QStringLiteral("nb_anag"), m_window);
        m_busy = new QLabel(QStringLiteral("Recherche en cours...veuillez patienter SVP"), m_window);
        // A child hidden explicitly stays hidden when its parent is shown, so both labels start
        // invisible.
        m_count->hide();
        m_busy->hide();
        m_pane = new WindowResultPane(m_result, m_hidelist, m_count, m_busy, m_window);
        m_window->show();
        // isVisible needs shown ancestors and painting needs an exposed window; the busy label and
        // scroll bar tests count on both.
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }

    void cleanup()
    {
        // The lists and labels are children of the window and go with it; init sets the pointers
        // again before the next test.
        delete m_window;
    }

    void linesArriveInOneBatch()
    {
        // The two lists announce a change differently: the result list by inserted rows, the work
        // list by a model reset.
        QSignalSpy inserted(m_result->model(), &QAbstractItemModel::rowsInserted);
        QSignalSpy reset(m_hidelist->model(), &QAbstractItemModel::modelReset);
        for (int i = 0; i < 5000; ++i) {
            QVERIFY(m_pane->addLine(QStringLiteral("MOT%1").arg(i)));
            m_pane->addToWorkList(QStringLiteral("MOT%1").arg(4999 - i));
        }
        // 5000 calls without a return to the event loop have left the model untouched.
        QCOMPARE(inserted.count(), 0);
        m_pane->hideBusy(); // every search ends here
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(reset.count(), 1);
        QCOMPARE(m_result->model()->rowCount(), 5000);
        QCOMPARE(m_hidelist->model()->rowCount(), 5000);
        QCOMPARE(m_pane->visibleLines().first(), QStringLiteral("MOT0"));
    }

    void linesLeftPendingReachTheListWhenTheEventLoopResumes()
    {
        m_pane->clearVisible();
        m_pane->addLine(QStringLiteral("VALABLE"));
        // No flush here: QTRY_COMPARE runs the event loop until the row arrives or the wait times
        // out.
        QTRY_COMPARE(m_result->model()->rowCount(), 1);
    }

    void fullListRefusesTheLineAfter32736()
    {
        QStringList refusedAt;
        for (int i = 0; i < ResultPane::Capacity; ++i) {
            if (!m_pane->addLine(QStringLiteral("A")))
                QFAIL("refused too early");
        }
        // Refused while the accepted lines are all still pending, then again once flush has moved
        // them to the model: the limit covers both states, and clearBoth gives the room back.
        QVERIFY(!m_pane->addLine(QStringLiteral("B")));
        m_pane->flush();
        QCOMPARE(m_result->model()->rowCount(), ResultPane::Capacity);
        QVERIFY(!m_pane->addLine(QStringLiteral("B")));
        m_pane->clearBoth();
        QVERIFY(m_pane->addLine(QStringLiteral("B")));
    }

    // A listing taken at once: the lines that fit after those already shown, in one batch,
    // each shown as it was written.
    void linesAtOnceUntilFull()
    {
        QSignalSpy inserted(m_result->model(), &QAbstractItemModel::rowsInserted);
        QVERIFY(m_pane->addLine(QStringLiteral("AVANT")));
        QStringList lines;
        for (int i = 0; i < ResultPane::Capacity; ++i)
            lines.append(QStringLiteral("  M-AN%1").arg(i));
        // AVANT already holds one place, so of the Capacity lines offered the last one is left
        // out.
        QCOMPARE(m_pane->addLines(TextLines(lines)), qsizetype(ResultPane::Capacity - 1));
        m_pane->hideBusy();
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(m_result->model()->rowCount(), ResultPane::Capacity);
        QCOMPARE(m_result->model()->index(1, 0).data().toString(), QStringLiteral("  M-AN0"));
        QCOMPARE(m_pane->visibleLines(), QStringList{QStringLiteral("AVANT")} + lines.first(ResultPane::Capacity - 1));
        QVERIFY(!m_pane->addLine(QStringLiteral("B")));
        // addLines answers with the number of lines taken, so a full list gives 0 where addLine
        // gives false.
        QCOMPARE(m_pane->addLines(TextLines(QStringList{QStringLiteral("B")})), qsizetype(0));
    }

    void workListSortsByCollationKeepingEqualLines()
    {
        for (const char *w : {"NICHE", "CHIEN", "CHINE"})
            m_pane->addToWorkList(QLatin1String(w));
        // Read without a flush: workList has to take lines still pending into account, and sorted.
        QCOMPARE(m_pane->workList(), (QStringList{"CHIEN", "CHINE", "NICHE"}));
        // A second batch merges into the sorted lines; equal lines are all kept.
        for (const char *w : {"CHIEN", "+S = ARBRES", "chien", "ABRI"})
            m_pane->addToWorkList(QLatin1String(w));
        m_pane->flush();
        // 3 lines and 4 more make 7. Comparing character codes would put chien after NICHE;
        // collation puts it next to CHIEN, small letters first.
        const QStringList expected = {"+S = ARBRES", "ABRI", "chien", "CHIEN", "CHIEN", "CHINE", "NICHE"};
        QCOMPARE(m_pane->workList(), expected);
        QCOMPARE(WindowTest::lines(m_hidelist), expected);
        m_pane->clearWorkList();
        QCOMPARE(m_hidelist->model()->rowCount(), 0);
    }

    void busyAtOnceIsPaintedBeforeReturning()
    {
        PaintCounter counter;
        m_busy->installEventFilter(&counter);
        m_pane->showBusy(false);
        QVERIFY(m_busy->isVisible());
        // The label is visible, but its paint event waits for an event loop that has not run.
        QCOMPARE(counter.paints, 0);
        m_pane->hideBusy();
        // Hidden first so that showing it is a real change; with true the paint has to happen
        // inside the call, as nothing runs events before the check.
        m_pane->showBusy(true);
        QVERIFY(counter.paints >= 1);
        m_busy->removeEventFilter(&counter);
    }

    // A full list's count is longer than most: it still shows on one line of its label.
    void longCountFitsItsLabel()
    {
        const QRect before = m_count->geometry();
        // The long count has 34 characters, which leaves less than 5 pixels for each in a width of
        // 160.
        m_count->setGeometry(0, 0, 160, 20);
        m_pane->showCount(QStringLiteral("31576 rallonges (liste incompl\u00e8te)"));
        QVERIFY(QFontMetrics(m_count->font()).horizontalAdvance(m_count->text()) <= m_count->contentsRect().width());
        m_pane->showCount(QStringLiteral("3 anagrammes"));
        // A short count after a long one has to return to normal letter spacing.
        QCOMPARE(m_count->font().letterSpacing(), 100.0);
        QCOMPARE(m_count->font().letterSpacingType(), QFont::PercentageSpacing);
        m_count->setGeometry(before);
        m_pane->hideCount();
    }

    void countLabel()
    {
        m_pane->showCount(QStringLiteral("3 anagrammes"));
        QVERIFY(m_count->isVisible());
        QCOMPARE(m_count->text(), QStringLiteral("3 anagrammes"));
        // hideCount leaves the text in the hidden label; emptyCount clears it as well.
        m_pane->hideCount();
        QVERIFY(!m_count->isVisible());
        QCOMPARE(m_count->text(), QStringLiteral("3 anagrammes"));
        m_pane->emptyCount();
        QVERIFY(!m_count->isVisible());
        QVERIFY(m_count->text().isEmpty());
    }

    // A long answer scrolled down, then a new one: the new one shows from its first line.
    void newAnswerStartsAtItsFirstLine()
    {
        m_result->setGeometry(0, 0, 168, 162);
        for (int i = 0; i < 200; ++i)
            m_pane->addLine(QStringLiteral("AN%1").arg(i));
        m_pane->flush();
        m_result->scrollToBottom();
        // Proves that the list really moved; otherwise the final check for 0 would hold for a list
        // that was never scrolled.
        QTRY_VERIFY(m_result->verticalScrollBar()->value() > 0);
        m_pane->clearBoth();
        for (int i = 0; i < 100; ++i)
            m_pane->addLine(QStringLiteral("MANGE%1").arg(i));
        m_pane->hideBusy();
        QCoreApplication::processEvents();
        QCOMPARE(m_result->verticalScrollBar()->value(), 0);
        // Asks which row lies at the top of the view, beyond what the scroll bar says.
        QCOMPARE(m_result->indexAt(QPoint(2, 2)).row(), 0);
    }

    // "(aucune solution)" is wider than the list: it shows whole, with a sideways scroll bar;
    // short lines need none.
    void wideLinesShowWholeWithASideScrollBar_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("points");
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("short line") << "CHIEN" << 12 << false;
        // The same 17 characters overflow a list 168 pixels wide at 12 points and fit at 10, so
        // this row and the next enclose the limit.
        QTest::newRow("17 characters at 12 points") << "(aucune solution)" << 12 << true;
        QTest::newRow("17 characters at 10 points") << "(aucune solution)" << 10 << false;
        QTest::newRow("long N+1 line at 10 points") << "+ABCD = ABCDEFGHIJKLMN" << 10 << true;
    }
    void wideLinesShowWholeWithASideScrollBar()
    {
        QFETCH(QString, line);
        QFETCH(int, points);
        QFETCH(bool, scrolls);
        m_result->setGeometry(0, 0, 168, 162);
        // In a fixed-pitch font the width of a line follows from its number of characters.
        QFont font(QStringLiteral("Liberation Mono"));
        font.setPointSizeF(12);
        m_result->setFont(font);
        m_result->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        m_pane->clearBoth();
        m_pane->setFontSize(points);
        // A short first line puts the wide one on row 1, so the width cannot come from the first
        // row alone.
        m_pane->addLine(QStringLiteral("ABRI"));
        m_pane->addLine(line);
        m_pane->hideBusy();
        QTRY_COMPARE(m_result->horizontalScrollBar()->isVisible(), scrolls);
        QCOMPARE(m_result->textElideMode(), Qt::ElideNone);
        const QRect row = m_result->visualRect(m_result->model()->index(1, 0));
        QVERIFY2(row.width() >= QFontMetrics(m_result->font()).horizontalAdvance(line) + 2, qPrintable(QString::number(row.width())));
        // The font made smaller later still fits the rows to their widest line.
        m_pane->setFontSize(points == 12 ? 10 : 12);
        QTRY_VERIFY(m_result->visualRect(m_result->model()->index(1, 0)).width()
                    >= QFontMetrics(m_result->font()).horizontalAdvance(line) + 2);
    }

    void fontSizeKeepsFamilyAndStyle()
    {
        QFont font(QStringLiteral("Liberation Mono"));
        font.setPointSizeF(12);
        // Italic would be lost if the pane built its font from the size alone.
        font.setItalic(true);
        m_result->setFont(font);
        m_pane->setFontSize(10);
        QCOMPARE(m_result->font().pointSizeF(), 10.0);
        QCOMPARE(m_result->font().family(), QStringLiteral("Liberation Mono"));
        QVERIFY(m_result->font().italic());
        QCOMPARE(WindowResultPane::rowHeightFor(12), 18);
    }
};

// Widgets need the QApplication that this macro creates.
QTEST_MAIN(TestResultPaneWidgets)
#include "test_result_pane_widgets.moc"
