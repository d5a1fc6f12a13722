/*
 * Resets the pane for a new answer, then lets the search's own refusal stop it.
 */
#include "search/PaneSteps.h"

#include "search/ResultPane.h"
#include "search/SearchOutcome.h"

namespace PaneSteps {

bool start(SearchOutcome &outcome, ResultPane &pane, const std::function<QString(const QString &)> &refusal)
{
    if (!outcome.ran)
        return false;
    pane.showBusy();
    pane.hideCount();
    pane.clearBoth();
    pane.setFontSize(12);
    outcome.message = refusal(outcome.text);
    if (outcome.message.isEmpty())
        return true;
    // Searches return at once on false, so the busy label must be hidden here.
    pane.hideBusy();
    return false;
}

} // namespace PaneSteps
