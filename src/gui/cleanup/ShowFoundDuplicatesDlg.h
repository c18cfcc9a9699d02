#pragma once
// TShowFoundDuplicatesDlg: the result window of the duplicate search. One line per group, a
// picture preview of the clicked group's first file, the group's files with their marks, and the
// deletion of the marked files (the panel trashes them as a job once the user agreed).

#include "core/cleanup/FileDuplicates.h"
#include "core/common/LangText.h"
#include "gui/common/LatestRead.h"

#include <QDialog>
#include <QImage>
#include <memory>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace varnelle {

class MessageSink;

class TShowFoundDuplicatesDlg : public QDialog
{
    Q_OBJECT
public:
    /// groups: the panel's result, marks included; it outlives the window (the panel owns both).
    TShowFoundDuplicatesDlg(std::vector<DuplicateGroup> &groups, MessageSink *sink, QWidget *parent = nullptr);
    ~TShowFoundDuplicatesDlg() override;

    void setLanguage(TLanguage language);
    /// Re-reads the groups and the marks.
    void refresh();
    /// Shows a group's files and starts loading its preview.
    void selectGroup(int index);
    int currentGroup() const { return m_group; }
    void markDuplicates();
    void deleteMarked();
    /// The picture shown in the preview (null when none), as loaded before scaling.
    QImage previewImage() const { return m_preview; }

    /// The picture file types the preview reads, as lower-case extensions with the dot.
    static bool isPictureName(const QString &path);
    /// The size a picture is shown at in an area: scaled down to the area's height (pictures at
    /// least as high as wide) or width (wider ones) when it does not fit; otherwise unchanged.
    static QSize previewSize(const QSize &picture, const QSize &area);

Q_SIGNALS:
    /// The user agreed to delete these files; the window has closed.
    void deleteConfirmed(const QStringList &files);
    /// The newest preview asked for finished loading (or failed); a replaced one does not count.
    void previewLoaded();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void showFiles();
    void fileChanged(QListWidgetItem *item);
    void loadPreview(const QString &path);
    void previewRead(int group, const QImage &image);
    void showPreview();

    std::vector<DuplicateGroup> &m_groups;
    MessageSink *m_sink = nullptr;
    TLanguage m_language = lgGerman;
    int m_group = -1;
    bool m_filling = false;
    QImage m_preview;
    /// The picture of the group at hand: a newer request replaces a waiting one, a stale picture
    /// is dropped.
    LatestRead<std::pair<int, QImage>> m_loader;
    QListWidget *m_groupList = nullptr;
    QLabel *m_previewArea = nullptr;
    QListWidget *m_files = nullptr;
    QPushButton *m_mark = nullptr;
    QPushButton *m_delete = nullptr;
    QPushButton *m_abort = nullptr;
};

} // namespace varnelle
