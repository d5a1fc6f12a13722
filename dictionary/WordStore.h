#pragma once

#include "dictionary/StoreConfig.h"

#include <QString>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;
class CompiledQuery;

// The only way to the dictionary. A search opens its own connection, runs its queries one
// after the other (each answer read to its end or closed before the next), and closes it.
// The store is opened read-only and never written. Every failure is a StoreError.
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

        // The next word of the answer; false when the answer is exhausted.
        bool next(QString &word);
        // Whether the answer holds at least one row; reads nothing that next() would not give.
        bool hasRow();
        void close();

    private:
        friend class WordStore;
        Answer(sqlite3_stmt *statement, std::unique_ptr<CompiledQuery> query);
        bool advance();

        sqlite3_stmt *m_statement = nullptr;
        std::unique_ptr<CompiledQuery> m_query;
        QString m_pending;
        bool m_hasPending = false;
    };

    void open();
    bool isOpen() const { return m_db != nullptr; }
    // Parses the text (the query language of the searches only) and starts the answer.
    Answer query(const QString &text);
    void close();

    const StoreConfig &config() const { return m_config; }

private:
    StoreConfig m_config;
    sqlite3 *m_db = nullptr;
};
