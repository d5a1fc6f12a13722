// The four programs at a terminal: --help, -h and --version in French without a display, a full
// standard output told as a failure, the forms of the options of orlavi-mots and orlavi-dico, a
// word list on standard input.
#include "Version.h"
#include "tests/support/FixtureStore.h"
#include "tests/support/ProgramRun.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

namespace {

using Run = ProgramRun;

// The program with no display at all, unless the test gives one.
Run runBuilt(const QString &program, const QStringList &arguments, const QByteArray &input = {},
             const QString &outputFile = {}, bool display = false)
{
    // Works on a copy of the test's own environment. Without a display, the two variables that
    // name a display server are removed, and QT_QPA_PLATFORM with them: left at a value such as
    // offscreen, it would let a program start its graphical part with no screen, and the row would
    // prove nothing. With display true the environment passes unchanged, so the platform is the
    // one the test run was given.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!display) {
        environment.remove("QT_QPA_PLATFORM");
        environment.remove("DISPLAY");
        environment.remove("WAYLAND_DISPLAY");
    }
    return ::runProgram(buildProgram(program), arguments, input, environment, outputFile);
}

// The rows for help, version, lost output and unknown options come from loops over this list, so a
// program added here is held to the same texts and statuses in those tests.
const QStringList programs = {"orlavi", "orlavi-mots", "orlavi-dico", "orlavi-entrainement"};

} // namespace

