#pragma once

#include <QString>

// Where the chosen colour theme is kept: the entry cdesk/asd of the settings file of
// application "cpanel", an INI file in the user's configuration folder.
namespace ThemeSetting {

// A settings file larger than this is not read: it cannot be one that this program wrote.
inline constexpr qint64 MaxFileSize = 64 * 1024;

// $XDG_CONFIG_HOME/Orlavi/cpanel.ini (~/.config when XDG_CONFIG_HOME is unset).
QString file();

// The stored text of the entry; the empty text when the file is missing, unreadable or
// anything else than a regular file of at most MaxFileSize bytes (a FIFO, a device, a
// folder, a huge file), which is never opened.
QString read(const QString &file);

// Whether `bytes` read as a settings file: every line empty, a comment (; or #), a [section]
// or a key=value entry. Any other text (a letter, a list, a note a link points to) is not one.
bool readsAsSettings(const QByteArray &bytes);

enum class WriteResult {
    Written,
    NotSettings, // a file stands there that does not read as a settings file: left as it is
    Failed,      // it could not be written (or something else than a sane file stands there)
};

// Stores the theme number. A file that is not a settings file, or something else than a
// regular file of sane size standing at the file's place, is left alone.
WriteResult write(const QString &file, int number);

} // namespace ThemeSetting
