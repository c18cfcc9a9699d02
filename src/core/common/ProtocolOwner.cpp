#include "core/common/ProtocolOwner.h"

#include <QFile>
#include <QSaveFile>

namespace varnelle {

QString ProtocolOwnerPath(const QString &protocolPath)
{
    return protocolPath + QStringLiteral(".owner");
}

bool WriteProtocolOwner(const QString &protocolPath, const QString &owner)
{
    QSaveFile file(ProtocolOwnerPath(protocolPath));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(owner.toUtf8() + '\n');
    return file.commit();
}

QString ReadProtocolOwner(const QString &protocolPath)
{
    QFile file(ProtocolOwnerPath(protocolPath));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // An owner id is one short line; anything else is not ours.
    const QByteArray bytes = file.read(256);
    return QString::fromUtf8(bytes).section(QLatin1Char('\n'), 0, 0).trimmed();
}

bool ClearProtocolOwner(const QString &protocolPath)
{
    QFile file(ProtocolOwnerPath(protocolPath));
    return !file.exists() || file.remove();
}

} // namespace varnelle
