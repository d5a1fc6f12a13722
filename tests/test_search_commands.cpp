// orlavi-mots on the shipped dictionary: the subcommands of the searches, their exit status,
// their plain and JSON forms, one query a line of standard input, the per-user dictionary.
#include "tests/support/FixtureStore.h"
#include "tests/support/ProgramRun.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>
#include <csignal>
#include <openssl/evp.h>
#include <sys/resource.h>
#include <unistd.h>

// One line of a batch and the arguments of the single call it stands for; none for a line
// that cannot be a query.
struct BatchLine
{
    // Bytes rather than text, because some lines are not valid UTF-8 or hold a NUL. The newline is
    // left out, as batchInput adds it, but a carriage return before it is written here.
    QByteArray line;
    // The arguments that follow the subcommand. A list holding one empty string is a real query on
    // an empty text; only a list without elements marks a bad line.
    QStringList single;
    bool bad() const { return single.isEmpty(); }
};
using BatchLines = QList<BatchLine>;
// Qt Test keeps its column values by meta type; this lets a whole batch be one column of a data
// table.
Q_DECLARE_METATYPE(BatchLines)

namespace {

using Run = ProgramRun;

// An empty data folder unless a test says otherwise, so that no per-user dictionary of the
// machine's user is read.
QTemporaryDir &dataHome()
{
    // Created at the first call and kept until the program ends, so the runs that name no data
    // folder share this one.
    static QTemporaryDir dir;
    return dir;
}

// `program` run with the data folder `xdgDataHome`, fed `input`, to its end.
Run runWithData(const QString &program, const QStringList &arguments, const QByteArray &input, const QString &xdgDataHome)
{
    // Starts from the full system environment and replaces one variable, so whatever else the
    // program needs to start still reaches it.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_DATA_HOME", xdgDataHome);
    return runProgram(program, arguments, input, environment);
}

// Runs the program to its end and hands back status and both streams. A test that needs the
// process still alive, such as crashLeavesNoSecret, starts its own QProcess instead.
Run orlaviMots(const QStringList &arguments, const QByteArray &input = QByteArray(), const QString &xdgDataHome = dataHome().path())
{
    return runWithData(buildProgram("orlavi-mots"), arguments, input, xdgDataHome);
}

// orlavi-mots started by the shell with `script`, where "$0" is the program: for arguments
// that are bytes rather than text, and for a standard input that is no pipe.
Run orlaviMotsFromShell(const QString &script, const QString &xdgDataHome = dataHome().path())
{
    // With -c, the shell takes the first argument after the script as $0, so the path of the
    // program never has to be written into the script or escaped there.
    return runWithData("/bin/sh", {"-c", script, buildProgram("orlavi-mots")}, QByteArray(), xdgDataHome);
}

// Every form in which the dictionary's password or key could be found in a process's memory:
// the password as UTF-8 and UTF-16, the key raw and in hex (both cases), and the page
// authentication key the engine derives from it (the salt with each byte XOR 0x3a, 2 rounds).
QList<QPair<QString, QByteArray>> secretForms(const StoreConfig &store)
{
    QFile file(store.path);
    file.open(QIODevice::ReadOnly);
    // The salt is the first 16 bytes of the database file, where SQLCipher stores it unencrypted.
    const QByteArray salt = file.read(16);
    const QByteArray password = store.password.toUtf8();
    QByteArray key(32, '\0');
    // Derives the 32-byte key from password and salt with 64000 rounds of PBKDF2 over HMAC-SHA1.
    // These settings have to match the ones the dictionary is opened with: otherwise the crash
    // test would look for a key that was never in memory and would pass without proving anything.
    PKCS5_PBKDF2_HMAC_SHA1(password.constData(), int(password.size()), reinterpret_cast<const unsigned char *>(salt.constData()),
                           int(salt.size()), 64000, int(key.size()), reinterpret_cast<unsigned char *>(key.data()));
    // Works on a copy of the salt; a byte 0x01, for example, becomes 0x3b.
    QByteArray hmacSalt = salt;
    for (char &byte : hmacSalt)
        byte = char(byte ^ 0x3a);
    QByteArray hmacKey(32, '\0');
    // The input here is the raw key and not the password, so this step has to follow the first
    // derivation.
    PKCS5_PBKDF2_HMAC_SHA1(key.constData(), int(key.size()), reinterpret_cast<const unsigned char *>(hmacSalt.constData()),
                           int(hmacSalt.size()), 2, int(hmacKey.size()), reinterpret_cast<unsigned char *>(hmacKey.data()));
    // utf16 gives code units of two bytes in the machine's own byte order, which is how a QString
    // holds its text in memory; hence the size times 2.
    const QByteArray utf16(reinterpret_cast<const char *>(store.password.utf16()), store.password.size() * 2);
    // The names serve only in the failure message, to tell which form was found. toHex writes
    // small letters, so the capital form is made from it.
    return {{"password as UTF-8", password}, {"password as UTF-16", utf16}, {"raw key", key},
            {"key in hex", key.toHex().toUpper()}, {"key in small hex", key.toHex()}, {"page authentication key", hmacKey}};
}

// A process started in `folder` that may leave a core file of any size there.
void allowCoreFile(QProcess &process, const QString &folder)
{
    // Where the system's core pattern names no folder, the core file goes to the working folder of
    // the process that crashed.
    process.setWorkingDirectory(folder);
    // Runs in the child between fork and the start of the program, so the raised limit does not
    // touch the test itself. The system may refuse to raise it; the control process of
    // crashLeavesNoSecret then leaves no core either, and that test is skipped.
    process.setChildProcessModifier([] {
        const rlimit unlimited{RLIM_INFINITY, RLIM_INFINITY};
        setrlimit(RLIMIT_CORE, &unlimited);
    });
}

QStringList coreFiles(const QString &folder)
{
    // The star takes in both a plain "core" and names with a suffix, such as "core.1234".
    return QDir(folder).entryList({"core*"}, QDir::Files);
}

QJsonObject json(const Run &run)
{
    // Output that is not one JSON object gives an empty object here, so the mistake shows up in
    // the caller's comparison of values.
    return QJsonDocument::fromJson(run.out.toUtf8()).object();
}

QByteArray batchInput(const BatchLines &lines, bool lastNewline = true)
{
    QByteArray input;
    for (const BatchLine &l : lines)
        input += l.line + '\n';
    // The loop has put a newline after each line; taking off the last byte leaves a final line
    // ended only by the end of the input.
    if (!lastNewline)
        input.chop(1);
    return input;
}

// Standard error of a batch line: each line of the single call's, after "ligne N : ".
QString prefixed(QString text, int number)
{
    // Splitting an empty text still gives one empty line, which would turn silence into a bare
    // prefix.
    if (text.isEmpty())
        return text;
    // The final newline ends the last line and does not start another. With number 3, "a\nb\n"
    // becomes "ligne 3 : a\nligne 3 : b\n", without a third prefix.
    if (text.endsWith('\n'))
        text.chop(1);
    QString result;
    for (const QString &line : text.split('\n'))
        result += QString("ligne %1 : ").arg(number) + line + "\n";
    return result;
}

} // namespace

