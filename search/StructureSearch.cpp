#include "search/StructureSearch.h"

#include "dictionary/Letters.h"
#include "dictionary/StoreError.h"
#include "dictionary/WordStore.h"
#include "search/ResultPane.h"
#include "search/SearchText.h"

namespace {

// The most lengths one run asks for; the store holds only 2 to 9 anyway.
constexpr int MaxLengths = 10;

bool isLetter(QChar c)
{
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
}

// The one character a box holds when the search accepts it; a null character when the box
// is empty or holds something the search skips.
QChar acceptedLetter(const QString &box)
{
    return box.size() == 1 && isLetter(box.at(0)) ? box.at(0) : QChar();
}

QChar acceptedPosition(const QString &box)
{
    if (box == QLatin1String("*") || box == QLatin1String("?"))
        return box.at(0);
    return acceptedLetter(box);
}

template<size_t N>
QString joinedLetters(const std::array<QString, N> &boxes)
{
    QString letters;
    for (const QString &box : boxes) {
        const QChar c = acceptedLetter(box);
        if (!c.isNull())
            letters.append(c);
    }
    return letters;
}

} // namespace

StructureSearch::Reading StructureSearch::read(const StructureInputs &inputs)
{
    Reading reading;
    for (const QString &box : inputs.positions) {
        const QChar c = acceptedPosition(box);
        if (c.isNull())
            continue;
        if (c == QLatin1Char('*')) {
            reading.joker = true;
            reading.pattern.append(QLatin1Char('%'));
        } else {
            ++reading.positionCount;
            reading.pattern.append(c == QLatin1Char('?') ? QLatin1Char('_') : c);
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

SearchOutcome StructureSearch::run(StructureInputs inputs, ResultPane &pane) const
{
    SearchOutcome outcome;
    outcome.ran = true;
    pane.showBusy(true); // drawn at once: the scans of up to eight tables follow
    pane.hideCount();
    pane.clearBoth();
    pane.setFontSize(12);

    Reading reading = read(inputs);
    if (reading.pattern.isEmpty()) {
        if (reading.required.isEmpty()) {
            pane.hideBusy();
            return outcome;
        }
        // Required letters alone: the first position box takes the joker, then the boxes
        // are read again, which gives any word of the range holding those letters.
        inputs.positions[0] = QStringLiteral("*");
        if (inputs.writeStarIntoFirstPosition)
            inputs.writeStarIntoFirstPosition();
        reading = read(inputs);
    }
    const QStringList queries = queryTexts(reading);

    WordStore store(m_store);
    store.open();
    int lines = 0;
    for (const QString &query : queries) {
        WordStore::Answer answer = store.query(query);
        QString word;
        while (answer.next(word)) {
            if (!pane.addLine(word)) {
                pane.hideBusy();
                pane.showCount(SearchText::countText(lines, QStringLiteral("mots"), QStringLiteral("mot")));
                outcome.message = ResultPane::fullListMessage();
                answer.close();
                store.close();
                return outcome;
            }
            ++lines;
        }
        answer.close();
    }
    store.close();

    if (lines == 0)
        pane.addLine(QStringLiteral("Aucune solution"));
    else
        pane.showCount(SearchText::countText(lines, QStringLiteral("mots"), QStringLiteral("mot")));
    pane.hideBusy();
    return outcome;
}
