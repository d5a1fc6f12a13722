/*
 * Finds the first argument that is not valid UTF-8 and makes it printable. firstNotUtf8() walks
 * the bytes with characterLength(), copying whole characters and escaping the bytes that start
 * none. Its result then goes into the sentence built by notUtf8Message().
 */
#include "dictionary/ProgramArguments.h"

#include <cstring>

namespace ProgramArguments {

namespace {

// The length of the well-formed UTF-8 character at `text` (at most `left` bytes), 0 when none
// starts there: no overlong form, no surrogate, nothing past U+10FFFF.
int characterLength(const unsigned char *text, std::size_t left)
{
    const unsigned char first = text[0];
    if (first < 0x80)
        return 1;
    int length = 0;
    unsigned char low = 0x80, high = 0xbf; // the range of the second byte
    if (first >= 0xc2 && first <= 0xdf) {
        length = 2;
    } else if (first >= 0xe0 && first <= 0xef) {
        length = 3;
        // The second byte's range narrows after some first bytes: E0 and F0 would otherwise allow
        // overlong forms, ED surrogates, and F4 values past U+10FFFF.
        low = first == 0xe0 ? 0xa0 : 0x80;
        high = first == 0xed ? 0x9f : 0xbf;
    } else if (first >= 0xf0 && first <= 0xf4) {
        length = 4;
        low = first == 0xf0 ? 0x90 : 0x80;
        high = first == 0xf4 ? 0x8f : 0xbf;
    } else {
        return 0;
    }
    // The length is compared first, so a character cut short at the end is refused before text[1]
    // is read.
    if (left < std::size_t(length) || text[1] < low || text[1] > high)
        return 0;
    for (int i = 2; i < length; ++i) {
        if (text[i] < 0x80 || text[i] > 0xbf)
            return 0;
    }
    return length;
}

} // namespace

QString firstNotUtf8(int argc, const char *const argv[])
{
    static const char digits[] = "0123456789ABCDEF";
    for (int i = 1; i < argc; ++i) {
        const auto *text = reinterpret_cast<const unsigned char *>(argv[i]);
        const std::size_t size = std::strlen(argv[i]);
        QByteArray shown;
        bool valid = true;
        for (std::size_t at = 0; at < size;) {
            const int length = characterLength(text + at, size - at);
            if (length == 0) {
                valid = false;
                shown.append("\\x").append(digits[text[at] >> 4]).append(digits[text[at] & 0x0f]);
                // Only one byte is skipped, so reading resumes right after it: in caf\xE9.db, E9
                // fails because a dot follows, and .db is still copied unchanged.
                ++at;
            } else {
                shown.append(reinterpret_cast<const char *>(text + at), length);
                at += std::size_t(length);
            }
        }
        if (!valid)
            return QString::fromUtf8(shown);
    }
    return QString();
}

QString notUtf8Message(const QString &shown)
{
    return QStringLiteral("l'argument « %1 » n'est pas du texte UTF-8 valide (un nom de fichier doit l'être)").arg(shown);
}

} // namespace ProgramArguments
