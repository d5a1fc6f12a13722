#pragma once

#include "dictionary/Sqlite.h"
#include "study/CardBox.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>

// The player's progress: the card box, every answer given, the box intervals. A plain SQLite
// file (written through the SQLCipher library, without a key) in WAL mode; each change is one
// transaction, so a program killed at any moment loses at most the answer being given. A file
// from a newer version, or one that is not a sound progress file, is refused with a
// ProgressError and never written to: it is checked on a copy (with its write-ahead log or
// rollback journal), so that neither the file nor anything beside it changes before it is
// known to be ours. A read or a write that fails midway is a ProgressError too, never a
// shorter answer.
class ProgressDatabase
{
public:
    // The version this program writes; older files are brought up to it when opened (see
    // upgradeSchema() for where a new version's step goes).
    static constexpr int SchemaVersion = 3;
    // The tables a file of that version holds, sorted.
    static QStringList tablesOf(int version);

    explicit ProgressDatabase(QString path);
    ~ProgressDatabase();
    ProgressDatabase(const ProgressDatabase &) = delete;
    ProgressDatabase &operator=(const ProgressDatabase &) = delete;

    // Opens the file, creating it (and its folder) when missing. Throws ProgressError.
    void open();
    void close();
    bool isOpen() const { return m_db.isOpen(); }
    const QString &path() const { return m_path; }

    QList<Card> cards() const;
    std::optional<Card> card(const QString &key) const;
    void putCard(const Card &card);
    void removeCard(const QString &key);
    void putCards(const QList<Card> &cards); // all or none

    // One answer and, when the question is in the box, its card afterwards: one transaction.
    // Returns the answer's id, for a later correction by the player.
    qint64 recordAnswer(const QString &key, const QDateTime &at, bool full, const std::optional<Card> &cardAfter);
    // The player marked that answer right or wrong after all.
    void correctAnswer(qint64 id, bool full, const std::optional<Card> &cardAfter);

    QList<int> intervals() const; // CardBox::defaultIntervals() until changed
    void setIntervals(const QList<int> &intervals);

    struct Day
    {
        QDate day;
        int answered = 0;
        int full = 0;
    };
    QList<Day> answersPerDay() const; // oldest day first
    QMap<int, int> cardsPerBox() const;

    // Where a quiz in probability order left off: the last rank finished for that quiz kind,
    // length and range of ranks; 0 when none was finished yet.
    int resumeRank(const QString &kind, int length, int firstRank, int lastRank) const;
    void setResumeRank(const QString &kind, int length, int firstRank, int lastRank, int doneRank);

    // A setting of the study window kept from one run to the next; empty when never set.
    QString setting(const QString &name) const;
    void setSetting(const QString &name, const QString &value);

    // The player's own lists of words or alphagrams to study.
    struct OwnList
    {
        qint64 id = 0;
        QString name;
        int size = 0;
    };
    QList<OwnList> ownLists() const; // by name
    QStringList ownListEntries(qint64 id) const; // in the order given
    // Keeps a list, replacing the one of the same name; returns its id.
    qint64 putOwnList(const QString &name, const QStringList &entries, const QDateTime &added);
    void removeOwnList(qint64 id);

    // The duplicate games played: a summary for the list, and the whole game as the duplicate
    // engine writes it (kept here as it is given, read back the same).
    struct SavedGame
    {
        qint64 id = 0;
        QDateTime playedAt;
        QString seed;
        int turns = 0;
        int playerTotal = 0;
        int topTotal = 0;
    };
    qint64 putGame(const SavedGame &summary, const QByteArray &record); // returns its id
    QList<SavedGame> games() const;                                    // newest first
    QByteArray gameRecord(qint64 id) const;                            // empty when there is none
    void removeGame(qint64 id);

    // Renames the file (and its write-ahead log, shared memory and journal) aside with the date
    // and time, so that a fresh one can be started; returns the new name. The file is not opened.
    static QString saveAside(const QString &path, const QDateTime &now);

private:
    // Runs `work` on the open file; an engine failure becomes a ProgressError that names the file.
    template<typename Work>
    auto guarded(Work &&work) const;
    static void validate(Sqlite::Connection &db, const QString &path);
    void upgradeSchema(int from);

    QString m_path;
    mutable Sqlite::Connection m_db; // reading prepares statements too
};
