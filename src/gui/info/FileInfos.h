#pragma once
// The file information panel: name, size, icon and preview of the file or folder the user
// selected, its attribute box and time stamp box, and a notebook with a page for bitmap, JPEG and
// TrueType files. Reading happens on a worker thread; only the newest selection is shown.

#include "core/common/Allgemein.h"
#include "core/info/FileInfoSnapshot.h"
#include "gui/common/LatestRead.h"

#include <QImage>
#include <QStringList>
#include <QWidget>
#include <array>

class QLabel;
class QStackedWidget;

namespace varnelle {

class MessageSink;
class TBitmapInfo;
class TFileDates;
class TFontTTFInfo;
class TJPEGInfo;
class TShellImages;
namespace FileInfos {
class TFileAttributes;
}

/// What the worker reads for one selection.
struct FileInfoRead
{
    FileInfoSnapshot snapshot;
    QImage preview;  ///< already scaled to the preview box; null when there is none
};

class TFileInfos : public QWidget
{
    Q_OBJECT
public:
    static constexpr int PreviewBox = 80;

    explicit TFileInfos(QWidget *parent = nullptr);
    ~TFileInfos() override;

    QString Filename() const { return m_filename; }
    /// Shows a path (ShowFile); the same name again does nothing, an empty one empties the panel.
    void setFilename(const QString &path);
    TDateFormat DateFormat() const;
    void setDateFormat(TDateFormat format);
    TLanguage Language() const { return m_language; }
    void setLanguage(TLanguage language);
    /// The notebook the panel switches by file type ("NoteBookRechts").
    QStackedWidget *NoteBook() const { return m_noteBook; }
    void setMessageSink(MessageSink *sink);

    /// The picture extensions (lower case, with a dot, sorted) a preview is made for.
    const QStringList &ImageExtensions() const { return m_imageExtensions; }
    /// The size the preview box shows a picture of this size in.
    static QSize PreviewSize(const QSize &picture);
    /// Reads a path as the worker does (also for tests and the command line).
    static FileInfoRead Read(const QString &path, const QStringList &imageExtensions);

    /// True while a read runs or waits.
    bool reading() const { return m_read.busy(); }
    /// The path whose read the panel shows last (empty before the first).
    QString shownPath() const { return m_shownPath; }

    QLabel *nameLabel() const { return m_name; }
    QLabel *nameCaption() const { return m_nameCaption; }
    QLabel *sizeCaption() const { return m_sizeCaption; }
    QLabel *sizeLabel() const { return m_size; }
    QLabel *iconBox() const { return m_icon; }
    QLabel *previewBox() const { return m_preview; }
    FileInfos::TFileAttributes *attributeBox() const { return m_attributes; }
    TFileDates *datesBox() const { return m_dates; }
    TBitmapInfo *bitmapPage() const { return m_bitmap; }
    TJPEGInfo *jpegPage() const { return m_jpeg; }
    TFontTTFInfo *fontPage() const { return m_font; }

    QSize minimumSizeHint() const override { return {784, 205}; }

Q_SIGNALS:
    /// The panel shows the read of a path (after the worker delivered it).
    void shown(const QString &path);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildLeft(QWidget *left);
    void buildNoteBook();
    void ShowFile(const QString &path);
    void showRead(const FileInfoRead &read);
    void showName();
    QString FitText(const QString &text) const;

    QString m_filename;
    QString m_shownPath;
    TLanguage m_language = lgGerman;
    QStringList m_imageExtensions;
    std::array<int, 256> m_charWidths{};
    QLabel *m_nameCaption = nullptr;
    QLabel *m_name = nullptr;
    QLabel *m_sizeCaption = nullptr;
    QLabel *m_size = nullptr;
    QLabel *m_icon = nullptr;
    QLabel *m_preview = nullptr;
    FileInfos::TFileAttributes *m_attributes = nullptr;
    TFileDates *m_dates = nullptr;
    QStackedWidget *m_noteBook = nullptr;
    TBitmapInfo *m_bitmap = nullptr;
    TJPEGInfo *m_jpeg = nullptr;
    TFontTTFInfo *m_font = nullptr;
    TShellImages *m_icons = nullptr;
    bool m_sizeRowShown = true;
    LatestRead<FileInfoRead> m_read;
};

} // namespace varnelle
