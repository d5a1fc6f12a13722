#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

// Lines one after the other in one text, each known by where it ends: a list of tens of
// thousands of lines takes two blocks of memory instead of one a line, and a copy shares both.
class TextLines
{
public:
    TextLines() = default;
    explicit TextLines(const QStringList &lines);

    qsizetype size() const { return qsizetype(m_ends.size()); }
    bool isEmpty() const { return m_ends.empty(); }
    QStringView at(qsizetype i) const
    {
        const qsizetype begin = i == 0 ? 0 : m_ends[std::size_t(i) - 1];
        return QStringView(m_text.constData() + begin, m_ends[std::size_t(i)] - begin);
    }

    // Room for `lines` lines of `characters` characters in all, without growing.
    void reserve(qsizetype lines, qsizetype characters = 0);
    void append(QStringView line);
    // A line given as UTF-8; one of ASCII is widened straight into the text.
    void appendUtf8(std::string_view line);
    // A new line of `size` characters, which the caller writes at the place given before it
    // changes these lines again.
    char16_t *appendUninitialized(qsizetype size);
    // One line made of its parts one after the other, written straight into the text.
    void appendJoined(const QStringView *parts, qsizetype count);
    void appendJoined(std::initializer_list<QStringView> parts) { appendJoined(parts.begin(), qsizetype(parts.size())); }
    // The first `count` lines of `other` after these.
    void append(const TextLines &other, qsizetype count);
    void clear();

    QStringList toStringList() const;
    bool operator==(const TextLines &other) const;

    // Goes through the lines as strings (each made when read).
    class const_iterator
    {
    public:
        const_iterator(const TextLines *lines, qsizetype at) : m_lines(lines), m_at(at) {}
        QString operator*() const { return m_lines->at(m_at).toString(); }
        const_iterator &operator++()
        {
            ++m_at;
            return *this;
        }
        bool operator!=(const const_iterator &other) const { return m_at != other.m_at; }

    private:
        const TextLines *m_lines;
        qsizetype m_at;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

private:
    // Room for `more` characters after those written, where they are to be written.
    QChar *room(qsizetype more);
    // Whether the characters stand in this text.
    bool holds(QStringView part) const
    {
        const auto at = reinterpret_cast<std::uintptr_t>(part.data());
        const auto text = reinterpret_cast<std::uintptr_t>(m_text.constData());
        return at - text < std::uintptr_t(m_text.size()) * sizeof(QChar);
    }
    // The characters written end where the last line ends.
    qsizetype written() const { return m_ends.empty() ? 0 : m_ends.back(); }

    // The lines one after the other; the text may run on past the last line, room kept for
    // the next ones, which are written in place.
    QString m_text;
    std::vector<qsizetype> m_ends; // line i ends at m_ends[i]
};
