/*
 * Checks the string functions that turn typed letters into conditions of a query. trie sorts the
 * letters, groups joins equal neighbours with '%', and the clause functions wrap such a group into
 * a "mots like" condition. Since groups merges neighbours only, the letters have to be sorted
 * first to get one group per letter. excessGroups gives the groups for exclusions, with one
 * occurrence more than the input holds.
 */
#include "dictionary/Letters.h"

#include <QtTest>

class TestLetters : public QObject
{
    Q_OBJECT
private slots:
    void trieSortsByCharacterCode_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("sorted");
        QTest::newRow("arbre") << "ARBRE" << "ABERR";
        // The order is that of the character codes: '_' is 95, after 'Z' at 90 and before 'a' at
        // 97.
        QTest::newRow("joker underscore stays behind capitals") << "BA_" << "AB_";
        QTest::newRow("percent first") << "A%" << "%A";
        QTest::newRow("capital before small") << "aA" << "Aa";
        QTest::newRow("digits before capitals") << "B1A" << "1AB";
        QTest::newRow("accent after small letters") << "éaZ" << "Zaé";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("nine letters") << "ANTICONST" << "ACINNOSTT";
    }
    void trieSortsByCharacterCode()
    {
        QFETCH(QString, input);
        QFETCH(QString, sorted);
        QCOMPARE(Letters::trie(input), sorted);
    }

    void groups_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("sorted ABERR") << "ABERR" << QStringList{"A", "B", "E", "R%R"};
        QTest::newRow("three A") << "AAAB" << QStringList{"A%A%A", "B"};
        QTest::newRow("single") << "Z" << QStringList{"Z"};
        // The two A are not neighbours, so they stay separate groups and would each ask for a
        // single A.
        QTest::newRow("unsorted runs ABA") << "ABA" << QStringList{"A", "B", "A"};
        QTest::newRow("unsorted AAB") << "AAB" << QStringList{"A%A", "B"};
        QTest::newRow("case separates") << "Aa" << QStringList{"A", "a"};
        QTest::newRow("jokers") << "AB__" << QStringList{"A", "B", "_%_"};
        // Two percent signs joined by a third: the joker itself cannot be told from the joining
        // sign.
        QTest::newRow("percent jokers") << "%%AB" << QStringList{"%%%", "A", "B"};
        QTest::newRow("empty") << "" << QStringList{};
    }
    void groups()
    {
        QFETCH(QString, input);
        QFETCH(QStringList, expected);
        QCOMPARE(Letters::groups(input), expected);
    }

    void excessGroups_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QStringList>("expected");
        // R occurs twice, so its group has three: as an exclusion it rejects words with a third R
        // and still allows two.
        QTest::newRow("ABERR") << "ABERR" << QStringList{"A%A", "B%B", "E%E", "R%R%R"};
        QTest::newRow("AAB") << "AAB" << QStringList{"A%A%A", "B%B"};
        QTest::newRow("AERT") << "AERT" << QStringList{"A%A", "E%E", "R%R", "T%T"};
    }
    void excessGroups()
    {
        QFETCH(QString, input);
        QFETCH(QStringList, expected);
        QCOMPARE(Letters::excessGroups(input), expected);
    }

    void clausesAndMinMax()
    {
        QCOMPARE(Letters::containmentClause("R%R"), QString(" and mots like '%R%R%'"));
        QCOMPARE(Letters::exclusionClause("A%A"), QString(" and not(mots like '%A%A%')"));
        // QCOMPARE needs the same type on both sides, hence the cast to the 16-bit type that the
        // function returns.
        QCOMPARE(Letters::min(5, 9), std::int16_t(5));
        QCOMPARE(Letters::max(5, 9), std::int16_t(9));
        QCOMPARE(Letters::min(4, 4), std::int16_t(4));
        QCOMPARE(Letters::max(-3, -7), std::int16_t(-3));
    }
};

// Only plain functions on strings and numbers are called, so no application object is created.
QTEST_APPLESS_MAIN(TestLetters)
#include "test_letters.moc"
