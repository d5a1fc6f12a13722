/*
 * Tests the duplicate game from its small rules up to whole games. The first tests feed hand-made
 * racks, bags and move lists to DrawRules, SeededRandom and chooseTop. The later ones play on the
 * shipped lexicon: a DuplicateGame offers a rack and its top, takes the player's text through
 * play, and moves on to the next turn until finished. Anything wanted from the current turn, such
 * as the top's text, must therefore be read before play. The last tests pass the resulting record
 * through JSON.
 */
#include "board/Lexicon.h"
#include "board/MoveCheck.h"
#include "board/Position.h"
#include "duplicate/DrawRules.h"
#include "duplicate/DuplicateGame.h"
#include "duplicate/GameRecordJson.h"
#include "duplicate/SeededRandom.h"
#include "board/LexiconPath.h"
#include "tests/support/FixtureStore.h"

#include <QtTest>

#include <algorithm>

namespace {

// The build's board lexicon, for the games played end to end.
const Lexicon &shippedLexicon()
{
    // Opened on the first call and then shared by all later ones, so the file is read once per run
    // and the returned reference stays valid.
    static const Lexicon lexicon = Lexicon::open(LexiconPath::besideStore(realDictionary()).toStdString());
    return lexicon;
}

// Takes a copy and sorts it, so two groups of tiles can be compared whatever their order.
std::string sortedTiles(std::string s)
{
    std::sort(s.begin(), s.end());
    return s;
}

// A move of the given score laid as a horizontal word on row H from column 1.
Move made(const std::string &word, int score, std::uint16_t jokers = 0, int boardLetters = 0)
{
    Move m;
    m.row = 7;
    m.length = std::uint8_t(word.size());
    std::copy(word.begin(), word.end(), m.letters.begin());
    // One bit per letter, set when the letter comes from the rack. The first boardLetters bits are
    // cleared as already on the board: for 8 letters with 1 on the board, 255 becomes 254, which
    // is seven tiles laid.
    m.laid = std::uint16_t(((1u << word.size()) - 1) & ~((1u << boardLetters) - 1));
    m.jokers = jokers;
    m.score = score;
    return m;
}

} // namespace

class TestDuplicateGame : public QObject
{
    Q_OBJECT

private slots:
    // The rows show two limits. Up to turn 15 a rack needs two vowels and two consonants, and from
    // turn 16 one of each is enough.
    void rackRuleCountsVowelsAndConsonants_data()
    {
        QTest::addColumn<QString>("rack");
        QTest::addColumn<int>("turn");
        QTest::addColumn<bool>("valid");
        QTest::newRow("2 and 5 at turn 1") << "AEBCDFG" << 1 << true;
        QTest::newRow("1 vowel at turn 15") << "ABCDFGH" << 15 << false;
        QTest::newRow("1 vowel at turn 16") << "ABCDFGH" << 16 << true;
        QTest::newRow("1 consonant at turn 15") << "AEIOUUB" << 15 << false;
        QTest::newRow("1 consonant at turn 16") << "AEIOUUB" << 16 << true;
        QTest::newRow("no consonant at turn 16") << "AEIOUUA" << 16 << false;
        QTest::newRow("Y stands for the second vowel") << "AYBCDFG" << 15 << true;
        // There is one Y and no other vowel, so even with Y as a vowel the count stops at 1.
        QTest::newRow("Y stands for one kind only") << "YBCDFGH" << 15 << false;
        QTest::newRow("joker and Y as two vowels") << "Y?BCDFG" << 15 << true;
        // The five vowels are plenty, so both flexible tiles can go to the consonants and reach 2.
        QTest::newRow("joker and Y as two consonants") << "AEIOUY?" << 15 << true;
        // The joker gives a single consonant, and two are needed before turn 16.
        QTest::newRow("joker alone is not both") << "AEIOUU?" << 15 << false;
        QTest::newRow("end game: two tiles") << "ES" << 20 << true;
        QTest::newRow("end game: one tile") << "E" << 20 << false;
        QTest::newRow("end game: Y and a vowel") << "YE" << 18 << true;
        // Two vowels but one consonant: a short rack gets no relief before turn 16.
        QTest::newRow("short rack before turn 16") << "AES" << 12 << false;
    }
    void rackRuleCountsVowelsAndConsonants()
    {
        QFETCH(QString, rack);
        QFETCH(int, turn);
        QFETCH(bool, valid);
        QCOMPARE(DrawRules::rackIsValid(rack.toStdString(), turn), valid);
    }

