// The board lexicon file: what it holds, and every damaged, truncated, foreign or other-version
// file refused with its French message, never a crash.
#include "board/Lexicon.h"
#include "board/LexiconWriter.h"
#include "board/Board.h"
#include "board/MoveGenerator.h"
#include "board/Rack.h"

#include <QTemporaryDir>
#include <QtTest>
#include <cstring>

namespace {

// Feeds the lexicon reader sound, damaged and patched bytes and checks what it answers. Except for
// the empty and foreign rows, each data row starts from LexiconWriter::build(Words); putU32
// overwrites a field at a fixed offset, and resealed renews the checksum where a row has to get
// past that test. Damaged images reach Lexicon::open through a file, patched ones go straight to
// Lexicon::fromBytes and on into MoveGenerator. The offsets are plain numbers, so a change of the
// header layout must be followed here. Of the ten words seven are held: the 16-letter one, the
// lowercase one and X stay out.
const std::vector<std::string> Words = {"MOT", "MOTS", "OS", "AS", "TARE", "ARBRES", "ANTICONSTITUTION", "ABRICOTIERS", "mot", "X"};

// Overwrites four bytes in place, low byte first: 64 becomes 40 00 00 00 in hexadecimal. The
// string does not grow, so at + 3 must already lie inside it.
void putU32(std::string &bytes, std::size_t at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + std::size_t(i)] = char((v >> (8 * i)) & 0xFF);
}

std::uint32_t wordAt(const std::string &bytes, std::size_t at)
{
    std::uint32_t v = 0;
    // Goes from the high byte down. Without the cast, a char of 0x80 or more could be negative and
    // its sign bits would spoil the bytes gathered before it.
    for (int i = 3; i >= 0; --i)
        v = v << 8 | std::uint8_t(bytes[at + std::size_t(i)]);
    return v;
}

// The bytes with their checksum made right again, as a forger would.
std::string resealed(std::string bytes)
{
    // An image shorter than the header would make this subtraction wrap, so callers pass whole
    // ones. The header is not summed: a field changed there leaves the sum as it was.
    std::vector<std::uint32_t> words((bytes.size() - LexiconFormat::HeaderBytes) / 4);
    std::memcpy(words.data(), bytes.data() + LexiconFormat::HeaderBytes, words.size() * 4);
    const std::uint64_t sum = LexiconFormat::checksum(words.data(), words.size());
    // The 64-bit sum is stored in two halves, the low one first.
    putU32(bytes, 88, std::uint32_t(sum));
    putU32(bytes, 92, std::uint32_t(sum >> 32));
    return bytes;
}

} // namespace

class TestBoardLexicon : public QObject
{
    Q_OBJECT

private slots:
    void holdsTheWordsOfTwoToFifteenLetters()
    {
        const Lexicon lexicon = Lexicon::fromBytes(LexiconWriter::build(Words));
        for (const char *word : {"MOT", "MOTS", "OS", "AS", "TARE", "ARBRES", "ABRICOTIERS"})
            QVERIFY2(lexicon.contains(word), word);
        // Near misses: MO and ARBRE only begin held words, MOTSS runs past one, and SO is OS
        // reversed.
        for (const char *word : {"MO", "MOTSS", "S", "", "ANTICONSTITUTION", "mot", "X", "ARBRE", "SO"})
            QVERIFY2(!lexicon.contains(word), word);
        QCOMPARE(lexicon.wordCount(2), 2);
        QCOMPARE(lexicon.wordCount(11), 1);
        QCOMPARE(lexicon.wordCount(16), 0);
        QCOMPARE(lexicon.wordCount(), 7);
        // A lexicon built from nothing and one built from an empty list both have to answer no
        // rather than fail.
        QVERIFY(!Lexicon().contains("MOT"));
        QVERIFY(!Lexicon::fromBytes(LexiconWriter::build({})).contains("MOT"));
    }

    void fileWrittenThenOpened()
    {
        QTemporaryDir dir;
        const std::string path = dir.filePath("lexique.gaddag").toStdString();
        QCOMPARE(QString::fromStdString(LexiconWriter::writeFile(LexiconWriter::build(Words), path)), QString());
        const Lexicon lexicon = Lexicon::open(path);
        QVERIFY(lexicon.contains("ARBRES"));
        QVERIFY(!QFile::exists(QString::fromStdString(path + ".tmp")));
    }

