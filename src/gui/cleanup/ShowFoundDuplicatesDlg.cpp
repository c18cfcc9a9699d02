/*
 * Shows the duplicate groups held by the panel, by reference, and edits them in place. Selecting a
 * group fills the check list from its entries and starts a background read of the first file when
 * its suffix is a readable picture type. Check marks and Mark Duplicates write straight into the
 * shared groups, so refresh and reopening show the same marks. Delete collects the marked paths,
 * asks once, closes the window, and emits deleteConfirmed only on Yes. Each preview read carries
 * the group it was asked for, and a picture arriving for another group is ignored.
 */
#include "gui/cleanup/ShowFoundDuplicatesDlg.h"

#include "core/cleanup/CleanupTexts.h"
#include "core/common/MessageSink.h"
#include "gui/cleanup/CleanupStrings.h"
#include "gui/common/ShellOpen.h"
#include "gui/common/itDialogs.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSet>

namespace varnelle {

namespace S = CleanupStrings;
namespace T = cleanuptext;

namespace {

// Width of the painted dialog frame; the layout keeps its contents 6 px further in, giving 27 px
// margins.
constexpr int FrameWidth = 21;

} // namespace

TShowFoundDuplicatesDlg::TShowFoundDuplicatesDlg(std::vector<DuplicateGroup> &groups, MessageSink *sink,
                                                 QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      m_groups(groups),
      m_sink(sink),
      m_loader([this](const std::pair<int, QImage> &read) { previewRead(read.first, read.second); })
{
    setObjectName(QStringLiteral("ShowFoundDuplicatesDlg"));
    // The window deletes itself on close; the groups live on in the panel.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(692, 446);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);
    InstallDragToMove(this);

    m_groupList = new QListWidget(this);
    m_groupList->setObjectName(QStringLiteral("ListBoxGroups"));
    m_previewArea = new QLabel(this);
    m_previewArea->setObjectName(QStringLiteral("Preview"));
    m_previewArea->setAlignment(Qt::AlignCenter);
    m_previewArea->setFixedSize(300, 220);
    m_previewArea->setStyleSheet(QStringLiteral("background: black;"));
    m_files = new QListWidget(this);
    m_files->setObjectName(QStringLiteral("CheckListBoxFiles"));
    m_mark = new QPushButton(this);
    m_mark->setObjectName(QStringLiteral("ButtonMarkDuplicates"));
    m_delete = new QPushButton(this);
    m_delete->setObjectName(QStringLiteral("ButtonDeleteMarked"));
    m_abort = new QPushButton(this);
    m_abort->setObjectName(QStringLiteral("ButtonAbort"));

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(FrameWidth + 6, FrameWidth + 6, FrameWidth + 6, FrameWidth + 6);
    grid->addWidget(m_groupList, 0, 0);
    grid->addWidget(m_previewArea, 0, 1);
    grid->addWidget(m_files, 1, 0, 1, 2);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_mark);
    buttons->addWidget(m_delete);
    buttons->addStretch();
    buttons->addWidget(m_abort);
    grid->addLayout(buttons, 2, 0, 1, 2);

    connect(m_groupList, &QListWidget::currentRowChanged, this, &TShowFoundDuplicatesDlg::selectGroup);
    connect(m_groupList, &QListWidget::itemDoubleClicked, this, [this] {
        const int g = m_groupList->currentRow();
        // Double-clicking opens the group's first file in its own folder; an empty or out-of-range
        // group does nothing.
        if (g < 0 || g >= int(m_groups.size()) || m_groups[size_t(g)].empty())
            return;
        const QString path = m_groups[size_t(g)].front().path;
        ShellOpen(this, path, {}, QFileInfo(path).absolutePath());  // failures are not reported
    });
    connect(m_files, &QListWidget::itemChanged, this, &TShowFoundDuplicatesDlg::fileChanged);
    connect(m_mark, &QPushButton::clicked, this, &TShowFoundDuplicatesDlg::markDuplicates);
    connect(m_delete, &QPushButton::clicked, this, &TShowFoundDuplicatesDlg::deleteMarked);
    connect(m_abort, &QPushButton::clicked, this, &QDialog::close);
    refresh();
}

TShowFoundDuplicatesDlg::~TShowFoundDuplicatesDlg() = default;  // the loader waits for its worker

void TShowFoundDuplicatesDlg::setLanguage(TLanguage language)
{
    m_language = language;
    setWindowTitle(LangStr(S::ResultTitle, language));
    m_mark->setText(LangStr(S::MarkDuplicates, language));
    m_delete->setText(LangStr(S::DeleteMarked, language));
    m_abort->setText(LangStr(S::AbortRun, language));
}

void TShowFoundDuplicatesDlg::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    PaintDialogFrame(this);
}

void TShowFoundDuplicatesDlg::refresh()
{
    // The selection is kept only while its index still exists. For example, group 4 of 5 becomes
    // -1 when only 3 groups remain, and the file list is then emptied.
    const int keep = m_group;
    // Blocked so that clearing and re-selecting rows do not run selectGroup, which would restart
    // the preview read.
    const QSignalBlocker quiet(m_groupList);
    m_groupList->clear();
    for (const DuplicateGroup &g : m_groups)
        m_groupList->addItem(QStringLiteral("(%1x) %2").arg(g.size()).arg(
            g.empty() ? QString() : QFileInfo(g.front().path).fileName()));
    m_group = keep < int(m_groups.size()) ? keep : -1;
    m_groupList->setCurrentRow(m_group);
    showFiles();
}

