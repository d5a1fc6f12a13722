// The query language's two ways of testing a word: the one pass over the bytes of a word of
// plain capitals, and the condition's tree, which folds any word first. Both must say the same
// of every word, stored or not, whether the word's letters are given beside its bytes or not.
#include "dictionary/CapitalsPlan.h"
#include "dictionary/QueryLanguage.h"
#include "dictionary/WordStore.h"
#include "tests/support/FixtureStore.h"

#include <QtTest>
#include <memory>

namespace {

// The condition goes in last, because arg() looks for its markers in the whole text: the % signs
// of a condition inserted first would be searched as well when the length is filled in.
QString where(int length, const char *condition)
{
    return QStringLiteral("Select * FROM tab%1 WHERE %2").arg(length).arg(QLatin1String(condition));
}

// Conditions of every kind the searches write, and a few that no search writes.
void addConditions()
{
    // Shared by two tests, so a condition added here is tried on the stored words and on the odd
    // rows alike. No expected answer is given: these rows only ask that the ways of testing agree.
    QTest::addColumn<QString>("query");
    QTest::newRow("required and forbidden letters")
        << where(7, "(mots Like '%') and mots like '%E%' and mots like '%R%' and not(mots like '%S%') and not(mots like '%Z%')");
    QTest::newRow("four required, five forbidden")
        << where(9, "(mots Like '%') and mots like '%A%' and mots like '%E%' and mots like '%R%' and mots like '%T%' "
                    "and not(mots like '%K%') and not(mots like '%W%') and not(mots like '%X%') and not(mots like '%Y%') "
                    "and not(mots like '%Z%')");
    // C first, then at least one character, then E last: three characters at the least.
    QTest::newRow("fixed start and end") << where(8, "(mots Like 'C_%E')");
    QTest::newRow("fixed places, no run") << where(5, "(mots Like '_H_E_')");
    QTest::newRow("place from the end only") << where(6, "mots like '%ER'");
    // At least two E, and not at least three: exactly two.
    QTest::newRow("letter exactly twice") << where(8, "mots like '%E%E%' and not(mots like '%E%E%E%')");
    QTest::newRow("letter three times or more") << where(9, "mots like '%S%S%S%'");
    // One clause for each letter of CHIEN. In a word of five letters, five different required
    // letters leave room for no other.
    QTest::newRow("anagram clauses")
        << where(5, "mots like '%C%' and mots like '%E%' and mots like '%H%' and mots like '%I%' and mots like '%N%'");
    // Each place takes one of A, B, R or S, and the negated clauses allow one A and one S at most;
    // B and R may repeat.
    QTest::newRow("letter draw lists and excess groups")
        << where(4, "mots like '[ABRS][ABRS][ABRS][ABRS]' and not(mots like '%A%A%') and not(mots like '%S%S%')");
    QTest::newRow("block and required letter") << where(7, "(mots Like '%AN%') and mots like '%T%T%'");
    // These patterns hold no letter: three "_" with runs around them ask for at least three
    // characters, and the negated pattern sets the upper bound.
    QTest::newRow("length bounds") << where(6, "mots like '%_%_%_%' and not(mots like '%_%_%_%_%_%_%_%')");
    // Two A and no A at once: no word can meet this, and both ways must say so.
    QTest::newRow("impossible counts") << where(5, "mots like '%A%A%' and not(mots like '%A%')");
    QTest::newRow("small letters in the clauses") << where(6, "mots like 'm%' and mots like '%e%'");
    QTest::newRow("accented letter in a pattern") << where(5, "mots like '%É' and mots like '%R%'");
    QTest::newRow("list of other characters") << where(3, "mots like '[1é ]%'");
    QTest::newRow("two runs between places") << where(7, "mots like 'A%B%E' and mots like '%R%'");
    // With "or", a word without E is met whatever its first letter, so the clauses cannot be
    // merged into one set of required and forbidden letters.
    QTest::newRow("or of clauses") << where(6, "mots like 'A%' or not(mots like '%E%')");
}

} // namespace

// The tree is the reference: matches() is held to matchesByTree(), once with the bytes alone and
// once with the letters from CapitalsPlan::lettersOf beside them. The first two tests ask only for
// agreement, which two equal mistakes would also give; the third therefore compares the three
// calls with answers worked out by hand.
class TestConditionEvaluator : public QObject
{
    Q_OBJECT

private slots:
    void everyStoredWordAgrees_data() { addConditions(); }
    void everyStoredWordAgrees()
    {
        QFETCH(QString, query);
        const std::unique_ptr<CompiledQuery> compiled = CompiledQuery::parse(query);
        WordStore store(realDictionary());
        store.open();
        // Words of the other tables too: a word's length is tested like any clause.
        for (int length = 2; length <= 9; ++length) {
            for (const QString &word : store.tableWords(length)) {
                const QByteArray bytes = word.toUtf8();
                // The size is in bytes, not characters: an accented letter such as É takes two
                // bytes in UTF-8.
                const bool byTree = compiled->matchesByTree(bytes.constData(), int(bytes.size()));
                if (compiled->matches(bytes.constData(), int(bytes.size())) != byTree
                    || compiled->matches(bytes.constData(), int(bytes.size()), CapitalsPlan::lettersOf(bytes.constData(), int(bytes.size()))) != byTree)
                    QFAIL(qPrintable(QStringLiteral("%1: %2 by the tree").arg(word, byTree ? "met" : "not met")));
            }
        }
        store.close();
    }

