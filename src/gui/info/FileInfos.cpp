/*
 * Builds the file information panel: a fixed-width left column with name, size, icon, preview,
 * attribute box and date box, next to a stacked notebook. ShowFile gives the path to the attribute
 * and date boxes at once and asks a LatestRead worker for Read(). The result comes back to
 * showRead, which fills the size row, icon and preview, feeds the matching notebook page and emits
 * shown. An empty path skips the worker. The name label's text is refitted to its width on each
 * resize through FitText.
 */
#include "gui/info/FileInfos.h"

#include "core/info/InfoTexts.h"
#include "gui/common/ShellImages.h"
#include "gui/info/FileAttributes.h"
#include "gui/info/FileDates.h"
#include "gui/info/FileHeaderGraphic.h"
#include "gui/info/FileHeaderFonts.h"
#include "gui/info/InfoPageTexts.h"
#include "gui/info/JPEGInfo.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace varnelle {

namespace T = InfoTexts;

namespace {

constexpr int LeftWidth = 262;

// Turns each format Qt can read into a lower-case extension with a dot, so "JPG" and "jpg" both
// give ".jpg". Sorting comes first because unique only drops adjacent equal items.
QStringList PictureExtensions()
{
    QStringList list;
    for (const QByteArray &format : QImageReader::supportedImageFormats())
        list << u'.' + QString::fromLatin1(format).toLower();
    std::sort(list.begin(), list.end());
    list.erase(std::unique(list.begin(), list.end()), list.end());
    return list;
}

// When the header gives the full size, the scaled size is requested before decoding. The image is
// scaled again after reading in case the header gave no size or the result still differs. A
// picture that fails to load gives a null image.
QImage LoadPreview(const QString &path)
{
    QImageReader reader(path);
    const QSize full = reader.size();
    if (full.isValid()) {
        const QSize shown = TFileInfos::PreviewSize(full);
        if (shown != full)
            reader.setScaledSize(shown);  // decoders such as JPEG scale while decoding
    }
    QImage image = reader.read();
    if (image.isNull())
        return {};
    const QSize shown = TFileInfos::PreviewSize(image.size());
    if (shown != image.size())
        image = image.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Drawn onto a 24-bit picture, so transparent parts show the box's white.
    QImage flat(image.size(), QImage::Format_RGB888);
    flat.fill(Qt::white);
    QPainter(&flat).drawImage(0, 0, image);
    return flat;
}

} // namespace

TFileInfos::TFileInfos(QWidget *parent)
    : QWidget(parent), m_read([this](const FileInfoRead &read) { showRead(read); })
{
    setObjectName(QStringLiteral("FileInfos01"));
    setMinimumSize(784, 205);
    m_icons = new TShellImages(this);
    m_imageExtensions = PictureExtensions();
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(4);
    auto *left = new QWidget(this);
    left->setFixedWidth(LeftWidth);
    buildLeft(left);
    row->addWidget(left);
    buildNoteBook();
    row->addWidget(m_noteBook, 1);
    // One measurement of the label font's single-byte characters, as the name fitting uses them.
    const QFontMetrics fm(m_name->font());
    for (int c = 0; c < 256; ++c)
        m_charWidths[c] = fm.horizontalAdvance(QChar(c));
    // Sets the captions, then calls ShowFile with an empty path so the panel starts empty without
    // a worker read. Both need the widgets that buildLeft and buildNoteBook create.
    setLanguage(lgGerman);
    ShowFile(QString());
}

TFileInfos::~TFileInfos() = default;