void TShowFoundDuplicatesDlg::selectGroup(int index)
{
    // Out-of-range rows, including the -1 sent when the list is cleared, leave the current group
    // as it is.
    if (index < 0 || index >= int(m_groups.size()))
        return;
    m_group = index;
    // Called from outside, the list row must follow; blocking keeps this from calling selectGroup
    // again.
    if (m_groupList->currentRow() != index) {
        const QSignalBlocker quiet(m_groupList);
        m_groupList->setCurrentRow(index);
    }
    showFiles();
    const QString first = m_groups[size_t(index)].empty() ? QString() : m_groups[size_t(index)].front().path;
    // An empty group gives an empty path, which is never a picture name, so the preview is
    // cleared.
    if (isPictureName(first)) {
        loadPreview(first);
    } else {
        m_preview = QImage();
        m_previewArea->clear();
    }
}

void TShowFoundDuplicatesDlg::showFiles()
{
    // setCheckState emits itemChanged; the flag keeps fileChanged from writing those marks back
    // while the list is filled.
    m_filling = true;
    m_files->clear();
    if (m_group >= 0) {
        for (const DuplicateEntry &e : m_groups[size_t(m_group)]) {
            auto *item = new QListWidgetItem(e.path, m_files);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(e.marked ? Qt::Checked : Qt::Unchecked);
        }
    }
    m_filling = false;
}

void TShowFoundDuplicatesDlg::fileChanged(QListWidgetItem *item)
{
    if (m_filling || m_group < 0)
        return;
    // Rows map to entries one to one, because showFiles adds them in group order.
    const int row = m_files->row(item);
    DuplicateGroup &g = m_groups[size_t(m_group)];
    if (row >= 0 && row < int(g.size()))
        g[size_t(row)].marked = item->checkState() == Qt::Checked;
}

void TShowFoundDuplicatesDlg::markDuplicates()
{
    MarkDuplicates(m_groups);
    showFiles();
}

void TShowFoundDuplicatesDlg::deleteMarked()
{
    // Hidden while messages are shown, so the frameless window does not cover them; shown again
    // when nothing is marked.
    hide();
    const QStringList files = MarkedForDeletion(m_groups);
    if (files.isEmpty()) {
        if (m_sink)
            m_sink->LangMessageDlg(LangStr(T::NoMarkedFiles, m_language), mtInformation, mbOK, m_language);
        show();
        return;
    }
    const TLangText &question = files.size() == 1 ? S::DeleteFileQuestion : S::DeleteFilesQuestion;
    // Without a sink the answer counts as No, so nothing is deleted.
    const bool yes = m_sink
                     && m_sink->LangMessageDlg(LangStr(question, m_language), mtConfirmation, mbYes | mbNo,
                                               m_language) == mrYes;
    // Closed whatever the answer; the signal follows only on Yes.
    close();
    if (yes)
        Q_EMIT deleteConfirmed(files);
}

// ------------------------------------------------------------------------------------------------
// Preview

bool TShowFoundDuplicatesDlg::isPictureName(const QString &path)
{
    // The set of supported formats is built on the first call only, in lower case, so matching
    // ignores case.
    static const QSet<QString> formats = [] {
        QSet<QString> set;
        for (const QByteArray &f : QImageReader::supportedImageFormats())
            set.insert(QString::fromLatin1(f).toLower());
        return set;
    }();
    const QString suffix = QFileInfo(path).suffix().toLower();
    // A name without a suffix is never a picture.
    return !suffix.isEmpty() && formats.contains(suffix);
}

QSize TShowFoundDuplicatesDlg::previewSize(const QSize &picture, const QSize &area)
{
    // Empty sizes and pictures that already fit are returned as they are.
    if (picture.isEmpty() || (picture.width() <= area.width() && picture.height() <= area.height()))
        return picture;
    // Example with area 300x220: a 600x800 picture becomes 600*220/800 = 165, giving 165x220. A
    // 1000x500 picture becomes 300 by 500*300/1000 = 150. The products use 64 bits, and qMax keeps
    // a very thin side at 1 pixel at least.
    if (picture.height() >= picture.width())
        return {qMax(1, int(qint64(picture.width()) * area.height() / picture.height())), area.height()};
    return {area.width(), qMax(1, int(qint64(picture.height()) * area.width() / picture.width()))};
}

void TShowFoundDuplicatesDlg::loadPreview(const QString &path)
{
    // The group index is captured at request time, so previewRead can tell whether the answer
    // still belongs to the shown group.
    m_loader.request([path, group = m_group] {
        QImageReader reader(path);
        // Applies the orientation stored in the file, so the picture is shown upright.
        reader.setAutoTransform(true);
        return std::pair{group, reader.read()};
    });
}

void TShowFoundDuplicatesDlg::previewRead(int group, const QImage &image)
{
    // a picture that cannot be loaded leaves the preview as it was
    if (group == m_group && !image.isNull()) {
        m_preview = image;
        showPreview();
    }
    // Emitted for every read the loader delivers, including a null image or one for a group no
    // longer shown.
    Q_EMIT previewLoaded();
}

void TShowFoundDuplicatesDlg::showPreview()
{
    // The ratio is already kept by previewSize, so the scaling itself may ignore it.
    const QSize size = previewSize(m_preview.size(), m_previewArea->size());
    m_previewArea->setPixmap(QPixmap::fromImage(
        m_preview.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}

} // namespace varnelle
