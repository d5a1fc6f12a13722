/*
 * Puts off building an icon until Qt asks its engine for a picture, a size or whether it is null.
 * Each such request goes through Source::get, which runs the maker once and then answers from the
 * kept icon.
 */
#include "app/LazyIcon.h"

#include <QIconEngine>
#include <QPainter>
#include <memory>
#include <optional>

namespace LazyIcon {

namespace {

// The made icon is shared by the engine's copies, so that it is made once.
struct Source
{
    std::function<QIcon()> make;
    std::optional<QIcon> icon;

    const QIcon &get()
    {
        // Tests whether the maker has run, not whether its icon is null, so a null result is kept
        // as well.
        if (!icon)
            icon = make();
        return *icon;
    }
};

class Engine : public QIconEngine
{
public:
    explicit Engine(std::shared_ptr<Source> source)
        : m_source(std::move(source))
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        m_source->get().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return m_source->get().pixmap(size, 1.0, mode, state);
    }

    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        // The size arrives in device pixels while QIcon::pixmap takes logical ones: 64 by 64 at
        // scale 2 asks for 32 by 32 at ratio 2.
        return m_source->get().pixmap(size / scale, scale, mode, state);
    }

    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return m_source->get().actualSize(size, mode, state);
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return m_source->get().availableSizes(mode, state);
    }

    bool isNull() override { return m_source->get().isNull(); }

    // The copy shares the Source, so whichever engine is asked first makes the icon for both.
    QIconEngine *clone() const override { return new Engine(m_source); }

private:
    std::shared_ptr<Source> m_source;
};

} // namespace

QIcon make(std::function<QIcon()> make)
{
    auto source = std::make_shared<Source>();
    source->make = std::move(make);
    // QIcon takes ownership of the engine and deletes it.
    return QIcon(new Engine(std::move(source)));
}

} // namespace LazyIcon
