// The queries that the letter searches build from their letters against the same queries
// written out and parsed, on the shipped dictionary: the same words in the same order, read
// from memory through the index and by the engine row after row, and the same letter keys.
#include "dictionary/QueryLanguage.h"
#include "dictionary/WordStore.h"
#include "search/AnagramSearch.h"
#include "search/LetterDrawSearch.h"
#include "search/NPlusOneSearch.h"
#include "search/PivotSearch.h"
#include "search/SearchText.h"
#include "search/TypedLetters.h"
#include "search/WordCheck.h"
#include "tests/support/FixtureStore.h"
#include "tests/support/RawStore.h"

#include <QtTest>

namespace {

QStringList wordsOf(const StoreConfig &config, std::unique_ptr<CompiledQuery> query)
{
    WordStore store(config);
    store.open();
    WordStore::Answer answer = store.query(std::move(query));
    QStringList words;
    QString word;
    while (answer.next(word))
        words << word;
    return words;
}

std::vector<std::uint64_t> keysOf(const CompiledQuery &query)
{
    std::vector<std::uint64_t> keys;
    if (!query.letterKeys(keys, 4096))
        keys = {~std::uint64_t(0)}; // every row read
    std::sort(keys.begin(), keys.end());
    return keys;
}

// The built query of a search and its text form, for an input of letters and jokers.
struct BothForms
{
    std::unique_ptr<CompiledQuery> built;
    QString text;
};

BothForms bothForms(const QString &search, const QString &input, int n)
{
    TypedLetters letters;
    // A word checked may hold any character.
    if (!TypedLetters::read(input, letters) && search != QLatin1String("verifier"))
        qFatal("not letters and jokers");
    if (search == QLatin1String("anagrammes"))
        return {CompiledQuery::holdingLetters(letters.size, letters.counts, letters.questionMarks), AnagramSearch::queryText(input)};
    if (search == QLatin1String("n1"))
        return {CompiledQuery::holdingLetters(letters.size + 1, letters.counts, letters.jokers()), NPlusOneSearch::queryText(input)};
    if (search == QLatin1String("pivots"))
        return {CompiledQuery::oneCharacterAround(SearchText::capitals(input)), PivotSearch::queryText(input)};
    if (search == QLatin1String("tirage"))
        return {CompiledQuery::drawnLetters(n, letters.counts), LetterDrawSearch::queryText(input, n)};
    return {CompiledQuery::equalTo(int(input.size()), input), WordCheck::queryText(input)};
}

} // namespace

