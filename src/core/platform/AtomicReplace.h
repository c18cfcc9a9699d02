#pragma once

#include <QByteArray>
#include <QString>

namespace varnelle {

/// Replaces a file's content without ever leaving it half-written: the data goes to a temporary
/// file in the same folder, takes the original's mode, owner, extended attributes and times, is
/// flushed to disk and renamed over the original. On failure the original is untouched.
bool ReplaceFileContent(const QString &path, const QByteArray &data, QString *error = nullptr);

} // namespace varnelle
