#include "dictionary/WordStore.h"

#include "dictionary/QueryLanguage.h"
#include "dictionary/StoreError.h"
#include "dictionary/StoreFile.h"
#include "dictionary/StoreKey.h"
#include "dictionary/StoreShape.h"
#include "dictionary/StoreTable.h"
#include "dictionary/WordLengths.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <cstring>
#include <mutex>
#include <sqlite3.h>
#include <utility>
#include <vector>

struct WordStore::Contents
{
    unsigned indexedTables = 0; // bit n: tabn has the builder's index of its words
    std::mutex mutex;           // guards what follows
    PerLength<std::shared_ptr<const StoreTable>> tables;
    PerLength<bool> readAtEachQuery;
    PerLength<int> lookUps;
};

namespace {

// An equality is looked up in the builder's index this many times before its table is read
// whole: one word check needs no table, a batch of them reads each table once.
constexpr int LookUpsBeforeReading = 8;
// A query whose letters allow more sorted keys than this reads every row (so does one whose
// keys are many for the size of the table).
constexpr std::size_t MaxLetterKeys = 4096;

// The store files this process opened and found sound, with what was read of them: the same
// file (same identity), opened again with the same password, needs no second reading of its
// schema nor of its tables. A file changed, or another renamed in its place, has another
// identity and is read and checked afresh.
class SoundStores
{
public:
    std::shared_ptr<WordStore::Contents> find(const StoreFile::Identity &identity, const QByteArray &passwordCheck)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const Entry &entry : m_entries) {
            if (entry.identity == identity && entry.passwordCheck == passwordCheck)
                return entry.contents;
        }
        return nullptr;
    }

    // A file written in place may keep its identity (the same size, and times taken within one
    // tick of the clock): what was read of it is no longer the file.
    void forget(const StoreFile::Identity &identity)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::erase_if(m_entries, [&](const Entry &entry) { return entry.identity == identity; });
    }

    void remember(const StoreFile::Identity &identity, const QByteArray &passwordCheck, std::shared_ptr<WordStore::Contents> contents)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_entries.size() >= MaxEntries)
            m_entries.erase(m_entries.begin());
        m_entries.push_back(Entry{identity, passwordCheck, std::move(contents)});
    }

private:
    struct Entry
    {
        StoreFile::Identity identity;
        QByteArray passwordCheck;
        std::shared_ptr<WordStore::Contents> contents;
    };
    // Each holds up to the whole of a store's words.
    static constexpr std::size_t MaxEntries = 4;
    std::mutex m_mutex;
    std::vector<Entry> m_entries;
};

SoundStores &soundStores()
{
    static SoundStores stores;
    return stores;
}

QString shownPath(const QString &path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

// `shown` is the path as the messages show it.
QString damagedMessage(const QString &shown)
{
    return QStringLiteral("Le dictionnaire est endommagé (fichier tronqué ou abîmé) : %1").arg(shown);
}

// A page that fails its authentication or whose structure is broken reads as corrupt; a
// failing disk read as an input/output error.
QString readFailureMessage(int rc, const QString &shown)
{
    switch (rc & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return damagedMessage(shown);
    case SQLITE_IOERR:
        return QStringLiteral("La lecture du dictionnaire a échoué (erreur d'entrée-sortie) : %1").arg(shown);
    case SQLITE_NOMEM:
        return QStringLiteral("La recherche est impossible : la mémoire manque pour lire le dictionnaire %1").arg(shown);
    default:
        return QStringLiteral("La lecture du dictionnaire a échoué : %1").arg(shown);
    }
}

} // namespace

WordStore::WordStore(StoreConfig config)
    : m_config(std::move(config))
{
}

WordStore::~WordStore()
{
    close();
}

void WordStore::open()
{
    close();
    // The header, its checks and the engine all read one open file. Should the engine still
    // fail on a file that no longer stands at the path (another store was renamed over it),
    // the store now there is read once more.
    if (!openOnce(true))
        openOnce(false);
}

HeldStore::HeldStore() = default;
HeldStore::~HeldStore() = default;

