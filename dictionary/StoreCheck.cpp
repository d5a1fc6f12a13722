/*
 * Runs one fixed query through WordStore and drops the answer unread: only a thrown failure
 * counts.
 */
#include "dictionary/StoreCheck.h"

#include "dictionary/WordStore.h"

namespace StoreCheck {

void run(const StoreConfig &config)
{
    WordStore store(config);
    store.open();
    WordStore::Answer answer = store.query(QStringLiteral("Select * FROM tab2 WHERE mots = 'AI'"));
    answer.close();
    store.close();
}

} // namespace StoreCheck
