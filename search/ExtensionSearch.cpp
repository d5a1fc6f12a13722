#include "search/ExtensionSearch.h"

#include "dictionary/Letters.h"
#include "search/FullList.h"
#include "search/ResultPane.h"
#include "search/SearchText.h"
#include "search/StoreWords.h"
#include "search/WordLines.h"

namespace {
constexpr int LongestInput = 8;
constexpr int LongestWord = 9;
const QString separator = QStringLiteral("---------------");
} // namespace

QStringList ExtensionSearch::queryTexts(const QString &cleaned)
{
    const QString upper = SearchText::capitals(cleaned);
    const auto shortest = Letters::max(static_cast<std::int16_t>(upper.size() + 1), 3);
    QStringList queries;
    for (int length = shortest; length <= LongestWord; ++length)
        queries.append(QStringLiteral("Select * FROM tab") + QString::number(length) + QStringLiteral(" WHERE (mots Like '%")
                       + upper + QStringLiteral("%')"));
    return queries;
}

WordLines::Listing ExtensionSearch::listing(const QString &upper, const QStringList &words)
{
    const int typed = int(upper.size());
    WordLines::Listing out;
    out.add(QStringLiteral("rallonges de"));
    out.add(QStringLiteral("2 à ") + QString::number(LongestWord) + QStringLiteral(" lettres :"));
    for (qsizetype w = 0; w < words.size(); ++w) {
        if (WordLines::beginsWith(words.at(w), upper))
            out.add(WordLines::behindLine(words.at(w), upper), w);
    }
    out.add(separator);
    for (qsizetype w = 0; w < words.size(); ++w) {
        if (WordLines::endsWith(words.at(w), upper))
            out.add(WordLines::inFrontLine(words.at(w), upper), w);
    }
    out.add(separator);
    for (qsizetype w = 0; w < words.size(); ++w) {
        const QString &word = words.at(w);
        // Occurrences at the first position or ending on the last character belong to the
        // other two sections.
        for (int before = 1; before + typed < int(word.size()); ++before) {
            if (QStringView(word).mid(before, typed) == upper)
                out.add(WordLines::insideLine(word, upper, before), w);
        }
    }
    if (out.wordsShown() == 0)
        out.add(QStringLiteral("pas de ral. a/p"));
    return out;
}

SearchOutcome ExtensionSearch::run(const QString &input, ResultPane &pane) const
{
    SearchOutcome outcome = SearchOutcome::afterCleaning(input, 2);
    if (!outcome.ran)
        return outcome;
    const QString &text = outcome.text;

    pane.hideBusy();
    pane.hideCount();
    pane.clearBoth();

    const QString upper = SearchText::capitals(text);
    pane.showBusy();
    pane.setFontSize(12);
    if (upper.size() > LongestInput) {
        pane.hideBusy();
        outcome.message = QStringLiteral("La recherche de rallonges n'est disponible que pour les mots de 2 à 8 lettres");
        return outcome;
    }
    if (upper.contains(QLatin1Char('?'))) {
        pane.hideBusy();
        outcome.message = QStringLiteral("La recherche de rallonges est impossible avec un joker");
        return outcome;
    }
    const QStringList queries = queryTexts(text);
    outcome.message = typedListRefusal(queries);
    if (!outcome.message.isEmpty()) {
        pane.hideBusy();
        return outcome;
    }

    addWordsToWorkList(m_store, queries, pane);

    outcome.message = FullList::showListing(pane, listing(upper, pane.workList()), QStringLiteral("rallonges"),
                                            QStringLiteral("rallonge"));
    return outcome;
}
