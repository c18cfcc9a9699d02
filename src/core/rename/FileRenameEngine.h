#pragma once
// The file rename tool without its window: gathers the files, computes the new names of the
// General and Functions layers, renames / moves / copies them with an undo record, and reverts.

#include "core/common/MessageSink.h"
#include "core/rename/RenameSettings.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace varnelle {

class ExplorerList;

class FileRenameEngine
{
public:
    FileRenameEngine();
    ~FileRenameEngine();

    TRenameSettings &Settings() { return m_settings; }
    const TRenameSettings &Settings() const { return m_settings; }
    void SetSettings(const TRenameSettings &settings) { m_settings = settings; }

    /// The list the selection and the current folder come from; not owned.
    void SetExplorerList(ExplorerList *list) { m_explorer = list; }
    ExplorerList *GetExplorerList() const { return m_explorer; }
    /// Where messages and questions go; not owned. Without one, messages are dropped and questions
    /// answered No.
    void SetMessageSink(MessageSink *sink) { m_sink = sink; }
    MessageSink *GetMessageSink() const { return m_sink; }

    /// The explicit file list's paths, used when Settings().UseFileList is set. Unset means no
    /// file list is attached (the gathering then ends silently).
    std::function<QStringList()> FileListPaths;

    /// Names of the MP3 and TTF layers: called by ComputeNewNames for those layers after the
    /// destination check, with this engine (use OldNames(), DestinationPrefix(), NewNamesRef()).
    /// May throw CommandAbort.
    std::function<void(FileRenameEngine &)> ComputeLayerNames;

    /// Fired after a confirmed run; undoPossible is false for a copy run.
    std::function<void(bool undoPossible)> OnRename;
    /// Fired after Undo.
    std::function<void()> OnUndo;
    /// Called once per file during RenameFiles/Undo and per folder during the recursive walk, so
    /// a window can process pending events. Must not start another run of this engine.
    std::function<void()> OnProcessEvents;
    /// Busy cursor on (true) / off (false) around long work.
    std::function<void(bool busy)> OnBusy;

    /// Fills OldNames() (and NewNames() as a copy) from the selection, the recursive walk or the
    /// file list. Throws CommandAbort after showing its message.
    void GatherFiles();
    /// Runs the active layer over the lists. Throws CommandAbort after showing its message.
    void ComputeNewNames();
    /// GatherFiles + ComputeNewNames for the preview: false when a check ended the command.
    bool Preview();

    /// The run: gathers, computes, asks, renames in list order writing the undo record, fires
    /// OnRename. Ends quietly when a check ended it or the user said No.
    void RenameFiles();
    /// Reverts the record in the protocol file, then fires OnUndo.
    void Undo();

    /// Shows "Function or DLL not found !" when the library of Settings().DllName has no
    /// description export; returns the description (empty then).
    QString FunctionDescription();

    const QStringList &OldNames() const { return FOldNames; }
    const QStringList &NewNames() const { return FNewNames; }
    QStringList &NewNamesRef() { return FNewNames; }
    /// The folder a recursive walk started in (trailing "/"), empty otherwise.
    const QString &ScanRoot() const { return FScanRoot; }
    int LastNumberEnding() const { return FLastNumberEnding; }
    void SetLastNumberEnding(int value) { FLastNumberEnding = value; }

    /// The folder part (trailing "/") of the new name of file i; valid after the destination
    /// check of the current computation. `counterOption` is true for the three counter options.
    QString DestinationPrefix(int i, bool counterOption = false) const;
    /// Sets the destination of this computation or shows "no destination" and throws CommandAbort.
    void CheckDestination();

    /// The protocol file: WorkingDirectory + ProtocolFile.
    QString ProtocolPath() const;

    /// The text shown for a failed file in RenameFiles.
    QString FailureText(const QString &oldPath) const;

    /// Shows a message through the sink (information box, OK unless given).
    int Message(const QString &text, TMsgDlgType type = mtInformation,
                TMsgDlgButtons buttons = mbOK) const;

private:
    void GatherSelection();
    void GatherRecursive();
    void GatherFileList();
    void ComputeGeneral();
    void ComputeFunctions();
    void ApplyLogicalSorting();
    void ComputeCounter();
    void ComputeTextOperation();
    void ComputeExternal();
    void Busy(bool on) const;

    TRenameSettings m_settings;
    ExplorerList *m_explorer = nullptr;
    MessageSink *m_sink = nullptr;

    QStringList FOldNames;
    QStringList FNewNames;
    QString FScanRoot;
    QString FDestination;
    int FLastNumberEnding = 0;
};

} // namespace varnelle
