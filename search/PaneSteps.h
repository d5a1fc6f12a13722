#pragma once

#include <QString>
#include <functional>

class ResultPane;
struct SearchOutcome;

namespace PaneSteps {

// The steps every search of the input field but the word check takes before it reads the
// store, on an outcome made by SearchOutcome::afterCleaning: nothing when the input was too
// short; otherwise the pane made ready for a new answer (busy label shown, count hidden, both
// lists emptied, 12 points), then `refusal` asked of the search text: a refusal becomes the
// message and the busy label is hidden. Gives whether the search goes on.
bool start(SearchOutcome &outcome, ResultPane &pane, const std::function<QString(const QString &)> &refusal);

} // namespace PaneSteps
