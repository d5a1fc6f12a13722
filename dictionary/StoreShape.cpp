#include "dictionary/StoreShape.h"

#include "dictionary/Sqlite.h"
#include "dictionary/StoreError.h"
#include "dictionary/WordLengths.h"

#include <QByteArray>
#include <cctype>
#include <cstring>
#include <sqlite3.h>

namespace StoreShape {

namespace {

[[noreturn]] void refuse(const QString &fault, const QString &shown)
{
    throw StoreError(QStringLiteral("Ce fichier n'a pas la forme d'un dictionnaire d'Orlavi (%1) : %2").arg(fault, shown));
}

// The word length 2 to 9 of a table named tab2 … tab9 (names are case-blind), 0 for any other.
int lengthOfTable(const QByteArray &name)
{
    if (name.size() != 4 || sqlite3_strnicmp(name.constData(), "tab", 3) != 0)
        return 0;
    const char digit = name.at(3);
    return WordLengths::isStored(digit - '0') ? digit - '0' : 0;
}

// The words of a CREATE statement as the engine reads them: spaces and comments between them
// skipped, a quoted name taken without its quotes.
class SchemaWords
{
public:
    explicit SchemaWords(const char *sql) : m_at(sql ? sql : "") {}

    QByteArray next()
    {
        skipSpaceAndComments();
        const char c = *m_at;
        if (c == '\0')
            return QByteArray();
        if (c == '"' || c == '`' || c == '\'' || c == '[') {
            const char close = c == '[' ? ']' : c;
            const char *end = std::strchr(m_at + 1, close);
            if (!end)
                return QByteArray(); // unclosed: the engine would not read it either
            QByteArray word(m_at + 1, end - m_at - 1);
            m_at = end + 1;
            return word;
        }
        const char *start = m_at;
        while (isWordByte(*m_at))
            ++m_at;
        if (m_at == start)
            ++m_at; // a sign: a word of its own
        return QByteArray(start, m_at - start);
    }

private:
    static bool isWordByte(char c)
    {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0x80 || std::isalnum(byte) || c == '_' || c == '$';
    }

    void skipSpaceAndComments()
    {
        for (;;) {
            while (*m_at && std::isspace(static_cast<unsigned char>(*m_at)))
                ++m_at;
            if (m_at[0] == '-' && m_at[1] == '-') {
                while (*m_at && *m_at != '\n')
                    ++m_at;
            } else if (m_at[0] == '/' && m_at[1] == '*') {
                const char *end = std::strstr(m_at + 2, "*/");
                m_at = end ? end + 2 : m_at + std::strlen(m_at);
            } else {
                return;
            }
        }
    }