// Runs the built orlavi-mots as a separate process and compares its exit status, standard output
// and standard error with what is expected. Status 0 means answered, even when nothing was found;
// 1 a query refused with a message or a list cut short; 2 a usage error; 3 a dictionary that
// cannot be used. A batch ends with the highest status among its lines. Batch answers are checked
// against single calls, whose own texts are pinned in exactOutput.
class TestSearchCommands : public QObject
{
    Q_OBJECT

private slots:
    // Whole outputs are pinned, to the last newline. In JSON the keys come in alphabetical order,
    // and a refusal goes into "message" with standard error left empty; in plain form the same
    // refusal goes to standard error and standard output stays empty.
    void exactOutput_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        QTest::newRow("verifier maison") << QStringList{"verifier", "maison"} << 0 << "   mot valable\n" << "";
        // The apostrophe turns into a space in "saisie". A word that is not valid is still an
        // answer, so the status stays 0.
        QTest::newRow("verifier l'ami, json")
            << QStringList{"--json", "verifier", "l'ami"} << 0
            << "{\"compte\":null,\"lignes\":[\"mot non valide\"],\"message\":null,\"mots\":[],\"nombre\":null,\"saisie\":\"l ami\",\"valable\":false}\n" << "";
        QTest::newRow("verifier with a joker") << QStringList{"verifier", "ma?son"} << 1 << ""
                                               << "La v\u00e9rification de mot est impossible avec un joker\n";
        QTest::newRow("a text longer than the input field is cut to 9 characters, json")
            << QStringList{"--json", "verifier", "maisonnettes"} << 0
            << "{\"compte\":null,\"lignes\":[\"mot non valide\"],\"message\":null,\"mots\":[],\"nombre\":null,\"saisie\":\"maisonnet\",\"valable\":false}\n" << "";
        // The last character is 4 bytes in UTF-8 and 2 code units in UTF-16: 8 letters and 2 units
        // make 10, one over the 9 allowed. It is dropped whole, as half of it would be no
        // character.
        QTest::newRow("the cut at 9 characters keeps a character whole, json")
            << QStringList{"--json", "verifier", QString::fromUtf8("abcdefgh\xf0\x9f\x98\x80")} << 0
            << "{\"compte\":null,\"lignes\":[\"mot non valide\"],\"message\":null,\"mots\":[],\"nombre\":null,\"saisie\":\"abcdefgh\",\"valable\":false}\n" << "";
        // Here 7 letters and 2 units make exactly 9, so the text is kept entire.
        QTest::newRow("a character outside the basic plane within the 9, json")
            << QStringList{"--json", "verifier", QString::fromUtf8("abcdefg\xf0\x9f\x98\x80")} << 0
            << QString::fromUtf8("{\"compte\":null,\"lignes\":[\"mot non valide\"],\"message\":null,\"mots\":[],\"nombre\":null,\"saisie\":\"abcdefg\xf0\x9f\x98\x80\",\"valable\":false}\n") << "";
        // The leading space is dropped and one letter is left, too little to search: the answer
        // fields are null rather than empty or false.
        QTest::newRow("verifier one letter, json") << QStringList{"--json", "verifier", " a"} << 0
                                                   << "{\"compte\":null,\"lignes\":null,\"message\":null,\"mots\":null,\"nombre\":null,\"saisie\":\"a\",\"valable\":null}\n" << "";
        // The count takes in the two words, ARBRES and MARBRE, and leaves out the three headings.
        QTest::newRow("pivots arbre") << QStringList{"pivots", "arbre"} << 0
                                      << "    pivots \n---(derriere)---\n    ARBRE-S\n----(devant)----\n  M-ARBRE\n2 mots\n" << "";
        QTest::newRow("pivots with a joker, json")
            << QStringList{"--json", "pivots", "a?"} << 1
            << "{\"compte\":null,\"lignes\":[],\"message\":\"La recherche de pivots n'est pas possible avec un jocker\",\"mots\":null,\"nombre\":null,\"saisie\":\"a?\"}\n"
            << "";
        // This text has a joker and is also too long; the message about length is the one given,
        // so length is judged before the joker.
        QTest::newRow("pivots of nine letters") << QStringList{"pivots", "abcdefgh?"} << 1 << ""
                                                << "La recherche de pivots n'est disponible que pour les mots de 2 \u00e0 8 lettres\n";
        // The joker counts as a letter: WXYZ? has five characters, hence 5+1.
        QTest::newRow("n1 without a word") << QStringList{"n1", "wxyz?"} << 0 << "WXYZ?\npas de 5+1\n\n" << "";
        QTest::newRow("n1 of nine letters") << QStringList{"n1", "abcdefghi"} << 1 << ""
                                            << "La recherche N+1 n'est disponible que pour les mots de 2 \u00e0 8 lettres\n";
        QTest::newRow("n1 of apostrophes, json") << QStringList{"--json", "n1", "''"} << 0
                                                 << "{\"compte\":null,\"lignes\":null,\"message\":null,\"mots\":null,\"nombre\":null,\"saisie\":\"\"}\n" << "";
        QTest::newRow("rallonges without a word") << QStringList{"rallonges", "bananes"} << 0
                                                  << "rallonges de\n2 \u00e0 9 lettres :\n---------------\n---------------\npas de ral. a/p\n"
                                                  << "";
        QTest::newRow("rallonges with a joker") << QStringList{"rallonges", "a?"} << 1 << ""
                                                << "La recherche de rallonges est impossible avec un joker\n";
        // The heading is a line but not a word: seven lines, six words counted.
        QTest::newRow("tirage rate 3") << QStringList{"tirage", "rate", "3"} << 0
                                       << "   3 lettres :\n     ARE\n     ART\n     ETA\n     RAT\n     REA\n     TER\n6 mots\n" << "";
        // The trailing space sets the count anew: 2 is given, yet the heading and the words are
        // for 3 letters. "saisie" comes back without the space, and "mots" holds the words without
        // their indentation.
        QTest::newRow("tirage: a trailing space refills the count, json")
            << QStringList{"--json", "tirage", "rate ", "2"} << 0
            << "{\"compte\":\"6 mots\",\"lignes\":[\"   3 lettres :\",\"     ARE\",\"     ART\",\"     ETA\",\"     RAT\",\"     REA\",\"     TER\"],"
               "\"message\":null,\"mots\":[\"ARE\",\"ART\",\"ETA\",\"RAT\",\"REA\",\"TER\"],\"nombre\":6,\"saisie\":\"rate\"}\n"
            << "";
        QTest::newRow("tirage of two letters") << QStringList{"tirage", "ab", "2"} << 1 << "" << "nombre de lettres non valide\n";
        QTest::newRow("tirage with a joker") << QStringList{"tirage", "ra?e", "3"} << 1 << ""
                                             << "Cette recherche est impossible avec un joker\n";
        QTest::newRow("structure A?B") << QStringList{"structure", "--positions", "A?B"} << 0 << "Aucune solution\n" << "";
        // The repeated A asks for two of them, so BADA fits and a word with one A would not.
        // "saisie" is null, because a structure has several fields and no single typed text.
        QTest::newRow("structure, required letters only, json")
            << QStringList{"--json", "structure", "--obligatoires", "BAA", "--maxi", "4"} << 0
            << "{\"compte\":\"8 mots\",\"lignes\":[\"ABAT\",\"BABA\",\"BADA\",\"BASA\",\"BATA\",\"BAVA\",\"BAYA\",\"DABA\"],\"message\":null,\"mots\":[\"ABAT\",\"BABA\",\"BADA\",\"BASA\",\"BATA\",\"BAVA\",\"BAYA\",\"DABA\"],\"nombre\":8,\"saisie\":null}\n"
            << "";
        // With no criterion at all the answer is empty lists and 0, unlike the nulls given for a
        // text that is too short.
        QTest::newRow("structure, empty panel, json") << QStringList{"--json", "structure"} << 0
                                                      << "{\"compte\":null,\"lignes\":[],\"message\":null,\"mots\":[],\"nombre\":0,\"saisie\":null}\n" << "";
        // The empty box between W and U does not stand for an unknown letter: it closes up, and
        // the two-letter word WU is found. Two spaces among the forbidden letters forbid nothing.
        QTest::newRow("structure, a space leaves its box empty")
            << QStringList{"structure", "--positions", "W U", "--interdites", "  "} << 0 << "WU\n1 mot\n" << "";
        QTest::newRow("verifier, accents folded") << QStringList{"verifier", "\u00e9t\u00e9"} << 0 << "   mot valable\n" << "";
        // The heading and the words are in folded capitals, while "saisie" keeps the accents as
        // they were typed.
        QTest::newRow("anagrammes, accents folded, json")
            << QStringList{"--json", "anagrammes", "\u00e9t\u00e9"} << 0
            << "{\"compte\":\"2 anagrammes\",\"lignes\":[\"ETE =\",\"\",\"ETE\",\"TEE\"],\"message\":null,\"mots\":[\"ETE\",\"TEE\"],\"nombre\":2,\"saisie\":\"\u00e9t\u00e9\"}\n" << "";
        // Capitalised in the usual way, this letter would become SS and count as two; the 1+1
        // shows that it stays one character.
        QTest::newRow("n1 of a sharp s: one character") << QStringList{"n1", "\u00df"} << 0 << "\u00df\npas de 1+1\n\n" << "";
        QTest::newRow("verifier, nine characters with a ligature") << QStringList{"verifier", "anticons\u0153"} << 0 << "mot non valide\n" << "";
        // In an SQL LIKE pattern an underscore stands for one character and a percent sign for a
        // run of them. Typed in a query, as here and in the next row, they have to find nothing
        // instead of acting as hidden jokers.
        QTest::newRow("rallonges, a typed underscore: no line, no count")
            << QStringList{"rallonges", "ar_re"} << 0 << "rallonges de\n2 \u00e0 9 lettres :\n---------------\n---------------\npas de ral. a/p\n" << "";
        QTest::newRow("pivots, a typed percent: no line, no count")
            << QStringList{"pivots", "ar%re"} << 0 << "    pivots \n---(derriere)---\n----(devant)----\n(aucune solution)\n" << "";
        // 1e-400 is smaller than the smallest double. It is still read as a number, 0, so the
        // query is refused with status 1 and is not a usage error with status 2.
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