void TFileInfos::buildLeft(QWidget *left)
{
    auto *column = new QVBoxLayout(left);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(1);
    m_nameCaption = new QLabel(left);
    m_name = new QLabel(left);
    m_name->setObjectName(QStringLiteral("LabelFileName"));
    m_name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);  // the text is fitted to it
    m_sizeCaption = new QLabel(left);
    m_size = new QLabel(left);
    m_size->setObjectName(QStringLiteral("LabelFileSize"));
    for (QLabel *caption : {m_nameCaption, m_sizeCaption}) {
        QFont bold = caption->font();
        bold.setBold(true);
        caption->setFont(bold);
    }
    grid->addWidget(m_nameCaption, 0, 0);
    grid->addWidget(m_name, 0, 1);
    grid->addWidget(m_sizeCaption, 1, 0);
    grid->addWidget(m_size, 1, 1);
    grid->setColumnStretch(1, 1);
    column->addLayout(grid);

    auto *pictures = new QHBoxLayout;
    pictures->setSpacing(2);
    m_icon = new QLabel(left);
    m_icon->setObjectName(QStringLiteral("ImageIcon"));
    m_icon->setFixedSize(40, PreviewBox);
    m_icon->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_preview = new QLabel(left);
    m_preview->setObjectName(QStringLiteral("ImagePreview"));
    m_preview->setFixedSize(PreviewBox, PreviewBox);
    m_preview->setAlignment(Qt::AlignCenter);
    m_preview->setFrameShape(QFrame::StyledPanel);
    m_attributes = new FileInfos::TFileAttributes(left);
    pictures->addWidget(m_icon);
    pictures->addWidget(m_preview);
    pictures->addWidget(m_attributes, 1);
    column->addLayout(pictures);
    m_dates = new TFileDates(left);
    column->addWidget(m_dates);
    column->addStretch(1);
}

void TFileInfos::buildNoteBook()
{
    m_noteBook = new QStackedWidget(this);
    m_noteBook->setObjectName(QStringLiteral("NoteBookRechts"));
    auto *other = new QWidget(m_noteBook);
    other->setObjectName(QStringLiteral("Sonstige"));
    m_bitmap = new TBitmapInfo(m_noteBook);
    m_bitmap->setObjectName(QStringLiteral(".bmp"));
    m_jpeg = new TJPEGInfo(m_noteBook);
    m_jpeg->setObjectName(QStringLiteral(".jpg"));
    m_font = new TFontTTFInfo(m_noteBook);
    m_font->setObjectName(QStringLiteral(".ttf"));
    // showRead selects the page with int(s.page) as the index, so the position each page gets here
    // is the value its FileInfoPage must have.
    for (QWidget *page : {other, static_cast<QWidget *>(m_bitmap), static_cast<QWidget *>(m_jpeg),
                          static_cast<QWidget *>(m_font)})
        m_noteBook->addWidget(page);
}

TDateFormat TFileInfos::DateFormat() const
{
    return m_dates->DateFormat();
}

void TFileInfos::setDateFormat(TDateFormat format)
{
    m_dates->setDateFormat(format);
}

void TFileInfos::setMessageSink(MessageSink *sink)
{
    m_dates->setMessageSink(sink);
    m_jpeg->setMessageSink(sink);
}

void TFileInfos::setLanguage(TLanguage language)
{
    m_language = language;
    if (InfoPageTexts::HasTexts(language)) {
        // m_sizeRowShown picks between the file and the folder caption, so a language change keeps
        // the caption of what is shown. Languages without texts leave both captions unchanged.
        m_nameCaption->setText(LangStr(m_sizeRowShown ? T::FileName : T::FolderName, language));
        m_sizeCaption->setText(LangStr(T::FileSize, language));
    }
    m_bitmap->setLanguage(language);
    m_attributes->setLanguage(language);
    m_dates->setLanguage(language);
    m_jpeg->setLanguage(language);
    m_font->setLanguage(language);
}

void TFileInfos::setFilename(const QString &path)
{
    // The same path again starts no new read. The first call with an empty path does nothing,
    // since m_filename starts empty.
    if (path == m_filename)
        return;
    ShowFile(path);
}

// A picture larger than PreviewBox on either side is shrunk so its longer side is PreviewBox,
// keeping the ratio; smaller pictures come back unchanged. For example, 400x300 gives 80x60 and
// 100x400 gives 20x80. The 64-bit product keeps large sizes from overflowing int.
QSize TFileInfos::PreviewSize(const QSize &picture)
{
    const int w = picture.width(), h = picture.height();
    if (w <= PreviewBox && h <= PreviewBox)
        return picture;
    if (h >= w)
        return {int(qint64(PreviewBox) * w / h), PreviewBox};
    return {PreviewBox, int(qint64(PreviewBox) * h / w)};
}