    void bagGivesAValidRackOrEndsTheGame_data()
    {
        QTest::addColumn<QString>("tiles");
        QTest::addColumn<int>("turn");
        QTest::addColumn<bool>("possible");
        QTest::newRow("vowels only") << "AEIOUAEIOUAE" << 10 << false;
        // Both vowels must be in the rack, with five of the six consonants. One such rack is
        // enough for the answer to be yes.
        QTest::newRow("8 tiles, 2 vowels") << "AEBCDFGH" << 3 << true;
        // Two consonants are needed at turn 15 and the bag holds one, so no draw can succeed,
        // however many tiles are left.
        QTest::newRow("one consonant in many vowels, turn 15") << "AAAAAAAAB" << 15 << false;
        QTest::newRow("one consonant in many vowels, turn 16") << "AAAAAAAAB" << 16 << true;
        QTest::newRow("empty bag") << "" << 20 << false;
        QTest::newRow("the last tiles make a rack") << "EST" << 19 << true;
    }
    void bagGivesAValidRackOrEndsTheGame()
    {
        QFETCH(QString, tiles);
        QFETCH(int, turn);
        QFETCH(bool, possible);
        QCOMPARE(DrawRules::canGiveValidRack(tiles.toStdString(), turn), possible);
    }

    void badRackIsThrownBackWhole()
    {
        // Six vowels kept: whatever single tile is drawn, the rack lacks a consonant and goes back.
        const std::string kept = "AEIOUA";
        std::string bag = "EEEEEEBBBB";
        SeededRandom random(7);
        DrawRules::Draw draw;
        // Turn 3 needs two consonants, and six vowels plus one tile give at most one, so the first
        // rack has to fail.
        QVERIFY(DrawRules::drawRack(bag, kept, 3, false, random, draw));
        QVERIFY(!draw.thrownBack.empty());
        // The rejected rack is recorded with its kept tiles sorted before the plus, followed by
        // the tile drawn.
        QCOMPARE(draw.thrownBack.front().substr(0, 7), std::string("AAEIOU+"));
        // The kept tiles went back with the rest, so the valid rack is seven newly drawn tiles and
        // its text has no plus.
        QVERIFY(draw.kept.empty());
        QCOMPARE(draw.drawn.size(), std::size_t(7));
        QVERIFY(DrawRules::rackIsValid(draw.rack(), 3));
        // No tile may be lost or created: the bag and the rack together still hold the 6 kept and
        // 10 bag tiles.
        QCOMPARE(sortedTiles(bag + draw.rack()), sortedTiles(kept + "EEEEEEBBBB"));
        QVERIFY(draw.text().find('+') == std::string::npos);
    }

    void emptyBagEndsTheDrawUntouched()
    {
        std::string bag = "UU";
        SeededRandom random(1);
        DrawRules::Draw draw;
        // A and UU together have no consonant, so even turn 17 has no valid rack. The draw must
        // fail without taking tiles from the bag.
        QVERIFY(!DrawRules::drawRack(bag, "A", 17, false, random, draw));
        QCOMPARE(bag, std::string("UU"));
    }

    void keptTilesComeBeforeThePlus()
    {
        std::string bag = DrawRules::fullBag(true);
        SeededRandom random(3);
        DrawRules::Draw draw;
        QVERIFY(DrawRules::drawRack(bag, "SEI", 2, false, random, draw));
        // The kept tiles stay in front only if the first rack was accepted, since a thrown back
        // rack is drawn again in full.
        if (draw.thrownBack.empty()) {
            QCOMPARE(draw.kept, std::string("SEI"));
            QCOMPARE(draw.text().substr(0, 4), std::string("EIS+"));
            QCOMPARE(draw.drawn.size(), std::size_t(4));
        }
        QCOMPARE(bag.size() + draw.drawn.size(), std::size_t(102));
    }

    void seededNumbersAreFixed()
    {
        // The numbers every machine must draw for a seed: a shared seed is a shared game.
        SeededRandom a(1), b(1), c(2);
        const std::uint64_t first = a.next();
        QCOMPARE(first, b.next());
        QVERIFY(first != c.next());
        // A literal value pins the sequence itself. Comparing two generators in the same run would
        // not notice a change made to both.
        QCOMPARE(SeededRandom(0).next(), 0x99ec5f36cb75f2b4ULL);
        SeededRandom bounded(5);
        // The bound is excluded: below(7) may return 0 to 6.
        for (int i = 0; i < 1000; ++i)
            QVERIFY(bounded.below(7) < 7);
    }

