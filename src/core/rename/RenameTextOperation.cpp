// The text operations of the General layer: replace, insert, cut out, case, order, shorten,
// extension and date/time.
#include "core/rename/RenameLayers.h"

#include "core/common/PatternReplace.h"
#include "core/rename/RenameOperations.h"

#include <optional>

namespace varnelle::renamelayers {

using namespace renameops;

namespace {

/// The option's own checks before any name changes; `endsCommand` false means a notice.
std::optional<RenameCheck> CheckInputs(const TRenameSettings &s, bool &endsCommand)
{
    endsCommand = true;
    switch (s.Option) {
    case roReplace:
        if (s.SymbolSeries.isEmpty()) {
            endsCommand = false;  // names stay as they are; the command goes on
            return MakeRenameCheck(RenameCheckCode::NoSymbolSeries);
        }
        break;
    case roOrder:
        if (s.OrderMode == omMoveSignSeries && s.CutOffSign.size() != 1)
            return MakeRenameCheck(RenameCheckCode::NoCutOffSign);
        break;
    case roExtension:
        if (!s.ChangeAllExtensions && s.OldExtension.trimmed().isEmpty())
            return MakeRenameCheck(RenameCheckCode::NoOldExtension);
        if (s.NewExtension.trimmed().isEmpty())
            return MakeRenameCheck(RenameCheckCode::NoNewExtension);
        break;
    default:
        break;
    }
    return std::nullopt;
}

/// Replace works on the whole in-folder name; false when the name stays. `pattern` is the
/// compiled series when it is a regular expression.
bool ReplaceName(const TRenameSettings &s, const PatternReplace *pattern, const QString &old, QStringView folder,
                 QStringView prefix, bool ownFolder, QString &out)
{
    const QStringView name = QStringView(old).mid(folder.size());
    if (pattern) {
        const QString whole = name.toString();
        if (ownFolder && !pattern->matches(whole))
            return false;
        out = prefix + pattern->replaced(whole, s.ReplaceThrough);
        return true;
    }
    if (ownFolder && !name.contains(s.SymbolSeries))
        return false;
    out.clear();
    out.reserve(prefix.size() + name.size() + 16);
    out += prefix;
    AppendReplaced(out, name, s.SymbolSeries, s.ReplaceThrough);
    return true;
}

struct ExtensionChange
{
    QString oldExt, newExt;
    bool all = true;
};

/// The base and extension operations; false when the file keeps its name.
bool ChangeParts(const TRenameSettings &s, const RenameContext &context, const ExtensionChange &extension,
                 const QString &old, QString &base, QString &ext)
{
    switch (s.Option) {
    case roInsert:
        if (base.size() < s.InsertPosition)
            return false;  // left alone: keeps its old path
        base = InsertText(base, s.InsertText, s.InsertPosition, s.InsertFrom);
        break;
    case roCutOut: base = CutOut(base, s.CutOutCount, s.CutOutPosition, s.CutOutFrom); break;
    case roCase: ChangeCase(base, ext, s.CaseMode, s.CaseApply); break;
    case roOrder: base = ChangeOrder(base, s.OrderMode, s.OrderDirection, s.OrderPositions, s.CutOffSign); break;
    case roShorten: Shorten(base, ext, s.ShortenMode, s.ShortenFrom, s.ShortenCount, s.ShortenApply); break;
    case roExtension:
        if (!extension.all && ext.compare(extension.oldExt, Qt::CaseInsensitive) != 0)
            return false;  // only files with the old extension change
        ext = extension.newExt;
        break;
    case roDateTime: {
        const QString stamp = DateTimeStampFor(s, context, old);
        if (stamp.isEmpty())
            return false;  // the file's time cannot be read: it keeps its name
        base = s.DateTimePlace == dpBefore ? stamp + u' ' + base : base + u' ' + stamp;
        break;
    }
    default:
        break;
    }
    return true;
}

} // namespace

QString DateTimeStampFor(const TRenameSettings &s, const RenameContext &context, const QString &path)
{
    QString day, month, year, time;
    if (s.DateTimeSource == dsOwnValues) {
        const QString &d = s.OwnDate;
        if (s.DateFormat == dfDDMMYYYY) {
            day = d.mid(0, 2);
            month = d.mid(3, 2);
        } else {
            month = d.mid(0, 2);
            day = d.mid(3, 2);
        }
        year = d.mid(6, 4);
        time = s.OwnTime;
    } else {
        const QDateTime stamp = context.fileTime ? context.fileTime(path) : QDateTime();
        if (!stamp.isValid())
            return {};
        const QDate date = stamp.date();
        const QTime t = stamp.time();
        day = QString::number(date.day()).rightJustified(2, u'0');
        month = QString::number(date.month()).rightJustified(2, u'0');
        year = QString::number(date.year());
        time = QString::number(t.hour()) + u'.' + QString::number(t.minute()) + u'.' + QString::number(t.second());
    }
    return DateTimeStamp(day, month, year, time, s.StampFormat, s.DateTimeArrangement);
}

std::optional<RenameCheck> TextOperation(const TRenameSettings &s, const RenameContext &context, RenamePlan &plan)
{
    const auto checked = RenameDestination::Check(s, plan.scanRoot);
    if (!checked)
        return checked.error();
    const RenameDestination &destination = *checked;
    bool endsCommand = true;
    if (auto check = CheckInputs(s, endsCommand)) {
        if (endsCommand)
            return check;
        plan.notices.append(*check);
        return std::nullopt;
    }
    // The pattern is compiled once for the list; one that does not compile renames nothing.
    std::optional<PatternReplace> pattern;
    if (s.Option == roReplace && s.ReplaceRegex) {
        pattern.emplace(s.SymbolSeries);
        if (!pattern->isValid())
            return InvalidPatternCheck(*pattern);
    }
    ExtensionChange extension;
    if (s.Option == roExtension) {
        extension.newExt = ExtensionOfBoxEntry(s.NewExtension);
        extension.oldExt = ExtensionOfBoxEntry(s.OldExtension);
        extension.all = s.ChangeAllExtensions || s.OldExtension.trimmed() == u"*.*";
    }

    // Only a run with a destination needs a prefix other than the file's own folder.
    const bool ownFolder = destination.ownFolder();
    QString prefixStore, out;
    for (qsizetype i = 0; i < plan.oldNames.size(); ++i) {
        const QString &old = plan.oldNames.at(i);
        const SplitName parts = Split(old);
        if (!ownFolder)
            prefixStore = destination.prefix(old);
        const QStringView prefix = ownFolder ? parts.folder : QStringView(prefixStore);
        if (s.Option == roReplace) {
            if (ReplaceName(s, pattern ? &*pattern : nullptr, old, parts.folder, prefix, ownFolder, out))
                plan.newNames[i] = std::move(out);
            continue;
        }
        QString base = parts.base.toString();
        QString ext = parts.ext.toString();
        if (ChangeParts(s, context, extension, old, base, ext))
            plan.newNames[i] = prefix + base + ext;
    }
    return std::nullopt;
}

} // namespace varnelle::renamelayers
