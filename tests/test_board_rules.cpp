// The rules of the board, on positions whose scores were worked out by hand: each premium, cross
// words, jokers, the scrabble, moves through tiles, parallel plays, the first move; and the
// refusals of bad moves, positions and draws with their messages.
#include "board/Board.h"
#include "board/MoveCheck.h"
#include "board/MoveGenerator.h"
#include "board/Position.h"
#include "board/PositionError.h"
#include "board/Rack.h"
#include "tests/support/BoardFixture.h"

#include <QtTest>
#include <algorithm>

namespace {

// Puts short texts through the rules and compares scores, listings and whole French messages.
// Positions come from a move list, through played(), or from a grid of 15 lines; a move is judged
// by MoveCheck::check and, when legal, looked up in what MoveGenerator lists, so the two have to
// agree. A coordinate with its letter first, as H8, runs along a row; with its number first, as
// 8H, down a column. A lowercase letter is a joker. Expected results depend on exactly these
// words: adding TE, for instance, would make the refused move I9 SE legal.
const std::vector<std::string> Words = {"MOT",  "MOTS", "MA",      "OS",      "AS",       "SA",  "TA",
                                        "ETAT", "TARE", "ARBRES",  "CHEVAUX", "MARCHA",   "MARCHAND",
                                        "ET",   "EST",     "ES",      "SE"};

// Plays the lines in order through Position::fromMoves and keeps only the board. A refused line
// throws PositionError, and an empty text gives the empty board that the first-move rows start
// from.
Board played(const std::string &moves, const Lexicon &lexicon)
{
    return Position::fromMoves(moves, lexicon).board;
}

// Reads the bytes as UTF-8, so that accented French messages compare character by character with
// the expected QString.
QString text(const std::string &s)
{
    return QString::fromStdString(s);
}

} // namespace

class TestBoardRules : public QObject
{
    Q_OBJECT

private:
    // Built once with the test object and shared by the tests that need words. refusedDraws makes
    // its own, because TAXE is not in Words.
    Lexicon m_lexicon = fixtureLexicon(Words);

private slots:
    void premiumsFollowTheBoard_data()
    {
        QTest::addColumn<QString>("square");
        QTest::addColumn<int>("premium");
        QTest::newRow("A1 word x3") << "A1" << int(Premium::TripleWord);
        QTest::newRow("O8 word x3") << "O8" << int(Premium::TripleWord);
        QTest::newRow("H8 centre word x2") << "H8" << int(Premium::DoubleWord);
        QTest::newRow("N14 word x2") << "N14" << int(Premium::DoubleWord);
        QTest::newRow("E11 word x2") << "E11" << int(Premium::DoubleWord);
        QTest::newRow("F10 letter x3") << "F10" << int(Premium::TripleLetter);
        QTest::newRow("N6 letter x3") << "N6" << int(Premium::TripleLetter);
        QTest::newRow("D15 letter x2") << "D15" << int(Premium::DoubleLetter);
        QTest::newRow("L8 letter x2") << "L8" << int(Premium::DoubleLetter);
        QTest::newRow("I13 letter x2") << "I13" << int(Premium::DoubleLetter);
        QTest::newRow("H2 plain") << "H2" << int(Premium::None);
        QTest::newRow("G8 plain") << "G8" << int(Premium::None);
    }
    void premiumsFollowTheBoard()
    {
        QFETCH(QString, square);
        QFETCH(int, premium);
        // The letter gives the row and the rest the column, both counted from 0: N14 is row 13,
        // column 13. Taking everything after the letter allows for two-digit columns.
        const int row = square.at(0).unicode() - 'A';
        const int column = square.mid(1).toInt() - 1;
        QCOMPARE(int(Board::premium(row, column)), premium);
    }

    // Complements the sampled squares above: a premium missing or added anywhere on the board
    // changes a total. The 17 double words include the centre, and the four totals make 61,
    // leaving 164 plain squares.
    void premiumCountsMatchTheBoard()
    {
        // Indexed by the value of Premium, so those values have to stay within 0 to 4; one more
        // kind needs a longer array.
        int counts[5] = {};
        for (int r = 0; r < Board::Size; ++r)
            for (int c = 0; c < Board::Size; ++c)
                ++counts[int(Board::premium(r, c))];
        QCOMPARE(counts[int(Premium::TripleWord)], 8);
        QCOMPARE(counts[int(Premium::DoubleWord)], 17);
        QCOMPARE(counts[int(Premium::TripleLetter)], 12);
        QCOMPARE(counts[int(Premium::DoubleLetter)], 24);
    }

