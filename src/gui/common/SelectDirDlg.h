#pragma once
// The folder chooser behind SelectFolder: a tree of the local folders, filled as it is opened.

#include "core/common/Allgemein.h"

#include <QDialog>
#include <QFileIconProvider>
#include <QString>

class QTreeWidget;
class QTreeWidgetItem;

namespace varnelle {

class TSelectDirDlg : public QDialog
{
public:
    TSelectDirDlg(const QString &title, const QString &prompt, TLanguage language, QWidget *parent);

    QString result() const { return FResult; }

    /// A folder crossed out in red: "no folder".
    QIcon noFolderIcon() const;

    /// Selects a folder by its absolute path; false when it cannot be reached.
    bool selectPath(const QString &path);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    void acceptFolder();
    QTreeWidgetItem *addFolderItem(QTreeWidgetItem *parent, const QString &path, const QString &label = {});
    void buildRoots();
    void populate(QTreeWidgetItem *item);

    TLanguage FLanguage;
    QTreeWidget *FTree = nullptr;
    QTreeWidgetItem *FFileSystemRoot = nullptr;
    QFileIconProvider FIcons;
    QString FResult;
};

} // namespace varnelle
