// The looks through a table's rows: by the sorted letters of its regular rows; for a block through its bytes, each row that holds it
// once, never a block across two rows; for one character around a word, each row with the
// word first or last; by the letters each row holds; and every row that is not plain
// capitals, for the caller to test.
#include "dictionary/QueryLanguage.h"
#include "dictionary/StoreTable.h"

#include <algorithm>
#include <map>
#include <random>

#include <QtTest>
#include <algorithm>
#include <random>

using Rows = std::vector<std::uint32_t>;
Q_DECLARE_METATYPE(Rows)

class TestStoreTable : public QObject
{
    Q_OBJECT

private slots:
    // The rows filed under the keys (rows of the table's length, small letters filed as
    // capitals), and every irregular row, each once in store order, whatever the keys' order.
    void rowsUnderKeys_data()
    {
        QTest::addColumn<QList<QByteArray>>("rows");
        QTest::addColumn<QList<QByteArray>>("keys");
        QTest::addColumn<Rows>("expected");
        const QList<QByteArray> rows = {"CHAT", "TACH", "ARBE", "HACT", "BRAE", "ZZZZ"};
        QTest::newRow("rows of two keys in store order") << rows << QList<QByteArray>{"ABER", "ACHT"} << Rows{0, 1, 2, 3, 4};
        QTest::newRow("keys out of order, twice") << rows << QList<QByteArray>{"ZZZZ", "ACHT", "ABER", "ACHT"} << Rows{0, 1, 2, 3, 4, 5};
        QTest::newRow("a key that files no row, one of another length")
            << rows << QList<QByteArray>{"ABCD", "ACH", "ACHT"} << Rows{0, 1, 3};
        QTest::newRow("irregular rows all given")
            << QList<QByteArray>{"chat", "\xc3\x89T\xc3\x89S", "CHA1", "ARBE", "RAT", "TACH"} << QList<QByteArray>{"ACHT"} << Rows{0, 1, 2, 4, 5};
        QTest::newRow("no key") << QList<QByteArray>{"CHAT", "RAT"} << QList<QByteArray>{} << Rows{1};
        QTest::newRow("no row") << QList<QByteArray>{} << QList<QByteArray>{"ACHT"} << Rows{};
    }
    void rowsUnderKeys()
    {
        QFETCH(QList<QByteArray>, rows);
        QFETCH(QList<QByteArray>, keys);
        QFETCH(Rows, expected);
        StoreTable table(4);
        for (const QByteArray &row : rows)
            table.append(row.constData(), int(row.size()));
        std::vector<std::uint64_t> packed;
        for (const QByteArray &key : keys)
            packed.push_back(CompiledQuery::letterKey(key.constData(), int(key.size())));
        QCOMPARE(table.rowsUnder(packed), expected);
    }

    // A large table, so that few keys find a few rows among many and many keys many: the rows
    // found are those a look at every row finds.
    void rowsUnderKeysInALargeTable_data()
    {
        QTest::addColumn<int>("keyCount");
        QTest::addColumn<bool>("inOrder");
        QTest::newRow("one key") << 1 << true;
        QTest::newRow("a few keys") << 5 << true;
        QTest::newRow("a few keys out of order, twice") << 5 << false;
        QTest::newRow("many keys") << 400 << true;
        QTest::newRow("many keys out of order, twice") << 400 << false;
    }
    void rowsUnderKeysInALargeTable()
    {
        QFETCH(int, keyCount);
        QFETCH(bool, inOrder);
        // Words of five of the letters A-P, a few irregular rows among them.
        std::mt19937 random(17);
        StoreTable table(5);
        std::vector<std::uint64_t> rowKeys;
        for (int i = 0; i < 20000; ++i) {
            char word[5];
            for (char &c : word)
                c = char('A' + random() % 16);
            if (i % 997 == 0)
                word[2] = '-';
            table.append(word, 5);
            rowKeys.push_back(word[2] == '-' ? 0 : CompiledQuery::letterKey(word, 5));
        }
        std::vector<std::uint64_t> keys;
        for (int k = 0; k < keyCount; ++k)
            keys.push_back(rowKeys[random() % rowKeys.size()]);
        std::sort(keys.begin(), keys.end());
        keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
        if (!inOrder) {
            // Each key twice, in no order.
            const std::vector<std::uint64_t> once = keys;
            keys.insert(keys.end(), once.begin(), once.end());
            std::shuffle(keys.begin(), keys.end(), random);
        }
        Rows expected;
        for (std::size_t i = 0; i < rowKeys.size(); ++i) {
            if (rowKeys[i] == 0 || std::find(keys.begin(), keys.end(), rowKeys[i]) != keys.end())
                expected.push_back(std::uint32_t(i));
        }
        QCOMPARE(table.rowsUnder(keys), expected);
    }

