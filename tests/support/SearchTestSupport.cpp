/*
 * Sets up an earlier result in a pane, then checks what a search made of it: replaced, cleared or
 * left alone. A test calls showEarlierResult(), runs its search on the same pane and passes the
 * outcome to one of the three checks. A failed check returns from the helper alone, so the calling
 * test goes on to its next line.
 */
#include "tests/support/SearchTestSupport.h"

#include "search/MemoryResultPane.h"
#include "search/SearchOutcome.h"

#include <QLocale>
#include <QtTest>

namespace SearchTest {

void pinFrenchLocale()
{
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
}

StoreConfig missingStore()
{
    return StoreConfig{QStringLiteral("/nonexistent/bd2pass4.db"), QStringLiteral("X")};
}

// The size of 10 differs from the 12 that the anagram search leaves behind, so a changed font
// shows.
void showEarlierResult(MemoryResultPane &pane, const QString &count)
{
    pane.addLine(QStringLiteral("earlier"));
    pane.addToWorkList(QStringLiteral("EARLIER"));
    pane.showCount(count);
    pane.setFontSize(10);
}

void checkListed(const SearchOutcome &outcome, const MemoryResultPane &pane, const QString &cleaned, const QStringList &lines,
                 const QString &count)
{
    QVERIFY(outcome.ran);
    QCOMPARE(outcome.cleaned, cleaned);
    QCOMPARE(outcome.message, QString());
    QCOMPARE(pane.visibleLines(), lines);
    // An empty `count` means that the label must be hidden; its text is then not compared.
    QCOMPARE(pane.countVisible(), !count.isEmpty());
    if (!count.isEmpty())
        QCOMPARE(pane.countText(), count);
    QVERIFY(!pane.busyVisible());
}

void checkCleared(const SearchOutcome &outcome, const MemoryResultPane &pane, const QString &message)
{
    QVERIFY(outcome.ran);
    QCOMPARE(outcome.message, message);
    QCOMPARE(pane.visibleLines(), QStringList());
    QVERIFY(!pane.countVisible());
    QVERIFY(!pane.busyVisible());
}

void checkUnchanged(const SearchOutcome &outcome, const MemoryResultPane &pane)
{
    // `ran` being false is what tells input that was too short from a search that found nothing.
    QVERIFY(!outcome.ran);
    QCOMPARE(outcome.message, QString());
    QCOMPARE(pane.visibleLines(), QStringList{QStringLiteral("earlier")});
    QCOMPARE(pane.workList(), QStringList{QStringLiteral("EARLIER")});
    QVERIFY(pane.countVisible());
    QCOMPARE(pane.fontSize(), 10);
}

} // namespace SearchTest
