/*
 * Gathers the words of the main list and of the extra lists into one vector, has LexiconWriter
 * turn it into bytes, and writes them beside the store. The file is then opened again, and the
 * counts returned come from it rather than from the vector. Extra lists are all read before
 * anything is written, so an unreadable one stops the build first.
 */
#include "tools/LexiconBuild.h"

#include "board/Lexicon.h"
#include "board/LexiconPath.h"
#include "board/LexiconWriter.h"
#include "dictionary/WordLengths.h"

#include <QDir>
#include <QFile>

namespace LexiconBuild {

namespace {

// Appends copies, so out stays valid once list is gone; write relies on this when it passes a
// temporary list. Repeats across lists are not filtered here.
void addWords(const StoreBuilder::WordList &list, std::vector<std::string> &out)
{
    for (int length : WordLengths::all()) {
        const StoreBuilder::WordTable &table = list.byLength[length];
        for (qsizetype i = 0; i < table.size(); ++i)
            out.emplace_back(table.at(i));
    }
    out.insert(out.end(), list.longWords.begin(), list.longWords.end());
}

} // namespace

Written write(const StoreBuilder::WordList &words, const QStringList &boardOnlyLists, const QString &storePath,
              StoreBuilder::Encoding encoding)
{
    std::vector<std::string> all;
    addWords(words, all);
    for (const QString &listPath : boardOnlyLists) {
        QFile input(listPath);
        if (!input.open(QIODevice::ReadOnly))
            throw StoreBuilder::BuildError(QStringLiteral("impossible de lire la liste %1 : aucun lexique de la grille n'a été écrit.")
                                               .arg(QDir::toNativeSeparators(listPath)));
        addWords(StoreBuilder::readWordList(input.readAll(), encoding), all);
    }
    Written written;
    written.path = LexiconPath::besideStore(storePath);
    const std::string bytes = LexiconWriter::build(std::move(all));
    // An empty string means success; otherwise it is the start of the error message.
    const std::string failure = LexiconWriter::writeFile(bytes, QFile::encodeName(written.path).toStdString());
    if (!failure.empty())
        throw StoreBuilder::BuildError(QString::fromStdString(failure) + QStringLiteral(" : aucun lexique de la grille n'a été écrit."));
    try {
        const Lexicon lexicon = Lexicon::open(QFile::encodeName(written.path).toStdString());
        // Lengths index the array directly: 15 is the last of its 16 entries, and entries 0 and 1
        // stay zero.
        for (int length = 2; length <= 15; ++length)
            written.byLength[std::size_t(length)] = lexicon.wordCount(length);
        written.total = lexicon.wordCount();
    } catch (const LexiconError &error) {
        throw StoreBuilder::BuildError(QString::fromStdString(error.what()));
    }
    return written;
}

} // namespace LexiconBuild