bool WordStore::openOnce(bool mayReadAgain)
{
    const QString path = m_config.path;
    {
        HeldStore &held = heldStore();
        std::lock_guard<std::mutex> lock(held.mutex);
        if (held.file && held.path == path && held.password == m_config.password) {
            if (held.file->unchangedAtPath()) {
                m_file = held.file;
                m_salt = held.salt;
                m_contents = held.contents;
                m_shownPath = held.shownPath;
                return true;
            }
            if (held.file->writtenSinceOpened())
                soundStores().forget(held.file->identity());
        }
    }
    auto file = std::make_shared<StoreFile>(path, shownPath(path));
    const QByteArray header = file->header(StoreKey::SaltSize);
    const qint64 size = file->size();
    if (size == 0)
        throw StoreError(QStringLiteral("Le dictionnaire est vide : %1").arg(shownPath(path)));
    if (header == QByteArray("SQLite format 3\0", 16))
        throw StoreError(QStringLiteral("Ce fichier n'est pas un dictionnaire protégé d'Orlavi : %1").arg(shownPath(path)));
    // A store is made of whole pages: any other size is a file cut short (or not a store).
    if (size < StoreKey::PageSize || size % StoreKey::PageSize != 0)
        throw StoreError(damagedMessage(shownPath(path)));

    // A file this process already found sound (when the engine reads that very file) is not
    // read again: its tables are answered from what was read of them.
    const QByteArray passwordCheck = file->engineReadsThisFile() ? StoreKey::passwordCheck(m_config.password, header) : QByteArray();
    m_shownPath = shownPath(path);
    m_salt = header;
    m_file = std::move(file);
    if (!passwordCheck.isEmpty()) {
        if (std::shared_ptr<Contents> known = soundStores().find(m_file->identity(), passwordCheck)) {
            m_contents = std::move(known);
            hold();
            return true;
        }
    }
    try {
        startEngine();
        // Reading the schema proves the key: a wrong password or a foreign file fail here, and
        // so does a store cut at a page boundary (its header counts more pages than the file
        // holds).
        auto contents = std::make_shared<Contents>();
        contents->indexedTables = StoreShape::check(m_db, m_shownPath).indexedTables;
        if (!passwordCheck.isEmpty())
            soundStores().remember(m_file->identity(), passwordCheck, contents);
        m_contents = std::move(contents);
        hold();
    } catch (const Sqlite::Error &error) {
        const bool replaced = !m_file->stillAtPath();
        close();
        if (mayReadAgain && replaced)
            return false;
        switch (error.primary()) {
        case SQLITE_NOTADB:
            throw StoreError(QStringLiteral("Le dictionnaire refuse le mot de passe, ou ce fichier n'est pas un dictionnaire "
                                            "d'Orlavi : %1").arg(shownPath(path)));
        case SQLITE_CORRUPT:
            throw StoreError(damagedMessage(shownPath(path)));
        default:
            throw StoreError(QStringLiteral("Le dictionnaire ne peut pas être lu : %1").arg(shownPath(path)));
        }
    } catch (...) {
        close();
        throw;
    }
    return true;
}

HeldStore &WordStore::heldStore() const
{
    // Without a store held by the caller, the process holds the last one opened.
    static HeldStore processWide;
    return m_config.held ? *m_config.held : processWide;
}

void WordStore::hold()
{
    HeldStore &held = heldStore();
    std::lock_guard<std::mutex> lock(held.mutex);
    held.path = m_config.path;
    held.password = m_config.password;
    held.shownPath = m_shownPath;
    held.file = m_file;
    held.salt = m_salt;
    held.contents = m_contents;
}

void WordStore::startEngine()
{
    if (m_db.isOpen())
        return;
    Sqlite::Connection db;
    try {
        db = m_file->openEngine();
    } catch (const Sqlite::Error &) {
        throw StoreError(QStringLiteral("Le dictionnaire ne peut pas être ouvert : %1").arg(m_shownPath));
    }
    StoreKey::unlock(db.handle(), m_config.password, m_salt);
    // A table is read once from start to end: a few pages of cache suffice, and reusing them
    // spares the engine fresh memory (and page faults).
    try {
        db.exec("PRAGMA query_only = 1; PRAGMA cache_size = 16;");
    } catch (const Sqlite::Error &) {
        // Only a faster reading is lost.
    }
    m_db = std::move(db);
}

