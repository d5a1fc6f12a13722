#pragma once

#include <QString>

class Launcher;

// Opens the web address in a browser: first the desktop's default handler, then the program
// "chrome" with the address as its only argument, then the desktop's generic opener. Each way
// that fails falls through to the next; when the last one fails too, nothing more happens.
void LancerPageWeb3(Launcher &launcher, const QString &lien);

// The generic opener used as the last way to open an address, and for mail.
inline constexpr char GENERIC_OPENER[] = "xdg-open";

// The home page of the maker's web site: the scheme ("http" or "https"), "://", the host name.
QString homePageAddress(const QString &scheme);
