#pragma once
// An explorer pane as the tools see it: its file list, plus the few things around the list that
// tools use. The pane implements it; no tool needs the pane's own class.

#include "core/common/ExplorerList.h"

class QWidget;

namespace varnelle {

class TVSTComboBoxFilter;

class PaneList : public ExplorerList
{
public:
    /// The filter box under the pane's tree, attached to this list (nullptr when there is none).
    virtual TVSTComboBoxFilter *FilterBox() const = 0;
    /// Gives the list the keyboard focus.
    virtual void FocusList() = 0;
    /// Re-reads the expanded nodes of the pane's tree (Refresh() re-reads the list).
    virtual void RefreshTree() = 0;
    /// The viewport of the list's current view: ItemAt() takes its coordinates.
    virtual QWidget *ListViewport() const = 0;

    /// The caption of the New menu's folder entry (link false) or link entry, in the pane's texts.
    virtual QString NewItemText(bool link) const = 0;
    /// Makes a folder under the pane's name for new folders (link false), or a link to the first
    /// selected item, in the folder shown; returns its path, or empty with the reason in *error.
    /// The list is not re-read. UI thread.
    virtual QString CreateNewItem(bool link, QString *error) = 0;
};

} // namespace varnelle