std::shared_ptr<const StoreTable> WordStore::tableInMemory(int length, bool equality)
{
    if (!m_config.answerFromMemory)
        return nullptr;
    Contents &contents = *m_contents;
    std::lock_guard<std::mutex> lock(contents.mutex);
    if (contents.tables[length])
        return contents.tables[length];
    if (contents.readAtEachQuery[length])
        return nullptr;
    if (equality && (contents.indexedTables & (1u << length)) && ++contents.lookUps[length] <= LookUpsBeforeReading)
        return nullptr;
    startEngine();
    contents.tables[length] = readTable(length);
    contents.readAtEachQuery[length] = !contents.tables[length];
    return contents.tables[length];
}

std::shared_ptr<const StoreTable> WordStore::readTable(int length)
{
    const QByteArray sql = "SELECT * FROM tab" + QByteArray::number(length);
    auto table = std::make_shared<StoreTable>(length);
    try {
        Sqlite::Statement statement = m_db.prepare(std::string_view(sql.constData(), size_t(sql.size())));
        StoreShape::checkColumns(statement, QStringLiteral("tab%1").arg(length), m_shownPath);
        while (statement.step()) {
            const int type = statement.columnType(0);
            int size = 0;
            const char *text = type == SQLITE_TEXT ? statement.columnText(0, size) : nullptr;
            if (!text || (size > StoreShape::MaxWordCharacters && !StoreShape::rowFault(type, text, size).isEmpty()))
                return nullptr;
            table->append(text, size);
        }
    } catch (const Sqlite::Error &) {
        return nullptr;
    } catch (const StoreError &) {
        return nullptr;
    }
    table->shrinkToFit();
    return table;
}

std::size_t WordStore::memoryUsed() const
{
    if (!m_contents)
        return 0;
    std::lock_guard<std::mutex> lock(m_contents->mutex);
    std::size_t bytes = 0;
    for (const auto &table : m_contents->tables) {
        if (table)
            bytes += table->memoryUsed();
    }
    return bytes;
}

WordStore::Answer WordStore::query(const QString &text)
{
    if (!m_contents)
        throw StoreError(QStringLiteral("La recherche est impossible : le dictionnaire n'est pas ouvert."));
    return query(CompiledQuery::parse(text));
}

WordStore::Answer WordStore::query(std::unique_ptr<CompiledQuery> compiled)
{
    if (!m_contents)
        throw StoreError(QStringLiteral("La recherche est impossible : le dictionnaire n'est pas ouvert."));
    if (std::shared_ptr<const StoreTable> table = tableInMemory(compiled->wordLength(), compiled->isEquality()))
        return Answer(std::move(table), std::move(compiled));
    return engineAnswer(std::move(compiled));
}

std::shared_ptr<const StoreTable> WordStore::tableRead(int length)
{
    if (!m_contents)
        throw StoreError(QStringLiteral("La recherche est impossible : le dictionnaire n'est pas ouvert."));
    return WordLengths::isStored(length) ? tableInMemory(length, false) : nullptr;
}

WordStore::Answer WordStore::engineAnswer(std::unique_ptr<CompiledQuery> compiled)
{
    startEngine();
    // The table name comes from the parsed length (2 to 9), never from the text itself. Every
    // column is asked for, so that the answer shows the table has the one column mots. An
    // equality on a table with the builder's index looks its rows up there (the word typed is
    // bound, never written into the text), and reads each from the table itself, in store
    // order; every row still passes the query's own test below.
    QString equal;
    const bool lookUp = compiled->isEquality(equal) && (m_contents->indexedTables & (1u << compiled->wordLength()));
    const QByteArray table = compiled->tableName().toLatin1();
    const QByteArray sql = lookUp ? "SELECT * FROM " + table + " WHERE rowid IN (SELECT rowid FROM " + table + " WHERE mots = ?1)"
                                  : "SELECT * FROM " + table;
    Sqlite::Statement statement;
    try {
        statement = m_db.prepare(std::string_view(sql.constData(), size_t(sql.size())));
        if (lookUp)
            statement.bind(1, equal);
    } catch (const Sqlite::Error &error) {
        if (error.primary() == SQLITE_ERROR) {
            // The engine's words say which fault it is; only they are not shown.
            if (std::strstr(error.what(), "no such table"))
                throw StoreError(QStringLiteral("Le dictionnaire est incomplet (la table %1 manque) : %2").arg(compiled->tableName(), m_shownPath));
            throw StoreError(QStringLiteral("Le dictionnaire n'est pas un dictionnaire d'Orlavi (la table %1 ne peut pas être lue "
                                            "comme une liste de mots) : %2")
                                 .arg(compiled->tableName(), m_shownPath));
        }
        throw StoreError(readFailureMessage(error.code(), m_shownPath));
    }
    StoreShape::checkColumns(statement, compiled->tableName(), m_shownPath);
    return Answer(std::move(statement), std::move(compiled), m_shownPath);
}

