#include "search/WordCheck.h"

#include "dictionary/WordStore.h"
#include "search/ResultPane.h"

QString WordCheck::queryText(const QString &cleaned)
{
    return QStringLiteral("Select * FROM tab") + QString::number(cleaned.size()) + QStringLiteral(" WHERE mots = '") + cleaned
        + QLatin1Char('\'');
}

namespace {
constexpr int LongestWord = 9;
} // namespace

SearchOutcome WordCheck::run(const QString &input, ResultPane &pane) const
{
    SearchOutcome outcome = SearchOutcome::afterCleaning(input, 2);
    if (!outcome.ran)
        return outcome;
    const QString &text = outcome.text;

    pane.clearVisible();
    pane.setFontSize(12);
    if (text.contains(QLatin1Char('?'))) {
        outcome.message = QStringLiteral("La vérification de mot est impossible avec un joker");
        return outcome;
    }

    // A folded œ or æ can make the text longer than any word: no table to ask.
    if (text.size() > LongestWord) {
        pane.addLine(QStringLiteral("mot non valide"));
        return outcome;
    }

    WordStore store(m_store);
    store.open();
    WordStore::Answer answer = store.query(queryText(text));
    const bool found = answer.hasRow(); // no row is read
    pane.addLine(found ? QStringLiteral("   mot valable") : QStringLiteral("mot non valide"));
    answer.close();
    store.close();
    return outcome;
}
