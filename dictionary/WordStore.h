#pragma once

#include "dictionary/Sqlite.h"
#include "dictionary/StoreConfig.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

class CompiledQuery;
class StoreFile;
class StoreTable;

// The only way to the dictionary. A search opens its own store, runs its queries one after the
// other (each answer read to its end or closed before the next), and closes it.
// The store is opened read-only and never written; it is read as one file from its open to its
// close, even when another store is renamed over it meanwhile. A store not of the shape the
// builder writes is refused at its open, and a row that is no word ends the search that reads
// it. Every failure is a StoreError.
// A process reads each table of a sound store file whole once (per file identity and
// password) and answers every later query on it from memory, through an index of its words by
// sorted letters where the query bounds the letters of its words; the answers are exactly
// those that reading the table again would give. A table that cannot be read whole is read
// by the engine at each query, so that its failure comes where it always came.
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
        // The same next word as the UTF-8 bytes of its row, valid until the answer moves on or
        // closes, for a caller that writes the words elsewhere than into strings of their own.
        bool nextBytes(std::string_view &utf8);
        // Whether the answer holds at least one row; reads nothing that next() would not give.
        bool hasRow();
        // The most words the answer can still give when its rows were looked up (an index or
        // a look-up found them), 0 when it is not known: room to reserve.
        std::size_t rowsAtMost() const
        {
            const std::size_t end = m_contiguous ? m_end : m_rows.size();
            return m_table && !m_everyRow && end > m_at ? end - m_at : 0;
        }
        void close();

    private:
        friend class WordStore;
        Answer(Sqlite::Statement statement, std::unique_ptr<CompiledQuery> query, QString shownPath);
        Answer(std::shared_ptr<const StoreTable> table, std::unique_ptr<CompiledQuery> query);
        bool advance();
        bool advanceInMemory();
        // Throws StoreError unless the row read is a word after all (a longer text of at most 9
        // characters).
        void refuseRowThatIsNoWord(int type, const char *text, int size);

        Sqlite::Statement m_statement;
        std::shared_ptr<const StoreTable> m_table; // when answered from memory
        std::vector<std::uint32_t> m_rows;         // the rows to test, unless they stand one after the other
        bool m_contiguous = false; // the rows to test are the table's rows m_at to m_end - 1
        std::size_t m_end = 0;
        bool m_everyRow = false;   // and they are every row
        bool m_lookUpDecides = false;    // a found row of the table's length in capitals meets the query
        bool m_lookUpDecidesAll = false; // and every row of the table is one
        bool m_keysDecide = false; // the regular rows found through the keys need no test
        bool m_keysDecideAll = false; // and every row found is regular
        bool m_byLetters = false;  // the rows were found by their letters, which the test reuses
        bool m_blockDecides = false; // the rows of plain capitals found holding the block need no test
        std::size_t m_at = 0;
        std::unique_ptr<CompiledQuery> m_query;
        QString m_shownPath; // the store's path as the messages show it
        std::string_view m_pending; // the bytes of the row found next
        bool m_hasPending = false;
    };

    void open();
    bool isOpen() const { return m_contents != nullptr; }
    // Parses the text (the query language of the searches only) and starts the answer.
    Answer query(const QString &text);
    // Starts the answer of a query already compiled (built by a search, or parsed).
    Answer query(std::unique_ptr<CompiledQuery> compiled);
    // The table of `length` words as this process holds it in memory, read on first use;
    // nullptr when its queries go to the engine (a table that cannot be read whole, or a
    // configuration that answers from the file). A search that looks its words up in the
    // index itself gives the very rows query() would, in the order it lists them.
    std::shared_ptr<const StoreTable> tableRead(int length);
    // Every word of tab<length>, in store order: the one reading of a whole table, through
    // query() like any search.
    QStringList tableWords(int length);
    // The query text of that reading.
    static QString tableQuery(int length);
    void close();

    const StoreConfig &config() const { return m_config; }
    // The bytes that the tables read into memory so far, and their indexes, take.
    std::size_t memoryUsed() const;

    // What the process holds of one sound store file.
    struct Contents;

private:
    // One reading of the file at the path; false when the engine failed on a file that another
    // was renamed over meanwhile and `mayReadAgain`.
    bool openOnce(bool mayReadAgain);
    // The store held for the next open: the configuration's, else the process's.
    HeldStore &heldStore() const;
    // Gives the open file and its contents to the held store.
    void hold();
    // The engine on the open file, keyed; opened when a query needs it.
    void startEngine();
    // The table of `length` words read whole, or nullptr when the engine is to answer the
    // query (an equality is looked up in the builder's index a few times before the table
    // is read; a table that cannot be read whole is read at each query).
    std::shared_ptr<const StoreTable> tableInMemory(int length, bool equality);
    std::shared_ptr<const StoreTable> readTable(int length);
    Answer engineAnswer(std::unique_ptr<CompiledQuery> compiled);

    StoreConfig m_config;
    QString m_shownPath;
    std::shared_ptr<StoreFile> m_file; // held while the store is open
    QByteArray m_salt;
    Sqlite::Connection m_db;
    std::shared_ptr<Contents> m_contents;
};

// The store file and what was read of it, kept from one search to the next (by the process
// for the last store it opened, or by whoever makes one: the batch of orlavi-mots, for its
// lines): a search reuses them while the path names the same file, unchanged since; the file is
// opened and read afresh otherwise.
class HeldStore
{
public:
    HeldStore();
    ~HeldStore();
    HeldStore(const HeldStore &) = delete;
    HeldStore &operator=(const HeldStore &) = delete;

private:
    friend class WordStore;
    std::mutex mutex; // guards what follows
    QString path;
    QString password;
    QString shownPath;
    std::shared_ptr<StoreFile> file;
    QByteArray salt;
    std::shared_ptr<WordStore::Contents> contents;
};