    // Rows that no shipped table holds but a store of one's own may: small and accented
    // letters, ligatures, letters whose capital is plain (ı, ſ), signs, bytes that are no
    // UTF-8, words of other lengths.
    void trickyRowsAgree_data() { addConditions(); }
    void trickyRowsAgree()
    {
        QFETCH(QString, query);
        const std::unique_ptr<CompiledQuery> compiled = CompiledQuery::parse(query);
        // The rows include the empty word, a lone first byte of a two-byte letter, and runs of 300
        // equal letters, more than a counter of one byte can hold: 300 would come out as 44.
        const QList<QByteArray> rows = {
            "", "A", "E", "CHE", "CHIEN", "chien", "ChIeN", "CHIÉN", "CHIEN ", "CH1EN", "ŒUVRE", "cœur", "CŒUR", "ÆTHER",
            "ANTENNE", "antenne", "ANTENNÉ", "ıNDIGO", "ſERRE", "MERITER", "MÉRITER", "méritera", "CASSEE", "casseE",
            "CRÈME", "CARTERIE", "BARS", "bras", "RABS", "ABRI", "ABBE", "ARBRE", "APRES", "ALBERE", "ALB\xc3\x89RE",
            "CHIEN\xff", "\xc3", QByteArray(300, 'E'), QByteArray(300, 'S'), "TESTERAIENT", "MUSER", "MUSÉE", "zèbre",
        };
        for (const QByteArray &row : rows) {
            const bool byTree = compiled->matchesByTree(row.constData(), int(row.size()));
            // lettersOf is also given rows that are not plain capitals; whatever it returns for
            // them must not change the answer.
            if (compiled->matches(row.constData(), int(row.size())) != byTree
                || compiled->matches(row.constData(), int(row.size()), CapitalsPlan::lettersOf(row.constData(), int(row.size()))) != byTree)
                QFAIL(qPrintable(QStringLiteral("« %1 »: %2 by the tree").arg(QString::fromUtf8(row.left(20)), byTree ? "met" : "not met")));
        }
    }

    // What the one pass answers, worked by hand.
    void plainWordsAnswer_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QByteArray>("row");
        QTest::addColumn<bool>("expected");
        // CASSEREZ has its E at the fifth and seventh places and passes. ENTERREE has four, so it
        // meets the negated pattern and fails; CASSERAI, with one, already fails the first clause.
        const QString exactlyTwoE = where(8, "mots like '%E%E%' and not(mots like '%E%E%E%')");
        QTest::newRow("two E") << exactlyTwoE << QByteArray("CASSEREZ") << true;
        QTest::newRow("three E") << exactlyTwoE << QByteArray("ENTERREE") << false;
        QTest::newRow("one E") << exactlyTwoE << QByteArray("CASSERAI") << false;
        const QString startEnd = where(8, "(mots Like 'C_%E')");
        QTest::newRow("C then E at the end") << startEnd << QByteArray("CASSERIE") << true;
        QTest::newRow("E not last") << startEnd << QByteArray("CASSEREZ") << false;
        QTest::newRow("C second") << startEnd << QByteArray("ACCOLADE") << false;
        QTest::newRow("shortest") << where(3, "(mots Like 'C_%E')") << QByteArray("CIE") << true;
        QTest::newRow("too short for the places") << where(3, "(mots Like 'C_%E')") << QByteArray("CE") << false;
        const QString requiredForbidden = where(5, "mots like '%E%' and mots like '%R%' and not(mots like '%S%')");
        QTest::newRow("required, none forbidden") << requiredForbidden << QByteArray("ARBRE") << true;
        QTest::newRow("a forbidden letter") << requiredForbidden << QByteArray("ERSES") << false;
        QTest::newRow("a required letter missing") << requiredForbidden << QByteArray("ABBEE") << false;
        // CHIENS has H and E at the right places but a sixth letter, and a pattern without a run
        // fixes the length.
        QTest::newRow("fixed length too long") << where(5, "(mots Like '_H_E_')") << QByteArray("CHIENS") << false;
        QTest::newRow("a letter off its place") << where(5, "(mots Like '_H_E_')") << QByteArray("CHEIN") << false;
        QTest::newRow("fixed places") << where(5, "(mots Like '_H_E_')") << QByteArray("CHIEN") << true;
        QTest::newRow("list at each place") << where(4, "mots like '[ABRS][ABRS][ABRS][ABRS]'") << QByteArray("BRAS") << true;
        QTest::newRow("letter outside the list") << where(4, "mots like '[ABRS][ABRS][ABRS][ABRS]'") << QByteArray("BRAI") << false;
        QTest::newRow("block") << where(7, "(mots Like '%AN%')") << QByteArray("ECRANTE") << true;
        // ATONERA holds A, N and T, but no N right after an A, so only the block can refuse it.
        QTest::newRow("block letters apart") << where(7, "(mots Like '%AN%') and mots like '%T%'") << QByteArray("ATONERA") << false;
    }
    void plainWordsAnswer()
    {
        QFETCH(QString, query);
        QFETCH(QByteArray, row);
        QFETCH(bool, expected);
        const std::unique_ptr<CompiledQuery> compiled = CompiledQuery::parse(query);
        // Three separate comparisons, so that a failure shows which way of testing gave the wrong
        // answer.
        QCOMPARE(compiled->matches(row.constData(), int(row.size())), expected);
        QCOMPARE(compiled->matches(row.constData(), int(row.size()), CapitalsPlan::lettersOf(row.constData(), int(row.size()))), expected);
        QCOMPARE(compiled->matchesByTree(row.constData(), int(row.size())), expected);
    }
};

// Parsing, matching and reading the store need no window, so the main without a graphical part is
// enough.
QTEST_GUILESS_MAIN(TestConditionEvaluator)
#include "test_condition_evaluator.moc"
