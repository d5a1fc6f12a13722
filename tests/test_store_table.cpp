// The look for a block through a table's bytes: each row that holds it once, never a block
// across two rows, and every row that is not plain capitals, for the caller to test; and the
// look by the letters each row holds, which gives those rows too.
#include "dictionary/StoreTable.h"

#include <QtTest>

using Rows = std::vector<std::uint32_t>;
Q_DECLARE_METATYPE(Rows)

class TestStoreTable : public QObject
{
    Q_OBJECT

private slots:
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
