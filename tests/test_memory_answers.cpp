// Every search on the shipped dictionary, answered from the tables held in memory and by the
// engine reading each table at each query: the same lines, count, message and status.
#include "cli/Commands.h"
#include "cli/QueryAnswer.h"
#include "tests/support/FixtureStore.h"
#include "tests/support/RawStore.h"
#include "tests/support/SearchTestSupport.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

const Command &command(const QString &name)
{
    for (const Command &c : commands()) {
        if (c.name == name)
            return c;
    }
    qFatal("no such command");
}

StoreConfig readByEngine(StoreConfig config = realDictionary())
{
    config.answerFromMemory = false;
    return config;
}

// The same search on the same store, answered from memory and by the engine.
void compareWithEngine(const QString &name, const QStringList &arguments, const StoreConfig &store)
{
    const QueryAnswer memory = answerQuery(command(name), arguments, store);
    const QueryAnswer engine = answerQuery(command(name), arguments, readByEngine(store));
    QCOMPARE(memory.error, engine.error);
    QCOMPARE(memory.status, engine.status);
    QCOMPARE(memory.cleaned, engine.cleaned);
    QCOMPARE(memory.ran, engine.ran);
    QCOMPARE(memory.lines, engine.lines);
    QCOMPARE(memory.countShown, engine.countShown);
    QCOMPARE(memory.count, engine.count);
    QCOMPARE(memory.message, engine.message);
    QVERIFY(engine.status != int(StoreFailure));
}

} // namespace

class TestMemoryAnswers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        SearchTest::pinFrenchLocale();
        // Every table read into memory first, so that every row below is answered from it
        // (a word check looks its first words up with the engine's index otherwise).
        QVERIFY(answerQuery(command("structure"), {"--positions", "*"}, realDictionary()).status != int(StoreFailure));
    }

    void everySearchGivesWhatTheEngineGives_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("arguments");
        const auto row = [](const char *tag, const char *name, const QStringList &arguments) {
            QTest::newRow(tag) << QString(name) << arguments;
        };
        row("word check, a word", "verifier", {"chien"});
        row("word check, small letters and an accent", "verifier", {"élève"});
        row("word check, no word", "verifier", {"zakou"});
        row("word check, nine letters", "verifier", {"anglaises"});
        row("anagrams", "anagrammes", {"chien"});
        row("anagrams of seven letters", "anagrammes", {"aeinrst"});
        row("anagrams with a joker", "anagrammes", {"ar?re"});
        row("anagrams with two jokers", "anagrammes", {"ae??st"});
        row("anagrams with a run", "anagrammes", {"ar*"});
        row("anagrams of jokers only", "anagrammes", {"???"});
        row("anagrams of a list", "anagrammes", {"a[bc]e"});
        row("anagrams, none", "anagrammes", {"zzzq"});
        row("n+1", "n1", {"chien"});
        row("n+1 with a joker", "n1", {"r?te"});
        row("n+1 of eight letters", "n1", {"ensaisir"});
        row("n+1 with two jokers", "n1", {"ar?*"});
        row("pivots", "pivots", {"rate"});
        row("pivots of two letters", "pivots", {"an"});
        row("rallonges", "rallonges", {"an"});
        row("rallonges of a longer word", "rallonges", {"chant"});
        row("draw of five", "tirage", {"aeinrstlm", "5"});
        row("draw with a joker", "tirage", {"aei?rs", "3"});
        row("draw of every length", "tirage", {"esarint", "2.5"});
        row("structure of positions", "structure", {"--positions", "a?b*"});
        row("structure of required letters", "structure", {"--obligatoires", "xz"});
        row("structure of forbidden vowels", "structure", {"--positions", "*", "--interdites", "aeiou", "--mini", "5"});
        row("structure of one length", "structure", {"--positions", "??????", "--obligatoires", "q"});
    }
    void everySearchGivesWhatTheEngineGives()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, arguments);
        compareWithEngine(name, arguments, realDictionary());
    }

    // A store the builder did not write: small letters, accents and rows of another length
    // among capitals in byte order in tab5, capitals out of byte order (and twice) in tab6,
    // capitals in order alone in tab4. The
    // searches that list a key's rows as they find them put them in byte order first where the
    // table's rows are not, and ask their query where the table holds other rows than capitals.
    void searchesOnRowsTheBuilderDoesNotWrite_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("arguments");
        const auto row = [](const char *tag, const char *name, const QStringList &arguments) {
            QTest::newRow(tag) << QString(name) << arguments;
        };
        row("n+1 into small letters and accents", "n1", {"chie"});
        row("n+1 with a joker into small letters", "n1", {"ch?e"});
        row("n+1 into capitals out of order", "n1", {"chien"});
        row("n+1 into capitals in order", "n1", {"chi"});
        row("anagrams among small letters and accents", "anagrammes", {"niche"});
        row("anagrams among capitals out of order", "anagrammes", {"chiens"});
        row("anagrams among capitals in order", "anagrammes", {"hic"});
    }
    void searchesOnRowsTheBuilderDoesNotWrite()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, arguments);
        static QTemporaryDir dir;
        static const StoreConfig store = writeRawStore(dir.filePath("lignes.db"),
                                                       {{3, {"CHI", "HIC"}},
                                                        {4, {"CHIA", "CHIC", "CHIE", "HICE", "ICHE"}},
                                                        {5, {"CHIEN", "chien", "CHI", "Chièn", "CHIENS", "ChInE", "CHIER", "HIC", "NICHE"}},
                                                        {6, {"NICHES", "CHIENS", "CHINES", "CHIENS", "ECHINS"}}});
        compareWithEngine(name, arguments, store);
    }
};

QTEST_GUILESS_MAIN(TestMemoryAnswers)
#include "test_memory_answers.moc"