    void topPrefersFewerJokersThenListOrder_data()
    {
        QTest::addColumn<std::vector<Move>>("moves");
        QTest::addColumn<bool>("sevenOfEight");
        QTest::addColumn<int>("expected");
        QTest::newRow("single best") << std::vector<Move>{made("MOT", 20), made("TOM", 10)} << false << 0;
        // Both score 20, but MOT uses a joker, so TOM at index 1 wins.
        QTest::newRow("equal tops, the one without joker")
            << std::vector<Move>{made("MOT", 20, 1), made("TOM", 20), made("OM", 4)} << false << 1;
        // The joker values are bit masks, one bit per letter: 1 and 2 both mark a single joker.
        // All three moves are equal, and the first in the list is taken.
        QTest::newRow("equal tops and jokers: list order")
            << std::vector<Move>{made("MOT", 20, 1), made("TOM", 20, 2), made("MOTS", 20, 1)} << false << 0;
        // RENTRAIS lays seven tiles around one board letter and wins with 70 points over the 80 of
        // ENTRAIT, which uses no board letter.
        QTest::newRow("7 sur 8: the scrabble through a board letter")
            << std::vector<Move>{made("ENTRAIT", 80), made("RENTRAIS", 70, 0, 1), made("TRAINES", 60)} << true << 1;
        // No move lays seven tiles through a board letter, so the choice falls back to the best
        // score, 30.
        QTest::newRow("7 sur 8: a scrabble beside the board does not count")
            << std::vector<Move>{made("MOTS", 30), made("ENTRAIT", 20)} << true << 0;
    }
    void topPrefersFewerJokersThenListOrder()
    {
        QFETCH(std::vector<Move>, moves);
        QFETCH(bool, sevenOfEight);
        QFETCH(int, expected);
        QCOMPARE(chooseTop(moves, sevenOfEight), std::size_t(expected));
    }

    void seededGameReplaysToTheSameMovesAndScores()
    {
        const GameOptions options{1, false, false, 180};
        const GameRecord first = masterGame(shippedLexicon(), options);
        const GameRecord again = masterGame(shippedLexicon(), options);
        QVERIFY(first == again);
        QVERIFY(first.finished);
        QVERIFY(first.turns.size() >= 15);
        QVERIFY(!first.endReason.empty());
        const GameRecord other = masterGame(shippedLexicon(), GameOptions{2, false, false, 180});
        // Two seeds could happen to give the same first draw, so a difference in either of the
        // first two turns is accepted.
        QVERIFY(other.turns.front().drawn != first.turns.front().drawn || other.turns[1].drawn != first.turns[1].drawn);
    }

    void everyTurnFollowsTheRules()
    {
        for (bool jokerGame : {false, true}) {
            DuplicateGame game(shippedLexicon(), GameOptions{11, jokerGame, false, 180});
            std::size_t laidTiles = 0;
            while (!game.finished()) {
                const std::string rack = game.draw().rack();
                QVERIFY2(DrawRules::rackIsValid(rack, game.turn()), rack.c_str());
                QVERIFY(rack.size() <= 7);
                // A joker game must show exactly one joker in every rack. The count of 102 tiles
                // is checked only in the normal game, where bag, board and rack share a fixed set.
                if (jokerGame)
                    QCOMPARE(std::count(rack.begin(), rack.end(), '?'), std::ptrdiff_t(1));
                else
                    QCOMPARE(game.tilesInBag() + laidTiles + rack.size(), std::size_t(102));
                // Finds the best score independently of top(), so the choice of the top is checked
                // against the full move list.
                const int best = std::max_element(game.moves().begin(), game.moves().end(), [](const Move &a, const Move &b) {
                                     return a.score < b.score;
                                 })->score;
                QCOMPARE(game.top().score, best);
                // The top's own text, checked as a player's move, scores the top.
                const std::string topText = game.top().coordinate() + ' ' + game.top().word(&game.board());
                QCOMPARE(game.evaluate(topText).score, best);
                // Counted before play, after which top() belongs to the next turn.
                laidTiles += std::size_t(game.top().tilesLaid());
                const TurnRecord &turn = game.play(topText, 1000);
                QVERIFY(turn.topFound());
                QCOMPARE(turn.percent(), 100.0);
            }
            QCOMPARE(game.record().topsFound(), int(game.record().turns.size()));
            // The player typed the top at every turn, so the two totals have to agree.
            QCOMPARE(game.record().playerTotal(), game.record().topTotal());
        }
    }

    void sevenOfEightPlaysAScrabbleThroughTheBoardWhenThereIsOne()
    {
        DuplicateGame game(shippedLexicon(), GameOptions{4, false, true, 0});
        int throughBoard = 0;
        while (!game.finished()) {
            // A rack has at most seven tiles, so a scrabble longer than seven letters must pass
            // through the board.
            const bool exists = std::any_of(game.moves().begin(), game.moves().end(),
                                            [](const Move &m) { return m.isScrabble() && m.length > 7; });
            const Move &top = game.top();
            QCOMPARE(top.isScrabble() && top.length > 7, exists);
            throughBoard += exists ? 1 : 0;
            // An empty move scores nothing, yet the turn still ends and the game goes on with its
            // own top.
            game.play({}, 0);
        }
        // Without this, a game that met no such scrabble would pass without testing the
        // preference.
        QVERIFY(throughBoard > 0);
    }

