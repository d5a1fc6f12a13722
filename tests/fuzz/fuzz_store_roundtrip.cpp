// Any bytes as a word list, written as a store by the builder and read back by the program:
// either the builder refuses with a message and leaves nothing at the destination, or every
// table reads back exactly as listed, in order. Slow per input (one key derivation per store).
#include "dictionary/WordLengths.h"
#include "tests/fuzz/FuzzSupport.h"

#include "dictionary/StoreError.h"
#include "dictionary/WordStore.h"
#include "tools/StoreBuilder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(StoreConfig::fileName());
    QFile::remove(path);

    StoreBuilder::WordList list;
    try {
        list = StoreBuilder::readWordList(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
        StoreBuilder::writeStore(list, path, StoreConfig::configuredPassword());
    } catch (const StoreBuilder::BuildError &error) {
        Fuzz::check(!error.message().isEmpty(), "build error without a message");
        Fuzz::check(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty(), "a refused build left a file");
        return 0;
    }

    WordStore store(StoreConfig{path, StoreConfig::configuredPassword()});
    store.open();
    for (int length : WordLengths::all()) {
        Fuzz::check(store.tableWords(length) == list.words(length), "a table does not read back as written", QString::number(length));
    }
    return 0;
}
