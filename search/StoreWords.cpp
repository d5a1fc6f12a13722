#include "search/StoreWords.h"

#include "dictionary/WordStore.h"
#include "search/ResultPane.h"

void addWordsToWorkList(const StoreConfig &config, const QStringList &queries, ResultPane &pane)
{
    WordStore store(config);
    store.open();
    for (const QString &query : queries) {
        WordStore::Answer answer = store.query(query);
        QString word;
        while (answer.next(word))
            pane.addToWorkList(word);
        answer.close();
    }
    store.close();
}
