// Any bytes as a word list for orlavi-dico: refused as a whole when not UTF-8, else every kept
// word is 2 to 9 capitals A-Z, in the table of its length, once, and normalising it again
// leaves it as it is; the report's counts add up.
#include "FuzzSupport.h"

#include "StoreBuilder.h"
#include "WordNormaliser.h"

#include <QSet>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    StoreBuilder::WordList list;
    try {
        list = StoreBuilder::readWordList(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    } catch (const StoreBuilder::BuildError &error) {
        Fuzz::check(!error.message().isEmpty(), "build error without a message");
        return 0;
    }
    QSet<QString> seen;
    int total = 0;
    for (int length = 0; length < 10; ++length) {
        const QStringList &words = list.byLength[length];
        Fuzz::check(length >= 2 || words.isEmpty(), "words in a table below 2 letters");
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
    return 0;
}
