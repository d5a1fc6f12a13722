// Every search on the shipped dictionary, answered from the tables held in memory and by the
// engine reading each table at each query: the same lines, count, message and status.
#include "cli/Commands.h"
#include "cli/QueryAnswer.h"
#include "tests/support/FixtureStore.h"
#include "tests/support/SearchTestSupport.h"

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

StoreConfig readByEngine()
{
    StoreConfig config = realDictionary();
    config.answerFromMemory = false;
    return config;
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
        const QueryAnswer memory = answerQuery(command(name), arguments, realDictionary());
        const QueryAnswer engine = answerQuery(command(name), arguments, readByEngine());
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
};

QTEST_GUILESS_MAIN(TestMemoryAnswers)
#include "test_memory_answers.moc"
