#pragma once
// The file rename tool without its window, run inline: plans, asks through the message sink,
// renames and reverts with the pieces of RenameTask.h, showing their checks and failures as the
// tool always did. Kept for callers that run on one thread (the benchmarks, older tests); the
// widget runs the same pieces as jobs.

#include "core/common/MessageSink.h"
#include "core/rename/RenameSettings.h"
#include "core/rename/RenameTask.h"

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

    /// Fired after a confirmed run; undoPossible is false for a copy run.
    std::function<void(bool undoPossible)> OnRename;
    /// Fired after Undo.
    std::function<void()> OnUndo;

    /// The snapshot of the list (and file list) a plan works on.
    RenameSource Source() const;

    /// Gathers and computes for the preview, showing the messages met: false when a check ended
    /// the command.
    bool Preview();

    /// The run: plans, asks, renames in list order writing the undo record, fires OnRename. Ends
    /// quietly when a check ended it or the user said No.
    void RenameFiles();
    /// Reverts the record in the protocol file, then fires OnUndo.
    void Undo();

    /// Shows "Function or DLL not found !" when the library of Settings().DllName has no
    /// description export; returns the description (empty then).
    QString FunctionDescription();

    const QStringList &OldNames() const { return m_plan.oldNames; }
    const QStringList &NewNames() const { return m_plan.newNames; }
    /// The folder a recursive walk started in (trailing "/"), empty otherwise.
    const QString &ScanRoot() const { return m_plan.scanRoot; }
    int LastNumberEnding() const { return m_lastNumberEnding; }
    void SetLastNumberEnding(int value) { m_lastNumberEnding = value; }

    /// The protocol file: WorkingDirectory + ProtocolFile.
    QString ProtocolPath() const;

    /// The text shown for a failed file in RenameFiles.
    QString FailureText(const QString &oldPath) const;

    /// Shows a message through the sink (information box, OK unless given).
    int Message(const QString &text, TMsgDlgType type = mtInformation,
                TMsgDlgButtons buttons = mbOK) const;

private:
    /// Plans and shows the messages met; false when a check ended the command.
    bool Plan();
    void Show(const RenameCheck &check) const;

    TRenameSettings m_settings;
    ExplorerList *m_explorer = nullptr;
    MessageSink *m_sink = nullptr;
    RenamePlan m_plan;
    int m_lastNumberEnding = 0;
};

} // namespace varnelle
