#pragma once

#include "search/InputRules.h"

#include <QString>
#include <optional>

// What a picked line of the result list gives back to the input field: its letters and
// jokers in small letters, without the header part before an "=" that has at least two
// characters after it, cut to the input's maximum length.
namespace PickBack {

// The input field holds at most this many characters.
inline constexpr int InputMaxLength = InputRules::InputFieldLength;

// "CHIEN =" gives "chien", "+S = ARBRES" gives "arbres", "pas d'anagramme" gives "pasdanagr".
// The whole line is examined, however long it is.
QString inputFromLine(const QString &line, int maxLength = InputMaxLength);

} // namespace PickBack

// The input history: the drop-down list of the input field, most recent first.
namespace InputHistory {

// Whether a text goes to the top of a history whose first entry is `first` (none when the
// history is empty): a non-empty text is recorded unless it equals the first entry exactly.
bool shouldRecord(const QString &text, const std::optional<QString> &first);

} // namespace InputHistory
