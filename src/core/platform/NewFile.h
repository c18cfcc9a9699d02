#pragma once
// Creating, saving and removing files by their own bytes: a name that is not valid UTF-8 is
// written under that name, never under its U+FFFD spelling (as a QFile of the same text would).
// Every call does its I/O synchronously and may run on any thread.

#include <QByteArray>
#include <QString>

namespace varnelle::platform {

enum class NewFileStatus : quint8 {
    Done,
    CannotCreate,  ///< the name is taken (a dangling link too) or the folder cannot take a file
    WriteFailed,   ///< created, but the data did not fit (a full disk); the file is removed again
};

/// Creates the file at path, which must not exist yet (mode 0666 less the umask), and writes data
/// into it.
NewFileStatus CreateNewFile(const QString &path, const QByteArray &data, QString *error = nullptr);

/// Opens a new file at path for writing, failing when the name is taken: the descriptor (the
/// caller owns it, e.g. through QFile::open(int, ..., AutoCloseHandle)), or -1 with *taken telling
/// whether another entry had the name.
int OpenNewFile(const QString &path, bool *taken = nullptr, QString *error = nullptr);

/// Gives the file at path the content data, whether it exists or not: a temporary file in its
/// folder takes the bytes (and an existing file's mode), is flushed and renamed over it, so a
/// reader sees the old or the new content. A link is followed. For small files of the program's
/// own (templates, a record's side files).
bool SaveFile(const QString &path, const QByteArray &data, QString *error = nullptr);

/// Removes the file or link at path (never a folder); true when nothing is there afterwards.
bool RemoveFile(const QString &path);

} // namespace varnelle::platform
