/*
 * Reads and writes the quiz choices as separate texts in the progress database. Loading settles
 * the kind first, since the default length, its bounds and the default time depend on it. Each
 * number is then checked alone, so one bad value does not discard the others.
 */
#include "study/QuizSettings.h"

#include "study/ProgressDatabase.h"
#include "study/QuizRun.h"

namespace {
// Falls back rather than clamping: with bounds 1 to 500, a stored 900 gives the fallback, not 500.
int number(const ProgressDatabase &db, const char *name, int fallback, int lowest, int highest)
{
    bool ok = false;
    const int value = db.setting(QString::fromLatin1(name)).toInt(&ok);
    return ok && value >= lowest && value <= highest ? value : fallback;
}
} // namespace

QuizSettings QuizSettings::load(const ProgressDatabase &db)
{
    QuizSettings s;
    QString prompt;
    // Only receives the parsed kind; it reaches the options when parsing succeeds, so an unknown
    // id leaves their default.
    QuizKind kind = QuizKind::Anagrams;
    // A kind is read back through the card box's own names ("anagrammes:").
    if (Question::parseKey(db.setting(QStringLiteral("quiz.kind")) + QStringLiteral(":-"), kind, prompt))
        s.options.kind = kind;
    const QuizRun::LengthRange lengths = QuizRun::lengths(s.options.kind);
    s.options.length = number(db, "quiz.length", lengths.usual, lengths.shortest, lengths.longest);
    s.options.count = number(db, "quiz.count", s.options.count, 1, 500);
    s.options.order = db.setting(QStringLiteral("quiz.order")) == QLatin1String("hasard") ? QuizOrder::Random : QuizOrder::Probability;
    s.options.firstRank = number(db, "quiz.firstRank", 1, 1, 1000000);
    s.options.lastRank = number(db, "quiz.lastRank", 0, 0, 1000000);
    // A last rank of 0 leaves the range open. Ranks 50 to 20 would hold nothing, so the end is
    // opened and the start of 50 kept.
    if (s.options.lastRank > 0 && s.options.lastRank < s.options.firstRank)
        s.options.lastRank = 0;
    s.seconds = number(db, "quiz.seconds", QuizRun::usualSeconds(s.options.kind), 0, 600);
    s.showCount = db.setting(QStringLiteral("quiz.showCount")) == QLatin1String("1");
    return s;
}

void QuizSettings::save(ProgressDatabase &db) const
{
    db.setSetting(QStringLiteral("quiz.kind"), QuizKinds::id(options.kind));
    db.setSetting(QStringLiteral("quiz.length"), QString::number(options.length));
    db.setSetting(QStringLiteral("quiz.count"), QString::number(options.count));
    // load looks for "hasard" alone; other text means probability order.
    db.setSetting(QStringLiteral("quiz.order"), options.order == QuizOrder::Random ? QStringLiteral("hasard") : QStringLiteral("probabilite"));
    db.setSetting(QStringLiteral("quiz.firstRank"), QString::number(options.firstRank));
    db.setSetting(QStringLiteral("quiz.lastRank"), QString::number(options.lastRank));
    db.setSetting(QStringLiteral("quiz.seconds"), QString::number(seconds));
    db.setSetting(QStringLiteral("quiz.showCount"), showCount ? QStringLiteral("1") : QStringLiteral("0"));
}
