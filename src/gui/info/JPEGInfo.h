#pragma once
// The JPEG page of the file information panel: "General" (the JFIF and frame header), "EXIF"
// (the reader's listing, optionally the verbose trace) and "IPTC" (editable fields, written with
// the picture), switched by three buttons at the right edge.

#include "core/common/Allgemein.h"
#include "core/info/FileHeaderJPEG.h"
#include "gui/common/LatestRead.h"

#include <QStringList>
#include <QWidget>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;

namespace varnelle {

class IptcPage;
class JpegGeneralPage;
class MessageSink;

class TJPEGInfo : public QWidget
{
    Q_OBJECT
public:
    enum SubPage { GeneralPage = 0, ExifPage = 1, IptcSubPage = 2 };

    explicit TJPEGInfo(QWidget *parent = nullptr);
    ~TJPEGInfo() override;

    QString Filename() const { return m_filename; }
    /// A new name: the header is read on a worker, then shown (showHeader).
    void setFilename(const QString &path);
    /// Shows a header read elsewhere and rebuilds the EXIF or IPTC page when its button is down.
    void showHeader(const QString &path, const JPEGHeaderFields &fields);
    TLanguage Language() const { return m_language; }
    void setLanguage(TLanguage language);
    void setMessageSink(MessageSink *sink);

    /// Presses a sub-page button (as a click does).
    void showSubPage(SubPage page);
    SubPage subPage() const;

    JpegGeneralPage *generalPage() const { return m_general; }
    QPlainTextEdit *exifMemo() const { return m_memo; }
    QCheckBox *verboseBox() const { return m_verbose; }
    IptcPage *iptcPage() const { return m_iptc; }
    QPushButton *subPageButton(SubPage page) const { return m_buttons[page]; }
    /// True while a read of this page runs or waits.
    bool busy() const;

    QSize minimumSizeHint() const override { return {528, 199}; }

Q_SIGNALS:
    void headerShown(const QString &path);
    void exifBuilt(const QString &path);

private:
    QWidget *buildExifPage();
    void BuildExifListing();
    void showListing(const QStringList &lines);

    QString m_filename;
    QString m_reading;
    QString m_listed;
    TLanguage m_language = lgGerman;
    QStackedWidget *m_pages = nullptr;
    JpegGeneralPage *m_general = nullptr;
    QLabel *m_exifTitle = nullptr;
    QPlainTextEdit *m_memo = nullptr;
    QCheckBox *m_verbose = nullptr;
    IptcPage *m_iptc = nullptr;
    QPushButton *m_buttons[3] = {};
    LatestRead<JPEGHeaderFields> m_readHeader;
    LatestRead<QStringList> m_readListing;
};

} // namespace varnelle