class TestBuiltQueries : public QObject
{
    Q_OBJECT

private slots:
    void builtQueriesAnswerAsTheirText_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("n");
        const auto row = [](const char *tag, const char *search, const char *input, int n = 0) {
            QTest::newRow(tag) << QString(search) << QString(input) << n;
        };
        row("anagrams", "anagrammes", "chien");
        row("anagrams, a letter twice", "anagrammes", "arbre");
        row("anagrams of nine letters", "anagrammes", "chantiers");
        row("anagrams with a joker", "anagrammes", "ar?re");
        row("anagrams with two jokers", "anagrammes", "ae??st");
        row("anagrams with a run", "anagrammes", "ar*");
        row("anagrams of jokers only", "anagrammes", "???");
        row("anagrams of runs only", "anagrammes", "**");
        row("anagrams, none", "anagrammes", "zzzq");
        row("n+1", "n1", "chien");
        row("n+1 with a joker", "n1", "r?te");
        row("n+1 with a run", "n1", "ra*e");
        row("n+1 of eight letters", "n1", "chantier");
        row("pivots", "pivots", "arbre");
        row("pivots of two letters", "pivots", "an");
        row("pivots of eight letters", "pivots", "chantier");
        row("draw of eight", "tirage", "chantiers", 8);
        row("draw of five", "tirage", "chantiers", 5);
        row("draw with a letter twice", "tirage", "aabbe", 3);
        row("draw of two", "tirage", "es", 2);
        row("word check", "verifier", "maison");
        row("word check in capitals", "verifier", "CHIEN");
        row("word check, no word", "verifier", "zakou");
        row("word check of nine letters", "verifier", "chantiers");
    }
    void builtQueriesAnswerAsTheirText()
    {
        QFETCH(QString, search);
        QFETCH(QString, input);
        QFETCH(int, n);
        BothForms forms = bothForms(search, input, n);
        const std::unique_ptr<CompiledQuery> parsed = CompiledQuery::parse(forms.text);
        QCOMPARE(forms.built->wordLength(), parsed->wordLength());
        QCOMPARE(keysOf(*forms.built), keysOf(*parsed));

        StoreConfig byEngine = realDictionary();
        byEngine.answerFromMemory = false;
        const QStringList expected = wordsOf(byEngine, CompiledQuery::parse(forms.text));
        QCOMPARE(wordsOf(realDictionary(), std::move(forms.built)), expected);
        QCOMPARE(wordsOf(byEngine, bothForms(search, input, n).built), expected);
        if (search != QLatin1String("verifier") && !input.startsWith(QLatin1String("zz")))
            QVERIFY(!expected.isEmpty());
    }

    // Rows the builder never writes (small letters, an accent, other lengths, a row twice,
    // rows out of byte order): what a built query finds from memory is what the engine finds
    // for its text.
    void builtQueriesOnRowsOfEveryKind_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("pivots") << "pivots" << "chie" << QStringList{"chien", "CHIEN", "ACHIE", "CHIEN", "CHIEA"};
        QTest::newRow("pivots, a row of small letters and capitals") << "pivots" << "hine" << QStringList{"ChInE"};
        QTest::newRow("pivots, none") << "pivots" << "zzzz" << QStringList{};
        QTest::newRow("word check") << "verifier" << "chien" << QStringList{"chien", "CHIEN", "CHIEN"};
        QTest::newRow("word check in capitals") << "verifier" << "CHINE" << QStringList{"ChInE"};
        QTest::newRow("word check with an accent") << "verifier" << "chièn" << QStringList{"Chièn"};
        QTest::newRow("word check, no word") << "verifier" << "achif" << QStringList{};
    }
    void builtQueriesOnRowsOfEveryKind()
    {
        QFETCH(QString, search);
        QFETCH(QString, input);
        QFETCH(QStringList, expected);
        static QTemporaryDir dir;
        static const StoreConfig store = writeRawStore(
            dir.filePath("lignes.db"), {{5, {"NICHE", "chien", "CHI", "Chièn", "CHIENS", "ChInE", "HIC", "CHIEN", "ACHIE", "CHIEN", "CHIEA"}}});
        QCOMPARE(wordsOf(answeredByEngine(store), CompiledQuery::parse(bothForms(search, input, 0).text)), expected);
        QCOMPARE(wordsOf(store, bothForms(search, input, 0).built), expected);
        QCOMPARE(wordsOf(answeredByEngine(store), bothForms(search, input, 0).built), expected);
    }

    // The builder writes each table in the order of its list: rows out of byte order are
    // looked up through an index of their own, and found alike from memory and by the engine.
    void wordChecksOnRowsOutOfOrder_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("found");
        QTest::newRow("first row") << "niche" << true;
        QTest::newRow("a later row that sorts first") << "ARBRE" << true;
        QTest::newRow("last row") << "chine" << true;
        QTest::newRow("between two rows") << "CHIEP" << false;
        QTest::newRow("after every row") << "ZZZZZ" << false;
        QTest::newRow("before every row") << "AAAAA" << false;
    }
    void wordChecksOnRowsOutOfOrder()
    {
        QFETCH(QString, word);
        QFETCH(bool, found);
        const FixtureStore fixture({"NICHE", "CHIEN", "ARBRE", "CHINE"});
        StoreConfig byEngine = fixture.config();
        byEngine.answerFromMemory = false;
        const QStringList expected = found ? QStringList{word.toUpper()} : QStringList{};
        // The first look-ups of a table go to the engine's index: enough of them read it whole.
        for (int i = 0; i < 12; ++i)
            QCOMPARE(wordsOf(fixture.config(), CompiledQuery::equalTo(5, word)), expected);
        QCOMPARE(wordsOf(byEngine, CompiledQuery::equalTo(5, word)), expected);
    }
};

QTEST_GUILESS_MAIN(TestBuiltQueries)
#include "test_built_queries.moc"
