/*
 * Marks, row by row, why a planned rename cannot happen and turns each mark into a display text or
 * a short fixed word. FindRenameConflicts first collects how many moving rows want each new name
 * and which old names move away at which row. It then checks each moving row in order: the name's
 * own shape and folder first, then a duplicate new name, then an existing entry at the target.
 * Folder results are cached per target folder so each folder is inspected once.
 */
#include "core/common/RenameConflicts.h"

#include "core/platform/DirectoryListing.h"
#include "core/platform/PathNames.h"

#include <QHash>

namespace varnelle {

namespace {

constexpr qsizetype MaxNameBytes = 255;
constexpr qsizetype MaxPathBytes = 4095;

constexpr TLangText SameNewNameText = EnDe("same new name twice", "neuer Name doppelt");
constexpr TLangText TargetExistsText = EnDe("name already taken", "Name schon vergeben");
constexpr TLangText EmptyNameText = EnDe("empty name", "leerer Name");
constexpr TLangText NotAFolderText = EnDe("folder part is no folder", "Ordnerteil ist kein Ordner");
constexpr TLangText TooLongText = EnDe("name too long", "Name zu lang");

/// Whether the new name's folder can hold it: every existing level below the file's own folder
/// must be a real folder (no link), and a folder elsewhere must be a folder where it exists. A
/// missing level is fine: the run makes it.
bool FolderUsable(const QString &ownFolder, const QString &folder)
{
    if (folder == ownFolder)
        return true;
    // A target folder outside the file's own folder is checked as a whole, with a trailing slash
    // stripped, and passes when it is missing or is a folder.
    if (!folder.startsWith(ownFolder)) {
        const platform::EntryKind kind = platform::EntryKindOf(folder.chopped(folder.endsWith(u'/') ? 1 : 0), true);
        return kind == platform::EntryKind::None || kind == platform::EntryKind::Folder;
    }
    QString path = ownFolder;
    // Walks the levels below the own folder one by one. The first missing level ends the walk with
    // success, because nothing deeper can exist yet; a level that is no folder, or a ".." part,
    // fails.
    for (QStringView part : QStringView(folder).mid(ownFolder.size()).split(u'/', Qt::SkipEmptyParts)) {
        path += part;
        const platform::EntryKind kind = platform::EntryKindOf(path, false);
        if (kind == platform::EntryKind::None)
            return true;
        if (kind != platform::EntryKind::Folder || part == u"..")
            return false;
        path += u'/';
    }
    return true;
}

RenameConflict Check(const QString &old, const QString &target, QHash<QString, bool> &folders)
{
    // For "/a/x.txt" leafAt is 3, so the leaf is "x.txt" and the folder is "/a/". A target ending
    // in '/' gives leafAt == size, which means an empty name.
    const qsizetype leafAt = target.lastIndexOf(u'/') + 1;
    if (leafAt == target.size())
        return RenameConflict::EmptyName;
    const QByteArray leaf = platform::EncodePath(target.mid(leafAt));
    // Lengths are counted in encoded bytes, not in characters, so a leaf longer than 255 bytes or
    // a whole path longer than 4095 bytes is TooLong.
    if (leaf.size() > MaxNameBytes || platform::EncodePath(target).size() > MaxPathBytes)
        return RenameConflict::TooLong;
    const QString folder = target.left(leafAt);
    auto usable = folders.constFind(folder);
    if (usable == folders.cend())
        usable = folders.insert(folder, FolderUsable(old.left(old.lastIndexOf(u'/') + 1), folder));
    return *usable ? RenameConflict::None : RenameConflict::NotAFolder;
}

} // namespace

QList<RenameConflict> FindRenameConflicts(const QStringList &oldNames, const QStringList &newNames,
                                          JobControl *control)
{
    const qsizetype count = qMin(oldNames.size(), newNames.size());
    QList<RenameConflict> marks(count, RenameConflict::None);
    QHash<QString, int> uses;           // how many moving rows get each new name
    QHash<QString, qsizetype> leaving;  // old names that move away, and when
    uses.reserve(count);
    leaving.reserve(count);
    // Rows that keep their name are left out of both tables, so they neither count as a user of a
    // new name nor free their old one.
    for (qsizetype i = 0; i < count; ++i) {
        if (newNames.at(i) == oldNames.at(i))
            continue;  // a file that keeps its name only blocks it as an existing file
        ++uses[newNames.at(i)];
        leaving.insert(oldNames.at(i), i);
    }
    QHash<QString, bool> folders;
    for (qsizetype i = 0; i < count; ++i) {
        // Cancellation is polled every 1024 rows and yields an empty list, not a partial one.
        if (control && (i & 1023) == 0 && control->cancelled())
            return {};
        const QString &old = oldNames.at(i);
        const QString &target = newNames.at(i);
        if (target == old)
            continue;
        RenameConflict mark = Check(old, target, folders);
        // The order of these tests sets precedence: a name or folder fault hides a duplicate, and
        // a duplicate hides an existing target. Every row sharing a duplicated name is marked.
        if (mark == RenameConflict::None && uses.value(target) > 1)
            mark = RenameConflict::SameNewName;
        if (mark == RenameConflict::None && platform::EntryKindOf(target, false) != platform::EntryKind::None) {
            const auto away = leaving.constFind(target);
            // An existing target is no conflict only when an earlier row moves it away first. If
            // row 2 renames a file onto the old name of row 5, the entry still exists when row 2
            // runs, so row 2 gets TargetExists; with the rows swapped, there is no mark.
            if (away == leaving.cend() || *away > i)
                mark = RenameConflict::TargetExists;
        }
        marks[i] = mark;
    }
    return marks;
}

int CountConflicts(const QList<RenameConflict> &marks)
{
    int n = 0;
    for (RenameConflict m : marks)
        n += m != RenameConflict::None;
    return n;
}

QString RenameConflictText(RenameConflict conflict, TLanguage language)
{
    switch (conflict) {
    case RenameConflict::None: return {};
    case RenameConflict::SameNewName: return LangStr(SameNewNameText, language);
    case RenameConflict::TargetExists: return LangStr(TargetExistsText, language);
    case RenameConflict::EmptyName: return LangStr(EmptyNameText, language);
    case RenameConflict::NotAFolder: return LangStr(NotAFolderText, language);
    case RenameConflict::TooLong: return LangStr(TooLongText, language);
    }
    // Reached only for a value outside the enumerators.
    return {};
}

// Fixed ASCII words that do not depend on the language; None gives an empty word.
const char *RenameConflictWord(RenameConflict conflict)
{
    switch (conflict) {
    case RenameConflict::None: return "";
    case RenameConflict::SameNewName: return "same-name";
    case RenameConflict::TargetExists: return "exists";
    case RenameConflict::EmptyName: return "empty";
    case RenameConflict::NotAFolder: return "not-a-folder";
    case RenameConflict::TooLong: return "too-long";
    }
    return "";
}

} // namespace varnelle
