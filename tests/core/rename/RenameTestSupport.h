#pragma once
// A temporary folder with files, an engine bound to a fake explorer list and a scripted sink.

#include "support/FakeExplorerList.h"
#include "support/ScriptedMessageSink.h"
#include "core/rename/FileRenameEngine.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <ostream>

/// Readable QString values in test failures.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace varnelle::test {

class RenameFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        root = tmp.path() + u'/';
        engine.SetExplorerList(&explorer);
        engine.SetMessageSink(&sink);
        engine.Settings().Language = lgEnglish;
        engine.Settings().WorkingDirectory = root + "work/";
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
    QStringList NewRelative() const { return NewRelativeOf(engine.NewNames()); }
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
    FileRenameEngine engine;
};

} // namespace varnelle::test