// The rows start the built programs as separate processes and judge them as a shell would, by exit
// status and by the text on the two outputs. Qt Test runs the slot ending in _data first, then the
// slot of the same name once per row; QFETCH finds a column by name, so a fetched variable must
// keep the name given to addColumn. Statuses expected here: 0 or 1 for an answer, 2 for wrong
// usage, 3 for an unreadable dictionary, 4 for a lost output.
class TestCommandLines : public QObject
{
    Q_OBJECT

private slots:
    // Four programs, each with and without a display, each with three options: 24 rows. The
    // expected start is the same with and without a display.
    void helpAndVersion_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("display");
        QTest::addColumn<QString>("start");
        for (const QString &program : programs) {
            for (const bool display : {false, true}) {
                const char *where = display ? "offscreen" : "no display";
                const QByteArray name = program.toUtf8() + " " + where;
                // The space after the name matters: without it, the start expected of orlavi would
                // also accept the usage text of orlavi-mots.
                QTest::newRow(name + " --help") << program << QStringList{"--help"} << display << "Usage : " + program + " ";
                QTest::newRow(name + " -h") << program << QStringList{"-h"} << display << "Usage : " + program + " ";
                // The line break closes the version, so a longer version with the same beginning
                // does not pass.
                QTest::newRow(name + " --version")
                    << program << QStringList{"--version"} << display << program + " " + QLatin1String(Version::Text) + "\n";
            }
        }
    }
    void helpAndVersion()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(bool, display);
        QFETCH(QString, start);
        const Run run = runBuilt(program, arguments, {}, {}, display);
        // The error text is compared before the status: a failed QCOMPARE leaves the test at once,
        // and the message of the program tells more than a number.
        QCOMPARE(run.err, QString());
        QCOMPARE(run.status, 0);
        QVERIFY2(run.out.startsWith(start), qPrintable(run.out));
    }

    // Whatever is written, a lost standard output fails in French instead of passing for done.
    void fullOutputFails_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        for (const QString &program : programs) {
            QTest::newRow(qPrintable(program + " --help")) << program << QStringList{"--help"};
            QTest::newRow(qPrintable(program + " --version")) << program << QStringList{"--version"};
        }
        // Besides help and version, four kinds of output: a plain answer, a JSON object, a batch
        // and the statistics of orlavi-dico.
        QTest::newRow("an answer") << "orlavi-mots" << QStringList{"verifier", "maison"};
        QTest::newRow("a JSON answer") << "orlavi-mots" << QStringList{"anagrammes", "chien", "--json"};
        // The "-" makes the command take its words from standard input, which the test fills for
        // each row; the other rows are given the same input without asking for it.
        QTest::newRow("a batch") << "orlavi-mots" << QStringList{"n1", "-"};
        QTest::newRow("statistics") << "orlavi-dico" << QStringList{"--stats", realDictionary().path};
    }
    void fullOutputFails()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        // /dev/full is the Linux device on which a write fails as on a full disk. A short text may
        // wait in a buffer and fail only when that is flushed, so a program must look at the
        // result of the flush before it chooses its status.
        const Run run = runBuilt(program, arguments, "rat\nchien\n", "/dev/full");
        QCOMPARE(run.status, 4);
        // The error text is compared whole: one line under the program's own name, with nothing
        // before or after it.
        QCOMPARE(run.err, program + " : impossible d'écrire la réponse sur la sortie standard (disque plein ou sortie fermée ?)\n");
    }

    void usageErrors_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("firstLine");
        for (const QString &program : programs) {
            QTest::newRow(qPrintable(program + " unknown option"))
                << program << QStringList{"--bof"} << program + " : option inconnue --bof";
        }
        // Here the option is the last argument and has no value at all; in the next two rows the
        // value is there but empty. Both must give the same message.
        QTest::newRow("orlavi --dico without a file") << "orlavi" << QStringList{"--dico"} << "orlavi : --dico attend un fichier";
        QTest::newRow("orlavi-entrainement --dico=") << "orlavi-entrainement" << QStringList{"--dico="}
                                                     << "orlavi-entrainement : --dico attend un fichier";
        // Arguments follow the empty value: "n1" must stay the command and not be taken for the
        // missing file name.
        QTest::newRow("orlavi-mots --dico=") << "orlavi-mots" << QStringList{"--dico=", "n1", "rat"} << "orlavi-mots : --dico attend un fichier";
        // --mini is an option of structure, as the option forms below use it. Under anagrammes it
        // is known but refused, with a message that names the command and differs from that of an
        // unknown option.
        QTest::newRow("an option of another command")
            << "orlavi-mots" << QStringList{"anagrammes", "chien", "--mini", "3"}
            << "orlavi-mots anagrammes : l'option --mini ne va pas avec cette commande";
        // An option alone leaves both file names missing; the answer then starts with the usage
        // line itself instead of a message after the program's name.
        QTest::newRow("orlavi-dico missing list") << "orlavi-dico" << QStringList{"--latin1"} << "Usage : orlavi-dico [--latin1] [--remplacer] [--grille LISTE] LISTE DICTIONNAIRE";
    }
    void usageErrors()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(QString, firstLine);
        const Run run = runBuilt(program, arguments);
        QCOMPARE(run.status, 2);
        QCOMPARE(run.out, QString());
        // Only the first line of the error text is compared, so help may follow it without
        // touching these rows.
        QCOMPARE(run.err.section('\n', 0, 0), firstLine);
    }

    // Each form gives exactly what the usual form gives.
    void optionForms_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("usual");
        const QString dico = realDictionary().path;
        QTest::newRow("--dico=FICHIER") << QStringList{"--dico=" + dico, "anagrammes", "chien"}
                                        << QStringList{"--dico", dico, "anagrammes", "chien"};
        QTest::newRow("--json after the text") << QStringList{"anagrammes", "chien", "--json"} << QStringList{"--json", "anagrammes", "chien"};
        QTest::newRow("--dico after the text") << QStringList{"pivots", "arbre", "--dico", dico} << QStringList{"--dico", dico, "pivots", "arbre"};
        // The options of the command and the global --json are mixed, and --mini comes before
        // --positions: neither place nor order may change the answer.
        QTest::newRow("structure options among the globals")
            << QStringList{"structure", "--mini", "5", "--json", "--positions", "CH?EN"}
            << QStringList{"--json", "structure", "--positions", "CH?EN", "--mini", "5"};
        QTest::newRow("-- ends the options") << QStringList{"--", "anagrammes", "chien"} << QStringList{"anagrammes", "chien"};
        // The same word twice: "e" followed by the combining accent U+0301, then the single letter
        // é. In such literals a hex escape runs on as long as hex digits follow, so a letter from
        // a to f right after \x81 would be swallowed; the "t" here ends it.
        QTest::newRow("NFD typed word") << QStringList{"verifier", QString::fromUtf8("e\xcc\x81te\xcc\x81")}
                                        << QStringList{"verifier", QString::fromUtf8("\xc3\xa9t\xc3\xa9")};
        // Decomposed, the draw has five code points (c, e, accent, t, r); composed, it has four.
        // The accent must not count as a letter of its own.
        QTest::newRow("NFD letter draw") << QStringList{"tirage", QString::fromUtf8("ce\xcc\x81tr"), "3"}
                                         << QStringList{"tirage", QString::fromUtf8("c\xc3\xa9tr"), "3"};
    }
    void optionForms()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, usual);
        const Run expected = runBuilt("orlavi-mots", usual);
        // Two commands refused in the same way would also compare equal. This asks the usual form
        // for a real answer first.
        QVERIFY(expected.status == 0 || expected.status == 1);
        const Run run = runBuilt("orlavi-mots", arguments);
        QCOMPARE(run.err, expected.err);
        QCOMPARE(run.status, expected.status);
        QCOMPARE(run.out, expected.out);
    }

    // The answer as data in the JSON form of every command: its words without the lines' padding,
    // headers and sections, how many, and for a check whether the word is valid.
    void jsonAnswers_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QJsonValue>("count");
        QTest::addColumn<QJsonValue>("valid");
        // QJsonObject::value gives Undefined for a key that is not there, which differs from a key
        // holding null. So "valable" must be missing from the searches, while "nombre" must be
        // present and null for a word check.
        const QJsonValue absent(QJsonValue::Undefined);
        const QJsonValue null(QJsonValue::Null);
        QTest::newRow("verifier, a word") << QStringList{"verifier", "maison"} << QStringList{"MAISON"} << null << QJsonValue(true);
        QTest::newRow("verifier, no word") << QStringList{"verifier", "maisonx"} << QStringList{} << null << QJsonValue(false);
        QTest::newRow("anagrammes") << QStringList{"anagrammes", "chien"} << QStringList{"CHIEN", "CHINE", "NICHE"} << QJsonValue(3) << absent;
        // The order is that of the added letter, not of the words: ABACA with C gives CACABA, with
        // L CABALA, with N CABANA, with S ABACAS.
        QTest::newRow("n1, added letters left out") << QStringList{"n1", "abaca"} << QStringList{"CACABA", "CABALA", "CABANA", "ABACAS"}
                                                    << QJsonValue(4) << absent;
        // ARBRES adds its letter at the end and MARBRE at the start; the words of both sections
        // run on in one list.
        QTest::newRow("pivots, both sections") << QStringList{"pivots", "arbre"} << QStringList{"ARBRES", "MARBRE"} << QJsonValue(2) << absent;
        QTest::newRow("rallonges, inside words") << QStringList{"rallonges", "ananas"} << QStringList{"BANANAS", "BANANASSE"} << QJsonValue(2)
                                                 << absent;
        QTest::newRow("tirage") << QStringList{"tirage", "rate", "3"} << QStringList{"ARE", "ART", "ETA", "RAT", "REA", "TER"} << QJsonValue(6)
                                << absent;
        QTest::newRow("structure") << QStringList{"structure", "--positions", "CH?EN"} << QStringList{"CHIEN"} << QJsonValue(1) << absent;
        // Three moves are counted but two words listed, since a word played in two of the moves is
        // named once.
        QTest::newRow("top: the words of the moves shown, each once; the moves counted")
            << QStringList{"top", "LEMIRNT", "--nombre", "3"} << QStringList{"MENTIR", "MERLIN"} << QJsonValue(3) << absent;
        // Finding nothing is still an answer: a count of 0, not null, and exit status 0.
        QTest::newRow("structure, nothing found") << QStringList{"structure", "--positions", "A?B"} << QStringList{} << QJsonValue(0) << absent;
    }
    void jsonAnswers()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, words);
        QFETCH(QJsonValue, count);
        QFETCH(QJsonValue, valid);
        const Run run = runBuilt("orlavi-mots", QStringList{"--json"} + arguments);
        QCOMPARE(run.status, 0);
        QJsonParseError error;
        const QJsonObject object = QJsonDocument::fromJson(run.out.toUtf8(), &error).object();
        // A failed parse leaves an empty object, and text after the object is a parse error too,
        // so this also holds the output to a single JSON value.
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(object.value("mots").toArray(), QJsonArray::fromStringList(words));
        QCOMPARE(object.value("nombre"), count);
        QCOMPARE(object.value("valable"), valid);
        // The four keys below are asked of the other commands; top is left out of this check.
        if (arguments.first() != "top") {
            for (const char *kept : {"saisie", "lignes", "compte", "message"})
                QVERIFY2(object.contains(kept), kept);
        }
    }

    // A dictionary that cannot be read: one object still, with the status and the error.
    void jsonDictionaryError_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("input");
        QTest::newRow("one query") << QStringList{"anagrammes", "chien"} << QByteArray();
        // The batch must fail as the single query does: one object for its one line, with the same
        // status.
        QTest::newRow("a batch of one line") << QStringList{"anagrammes", "-"} << QByteArray("chien\n");
    }
    void jsonDictionaryError()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        const Run run = runBuilt("orlavi-mots", QStringList{"--json", "--dico=/nonexistent/d.db"} + arguments, input);
        QCOMPARE(run.status, 3);
        // One line break means that the whole object stands on one line.
        QCOMPARE(run.out.count('\n'), 1);
        const QJsonObject object = QJsonDocument::fromJson(run.out.toUtf8()).object();
        QCOMPARE(object.value("statut").toInt(), 3);
        QVERIFY(object.value("erreur").toString().contains("/nonexistent/d.db"));
        // isNull is false for a missing key, so both keys must be present and hold null: not
        // known, as opposed to an empty list or a count of 0.
        QVERIFY(object.value("mots").isNull());
        QVERIFY(object.value("nombre").isNull());
    }

    // A word list on standard input, in decomposed form: the same store as the composed list.
    void dicoReadsStandardInput()
    {
        QTemporaryDir dir;
        const QString store = dir.filePath("stdin.db");
        // Three words, the first of them "été" with each accent as a separate code point.
        const QByteArray decomposed = "e\xcc\x81te\xcc\x81\nchien\nniche\n";
        const Run built = runBuilt("orlavi-dico", {"-", store}, decomposed);
        QCOMPARE(built.err, QString());
        QCOMPARE(built.status, 0);
        QVERIFY2(built.out.contains("  en tout : 3\n"), qPrintable(built.out));
        // With the accents composed, no word may be counted among those with other characters.
        QVERIFY(built.out.contains("0 avec d'autres caractères"));
        // The word was listed with accents and is asked for without them. The next run puts the
        // same question with --dico in its usual form, and the two answers must be equal.
        const Run check = runBuilt("orlavi-mots", {"verifier", "ETE", "--dico=" + store});
        QCOMPARE(check.status, 0);
        const Run word = runBuilt("orlavi-mots", {"--dico", store, "verifier", "ETE"});
        QCOMPARE(check.out, word.out);
        QVERIFY(runBuilt("orlavi-mots", {"--dico", store, "anagrammes", "chien"}).out.contains("NICHE"));
    }
};

// The guiless main builds a QCoreApplication, so the test needs no display either. The moc file is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestCommandLines)
#include "test_command_lines.moc"
