/*
 * Keeps an undo record's owner id in a side file whose path is the record's path plus ".owner":
 * writing stores the id as UTF-8 followed by a newline, reading returns it, and clearing removes
 * the file.
 */
#include "core/common/ProtocolOwner.h"

#include "core/platform/BlockFile.h"
#include "core/platform/NewFile.h"

namespace varnelle {

QString ProtocolOwnerPath(const QString &protocolPath)
{
    return protocolPath + QStringLiteral(".owner");
}

bool WriteProtocolOwner(const QString &protocolPath, const QString &owner)
{
    return platform::SaveFile(ProtocolOwnerPath(protocolPath), owner.toUtf8() + '\n');
}

QString ReadProtocolOwner(const QString &protocolPath)
{
    // An owner id is one short line; anything else is not ours.
    platform::BlockFile file;
    QByteArray bytes;
    if (!file.open(ProtocolOwnerPath(protocolPath), platform::BlockFile::ReadOnly) || !file.readAt(0, 256, &bytes))
        return {};
    // At most the first 256 bytes are read and only their first line, trimmed, is returned; a side
    // file that cannot be opened or read gives an empty id.
    return QString::fromUtf8(bytes).section(QLatin1Char('\n'), 0, 0).trimmed();
}

bool ClearProtocolOwner(const QString &protocolPath)
{
    return platform::RemoveFile(ProtocolOwnerPath(protocolPath));
}

} // namespace varnelle
