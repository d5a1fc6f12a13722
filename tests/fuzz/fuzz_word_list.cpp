// Any bytes as a word list for orlavi-dico, read as detected, as UTF-8 and as Latin-1: refused
// as a whole with a message, or every kept word is 2 to 9 capitals A-Z, in the table of its
// length, once, and normalising it again leaves it as it is; the report's counts add up.
#include "tests/fuzz/FuzzSupport.h"

#include "dictionary/WordLengths.h"
#include "dictionary/WordNormaliser.h"
#include "tools/StoreBuilder.h"

#include <QSet>

namespace {

void checkList(const QByteArray &bytes, StoreBuilder::Encoding encoding)
{
    StoreBuilder::WordList list;
    try {
        list = StoreBuilder::readWordList(bytes, encoding);
    } catch (const StoreBuilder::BuildError &error) {
        Fuzz::check(!error.message().isEmpty(), "build error without a message");
        Fuzz::check(encoding != StoreBuilder::Encoding::Latin1, "a list read as Latin-1 was refused", error.message());
        return;
    }
    QSet<QString> seen;
    int total = 0;
    // The tables are those of 2 to 9 letters: the word list has no place for another length.
    for (int length : WordLengths::all()) {
        const QStringList words = list.words(length);
        Fuzz::check(int(words.size()) == list.report.kept[length], "kept count differs from the table");
        total += int(words.size());
        for (const QString &word : words) {
            Fuzz::check(word.size() == length, "word in the wrong table", word);
            for (QChar c : word)
                Fuzz::check(c >= QLatin1Char('A') && c <= QLatin1Char('Z'), "character outside A-Z kept", word);
            Fuzz::check(!seen.contains(word), "duplicate kept", word);
            seen.insert(word);
            QString again;
            Fuzz::check(WordNormaliser::normalise(word, again) == WordNormaliser::Verdict::Kept && again == word,
                        "normalising a kept word changes it", word);
        }
    }
    Fuzz::check(total == list.report.totalKept(), "total kept");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    for (StoreBuilder::Encoding encoding : {StoreBuilder::Encoding::Detect, StoreBuilder::Encoding::Utf8, StoreBuilder::Encoding::Latin1})
        checkList(bytes, encoding);
    return 0;
}
