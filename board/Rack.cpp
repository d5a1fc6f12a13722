/*
 * Holds a draw as counts, which parse() builds from typed text and text() writes back in sorted
 * order, so "b?a" comes back as "AB?".
 */
#include "board/Rack.h"

#include "board/PositionError.h"

int Rack::size() const
{
    int n = jokers;
    for (int c : letters)
        n += c;
    return n;
}

std::string Rack::text() const
{
    std::string out;
    for (int i = 0; i < 26; ++i)
        out.append(std::size_t(letters[std::size_t(i)]), char('A' + i));
    out.append(std::size_t(jokers), '?');
    return out;
}

Rack Rack::parse(std::string_view text)
{
    Rack rack;
    int column = 0;
    for (char c : text) {
        ++column;
        if (c == ' ' || c == '\t')
            continue;
        // Folded to a capital, so a small letter is a plain tile here, not a joker as in a grid.
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
        if (c >= 'A' && c <= 'Z')
            ++rack.letters[std::size_t(c - 'A')];
        else if (c == '?' || c == '*')
            ++rack.jokers;
        else
            throw PositionError("tirage : caractère inconnu en colonne " + std::to_string(column) +
                                    " (des lettres, et ? ou * pour un joker)",
                                0, column);
    }
    // Checked after the whole text, so a bad character is reported before an excess of tiles.
    if (rack.size() > MaxTiles)
        throw PositionError("le tirage a " + std::to_string(rack.size()) + " lettres : " + std::to_string(MaxTiles) +
                            " au plus");
    return rack;
}
