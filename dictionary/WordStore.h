#pragma once

#include "dictionary/StoreConfig.h"

#include <QString>
#include <QStringList>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;
class CompiledQuery;
class StoreFile;

// The only way to the dictionary. A search opens its own connection, runs its queries one
// after the other (each answer read to its end or closed before the next), and closes it.
// The store is opened read-only and never written; it is read as one file from its open to its
// close, even when another store is renamed over it meanwhile. A store not of the shape the
// builder writes is refused at its open, and a row that is no word ends the search that reads
// it. Every failure is a StoreError.
class WordStore
{
public:
    explicit WordStore(StoreConfig config);
    ~WordStore();
    WordStore(const WordStore &) = delete;
    WordStore &operator=(const WordStore &) = delete;

    // The words of one query, in store order, one at a time.
    class Answer
    {
    public:
        Answer(Answer &&other) noexcept;
        Answer &operator=(Answer &&other) noexcept;
        ~Answer();

        // The next word of the answer; false when the answer is exhausted. Throws StoreError
        // for a row that is no word (not text, or longer than a word).
        bool next(QString &word);
        // Whether the answer holds at least one row; reads nothing that next() would not give.
        bool hasRow();
        void close();

    private:
        friend class WordStore;
        Answer(sqlite3_stmt *statement, std::unique_ptr<CompiledQuery> query, QString shownPath);
        bool advance();
        // Throws StoreError unless the row read is a word after all (a longer text of at most 9
        // characters).
        void refuseRowThatIsNoWord(int type, const char *text, int size);

        sqlite3_stmt *m_statement = nullptr;
        std::unique_ptr<CompiledQuery> m_query;
        QString m_shownPath; // the store's path as the messages show it
        QString m_pending;
        bool m_hasPending = false;
    };

    void open();
    bool isOpen() const { return m_db != nullptr; }
    // Parses the text (the query language of the searches only) and starts the answer.
    Answer query(const QString &text);
    // Every word of tab<length>, in store order: the one reading of a whole table, through
    // query() like any search.
    QStringList tableWords(int length);
    // The query text of that reading.
    static QString tableQuery(int length);
    void close();

    const StoreConfig &config() const { return m_config; }

private:
    // One reading of the file at the path; false when the engine failed on a file that another
    // was renamed over meanwhile and `mayReadAgain`.
    bool openOnce(bool mayReadAgain);

    StoreConfig m_config;
    QString m_shownPath;
    std::unique_ptr<StoreFile> m_file; // held while the engine reads it
    sqlite3 *m_db = nullptr;
    unsigned m_indexedTables = 0; // bit n: tabn has the builder's index of its words
};
