#include "search/StructureSearch.h"

#include "dictionary/Letters.h"
#include "dictionary/StoreError.h"
#include "dictionary/WordLengths.h"
#include "search/FullList.h"
#include "search/ResultPane.h"
#include "search/SearchText.h"
#include "search/StoreWords.h"

#include <algorithm>
#include <numeric>

namespace {

// The most lengths one run asks for; the store holds only 2 to 9 anyway.
constexpr int MaxLengths = 10;

bool isLetter(QChar c)
{
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
}

// The letters a box gives once its accent is folded (É gives E, œ gives oe), in the letter
// case typed; empty when the box is empty or holds something the search skips.
QString acceptedLetters(const QString &box)
{
    const QString folded = SearchText::foldAccents(box);
    if (folded.isEmpty() || !std::all_of(folded.cbegin(), folded.cend(), isLetter))
        return QString();
    return folded;
}

QString acceptedPosition(const QString &box)
{
    if (box == QLatin1String("*") || box == QLatin1String("?"))
        return box;
    return acceptedLetters(box);
}

template<size_t N>
QString joinedLetters(const std::array<QString, N> &boxes)
{
    QString letters;
    for (const QString &box : boxes)
        letters.append(acceptedLetters(box));
    return letters;
}

} // namespace

StructureSearch::Reading StructureSearch::read(const StructureInputs &inputs)
{
    Reading reading;
    for (const QString &box : inputs.positions) {
        const QString accepted = acceptedPosition(box);
        if (accepted == QLatin1String("*")) {
            reading.joker = true;
            reading.pattern.append(QLatin1Char('%'));
        } else if (accepted == QLatin1String("?")) {
            ++reading.positionCount;
            reading.pattern.append(QLatin1Char('_'));
        } else {
            reading.positionCount += int(accepted.size());
            reading.pattern.append(accepted);
        }
    }
    reading.required = Letters::trie(joinedLetters(inputs.required));
    reading.forbidden = joinedLetters(inputs.forbidden);
    reading.mini = SearchText::roundHalfEven(SearchText::leadingNumber(inputs.mini));
    reading.maxi = SearchText::roundHalfEven(SearchText::leadingNumber(inputs.maxi));
    return reading;
}

QStringList StructureSearch::queryTexts(const Reading &reading)
{
    const auto count = static_cast<std::int16_t>(reading.positionCount);
    std::int16_t mini = reading.mini;
    std::int16_t maxi = reading.maxi;
    if (!reading.joker)
        maxi = Letters::min(count, maxi);
    mini = Letters::max(count, mini);

    QStringList queries;
    if (mini > maxi)
        return queries;
    if (int(maxi) - int(mini) + 1 > MaxLengths)
        throw StoreError(QStringLiteral("La recherche est impossible : les longueurs de %1 à %2 sont plus de dix ; "
                                        "le dictionnaire ne contient que des mots de 2 à 9 lettres.")
                             .arg(mini)
                             .arg(maxi));

    QString clauses;
    for (const QString &group : Letters::groups(reading.required))
        clauses += Letters::containmentClause(group);
    for (const QString &group : Letters::groups(reading.forbidden))
        clauses += Letters::exclusionClause(group);
    for (int length = mini; length <= maxi; ++length) {
        queries.append(QStringLiteral("Select * FROM tab") + QString::number(length) + QStringLiteral(" WHERE (mots Like '")
                       + reading.pattern + QStringLiteral("') ") + clauses);
    }
    return queries;
}

StructureSearch::Reading StructureSearch::searchedReading(StructureInputs inputs, bool *starWritten)
{
    Reading reading = read(inputs);
    if (reading.pattern.isEmpty() && !reading.required.isEmpty()) {
        // Required letters alone: the first position box takes the joker, which gives any word
        // of the range holding those letters.
        inputs.positions[0] = QStringLiteral("*");
        reading = read(inputs);
        if (starWritten)
            *starWritten = true;
    }
    return reading;
}

QString StructureSearch::refusal(const Reading &reading)
{
    // The store has the lengths 2 to 9 only: any other length is refused before it is read.
    if (!WordLengths::isStored(reading.mini) || !WordLengths::isStored(reading.maxi))
        return QStringLiteral("Les longueurs Mini et Maxi doivent être comprises entre 2 et 9 : "
                              "le dictionnaire ne contient que des mots de 2 à 9 lettres");
    return QString();
}

QStringList StructureSearch::words(const StructureInputs &inputs, qsizetype most) const
{
    return wordLines(inputs, most).toStringList();
}

TextLines StructureSearch::wordLines(const StructureInputs &inputs, qsizetype most) const
{
    const Reading reading = searchedReading(inputs);
    if (reading.pattern.isEmpty() || !refusal(reading).isEmpty())
        return {};
    return storeWordLines(m_store, queryTexts(reading), most);
}

WordLines::Listing StructureSearch::listing(const TextLines &words)
{
    WordLines::Listing out;
    if (words.isEmpty()) {
        out.add(QStringLiteral("Aucune solution"));
        return out;
    }
    // One line per word, the word itself: the lines share the text of the words.
    out.lines = words;
    out.wordOf.resize(words.size());
    std::iota(out.wordOf.begin(), out.wordOf.end(), qsizetype(0));
    return out;
}

SearchOutcome StructureSearch::run(StructureInputs inputs, ResultPane &pane) const
{
    SearchOutcome outcome;
    outcome.ran = true;
    pane.showBusy(true); // drawn at once: the scans of up to eight tables follow
    pane.hideCount();
    pane.clearBoth();
    pane.setFontSize(12);

    bool starWritten = false;
    const Reading reading = searchedReading(inputs, &starWritten);
    if (reading.pattern.isEmpty()) {
        pane.hideBusy();
        return outcome;
    }
    if (starWritten && inputs.writeStarIntoFirstPosition)
        inputs.writeStarIntoFirstPosition();
    outcome.message = refusal(reading);
    if (!outcome.message.isEmpty()) {
        pane.hideBusy();
        return outcome;
    }
    // The words come in store order: one more than the list holds shows that it is full.
    const TextLines found = wordLines(inputs, qsizetype(ResultPane::Capacity) + 1);
    outcome.message = FullList::showListing(pane, listing(found), QStringLiteral("mots"), QStringLiteral("mot"));
    return outcome;
}
