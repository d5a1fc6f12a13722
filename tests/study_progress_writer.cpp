// Writes answers into a progress file one after the other, as the study window does, and prints
// the number of each answer once it is written; the progress test kills it in the middle.
#include "study/ProgressDatabase.h"

#include <QCoreApplication>
#include <QDateTime>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    ProgressDatabase db(QString::fromLocal8Bit(argv[1]));
    db.open();
    const QDateTime start(QDate(2026, 3, 1), QTime(10, 0));
    for (int i = 1;; ++i) {
        // The card's box follows the number of answers: the two are written together or not at all.
        const Card card{QStringLiteral("anagrammes:AEINRST"), i % 7, start.date().addDays(i), start};
        db.recordAnswer(card.key, start.addSecs(i), i % 2 == 0, card);
        std::printf("%d\n", i);
        std::fflush(stdout);
    }
}
