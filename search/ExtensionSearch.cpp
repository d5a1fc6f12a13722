#include "search/ExtensionSearch.h"

#include "dictionary/Letters.h"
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
    const QString upper = cleaned.toUpper();
    const auto shortest = Letters::max(static_cast<std::int16_t>(upper.size() + 1), 3);
    QStringList queries;
    for (int length = shortest; length <= LongestWord; ++length)
        queries.append(QStringLiteral("Select * FROM tab") + QString::number(length) + QStringLiteral(" WHERE (mots Like '%")
                       + upper + QStringLiteral("%')"));
    return queries;
}

QStringList ExtensionSearch::lines(const QString &upper, const QStringList &words)
{
    const int typed = int(upper.size());
    QStringList out{QStringLiteral("rallonges de"), QStringLiteral("2 à ") + QString::number(LongestWord) + QStringLiteral(" lettres :")};
    for (const QString &word : words) {
        if (WordLines::beginsWith(word, upper))
            out.append(WordLines::behindLine(word, upper));
    }
    out.append(separator);
    for (const QString &word : words) {
        if (WordLines::endsWith(word, upper))
            out.append(WordLines::inFrontLine(word, upper));
    }
    out.append(separator);
    for (const QString &word : words) {
        // Occurrences at the first position or ending on the last character belong to the
        // other two sections.
        for (int before = 1; before + typed < int(word.size()); ++before) {
            if (QStringView(word).mid(before, typed) == upper)
                out.append(WordLines::insideLine(word, upper, before));
        }
    }
    if (words.isEmpty())
        out.append(QStringLiteral("pas de ral. a/p"));
    return out;
}

SearchOutcome ExtensionSearch::run(const QString &input, ResultPane &pane) const
{
    SearchOutcome outcome = SearchOutcome::afterCleaning(input, 2);
    if (!outcome.ran)
        return outcome;
    const QString &text = outcome.cleaned;

    pane.hideBusy();
    pane.hideCount();
    pane.clearBoth();

    const QString upper = text.toUpper();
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

    addWordsToWorkList(m_store, queryTexts(text), pane);

    const QStringList words = pane.workList();
    for (const QString &line : lines(upper, words))
        pane.addLine(line);
    pane.hideBusy();
    if (!words.isEmpty())
        pane.showCount(SearchText::countText(int(words.size()), QStringLiteral("rallonges"), QStringLiteral("rallonge")));
    pane.clearWorkList();
    return outcome;
}
