/*
 * Packs lines back to back into one text and finds each by its recorded end. The size of the text
 * counts as capacity, while the last entry of m_ends says how much is really written. The append
 * methods get their place from room(), fill it from there, and then push the new end, which is
 * what turns the characters into a line.
 */
#include "search/TextLines.h"

#include <algorithm>
#include <cstring>

TextLines::TextLines(const QStringList &lines)
{
    qsizetype characters = 0;
    for (const QString &line : lines)
        characters += line.size();
    reserve(lines.size(), characters);
    for (const QString &line : lines)
        append(line);
}

void TextLines::reserve(qsizetype lines, qsizetype characters)
{
    m_ends.reserve(std::size_t(lines));
    // Only ever grows: a smaller request leaves the text as it is.
    if (characters > m_text.size())
        m_text.resize(characters);
}

QChar *TextLines::room(qsizetype more)
{
    const qsizetype used = written();
    // At least doubles, so appends seldom reallocate: an empty text asked for 10 characters
    // becomes 64, and a full one of 64 asked for 1 more becomes 192.
    if (used + more > m_text.size())
        m_text.resize(std::max(used + more, 2 * m_text.size() + 64));
    return m_text.data() + used;
}

void TextLines::append(QStringView line)
{
    // A line of these lines is copied first when making room moves them.
    if (written() + line.size() > m_text.size() && holds(line)) {
        append(line.toString());
        return;
    }
    QChar *at = room(line.size());
    // An empty view may have a null pointer, which memcpy must not be given even for zero bytes.
    if (!line.isEmpty())
        std::memcpy(static_cast<void *>(at), line.data(), std::size_t(line.size()) * sizeof(QChar));
    m_ends.push_back(written() + line.size());
}

void TextLines::appendUtf8(std::string_view line)
{
    const qsizetype size = qsizetype(line.size());
    char16_t *out = reinterpret_cast<char16_t *>(room(size));
    unsigned char high = 0;
    for (const char c : line) {
        high |= static_cast<unsigned char>(c);
        *out++ = static_cast<unsigned char>(c);
    }
    // A byte of 128 or more means the widened bytes are not the text. No end was pushed for them,
    // so append() writes the decoded line over them: "é" is two bytes but one character.
    if (high < 128)
        m_ends.push_back(written() + size);
    else
        append(QString::fromUtf8(line.data(), size));
}

char16_t *TextLines::appendUninitialized(qsizetype size)
{
    char16_t *at = reinterpret_cast<char16_t *>(room(size));
    m_ends.push_back(written() + size);
    return at;
}

void TextLines::appendJoined(const QStringView *parts, qsizetype count)
{
    qsizetype size = 0;
    for (qsizetype i = 0; i < count; ++i)
        size += parts[i].size();
    // Parts of these lines are copied first when making room moves them.
    bool held = false;
    for (qsizetype i = 0; i < count && written() + size > m_text.size(); ++i)
        held = held || holds(parts[i]);
    if (held) {
        QString line;
        line.reserve(size);
        for (qsizetype i = 0; i < count; ++i)
            line.append(parts[i]);
        append(line);
        return;
    }
    // Parts of a few characters each: copied one by one rather than through a call each.
    char16_t *at = reinterpret_cast<char16_t *>(room(size));
    for (qsizetype i = 0; i < count; ++i) {
        const char16_t *from = parts[i].utf16();
        for (qsizetype k = 0, n = parts[i].size(); k < n; ++k)
            *at++ = from[k];
    }
    m_ends.push_back(written() + size);
}

void TextLines::append(const TextLines &other, qsizetype count)
{
    if (&other == this) {
        const TextLines copy = other;
        append(copy, count);
        return;
    }
    count = std::min(count, other.size());
    if (count <= 0)
        return;
    if (isEmpty() && count == other.size()) {
        *this = other;
        return;
    }
    // With ends 3, 5 here and 2, 6 in the other, shift is 5 and the ends become 3, 5, 7, 11.
    const qsizetype shift = written();
    append(QStringView(other.m_text.constData(), other.m_ends[std::size_t(count) - 1]));
    m_ends.pop_back(); // the one line just added stands for `count` lines
    m_ends.reserve(m_ends.size() + std::size_t(count));
    for (qsizetype i = 0; i < count; ++i)
        m_ends.push_back(shift + other.m_ends[std::size_t(i)]);
}

void TextLines::clear()
{
    m_text.clear();
    m_ends.clear();
}

QStringList TextLines::toStringList() const
{
    QStringList lines;
    lines.reserve(size());
    for (qsizetype i = 0; i < size(); ++i)
        lines.append(at(i).toString());
    return lines;
}

bool TextLines::operator==(const TextLines &other) const
{
    // Comparing whole texts would let differing spare room make equal lines unequal.
    return m_ends == other.m_ends && QStringView(m_text.constData(), written()) == QStringView(other.m_text.constData(), other.written());
}
