/*
 * Works out new folder names for the rename tool by applying one rule (replace, insert, cut out,
 * case change or shorten) to the last path component. ComputeFolderNames checks the settings and
 * compiles a regular-expression series once. It then maps each gathered path to its parent plus
 * the new last component, and for whole-path upper or lower case it rewrites the parent too. The
 * overload without a pattern compiles a regex series on every call.
 */
#include "core/folders/FolderNames.h"

#include "core/common/PatternReplace.h"

#include <optional>

namespace varnelle {

namespace {

QChar upper(QChar c)
{
    // Only ASCII a-z shift by 32; every other character comes back unchanged.
    return c >= u'a' && c <= u'z' ? QChar(c.unicode() - 32) : c;
}

QChar lower(QChar c)
{
    return c >= u'A' && c <= u'Z' ? QChar(c.unicode() + 32) : c;
}

QString insertInto(const FolderRenameParams &p, const QString &name)
{
    const qsizetype length = name.size();
    // Example: position 5 from the beginning on "abc" appends the text; from the end it puts the
    // text in front.
    if (length < p.insertPosition)  // a short name still gets the text, at its far end
        return p.insertFrom == pfBeginning ? name + p.insertText : p.insertText + name;
    // Example: "abcdef" with position 2 from the end gives at = 4, so the text goes between "d"
    // and "e".
    const qsizetype at = p.insertFrom == pfBeginning ? p.insertPosition : length - p.insertPosition;
    return name.left(at) + p.insertText + name.mid(at);
}

QString cutOut(const FolderRenameParams &p, const QString &name)
{
    const qsizetype length = name.size();
    const int n = p.cutCount;
    const int pos = p.cutPosition;
    if (p.cutFrom == pfBeginning) {
        // Positions count from 1: "abcdef" with position 2 and count 3 removes "bcd" and leaves
        // "aef"; a count that runs past the end leaves the name unchanged.
        if (pos < 1 || length - pos + 1 < n)
            return name;
        return name.left(pos - 1) + name.mid(pos - 1 + n);
    }
    // From the end, pos counts back to the first removed character: "abcdef" with pos 3 and count
    // 2 removes "de" and leaves "abcf"; a count larger than pos changes nothing.
    if (n > pos || pos > length)
        return name;
    return name.left(length - pos) + name.mid(length - pos + n);
}

QString changeCase(TCaseMode mode, const QString &name)
{
    QString s = name;
    switch (mode) {
    case cmCapitalize:
        if (!s.isEmpty())
            s[0] = upper(s.at(0));
        break;
    case cmUpperWordBeginnings:
        for (qsizetype i = 0; i < s.size(); ++i)
            if (i == 0 || (s.at(i - 1) == u' ' && s.at(i) != u' '))
                s[i] = upper(s.at(i));
        break;
    case cmUpperCase:
        return AsciiUpper(s);
    case cmLowerCase:
        return AsciiLower(s);
    case cmInvertCases:
        for (QChar &c : s)
            c = c >= u'a' && c <= u'z' ? upper(c) : lower(c);
        break;
    }
    return s;
}

QString shorten(const FolderRenameParams &p, const QString &name)
{
    if (name.size() <= p.shortenTo)
        return name;
    // From the beginning means characters are dropped at the start, so the last shortenTo
    // characters stay.
    return p.shortenFrom == pfBeginning ? name.right(p.shortenTo) : name.left(p.shortenTo);
}

} // namespace

QString AsciiUpper(const QString &text)
{
    QString s = text;
    for (QChar &c : s)
        c = upper(c);
    return s;
}

QString AsciiLower(const QString &text)
{
    QString s = text;
    for (QChar &c : s)
        c = lower(c);
    return s;
}

QString FolderNewName(const FolderRenameParams &params, const QString &name)
{
    // This path compiles the regex on each call; a pattern that does not compile is not reported
    // here.
    if (params.rule == FolderRule::Replace && params.regex)
        return PatternReplace(params.series).replaced(name, params.replaceBy);
    return FolderNewName(params, nullptr, name);
}

QString FolderNewName(const FolderRenameParams &params, const PatternReplace *pattern, const QString &name)
{
    switch (params.rule) {
    case FolderRule::Replace:
        if (pattern)
            return pattern->replaced(name, params.replaceBy);
        return ReplaceAll(name, params.series, params.replaceBy);
    case FolderRule::Insert:
        return insertInto(params, name);
    case FolderRule::CutOut:
        return cutOut(params, name);
    case FolderRule::Case:
        return changeCase(params.caseMode, name);
    case FolderRule::Shorten:
        return shorten(params, name);
    }
    return name;
}

Expected<FolderRenamePlan, FolderCheck> ComputeFolderNames(const FolderRenameParams &params,
                                                           const FolderList &folders)
{
    // An empty series is refused for plain text and regex alike, before any compiling.
    if (params.rule == FolderRule::Replace && params.series.isEmpty())
        return unexpected(FolderCheck{FolderCheckCode::NoSymbolSeries, {}});
    // compiled once for the list; a pattern that does not compile renames nothing
    std::optional<PatternReplace> pattern;
    if (params.rule == FolderRule::Replace && params.regex) {
        pattern.emplace(params.series);
        if (!pattern->isValid())
            return unexpected(FolderCheck{FolderCheckCode::InvalidPattern, pattern->errorString(), pattern->errorOffset()});
    }
    FolderRenamePlan plan;
    plan.scanRoot = folders.scanRoot;
    plan.recursive = folders.recursive;
    plan.oldNames = folders.paths;
    plan.newNames.reserve(folders.paths.size());
    // Upper and lower case turn the whole relative path, so the shown path is where the folder
    // ends up once its parents have their new names too.
    const bool wholePath = params.rule == FolderRule::Case
                           && (params.caseMode == cmUpperCase || params.caseMode == cmLowerCase);
    for (const QString &path : folders.paths) {
        // A path without "/" gives -1, so the parent is empty and the whole path is the name.
        const qsizetype slash = path.lastIndexOf(u'/');
        QString parent = path.left(slash + 1);
        // Example: scanRoot "/r/" and path "/r/ab/cd" in upper case give "/r/AB/" plus "CD"; a
        // parent outside scanRoot keeps its case.
        if (parent.startsWith(folders.scanRoot) && wholePath) {
            const QString relative = parent.mid(folders.scanRoot.size());
            parent = folders.scanRoot
                     + (params.caseMode == cmUpperCase ? AsciiUpper(relative) : AsciiLower(relative));
        }
        plan.newNames.append(parent + FolderNewName(params, pattern ? &*pattern : nullptr, path.mid(slash + 1)));
    }
    return plan;
}

} // namespace varnelle