    const char *m_at;
};

bool sameWord(const QByteArray &word, const char *keyword)
{
    return sqlite3_stricmp(word.constData(), keyword) == 0;
}

// What a schema entry creates, read from its statement (the engine builds the schema from the
// statements alone, whatever the other columns of the entry say).
struct Created
{
    QByteArray kind; // TABLE, VIEW, TRIGGER, INDEX, or empty for a text that is no CREATE statement
    bool isVirtual = false;
    QByteArray name;
    bool collates = false; // a COLLATE clause anywhere after the name
};

Created readCreate(const char *sql)
{
    Created created;
    SchemaWords words(sql);
    if (!sameWord(words.next(), "CREATE"))
        return created;
    QByteArray word = words.next();
    if (sameWord(word, "TEMP") || sameWord(word, "TEMPORARY") || sameWord(word, "UNIQUE"))
        word = words.next();
    if (sameWord(word, "VIRTUAL")) {
        created.isVirtual = true;
        word = words.next();
    }
    created.kind = word.toUpper();
    word = words.next();
    if (sameWord(word, "IF")) {
        words.next(); // NOT
        words.next(); // EXISTS
        word = words.next();
    }
    created.name = word;
    QByteArray after = words.next();
    for (; after == "."; after = words.next())
        created.name = words.next(); // schema.name: the name is the last part
    for (; !after.isEmpty(); after = words.next())
        created.collates = created.collates || sameWord(after, "COLLATE");
    return created;
}

bool sameText(const char *a, const char *b)
{
    return a && sqlite3_stricmp(a, b) == 0;
}

// The length n when `sql` is exactly the builder's index of the words of a table,
// CREATE INDEX tabn_mots ON tabn(mots), names case-blind and maybe quoted; 0 for any other
// statement (UNIQUE, IF NOT EXISTS, a schema name, an expression, a collation, an order,
// several columns, a WHERE clause, or anything after the closing parenthesis).
int lengthOfWordIndex(const char *sql)
{
    SchemaWords words(sql);
    if (!sameWord(words.next(), "CREATE") || !sameWord(words.next(), "INDEX"))
        return 0;
    const QByteArray name = words.next();
    if (name.size() != 9 || !sameWord(name.mid(4), "_mots") || !sameWord(words.next(), "ON"))
        return 0;
    const int length = lengthOfTable(name.left(4));
    if (length == 0 || lengthOfTable(words.next()) != length || words.next() != "(" || !sameWord(words.next(), "mots")
        || words.next() != ")" || !words.next().isEmpty())
        return 0;
    return length;
}

} // namespace

Schema check(Sqlite::Connection &db, const QString &shown)
{
    // Preparing reads the schema, and so proves the key.
    Sqlite::Statement statement = db.prepare("SELECT type, sql FROM sqlite_master");
    QString fault;
    unsigned indexed = 0;
    while (fault.isEmpty() && statement.step()) {
        int size = 0;
        const char *type = statement.columnText(0, size);
        const char *sql = statement.columnText(1, size);
        const Created created = readCreate(sql);
        const int length = lengthOfTable(created.name);
        if (sameText(type, "trigger") || created.kind == "TRIGGER") {
            fault = QStringLiteral("il contient un déclencheur");
        } else if (sameText(type, "index") || created.kind == "INDEX") {
            // An index decides which rows a search reads: only the builder's own is trusted.
            const int indexLength = sameText(type, "index") ? lengthOfWordIndex(sql) : 0;
            if (indexLength == 0)
                fault = QStringLiteral("il contient un index autre que ceux des mots");
            else
                indexed |= 1u << indexLength;
        } else if (length == 0)
            continue;
        else if (sameText(type, "view") || created.kind == "VIEW")
            fault = QStringLiteral("tab%1 est une vue, non une table").arg(length);
        else if (created.isVirtual)
            fault = QStringLiteral("tab%1 est une table virtuelle").arg(length);
        else if (created.collates)
            // The builder never writes one; the engine would look a collation up only when a
            // search compares words, and one it does not know would fail that search alone.
            fault = QStringLiteral("la table tab%1 compare ses mots selon un classement qui lui est propre").arg(length);
    }
    if (!fault.isEmpty())
        refuse(fault, shown);
    return Schema{indexed};
}

void checkColumns(const Sqlite::Statement &everyColumn, const QString &table, const QString &shown)
{
    if (everyColumn.columnCount() != 1 || !sameText(everyColumn.columnName(0).constData(), "mots")
        || !sameText(everyColumn.columnDeclaredType(0).constData(), "TEXT"))
        refuse(QStringLiteral("la table %1 doit avoir pour seule colonne la colonne de texte mots").arg(table), shown);
}

QString rowFault(int type, const char *utf8, int size)
{
    if (type != SQLITE_TEXT || !utf8)
        return QStringLiteral("une valeur qui n'est pas du texte");
    if (size > MaxWordCharacters) {
        // Characters are counted by their first bytes: a UTF-8 character takes 1 to 4 bytes.
        int characters = 0;
        for (int i = 0; i < size && characters <= MaxWordCharacters; ++i)
            characters += (static_cast<unsigned char>(utf8[i]) & 0xc0) != 0x80;
        if (characters > MaxWordCharacters)
            return QStringLiteral("un texte de plus de %1 caractères").arg(MaxWordCharacters);
    }
    return QString();
}

QString rowMessage(const QString &table, const QString &fault, const QString &shown)
{
    return QStringLiteral("Le dictionnaire contient une ligne qui n'est pas un mot (table %1 : %2) : %3").arg(table, fault, shown);
}

} // namespace StoreShape