    void damagedFilesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        const std::string good = LexiconWriter::build(Words);
        auto row = [](const char *name, const std::string &bytes, const char *reason) {
            QTest::newRow(name) << QByteArray(bytes.data(), qsizetype(bytes.size())) << QString::fromUtf8(reason);
        };
        row("empty file", "", "ce n'est pas un lexique d'Orlavi");
        row("foreign file", "SQLite format 3\0 and more bytes than a header holds, surely", "ce n'est pas un lexique d'Orlavi");
        row("magic only", good.substr(0, 8), "le fichier est tronqué");
        row("header cut", good.substr(0, 60), "le fichier est tronqué");
        // The two wrong lengths have different messages: too few bytes is a truncated file, too
        // many a size that contradicts the header.
        row("edges cut", good.substr(0, good.size() - 8), "le fichier est tronqué");
        row("bytes added", good + "more", "sa taille ne correspond pas à son en-tête");
        std::string version = good;
        putU32(version, 8, 1);
        row("older version", version,
            "il est de la version 1 du format, ce programme lit la version 3 ; reconstruisez-le avec orlavi-dico");
        putU32(version, 8, 2);
        row("previous version", version,
            "il est de la version 2 du format, ce programme lit la version 3 ; reconstruisez-le avec orlavi-dico");
        std::string header = good;
        putU32(header, 12, 64);
        row("header size", header, "son en-tête est endommagé");
        std::string counts = good;
        // The counts by word length start at 16, four bytes each, so length 1 sits at 20.
        // One-letter words are not held, so any count there is refused.
        putU32(counts, 16 + 4, 5); // words of 1 letter
        row("count of one-letter words", counts, "son en-tête est endommagé");
        std::string flipped = good;
        // This byte belongs to the last 32-bit word. The image is not resealed, so the checksum is
        // what refuses it.
        flipped[flipped.size() - 3] = char(flipped[flipped.size() - 3] ^ 0x10);
        row("one bit flipped", flipped, "il est endommagé (somme de contrôle fausse)");
        std::string padding = good;
        // With the sum renewed, only the structure check is left to refuse this row and those
        // after it.
        putU32(padding, padding.size() - 4 * 3, 7);
        row("padding not zero, resealed", resealed(padding), "sa structure est endommagée");
        std::string placeholder = good;
        putU32(placeholder, LexiconFormat::HeaderBytes, 1);
        row("placeholder not zero, resealed", resealed(placeholder), "sa structure est endommagée");
        std::string root = good;
        putU32(root, 84, std::uint32_t((good.size() - LexiconFormat::HeaderBytes) / 4 - 2)); // in the padding
        row("root in the padding, resealed", resealed(root), "sa structure est endommagée");
        std::string noRoot = good;
        // Root 0 would be the placeholder word, so it can only mean an empty lexicon, while the
        // counts still announce words.
        putU32(noRoot, 84, 0);
        row("words but no root, resealed", resealed(noRoot), "sa structure est endommagée");
    }
    void damagedFilesAreRefused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = dir.filePath("lexique.gaddag");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // Closing flushes the buffered bytes; opened before that, the file could be shorter than
        // the row says.
        file.close();
        try {
            Lexicon::open(path.toStdString());
            QFAIL("the file was accepted");
        } catch (const LexiconError &error) {
            // Giving path and reason to one arg call keeps a % in the path from being taken for a
            // placeholder.
            QCOMPARE(QString::fromUtf8(error.what()),
                     QStringLiteral("Le lexique de la grille %1 est inutilisable : %2.").arg(path, reason));
        }
    }

    // A forged file with a right checksum is read, but no walk leaves its nodes: an edge off the
    // file is not followed, a node mask with every bit set or a root inside a node reads other
    // words as a node, an edge back to its own node cannot make a walk loop, a separator whose
    // node counts no edge is read from inside the node.
    void forgedFilesAreWalkedInsideTheirNodes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // True where MOT must still be found despite the patch. False asks nothing about MOT: the
        // calls only have to return.
        QTest::addColumn<bool>("keepsMot");
        const std::string good = LexiconWriter::build(Words);
        const std::size_t words = (good.size() - LexiconFormat::HeaderBytes) / 4;
        auto row = [](const char *name, const std::string &bytes, bool keepsMot) {
            QTest::newRow(name) << QByteArray(bytes.data(), qsizetype(bytes.size())) << keepsMot;
        };
        std::string off = good;
        // The placeholder and the padding keep their zeros, since otherwise the structure check
        // would refuse the image before any walk.
        for (std::size_t w = 1; w < words - LexiconFormat::PaddingWords; ++w) // every word of the nodes leads off the file
            putU32(off, LexiconFormat::HeaderBytes + 4 * w, 0xFFFFFFFFu);
        row("every edge off the file", resealed(off), false);
        std::string last = good;
        // An edge holds its target shifted left by one, with a flag in the low bit: target 99 is
        // stored as 199.
        putU32(last, LexiconFormat::HeaderBytes + 4 * 2, std::uint32_t(words - 1) << 1 | 1u); // into the padding
        row("edge into the padding", resealed(last), true);
        std::string mask = good;
        putU32(mask, LexiconFormat::HeaderBytes + 4, 0xFFFFFFFFu);
        row("node mask with every bit set", resealed(mask), true);
        std::string root = good;
        putU32(root, 84, 2);
        row("root inside a node", resealed(root), false);
        std::string loop = good;
        const std::uint32_t rootNode = wordAt(good, 84);
        // A node's top five bits count its edges, which fill the words right after it: with 3
        // edges, rootNode + 1 to rootNode + 3.
        const std::uint32_t rootEdges = wordAt(good, LexiconFormat::HeaderBytes + 4 * rootNode) >> 27;
        for (std::uint32_t k = 1; k <= rootEdges; ++k) // the root's edges lead back to the root
            putU32(loop, LexiconFormat::HeaderBytes + 4 * (rootNode + k), rootNode << 1 | 1u);
        row("edges back to the root", resealed(loop), false);
        std::string uncounted = good;
        for (std::uint32_t k = 1; k <= rootEdges; ++k) { // the nodes after one letter, their separator kept, count no edge
            // Targets are read from good, not from the copy being patched, so an earlier step
            // cannot mislead a later one.
            const std::uint32_t node = wordAt(good, LexiconFormat::HeaderBytes + 4 * (rootNode + k)) >> 1;
            const std::size_t at = LexiconFormat::HeaderBytes + 4 * node;
            putU32(uncounted, at, wordAt(good, at) & LexiconFormat::SymbolBits);
        }
        row("separators of nodes that count no edge", resealed(uncounted), false);
    }
    void forgedFilesAreWalkedInsideTheirNodes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, keepsMot);
        const Lexicon lexicon = Lexicon::fromBytes(bytes.toStdString());
        if (keepsMot)
            QVERIFY(lexicon.contains("MOT"));
        // The answers are dropped, since a patched image may give wrong ones; what counts is that
        // each call ends.
        for (const char *word : {"MOT", "ANTICONSTITUTION", "ZZZZZZZZZZZZZZZ", "AA"})
            (void)lexicon.contains(word);
        Board board;
        board.set(7, 7, Tile{'M', false});
        board.set(7, 8, Tile{'O', false});
        board.set(7, 9, Tile{'T', false});
        const MoveGenerator generator(lexicon);
        for (const char *rack : {"ASTRE??", "MOTS"}) {
            (void)generator.generate(Board(), Rack::parse(rack));
            (void)generator.generate(board, Rack::parse(rack));
        }
    }

    void missingAndUnreadableFilesAreNamed()
    {
        QTemporaryDir dir;
        const QString missing = dir.filePath("absent.gaddag");
        try {
            Lexicon::open(missing.toStdString());
            QFAIL("a missing file was accepted");
        } catch (const LexiconError &error) {
            QCOMPARE(QString::fromUtf8(error.what()), QStringLiteral("Le lexique de la grille %1 est introuvable.").arg(missing));
        }
        try {
            Lexicon::open(dir.path().toStdString());
            QFAIL("a folder was accepted");
        } catch (const LexiconError &error) {
            QCOMPARE(QString::fromUtf8(error.what()),
                     QStringLiteral("Le lexique de la grille %1 est inutilisable : ce n'est pas un fichier.").arg(dir.path()));
        }
    }
};

// Runs without a QCoreApplication, so the code tested here must not need one. The .moc include is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_APPLESS_MAIN(TestBoardLexicon)
#include "test_board_lexicon.moc"
