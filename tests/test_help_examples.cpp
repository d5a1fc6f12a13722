/*
 * Runs the command-line program once per row of a table and compares its JSON answer with a help
 * page. The count is checked against the table, and the lines, in order, against one preformatted
 * block picked by its position on the page. The pages are read under the folder named by
 * ORLAVI_SOURCE_DIR and the program comes from the build, so both must be there when the test
 * runs.
 */
#include "tests/support/FixtureStore.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

// The examples of the help pages are real answers of the shipped dictionary: each <pre> block
// of an example must be what the same search prints, so that a change of the dictionary or of
// a search shows up here. A search that the command line does not offer yet is skipped.
namespace {
// Returns the blocks in page order, which the block numbers of the table rely on. A page that
// cannot be opened gives an empty list, and the index check in the test then fails with the page's
// name.
QStringList preBlocks(const QString &page)
{
    QFile file(qEnvironmentVariable("ORLAVI_SOURCE_DIR") + QStringLiteral("/help/html/") + page);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString html = QString::fromUtf8(file.readAll());
    QStringList blocks;
    // The lazy group stops at the first closing tag, so two blocks are not merged into one. The
    // dot has to match line breaks as well, because an example can span several lines.
    const QRegularExpression pre(QStringLiteral("<pre>(.*?)</pre>"), QRegularExpression::DotMatchesEverythingOption);
    for (const QRegularExpressionMatch &m : pre.globalMatch(html)) {
        QString text = m.captured(1);
        // The ampersand is decoded last. Decoded first, an escaped ampersand followed by "lt;"
        // would form a new entity and be decoded a second time into an angle bracket.
        text.replace(QLatin1String("&lt;"), QLatin1String("<")).replace(QLatin1String("&gt;"), QLatin1String(">")).replace(QLatin1String("&amp;"), QLatin1String("&"));
        blocks << text;
    }
    return blocks;
}

// Shortens its own copy, and only at the end: empty lines inside an answer stay and must be in the
// page too.
QStringList withoutTrailingEmptyLines(QStringList lines)
{
    while (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}
} // namespace

class TestHelpExamples : public QObject
{
    Q_OBJECT

private slots:
    void exampleIsTheSearchAnswer_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("block"); // index of the <pre> block; -1: only the count is quoted
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("count"); // empty: no count shown
        // Block numbers count from 0 down the page, so an example inserted before others shifts
        // the numbers of those after it.
        QTest::newRow("anagrammes chien") << "anagrammes.htm" << 0 << QStringList{"anagrammes", "chien"} << "3 anagrammes";
        QTest::newRow("anagrammes pr?s") << "anagrammes.htm" << 1 << QStringList{"anagrammes", "pr?s"} << "8 anagrammes";
        QTest::newRow("anagrammes bzt") << "anagrammes.htm" << 2 << QStringList{"anagrammes", "bzt"} << "";
        QTest::newRow("n1 loup") << "nplus1.htm" << 0 << QStringList{"n1", "loup"} << "10 mots";
        QTest::newRow("n1 quiz") << "nplus1.htm" << 1 << QStringList{"n1", "quiz"} << "";
        QTest::newRow("pivots rame") << "pivots.htm" << 0 << QStringList{"pivots", "rame"} << "9 mots";
        QTest::newRow("pivots quiz") << "pivots.htm" << 1 << QStringList{"pivots", "quiz"} << "";
        QTest::newRow("rallonges arbre") << "rallonges.htm" << 0 << QStringList{"rallonges", "arbre"} << "16 rallonges";
        QTest::newRow("rallonges quiz") << "rallonges.htm" << 1 << QStringList{"rallonges", "quiz"} << "";
        QTest::newRow("tirage rate 3") << "tirage.htm" << 0 << QStringList{"tirage", "rate", "3"} << "6 mots";
        QTest::newRow("tirage kiwi 3") << "tirage.htm" << 1 << QStringList{"tirage", "kiwi", "3"} << "";
        QTest::newRow("verifier maison") << "verifier.htm" << 0 << QStringList{"verifier", "maison"} << "";
        QTest::newRow("verifier maisson") << "verifier.htm" << 1 << QStringList{"verifier", "maisson"} << "";
        QTest::newRow("structure ?O?P") << "rtf202er.htm" << 0 << QStringList{"structure", "--positions", "?O?P"} << "5 mots";
        QTest::newRow("structure *OUX maxi 5") << "rtf202er.htm" << 1
                                               << QStringList{"structure", "--positions", "*OUX", "--maxi", "5"} << "8 mots";
        QTest::newRow("structure *EUX with Y") << "rtf202er.htm" << 2
                                               << QStringList{"structure", "--positions", "*EUX", "--obligatoires", "Y"} << "12 mots";
        QTest::newRow("structure ?A?IN without S and T") << "rtf202er.htm" << -1
                                                         << QStringList{"structure", "--positions", "?A?IN", "--interdites", "ST"} << "14 mots";
    }
    void exampleIsTheSearchAnswer()
    {
        QFETCH(QString, page);
        QFETCH(int, block);
        QFETCH(QStringList, arguments);
        QFETCH(QString, count);

        QProcess search;
        search.start(buildProgram("orlavi-mots"), QStringList{"--json"} + arguments);
        // False when the program cannot be started as well as after 60 seconds, so the exit code
        // is read only from a run that ended.
        QVERIFY(search.waitForFinished(60000));
        // Tested before the comparison with 0, which would turn a search not offered yet into a
        // failure. The skip covers this row alone.
        if (search.exitCode() == 2)
            QSKIP("the command line has no such search yet");
        QCOMPARE(search.exitCode(), 0);
        // Output that is not JSON gives an empty object, hence no lines and an empty count. A row
        // that expects an empty count would pass the count check, and the comparison with the
        // block is what fails.
        const QJsonObject answer = QJsonDocument::fromJson(search.readAllStandardOutput()).object();
        QStringList lines;
        for (const QJsonValue &line : answer.value("lignes").toArray())
            lines << line.toString();
        QCOMPARE(answer.value("compte").toString(), count);

        if (block < 0)
            return;
        const QStringList blocks = preBlocks(page);
        // Has to come before at(), which needs an index in range.
        QVERIFY2(block < blocks.size(), qPrintable(page));
        QCOMPARE(withoutTrailingEmptyLines(lines), blocks.at(block).split(QLatin1Char('\n')));
    }
};

QTEST_GUILESS_MAIN(TestHelpExamples)
#include "test_help_examples.moc"
