/*
 * Copies each work-list line before the base pane takes it.
 */
#include "study/CollectingPane.h"

void CollectingPane::addToWorkList(const QString &line)
{
    m_collected.append(line);
    MemoryResultPane::addToWorkList(line);
}
