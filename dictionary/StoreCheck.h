#pragma once

struct StoreConfig;

namespace StoreCheck {

// Opens the dictionary and asks it for one known word, as a search would, then closes it.
// Throws the StoreError that the searches would meet (file missing, password refused,
// damaged file); returns when the dictionary answers.
void run(const StoreConfig &config);

} // namespace StoreCheck
