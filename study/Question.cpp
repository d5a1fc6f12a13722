/*
 * Turns a question's kind and prompt into the text key of its card, and such a key back into both.
 * The id of a kind is part of that key, so changing one orphans the cards already kept under it,
 * whereas a title is only returned for display. Reading a key compares ids over QuizKinds::all(),
 * so a kind left out of that list can be written but not read back.
 */
#include "study/Question.h"

namespace QuizKinds {

const QList<QuizKind> &all()
{
    static const QList<QuizKind> kinds{QuizKind::Anagrams,    QuizKind::NPlusOne,  QuizKind::Pivots,
                                       QuizKind::LongestWord, QuizKind::Benjamins, QuizKind::HookedAnagrams};
    return kinds;
}

QString id(QuizKind kind)
{
    switch (kind) {
    case QuizKind::Anagrams: return QStringLiteral("anagrammes");
    case QuizKind::NPlusOne: return QStringLiteral("n+1");
    case QuizKind::Pivots: return QStringLiteral("pivots");
    case QuizKind::LongestWord: return QStringLiteral("long");
    case QuizKind::Benjamins: return QStringLiteral("benjamins");
    case QuizKind::HookedAnagrams: return QStringLiteral("raccords");
    }
    return QString();
}

QString title(QuizKind kind)
{
    switch (kind) {
    case QuizKind::Anagrams: return QStringLiteral("Anagrammes");
    case QuizKind::NPlusOne: return QStringLiteral("N+1");
    case QuizKind::Pivots: return QStringLiteral("Pivots");
    case QuizKind::LongestWord: return QStringLiteral("Le mot le plus long");
    case QuizKind::Benjamins: return QStringLiteral("Benjamins");
    case QuizKind::HookedAnagrams: return QStringLiteral("Anagrammes avec raccords");
    }
    return QString();
}

} // namespace QuizKinds

QString Question::key() const
{
    return QuizKinds::id(kind) + QLatin1Char(':') + prompt;
}

// Splits at the first colon, which no id contains: "n+1:AEINRS" gives NPlusOne and "AEINRS". A key
// without a colon, with nothing before or after it, or with an unknown id returns false and leaves
// `kind` and `prompt` untouched.
bool Question::parseKey(const QString &key, QuizKind &kind, QString &prompt)
{
    const qsizetype colon = key.indexOf(QLatin1Char(':'));
    if (colon <= 0 || colon + 1 >= key.size())
        return false;
    const QString id = key.left(colon);
    for (QuizKind k : QuizKinds::all()) {
        if (QuizKinds::id(k) == id) {
            kind = k;
            prompt = key.mid(colon + 1);
            return true;
        }
    }
    return false;
}
