#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

struct chmFile;

// A compiled help file read with chmlib: its pages, pictures and style sheets by their path
// inside the file, and its default page and title. Closed when destroyed.
class ChmArchive
{
public:
    ChmArchive() = default;
    ~ChmArchive();
    ChmArchive(const ChmArchive &) = delete;
    ChmArchive &operator=(const ChmArchive &) = delete;

    // False when the file is missing or is not a readable compiled help file.
    bool open(const QString &path);
    void close();
    bool isOpen() const { return m_file != nullptr; }

    // The content of a file inside the archive ("html/page.htm", with or without the leading
    // slash); nothing when the archive holds no such file.
    std::optional<QByteArray> read(const QString &inside) const;
    bool contains(const QString &inside) const;

    // The paths of every file inside the archive, without the leading slash, internal ones left out.
    QStringList files() const;

    // The default page and the title recorded by the compiler (empty when not recorded).
    QString defaultTopic() const { return m_defaultTopic; }
    QString title() const { return m_title; }

private:
    void readSystemRecords();

    chmFile *m_file = nullptr;
    QString m_defaultTopic;
    QString m_title;
};
