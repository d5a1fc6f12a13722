// The command-line parser every program shares: the forms of an option and its value, the end
// of the options, the French errors, and the window system's options left to it.
#include "commandline/ProgramOptions.h"
#include "commandline/WindowProgramLine.h"

#include <QtTest>

// Registers the enum as a metatype, so that data columns can carry it and QFETCH can get it back.
Q_DECLARE_METATYPE(ProgramOptions::Request)

class TestProgramOptions : public QObject
{
    Q_OBJECT

private slots:
    void parse_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<ProgramOptions::Request>("request");
        QTest::addColumn<QString>("dico");
        QTest::addColumn<QStringList>("positional");
        QTest::addColumn<QString>("error");
        using R = ProgramOptions::Request;
        QTest::newRow("--dico FICHIER") << QStringList{"--dico", "d.db", "n1", "x"} << R::Run << "d.db" << QStringList{"n1", "x"} << "";
        QTest::newRow("--dico=FICHIER") << QStringList{"--dico=d.db", "n1"} << R::Run << "d.db" << QStringList{"n1"} << "";
        // The word after --dico is taken as its value whatever it looks like, so --json does not
        // act as an option here.
        QTest::newRow("a value that looks like an option") << QStringList{"--dico", "--json"} << R::Run << "--json" << QStringList{} << "";
        QTest::newRow("options after the arguments") << QStringList{"n1", "x", "--dico", "d.db"} << R::Run << "d.db" << QStringList{"n1", "x"} << "";
        // The marker itself is dropped, and the words after it become arguments even when they
        // name known options.
        QTest::newRow("-- ends the options") << QStringList{"--", "--dico", "-h"} << R::Run << "" << QStringList{"--dico", "-h"} << "";
        QTest::newRow("- is an argument") << QStringList{"n1", "-"} << R::Run << "" << QStringList{"n1", "-"} << "";
        QTest::newRow("-h") << QStringList{"n1", "-h"} << R::Help << "" << QStringList{"n1"} << "";
        // Help wins over the version whichever comes first.
        QTest::newRow("--help before --version") << QStringList{"--version", "--help"} << R::Help << "" << QStringList{} << "";
        QTest::newRow("--version") << QStringList{"--version"} << R::Version << "" << QStringList{} << "";
        QTest::newRow("missing value") << QStringList{"n1", "--dico"} << R::UsageError << "" << QStringList{} << "--dico attend un fichier";
        // The message names the option without "=x".
        QTest::newRow("unknown long option") << QStringList{"--dictionnaire=x"} << R::UsageError << "" << QStringList{}
                                             << "option inconnue --dictionnaire";
        QTest::newRow("unknown short option") << QStringList{"-x"} << R::UsageError << "" << QStringList{} << "option inconnue -x";
        // Parsing goes on after --help, so a wrong option further along still turns the request
        // into an error.
        QTest::newRow("an error wins over --help") << QStringList{"--help", "--bof"} << R::UsageError << "" << QStringList{}
                                                   << "option inconnue --bof";
    }
    void parse()
    {
        QFETCH(QStringList, arguments);
        QFETCH(ProgramOptions::Request, request);
        QFETCH(QString, dico);
        QFETCH(QStringList, positional);
        QFETCH(QString, error);
        // Just two options are declared: dico with a value name, json without one. Help and
        // version are recognised without being declared.
        ProgramOptions options({{"dico", "FICHIER", "un fichier"}, {"json", {}}});
        QCOMPARE(options.parse(arguments), request);
        QCOMPARE(options.error(), error);
        // After a usage error the dico and positional columns hold placeholders: the "missing
        // value" row lists no argument although n1 came first. They are therefore not compared.
        if (request != ProgramOptions::Request::UsageError) {
            QCOMPARE(options.value("dico"), dico);
            QCOMPARE(options.arguments(), positional);
        }
    }

    void windowSystemOptionsAreLeftToIt_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("kept");
        // The option takes its value with it; otherwise "offscreen" would stay behind as an
        // argument.
        QTest::newRow("-platform NAME") << QStringList{"-platform", "offscreen", "--dico", "d.db"} << QStringList{"--dico", "d.db"};
        // One or two dashes are accepted. -reverse has no value, so the -h after it must stay.
        QTest::newRow("--style NAME and -reverse") << QStringList{"--style", "Fusion", "-reverse", "-h"} << QStringList{"-h"};
        // The marker is kept in the result, so the parser that reads it next still sees where
        // options end.
        QTest::newRow("after --, an argument") << QStringList{"--", "-style", "x"} << QStringList{"--", "-style", "x"};
        QTest::newRow("ours untouched") << QStringList{"-h", "--version", "--dico=x"} << QStringList{"-h", "--version", "--dico=x"};
    }
    void windowSystemOptionsAreLeftToIt()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, kept);
        QCOMPARE(ProgramOptions::withoutWindowSystemOptions(arguments), kept);
    }

    void windowProgramLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("dictionary");
        QTest::addColumn<QString>("error");
        // The window system's options go first; what is left is parsed as usual.
        QTest::newRow("window options and --dico=") << QStringList{"-platform", "xcb", "--dico=d.db"} << "d.db" << "";
        // An empty value gets the same message as a missing one.
        QTest::newRow("an empty file") << QStringList{"--dico="} << "" << "--dico attend un fichier";
        // A window program accepts no positional argument, where ProgramOptions alone would
        // collect it.
        QTest::newRow("a stray argument") << QStringList{"d.db"} << "" << "argument inattendu d.db";
    }
    void windowProgramLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, dictionary);
        QFETCH(QString, error);
        const WindowProgramLine line = WindowProgramLine::parse(arguments);
        QCOMPARE(line.error, error);
        // Checked after errors too: a refused line leaves the dictionary empty.
        QCOMPARE(line.dictionary, dictionary);
    }
};

// The window options are handled as plain strings, so no display is needed.
QTEST_GUILESS_MAIN(TestProgramOptions)
#include "test_program_options.moc"