    void rowsHoldingABlock_data()
    {
        QTest::addColumn<QList<QByteArray>>("rows");
        QTest::addColumn<QByteArray>("block");
        QTest::addColumn<Rows>("expected");
        QTest::newRow("store order, each row once")
            << QList<QByteArray>{"BANANE", "CHIEN", "ANAN", "NANA"} << QByteArray("AN") << Rows{0, 2, 3};
        QTest::newRow("never across two rows") << QList<QByteArray>{"ABA", "NOS", "TRAN"} << QByteArray("AN") << Rows{2};
        QTest::newRow("first and last bytes") << QList<QByteArray>{"ANE", "OS", "RAN"} << QByteArray("AN") << Rows{0, 2};
        QTest::newRow("rows not of plain capitals all given")
            << QList<QByteArray>{"ROSE", "banane", "ÉTAIN", "CH1EN", "CHIEN", "PLAN"} << QByteArray("AN") << Rows{1, 2, 3, 5};
        // Long rows, so that the look goes by steps of many bytes: hits on either side of a
        // step's end, across two rows, and in the last bytes.
        QTest::newRow("long rows, across the steps")
            << QList<QByteArray>{"XXXXXXXXXXXXXXA", "NXXXXXXXXXXXXXAN", "XXXXXXXXXXXXXXXXXAN", "XXXXXXXXXXXXXXX", "XAN"}
            << QByteArray("AN") << Rows{1, 2, 4};
        QTest::newRow("long rows, a hit over a step's end")
            << QList<QByteArray>{"XXXXXXXXXXXXXXXANX", "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX", "XXXXXXXANXXXXXXXXXXXXXXXXX"}
            << QByteArray("ANX") << Rows{0, 2};
        // Rows all of the table's length, whose row is found by its place in the bytes.
        QTest::newRow("rows of the table's length")
            << QList<QByteArray>{"XXAN", "ANXX", "XXXA", "NXXX", "XANX", "XXXX", "XXXA"} << QByteArray("AN") << Rows{0, 1, 4};
        QTest::newRow("rows of the table's length, not plain")
            << QList<QByteArray>{"XXAN", "anxx", "XAN1", "ANNA"} << QByteArray("AN") << Rows{0, 1, 2, 3};
        QTest::newRow("block longer than the rows") << QList<QByteArray>{"AN", "NA"} << QByteArray("ANA") << Rows{};
        QTest::newRow("no row") << QList<QByteArray>{} << QByteArray("AN") << Rows{};
    }
    void rowsHoldingABlock()
    {
        QFETCH(QList<QByteArray>, rows);
        QFETCH(QByteArray, block);
        QFETCH(Rows, expected);
        StoreTable table(4);
        for (const QByteArray &row : rows)
            table.append(row.constData(), int(row.size()));
        QCOMPARE(table.rowsHolding(std::string_view(block.constData(), std::size_t(block.size()))), expected);
        // A second look gives the same rows.
        QCOMPARE(table.rowsHolding(std::string_view(block.constData(), std::size_t(block.size()))), expected);
    }

