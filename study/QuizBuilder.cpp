#include "study/QuizBuilder.h"

#include "dictionary/Letters.h"
#include "study/AlphagramIndex.h"
#include "study/QuestionMaker.h"
#include "study/TileBag.h"

#include <QRandomGenerator>
#include <QSet>
#include <algorithm>

namespace {

struct Ranked
{
    std::uint64_t ways;
    QString draw;
};

// `count` places of first..first+size-1, in random order (a partial shuffle).
QList<int> pickPlaces(int first, int size, int count, QRandomGenerator &random)
{
    QList<int> places(size);
    for (int i = 0; i < size; ++i)
        places[i] = first + i;
    const int wanted = std::min(count, size);
    for (int i = 0; i < wanted; ++i)
        std::swap(places[i], places[i + int(random.bounded(quint32(size - i)))]);
    places.resize(wanted);
    return places;
}

} // namespace

QList<int> QuizBuilder::places(const QuizOptions &options, int size, QRandomGenerator &random)
{
    // The range in places from 0; an end past the list, or none, is the end of the list.
    const int first = std::max(1, options.firstRank) - 1;
    const int end = options.lastRank > 0 ? std::min(options.lastRank, size) : size;
    if (first >= end || options.count <= 0)
        return {};
    const int inRange = end - first;
    if (options.order == QuizOrder::Random)
        return pickPlaces(first, inRange, options.count, random);
    // In order from the start rank; past the end of the range it goes on from its beginning.
    const int start = options.startRank > options.firstRank && options.startRank - 1 < end ? options.startRank - 1 : first;
    QList<int> places;
    for (int i = 0; i < std::min(options.count, inRange); ++i)
        places.append(first + (start - first + i) % inRange);
    return places;
}

void QuizBuilder::sortByProbability(QStringList &draws)
{
    std::vector<Ranked> ranked;
    ranked.reserve(std::size_t(draws.size()));
    for (const QString &draw : std::as_const(draws))
        ranked.push_back({TileBag::ways(draw), draw});
    std::sort(ranked.begin(), ranked.end(), [](const Ranked &a, const Ranked &b) {
        return a.ways != b.ways ? a.ways > b.ways : a.draw < b.draw;
    });
    for (std::size_t i = 0; i < ranked.size(); ++i)
        draws[qsizetype(i)] = ranked[i].draw;
}

QStringList QuizBuilder::candidates(const QuizOptions &options) const
{
    QStringList draws;
    switch (options.kind) {
    case QuizKind::Anagrams:
    case QuizKind::HookedAnagrams:
        draws = AlphagramIndex(m_store, options.length).alphagrammes();
        break;
    case QuizKind::NPlusOne: {
        // A draw with an answer is a longer word's alphagramme less one of its letters.
        QSet<QString> found;
        const AlphagramIndex longer(m_store, options.length + 1);
        for (const QString &a : longer.alphagrammes()) {
            for (qsizetype i = 0; i < a.size(); ++i) {
                if (i == 0 || a.at(i) != a.at(i - 1))
                    found.insert(QString(a).remove(i, 1));
            }
        }
        draws = QStringList(found.begin(), found.end());
        break;
    }
    case QuizKind::Pivots: {
        // A word with a hook is a longer word less its first or its last letter.
        const AlphagramIndex words(m_store, options.length);
        const QSet<QString> known(words.words().begin(), words.words().end());
        QSet<QString> hooked;
        const AlphagramIndex longer(m_store, options.length + 1);
        for (const QString &w : longer.words()) {
            for (const QString &part : {w.mid(1), w.left(w.size() - 1)}) {
                if (known.contains(part))
                    hooked.insert(part);
            }
        }
        draws = QStringList(hooked.begin(), hooked.end());
        break;
    }
    case QuizKind::Benjamins: {
        // A word with a benjamin is a word three letters longer less its first three.
        const AlphagramIndex words(m_store, options.length);
        const QSet<QString> known(words.words().begin(), words.words().end());
        QSet<QString> fronted;
        const AlphagramIndex longer(m_store, options.length + 3);
        for (const QString &w : longer.words()) {
            if (known.contains(w.mid(3)))
                fronted.insert(w.mid(3));
        }
        draws = QStringList(fronted.begin(), fronted.end());
        break;
    }
    case QuizKind::LongestWord:
        break;
    }
    sortByProbability(draws);
    return draws;
}

QList<Question> QuizBuilder::build(const QuizOptions &options, QRandomGenerator &random) const
{
    if (options.kind == QuizKind::Anagrams)
        return anagramQuiz(options, random);
    if (options.kind == QuizKind::LongestWord)
        return {};
    const QStringList draws = candidates(options);
    const QuestionMaker maker(m_store);
    QList<Question> quiz;
    for (int place : places(options, int(draws.size()), random)) {
        Question q = maker.make(options.kind, draws.at(place));
        q.rank = place + 1;
        if (q.hasAnswer())
            quiz.append(q);
    }
    return quiz;
}

// The anagrams come straight from the one reading of the table: a hundred questions cost one
// pass over it.
QList<Question> QuizBuilder::anagramQuiz(const QuizOptions &options, QRandomGenerator &random) const
{
    const AlphagramIndex index(m_store, options.length);
    QStringList draws = index.alphagrammes();
    sortByProbability(draws);
    QList<Question> quiz;
    for (int place : places(options, int(draws.size()), random)) {
        Question q;
        q.kind = QuizKind::Anagrams;
        q.prompt = draws.at(place);
        q.words = index.wordsOf(q.prompt);
        std::sort(q.words.begin(), q.words.end());
        q.rank = place + 1;
        quiz.append(q);
    }
    return quiz;
}