    // Each row: the moves played before, the draw, the move, its coordinate and word as listed,
    // and its score counted by hand. The generator must list the same move with the same score.
    void scoresWorkedByHand_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("rack");
        QTest::addColumn<QString>("move");
        // The word as it is listed, with jokers in lowercase, including those that were on the
        // board before the move.
        QTest::addColumn<QString>("word");
        // The cross words joined by spaces, in the order the move returns them; empty when the new
        // tiles form none.
        QTest::addColumn<QString>("crossWords");
        QTest::addColumn<int>("score");
        // (M2 + O1 + T1) x 2 for the centre.
        QTest::newRow("first move on the centre") << "" << "MOT" << "H8 MOT" << "MOT" << "" << 8;
        // Down column 8 the M still falls on the centre and the other two squares are plain, so
        // the score is again (2 + 1 + 1) x 2.
        QTest::newRow("first move, vertical copy") << "" << "MOT" << "8H MOT" << "MOT" << "" << 8;
        // A on H4 (letter x2) and E on the centre: (2 + 1 + 3 + 1 + 1 + 1) x 2.
        QTest::newRow("letter x2 and word x2") << "" << "ARBRES" << "H4 ARBRES" << "ARBRES" << "" << 18;
        // H on L8 (letter x2), M on the centre: (2 + 1 + 1 + 3 + 8 + 1) x 2.
        QTest::newRow("vertical first move") << "" << "MARCHA" << "8H MARCHA" << "MARCHA" << "" << 32;
        // T on F10 (letter x3), the T of MOT already there: 1 + 3 + 1 + 1.
        QTest::newRow("letter x3") << "H8 MOT" << "ETA" << "10E ETAT" << "ETAT" << "" << 6;
        // N on N8, D on O8 (word x3): (2 + 1 + 1 + 3 + 4 + 1 + 1 + 2) x 3, the old premiums spent.
        QTest::newRow("word x3 through old premiums") << "8H MARCHA" << "ND" << "8H MARCHAND" << "MARCHAND" << "" << 45;
        // Under MOT: AS = 1 + 1x2 (I9), MA = 2 + 1, OS = 1 + 1x2.
        QTest::newRow("parallel play, two cross words") << "H8 MOT" << "AS" << "I8 AS" << "AS" << "MA OS" << 9;
        // T on J6 (letter x3), the R of MARCHA inside: 3 + 1 + 1 + 1.
        QTest::newRow("through a tile on the board") << "8H MARCHA" << "TAE" << "J6 TARE" << "TARE" << "" << 6;
        // C3 H4 E1x2 V4 A1 U1 X10 = 25, x2 for the centre, + 50.
        QTest::newRow("scrabble") << "" << "CHEVAUX" << "H2 CHEVAUX" << "CHEVAUX" << "" << 100;
        // The joker's X on the centre scores nothing and still doubles: (3 + 4 + 2 + 4 + 1 + 1) x 2 + 50.
        QTest::newRow("joker on a premium") << "" << "CHEVAU?" << "H2 CHEVAUx" << "CHEVAUx" << "" << 80;
        // S after MOT: the word MOTS is 2 + 1 + 1 + 1, no premium under S (H11).
        QTest::newRow("one tile hooked") << "H8 MOT" << "S" << "H8 MOTS" << "MOTS" << "" << 5;
        // A joker on the board counts 0 in a new word: mOT + S.
        QTest::newRow("joker already on the board") << "H8 mOT" << "S" << "H8 MOTS" << "mOTS" << "" << 3;
    }
    void scoresWorkedByHand()
    {
        QFETCH(QString, before);
        QFETCH(QString, rack);
        QFETCH(QString, move);
        QFETCH(QString, word);
        QFETCH(QString, crossWords);
        QFETCH(int, score);
        // This board stays as it was before the move: word, crossWords and the generator below all
        // need the position without the new tiles.
        const Board board = played(before.toStdString(), m_lexicon);
        const Rack draw = Rack::parse(rack.toStdString());
        const MoveCheck::Result checked = MoveCheck::check(move.toStdString(), board, &draw, m_lexicon);
        // Checked first, so that a wrong refusal shows its reason instead of a puzzling score
        // mismatch.
        QVERIFY2(checked.legal, checked.reason.c_str());
        QCOMPARE(checked.move.score, score);
        // Letters already laid are taken from the board, not from the typed text: H8 MOTS typed
        // over mOT has to come back as mOTS.
        QCOMPARE(text(checked.move.word(&board)), word);
        // The part before the space is the coordinate as typed, so the move must keep the
        // direction it was written in.
        QCOMPARE(text(checked.move.coordinate()), move.section(' ', 0, 0));
        QStringList cross;
        for (const std::string &w : checked.move.crossWords(board))
            cross << text(w);
        QCOMPARE(cross.join(' '), crossWords);

        const std::vector<Move> moves = MoveGenerator(m_lexicon).generate(board, draw);
        // The search relies on the equality of Move, so what that operator compares decides what
        // counts as the same move here.
        const auto found = std::find(moves.begin(), moves.end(), checked.move);
        QVERIFY2(found != moves.end(), "the generator does not list the move");
        // Equal neighbours are accepted; the test fails only when a move comes before the one
        // listed ahead of it.
        QVERIFY(std::is_sorted(moves.begin(), moves.end(), comesBefore));
    }

    void emptyBoardListsBothDirectionsAndSinglesOnce()
    {
        // With M, O and T, the only word of the list that can be laid is MOT.
        const std::vector<Move> first = MoveGenerator(m_lexicon).generate(Board(), Rack::parse("MOT"));
        QStringList listed;
        for (const Move &m : first)
            listed << text(m.coordinate() + " " + m.word());
        // Every placement of MOT and MA... covering H8, each in both directions.
        QVERIFY(listed.contains("H8 MOT") && listed.contains("8H MOT") && listed.contains("H6 MOT") &&
                listed.contains("6H MOT") == false);
        // 8F puts M, O and T on F8, G8 and H8, the highest vertical start that still covers the
        // centre.
        QCOMPARE(listed.count("8F MOT"), 1);
        // The word can cover H8 with any of its three letters, in two directions, hence six moves.
        QCOMPARE(first.size(), std::size_t(3 * 2 + 0)); // MOT at H6 H7 H8 and 8F 8G 8H; no TO, OT, MO here

        // S both hooks MOT (MOTS) and makes OS under O: one move, written along its longer word.
        const Board board = played("H8 MOT", m_lexicon);
        const std::vector<Move> hooks = MoveGenerator(m_lexicon).generate(board, Rack::parse("S"));
        QStringList singles;
        for (const Move &m : hooks)
            singles << text(m.coordinate() + " " + m.word());
        // The whole list is compared, order included. S lands on two different squares: H11, to
        // end MOTS for 5 points, and I9 under the O, to make OS for 1 + 1x2 = 3.
        QCOMPARE(singles, QStringList({"H8 MOTS", "9H OS"}));
    }

    void jokerLettersAreSeparateMoves()
    {
        // One joker beside one S leaves five words of the list: AS, ES, OS, SA and SE, the joker
        // standing for the other letter each time.
        const std::vector<Move> moves = MoveGenerator(m_lexicon).generate(Board(), Rack::parse("?S"));
        QStringList listed;
        for (const Move &m : moves)
            listed << text(m.coordinate() + " " + m.word());
        // aS, Sa, eS, Se... each joker letter its own move, in both directions and both squares.
        QVERIFY(listed.contains("H8 aS") && listed.contains("H7 aS") && listed.contains("8H aS"));
        QVERIFY(listed.contains("H8 eS") && listed.contains("H8 Sa") && listed.contains("H8 Se"));
        // A capital means a real tile. The draw holds no A, so the word may appear only with its
        // joker, as aS.
        QVERIFY(!listed.contains("H8 AS"));
    }

    // Several rows break more than one rule, so their messages also fix which check speaks first.
    // Changing the order of the checks can fail a row although the move is still refused.
    void refusedMoves_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("move");
        QTest::addColumn<QString>("reason");
        QTest::newRow("not connected") << "H8 MOT" << "A1 AS" << "le coup n'est pas relié aux lettres de la grille";
        // The joker does not help, since a capital Z asks for a real tile. ZZ is not in the list
        // either, but the missing letters are reported first.
        QTest::newRow("letters not on the rack") << "H8 MOT" << "I8 ZZ" << "lettres absentes du tirage AES? : ZZ";
        // Lowercase letters ask for two jokers and the draw has one, so a single ? is reported as
        // missing.
        QTest::newRow("two jokers wanted") << "H8 MOT" << "I8 as" << "lettres absentes du tirage AES? : ?";
        // The E under the O would also make OE, unknown too; the main word is the one reported.
        QTest::newRow("word not in the lexicon") << "H8 MOT" << "I8 AE" << "le mot AE n'est pas dans le lexique";
        // SE is in the list, and so is OS, made by the S under the O. Only the E under the T
        // fails, with TE.
        QTest::newRow("cross word not in the lexicon")
            << "H8 MOT" << "I9 SE" << "le mot TE n'est pas dans le lexique";
        QTest::newRow("first move off the centre") << "" << "G1 SA" << "le premier coup doit passer par la case centrale H8";
        QTest::newRow("unreadable coordinate")
            << "" << "Z9 SA"
            << "coordonnée illisible « Z9 » : une ligne A-O puis une colonne 1-15 (H4) pour un mot horizontal, la "
               "colonne puis la ligne (4H) pour un mot vertical";
        QTest::newRow("no word") << "" << "H8" << "écrivez le coup comme « H4 MOT » (horizontal) ou « 4H MOT » (vertical)";
        // MO would stop at H9 while the T on H10 continues it, so the word really formed is MOT.
        QTest::newRow("word cut short") << "H8 MOT" << "H8 MO"
                                        << "la case H10 après le mot porte déjà une lettre : écrivez le mot entier";
        // From column 14 three letters need a column 16. SAS is also missing from the list and
        // wants two S, but the edge is reported first.
        QTest::newRow("off the board") << "H8 MOT" << "H14 SAS" << "le mot SAS sort de la grille";
        QTest::newRow("other letter on a square") << "H8 MOT" << "H8 MAT" << "la case H9 porte déjà O, pas A";
        QTest::newRow("nothing laid") << "H8 MOT" << "H8 MOT" << "le coup ne pose aucune lettre : toutes ses cases sont déjà occupées";
        QTest::newRow("digit in the word") << "" << "H8 S4" << "le mot « S4 » ne doit avoir que des lettres (en minuscules pour les jokers)";
    }
    void refusedMoves()
    {
        QFETCH(QString, before);
        QFETCH(QString, move);
        QFETCH(QString, reason);
        const Board board = played(before.toStdString(), m_lexicon);
        // One draw serves every row, and two of the expected messages quote it: changing it here
        // means changing them too.
        const Rack rack = Rack::parse("AES?");
        const MoveCheck::Result checked = MoveCheck::check(move.toStdString(), board, &rack, m_lexicon);
        QVERIFY(!checked.legal);
        QCOMPARE(text(checked.reason), reason);
    }

    void refusedPositions_data()
    {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("column");
        // A line takes 16 characters with its newline, so row r, column c, counted from 0, lies at
        // r * 16 + c. The edits below rely on this.
        const QString empty = QString(".").repeated(15) + "\n";
        const QString centred = empty.repeated(7) + ".......MOT.....\n" + empty.repeated(7);
        // Column 0 stands for a fault of the line or of the whole grid, with no single square to
        // point at.
        QTest::newRow("too few lines") << empty.repeated(14) << "la grille a 14 lignes au lieu de 15" << 14 << 0;
        QTest::newRow("too many lines") << centred + empty << "la grille a 16 lignes au lieu de 15" << 16 << 0;
        QString longLine = centred;
        longLine.replace(7 * 16, 16, ".......MOT......\n");
        QTest::newRow("line too long") << longLine << "ligne 8 : 16 caractères au lieu de 15" << 8 << 0;
        QString unknown = centred;
        unknown[2 * 16 + 3] = '#';
        QTest::newRow("unknown character")
            << unknown
            << "ligne 3, colonne 4 : caractère inconnu (. pour une case vide, une capitale pour une tuile, une minuscule pour un joker)"
            << 3 << 4;
        QString accented = centred;
        // In UTF-8 this letter takes two bytes. Counting bytes would find 16 in the line and
        // report its length instead of the character.
        accented.replace(16, 1, QStringLiteral("é"));
        QTest::newRow("accented letter counts as one character")
            << accented
            << "ligne 2, colonne 1 : caractère inconnu (. pour une case vide, une capitale pour une tuile, une minuscule pour un joker)"
            << 2 << 1;
        QString loose = centred;
        loose[0] = 'A';
        QTest::newRow("tile not connected") << loose << "ligne 1, colonne 1 : la tuile A en A1 n'est pas reliée à la case centrale H8" << 1 << 1;
        // No tile can be connected when the centre is empty, so the first one met, the M in H1, is
        // named.
        QTest::newRow("centre empty")
            << empty.repeated(7) + "MOT............\n" + empty.repeated(7)
            << "ligne 8, colonne 1 : la tuile M en H1 n'est pas reliée à la case centrale H8" << 8 << 1;
        QTest::newRow("sixteen E") << empty.repeated(7) + "EEEEEEEEEEEEEEE\n" + "......E.E......\n" + empty.repeated(6)
                                   << "ligne 9, colonne 7 : un 16e E, le sac n'en a que 15" << 9 << 7;
        // The a and e take the two jokers of the bag, and the i in column 8 is one too many.
        QTest::newRow("three jokers") << empty.repeated(7) + ".....aeiMOT....\n" + empty.repeated(7)
                                      << "ligne 8, colonne 8 : un 3e joker, le sac n'en a que 2" << 8 << 8;
    }
    void refusedPositions()
    {
        QFETCH(QString, grid);
        QFETCH(QString, message);
        QFETCH(int, line);
        QFETCH(int, column);
        try {
            // Has to throw. Coming back normally leads to QFAIL, and an exception of another type
            // is not caught here, so it fails the test as well.
            Position::fromGrid(grid.toStdString(), m_lexicon);
            QFAIL("the position was accepted");
        } catch (const PositionError &error) {
            QCOMPARE(text(error.what()), message);
            QCOMPARE(error.line(), line);
            QCOMPARE(error.column(), column);
        }
    }

    // Unlike a misplaced tile, an unknown word does not refuse the position: the board is still
    // returned, with one warning that names the word and its first square.
    void unknownWordsOnTheBoardAreWarnings()
    {
        const QString empty = QString(".").repeated(15) + "\n";
        const Position p = Position::fromGrid((empty.repeated(7) + ".......MoTZ....\n" + empty.repeated(7)).toStdString(), m_lexicon);
        QCOMPARE(p.warnings.size(), std::size_t(1));
        QCOMPARE(text(p.warnings.front()), QStringLiteral("le mot MoTZ en H8 n'est pas dans le lexique"));
        // Written back as text, the eighth line must keep the lowercase o; otherwise the joker
        // would have become an ordinary tile.
        QCOMPARE(text(Position::grid(p.board)).section('\n', 7, 7), QStringLiteral(".......MoTZ...."));
    }

    void refusedMoveLists_data()
    {
        QTest::addColumn<QString>("moves");
        QTest::addColumn<QString>("message");
        QTest::newRow("second move loose") << "H8 MOT\n\n# a comment\nA1 AS" << "ligne 4 : le coup n'est pas relié aux lettres de la grille";
        QTest::newRow("first move off the centre") << "A1 MOT" << "ligne 1 : le premier coup doit passer par la case centrale H8";
        // The first move lays two jokers, m and t. In the second the m is already on H8, so only
        // the a is new, and it is the third.
        QTest::newRow("three jokers") << "H8 mOt\n8H ma" << "ligne 2 : un 3e joker, le sac n'en a que 2";
    }
    void refusedMoveLists()
    {
        QFETCH(QString, moves);
        QFETCH(QString, message);
        try {
            Position::fromMoves(moves.toStdString(), m_lexicon);
            QFAIL("the move list was accepted");
        } catch (const PositionError &error) {
            QCOMPARE(text(error.what()), message);
        }
    }

    void refusedDraws_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("rack");
        QTest::addColumn<QString>("message");
        QTest::newRow("eight tiles") << "" << "ABCDEFGH" << "le tirage a 8 lettres : 7 au plus";
        QTest::newRow("digit") << "" << "AB1" << "tirage : caractère inconnu en colonne 3 (des lettres, et ? ou * pour un joker)";
        // TAXE goes down column 10 from the T of MOT, which is shared. The draw X would be allowed
        // alone; it is refused only when added to the one on the board.
        QTest::newRow("two X with the board's") << "H8 MOT\n10H TAXE" << "X" << "trop de X : 1 sur la grille et 1 dans le tirage, le sac en a 1";
        // Two jokers are within the bag's number by themselves; the two already laid in mOt make
        // the excess.
        QTest::newRow("jokers on board and rack") << "H8 mOt" << "??" << "trop de jokers : 2 sur la grille et 2 dans le tirage, le sac en a 2";
    }
    void refusedDraws()
    {
        QFETCH(QString, before);
        QFETCH(QString, rack);
        QFETCH(QString, message);
        try {
            // This also stands inside the try, so a position that fails to build is caught below
            // and shows up as a wrong message.
            const Board board = played(before.toStdString(), fixtureLexicon({"MOT", "TAXE"}));
            checkTileCounts(board, Rack::parse(rack.toStdString()));
            QFAIL("the draw was accepted");
        } catch (const PositionError &error) {
            QCOMPARE(text(error.what()), message);
        }
    }
};

QTEST_APPLESS_MAIN(TestBoardRules)
#include "test_board_rules.moc"