    // These rows pin the status, an empty standard output and the presence of some message, not
    // its wording. They mark the border between 2, a command line that cannot be a query, and 1, a
    // query that is well formed but refused.
    void failures_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::newRow("tirage without N") << QStringList{"tirage", "rate"} << 2;
        QTest::newRow("n1 without a text") << QStringList{"n1"} << 2;
        QTest::newRow("verifier with two texts") << QStringList{"verifier", "a", "b"} << 2;
        // One character more than the nine positions is a usage error, whereas a length of 12
        // further down is a value out of range and gives 1.
        QTest::newRow("ten positions") << QStringList{"structure", "--positions", "ABCDEFGHIJ"} << 2;
        QTest::newRow("seven forbidden letters") << QStringList{"structure", "--interdites", "ABCDEFG"} << 2;
        QTest::newRow("unknown structure option") << QStringList{"structure", "--longueur", "3"} << 2;
        QTest::newRow("missing value") << QStringList{"structure", "--mini"} << 2;
        QTest::newRow("repeated option") << QStringList{"structure", "--mini", "3", "--mini", "4"} << 2;
        QTest::newRow("more than ten lengths") << QStringList{"structure", "--positions", "*", "--maxi", "12"} << 1;
        QTest::newRow("length 1 has no table") << QStringList{"structure", "--positions", "A*", "--mini", "1"} << 1;
        // A dictionary named with --dico that is not there ends in status 3; the shipped one does
        // not step in, though it could answer.
        QTest::newRow("missing dictionary") << QStringList{"--dico", "/nonexistent/x.db", "pivots", "arbre"} << 3;
        QTest::newRow("a typed [ left open") << QStringList{"tirage", "ra[e", "3"} << 1;
        // An empty path is refused as a mistake and is not treated as if the option had been left
        // out.
        QTest::newRow("an empty --dico") << QStringList{"--dico", "", "verifier", "chien"} << 2;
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

