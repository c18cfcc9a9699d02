#include "core/shell/Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace varnelle {

namespace {

const char *const Group = "V2.00";

// The settings object opened on the program's group (created on write when missing).
class Store
{
public:
    Store() : m_settings(QSettings::NativeFormat, QSettings::UserScope, "Helmwick", "Varnelle")
    {
        m_settings.beginGroup(QLatin1String(Group));
    }
    QSettings &operator*() { return m_settings; }
    QSettings *operator->() { return &m_settings; }
    bool Commit()
    {
        m_settings.sync();
        return m_settings.status() == QSettings::NoError;
    }

private:
    QSettings m_settings;
};

QString ReadString(QSettings &s, const char *key)
{
    const QVariant v = s.value(QLatin1String(key));
    if (!v.isValid() || (v.typeId() != QMetaType::QString && v.typeId() != QMetaType::QByteArray))
        return {};
    return v.toString();
}

int ReadInteger(QSettings &s, const char *key, int fallback)
{
    const QVariant v = s.value(QLatin1String(key));
    if (!v.isValid() || v.typeId() == QMetaType::Bool)
        return fallback;
    bool ok = false;
    const int value = v.typeId() == QMetaType::QString ? v.toString().trimmed().toInt(&ok) : v.toInt(&ok);
    return ok ? value : fallback;
}

bool ReadBoolean(QSettings &s, const char *key, bool fallback)
{
    const QVariant v = s.value(QLatin1String(key));
    if (!v.isValid())
        return fallback;
    if (v.typeId() == QMetaType::Bool)
        return v.toBool();
    const QString text = v.toString().trimmed();
    if (text.compare(u"true", Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(u"false", Qt::CaseInsensitive) == 0)
        return false;
    bool ok = false;
    const int number = text.toInt(&ok);  // a number as the registry keeps Booleans
    return ok ? number != 0 : fallback;
}

} // namespace

std::optional<TDateFormat> TSettings::DateFormat() const
{
    switch (Datum) {
    case 0: return dfDDMMYYYY;
    case 1: return dfMMDDYYYY;
    default: return std::nullopt;
    }
}

std::optional<TTimeFormat> TSettings::TimeFormat() const
{
    switch (Zeit) {
    case 0: return tf24Hours;
    case 1: return tf12Hours;
    default: return std::nullopt;
    }
}

std::optional<int> TSettings::CacheStorageType() const
{
    if (StorageType == 0 || StorageType == 1)
        return StorageType;
    return std::nullopt;
}

QString TSettings::ProtocolPath() const
{
    return Arbeitsverzeichnis + Protokolldatei;
}

QString TSettings::DllListPath() const
{
    return Arbeitsverzeichnis + QStringLiteral("DLL_Liste.txt");
}

QString TSettings::DefaultWorkingDirectory(const QString &programFolder)
{
    QString folder = programFolder;
    if (folder.isEmpty() && QCoreApplication::instance())
        folder = QCoreApplication::applicationDirPath();
    folder = IncludeTrailingPathDelimiter(folder);
    // An installed program's folder is not writable: keep the record where the user can write.
    const QFileInfo info(folder);
    if (!folder.isEmpty() && info.isDir() && info.isWritable())
        return folder;
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString fallback = IncludeTrailingPathDelimiter(PathJoin(data, QStringLiteral("Varnelle")));
    QDir().mkpath(fallback);
    return fallback;
}

TSettings TSettings::Read(const QString &programFolder)
{
    TSettings v;
    Store store;
    QSettings &s = *store;
    v.Arbeitsverzeichnis = ReadString(s, "Arbeitsverzeichnis");
    v.StartverzeichnisLinks = ReadString(s, "StartverzeichnisLinks");
    v.StartverzeichnisRechts = ReadString(s, "StartverzeichnisRechts");
    v.Protokolldatei = ReadString(s, "Protokolldatei");
    v.Startwert = ReadInteger(s, "Startwert", 1);
    v.Sprache = ReadInteger(s, "Sprache", 0);
    v.Sprachwahl = ReadBoolean(s, "Sprachwahl", true);
    v.Datum = ReadInteger(s, "Datum", 0);
    v.Zeit = ReadInteger(s, "Zeit", 0);
    v.ShowHidden = ReadBoolean(s, "ShowHidden", false);
    v.ThumbLinks = ReadBoolean(s, "ThumbLinks", true);
    v.ThumbRechts = ReadBoolean(s, "ThumbRechts", false);
    v.ThumbHintSize = ReadInteger(s, "ThumbHintSize", 350);
    v.ThumbTransparenz = ReadInteger(s, "ThumbTransparenz", 255) & 0xFF;
    v.StorageCompressed = ReadBoolean(s, "StorageCompressed", false);
    v.HideCaptions = ReadBoolean(s, "HideCaptions", false);
    v.UseExifThumbnail = ReadBoolean(s, "UseExifThumbnail", true);
    v.ThumbnailDetails = ReadBoolean(s, "ThumbnailDetails", false);
    v.SaveThumbnails = ReadBoolean(s, "SaveThumbnails", false);
    v.LoadAllThumbsAtOnce = ReadBoolean(s, "LoadAllThumbsAtOnce", true);
    v.StorageType = ReadInteger(s, "StorageType", 0);
    v.ThumbBreite = ReadInteger(s, "ThumbBreite", 12);
    v.ThumbHoehe = ReadInteger(s, "ThumbHoehe", 12);

    v.Arbeitsverzeichnis = v.Arbeitsverzeichnis.isEmpty() ? DefaultWorkingDirectory(programFolder)
                                                          : IncludeTrailingPathDelimiter(v.Arbeitsverzeichnis);
    v.StartverzeichnisLinks = IncludeTrailingPathDelimiter(v.StartverzeichnisLinks);
    v.StartverzeichnisRechts = IncludeTrailingPathDelimiter(v.StartverzeichnisRechts);
    if (v.Protokolldatei.isEmpty())
        v.Protokolldatei = QString::fromLatin1(DefaultProtocolFileName);
    return v;
}

bool TSettings::Write() const
{
    Store store;
    QSettings &s = *store;
    s.setValue("Arbeitsverzeichnis", Arbeitsverzeichnis);
    s.setValue("StartverzeichnisLinks", StartverzeichnisLinks);
    s.setValue("StartverzeichnisRechts", StartverzeichnisRechts);
    s.setValue("Protokolldatei", Protokolldatei);
    s.setValue("Datum", Datum);
    s.setValue("Zeit", Zeit);
    s.setValue("Startwert", Startwert);
    s.setValue("ShowHidden", ShowHidden);
    s.setValue("ThumbLinks", ThumbLinks);
    s.setValue("ThumbRechts", ThumbRechts);
    s.setValue("ThumbHintSize", ThumbHintSize);
    s.setValue("ThumbTransparenz", ThumbTransparenz & 0xFF);
    s.setValue("StorageCompressed", StorageCompressed);
    s.setValue("HideCaptions", HideCaptions);
    s.setValue("UseExifThumbnail", UseExifThumbnail);
    s.setValue("ThumbnailDetails", ThumbnailDetails);
    s.setValue("LoadAllThumbsAtOnce", LoadAllThumbsAtOnce);
    s.setValue("SaveThumbnails", SaveThumbnails);
    s.setValue("StorageType", StorageType);
    s.setValue("ThumbBreite", ThumbBreite);
    s.setValue("ThumbHoehe", ThumbHoehe);
    return store.Commit();
}

bool TSettings::WriteLanguage(int sprache, bool sprachwahl)
{
    Store store;
    store->setValue("Sprache", sprache);
    store->setValue("Sprachwahl", sprachwahl);
    return store.Commit();
}

bool TSettings::WritePanelWidths(int left, int right)
{
    Store store;
    store->setValue("PanelExplorerL02", left);
    store->setValue("PanelExplorerR02", right);
    return store.Commit();
}

bool TSettings::DeleteKey()
{
    QSettings s(QSettings::NativeFormat, QSettings::UserScope, "Helmwick", "Varnelle");
    s.remove(QLatin1String(Group));
    s.sync();
    return s.status() == QSettings::NoError;
}

} // namespace varnelle