QString WordStore::tableQuery(int length)
{
    return QStringLiteral("Select mots FROM tab%1 WHERE mots like '%'").arg(length);
}

QStringList WordStore::tableWords(int length)
{
    Answer answer = query(tableQuery(length));
    QStringList words;
    QString word;
    while (answer.next(word))
        words.append(word);
    return words;
}

void WordStore::close()
{
    m_db = Sqlite::Connection(); // statements still open are finalised with their answers
    m_file.reset();
    m_contents.reset();
}

WordStore::Answer::Answer(Sqlite::Statement statement, std::unique_ptr<CompiledQuery> query, QString shownPath)
    : m_statement(std::move(statement))
    , m_query(std::move(query))
    , m_shownPath(std::move(shownPath))
{
}

WordStore::Answer::Answer(std::shared_ptr<const StoreTable> table, std::unique_ptr<CompiledQuery> query)
    : m_table(std::move(table))
    , m_query(std::move(query))
{
    // An equality is looked up among the rows as they are, without the index by letters; the
    // rows of capitals it finds are the word itself, and so are those found around a word.
    std::string_view equal;
    if (m_query->equalityCapitals(equal)) {
        const std::string_view capitals = int(equal.size()) == m_table->length() ? equal : std::string_view();
        m_lookUpDecides = true;
        if (m_table->rangeEqualTo(capitals, m_at, m_end)) {
            m_contiguous = true;
            m_lookUpDecidesAll = true;
        } else {
            m_rows = m_table->rowsEqualTo(capitals);
        }
        return;
    }
    // One character around a word of capitals: its rows found among the rows in order.
    if (!m_query->aroundCapitals().empty()) {
        m_rows = m_table->rowsAround(m_query->aroundCapitals());
        m_lookUpDecides = true;
        m_lookUpDecidesAll = m_table->everyRowCapitals();
        return;
    }
    // Each key is a search of the index: past a sixteenth of the rows, reading them all is cheaper.
    std::vector<std::uint64_t> keys;
    if (m_query->letterKeys(keys, std::min(MaxLetterKeys, m_table->size() / 16))) {
        m_rows = m_table->rowsUnder(keys);
        m_keysDecide = m_query->keysDecide();
        m_keysDecideAll = m_keysDecide && m_table->everyRowRegular();
    } else if (!m_query->asciiBlock().empty()) {
        m_rows = m_table->rowsHolding(m_query->asciiBlock());
        m_blockDecides = true;
    } else if (std::uint32_t required = 0, forbidden = 0; m_query->letterBounds(required, forbidden)) {
        m_rows = m_table->rowsWithLetters(required, forbidden);
        m_byLetters = true;
    } else {
        m_everyRow = true;
        m_contiguous = true;
        m_end = m_table->size();
    }
}

WordStore::Answer::Answer(Answer &&other) noexcept
    : m_statement(std::move(other.m_statement))
    , m_table(std::move(other.m_table))
    , m_rows(std::move(other.m_rows))
    , m_contiguous(other.m_contiguous)
    , m_end(other.m_end)
    , m_everyRow(other.m_everyRow)
    , m_lookUpDecides(other.m_lookUpDecides)
    , m_lookUpDecidesAll(other.m_lookUpDecidesAll)
    , m_keysDecide(other.m_keysDecide)
    , m_keysDecideAll(other.m_keysDecideAll)
    , m_byLetters(other.m_byLetters)
    , m_blockDecides(other.m_blockDecides)
    , m_at(other.m_at)
    , m_query(std::move(other.m_query))
    , m_shownPath(std::move(other.m_shownPath))
    , m_pending(other.m_pending)
    , m_hasPending(std::exchange(other.m_hasPending, false))
{
}