    // These answers are too long to pin whole, so known lines are looked for instead.
    void longAnswers()
    {
        const QJsonObject n1 = json(orlaviMots({"--json", "n1", "arbre"}));
        QVERIFY(n1.value("lignes").toArray().contains(QJsonValue("+S = ARBRES")));
        // When n1 finds words its list has no heading, so the number of lines is the number
        // announced.
        QCOMPARE(n1.value("compte").toString(), QString("%1 mots").arg(n1.value("lignes").toArray().size()));

        const QJsonObject bras = json(orlaviMots({"--json", "n1", "ab?"}));
        // Both letters beyond A and B are written before the equals sign, the joker's and the
        // added one: AB with RS makes BRAS.
        QVERIFY(bras.value("lignes").toArray().contains(QJsonValue("+RS = BRAS")));

        const QStringList an = json(orlaviMots({"--json", "rallonges", "an"})).value("lignes").toVariant().toStringList();
        QCOMPARE(an.at(0), QString("rallonges de"));
        for (const char *line : {"    AN-E", "  P-AN", "  B-AN-ANES", "BAN-AN-ES"})
            QVERIFY2(an.contains(line), line);
        // BANANES holds AN twice and gets a line for each place: B, AN, ANES and then BAN, AN, ES.
        // The two have to follow each other.
        QCOMPARE(an.at(an.indexOf("  B-AN-ANES") + 1), QString("BAN-AN-ES"));
    }