    // One character around a word: the rows of capitals with it first or last, however the
    // table is ordered, and every row that is not of capitals, for the caller to test.
    void rowsAroundAWord_data()
    {
        QTest::addColumn<QList<QByteArray>>("rows");
        QTest::addColumn<QByteArray>("word");
        QTest::addColumn<Rows>("expected");
        QTest::addColumn<int>("length");
        QTest::newRow("in byte order") << QList<QByteArray>{"AVEC", "RATE", "RATS", "TRAT", "ZRAT"} << QByteArray("RAT") << Rows{1, 2, 3, 4} << 4;
        QTest::newRow("out of byte order") << QList<QByteArray>{"ZRAT", "RATS", "AVEC", "RATE", "TRAT"} << QByteArray("RAT") << Rows{0, 1, 3, 4} << 4;
        QTest::newRow("rows not of capitals all given")
            << QList<QByteArray>{"ARAT", "rats", "RAT", "CHIEN", "RATE", "\xc3\x89RAT"} << QByteArray("RAT") << Rows{0, 1, 2, 3, 4, 5} << 4;
        QTest::newRow("a row found both ways once") << QList<QByteArray>{"AAAA", "AAAB", "BAAA"} << QByteArray("AAA") << Rows{0, 1, 2} << 4;
        QTest::newRow("first and last rows of either order")
            << QList<QByteArray>{"AZZZ", "ZZZA", "ZZZZ", "BCDE"} << QByteArray("ZZZ") << Rows{0, 1, 2} << 4;
        QTest::newRow("no row") << QList<QByteArray>{"CHAT", "ARBE"} << QByteArray("RAT") << Rows{} << 4;
        QTest::newRow("one capital, first or last")
            << QList<QByteArray>{"AB", "BA", "AA", "CD", "AC", "Ab"} << QByteArray("A") << Rows{0, 1, 2, 4, 5} << 2;
        QTest::newRow("one capital, in byte order") << QList<QByteArray>{"AA", "AB", "BA", "CA", "CZ"} << QByteArray("A") << Rows{0, 1, 2, 3} << 2;
        QTest::newRow("one capital, the last of the table") << QList<QByteArray>{"ZA", "BC", "AZ", "ZZ"} << QByteArray("Z") << Rows{0, 2, 3} << 2;
        QTest::newRow("a word of another length") << QList<QByteArray>{"RATE", "RATS"} << QByteArray("RA") << Rows{} << 4;
    }
    void rowsAroundAWord()
    {
        QFETCH(QList<QByteArray>, rows);
        QFETCH(QByteArray, word);
        QFETCH(Rows, expected);
        QFETCH(int, length);
        StoreTable table(length);
        for (const QByteArray &row : rows)
            table.append(row.constData(), int(row.size()));
        QCOMPARE(table.rowsAround(std::string_view(word.constData(), std::size_t(word.size()))), expected);
    }

    // An exact look-up among rows of capitals in byte order, the same row twice among them:
    // the rows as one range of the table, the same as the list of them.
    void rowsEqualToAWord_data()
    {
        QTest::addColumn<QByteArray>("word");
        QTest::addColumn<Rows>("expected");
        QTest::newRow("first row") << QByteArray("ABAT") << Rows{0};
        QTest::newRow("last row") << QByteArray("ZOOS") << Rows{6};
        QTest::newRow("a row twice") << QByteArray("RATE") << Rows{3, 4};
        QTest::newRow("the last row of its first two capitals") << QByteArray("RAZE") << Rows{5};
        QTest::newRow("between two rows") << QByteArray("RATA") << Rows{};
        QTest::newRow("before every row") << QByteArray("AAAA") << Rows{};
        QTest::newRow("after every row") << QByteArray("ZZZZ") << Rows{};
        QTest::newRow("no row of its first two capitals") << QByteArray("MAIS") << Rows{};
        QTest::newRow("not capitals") << QByteArray("rate") << Rows{};
        QTest::newRow("another length") << QByteArray("RAT") << Rows{};
    }
    void rowsEqualToAWord()
    {
        QFETCH(QByteArray, word);
        QFETCH(Rows, expected);
        StoreTable table(4);
        for (const char *row : {"ABAT", "ABBE", "PRIS", "RATE", "RATE", "RAZE", "ZOOS"})
            table.append(row, 4);
        const std::string_view capitals(word.constData(), std::size_t(word.size()));
        std::size_t first = 99, last = 99;
        QVERIFY(table.rangeEqualTo(capitals, first, last));
        Rows range;
        for (std::size_t r = first; r < last; ++r)
            range.push_back(std::uint32_t(r));
        QCOMPARE(range, expected);
        QCOMPARE(table.rowsEqualTo(capitals), expected);
    }

