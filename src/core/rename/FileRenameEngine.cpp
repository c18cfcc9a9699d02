#include "core/rename/FileRenameEngine.h"

#include "core/common/Allgemein.h"
#include "core/common/CommandAbort.h"
#include "core/common/ExplorerList.h"
#include "core/common/ProtocolFile.h"
#include "core/rename/RenameStrings.h"
#include "core/platform/DirectoryListing.h"
#include "core/platform/DynamicLibrary.h"
#include "core/platform/FileAttributes.h"
#include "core/platform/FileOps.h"
#include "core/platform/FileTimes.h"
#include "core/platform/PathNames.h"
#include "core/rename/RenameFunctions.h"
#include "core/rename/RenameOperations.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <numeric>
#include <sys/stat.h>

namespace varnelle {

using namespace renameops;
namespace rs = RenameStrings;

namespace {

/// Library entry points: C linkage, UTF-8 strings owned by the library.
using NewNameFunction = const char *(*)(const char *);
using DescriptionFunction = const char *(*)();
constexpr const char *NewNameExport = "Neuen_Dateinamen_bestimmen";
constexpr const char *DescriptionExport = "Funktions_Beschreibung";

qint64 Power(qint64 base, int exponent)
{
    qint64 r = 1;
    for (int i = 0; i < exponent; ++i)
        r *= base;
    return r;
}

bool IsCounterOption(TRenameOption o)
{
    return o == roNumberIndex || o == roCharacterIndex || o == roCompleteName;
}

/// A bare file name is looked for in the program's folder first, then by the system's search.
QString LibraryPath(const QString &name)
{
    if (!name.contains(u'/') && QCoreApplication::instance()) {
        const QString local = PathJoin(QCoreApplication::applicationDirPath(), name);
        if (platform::FileExists(local))
            return local;
    }
    return name;
}

} // namespace

FileRenameEngine::FileRenameEngine() = default;
FileRenameEngine::~FileRenameEngine() = default;

int FileRenameEngine::Message(const QString &text, TMsgDlgType type, TMsgDlgButtons buttons) const
{
    if (!m_sink)
        return buttons.testFlag(mbYes) ? mrNo : mrOk;
    return m_sink->LangMessageDlg(text, type, buttons, m_settings.Language);
}

void FileRenameEngine::Busy(bool on) const
{
    if (OnBusy)
        OnBusy(on);
}

QString FileRenameEngine::ProtocolPath() const
{
    return ProtocolFile::PathFor(m_settings.WorkingDirectory, m_settings.ProtocolFile);
}

QString FileRenameEngine::FailureText(const QString &oldPath) const
{
    const TLanguage lg = m_settings.Language;
    QString detail = LangStr(rs::RenameFailedDetail, lg);
    detail.replace(QLatin1String("%s"), platform::DisplayPath(oldPath));
    return LangStr(rs::RenameFailed, lg) + u'\r' + detail;
}

// ------------------------------------------------------------------------------------------------
// Gathering

void FileRenameEngine::GatherFiles()
{
    FOldNames.clear();
    FNewNames.clear();
    FScanRoot.clear();
    if (m_settings.UseFileList)
        GatherFileList();
    else if (m_settings.Recursive)
        GatherRecursive();
    else
        GatherSelection();
    FNewNames = FOldNames;
}

void FileRenameEngine::GatherSelection()
{
    if (m_explorer) {
        const QList<ExplorerItem> items = m_explorer->SelectedItems();
        FOldNames.reserve(items.size());
        for (const ExplorerItem &item : items) {
            if (!item.folder || item.name.toLower().endsWith(QLatin1String(".zip")))
                FOldNames.append(item.path);
        }
    }
    if (FOldNames.isEmpty()) {
        Message(LangStr(rs::NoFileMarked, m_settings.Language));
        throw CommandAbort();
    }
}

void FileRenameEngine::GatherRecursive()
{
    const QString folder = m_explorer ? m_explorer->CurrentFolder() : QString();
    if (!folder.isEmpty()) {
        FScanRoot = IncludeTrailingPathDelimiter(folder);
        QStringList masks = m_settings.FileExtFilter.split(u'|', Qt::SkipEmptyParts);
        for (QString &m : masks)
            m = m.trimmed();
        masks.removeAll(QString());
        if (masks.isEmpty())
            masks.append(QStringLiteral("*.*"));

        Busy(true);
        // Depth first: the folder's matching files in listing order, then each subfolder.
        std::function<void(const QString &, const QString &)> walk = [&](const QString &dir, const QString &mask) {
            if (OnProcessEvents)
                OnProcessEvents();
            std::vector<platform::DirEntry> entries;
            if (!platform::ListDirectory(dir, &entries))
                return;  // an unreadable folder ends its own listing only
            for (const platform::DirEntry &e : entries) {
                if (e.isDir || !e.isFile() || !MatchesMask(e.name, mask))
                    continue;
                const QString path = dir + e.name;
                const auto attributes = platform::GetFileAttributes(path);
                if (attributes && (*attributes & platform::faSystem))
                    continue;
                FOldNames.append(path);
            }
            for (const platform::DirEntry &e : entries) {
                if (!e.isDir || e.isLink || e.name.startsWith(u'.'))
                    continue;
                const QString sub = dir + e.name + u'/';
                const auto attributes = platform::GetFileAttributes(sub);
                if (attributes && (*attributes & (platform::faHidden | platform::faSystem)))
                    continue;
                walk(sub, mask);
            }
        };
        try {
            for (const QString &mask : masks)
                walk(FScanRoot, mask);
        } catch (...) {
            Busy(false);
            throw;
        }
        Busy(false);
    }
    if (FOldNames.isEmpty()) {
        Message(LangStr(rs::NoFileFound, m_settings.Language));
        throw CommandAbort();
    }
}

void FileRenameEngine::GatherFileList()
{
    if (!FileListPaths)
        throw CommandAbort();
    FOldNames = FileListPaths();
    if (FOldNames.isEmpty()) {
        Message(LangStr(rs::NoFileFound, m_settings.Language));
        throw CommandAbort();
    }
}

// ------------------------------------------------------------------------------------------------
// Destination

void FileRenameEngine::CheckDestination()
{
    FDestination.clear();
    if (m_settings.Target == rtRename)
        return;
    if (m_settings.Destination.trimmed().isEmpty()) {
        Message(LangStr(rs::NoDestination, m_settings.Language));
        throw CommandAbort();
    }
    FDestination = IncludeTrailingPathDelimiter(m_settings.Destination.trimmed());
}

QString FileRenameEngine::DestinationPrefix(int i, bool counterOption) const
{
    const QStringView folder = Split(FOldNames.at(i)).folder;
    if (m_settings.Target == rtRename)
        return folder.toString();
    if (counterOption || FScanRoot.isEmpty() || !folder.startsWith(FScanRoot))
        return FDestination;
    return FDestination + folder.mid(FScanRoot.size());
}

// ------------------------------------------------------------------------------------------------
// Computation

void FileRenameEngine::ComputeNewNames()
{
    switch (m_settings.Layer) {
    case rlGeneral:
        ComputeGeneral();
        break;
    case rlFunctions:
        ComputeFunctions();
        break;
    case rlTTF:
    case rlMP3:
        CheckDestination();
        if (ComputeLayerNames)
            ComputeLayerNames(*this);
        break;
    }
}

bool FileRenameEngine::Preview()
{
    try {
        GatherFiles();
        ComputeNewNames();
        return true;
    } catch (const CommandAbort &) {
        return false;
    }
}

void FileRenameEngine::ComputeGeneral()
{
    const TRenameOption option = m_settings.Option;
    if (option == roNumberIndex || option == roCharacterIndex)
        ApplyLogicalSorting();
    if (IsCounterOption(option))
        ComputeCounter();
    else if (option == roExternal)
        ComputeExternal();
    else
        ComputeTextOperation();
}

void FileRenameEngine::ApplyLogicalSorting()
{
    if (!m_settings.LogicalSorting || !m_settings.LogicalSortingChecked || FOldNames.size() < 2)
        return;
    std::vector<std::pair<qint64, qsizetype>> keys(FOldNames.size());
    for (qsizetype i = 0; i < FOldNames.size(); ++i)
        keys[i] = {FirstNumber(FOldNames.at(i)), i};
    // stable: files with the same number keep the order the user gave them
    std::stable_sort(keys.begin(), keys.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    QStringList sorted;
    sorted.reserve(FOldNames.size());
    for (const auto &k : keys)
        sorted.append(FOldNames.at(k.second));
    FOldNames = sorted;
    FNewNames = FOldNames;
}

void FileRenameEngine::ComputeCounter()
{
    CheckDestination();
    const TRenameSettings &s = m_settings;
    const TLanguage lg = s.Language;
    const int n = std::clamp(s.Positions, 1, 9);
    const bool numbered = s.Option == roNumberIndex || (s.Option == roCompleteName && s.ExistingNames == enNumberIndex);
    qint64 start = 0, step = 1;
    if (numbered && !ParseBoundedNumber(s.StartValue, 0, 999999999, &start)) {
        Message(LangStr(rs::InvalidStartValue, lg));
        throw CommandAbort();
    }
    if (s.Option == roNumberIndex && !ParseBoundedNumber(s.Increment, 1, 1000, &step)) {
        Message(LangStr(rs::InvalidIncrement, lg));
        throw CommandAbort();
    }
    if (s.Option == roCompleteName && s.MainName.isEmpty()) {
        Message(LangStr(rs::NoMainName, lg));
        throw CommandAbort();
    }

    const qint64 count = FOldNames.size();
    qint64 capacity = count;  // "Main Name + Existing Filename" has no limit
    QString letters;
    if (s.Option == roNumberIndex) {
        capacity = (Power(10, n) - start) / step;
    } else if (s.Option == roCharacterIndex) {
        const QString startLetters = s.StartLetters.toLower();
        qint64 product = 1;
        bool lettersOnly = true;
        for (QChar c : startLetters) {
            if (c < u'a' || c > u'z')
                lettersOnly = false;
            else
                product = std::min<qint64>(product * (c.unicode() - 96), Power(26, 9));
        }
        letters = startLetters.size() == n && lettersOnly ? startLetters : QString(n, u'a');
        // The counter must not run past n times "z": the last file needs value(start) + count - 1.
        qint64 value = 0;
        for (QChar c : letters)
            value = value * 26 + (c.unicode() - u'a');
        capacity = std::min(Power(26, n) - product, Power(26, n) - value);
    } else if (numbered) {
        capacity = Power(10, n) - start;
    }
    if (count > capacity) {
        Message(LangStr(rs::PositionsTooLow, lg));
        throw CommandAbort();
    }

    // One buffer per name: the preview runs this for every file on every keystroke.
    const bool atEnd = s.InsertIndex == iiAtTheEnd;
    const QStringView mainName = s.MainName;
    QString counterText;
    for (qsizetype i = 0; i < count; ++i) {
        const SplitName parts = Split(FOldNames.at(i));
        const QStringView prefix = s.Target == rtRename ? parts.folder : QStringView(FDestination);
        qint64 value = 0;
        switch (s.Option) {
        case roNumberIndex: value = start + i * step; break;
        case roCharacterIndex:
            if (i > 0)
                AdvanceLetters(letters);
            break;
        default: value = start + i; break;
        }
        if (s.Option == roCharacterIndex) {
            counterText = letters;
        } else if (numbered) {
            // digits by hand: QString::number would allocate for every file
            char16_t digits[24];
            qsizetype k = 24;
            do {
                digits[--k] = char16_t(u'0' + value % 10);
                value /= 10;
            } while (value > 0);
            while (24 - k < n)
                digits[--k] = u'0';
            counterText.resize(0);
            counterText.append(reinterpret_cast<const QChar *>(digits + k), 24 - k);
        }
        QString name;
        name.reserve(prefix.size() + mainName.size() + counterText.size() + parts.base.size() + parts.ext.size());
        name += prefix;
        if (s.Option == roCompleteName) {
            name += numbered ? QStringView(counterText) : mainName;
            name += parts.base;
        } else if (atEnd) {
            name += mainName;
            name += counterText;
        } else {
            name += counterText;
            name += mainName;
        }
        const qsizetype extStart = name.size();
        name += parts.ext;
        if (s.ExtensionCase != ecDoNotChange) {
            for (qsizetype k = extStart; k < name.size(); ++k) {
                const char16_t u = name.at(k).unicode();
                if (s.ExtensionCase == ecUpperCase && u >= u'a' && u <= u'z')
                    name[k] = QChar(u - 32);
                else if (s.ExtensionCase == ecLowerCase && u >= u'A' && u <= u'Z')
                    name[k] = QChar(u + 32);
            }
        }
        FNewNames[i] = std::move(name);
    }
    if (s.Option == roNumberIndex)
        FLastNumberEnding = static_cast<int>(start + count - 1);
}

void FileRenameEngine::ComputeTextOperation()
{
    CheckDestination();
    const TRenameSettings &s = m_settings;
    const TLanguage lg = s.Language;
    const qsizetype count = FOldNames.size();

    QString newExt, oldExt;
    bool allExtensions = true;
    QDateTime now;
    switch (s.Option) {
    case roReplace:
        if (s.SymbolSeries.isEmpty()) {
            Message(LangStr(rs::NoSymbolSeries, lg));
            return;  // names stay as they are; the command goes on
        }
        break;
    case roOrder:
        if (s.OrderMode == omMoveSignSeries && s.CutOffSign.size() != 1) {
            Message(LangStr(rs::NoCutOffSign, lg));
            throw CommandAbort();
        }
        break;
    case roExtension:
        if (!s.ChangeAllExtensions && s.OldExtension.trimmed().isEmpty()) {
            Message(LangStr(rs::NoOldExtension, lg));
            throw CommandAbort();
        }
        if (s.NewExtension.trimmed().isEmpty()) {
            Message(LangStr(rs::NoNewExtension, lg));
            throw CommandAbort();
        }
        newExt = ExtensionOfBoxEntry(s.NewExtension);
        oldExt = ExtensionOfBoxEntry(s.OldExtension);
        allExtensions = s.ChangeAllExtensions || s.OldExtension.trimmed() == u"*.*";
        break;
    default:
        break;
    }

    // Only a run with a destination needs a prefix other than the file's own folder.
    const bool ownFolder = s.Target == rtRename;
    QString prefixStore;
    for (qsizetype i = 0; i < count; ++i) {
        const QString &old = FOldNames.at(i);
        const SplitName parts = Split(old);
        if (!ownFolder)
            prefixStore = DestinationPrefix(int(i));
        const QStringView prefix = ownFolder ? parts.folder : QStringView(prefixStore);
        if (s.Option == roReplace) {
            const QStringView name = QStringView(old).mid(parts.folder.size());
            if (ownFolder && !name.contains(s.SymbolSeries))
                continue;  // unchanged
            QString out;
            out.reserve(prefix.size() + name.size() + 16);
            out += prefix;
            AppendReplaced(out, name, s.SymbolSeries, s.ReplaceThrough);
            FNewNames[i] = std::move(out);
            continue;
        }
        QString base = parts.base.toString();
        QString ext = parts.ext.toString();
        switch (s.Option) {
        case roInsert:
            if (base.size() < s.InsertPosition)
                continue;  // left alone: keeps its old path
            base = InsertText(base, s.InsertText, s.InsertPosition, s.InsertFrom);
            break;
        case roCutOut:
            base = CutOut(base, s.CutOutCount, s.CutOutPosition, s.CutOutFrom);
            break;
        case roCase:
            ChangeCase(base, ext, s.CaseMode, s.CaseApply);
            break;
        case roOrder:
            base = ChangeOrder(base, s.OrderMode, s.OrderDirection, s.OrderPositions, s.CutOffSign);
            break;
        case roShorten:
            Shorten(base, ext, s.ShortenMode, s.ShortenFrom, s.ShortenCount, s.ShortenApply);
            break;
        case roExtension:
            if (!allExtensions && ext.compare(oldExt, Qt::CaseInsensitive) != 0)
                continue;  // only files with the old extension change
            ext = newExt;
            break;
        case roDateTime: {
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
                const auto times = platform::GetFileTimes(old);
                if (!times)
                    continue;  // the file cannot be read: it keeps its name
                // A file system without birth times still has the last write time.
                QDateTime stamp = times->creation.isValid() ? times->creation : times->lastWrite;
                if (!stamp.isValid())
                    continue;
                stamp = platform::UtcToLocal(stamp);
                const QDate date = stamp.date();
                const QTime t = stamp.time();
                day = QString::number(date.day()).rightJustified(2, u'0');
                month = QString::number(date.month()).rightJustified(2, u'0');
                year = QString::number(date.year());
                time = QString::number(t.hour()) + u'.' + QString::number(t.minute()) + u'.' +
                       QString::number(t.second());
            }
            const QString stamp = DateTimeStamp(day, month, year, time, s.StampFormat, s.DateTimeArrangement);
            base = s.DateTimePlace == dpBefore ? stamp + u' ' + base : base + u' ' + stamp;
            break;
        }
        default:
            break;
        }
        FNewNames[i] = prefix + base + ext;
    }
}

void FileRenameEngine::ComputeExternal()
{
    const TLanguage lg = m_settings.Language;
    platform::DynamicLibrary library;
    NewNameFunction function = nullptr;
    const QString name = m_settings.DllName.trimmed();
    if (!name.isEmpty() && library.Load(LibraryPath(name)))
        function = reinterpret_cast<NewNameFunction>(library.Resolve(NewNameExport));
    if (!function) {
        Message(LangStr(rs::FunctionOrDllNotFound, lg), mtWarning);
        return;
    }
    CheckDestination();

    int refused = 0;
    QString example;
    for (qsizetype i = 0; i < FOldNames.size(); ++i) {
        const QString &old = FOldNames.at(i);
        const QStringView fileName = QStringView(old).mid(old.lastIndexOf(u'/') + 1);
        const QByteArray argument = platform::EncodePath(fileName.toString());
        const char *result = function(argument.constData());
        if (!result || !*result)
            continue;  // nothing returned: the file keeps its name
        const QString newName = platform::DecodePath(QByteArray(result));
        if (!IsContainedName(newName)) {
            if (refused++ == 0)
                example = platform::DisplayPath(fileName.toString()) + QLatin1String(" -> ") +
                          platform::DisplayPath(newName);
            continue;
        }
        FNewNames[i] = DestinationPrefix(int(i)) + newName;
    }
    library.Unload();
    if (refused > 0)
        Message(LangStr(rs::LibraryNameRefused, lg).arg(refused).arg(example), mtWarning);
}

QString FileRenameEngine::FunctionDescription()
{
    platform::DynamicLibrary library;
    DescriptionFunction function = nullptr;
    const QString name = m_settings.DllName.trimmed();
    if (!name.isEmpty() && library.Load(LibraryPath(name)))
        function = reinterpret_cast<DescriptionFunction>(library.Resolve(DescriptionExport));
    if (!function) {
        Message(LangStr(rs::FunctionOrDllNotFound, m_settings.Language), mtWarning);
        return {};
    }
    const char *text = function();
    QString description = text ? QString::fromUtf8(text) : QString();
    description.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return description;
}

void FileRenameEngine::ComputeFunctions()
{
    CheckDestination();
    const TLanguage lg = m_settings.Language;
    const QStringList functions = SplitRenameExpression(m_settings.FunctionExpression);
    if (functions.isEmpty()) {
        Message(LangStr(rs::NoFunction, lg));
        throw CommandAbort();
    }

    // Check every function first, in order: the first faulty one ends the command with its
    // message, exactly as if the ones before it had been applied (nothing of that is shown).
    enum Code { ZSA, ZED, SZE, SZU, LFA, LVG, LVZ };
    struct Step
    {
        Code code = ZSA;
        int places = 0;
        QString search, replacement;
        QChar sign;
    };
    std::vector<Step> steps;
    for (const QString &function : functions) {
        const QString codeText = function.left(3).toUpper();
        const QString parameter = function.mid(3);
        Step step;
        if (codeText == u"ZSA") {
            bool digits = !parameter.isEmpty();
            for (QChar c : parameter) {
                if (c < u'0' || c > u'9') {
                    digits = false;
                    break;
                }
                step.places = (step.places * 10 + (c.unicode() - u'0')) % 256;  // held in a byte
            }
            if (!digits) {
                Message(LangStr(rs::InvalidPositions, lg));
                throw CommandAbort();
            }
        } else if (codeText == u"ZED") {
            step.code = ZED;
            const qsizetype semicolon = parameter.indexOf(u';');
            if (semicolon < 0) {
                Message(LangStr(rs::ReplaceNeedsSemicolon, lg));
                throw CommandAbort();
            }
            step.search = parameter.left(semicolon);
            step.replacement = parameter.mid(semicolon + 1);
        } else if (codeText == u"LVZ") {
            step.code = LVZ;
            if (parameter.isEmpty() || parameter.at(0) < u'A' || parameter.at(0) > u'Z') {
                Message(LangStr(rs::InvalidSign, lg));
                throw CommandAbort();
            }
            step.sign = parameter.at(0);
        } else if (codeText == u"SZE") {
            step.code = SZE;
        } else if (codeText == u"SZU") {
            step.code = SZU;
        } else if (codeText == u"LFA") {
            step.code = LFA;
        } else if (codeText == u"LVG") {
            step.code = LVG;
        } else {
            throw CommandAbort();  // not a function of the catalogue: ends silently
        }
        steps.push_back(std::move(step));
    }

    // Each file runs through all steps in two buffers that keep their size from file to file;
    // the steps are independent per file, so this equals running each step over the whole list.
    const bool ownFolder = m_settings.Target == rtRename;
    QString current, next;
    for (qsizetype i = 0; i < FOldNames.size(); ++i) {
        const QString &old = FOldNames.at(i);
        const qsizetype nameStart = old.lastIndexOf(u'/') + 1;
        current.resize(0);
        current += QStringView(old).mid(nameStart);
        for (const Step &step : steps) {
            const SplitName parts = SplitFileName(current);
            if (parts.base.isEmpty())
                continue;  // an empty base name stays empty
            next.resize(0);
            switch (step.code) {
            case ZSA: FillNumbersTo(parts.base, step.places, next); break;
            case ZED: AppendReplaced(next, parts.base, step.search, step.replacement); break;
            case SZE: RemoveSpecialCharactersTo(parts.base, next); break;
            case SZU: ReplaceUmlautsTo(parts.base, next); break;
            case LFA: TrimSpacesTo(parts.base, next); break;
            case LVG: SpaceBeforeUpperCaseTo(parts.base, next); break;
            case LVZ: SpaceBeforeSignTo(parts.base, step.sign, next); break;
            }
            next += parts.ext;
            std::swap(current, next);
        }
        if (ownFolder)
            FNewNames[i] = QStringView(old).left(nameStart) + current;
        else
            FNewNames[i] = DestinationPrefix(int(i)) + current;
    }
}

// ------------------------------------------------------------------------------------------------
// Run and undo

void FileRenameEngine::RenameFiles()
{
    if (!m_explorer)
        return;
    try {
        GatherFiles();
        ComputeNewNames();
    } catch (const CommandAbort &) {
        return;
    }

    const TLanguage lg = m_settings.Language;
    const bool copy = m_settings.Target == rtCopy;
    const QString question = LangStr(rs::ConfirmRename, lg) + u'\r' +
                             LangStr(copy ? rs::ConfirmNoUndo : rs::ConfirmUndoHint, lg);
    if (Message(question, mtWarning, mbYes | mbNo) != mrYes)
        return;

    Busy(true);
    ProtocolFile protocol(ProtocolPath());
    const bool makeUnique = m_settings.Layer == rlMP3;
    QString lastFolder;  // folders already made sure of, so a big run does not stat each time
    for (qsizetype i = 0; i < FOldNames.size(); ++i) {
        const QString &old = FOldNames.at(i);
        try {
            if (makeUnique)
                FNewNames[i] = UniqueFileName(FNewNames.at(i));
            const QString &target = FNewNames.at(i);
            if (target == old) {
                // nothing to do for a file whose name does not change
            } else {
                const QString folder = Split(target).folder.toString();
                if (folder != lastFolder) {
                    if (platform::ForceDirectories(folder))
                        lastFolder = folder;
                }
                if (copy) {
                    platform::CopyNoReplace(old, target);  // a failed copy is not reported
                } else if (!protocol.AppendPair(old, target)) {
                    // Without its line in the record the move could not be undone: leave the file.
                    Message(FailureText(old));
                } else if (!platform::MoveNoReplace(old, target)) {
                    Message(FailureText(old));
                }
            }
        } catch (const std::exception &) {
            Message(FailureText(old));
        }
        if (OnProcessEvents)
            OnProcessEvents();
    }
    protocol.Finish();  // a copy run leaves an empty record
    if (OnRename)
        OnRename(!copy);
    Busy(false);
}

void FileRenameEngine::Undo()
{
    Busy(true);
    // Pairs from the first; a single line left over at the end is ignored.
    QString oldPath;
    bool haveOld = false;
    ProtocolFile::ForEachLine(ProtocolPath(), [&](const QString &line) {
        if (!haveOld) {
            oldPath = line;
            haveOld = true;
            return true;
        }
        haveOld = false;
        if (!oldPath.isEmpty() && !line.isEmpty() && oldPath != line)
            platform::MoveNoReplace(line, oldPath);  // a failed move is skipped
        if (OnProcessEvents)
            OnProcessEvents();
        return true;
    });
    if (m_explorer)
        m_explorer->Refresh();
    Busy(false);
    if (OnUndo)
        OnUndo();
}

} // namespace varnelle