    void batchAnswersAsTheSingleCalls_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<BatchLines>("lines");
        QTest::addColumn<bool>("lastNewline");
        QTest::addColumn<int>("status");
        const QString cut = QString::fromUtf8("abcdefgh\xf0\x9f\x98\x80");
        QTest::newRow("verifier: joker, bad UTF-8, CRLF, emoji at the cut, empty, long and too long lines")
            << "verifier"
            << BatchLines{{"maison", {"maison"}},
                          {"ma?son", {"ma?son"}},
                          {"\xff\xfe", {}},
                          {"l'ami\r", {"l'ami"}},
                          {cut.toUtf8(), {cut}},
                          {"", {""}},
                          {QByteArray(100000, 'a'), {QString(100000, 'a')}},
                          {QByteArray(3 << 20, 'b'), {}},
                          {"chien", {"chien"}}}
            << true << 2;
        // The NUL needs the explicit length 3, as the array would otherwise stop before it. The
        // last query has no newline after it and still has to be answered.
        QTest::newRow("anagrammes: a NUL byte, last line without newline")
            << "anagrammes"
            << BatchLines{{"chien", {"chien"}}, {QByteArray("a\0b", 3), {}}, {"chantiers", {"chantiers"}}, {"zz?", {"zz?"}}}
            << false << 2;
        // The refusal in the middle must not stop the batch: ab? after it gets its answer.
        QTest::newRow("n1: a message in the middle")
            << "n1" << BatchLines{{"arbre", {"arbre"}}, {"abcdefghi", {"abcdefghi"}}, {"ab?", {"ab?"}}} << true << 1;
        // The tab separates fields for tirage and structure only; here it stays in the text. The
        // last line is bad because the byte 0xC3 announces a second byte that 0x28 cannot be.
        QTest::newRow("pivots: a tab is part of the text, bad UTF-8 last")
            << "pivots" << BatchLines{{"arbre", {"arbre"}}, {"ar\tbre", {"ar\tbre"}}, {"a?", {"a?"}}, {"\xc3\x28", {}}} << true << 2;
        QTest::newRow("rallonges") << "rallonges"
                                   << BatchLines{{"chantier", {"chantier"}}, {"bananes", {"bananes"}}, {"a?", {"a?"}}} << true << 1;
        // A line is the text, one tab and the count, so no tab or two tabs make it bad. The space
        // before the tab is kept, since it is what refills the count.
        QTest::newRow("tirage: missing tab, message, refilled count, a typed [ refused")
            << "tirage"
            << BatchLines{{"rate\t3", {"rate", "3"}},
                          {"rate", {}},
                          {"ab\t2", {"ab", "2"}},
                          {"rate \t2", {"rate ", "2"}},
                          {"ra[e\t3", {"ra[e", "3"}},
                          {"chien\t3\t4", {}},
                          {"chantiers\t8", {"chantiers", "8"}}}
            << true << 2;
        // Five fields separated by four tabs: positions, required letters, forbidden letters,
        // Mini, Maxi. Three tabs make a bad line. Ten positions are different: the line itself is
        // well formed and its single call is the usage error, so it has arguments and is compared
        // with that call.
        QTest::newRow("structure: empty fields, four fields, a length outside 2 to 9, too many positions")
            << "structure"
            << BatchLines{{"Z?*\tE\tRS\t\t4", {"--positions", "Z?*", "--obligatoires", "E", "--interdites", "RS", "--maxi", "4"}},
                          {"A?B\t\t\t\t", {"--positions", "A?B"}},
                          {"\t\t\t", {}},
                          {"*\t\t\t\t12", {"--positions", "*", "--maxi", "12"}},
                          {"ABCDEFGHIJ\t\t\t\t", {"--positions", "ABCDEFGHIJ"}},
                          {"W U\t\t  \t\t", {"--positions", "W U", "--interdites", "  "}},
                          {"\tBAA\t\t3\t4", {"--obligatoires", "BAA", "--mini", "3", "--maxi", "4"}}}
            << true << 2;
    }
    void batchAnswersAsTheSingleCalls()
    {
        QFETCH(QString, command);
        QFETCH(BatchLines, lines);
        QFETCH(bool, lastNewline);
        QFETCH(int, status);
        const QByteArray input = batchInput(lines, lastNewline);
        const Run plain = orlaviMots({command, "-"}, input);
        const Run jsonLines = orlaviMots({"--json", command, "-"}, input);
        QCOMPARE(plain.status, status);
        QCOMPARE(jsonLines.status, status);
        // In JSON the errors travel inside the objects, so standard error has nothing to say.
        QCOMPARE(jsonLines.err, QString());
        const QStringList objects = jsonLines.out.split('\n');
        // One object per input line, bad ones included, so answers can be matched to queries by
        // their place; the extra element is the empty text after the last newline.
        QCOMPARE(objects.size(), lines.size() + 1);
        QCOMPARE(objects.last(), QString());

        // What the plain batch should print is gathered from the single calls as the loop goes,
        // and compared in one piece at the end.
        QString out;
        QString err;
        for (int i = 0; i < lines.size(); ++i) {
            const BatchLine &line = lines.at(i);
            const QString row = QString("line %1").arg(i + 1);
            const QJsonObject answer = QJsonDocument::fromJson(objects.at(i).toUtf8()).object();
            QVERIFY2(!answer.isEmpty(), qPrintable(row + ": " + objects.at(i)));
            // No single call corresponds to a bad line, so its object is checked directly. In
            // plain form it leaves only an empty line on standard output, which keeps the later
            // answers in step.
            if (line.bad()) {
                QVERIFY2(answer.value("statut") == 2, qPrintable(row));
                QVERIFY2(answer.value("erreur").toString().startsWith("orlavi-mots " + command + " : "), qPrintable(row));
                QVERIFY(answer.value("lignes").isNull());
                out += "\n";
                err += prefixed(answer.value("erreur").toString(), i + 1);
                continue;
            }
            const Run single = orlaviMots(QStringList{command} + line.single);
            QVERIFY2(answer.value("statut") == single.status, qPrintable(row));
            // With status 0 or 1 the batch object is that of the single call with "statut" and
            // "erreur" added; both are taken off a copy before the comparison.
            if (single.status <= 1) {
                QJsonObject alike = answer;
                // take gives back an undefined value when the key is absent, and isNull is false
                // for that: "erreur" has to be there and be null.
                QVERIFY2(alike.take("erreur").isNull(), qPrintable(row));
                alike.remove("statut");
                QCOMPARE(alike, json(orlaviMots(QStringList{"--json", command} + line.single)));
                err += prefixed(single.err, i + 1);
            } else {
                // A usage error or a store failure: the first line the single call prints on standard error.
                const QString first = single.err.section('\n', 0, 0);
                QCOMPARE(answer.value("erreur").toString(), first);
                err += prefixed(first, i + 1);
            }
            // An empty line closes each plain answer, whatever its status.
            out += single.out + "\n";
        }
        QCOMPARE(plain.out, out);
        QCOMPARE(plain.err, err);
    }

    // The limit of a line is the README's 1 MiB, wherever the line's end falls in what is read.
    void batchLineLimit_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<QByteArray>("end");
        QTest::addColumn<int>("status");
        QTest::newRow("1 MiB") << (1 << 20) << QByteArray("\n") << 0;
        // The carriage return does not count toward the limit: 1048577 bytes come before the
        // newline, and the line is accepted.
        QTest::newRow("1 MiB and a CR") << (1 << 20) << QByteArray("\r\n") << 0;
        QTest::newRow("1 MiB and a byte") << (1 << 20) + 1 << QByteArray("\n") << 2;
        // 1048576 + 65536 - 1 makes 1114111 bytes, well over the limit, with the newline further
        // along in the input.
        QTest::newRow("one byte short of 1 MiB and 64 KiB") << (1 << 20) + (1 << 16) - 1 << QByteArray("\n") << 2;
        QTest::newRow("1 MiB and a byte, last line without newline") << (1 << 20) + 1 << QByteArray() << 2;
    }
    void batchLineLimit()
    {
        QFETCH(int, length);
        QFETCH(QByteArray, end);
        QFETCH(int, status);
        // A good query goes first, to show that a refused line does not spoil the answer before
        // it.
        const Run run = orlaviMots({"--json", "verifier", "-"}, "chien\n" + QByteArray(length, 'a') + end);
        QCOMPARE(run.status, status);
        const QStringList objects = run.out.split('\n', Qt::SkipEmptyParts);
        // Exactly two answers: the remainder of a line that is too long must not be taken for
        // another query.
        QCOMPARE(objects.size(), 2);
        QCOMPARE(QJsonDocument::fromJson(objects.at(0).toUtf8()).object().value("lignes").toArray(), QJsonArray{"   mot valable"});
        const QJsonObject last = QJsonDocument::fromJson(objects.at(1).toUtf8()).object();
        // The first line succeeds with 0, so the status of the whole batch is that of the long
        // line.
        QCOMPARE(last.value("statut").toInt(), status);
        if (status == 2)
            QCOMPARE(last.value("erreur").toString(), QString("orlavi-mots verifier : la ligne dépasse 1048576 octets"));
    }

    // Usage errors only the shell can make: standard input that cannot be read is no empty
    // batch, and an argument that is not UTF-8 is refused as such, never read as another name.
    void usageErrorsFromTheShell_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("reason"); // how standard error starts after "orlavi-mots : "
        QTest::newRow("input a folder") << R"("$0" verifier - < /)" << "l'entrée standard est un dossier, pas une suite de requêtes\n";
        // The shell's <&- closes standard input before the program starts, which is not the same
        // as an empty input, accepted in batchOfNothing.
        QTest::newRow("input closed") << R"("$0" verifier - <&-)" << "l'entrée standard est fermée\n";
        const QString notUtf8 = QStringLiteral(" » n'est pas du texte UTF-8 valide");
        // The raw string needs the delimiter sh, because the script itself contains a closing
        // parenthesis followed by a quote. printf turns the octal 377 into the byte 0xFF, which
        // the message shows as \xFF.
        QTest::newRow("--dico not UTF-8") << R"sh("$0" --dico "$(printf 'bad\377.db')" verifier chien)sh"
                                          << "l'argument « bad\\xFF.db" + notUtf8;
        QTest::newRow("a Latin-1 text") << R"sh("$0" verifier "$(printf 'caf\351')")sh" << "l'argument « caf\\xE9" + notUtf8;
        // Octal 303 is 0xC3, the first byte of a two-byte character whose second byte is missing
        // at the end of the argument.
        QTest::newRow("a cut character") << R"sh("$0" verifier "$(printf 'caf\303')")sh" << "l'argument « caf\\xC3" + notUtf8;
    }
    void usageErrorsFromTheShell()
    {
        QFETCH(QString, script);
        QFETCH(QString, reason);
        const Run run = orlaviMotsFromShell(script);
        QCOMPARE(run.status, 2);
        QCOMPARE(run.out, QString());
        // Only the start is compared, so more text may follow the reason.
        QVERIFY2(run.err.startsWith("orlavi-mots : " + reason), qPrintable(run.err));
    }

    // A per-user dictionary, or its folder, that stands there but cannot be read is named, and
    // no other dictionary answers in its place; run as a user that root's rights do not cover.
    void unreadablePerUserDictionary_data()
    {
        QTest::addColumn<QString>("unreadable"); // under the data folder
        QTest::newRow("the folder") << "Orlavi";
        QTest::newRow("the file") << "Orlavi/bd2pass4.db";
    }
    void unreadablePerUserDictionary()
    {
        QFETCH(QString, unreadable);
        QTemporaryDir home;
        const QString own = home.filePath("Orlavi/bd2pass4.db");
        QVERIFY(QDir().mkpath(home.filePath("Orlavi")));
        // The temporary store lasts until the end of this statement, long enough to be copied. It
        // lacks MAISON, so a "mot valable" below could only come from another dictionary.
        QVERIFY(QFile::copy(FixtureStore({"ZAKOU", "AI"}).path(), own));
        const auto everyone = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
            | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
        // QTemporaryDir makes its folder for the owner alone. Opening the way down for everyone
        // leaves the one path closed below as the only obstacle for the other user.
        QVERIFY(QFile::setPermissions(home.path(), everyone));
        QVERIFY(QFile::setPermissions(home.filePath("Orlavi"), everyone));
        // Takes all rights away. On the folder, even looking for the file inside fails; on the
        // file, it can be seen but not opened.
        QVERIFY(QFile::setPermissions(home.filePath(unreadable), QFileDevice::Permissions()));
        // Permission bits do not hold root back, so a test run as root hands the program to user
        // 65534; any other user needs no prefix.
        const QString user = geteuid() == 0 ? QStringLiteral("setpriv --reuid=65534 --regid=65534 --clear-groups -- ") : QString();
        for (const QString &arguments : {QStringLiteral("verifier maison"), QStringLiteral("--version"), QStringLiteral("verifier -")}) {
            // Only the batch needs the piped word; the same command serves the two other forms.
            const Run run = orlaviMotsFromShell("printf 'maison\\n' | " + user + "\"$0\" " + arguments, home.path());
            QVERIFY2(run.status == 3, qPrintable(arguments + ": " + QString::number(run.status) + " " + run.out + run.err));
            // "lettres :" would be the word counts that --version prints for a dictionary it has
            // opened.
            QVERIFY2(!run.out.contains("mot valable") && !run.out.contains("lettres :"), qPrintable(run.out));
            if (arguments != QLatin1String("verifier -"))
                QVERIFY2(run.err.contains("Le dictionnaire ne peut pas être lu : " + own), qPrintable(run.err));
        }
        // Gives the rights back so that QTemporaryDir can empty and remove the folder.
        QFile::setPermissions(home.filePath(unreadable), everyone);
    }

    // A crash after a search gives none of the dictionary's secrets away: the process leaves no
    // core file, or one without any form of the password or the key.
    void crashLeavesNoSecret()
    {
        QTemporaryDir folder;
        {
            // Crashes a harmless process in the same way first. Without this control, finding no
            // core file later could simply mean that the system writes none.
            QProcess control;
            allowCoreFile(control, folder.path());
            control.start("/bin/sleep", {"30"});
            QVERIFY(control.waitForStarted());
            ::kill(pid_t(control.processId()), SIGSEGV);
            control.waitForFinished();
            const QStringList cores = coreFiles(folder.path());
            if (cores.isEmpty())
                QSKIP("this system writes no core file into the working folder (see /proc/sys/kernel/core_pattern)");
            // The control's core files go away, so that those found later come from orlavi-mots.
            for (const QString &core : cores)
                QFile::remove(folder.filePath(core));
        }
        QProcess mots;
        allowCoreFile(mots, folder.path());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_DATA_HOME", dataHome().path());
        mots.setProcessEnvironment(environment);
        // Batch mode keeps the program running: its input is left open after the query, so it
        // waits for another line with the dictionary in use when the signal comes.
        mots.start(buildProgram("orlavi-mots"), {"--dico", realDictionary().path, "anagrammes", "-"});
        mots.write("chien\n");
        QByteArray answer;
        while (!answer.endsWith("\n\n") && mots.waitForReadyRead(60000))
            answer += mots.readAllStandardOutput();
        // Finding an anagram proves that the dictionary was decrypted, so the password and the key
        // have really been in this process.
        QVERIFY2(answer.contains("NICHE"), answer.constData());
        ::kill(pid_t(mots.processId()), SIGSEGV);
        QVERIFY(mots.waitForFinished()); // killed, or ended by a sanitizer's own handler
        // Computed from the same store that was given to --dico above, as the salt and so the keys
        // depend on the file.
        const auto forms = secretForms(realDictionary());
        // No core file means no pass through the loop, which is one of the two accepted outcomes.
        for (const QString &core : coreFiles(folder.path())) {
            const QByteArray bytes = [&] { QFile f(folder.filePath(core)); f.open(QIODevice::ReadOnly); return f.readAll(); }();
            for (const auto &[name, form] : forms)
                QVERIFY2(!bytes.contains(form), qPrintable(name + " in the core file"));
        }
    }

    void batchOfNothing()
    {
        // The input defaults to nothing at all. That is a batch without queries, unlike one empty
        // line, which is a query and gets an answer.
        const Run run = orlaviMots({"--json", "verifier", "-"});
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, QString());
    }

    // $XDG_DATA_HOME/Orlavi/bd2pass4.db comes before the dictionary beside the program; --dico
    // before both; a damaged one is named in the message; once removed, the shipped one is back.
    void perUserDictionary()
    {
        QTemporaryDir home;
        const QString own = home.filePath("Orlavi/bd2pass4.db");
        QVERIFY(QDir().mkpath(home.filePath("Orlavi")));
        // ZAKOU is only in this store and tells which dictionary answered. The three words give
        // the counts checked below: one of 2 letters, two of 5, three in all.
        const FixtureStore fixture({"ZAKOU", "CHIEN", "AI"});
        QVERIFY(QFile::copy(fixture.path(), own));

        QCOMPARE(orlaviMots({"verifier", "zakou"}, {}, home.path()).out, QString("   mot valable\n"));
        const Run version = orlaviMots({"--version"}, {}, home.path());
        QCOMPARE(version.status, 0);
        QVERIFY2(version.out.contains("Dictionnaire : " + own + "\n  2 lettres : 1\n  3 lettres : 0\n"), qPrintable(version.out));
        QVERIFY2(version.out.contains("  5 lettres : 2\n") && version.out.endsWith("  en tout : 3\n"), qPrintable(version.out));
        QCOMPARE(orlaviMots({"--dico", realDictionary().path, "verifier", "zakou"}, {}, home.path()).out, QString("mot non valide\n"));

        QVERIFY(QFile::remove(own));
        QFile damaged(own);
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write(QByteArray(8192, '\x5a'));
        // Closed before the program runs, so that the bytes are in the file when it is opened.
        damaged.close();
        // CHIEN is in the shipped dictionary as well, so a program that quietly turned to that one
        // would answer with 0 instead of 3.
        const Run failing = orlaviMots({"verifier", "chien"}, {}, home.path());
        QCOMPARE(failing.status, 3);
        QVERIFY2(failing.err.startsWith("orlavi-mots : ") && failing.err.contains(own), qPrintable(failing.err));
        const Run batch = orlaviMots({"--json", "verifier", "-"}, "chien\nmaison\n", home.path());
        QCOMPARE(batch.status, 3);
        // The failure is repeated for the lines of the batch, with the path in "erreur".
        for (const QString &object : batch.out.split('\n', Qt::SkipEmptyParts)) {
            const QJsonObject answer = QJsonDocument::fromJson(object.toUtf8()).object();
            QCOMPARE(answer.value("statut").toInt(), 3);
            QVERIFY(answer.value("erreur").toString().contains(own));
        }
        const Run versionFailing = orlaviMots({"--version"}, {}, home.path());
        QCOMPARE(versionFailing.status, 3);
        // Even when it fails, --version still tells on standard output which dictionary it tried.
        QVERIFY(versionFailing.out.contains("Dictionnaire : " + own + "\n"));

        QVERIFY(QFile::remove(own));
        QCOMPARE(orlaviMots({"verifier", "zakou"}, {}, home.path()).out, QString("mot non valide\n"));
        QCOMPARE(orlaviMots({"verifier", "chien"}, {}, home.path()).out, QString("   mot valable\n"));
        // The program prints an absolute path, so the expected one is made absolute too.
        QVERIFY(orlaviMots({"--version"}, {}, home.path()).out.contains("Dictionnaire : " + QFileInfo(realDictionary().path).absoluteFilePath() + "\n"));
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
        // Lines of the form "+S = ARBRES" are all words, so nothing has to be left out.
        QTest::newRow("n1 of eight jokers") << QStringList{"n1", "????????"} << QStringList{};
    }
    void fullListsNeverClaimMore()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, otherLines);
        const Run run = orlaviMots(QStringList{"--json"} + arguments);
        // A list cut short gives status 1 although it holds lines, so a caller can tell it from a
        // full answer.
        QCOMPARE(run.status, 1);
        const QJsonObject answer = json(run);
        QCOMPARE(answer.value("message").toString(), QString("Impossible d'afficher plus de 32736 mots\nVeuillez affiner vos crit\u00e8res SVP"));
        const QStringList lines = answer.value("lignes").toVariant().toStringList();
        // The limit applies to lines, headings and separators included, which is why the number of
        // words can be lower.
        QCOMPARE(lines.size(), 32736);
        // The words the lines show, each once: a rallonge may have a line in two sections.
        QSet<QString> words;
        for (const QString &line : lines) {
            if (otherLines.contains(line))
                continue;
            // An n1 line holds its word after the equals sign; other lines are the word itself,
            // perhaps with spaces and hyphens.
            QString word = line.contains(" = ") ? line.section(" = ", 1) : line;
            // "  B-AN-ANES" and "BAN-AN-ES" both come down to BANANES, which the set holds once.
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
        // This list has no heading, so all 32736 lines kept are words and the count equals the
        // limit.
        QCOMPARE(lines.at(32736), QString("32736 mots (liste incompl\u00e8te)"));
        // In plain form the words stay on standard output and the warning goes to standard error,
        // so the list can be piped without it.
        QCOMPARE(run.err, QString("Impossible d'afficher plus de 32736 mots\nVeuillez affiner vos crit\u00e8res SVP\n"));
    }
};

// Processes are started and no widget is shown, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestSearchCommands)
#include "test_search_commands.moc"