// Takes only its arguments and no widget state, so the worker can run it. A preview is tried only
// for an existing regular file whose lower-cased extension is in the list.
FileInfoRead TFileInfos::Read(const QString &path, const QStringList &imageExtensions)
{
    FileInfoRead read;
    read.snapshot = ReadFileInfoSnapshot(path);
    const QString ext = ExtractFileExt(path).toLower();
    if (!path.isEmpty() && !ext.isEmpty() && imageExtensions.contains(ext) && QFileInfo(path).isFile())
        read.preview = LoadPreview(path);
    return read;
}

// The boxes take the path at once (a pending time stamp change is asked about now); what needs
// the file's content arrives from the worker.
void TFileInfos::ShowFile(const QString &path)
{
    m_filename = path;
    showName();
    m_attributes->setFileName(path);
    m_dates->setFileName(path);
    if (path.isEmpty()) {
        // Drops the pending read, then shows an empty read at once instead of going through the
        // worker.
        m_read.drop();
        showRead(Read(QString(), {}));
        return;
    }
    const QStringList extensions = m_imageExtensions;
    m_read.request([path, extensions] { return Read(path, extensions); });
}

void TFileInfos::showName()
{
    // The trailing delimiter is removed first, so a folder path ending in one still gives its last
    // component as the name.
    const QString name = m_filename.isEmpty() ? QString() : ExtractFileName(ExcludeTrailingPathDelimiter(m_filename));
    m_name->setText(name.isEmpty() ? QString() : FitText(name) + u' ');
    m_name->setToolTip(name);
}

void TFileInfos::showRead(const FileInfoRead &read)
{
    const FileInfoSnapshot &s = read.snapshot;
    m_shownPath = s.path;
    const bool folder = s.file.shownAsFolder;
    if (folder) {
        if (InfoPageTexts::HasTexts(m_language))
            m_nameCaption->setText(LangStr(T::FolderName, m_language));
        m_size->clear();
    } else {
        m_size->setText(QString::number(s.file.size) + u' ');
        // This switches back to the file caption only when the size row was hidden, that is, when
        // the previous read was a folder.
        if (!m_sizeRowShown && InfoPageTexts::HasTexts(m_language))
            m_nameCaption->setText(LangStr(T::FileName, m_language));
    }
    m_sizeRowShown = !folder;
    m_sizeCaption->setVisible(!folder);
    m_size->setVisible(!folder);

    const QPixmap icon = s.path.isEmpty() ? QPixmap() : m_icons->LargeIcon(s.path);
    if (icon.isNull())
        m_icon->clear();
    else
        m_icon->setPixmap(icon);
    if (read.preview.isNull())
        m_preview->clear();
    else
        m_preview->setPixmap(QPixmap::fromImage(read.preview));

    // Only the bitmap and JPEG pages get data from the snapshot, with a default value when the
    // snapshot has none. The font page is given only the path.
    switch (s.page) {
    case FileInfoPage::Bitmap:
        m_bitmap->showData(s.path, s.bitmap.value_or(BitmapInfoData{}));
        break;
    case FileInfoPage::Jpeg:
        m_jpeg->showHeader(s.path, s.jpeg.value_or(JPEGHeaderFields{}));
        break;
    case FileInfoPage::Font:
        m_font->setFilename(s.path);
        break;
    case FileInfoPage::Other:
        break;
    }
    m_noteBook->setCurrentIndex(int(s.page));
    Q_EMIT shown(s.path);
}

// Characters below 256 take their width from the table measured in the constructor; others are
// measured on each call. The limit is the label's current width, so the result changes with the
// layout.
QString TFileInfos::FitText(const QString &text) const
{
    const QFontMetrics fm(m_name->font());
    return FileInfoEngine::FitText(text, m_name->width(), [this, &fm](QChar c) {
        return c.unicode() < 256 ? m_charWidths[c.unicode()] : fm.horizontalAdvance(c);
    });
}

void TFileInfos::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    showName();  // the label's width changed
}

} // namespace varnelle
