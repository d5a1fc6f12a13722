#pragma once

#include "dictionary/StoreConfig.h"
#include "study/Question.h"

#include <QList>

class QRandomGenerator;

enum class QuizOrder { Random, Probability };

struct QuizOptions
{
    QuizKind kind = QuizKind::Anagrams;
    int length = 7; // letters of the alphagramme, of the N+1 draw (6 or 7), or of the word to hook
    int count = 10; // questions wanted; fewer when the dictionary has fewer
    QuizOrder order = QuizOrder::Probability;
    // The ranks a quiz is drawn from, from 1, both included; lastRank 0 goes to the last draw.
    int firstRank = 1;
    int lastRank = 0;
    // In probability order, the rank of the first question (where the player left off); outside
    // the range, the range's first rank.
    int startRank = 0;
};

// Builds the questions of a quiz from the dictionary in use. Draws are picked among those that
// have at least one answer, found by reading the tables once through the searches' reading of
// the store; the answers come from the same reading (anagrams) or from the searches themselves
// (N+1, pivots). Le mot le plus long has no fixed questions: its draws are made by the player,
// one tile at a time (TileBag::drawTile), then answered by QuestionMaker::longestWord.
class QuizBuilder
{
public:
    explicit QuizBuilder(StoreConfig store) : m_store(std::move(store)) {}

    QList<Question> build(const QuizOptions &options, QRandomGenerator &random) const;

    // The draws a quiz picks from, most probable first (ties in alphabetical order); the rank
    // of a draw is its place in this list, from 1.
    QStringList candidates(const QuizOptions &options) const;
    static void sortByProbability(QStringList &draws);
    // The places (from 0) in a list of `size` draws that a quiz asks, in the order asked: in
    // probability order from the start rank, going round the range; at random, any of the range.
    static QList<int> places(const QuizOptions &options, int size, QRandomGenerator &random);

private:
    QList<Question> anagramQuiz(const QuizOptions &options, QRandomGenerator &random) const;
    StoreConfig m_store;
};
