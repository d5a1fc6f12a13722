#pragma once

#include <QTextBrowser>

class ChmArchive;

// A text browser whose pages, pictures and style sheets come from a compiled help file.
// Addresses inside the file use the scheme "chm" ("chm:/html/page.htm").
class HelpBrowser : public QTextBrowser
{
    Q_OBJECT
public:
    explicit HelpBrowser(QWidget *parent = nullptr);

    void setArchive(const ChmArchive *archive) { m_archive = archive; }

    // The address of a path inside the help file.
    static QUrl pageUrl(const QString &inside);
    static bool isInside(const QUrl &url);

    QVariant loadResource(int type, const QUrl &name) override;

protected:
    void doSetSource(const QUrl &name, QTextDocument::ResourceType type) override;

private:
    const ChmArchive *m_archive = nullptr;
    QUrl m_base;
};
