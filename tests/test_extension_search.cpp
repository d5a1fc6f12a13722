#include "search/ExtensionSearch.h"
#include "search/MemoryResultPane.h"
#include "tests/support/FixtureStore.h"

#include <QtTest>

namespace {
// Scrambled on purpose: each section must list its words alphabetically, lengths mixed.
const QStringList fixtureWords = {"PAN", "CHARLATAN", "ANE", "BANANES", "ZOO", "ANAN", "ABANDONNE", "CANARD"};
const StoreConfig missingStore{QStringLiteral("/nonexistent/bd2pass4.db"), QStringLiteral("X")};
const QString separator = QStringLiteral("---------------");
} // namespace

class TestExtensionSearch : public QObject
{
    Q_OBJECT
    FixtureStore *m_fixture = nullptr;

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        m_fixture = new FixtureStore(fixtureWords);
    }
    void cleanupTestCase() { delete m_fixture; }

    void queryTexts_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QStringList>("queries");
        QStringList seven;
        for (int m = 3; m <= 9; ++m)
            seven.append(QStringLiteral("Select * FROM tab%1 WHERE (mots Like '%AN%')").arg(m));
        QTest::newRow("two letters: seven tables in order") << "an" << seven;
        QTest::newRow("arbre") << "arbre"
                               << QStringList{"Select * FROM tab6 WHERE (mots Like '%ARBRE%')", "Select * FROM tab7 WHERE (mots Like '%ARBRE%')",
                                              "Select * FROM tab8 WHERE (mots Like '%ARBRE%')", "Select * FROM tab9 WHERE (mots Like '%ARBRE%')"};
        QTest::newRow("eight letters: tab9 only") << "abcdefgh" << QStringList{"Select * FROM tab9 WHERE (mots Like '%ABCDEFGH%')"};
    }
    void queryTexts()
    {
        QFETCH(QString, input);
        QFETCH(QStringList, queries);
        QCOMPARE(ExtensionSearch::queryTexts(input), queries);
    }

    void lines_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("cleaned");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("count"); // empty: hidden
        QTest::newRow("an: three sections, inside lines, each word counted once")
            << "an" << "an"
            << QStringList{"rallonges de", "2 \u00e0 9 lettres :",
                           "    AN-AN", "    AN-E", separator,
                           " AN-AN", "CHARLAT-AN", "  P-AN", separator,
                           " AB-AN-DONNE", "  B-AN-ANES", "BAN-AN-ES", "  C-AN-ARD"}
            << "7 rallonges";
        QTest::newRow("one word") << "charlat'" << "charlat"
                                  << QStringList{"rallonges de", "2 \u00e0 9 lettres :", "    CHARLAT-AN", separator, separator}
                                  << "1 rallonge";
        QTest::newRow("no word") << "zz" << "zz"
                                 << QStringList{"rallonges de", "2 \u00e0 9 lettres :", separator, separator, "pas de ral. a/p"} << "";
        QTest::newRow("star is not refused") << "o*" << "o*"
                                             << QStringList{"rallonges de", "2 \u00e0 9 lettres :", separator, separator, "pas de ral. a/p"}
                                             << "";
    }
    void lines()
    {
        QFETCH(QString, input);
        QFETCH(QString, cleaned);
        QFETCH(QStringList, lines);
        QFETCH(QString, count);
        MemoryResultPane pane;
        pane.addLine("earlier");
        pane.showCount("9 mots");
        pane.setFontSize(10);
        const SearchOutcome outcome = ExtensionSearch(m_fixture->config()).run(input, pane);
        QVERIFY(outcome.ran);
        QCOMPARE(outcome.cleaned, cleaned);
        QVERIFY(outcome.message.isEmpty());
        QCOMPARE(pane.visibleLines(), lines);
        QCOMPARE(pane.countVisible(), !count.isEmpty());
        if (!count.isEmpty())
            QCOMPARE(pane.countText(), count);
        QVERIFY(!pane.busyVisible());
        QCOMPARE(pane.fontSize(), 12);
        QVERIFY(pane.workList().isEmpty());
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("message");
        const QString length = QStringLiteral("La recherche de rallonges n'est disponible que pour les mots de 2 \u00e0 8 lettres");
        QTest::newRow("nine letters") << "abcdefghi" << length;
        QTest::newRow("length before joker") << "?bcdefghi" << length;
        QTest::newRow("joker") << "a?" << "La recherche de rallonges est impossible avec un joker";
    }
    void refusals()
    {
        QFETCH(QString, input);
        QFETCH(QString, message);
        MemoryResultPane pane;
        pane.addLine("earlier");
        pane.showCount("9 mots");
        // A missing store proves the file is not even opened.
        const SearchOutcome outcome = ExtensionSearch(missingStore).run(input, pane);
        QVERIFY(outcome.ran);
        QCOMPARE(outcome.message, message);
        QVERIFY(pane.visibleLines().isEmpty());
        QVERIFY(!pane.countVisible());
        QVERIFY(!pane.busyVisible());
    }

    void shortInputChangesNothing_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("cleaned");
        QTest::newRow("one letter") << "a" << "a";
        QTest::newRow("spaces and apostrophes") << " '' " << "";
    }
    void shortInputChangesNothing()
    {
        QFETCH(QString, input);
        QFETCH(QString, cleaned);
        MemoryResultPane pane;
        pane.addLine("earlier");
        pane.showCount("3 rallonges");
        const SearchOutcome outcome = ExtensionSearch(missingStore).run(input, pane);
        QVERIFY(!outcome.ran);
        QCOMPARE(outcome.cleaned, cleaned);
        QCOMPARE(pane.visibleLines(), QStringList{"earlier"});
        QVERIFY(pane.countVisible());
    }
};

QTEST_GUILESS_MAIN(TestExtensionSearch)
#include "test_extension_search.moc"
