// The letter keys of the queries built from letter counts: every multiset of the word's length
// that the query allows, each once and in increasing order, against a look at every multiset
// of the letters that can matter.
#include "dictionary/QueryLanguage.h"

#include <QtTest>
#include <array>
#include <string>
#include <vector>

namespace {

std::array<std::uint8_t, 26> countsOf(const QByteArray &letters)
{
    std::array<std::uint8_t, 26> counts{};
    for (const char c : letters)
        ++counts[std::size_t(c - 'A')];
    return counts;
}

// The key of each multiset of `n` letters of `alphabet` (capitals in order) that a word of
// those letters meets the query with.
void keysMet(const CompiledQuery &query, const std::string &alphabet, std::size_t from, std::string &word, int n,
             std::vector<std::uint64_t> &keys)
{
    if (int(word.size()) == n) {
        if (query.matches(word.data(), n))
            keys.push_back(CompiledQuery::letterKey(word.data(), n));
        return;
    }
    for (std::size_t i = from; i < alphabet.size(); ++i) {
        word.push_back(alphabet[i]);
        keysMet(query, alphabet, i, word, n, keys);
        word.pop_back();
    }
}

} // namespace

class TestLetterKeys : public QObject
{
    Q_OBJECT

private slots:
    void keysAreTheMultisetsAllowed_data()
    {
        QTest::addColumn<bool>("drawn"); // a draw, else the letters held with more
        QTest::addColumn<int>("n");
        QTest::addColumn<QByteArray>("letters");
        QTest::addColumn<int>("characters"); // held letters: at least this many characters
        QTest::addColumn<int>("expected");   // how many keys
        QTest::newRow("draw of five of nine different letters") << true << 5 << QByteArray("CHANTIERS") << 0 << 126;
        QTest::newRow("draw of eight of nine") << true << 8 << QByteArray("CHANTIERS") << 0 << 9;
        QTest::newRow("draw of two") << true << 2 << QByteArray("CHANTIERS") << 0 << 36;
        QTest::newRow("draw of three of seventeen different letters") << true << 3 << QByteArray("ABCDEFGHIJKLMNOPQ") << 0 << 680;
        QTest::newRow("draw of two of sixteen different letters") << true << 2 << QByteArray("BCDEFGHIJKLMNOPQ") << 0 << 120;
        QTest::newRow("draw, letters twice") << true << 3 << QByteArray("AABBE") << 0 << 5;
        QTest::newRow("draw, two letters many times") << true << 4 << QByteArray("EEEEESSSS") << 0 << 5;
        QTest::newRow("draw of one letter") << true << 5 << QByteArray("AAAAAAAAA") << 0 << 1;
        QTest::newRow("draw of every letter") << true << 5 << QByteArray("NICHE") << 0 << 1;
        QTest::newRow("draw of more letters than typed") << true << 6 << QByteArray("NICHE") << 0 << 0;
        QTest::newRow("held letters and a letter more") << false << 5 << QByteArray("AERR") << 0 << 26;
        QTest::newRow("held letters and two letters more") << false << 6 << QByteArray("AEST") << 0 << 351;
        QTest::newRow("held letters filling the word") << false << 5 << QByteArray("NICHE") << 5 << 1;
    }
    void keysAreTheMultisetsAllowed()
    {
        QFETCH(bool, drawn);
        QFETCH(int, n);
        QFETCH(QByteArray, letters);
        QFETCH(int, characters);
        QFETCH(int, expected);
        const std::unique_ptr<CompiledQuery> query = drawn ? CompiledQuery::drawnLetters(n, countsOf(letters))
                                                           : CompiledQuery::holdingLetters(n, countsOf(letters), characters);
        std::vector<std::uint64_t> keys;
        QVERIFY(query->letterKeys(keys, 100000));
        // A draw allows its letters alone; letters held with more allow any letter more.
        std::string alphabet;
        for (char c = 'A'; c <= 'Z'; ++c) {
            if (!drawn || letters.contains(c) || c == 'B' || c == 'Z')
                alphabet.push_back(c);
        }
        std::vector<std::uint64_t> met;
        std::string word;
        keysMet(*query, alphabet, 0, word, n, met);
        std::sort(met.begin(), met.end());
        QCOMPARE(keys, met);
        QCOMPARE(int(keys.size()), expected);
    }

    // Past the limit the keys are not given: the caller reads every row instead.
    void keysPastTheLimitRefused_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QByteArray>("letters");
        QTest::addColumn<int>("keyCount");
        QTest::newRow("draw of five of nine") << 5 << QByteArray("CHANTIERS") << 126;
        QTest::newRow("draw of four, letters many times") << 4 << QByteArray("AAAABBBBCCCCDDDD") << 35;
    }
    void keysPastTheLimitRefused()
    {
        QFETCH(int, n);
        QFETCH(QByteArray, letters);
        QFETCH(int, keyCount);
        std::vector<std::uint64_t> keys;
        QVERIFY(!CompiledQuery::drawnLetters(n, countsOf(letters))->letterKeys(keys, std::size_t(keyCount) - 1));
        QVERIFY(CompiledQuery::drawnLetters(n, countsOf(letters))->letterKeys(keys, std::size_t(keyCount)));
        QCOMPARE(int(keys.size()), keyCount);
    }
};

QTEST_GUILESS_MAIN(TestLetterKeys)
#include "test_letter_keys.moc"
