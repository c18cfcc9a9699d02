// The rename tool's MP3 and TTF layers: their pages, the tag editor, the bulk tag writer, the sort
// by artist and the adjustments panel toggle.
#include "gui/rename/FileRenamingPrivate.h"

#include "core/common/ExplorerList.h"
#include "gui/rename/FileRenamingMP3.h"
#include "gui/rename/MP3TagEditor.h"
#include "gui/rename/pages/MP3Page.h"
#include "gui/rename/pages/TTFPage.h"
#include "gui/rename/pages/TargetPanel.h"

#include <QPushButton>
#include <QTabWidget>

#include <utility>

namespace varnelle {

// Creates the MP3 and TTF pages and appends them to pages in that order, MP3 before TTF. The MP3
// editor's message sink is whatever currentSink() returns at build time.
void TFileRename::Private::buildTagPages()
{
    mp3 = new MP3Page;
    ttf = new TTFPage;
    pages.push_back(mp3);
    pages.push_back(ttf);
    mp3->editor()->setMessageSink(currentSink());
}

void TFileRename::Private::connectTagPages()
{
    // The page buttons call the public TFileRename commands, so a click goes through the same
    // explorer and busy checks as any other caller. The adjustments toggle is passed on as
    // OnID3TagsClick with its new state.
    QObject::connect(mp3->adjustmentsButton(), &QPushButton::toggled, q,
                     [this](bool down) { Q_EMIT q->OnID3TagsClick(down); });
    QObject::connect(mp3->setTagsButton(), &QPushButton::clicked, q, [this] { q->WriteID3Tags(); });
    QObject::connect(mp3->sortButton(), &QPushButton::clicked, q, [this] { q->SortByArtist(); });
    // Both background runners report back here, and each handler starts with setWorking(false) to
    // end the working state that SortByArtist, UndoSort or WriteID3Tags set.
    QObject::connect(&artistSort, &MP3ArtistSort::finished, q,
                     [this](const MP3SortOutcome &outcome) { sortFinished(outcome); });
    QObject::connect(&tagWriter, &MP3BulkTagWriter::finished, q, [this] { tagsWritten(); });
}

// Unchecking emits toggled, so through the connection in connectTagPages this also sends
// OnID3TagsClick(false).
void TFileRename::Private::leavingLayer(TRenameLayer next)
{
    // the adjustments panel belongs to the MP3 tab: its toggle is released before the tab goes
    if (activeLayer == rlMP3 && next != rlMP3 && mp3->adjustmentsButton()->isChecked())
        mp3->adjustmentsButton()->setChecked(false);
}

// Only the TTF and MP3 layers show the file; any other layer ignores it. The TTF branch
// dereferences currentSink(), so a sink must exist while that layer is active.
void TFileRename::Private::showCurrentFile()
{
    if (activeLayer == rlTTF)
        ttf->showFile(currentFile, *currentSink());
    else if (activeLayer == rlMP3)
        mp3->editor()->ShowTagOf(currentFile, false);
}

// Passes reRead as true so the editor reloads the tags just written to disk. This is skipped when
// the editor has no file open.
void TFileRename::Private::tagsWritten()
{
    setWorking(false);
    if (!mp3->editor()->currentFile().isEmpty())
        mp3->editor()->ShowTagOf(mp3->editor()->currentFile(), true);
}

void TFileRename::Private::sortFinished(const MP3SortOutcome &outcome)
{
    setWorking(false);
    // std::exchange reads the flag and clears it in one step, so the target is restored once for
    // each switch. For example, SortByArtist changes rtRename to rtMove for the run, and here the
    // target panel is loaded with rtRename again.
    if (std::exchange(sortSwitchedTarget, false)) {
        // the next rename renames in place again, as the user chose
        TRenameSettings settings = q->Settings();
        settings.Target = rtRename;
        target->load(settings);
    }
    // An undo refreshes the explorer and then emits OnUndo. A finished sort emits OnSort and then
    // refreshes. A declined or stopped sort leaves both flags false and emits nothing.
    if (outcome.undo) {
        if (explorer)
            explorer->Refresh();
        Q_EMIT q->OnUndo();
    } else if (outcome.sorted) {
        Q_EMIT q->OnSort(outcome.undoPossible);
        if (explorer)
            explorer->Refresh();
    }
}

bool TFileRename::Private::busy() const
{
    // True while any of the four is running. This one test blocks all three MP3 commands.
    return previewBusy() || run.isBusy() || artistSort.isBusy() || tagWriter.isBusy();
}

// ---------------------------------------------------------------------------------------------
// TFileRename: the MP3 and TTF commands

bool TFileRename::ID3TagsActive() const { return d->mp3->adjustmentsButton()->isChecked(); }
// QAbstractButton emits toggled only when the state changes, so OnID3TagsClick is sent only on a
// real change.
void TFileRename::setID3TagsActive(bool on) { d->mp3->adjustmentsButton()->setChecked(on); }

// The path is stored whatever layer is active. It is shown only when the TTF or MP3 layer is the
// active one.
void TFileRename::SetCurrentFile(const QString &path)
{
    d->currentFile = path;
    d->showCurrentFile();
}

QString TFileRename::CurrentFile() const { return d->currentFile; }

void TFileRename::ShowTagOf(const QString &file, bool reRead) { d->mp3->editor()->ShowTagOf(file, reRead); }
void TFileRename::SaveTagChanges() { d->mp3->editor()->SaveTagChanges(); }
void TFileRename::RemoveTagOfCurrent() { d->mp3->editor()->RemoveTagOfCurrent(); }

// Does nothing, silently, when there is no explorer or any work is running. A rename-in-place
// target is turned into a move for the sort. The local settings carrying rtMove are the ones
// passed to start, and sortFinished switches the panel back.
void TFileRename::SortByArtist()
{
    if (!d->explorer || d->busy())
        return;
    TRenameSettings settings = Settings();
    if (settings.Target == rtRename) {
        settings.Target = rtMove;
        d->target->load(settings);  // the tool shows the mode the sort uses while it runs
        d->sortSwitchedTarget = true;
    }
    d->cancelPreview();
    d->setWorking(true);
    d->artistSort.start(settings, d->source(settings), d->currentSink());
}

void TFileRename::WriteID3Tags()
{
    // Also needs the adjustments panel, because its parameters are read once here and copied into
    // the run.
    if (!d->explorer || !d->mp3TagAdjustments || d->busy())
        return;
    d->cancelPreview();
    d->setWorking(true);
    const TRenameSettings settings = Settings();
    d->tagWriter.start(d->mp3TagAdjustments->Params(), settings, d->source(settings), d->currentSink());
}

// Needs no explorer, because the undo works from the protocol record alone. sortFinished sees
// outcome.undo and clears the working state.
void TFileRename::UndoSort()
{
    if (d->busy())
        return;
    d->cancelPreview();
    d->setWorking(true);
    d->artistSort.startUndo(Settings(), d->currentSink());
}

} // namespace varnelle
