/*
 * Loads and saves the program's user settings through QSettings, and each access opens a fresh
 * store already inside the program's group. Read fills every field through lenient readers that
 * fall back to a default on a missing or wrongly typed value, then normalises the folders. Write
 * and the small Write helpers set values and report success only if sync leaves no error. The
 * derived accessors turn stored indexes into enum values or nullopt.
 */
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
    // Every Store opens the same native store and enters the group, so the keys are relative to
    // "V2.00".
    Store() : m_settings(QSettings::NativeFormat, QSettings::UserScope, "Helmwick", "Varnelle")
    {
        m_settings.beginGroup(QLatin1String(Group));
    }
    QSettings &operator*() { return m_settings; }
    QSettings *operator->() { return &m_settings; }
    // Syncs at once so that status() reflects this write. False means the values could not be
    // stored.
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
    // Only string or byte-array values count, so a stored integer reads as an empty string.
    if (!v.isValid() || (v.typeId() != QMetaType::QString && v.typeId() != QMetaType::QByteArray))
        return {};
    return v.toString();
}

int ReadInteger(QSettings &s, const char *key, int fallback)
{
    const QVariant v = s.value(QLatin1String(key));
    // A stored Boolean is not taken as a number. Text is trimmed first, so " 42 " gives 42 and
    // "abc" gives the fallback.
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
    // "true" and "false" are accepted in any case. Other text must be an integer: "0" is false,
    // "5" is true and "yes" gives the fallback.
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
    // Only 0 and 1 map to a format. Any other stored index gives nullopt.
    switch (dateFormatIndex) {
    case 0: return dfDDMMYYYY;
    case 1: return dfMMDDYYYY;
    default: return std::nullopt;
    }
}

std::optional<TTimeFormat> TSettings::TimeFormat() const
{
    switch (timeFormatIndex) {
    case 0: return tf24Hours;
    case 1: return tf12Hours;
    default: return std::nullopt;
    }
}

std::optional<int> TSettings::CacheStorageType() const
{
    // Same rule: only 0 and 1 are valid storage types.
    if (storageType == 0 || storageType == 1)
        return storageType;
    return std::nullopt;
}

QString TSettings::ProtocolPath() const
{
    // After Read the working folder ends with a delimiter, so simple concatenation forms the path,
    // for example "/home/u/Varnelle/" + "protocol name".
    return workingFolder + protocolFile;
}

QString TSettings::DllListPath() const
{
    return workingFolder + QStringLiteral("DLL_Liste.txt");
}

QString TSettings::DefaultWorkingDirectory()
{
    // A program never writes into its install folder: the record lives in the user's data folder.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString folder = IncludeTrailingPathDelimiter(PathJoin(data, QStringLiteral("Varnelle")));
    // Creates the folder and any missing parents on every call.
    QDir().mkpath(folder);
    return folder;
}

TSettings TSettings::Read()
{
    TSettings v;
    Store store;
    QSettings &s = *store;
    v.workingFolder = ReadString(s, SettingKeys::WorkingFolder);
    v.leftStartFolder = ReadString(s, SettingKeys::LeftStartFolder);
    v.rightStartFolder = ReadString(s, SettingKeys::RightStartFolder);
    v.protocolFile = ReadString(s, SettingKeys::ProtocolFile);
    v.startValue = ReadInteger(s, SettingKeys::StartValue, 1);
    v.languageIndex = ReadInteger(s, SettingKeys::Language, 0);
    v.askLanguage = ReadBoolean(s, SettingKeys::AskLanguage, true);
    v.dateFormatIndex = ReadInteger(s, SettingKeys::DateFormat, 0);
    v.timeFormatIndex = ReadInteger(s, SettingKeys::TimeFormat, 0);
    v.showHidden = ReadBoolean(s, SettingKeys::ShowHidden, false);
    v.showHiddenTools = ReadBoolean(s, SettingKeys::ShowHiddenTools, false);
    v.thumbsLeft = ReadBoolean(s, SettingKeys::ThumbsLeft, true);
    v.thumbsRight = ReadBoolean(s, SettingKeys::ThumbsRight, false);
    v.thumbHintSize = ReadInteger(s, SettingKeys::ThumbHintSize, 350);
    // Only the low byte is kept: 300 becomes 44 and -1 becomes 255.
    v.thumbHintOpacity = ReadInteger(s, SettingKeys::ThumbHintOpacity, 255) & 0xFF;
    v.storageCompressed = ReadBoolean(s, SettingKeys::StorageCompressed, false);
    v.hideCaptions = ReadBoolean(s, SettingKeys::HideCaptions, false);
    v.useExifThumbnail = ReadBoolean(s, SettingKeys::UseExifThumbnail, true);
    v.thumbnailDetails = ReadBoolean(s, SettingKeys::ThumbnailDetails, false);
    v.saveThumbnails = ReadBoolean(s, SettingKeys::SaveThumbnails, false);
    v.loadAllThumbsAtOnce = ReadBoolean(s, SettingKeys::LoadAllThumbsAtOnce, true);
    v.storageType = ReadInteger(s, SettingKeys::StorageType, 0);
    v.thumbWidth = ReadInteger(s, SettingKeys::ThumbWidth, 12);
    v.thumbHeight = ReadInteger(s, SettingKeys::ThumbHeight, 12);

    // The raw values are normalised only after all reads. An empty working folder takes the
    // default, the start folders get a trailing delimiter, and an empty protocol name takes the
    // default name.
    v.workingFolder = v.workingFolder.isEmpty() ? DefaultWorkingDirectory()
                                                          : IncludeTrailingPathDelimiter(v.workingFolder);
    v.leftStartFolder = IncludeTrailingPathDelimiter(v.leftStartFolder);
    v.rightStartFolder = IncludeTrailingPathDelimiter(v.rightStartFolder);
    if (v.protocolFile.isEmpty())
        v.protocolFile = QString::fromLatin1(DefaultProtocolFileName);
    return v;
}

