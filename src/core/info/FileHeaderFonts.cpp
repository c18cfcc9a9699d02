/*
 * Reads the names the font page shows through the TrueType name reader. It also decides which font
 * files to register or unregister for the sample when the shown file changes. Files in or below
 * the system font folder are never registered.
 */
#include "core/info/FileHeaderFonts.h"

#include <QDir>
#include <QFileInfo>

namespace varnelle {

FontInfoData FontInfoReader::ReadFontInfo(const QString &path)
{
    FontInfoData d;
    const auto names = TTTFInfo::ReadFile(path);
    // Without a full name the page stays empty, even when other names were read.
    if (!names || names->FullName.isEmpty())
        return d;
    d.found = true;
    d.Copyright = names->Copyright;
    d.FamilyName = names->FamilyName + u' ';
    d.StyleName = names->StyleName + u' ';
    d.FullName = names->FullName + u' ';
    return d;
}

QString FontInfoReader::SampleText()
{
    return QStringLiteral("ab cd ef gh ij kl mn op qr st uv wx yz\n"
                          "AB CD EF GH IJ KL MN OP QR ST UV WX YZ\n"
                          "01 23 45 67 89");
}

namespace {

bool outside(const QString &file, const QString &systemFolder)
{
    // An empty name stands for no font at all, so there is nothing to register or unregister.
    if (file.isEmpty())
        return false;
    // Fonts sit in subfolders of the system folder (one per family or foundry), so those count too.
    const QString folder = QDir::cleanPath(QFileInfo(file).absolutePath());
    const QString system = QDir::cleanPath(systemFolder);
    // With a system folder of "/usr/share/fonts", "/usr/share/fonts/dejavu/a.ttf" is inside. The
    // added slash keeps "/usr/share/fonts2/a.ttf" outside.
    return folder != system && !folder.startsWith(system + u'/');
}

} // namespace

FontRegistrationStep FontInfoReader::Registration(const QString &previous, const QString &next,
                                                const QString &systemFontFolder)
{
    // Showing the same file again keeps its registration, so both flags stay false.
    if (previous == next)
        return {};
    return {outside(previous, systemFontFolder), outside(next, systemFontFolder)};
}

} // namespace varnelle