    void playerMoveIsScoredOrRefusedWithItsReason_data()
    {
        QTest::addColumn<QString>("move");
        QTest::addColumn<qint64>("timeMs");
        QTest::addColumn<QString>("reason"); // empty: scored
        QTest::newRow("no move") << "" << qint64(5000) << "aucun coup proposé";
        QTest::newRow("unreadable") << "MOT" << qint64(5000) << "écrivez le coup";
        // The empty text accepts any reason, as long as there is one. The test puts the top's word
        // at A1, away from the centre that the first move must cover.
        QTest::newRow("off the centre") << "A1 TOP" << qint64(5000) << "";
        // The limit is 180 seconds and the move comes at 181000 ms, so even the best move scores
        // 0.
        QTest::newRow("after the time") << "TOP" << qint64(181000) << "temps écoulé";
    }
    void playerMoveIsScoredOrRefusedWithItsReason()
    {
        QFETCH(QString, move);
        QFETCH(qint64, timeMs);
        QFETCH(QString, reason);
        DuplicateGame game(shippedLexicon(), GameOptions{1, false, false, 180});
        const std::string topText = game.top().coordinate() + ' ' + game.top().word(&game.board());
        std::string typed = move.toStdString();
        if (typed == "TOP")
            typed = topText;
        if (typed == "A1 TOP")
            typed = "A1 " + game.top().word(&game.board());
        const TurnRecord turn = game.play(typed, timeMs);
        QCOMPARE(turn.playerScore, 0);
        // The record keeps the text as typed, even when the move is refused.
        QCOMPARE(turn.playerMove, typed);
        QVERIFY(turn.topScore > 0);
        const QString said = QString::fromStdString(turn.playerReason);
        if (reason.isEmpty())
            QVERIFY2(!said.isEmpty(), "a refused move has a reason");
        else
            QVERIFY2(said.startsWith(reason), qPrintable(said));
    }

    void legalMoveBelowTheTopScoresItsOwnPoints()
    {
        DuplicateGame game(shippedLexicon(), GameOptions{1, false, false, 0});
        // The last of the next best moves is taken by value, so it remains usable after play has
        // moved the game on.
        const Move other = game.nextBest(5).back();
        const std::string text = other.coordinate() + ' ' + other.word(&game.board());
        const PlayerMove checked = game.evaluate(text);
        QVERIFY2(checked.legal, checked.reason.c_str());
        QCOMPARE(checked.score, other.score);
        const TurnRecord turn = game.play(text, 600000); // no time limit
        QCOMPARE(turn.playerScore, other.score);
        QVERIFY(turn.playerReason.empty());
        // The percentage is the player's share of the top: 15 points against a top of 20 would be
        // 75.
        QCOMPARE(turn.percent(), 100.0 * other.score / turn.topScore);
        // The chosen move may tie with the top, so finding the top is allowed only when the scores
        // are equal.
        QVERIFY(!turn.topFound() || other.score == turn.topScore);
    }

    void recordIsSavedAndReopenedIdentical()
    {
        // This seed is 18446744073709551601, too large for a double to hold exactly, so it
        // survives only if JSON does not carry it as an ordinary number.
        DuplicateGame game(shippedLexicon(), GameOptions{0xFFFFFFFFFFFFFFF1ULL, true, false, 90});
        game.play("H8 ZZZ", 4000);
        // The time of 91000 ms is past the limit of 90 seconds, so the saved turns include one
        // with no move and no time left.
        game.play({}, 91000);
        game.play(game.top().coordinate() + ' ' + game.top().word(&game.board()), 12345);
        const GameRecord record = game.record();
        const GameRecord reopened = GameRecordJson::read(GameRecordJson::write(record));
        QVERIFY(reopened == record);
        // The board of a turn is rebuilt from the tops before it.
        const Board rebuilt = boardBefore(reopened, 3, shippedLexicon());
        QVERIFY(rebuilt == game.board());
    }

    void damagedRecordIsRefused_data()
    {
        QTest::addColumn<QByteArray>("json");
        // The text is cut off after a comma, so it fails as JSON before any field is looked at.
        QTest::newRow("not json") << QByteArray("{\"format\":1,");
        QTest::newRow("newer format") << QByteArray("{\"format\":9,\"graine\":\"1\"}");
        QTest::newRow("no seed") << QByteArray("{\"format\":1}");
        // The header is valid here, so the refusal has to come from the contents of the list of
        // turns.
        QTest::newRow("turn not an object") << QByteArray("{\"format\":1,\"graine\":\"1\",\"coups\":[3]}");
    }
    void damagedRecordIsRefused()
    {
        QFETCH(QByteArray, json);
        QVERIFY_THROWS_EXCEPTION(GameRecordJson::Error, GameRecordJson::read(json));
    }
};

QTEST_GUILESS_MAIN(TestDuplicateGame)
#include "test_duplicate_game.moc"
