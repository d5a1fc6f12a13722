#pragma once

#include <QIcon>
#include <functional>

// An icon whose pictures are made the first time anything asks for them: an icon that the
// window may never show costs nothing while the window is being built.
namespace LazyIcon {

// The icon `make` returns, made on first use and kept.
QIcon make(std::function<QIcon()> make);

} // namespace LazyIcon
