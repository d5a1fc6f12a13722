#include "search/TextLines.h"

#include <algorithm>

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
    m_ends.reserve(lines);
    if (characters > 0)
        m_text.reserve(characters);
}

void TextLines::append(QStringView line)
{
    m_text.append(line);
    m_ends.append(m_text.size());
}

void TextLines::appendUtf8(std::string_view line)
{
    const qsizetype begin = m_text.size();
    const qsizetype size = qsizetype(line.size());
    if (m_text.capacity() < begin + size)
        m_text.reserve(std::max(begin + size, 2 * m_text.capacity()));
    m_text.resize(begin + size);
    char16_t *out = reinterpret_cast<char16_t *>(m_text.data()) + begin;
    unsigned char high = 0;
    for (const char c : line) {
        high |= static_cast<unsigned char>(c);
        *out++ = static_cast<unsigned char>(c);
    }
    if (high >= 128) {
        m_text.resize(begin);
        m_text.append(QString::fromUtf8(line.data(), size));
    }
    m_ends.append(m_text.size());
}

void TextLines::appendJoined(const QStringView *parts, qsizetype count)
{
    qsizetype size = 0;
    for (qsizetype i = 0; i < count; ++i)
        size += parts[i].size();
    const qsizetype begin = m_text.size();
    // Grown as append() grows it, then written in place.
    if (m_text.capacity() < begin + size)
        m_text.reserve(std::max(begin + size, 2 * m_text.capacity()));
    m_text.resize(begin + size);
    QChar *at = m_text.data() + begin;
    for (qsizetype i = 0; i < count; ++i)
        at = std::copy(parts[i].begin(), parts[i].end(), at);
    m_ends.append(m_text.size());
}

void TextLines::append(const TextLines &other, qsizetype count)
{
    count = std::min(count, other.size());
    if (count <= 0)
        return;
    if (isEmpty() && count == other.size()) {
        *this = other;
        return;
    }
    const qsizetype shift = m_text.size();
    m_text.append(QStringView(other.m_text).left(other.m_ends.at(count - 1)));
    m_ends.reserve(m_ends.size() + count);
    for (qsizetype i = 0; i < count; ++i)
        m_ends.append(shift + other.m_ends.at(i));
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
    return m_ends == other.m_ends && m_text == other.m_text;
}
