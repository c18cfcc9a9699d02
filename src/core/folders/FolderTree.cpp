/*
 * Builds a tree of folder names from a disk walk, stores it as ".ord" template text, reads it
 * back, and makes the folders on disk. Nodes live in nested vectors; because appending to a vector
 * can move its elements, the building code keeps index paths from the top level and resolves them
 * again with childrenAt instead of holding pointers. Writing puts each node before its children,
 * one tab per level; reading rebuilds the same shape from the indentation and stops at the first
 * bad line. Names the plain line form cannot hold are quoted with escapes, and both forms are
 * read.
 */
#include "core/folders/FolderTree.h"

#include "core/common/Allgemein.h"
#include "core/common/FolderWalk.h"
#include "core/common/Job.h"
#include "core/folders/FolderNameRules.h"
#include "core/platform/FileIdentity.h"
#include "core/platform/FileOps.h"
#include "core/platform/FileRewrite.h"
#include "core/platform/NewFile.h"
#include "core/platform/PathNames.h"

#include <algorithm>

namespace varnelle {

namespace {

// Names the plain form cannot carry go in quotes with backslash escapes: blanks or tabs in front
// (they would count as levels), line breaks and other control characters, bytes that are not
// UTF-8, a byte-order mark or a quote in front. Every other name stays as it is, readable.
bool needsQuotes(const QString &name)
{
    if (name.isEmpty())
        return false;
    const QChar first = name.front();
    // A leading blank or tab would be read as one more level, a leading quote would make the line
    // look quoted, and a leading U+FEFF on the first line could be stripped as the byte-order
    // mark.
    if (first == u' ' || first == u'\t' || first == u'"' || first == QChar(0xFEFF))
        return true;
    for (QChar c : name)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return true;
    return platform::HasUndecodableBytes(name);
}

QByteArray quotedName(const QString &name)
{
    // When the name holds bytes that are not UTF-8, every byte of 0x80 or more is escaped so that
    // DecodePath rebuilds the same bytes; otherwise UTF-8 sequences pass through. Example: a blank
    // followed by x is written as quote, blank, x, quote.
    const bool rawBytes = platform::HasUndecodableBytes(name);
    QByteArray out("\"");
    for (const char c : platform::EncodePath(name)) {
        const quint8 b = quint8(c);
        switch (c) {
        case '\\': out += "\\\\"; continue;
        case '"': out += "\\\""; continue;
        case '\t': out += "\\t"; continue;
        case '\n': out += "\\n"; continue;
        case '\r': out += "\\r"; continue;
        default: break;
        }
        if (b < 0x20 || b == 0x7F || (rawBytes && b >= 0x80))
            out += "\\x" + QByteArray::number(b, 16).rightJustified(2, '0');
        else
            out += c;
    }
    return out + '"';
}

/// The name of a quoted line; false when the text is not a well-formed quoted name (it is then
/// read as a plain name, as templates written before quoting are).
bool unquotedName(QByteArrayView text, QString *name)
{
    // Both quotes must be present and the text at least two bytes long; anything else falls back
    // to a plain name.
    if (text.size() < 2 || text.front() != '"' || text.back() != '"')
        return false;
    QByteArray bytes;
    for (qsizetype i = 1; i + 1 < text.size(); ++i) {
        const char c = text[i];
        if (c == '"')
            return false;
        if (c != '\\') {
            bytes += c;
            continue;
        }
        if (++i + 1 >= text.size())
            return false;
        switch (text[i]) {
        case '\\': bytes += '\\'; break;
        case '"': bytes += '"'; break;
        case 't': bytes += '\t'; break;
        case 'n': bytes += '\n'; break;
        case 'r': bytes += '\r'; break;
        case 'x': {
            bool ok = false;
            // \x needs two hex digits that still lie before the closing quote; otherwise ok stays
            // false and the line is read as plain.
            const int b = i + 3 < text.size() ? text.sliced(i + 1, 2).toByteArray().toInt(&ok, 16) : 0;
            if (!ok)
                return false;
            bytes += char(b);
            i += 2;
            break;
        }
        default: return false;
        }
    }
    *name = platform::DecodePath(bytes);
    return true;
}

void writeNodes(const FolderNodes &nodes, int level, QByteArray &out)
{
    for (const FolderNode &node : nodes) {
        out += QByteArray(level, '\t') + (needsQuotes(node.name) ? quotedName(node.name) : node.name.toUtf8()) + "\r\n";
        writeNodes(node.children, level + 1, out);
    }
}

/// The children list of the node at `path` (indices from the top level).
FolderNodes &childrenAt(FolderNodes &top, const std::vector<size_t> &path)
{
    FolderNodes *level = &top;
    for (size_t i : path)
        level = &(*level)[i].children;
    return *level;
}

bool createNodes(const FolderNodes &nodes, const QString &parent, JobControl &control, StructureReport &report)
{
    for (const FolderNode &node : nodes) {
        // Cancel is checked before each folder, so folders already made stay; the false return
        // unwinds every level of recursion.
        if (control.cancelled()) {
            report.items.cancelled = true;
            return false;
        }
        control.advance();
        const QString path = parent + node.name;
        if (platform::DirectoryExists(path)) {
            ++report.existing;
        } else if (platform::ForceDirectories(path)) {
            ++report.created;
        } else {
            ItemResult<StructureFailure> r;
            r.path = path;
            r.outcome = ItemOutcome::Failed;
            r.reason = StructureFailure::NotCreated;
            report.items.items.push_back(r);
            continue;  // nothing can go below a folder that is not there
        }
        if (!createNodes(node.children, path + u'/', control, report))
            return false;
    }
    return true;
}

} // namespace

bool FolderNameLess(const QString &a, const QString &b)
{
    const int c = a.compare(b, Qt::CaseInsensitive);
    // Example: "a" and "A" are equal when case is ignored, so the plain comparison decides and "A"
    // (0x41) sorts before "a" (0x61); only identical strings are neither less.
    return c != 0 ? c < 0 : a < b;
}

void SortFolderNodes(FolderNodes &nodes, bool deep)
{
    std::sort(nodes.begin(), nodes.end(), [](const FolderNode &a, const FolderNode &b) {
        return FolderNameLess(a.name, b.name);
    });
    if (deep)
        for (FolderNode &node : nodes)
            SortFolderNodes(node.children, true);
}

FolderNodes ReadFolderTree(const QString &folder, JobControl *control)
{
    FolderWalk::Options options;
    options.files = false;
    options.folders = true;
    options.dotFolders = false;
    options.attributeHiddenFolders = false;
    const QString root = IncludeTrailingPathDelimiter(folder);
    FolderNodes top;
    // The walk visits parents before their subfolders; each path finds its parent by name.
    std::vector<std::pair<QString, std::vector<size_t>>> stack;  // folder path -> index path
    FolderWalk(options).run(root, control, [&](const QString &path, bool isFolder) {
        if (!isFolder)
            return;
        const QString clean = ExcludeTrailingPathDelimiter(path);
        // parent keeps its trailing slash: for /r/a/b it is /r/a/, the same form that is pushed on
        // the stack.
        const QString parent = clean.left(clean.lastIndexOf(u'/') + 1);
        // Entries that are not this folder's parent belong to finished branches and are dropped;
        // an empty stack means the folder sits directly in root. Example: /r/a becomes top[0] and
        // pushes /r/a/ with [0]; /r/a/b finds /r/a/ and becomes [0,0]; /r/c pops both and becomes
        // top[1].
        while (!stack.empty() && stack.back().first != parent)
            stack.pop_back();
        std::vector<size_t> index = stack.empty() ? std::vector<size_t>() : stack.back().second;
        FolderNodes &level = childrenAt(top, index);
        level.push_back({clean.mid(parent.size()), {}});
        index.push_back(level.size() - 1);
        stack.emplace_back(clean + u'/', std::move(index));
    });
    SortFolderNodes(top, true);
    return top;
}

QByteArray WriteOrd(const FolderNodes &nodes)
{
    QByteArray out;
    writeNodes(nodes, 0, out);
    return out;
}

OrdReadResult ReadOrd(const QByteArray &bytes)
{
    OrdReadResult result;
    QByteArray data = bytes;
    // A UTF-8 byte-order mark at the start is dropped so that it does not become part of the first
    // name.
    if (data.startsWith("\xEF\xBB\xBF"))
        data.remove(0, 3);
    // Each read node: its level as written and its index path in the tree.
    std::vector<std::pair<int, std::vector<size_t>>> open;
    int lineNumber = 0;
    for (QByteArray line : data.split('\n')) {
        ++lineNumber;
        if (line.endsWith('\r'))
            line.chop(1);
        int level = 0;
        // Tabs and blanks count alike, one level each, so a line indented with four blanks is four
        // levels deep.
        while (level < line.size() && (line.at(level) == '\t' || line.at(level) == ' '))
            ++level;
        QString name;
        if (!unquotedName(QByteArrayView(line).sliced(level), &name))
            name = QString::fromUtf8(line.mid(level));
        if (name.isEmpty())
            continue;
        // Returns the nodes read so far together with the error and the 1-based line.
        auto fail = [&](OrdError e) {
            result.error = e;
            result.line = lineNumber;
            return result;
        };
        if (name.size() > MaxFolderNameLength)
            return fail(OrdError::LineTooLong);
        if (!IsPlainFolderName(name))
            return fail(OrdError::RefusedName);
        std::vector<size_t> parent;
        if (!open.empty()) {
            const int previous = open.back().first;
            if (level > previous + 1)
                return fail(OrdError::BadNesting);
            if (level == previous + 1) {
                parent = open.back().second;
            } else {
                // The previous line's ancestor at this level (or the top) gets a sibling.
                while (!open.empty() && open.back().first > level)
                    open.pop_back();
                // The open stack holds consecutive levels from its bottom entry up, so after
                // popping, its top is at this line's level; that node's parent path is reused and
                // the node itself is replaced by the new sibling. Example: A, tab B, two tabs C,
                // tab D: D pops C, finds B at level 1, takes parent [0] and becomes [0,1].
                if (!open.empty()) {
                    parent = open.back().second;
                    parent.pop_back();
                    open.pop_back();
                }
            }
        }
        FolderNodes &siblings = childrenAt(result.nodes, parent);
        siblings.push_back({name, {}});
        parent.push_back(siblings.size() - 1);
        open.emplace_back(level, std::move(parent));
    }
    return result;
}

OrdReadResult ReadOrdFile(const QString &path)
{
    // a template may be a link; a FIFO or device is never opened
    const platform::FileStatus status = platform::StatPath(path, true);
    QByteArray bytes;
    if (status.kind != platform::EntryKind::File || status.size > (qint64(1) << 26)
        || !platform::ReadWholeFile(path, &bytes)) {
        OrdReadResult result;
        result.error = OrdError::Unreadable;
        return result;
    }
    return ReadOrd(bytes);
}

bool WriteOrdFile(const QString &path, const FolderNodes &nodes)
{
    return platform::SaveFile(path, WriteOrd(nodes));
}

QStringList ListTemplates(const QString &workingDirectory)
{
    if (workingDirectory.isEmpty())
        return {};
    FolderWalk::Options options;
    options.mask = QStringLiteral("*.ord");
    options.dotFolders = false;
    const QString root = IncludeTrailingPathDelimiter(workingDirectory);
    QStringList names;
    // Each path is made relative by cutting off the root prefix, e.g. root /w/ and /w/sub/a.ord
    // give sub/a.ord.
    for (const QString &path : FolderWalk(options).collect(root))
        names << path.mid(root.size());
    std::sort(names.begin(), names.end(), FolderNameLess);
    return names;
}

StructureReport CreateFolderStructure(const FolderNodes &nodes, const QString &root, JobControl &control)
{
    StructureReport report;
    // The total is the node count, so each advance in createNodes stands for one folder.
    control.setTotal(CountFolderNodes(nodes));
    createNodes(nodes, IncludeTrailingPathDelimiter(root), control, report);
    return report;
}

int CountFolderNodes(const FolderNodes &nodes)
{
    int n = 0;
    for (const FolderNode &node : nodes)
        n += 1 + CountFolderNodes(node.children);
    return n;
}

} // namespace varnelle
