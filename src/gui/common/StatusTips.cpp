/*
 * Walks the root and all its descendant widgets and sets each status tip to the tooltip, writing
 * only where the two differ.
 */
#include "gui/common/StatusTips.h"

#include <QWidget>

namespace varnelle {

void CopyHintsToStatusTips(QWidget *root)
{
    if (!root)
        return;
    QList<QWidget *> all = root->findChildren<QWidget *>();
    all.prepend(root);
    for (QWidget *w : all)
        if (w->statusTip() != w->toolTip())
            w->setStatusTip(w->toolTip());
}

} // namespace varnelle
