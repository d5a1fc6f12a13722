#include "study/ProgressDatabase.h"
#include "study/ProgressError.h"
#include "tests/support/FixtureStore.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {
QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void write(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

const QDateTime morning(QDate(2026, 3, 1), QTime(9, 15));

// A progress file with one card and two answers, closed.
void makeProgress(const QString &path)
{
    ProgressDatabase db(path);
    db.open();
    const Card card{"anagrammes:CEHIN", 0, morning.date(), morning};
    db.putCard(card);
    db.recordAnswer(card.key, morning, true, Card{card.key, 1, morning.date().addDays(2), morning});
    db.recordAnswer("pivots:ARBRE", morning.addDays(1), false, std::nullopt);
}
} // namespace

class TestProgressDatabase : public QObject
{
    Q_OBJECT

private slots:
    void schemaIsCreatedAndReopened()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("a/b/entrainement.db"); // the folders are made too
        {
            makeProgress(path);
            ProgressDatabase db(path);
            db.open();
            QVERIFY(QFile::exists(path + "-wal")); // written ahead while open
            db.setIntervals({1, 3, 9});
        }
        QVERIFY(!QFile::exists(path + "-wal")); // merged back when the last connection closed
        const QByteArray header = contents(path);
        QCOMPARE(header.mid(60, 4), QByteArray("\0\0\0\1", 4)); // user_version: the schema version
        QCOMPARE(header.at(18), char(2));                        // WAL

        ProgressDatabase db(path);
        db.open();
        const std::optional<Card> card = db.card("anagrammes:CEHIN");
        QVERIFY(card.has_value());
        QCOMPARE(card->box, 1);
        QCOMPARE(card->due, QDate(2026, 3, 3));
        QCOMPARE(card->added, morning);
        QCOMPARE(db.cards().size(), 1);
        QCOMPARE(db.intervals(), (QList<int>{1, 3, 9}));
        const QList<ProgressDatabase::Day> days = db.answersPerDay();
        QCOMPARE(days.size(), 2);
        QCOMPARE(days.at(0).day, morning.date());
        QCOMPARE(days.at(0).answered, 1);
        QCOMPARE(days.at(0).full, 1);
        QCOMPARE(days.at(1).full, 0);
        QCOMPARE(db.cardsPerBox(), (QMap<int, int>{{1, 1}}));
    }

    void aCorrectionByThePlayerReplacesTheAnswer()
    {
        QTemporaryDir dir;
        ProgressDatabase db(dir.filePath("p.db"));
        db.open();
        const qint64 id = db.recordAnswer("anagrammes:CEHIN", morning, false, Card{"anagrammes:CEHIN", 0, morning.date().addDays(1), morning});
        db.correctAnswer(id, true, Card{"anagrammes:CEHIN", 1, morning.date().addDays(2), morning});
        QCOMPARE(db.answersPerDay().first().full, 1);
        QCOMPARE(db.card("anagrammes:CEHIN")->box, 1);
    }

    void aNewerSchemaIsRefusedAndLeftAlone()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("entrainement.db");
        makeProgress(path);
        QByteArray bytes = contents(path);
        bytes[63] = 2; // user_version 2
        write(path, bytes);
        ProgressDatabase db(path);
        try {
            db.open();
            QFAIL("opened");
        } catch (const ProgressError &e) {
            QCOMPARE(e.reason(), ProgressError::Reason::NewerVersion);
            QVERIFY2(e.message().contains("version plus récente") && e.message().contains(path), qPrintable(e.message()));
        }
        QCOMPARE(contents(path), bytes);
        QVERIFY(!QFile::exists(path + "-wal"));
    }

    void aDamagedFileIsRefusedAndLeftAlone_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("a text file") << "text";
        QTest::newRow("the encrypted dictionary") << "dictionary";
        QTest::newRow("only the first page") << "truncated";
        QTest::newRow("a page overwritten") << "overwritten";
    }
    void aDamagedFileIsRefusedAndLeftAlone()
    {
        QFETCH(QString, how);
        QTemporaryDir dir;
        const QString path = dir.filePath("entrainement.db");
        makeProgress(path);
        QByteArray bytes = contents(path);
        if (how == "text") {
            bytes = "cartes: CEHIN 1\n";
        } else if (how == "dictionary") {
            const FixtureStore store({"CHIEN"});
            bytes = contents(store.path());
        } else if (how == "truncated") {
            bytes.truncate(4096);
        } else {
            for (qsizetype i = 4096 + 8; i < bytes.size(); ++i)
                bytes[i] = char(0x5a ^ (i & 0xff));
        }
        write(path, bytes);
        ProgressDatabase db(path);
        try {
            db.open();
            QFAIL("opened");
        } catch (const ProgressError &e) {
            QCOMPARE(e.reason(), ProgressError::Reason::Damaged);
            QVERIFY2(e.message().startsWith("Le fichier de progression est endommagé"), qPrintable(e.message()));
        }
        QVERIFY(!db.isOpen());
        QCOMPARE(contents(path), bytes);
        QVERIFY(!QFile::exists(path + "-wal"));
    }

    void aRefusedFileCanBeSavedAsideForAFreshStart()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("entrainement.db");
        write(path, "pas une base");
        const QString aside = ProgressDatabase::saveAside(path, QDateTime(QDate(2026, 3, 4), QTime(8, 5, 9)));
        QCOMPARE(aside, dir.filePath("entrainement-20260304-080509.db"));
        QCOMPARE(contents(aside), QByteArray("pas une base"));
        QVERIFY(!QFile::exists(path));
        ProgressDatabase db(path);
        db.open();
        QVERIFY(db.cards().isEmpty());
        // A second one the same second does not overwrite the first.
        db.close();
        write(path, "encore");
        const QString second = ProgressDatabase::saveAside(path, QDateTime(QDate(2026, 3, 4), QTime(8, 5, 9)));
        QVERIFY(second != aside);
        QCOMPARE(contents(aside), QByteArray("pas une base"));
    }

    void aKilledProgramLosesNothingAlreadyAnswered()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("entrainement.db");
        QProcess writer;
        writer.start(QCoreApplication::applicationDirPath() + "/study_progress_writer", {path});
        QVERIFY(writer.waitForStarted());
        int printed = 0;
        while (printed < 40 && writer.waitForReadyRead(10000)) {
            while (writer.canReadLine())
                printed = writer.readLine().trimmed().toInt();
        }
        writer.kill(); // SIGKILL, between two answers or in the middle of one
        writer.waitForFinished();
        while (writer.canReadLine())
            printed = writer.readLine().trimmed().toInt();
        QVERIFY(printed >= 40);

        ProgressDatabase db(path);
        db.open();
        int answered = 0;
        for (const ProgressDatabase::Day &d : db.answersPerDay())
            answered += d.answered;
        QVERIFY2(answered >= printed, qPrintable(QString("%1 written, %2 kept").arg(printed).arg(answered)));
        QVERIFY(answered <= printed + 1); // at most the answer being given when it was killed
        QCOMPARE(db.card("anagrammes:AEINRST")->box, answered % 7); // the card went with its answer
    }
};

QTEST_GUILESS_MAIN(TestProgressDatabase)
#include "test_progress_database.moc"
