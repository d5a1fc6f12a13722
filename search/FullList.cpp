#include "search/FullList.h"

#include "search/ResultPane.h"

namespace FullList {

qsizetype addUntilFull(ResultPane &pane, const QStringList &lines)
{
    qsizetype added = 0;
    for (const QString &line : lines) {
        if (!pane.addLine(line))
            break;
        ++added;
    }
    return added;
}

} // namespace FullList
