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

private:
    QList<Question> anagramQuiz(const QuizOptions &options, QRandomGenerator &random) const;
    StoreConfig m_store;
};
