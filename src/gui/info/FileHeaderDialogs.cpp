/*
 * Runs a frameless, modal, always-on-top save dialog with a folder tree on the left and a file
 * list on the right, each on its own QFileSystemModel. The list is viewed through ListFilter,
 * which asks the dialog's Lists() about each entry directly inside the listed folder. setDirectory
 * keeps the two views in step: it roots the list at the folder, then expands and selects the
 * folder in the tree. The name box's text becomes Filename() only on Save; FilePath() joins
 * Directory() and that name. paintEvent draws the red frame inside the margins that the layout
 * leaves free.
 */
#include "gui/info/FileHeaderDialogs.h"

#include "gui/common/itDialogs.h"
#include "gui/info/InfoPageTexts.h"

#include <QFileSystemModel>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTreeView>
#include <QVBoxLayout>

namespace varnelle {

namespace P = InfoPageTexts;

namespace {

// Both the number of painted outlines and the basis of the layout margins, so widgets never
// overlap the frame.
constexpr int Frame = 21;

/// Lets through what the dialog's name filter lists.
class ListFilter : public QSortFilterProxyModel
{
public:
    explicit ListFilter(const TSavePictureDlg *dialog, QObject *parent) : QSortFilterProxyModel(parent), m_dialog(dialog) {}
    void refilter() { invalidateFilter(); }

protected:
    bool filterAcceptsRow(int row, const QModelIndex &parent) const override
    {
        // The cast holds because the dialog sets a QFileSystemModel as this proxy's source.
        auto *model = static_cast<QFileSystemModel *>(sourceModel());
        const QModelIndex index = model->index(row, 0, parent);
        // Rows above the listed folder (its ancestors) must stay for the root to be reachable.
        if (parent != model->index(model->rootPath()))
            return true;
        return m_dialog->Lists(model->fileName(index), model->isDir(index));
    }

private:
    const TSavePictureDlg *m_dialog;
};

} // namespace

TSavePictureDlg::TSavePictureDlg(TLanguage language, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("SavePictureDlg"));
    setModal(true);
    setFixedSize(550, 430);
    InstallDragToMove(this);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(Frame + 6, Frame + 4, Frame + 6, Frame + 4);
    m_title = new QLabel(this);
    QFont f = m_title->font();
    f.setBold(true);
    f.setPointSize(12);
    m_title->setFont(f);
    m_title->setAlignment(Qt::AlignCenter);
    column->addWidget(m_title);

    auto *views = new QHBoxLayout;
    m_treeModel = new QFileSystemModel(this);
    m_treeModel->setFilter(QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot);
    m_treeModel->setRootPath(QStringLiteral("/"));
    m_tree = new QTreeView(this);
    m_tree->setObjectName(QStringLiteral("FolderTree"));
    m_tree->setModel(m_treeModel);
    for (int c = 1; c < m_treeModel->columnCount(); ++c)
        m_tree->hideColumn(c);
    m_tree->header()->hide();
    connect(m_tree, &QTreeView::clicked, this, &TSavePictureDlg::folderClicked);

    m_listModel = new QFileSystemModel(this);
    m_listModel->setFilter(QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot);
    // The proxy keeps a pointer to the dialog and is the dialog's child, so it is destroyed
    // together with the dialog.
    auto *proxy = new ListFilter(this, this);
    m_proxy = proxy;
    m_proxy->setSourceModel(m_listModel);
    m_list = new QListView(this);
    m_list->setObjectName(QStringLiteral("FileList"));
    m_list->setModel(m_proxy);
    connect(m_list, &QListView::clicked, this, &TSavePictureDlg::itemClicked);
    // A double click enters a folder; on a file it does nothing.
    connect(m_list, &QListView::doubleClicked, this, [this](const QModelIndex &index) {
        const QModelIndex source = m_proxy->mapToSource(index);
        if (m_listModel->isDir(source))
            setDirectory(m_listModel->filePath(source));
    });
    views->addWidget(m_tree, 2);
    views->addWidget(m_list, 3);
    column->addLayout(views, 1);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel(QLatin1String(P::FileNameLabel), this));
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("EditFilename"));
    bottom->addWidget(m_name, 1);
    m_save = new QPushButton(this);
    m_save->setObjectName(QStringLiteral("SaveButton"));
    m_save->setDefault(true);
    auto *abort = new QPushButton(this);
    abort->setObjectName(QStringLiteral("AbortButton"));
    bottom->addWidget(m_save);
    bottom->addWidget(abort);
    column->addLayout(bottom);
    // In the other languages the buttons keep the captions they had: the English ones.
    const TLanguage captions = P::HasTexts(language) ? language : lgEnglish;
    m_save->setText(LangStr(P::Save, captions));
    abort->setText(LangStr(P::Abort, captions));
    // Only Save copies the typed name into m_filename; Abort leaves the previous value, so
    // Filename() after a rejected dialog is what setFilename last gave.
    connect(m_save, &QPushButton::clicked, this, [this] {
        m_filename = m_name->text();
        accept();
    });
    connect(abort, &QPushButton::clicked, this, &QDialog::reject);
    // The dialog starts with an inactive filter that lists everything.
    setFileTypeFilter(QString());
}