    // The rows filed under a key, with the place where the look-up of the key before left off
    // carried from one key to the next, whatever order the keys come in: the look-up starts
    // from there only when every key before it is smaller.
    void rowsFiledUnderAKey_data()
    {
        QTest::addColumn<int>("order");
        QTest::newRow("keys rising") << 0;
        QTest::newRow("keys falling") << 1;
        QTest::newRow("keys shuffled") << 2;
    }
    void rowsFiledUnderAKey()
    {
        QFETCH(int, order);
        // Every row of three letters among five, many sharing their sorted letters; small
        // letters are filed too, rows of other letters are not.
        StoreTable table(3);
        std::map<std::uint64_t, Rows> expected;
        std::uint32_t n = 0;
        const char letters[] = "AERST";
        for (const char a : std::string_view(letters, 5)) {
            for (const char b : std::string_view(letters, 5)) {
                for (const char c : std::string_view(letters, 5)) {
                    char row[3] = {a, b, c};
                    if (n % 7 == 3)
                        row[1] = char(row[1] + 32);
                    if (n % 11 == 5)
                        row[2] = '1';
                    table.append(row, 3);
                    if (n % 11 != 5) {
                        char capitals[3] = {a, b, c};
                        expected[CompiledQuery::letterKey(capitals, 3)].push_back(n);
                    }
                    ++n;
                }
            }
        }
        std::vector<std::uint64_t> keys;
        for (const auto &[key, rows] : expected)
            keys.push_back(key);
        // Keys with no row between and beyond them.
        keys.push_back(CompiledQuery::letterKey("AAB", 3));
        keys.push_back(CompiledQuery::letterKey("ZZZ", 3));
        keys.push_back(CompiledQuery::letterKey("ABRST", 5));
        std::sort(keys.begin(), keys.end());
        if (order == 1)
            std::reverse(keys.begin(), keys.end());
        if (order == 2)
            std::shuffle(keys.begin(), keys.end(), std::mt19937(7));
        std::size_t from = 0;
        for (const std::uint64_t key : keys) {
            const std::span<const std::uint32_t> found = table.rowsFiledUnder(key, from);
            const auto it = expected.find(key);
            QCOMPARE(Rows(found.begin(), found.end()), it == expected.end() ? Rows{} : it->second);
        }
    }

    void rowsWithLetters_data()
    {
        QTest::addColumn<QList<QByteArray>>("rows");
        QTest::addColumn<QByteArray>("required");
        QTest::addColumn<QByteArray>("forbidden");
        QTest::addColumn<Rows>("expected");
        const QList<QByteArray> rows = {"ARBRE", "RASER", "TERRE", "ZEBRE", "mere", "ÉTÉ", "ERE", "RE"};
        QTest::newRow("required and forbidden, rows not plain all given")
            << rows << QByteArray("ER") << QByteArray("SZ") << Rows{0, 2, 4, 5, 6, 7};
        QTest::newRow("required only") << rows << QByteArray("AE") << QByteArray() << Rows{0, 1, 4, 5};
        QTest::newRow("forbidden only") << rows << QByteArray() << QByteArray("E") << Rows{4, 5};
        QTest::newRow("no row meets them") << rows << QByteArray("Q") << QByteArray() << Rows{4, 5};
        QTest::newRow("no row") << QList<QByteArray>{} << QByteArray("E") << QByteArray() << Rows{};
    }
    void rowsWithLetters()
    {
        QFETCH(QList<QByteArray>, rows);
        QFETCH(QByteArray, required);
        QFETCH(QByteArray, forbidden);
        QFETCH(Rows, expected);
        const auto bits = [](const QByteArray &letters) {
            std::uint32_t mask = 0;
            for (const char c : letters)
                mask |= 1u << (c - 'A');
            return mask;
        };
        StoreTable table(5);
        for (const QByteArray &row : rows)
            table.append(row.constData(), int(row.size()));
        QCOMPARE(table.rowsWithLetters(bits(required), bits(forbidden)), expected);
        QCOMPARE(table.rowsWithLetters(bits(required), bits(forbidden)), expected);
    }
};

QTEST_GUILESS_MAIN(TestStoreTable)
#include "test_store_table.moc"
