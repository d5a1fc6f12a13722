// orlavi-mots on the shipped dictionary: the subcommands of the searches, their exit status,
// their plain and JSON forms.
#include "tests/support/FixtureStore.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

namespace {

struct Run
{
    int status = -1;
    QString out;
    QString err;
};

Run orlaviMots(const QStringList &arguments)
{
    QProcess process;
    process.start(buildProgram("orlavi-mots"), arguments);
    Run run;
    if (!process.waitForFinished(60000))
        return run;
    run.status = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

QJsonObject json(const Run &run)
{
    return QJsonDocument::fromJson(run.out.toUtf8()).object();
}

} // namespace

class TestSearchCommands : public QObject
{
    Q_OBJECT

private slots:
    void exactOutput_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        QTest::newRow("verifier maison") << QStringList{"verifier", "maison"} << 0 << "   mot valable\n" << "";
        QTest::newRow("verifier l'ami, json")
            << QStringList{"--json", "verifier", "l'ami"} << 0
            << "{\"compte\":null,\"lignes\":[\"mot non valide\"],\"message\":null,\"saisie\":\"l ami\"}\n" << "";
        QTest::newRow("verifier with a joker") << QStringList{"verifier", "ma?son"} << 1 << ""
                                               << "La v\u00e9rification de mot est impossible avec un joker\n";
        QTest::newRow("a text longer than the input field is cut to 9 characters, json")
            << QStringList{"--json", "verifier", "maisonnettes"} << 0
            << "{\"compte\":null,\"lignes\":[\"mot non valide\"],\"message\":null,\"saisie\":\"maisonnet\"}\n" << "";
        QTest::newRow("verifier one letter, json") << QStringList{"--json", "verifier", " a"} << 0
                                                   << "{\"compte\":null,\"lignes\":null,\"message\":null,\"saisie\":\"a\"}\n" << "";
        QTest::newRow("pivots arbre") << QStringList{"pivots", "arbre"} << 0
                                      << "    pivots \n---(derriere)---\n    ARBRE-S\n----(devant)----\n  M-ARBRE\n2 mots\n" << "";
        QTest::newRow("pivots with a joker, json")
            << QStringList{"--json", "pivots", "a?"} << 1
            << "{\"compte\":null,\"lignes\":[],\"message\":\"La recherche de pivots n'est pas possible avec un jocker\",\"saisie\":\"a?\"}\n"
            << "";
        QTest::newRow("pivots of nine letters") << QStringList{"pivots", "abcdefgh?"} << 1 << ""
                                                << "La recherche de pivots n'est disponible que pour les mots de 2 \u00e0 8 lettres\n";
        QTest::newRow("n1 without a word") << QStringList{"n1", "wxyz?"} << 0 << "WXYZ?\npas de 5+1\n\n" << "";
        QTest::newRow("n1 of nine letters") << QStringList{"n1", "abcdefghi"} << 1 << ""
                                            << "La recherche N+1 n'est disponible que pour les mots de 2 \u00e0 8 lettres\n";
        QTest::newRow("n1 of apostrophes, json") << QStringList{"--json", "n1", "''"} << 0
                                                 << "{\"compte\":null,\"lignes\":null,\"message\":null,\"saisie\":\"\"}\n" << "";
        QTest::newRow("rallonges without a word") << QStringList{"rallonges", "bananes"} << 0
                                                  << "rallonges de\n2 \u00e0 9 lettres :\n---------------\n---------------\npas de ral. a/p\n"
                                                  << "";
        QTest::newRow("rallonges with a joker") << QStringList{"rallonges", "a?"} << 1 << ""
                                                << "La recherche de rallonges est impossible avec un joker\n";
        QTest::newRow("tirage rate 3") << QStringList{"tirage", "rate", "3"} << 0
                                       << "   3 lettres :\n     ARE\n     ART\n     ETA\n     RAT\n     REA\n     TER\n6 mots\n" << "";
        QTest::newRow("tirage: a trailing space refills the count, json")
            << QStringList{"--json", "tirage", "rate ", "2"} << 0
            << "{\"compte\":\"6 mots\",\"lignes\":[\"   3 lettres :\",\"     ARE\",\"     ART\",\"     ETA\",\"     RAT\",\"     REA\",\"     TER\"],"
               "\"message\":null,\"saisie\":\"rate\"}\n"
            << "";
        QTest::newRow("tirage of two letters") << QStringList{"tirage", "ab", "2"} << 1 << "" << "nombre de lettres non valide\n";
        QTest::newRow("tirage with a joker") << QStringList{"tirage", "ra?e", "3"} << 1 << ""
                                             << "Cette recherche est impossible avec un joker\n";
        QTest::newRow("structure A?B") << QStringList{"structure", "--positions", "A?B"} << 0 << "Aucune solution\n" << "";
        QTest::newRow("structure, required letters only, json")
            << QStringList{"--json", "structure", "--obligatoires", "BAA", "--maxi", "4"} << 0
            << "{\"compte\":\"8 mots\",\"lignes\":[\"ABAT\",\"BABA\",\"BADA\",\"BASA\",\"BATA\",\"BAVA\",\"BAYA\",\"DABA\"],\"message\":null,\"saisie\":null}\n"
            << "";
        QTest::newRow("structure, empty panel, json") << QStringList{"--json", "structure"} << 0
                                                      << "{\"compte\":null,\"lignes\":[],\"message\":null,\"saisie\":null}\n" << "";
        QTest::newRow("structure, a space leaves its box empty")
            << QStringList{"structure", "--positions", "W U", "--interdites", "  "} << 0 << "WU\n1 mot\n" << "";
        QTest::newRow("verifier, accents folded") << QStringList{"verifier", "\u00e9t\u00e9"} << 0 << "   mot valable\n" << "";
        QTest::newRow("anagrammes, accents folded, json")
            << QStringList{"--json", "anagrammes", "\u00e9t\u00e9"} << 0
            << "{\"compte\":\"2 anagrammes\",\"lignes\":[\"ETE =\",\"\",\"ETE\",\"TEE\"],\"message\":null,\"saisie\":\"\u00e9t\u00e9\"}\n" << "";
        QTest::newRow("n1 of a sharp s: one character") << QStringList{"n1", "\u00df"} << 0 << "\u00df\npas de 1+1\n\n" << "";
        QTest::newRow("verifier, nine characters with a ligature") << QStringList{"verifier", "anticons\u0153"} << 0 << "mot non valide\n" << "";
        QTest::newRow("rallonges, a typed underscore: no line, no count")
            << QStringList{"rallonges", "ar_re"} << 0 << "rallonges de\n2 \u00e0 9 lettres :\n---------------\n---------------\npas de ral. a/p\n" << "";
        QTest::newRow("pivots, a typed percent: no line, no count")
            << QStringList{"pivots", "ar%re"} << 0 << "    pivots \n---(derriere)---\n----(devant)----\n(aucune solution)\n" << "";
        QTest::newRow("tirage, a count too small to represent reads 0")
            << QStringList{"tirage", "chien", "1e-400"} << 1 << "" << "nombre de lettres non valide\n";
        QTest::newRow("structure, a Maxi too small to represent reads 0")
            << QStringList{"structure", "--positions", "A*", "--maxi", "1e-400"} << 1 << ""
            << "Les longueurs Mini et Maxi doivent \u00eatre comprises entre 2 et 9 : le dictionnaire ne contient que des mots de 2 \u00e0 9 lettres\n";
        QTest::newRow("anagrammes, a typed [")
            << QStringList{"anagrammes", "ab["} << 1 << ""
            << "La saisie contient le caract\u00e8re \u00ab [ \u00bb, qui ouvre une liste de lettres sans la refermer : retirez-le pour lancer la recherche\n";
    }
    void exactOutput()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, err);
        const Run run = orlaviMots(arguments);
        QCOMPARE(run.status, status);
        QCOMPARE(run.out, out);
        QCOMPARE(run.err, err);
    }

    void failures_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::newRow("tirage without N") << QStringList{"tirage", "rate"} << 2;
        QTest::newRow("n1 without a text") << QStringList{"n1"} << 2;
        QTest::newRow("verifier with two texts") << QStringList{"verifier", "a", "b"} << 2;
        QTest::newRow("ten positions") << QStringList{"structure", "--positions", "ABCDEFGHIJ"} << 2;
        QTest::newRow("seven forbidden letters") << QStringList{"structure", "--interdites", "ABCDEFG"} << 2;
        QTest::newRow("unknown structure option") << QStringList{"structure", "--longueur", "3"} << 2;
        QTest::newRow("missing value") << QStringList{"structure", "--mini"} << 2;
        QTest::newRow("repeated option") << QStringList{"structure", "--mini", "3", "--mini", "4"} << 2;
        QTest::newRow("more than ten lengths") << QStringList{"structure", "--positions", "*", "--maxi", "12"} << 1;
        QTest::newRow("length 1 has no table") << QStringList{"structure", "--positions", "A*", "--mini", "1"} << 1;
        QTest::newRow("missing dictionary") << QStringList{"--dico", "/nonexistent/x.db", "pivots", "arbre"} << 3;
        QTest::newRow("a typed [ left open") << QStringList{"tirage", "ra[e", "3"} << 1;
    }
    void failures()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        const Run run = orlaviMots(arguments);
        QCOMPARE(run.status, status);
        QCOMPARE(run.out, QString());
        QVERIFY(!run.err.isEmpty());
    }

    void longAnswers()
    {
        const QJsonObject n1 = json(orlaviMots({"--json", "n1", "arbre"}));
        QVERIFY(n1.value("lignes").toArray().contains(QJsonValue("+S = ARBRES")));
        QCOMPARE(n1.value("compte").toString(), QString("%1 mots").arg(n1.value("lignes").toArray().size()));

        const QJsonObject bras = json(orlaviMots({"--json", "n1", "ab?"}));
        QVERIFY(bras.value("lignes").toArray().contains(QJsonValue("+RS = BRAS")));

        const QStringList an = json(orlaviMots({"--json", "rallonges", "an"})).value("lignes").toVariant().toStringList();
        QCOMPARE(an.at(0), QString("rallonges de"));
        for (const char *line : {"    AN-E", "  P-AN", "  B-AN-ANES", "BAN-AN-ES"})
            QVERIFY2(an.contains(line), line);
        QCOMPARE(an.at(an.indexOf("  B-AN-ANES") + 1), QString("BAN-AN-ES"));
    }

    // A list that cannot hold every line keeps the first ones, ends on the full-list message
    // and never counts more words than it shows.
    void fullListsNeverClaimMore_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("otherLines"); // headers and separators: no word
        const QString separator = QStringLiteral("---------------");
        QTest::newRow("rallonges er") << QStringList{"rallonges", "er"} << QStringList{"rallonges de", "2 \u00e0 9 lettres :", separator};
        QTest::newRow("anagrammes of nine jokers") << QStringList{"anagrammes", "?????????"} << QStringList{"????????? =", ""};
        QTest::newRow("n1 of eight jokers") << QStringList{"n1", "????????"} << QStringList{};
    }
    void fullListsNeverClaimMore()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, otherLines);
        const Run run = orlaviMots(QStringList{"--json"} + arguments);
        QCOMPARE(run.status, 1);
        const QJsonObject answer = json(run);
        QCOMPARE(answer.value("message").toString(), QString("Impossible d'afficher plus de 32736 mots\nVeuillez affiner vos crit\u00e8res SVP"));
        const QStringList lines = answer.value("lignes").toVariant().toStringList();
        QCOMPARE(lines.size(), 32736);
        // The words the lines show, each once: a rallonge may have a line in two sections.
        QSet<QString> words;
        for (const QString &line : lines) {
            if (otherLines.contains(line))
                continue;
            QString word = line.contains(" = ") ? line.section(" = ", 1) : line;
            words.insert(word.remove(' ').remove('-'));
        }
        const QString count = answer.value("compte").toString();
        QCOMPARE(count.section(' ', 0, 0).toInt(), int(words.size()));
    }

    void structureOfEveryWordFillsTheList()
    {
        const Run run = orlaviMots({"structure", "--positions", "*"});
        QCOMPARE(run.status, 1);
        const QStringList lines = run.out.split('\n');
        QCOMPARE(lines.size(), 32736 + 2); // the lines kept, the count, the last newline
        QCOMPARE(lines.at(32736), QString("32736 mots"));
        QCOMPARE(run.err, QString("Impossible d'afficher plus de 32736 mots\nVeuillez affiner vos crit\u00e8res SVP\n"));
    }
};

QTEST_GUILESS_MAIN(TestSearchCommands)
#include "test_search_commands.moc"