TSavePictureDlg::~TSavePictureDlg() = default;

QString TSavePictureDlg::DialogTitle() const
{
    return m_title->text();
}

void TSavePictureDlg::setDialogTitle(const QString &title)
{
    m_title->setText(title);
    setWindowTitle(title);
}

QString TSavePictureDlg::Directory() const
{
    // The trailing delimiter lets FilePath() join plainly: root "/tmp" and name "a.jpg" give
    // "/tmp/a.jpg".
    return IncludeTrailingPathDelimiter(m_listModel->rootPath());
}

void TSavePictureDlg::setDirectory(const QString &folder)
{
    const QString path = ExcludeTrailingPathDelimiter(folder);
    m_listModel->setRootPath(path);
    // The list view shows the proxy, so the source index must be mapped before it becomes the
    // root.
    m_list->setRootIndex(m_proxy->mapFromSource(m_listModel->index(path)));
    const QModelIndex inTree = m_treeModel->index(path);
    // Every ancestor is expanded so the selected folder is visible before scrollTo centers it.
    for (QModelIndex up = inTree.parent(); up.isValid(); up = up.parent())
        m_tree->expand(up);
    m_tree->setCurrentIndex(inTree);
    m_tree->scrollTo(inTree, QAbstractItemView::PositionAtCenter);
}

void TSavePictureDlg::setFilename(const QString &name)
{
    m_filename = name;
    m_name->setText(name);
}

void TSavePictureDlg::setFileTypeFilter(const QString &filter)
{
    m_typeFilter = filter;
    // An empty filter only switches testing off; the mask is set to "*.*" anyway.
    m_filter.Active = !filter.isEmpty();
    m_filter.ExtensionTest = m_filter.Active;
    m_filter.SetMask(filter.isEmpty() ? QStringLiteral("*.*") : filter);
    static_cast<ListFilter *>(m_proxy)->refilter();
    // The list's root index is mapped again after refiltering, since the proxy rebuilds its
    // indexes.
    m_list->setRootIndex(m_proxy->mapFromSource(m_listModel->index(m_listModel->rootPath())));
}

bool TSavePictureDlg::Lists(const QString &name, bool folder) const
{
    if (!m_filter.Active)
        return true;
    // Folders always pass unless their extension is ".zip" in any letter case; such a folder, like
    // any file, is judged by m_filter.Accept.
    if (folder && ExtractFileExt(name).toLower() != u".zip")
        return true;
    return m_filter.Accept(name);
}

void TSavePictureDlg::itemClicked(const QModelIndex &index)
{
    const QString name = m_listModel->fileName(m_proxy->mapToSource(index));
    // A clicked entry whose name has no extension, such as a plain folder, leaves the name box
    // unchanged.
    if (!ExtractFileExt(name).isEmpty())
        m_name->setText(name);
}

void TSavePictureDlg::folderClicked(const QModelIndex &index)
{
    // The tree model also lists files, so a click on a file is ignored.
    if (m_treeModel->isDir(index))
        setDirectory(m_treeModel->filePath(index));
}

// 21 nested one-pixel outlines in pure red, darker towards the inside.
void TSavePictureDlg::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    // i = 0 gives red 255 on the outermost line; i = 20 gives 135 on the innermost.
    for (int i = 0; i < Frame; ++i) {
        p.setPen(QColor(255 - 6 * i, 0, 0));
        p.drawRect(rect().adjusted(i, i, -i - 1, -i - 1));
    }
}

} // namespace varnelle