WordStore::Answer &WordStore::Answer::operator=(Answer &&other) noexcept
{
    if (this != &other) {
        close();
        m_statement = std::move(other.m_statement);
        m_table = std::move(other.m_table);
        m_rows = std::move(other.m_rows);
        m_contiguous = other.m_contiguous;
        m_end = other.m_end;
        m_everyRow = other.m_everyRow;
        m_lookUpDecides = other.m_lookUpDecides;
        m_lookUpDecidesAll = other.m_lookUpDecidesAll;
        m_keysDecide = other.m_keysDecide;
        m_keysDecideAll = other.m_keysDecideAll;
        m_byLetters = other.m_byLetters;
        m_blockDecides = other.m_blockDecides;
        m_at = other.m_at;
        m_query = std::move(other.m_query);
        m_shownPath = std::move(other.m_shownPath);
        m_pending = other.m_pending;
        m_hasPending = std::exchange(other.m_hasPending, false);
    }
    return *this;
}

WordStore::Answer::~Answer()
{
    close();
}

void WordStore::Answer::close()
{
    m_statement.finalize();
    m_table.reset();
    m_rows.clear();
    m_hasPending = false;
}

void WordStore::Answer::refuseRowThatIsNoWord(int type, const char *text, int size)
{
    if (type == SQLITE_TEXT && !text) {
        close();
        throw StoreError(readFailureMessage(SQLITE_NOMEM, m_shownPath));
    }
    const QString fault = StoreShape::rowFault(type, text, size);
    if (!fault.isEmpty()) {
        close();
        throw StoreError(StoreShape::rowMessage(m_query->tableName(), fault, m_shownPath));
    }
}

bool WordStore::Answer::advanceInMemory()
{
    const std::size_t end = m_contiguous ? m_end : m_rows.size();
    while (m_at < end) {
        const std::size_t at = m_contiguous ? m_at : m_rows[m_at];
        const std::string_view row = m_table->row(at);
        ++m_at;
        const bool met = m_byLetters ? m_query->matches(row.data(), int(row.size()), m_table->letters(at))
                                     : (m_keysDecide && (m_keysDecideAll || m_table->isRegular(at))) || (m_blockDecides && m_table->isPlain(at))
                || (m_lookUpDecides && (m_lookUpDecidesAll || m_table->isCapitalsRow(at))) || m_query->matches(row.data(), int(row.size()));
        if (met) {
            m_pending = row;
            m_hasPending = true;
            return true;
        }
    }
    close();
    return false;
}

bool WordStore::Answer::advance()
{
    if (m_table)
        return advanceInMemory();
    while (m_statement.isOpen()) {
        bool row = false;
        try {
            row = m_statement.step();
        } catch (const Sqlite::Error &error) {
            close();
            // Never a shorter answer: a page that fails its check or cannot be read ends the search.
            throw StoreError(readFailureMessage(error.code(), m_shownPath));
        }
        if (!row) {
            close();
            return false;
        }
        const int type = m_statement.columnType(0);
        int size = 0;
        const char *text = type == SQLITE_TEXT ? m_statement.columnText(0, size) : nullptr;
        // A word fits in 9 bytes; anything else is looked at closely.
        if (!text || size > StoreShape::MaxWordCharacters)
            refuseRowThatIsNoWord(type, text, size);
        if (m_query->matches(text, size)) {
            // The engine keeps the row's text until its next step.
            m_pending = std::string_view(text, std::size_t(size));
            m_hasPending = true;
            return true;
        }
    }
    return false;
}

bool WordStore::Answer::nextBytes(std::string_view &utf8)
{
    if (!m_hasPending && !advance())
        return false;
    utf8 = m_pending;
    m_hasPending = false;
    return true;
}

bool WordStore::Answer::next(QString &word)
{
    std::string_view row;
    if (!nextBytes(row))
        return false;
    // A row of ASCII is widened byte by byte straight into the word; any other is read as UTF-8.
    QString ascii(qsizetype(row.size()), Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(ascii.data());
    unsigned char high = 0;
    for (const char c : row) {
        high |= static_cast<unsigned char>(c);
        *out++ = static_cast<unsigned char>(c);
    }
    word = high < 128 ? std::move(ascii) : QString::fromUtf8(row.data(), qsizetype(row.size()));
    return true;
}

bool WordStore::Answer::hasRow()
{
    return m_hasPending || advance();
}