bool TSettings::Write() const
{
    Store store;
    QSettings &s = *store;
    // Covers only the options dialog's values. Language, AskLanguage and the panel widths are
    // written only by their own helpers.
    s.setValue(SettingKeys::WorkingFolder, workingFolder);
    s.setValue(SettingKeys::LeftStartFolder, leftStartFolder);
    s.setValue(SettingKeys::RightStartFolder, rightStartFolder);
    s.setValue(SettingKeys::ProtocolFile, protocolFile);
    s.setValue(SettingKeys::DateFormat, dateFormatIndex);
    s.setValue(SettingKeys::TimeFormat, timeFormatIndex);
    s.setValue(SettingKeys::StartValue, startValue);
    s.setValue(SettingKeys::ShowHidden, showHidden);
    s.setValue(SettingKeys::ShowHiddenTools, showHiddenTools);
    s.setValue(SettingKeys::ThumbsLeft, thumbsLeft);
    s.setValue(SettingKeys::ThumbsRight, thumbsRight);
    s.setValue(SettingKeys::ThumbHintSize, thumbHintSize);
    // Masked the same way as in Read, so what is stored stays within 0 to 255.
    s.setValue(SettingKeys::ThumbHintOpacity, thumbHintOpacity & 0xFF);
    s.setValue(SettingKeys::StorageCompressed, storageCompressed);
    s.setValue(SettingKeys::HideCaptions, hideCaptions);
    s.setValue(SettingKeys::UseExifThumbnail, useExifThumbnail);
    s.setValue(SettingKeys::ThumbnailDetails, thumbnailDetails);
    s.setValue(SettingKeys::LoadAllThumbsAtOnce, loadAllThumbsAtOnce);
    s.setValue(SettingKeys::SaveThumbnails, saveThumbnails);
    s.setValue(SettingKeys::StorageType, storageType);
    s.setValue(SettingKeys::ThumbWidth, thumbWidth);
    s.setValue(SettingKeys::ThumbHeight, thumbHeight);
    return store.Commit();
}

bool TSettings::WriteLanguage(int sprache, bool sprachwahl)
{
    // Each helper opens its own store, writes only its own keys and commits at once.
    Store store;
    store->setValue(SettingKeys::Language, sprache);
    store->setValue(SettingKeys::AskLanguage, sprachwahl);
    return store.Commit();
}

bool TSettings::WriteHiddenTools(bool show)
{
    Store store;
    store->setValue(SettingKeys::ShowHiddenTools, show);
    return store.Commit();
}

bool TSettings::WritePanelWidths(int left, int right)
{
    Store store;
    store->setValue(SettingKeys::LeftTreeWidth, left);
    store->setValue(SettingKeys::RightTreeWidth, right);
    return store.Commit();
}

bool TSettings::DeleteKey()
{
    // Opened without Store so it is not inside the group, which lets remove() delete the whole
    // group with all its values.
    QSettings s(QSettings::NativeFormat, QSettings::UserScope, "Helmwick", "Varnelle");
    s.remove(QLatin1String(Group));
    s.sync();
    return s.status() == QSettings::NoError;
}

} // namespace varnelle
