// Any text as a query: it is refused with a QueryError at a position inside the text, or it
// runs. What runs gives the same words through the store as the evaluator gives on the
// fixture's words of that length, in store order. Lines after the first are extra words to
// test, on which the evaluator's shortcuts answer as the condition's tree does.
#include "tests/fuzz/FuzzSupport.h"

#include "dictionary/QueryLanguage.h"
#include "dictionary/StoreError.h"
#include "dictionary/WordStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    QStringList lines = Fuzz::text(data, size).split(QLatin1Char('\n'));
    const QString query = lines.takeFirst();

    std::unique_ptr<CompiledQuery> compiled;
    try {
        compiled = CompiledQuery::parse(query);
    } catch (const QueryError &error) {
        Fuzz::check(error.position() >= 0 && error.position() <= query.size(), "query error position outside the text", query);
        Fuzz::check(!error.message().isEmpty(), "query error without a message", query);
        return 0;
    }
    Fuzz::check(compiled->wordLength() >= 2 && compiled->wordLength() <= 9, "table outside tab2..tab9", query);

    for (const QString &word : lines) {
        const QByteArray utf8 = word.toUtf8();
        Fuzz::check(compiled->matches(utf8.constData(), int(utf8.size())) == compiled->matchesByTree(utf8.constData(), int(utf8.size())),
                    "the one pass over a word and the condition's tree disagree", query + "\n" + word);
    }

    QStringList expected;
    for (const QString &word : Fuzz::fixtureWords()) {
        const QByteArray utf8 = word.toUtf8();
        if (word.size() == compiled->wordLength() && compiled->matches(utf8.constData(), int(utf8.size())))
            expected.append(word);
    }

    static WordStore store(Fuzz::fixtureStore());
    if (!store.isOpen())
        store.open();
    QStringList found;
    WordStore::Answer answer = store.query(query);
    const bool hasRow = answer.hasRow();
    QString word;
    while (answer.next(word))
        found.append(word);
    Fuzz::check(found == expected, "store answer differs from the evaluator", query + "\n" + found.join(' ') + "\n" + expected.join(' '));
    Fuzz::check(hasRow == !found.isEmpty(), "hasRow disagrees with the answer", query);
    return 0;
}
