/*
 * Builds the properties dialog for one or more paths and counts folder contents in the background.
 * With one path, it stats the entry and fills rows for the icon, type, location, an optional link
 * target, size, dates, permission bits and owner. With several paths, it shows only their number,
 * a size and the contents. Whenever a folder is involved, Count runs through QtConcurrent, and the
 * watcher's finished signal replaces the "counting" placeholders. A shared atomic flag lets the
 * destructor stop the walk, which matters because the dialog deletes itself on close.
 */
#include "gui/explorer/ExplorerProperties.h"

#include "gui/explorer/ExplorerStrings.h"
#include "core/common/FileTypes.h"
#include "core/common/SizeFormat.h"
#include "core/platform/DirectoryListing.h"
#include "gui/explorer/ExplorerIcons.h"
#include "gui/explorer/ExplorerModel.h"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>
#include <QtConcurrent>
#include <functional>

namespace varnelle {

namespace S = ExplorerStrings;

namespace {

// Tests the bits from 0400 down to 0001 and writes the matching letter of "rwxrwxrwx" or a dash.
// For example, 0755 gives "rwxr-xr-x". Bits above the lower nine are not shown.
QString permissionsText(quint32 mode)
{
    QString s;
    const char *rwx = "rwxrwxrwx";
    for (int i = 0; i < 9; ++i)
        s += (mode & (0400u >> i)) ? QLatin1Char(rwx[i]) : QLatin1Char('-');
    return s;
}

QString sizeWithBytes(qint64 bytes, TLanguage lg)
{
    const QString text = SizeText(bytes);
    // An empty SizeText falls back to the literal "0 Bytes". The exact count is grouped by the
    // current locale.
    return LangStr(S::PropBytes, lg).arg(text.isEmpty() ? QStringLiteral("0 Bytes") : text, QLocale().toString(bytes));
}

} // namespace

// Folders that are not links are entered recursively, and everything else counts as a file. A
// folder that cannot be listed adds only itself to the folder count, and a path whose stat fails
// is skipped.
TExplorerProperties::Totals TExplorerProperties::Count(const QStringList &paths, const std::atomic<bool> &cancel)
{
    Totals t;
    std::function<void(const QString &)> walk = [&](const QString &dir) {
        std::vector<platform::DirEntry> entries;
        if (!platform::ListDirectory(dir, &entries))
            return;
        for (const platform::DirEntry &e : entries) {
            // The cancel check comes before each entry, so a set flag unwinds every level at its
            // next entry. The outer loop does not check the flag, so each remaining path is still
            // stat'ed, and its folder listed once.
            if (cancel)
                return;
            if (e.isDir && !e.isLink) {
                ++t.folders;
                walk(PathJoin(dir, e.name));
            } else {
                ++t.files;
                // Links found inside a folder add no bytes.
                t.bytes += e.isLink ? 0 : e.size;
            }
        }
    };
    for (const QString &p : paths) {
        platform::DirEntry e;
        if (!platform::StatEntry(p, &e))
            continue;
        if (e.isDir && !e.isLink) {
            ++t.folders;
            walk(p);
        } else {
            ++t.files;
            t.bytes += e.size;
        }
    }
    return t;
}

TExplorerProperties::TExplorerProperties(const QStringList &paths, TLanguage language, const QString &title,
                                         QWidget *parent)
    : QDialog(parent), m_cancel(std::make_shared<std::atomic<bool>>(false)), m_language(language)
{
    setWindowTitle(title);
    // The dialog frees itself when closed, which runs the destructor below.
    setAttribute(Qt::WA_DeleteOnClose);
    auto *lay = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    lay->addLayout(form);
    auto add = [&](const TLangText &label, const QString &value) {
        auto *v = new QLabel(value, this);
        v->setTextInteractionFlags(Qt::TextSelectableByMouse);
        v->setWordWrap(true);
        form->addRow(LangStr(label, language), v);
        return v;
    };

    bool anyFolder = false;
    if (paths.size() == 1) {
        const QString &p = paths.first();
        platform::DirEntry e;
        platform::StatEntry(p, &e);
        TExplorerEntry te;
        te.name = e.name;
        te.isDir = e.isDir;
        te.permissions = e.permissions;
        te.isZip = !e.isDir && IsZipName(e.name);
        auto *icon = new QLabel(this);
        icon->setPixmap(TExplorerIcons::Icon(te).pixmap(48, 48));
        form->addRow(icon, new QLabel(QStringLiteral("<b>%1</b>").arg(e.name.toHtmlEscaped()), this));
        add(S::PropType, TExplorerIcons::TypeName(te));
        add(S::PropLocation, QFileInfo(p).absolutePath());
        if (e.isLink)
            add(S::PropLinkTo, platform::SymlinkTarget(p));
        anyFolder = e.isDir;
        // A single folder shows the placeholder until the background count replaces it, while a
        // file shows its size right away.
        m_size = add(S::PropSize, anyFolder ? LangStr(S::PropCounting, language) : sizeWithBytes(e.size, language));
        if (anyFolder)
            m_contains = add(S::PropContains, LangStr(S::PropCounting, language));
        const QFileInfo fi(p);
        add(S::PropModified, QLocale().toString(QDateTime::fromSecsSinceEpoch(e.mtimeSecs), QLocale::LongFormat));
        add(S::PropAccessed, QLocale().toString(fi.lastRead(), QLocale::LongFormat));
        add(S::PropPermissions, permissionsText(e.permissions));
        add(S::PropOwner, fi.owner() + QLatin1Char(':') + fi.group());
    } else {
        form->addRow(new QLabel(QStringLiteral("<b>%1</b>").arg(LangStr(S::PropMultiple, language).arg(paths.size())), this));
        // Several paths are always counted in the background, even if all of them are files.
        anyFolder = true;
        m_size = add(S::PropSize, LangStr(S::PropCounting, language));
        m_contains = add(S::PropContains, LangStr(S::PropCounting, language));
    }

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    lay->addWidget(buttons);
    setMinimumWidth(380);

    if (anyFolder) {
        connect(&m_watcher, &QFutureWatcher<Totals>::finished, this, [this] {
            const Totals t = m_watcher.result();
            m_size->setText(sizeWithBytes(t.bytes, m_language));
            if (m_contains)
                m_contains->setText(LangStr(S::PropFilesFolders, m_language).arg(t.files).arg(t.folders));
        });
        // The worker captures the paths by value and its own share of the flag, so it reads none
        // of the dialog's members.
        auto cancel = m_cancel;
        m_watcher.setFuture(QtConcurrent::run([paths, cancel] { return Count(paths, *cancel); }));
    }
}

TExplorerProperties::~TExplorerProperties()
{
    *m_cancel = true;
    // The flag is set first so that Count stops at its next entry. The wait then blocks until the
    // worker returns, so the watcher is never destroyed while its future is still running.
    m_watcher.waitForFinished();
}

} // namespace varnelle
