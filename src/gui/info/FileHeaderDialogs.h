#pragma once
// The picture save dialog of the IPTC page: a borderless red-framed window with a folder tree, a
// file list filtered to the picture's extension, and a name box.

#include "core/common/Allgemein.h"
#include "core/common/fktFilters.h"

#include <QDialog>

class QFileSystemModel;
class QLabel;
class QLineEdit;
class QListView;
class QModelIndex;
class QPushButton;
class QSortFilterProxyModel;
class QTreeView;

namespace varnelle {

class TSavePictureDlg : public QDialog
{
    Q_OBJECT
public:
    explicit TSavePictureDlg(TLanguage language, QWidget *parent = nullptr);
    ~TSavePictureDlg() override;

    QString DialogTitle() const;
    void setDialogTitle(const QString &title);
    /// The list's folder, with a trailing "/".
    QString Directory() const;
    void setDirectory(const QString &folder);
    /// The name box's text (taken over by Save).
    QString Filename() const { return m_filename; }
    void setFilename(const QString &name);
    /// Directory + Filename.
    QString FilePath() const { return Directory() + m_filename; }
    /// "*.jpg" lists folders and such files only; empty lists everything.
    QString FileTypeFilter() const { return m_typeFilter; }
    void setFileTypeFilter(const QString &filter);

    /// Whether the file list shows an item (folders always, except ".zip" ones, which pass the
    /// filter like files).
    bool Lists(const QString &name, bool folder) const;

    QLineEdit *nameBox() const { return m_name; }
    QListView *fileList() const { return m_list; }
    QTreeView *folderTree() const { return m_tree; }
    QPushButton *saveButton() const { return m_save; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void itemClicked(const QModelIndex &index);
    void folderClicked(const QModelIndex &index);

    QLabel *m_title = nullptr;
    QTreeView *m_tree = nullptr;
    QListView *m_list = nullptr;
    QFileSystemModel *m_treeModel = nullptr;
    QFileSystemModel *m_listModel = nullptr;
    QSortFilterProxyModel *m_proxy = nullptr;
    QLineEdit *m_name = nullptr;
    QPushButton *m_save = nullptr;
    QString m_filename;
    QString m_typeFilter;
    TNameFilter m_filter;
};

} // namespace varnelle
