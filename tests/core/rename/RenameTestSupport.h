#pragma once
// A temporary folder with files, the rename tool bound to a fake explorer list and a scripted sink.

#include "support/FakeExplorerList.h"
#include "support/ScriptedMessageSink.h"
#include "core/common/ExplorerList.h"
#include "core/rename/FileRenameRun.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

/// Readable QString values in test failures.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace varnelle::test {

/// The rename tool without its window: its settings, the list and sink it works with and the names
/// of its last preview or run, as the widget keeps them. Each command is one FileRenameRun with
/// its steps on this thread, where the window runs the plan and the moves as jobs.
class InlineRenameTool
{
public:
    TRenameSettings &Settings() { return m_settings; }
    void SetExplorerList(ExplorerList *list) { m_explorer = list; }
    void SetMessageSink(MessageSink *sink) { m_sink = sink; }

    /// The explicit file list's paths, used when Settings().UseFileList is set.
    std::function<QStringList()> FileListPaths;
    std::function<void(bool undoPossible)> OnRename;
    std::function<void()> OnUndo;

    RenameSource Source() const
    {
        RenameSource source;
        if (m_explorer)
            source = RenameSource::FromSelection(*m_explorer);
        if (m_settings.UseFileList && FileListPaths)
            source.fileList = FileListPaths();
        return source;
    }

    /// False when a check ended the computation.
    bool Preview()
    {
        FileRenameRun run(m_settings, m_sink);
        const bool planned = run.previewInline(Source());
        keepNames(run);
        return planned;
    }
    void RenameFiles()
    {
        if (!m_explorer)
            return;
        FileRenameRun run(m_settings, m_sink);
        const RenameRunOutcome &outcome = run.runInline(Source());
        keepNames(run);
        if (outcome.renamed && OnRename)
            OnRename(outcome.undoPossible);
    }
    void Undo()
    {
        FileRenameRun(m_settings, m_sink).undoInline(m_explorer);
        if (OnUndo)
            OnUndo();
    }
    QString FunctionDescription() const { return RenameLibraryDescription(m_settings, m_sink); }

    const QStringList &OldNames() const { return m_oldNames; }
    const QStringList &NewNames() const { return m_newNames; }
    const QString &ScanRoot() const { return m_scanRoot; }
    int LastNumberEnding() const { return m_lastNumberEnding; }
    QString ProtocolPath() const { return FileRenameRun(m_settings, nullptr).recordPath(); }
    /// The text shown for a failed file.
    QString FailureText(const QString &oldPath) const
    {
        RenameItemResult item;
        item.path = oldPath;
        return RenameFailureText(item, m_settings.Language);
    }

private:
    void keepNames(const FileRenameRun &run)
    {
        // a check that ended the plan leaves the names of the last one
        const RenameRunOutcome &outcome = run.outcome();
        if (!outcome.oldNames.isEmpty() || !outcome.stopped) {
            m_oldNames = outcome.oldNames;
            m_newNames = outcome.newNames;
            m_scanRoot = run.plan().scanRoot;
        }
        if (outcome.lastNumberEnding >= 0)
            m_lastNumberEnding = outcome.lastNumberEnding;
    }

    TRenameSettings m_settings;
    ExplorerList *m_explorer = nullptr;
    MessageSink *m_sink = nullptr;
    QStringList m_oldNames;
    QStringList m_newNames;
    QString m_scanRoot;
    int m_lastNumberEnding = 0;
};

class RenameFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        root = tmp.path() + u'/';
        tool.SetExplorerList(&explorer);
        tool.SetMessageSink(&sink);
        tool.Settings().Language = lgEnglish;
        tool.Settings().WorkingDirectory = root + "work/";
        QDir().mkpath(root + "work");
        sink.SetDefaultAnswer(mrYes);
    }

    /// Creates files below root (folders made as needed) and returns their full paths.
    QStringList MakeFiles(const QStringList &relative, const QByteArray &content = "x")
    {
        QStringList paths;
        for (const QString &r : relative) {
            const QString p = root + r;
            QDir().mkpath(p.left(p.lastIndexOf(u'/')));
            QFile f(p);
            EXPECT_TRUE(f.open(QIODevice::WriteOnly)) << p.toStdString();
            f.write(content.isEmpty() ? r.toUtf8() : content);
            paths.append(p);
        }
        return paths;
    }
    /// Selects files (created first) in the explorer, in the given order.
    QStringList Select(const QStringList &relative)
    {
        const QStringList paths = MakeFiles(relative);
        explorer.SelectFiles(paths);
        return paths;
    }
    /// The new names relative to root.
    QStringList NewRelative() const { return NewRelativeOf(tool.NewNames()); }
    QStringList NewRelativeOf(const QStringList &paths) const
    {
        QStringList out;
        for (const QString &p : paths)
            out.append(p.startsWith(root) ? p.mid(root.size()) : p);
        return out;
    }
    bool Exists(const QString &relative) const { return QFile::exists(root + relative); }

    QTemporaryDir tmp;
    QString root;
    FakeExplorerList explorer;
    ScriptedMessageSink sink;
    InlineRenameTool tool;
};

} // namespace varnelle::test
