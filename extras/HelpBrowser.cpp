/*
 * Feeds QTextBrowser from the archive instead of from disk. A page change goes through
 * doSetSource, which makes the address absolute and remembers it as the base; the base class then
 * calls loadResource for the page and for the pictures and style sheets it names, and their
 * relative addresses are resolved against that base.
 */
#include "extras/HelpBrowser.h"

#include "extras/ChmArchive.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace {
const QString scheme = QStringLiteral("chm");

QImage decodeImage(const QByteArray &data, const QString &path)
{
    if (path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        QSvgRenderer renderer(data);
        if (!renderer.isValid())
            return QImage();
        QImage image(renderer.defaultSize(), QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds uninitialised memory, so it is cleared before drawing.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        return image;
    }
    return QImage::fromData(data);
}

QString missingPage(const QString &path)
{
    return QStringLiteral("<html><head><title>Page introuvable</title></head><body>"
                          "<h1>Page introuvable</h1><p>La page « %1 » ne se trouve pas dans le fichier d'aide.</p>"
                          "</body></html>")
        .arg(path.toHtmlEscaped());
}
} // namespace

HelpBrowser::HelpBrowser(QWidget *parent) : QTextBrowser(parent)
{
    // Clicks only emit anchorClicked; HelpViewer decides where each link leads.
    setOpenLinks(false);
    setOpenExternalLinks(false);
}

QUrl HelpBrowser::pageUrl(const QString &inside)
{
    QUrl url;
    url.setScheme(scheme);
    url.setPath(inside.startsWith(QLatin1Char('/')) ? inside : QLatin1Char('/') + inside);
    return url;
}

bool HelpBrowser::isInside(const QUrl &url)
{
    return url.scheme() == scheme;
}

void HelpBrowser::doSetSource(const QUrl &name, QTextDocument::ResourceType type)
{
    const QUrl url = name.isRelative() && m_base.isValid() ? m_base.resolved(name) : name;
    // The base must be set before the base class runs, since loading starts inside that call. An
    // address without a path, such as a lone "#name", does not replace it.
    if (!url.path().isEmpty())
        m_base = url.adjusted(QUrl::RemoveFragment);
    QTextBrowser::doSetSource(url, type);
}

QVariant HelpBrowser::loadResource(int type, const QUrl &name)
{
    const QUrl url = name.isRelative() && m_base.isValid() ? m_base.resolved(name) : name;
    // Addresses outside the archive yield nothing, and the base class is not asked, as it would
    // look for local files.
    if (!isInside(url) || !m_archive)
        return QVariant();
    const QString path = url.path();
    const std::optional<QByteArray> data = m_archive->read(path);
    switch (type) {
    case QTextDocument::HtmlResource:
        if (!data)
            return missingPage(path.mid(1));
        // The raw bytes go back undecoded, so that QTextBrowser can follow the charset the page
        // declares.
        return *data;
    case QTextDocument::ImageResource:
        if (!data)
            return QVariant();
        return decodeImage(*data, path);
    case QTextDocument::StyleSheetResource:
        if (!data)
            return QVariant();
        return QString::fromUtf8(*data);
    default:
        return data ? QVariant(*data) : QVariant();
    }
}
