/*
 * Builds the JPEG info panel as a stacked widget of three pages, switched by an exclusive group of
 * three checkable buttons at the side. A new name starts a header read through m_readHeader. Its
 * result reaches showHeader, which sets m_filename, fills the general page and refreshes whichever
 * of the EXIF listing or the IPTC page is showing. The EXIF listing is built on a worker through
 * m_readListing, and showListing puts it in the memo and reports the path stored in m_listed.
 * Language changes go to both child pages, and the buttons and EXIF captions are relabelled only
 * when texts exist for that language.
 */
#include "gui/info/JPEGInfo.h"

#include "core/info/ExifListing.h"
#include "gui/info/InfoPageTexts.h"
#include "gui/info/IptcPage.h"
#include "gui/info/JpegGeneralPage.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace varnelle {

namespace P = InfoPageTexts;

// The callbacks read m_reading and m_listed when a result arrives rather than capturing a path, so
// each result is labelled with the name most recently requested.
TJPEGInfo::TJPEGInfo(QWidget *parent)
    : QWidget(parent),
      m_readHeader([this](const JPEGHeaderFields &f) { showHeader(m_reading, f); }),
      m_readListing([this](const QStringList &lines) { showListing(lines); })
{
    // Same size as minimumSizeHint returns, so the explicit minimum and the layout hint agree.
    setMinimumSize(528, 199);
    ExifListing::MuteReaderLog();
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    m_pages = new QStackedWidget(this);
    m_general = new JpegGeneralPage(m_pages);
    m_iptc = new IptcPage(m_pages);
    // The order pages are added must match the SubPage values (0 general, 1 EXIF, 2 IPTC), because
    // subPage() casts the stack's current index and showSubPage sets it from the enum.
    m_pages->addWidget(m_general);
    m_pages->addWidget(buildExifPage());
    m_pages->addWidget(m_iptc);
    row->addWidget(m_pages, 1);

    auto *side = new QWidget(this);
    side->setObjectName(QStringLiteral("PanelButtons"));
    side->setFixedWidth(160);
    auto *buttons = new QVBoxLayout(side);
    buttons->setContentsMargins(4, 4, 4, 4);
    auto *group = new QButtonGroup(this);
    group->setExclusive(true);
    // Button ids 0 to 2 equal the SubPage values, so idClicked's id is cast straight to SubPage
    // and m_buttons is indexed by SubPage.
    const char *names[3] = {"ButtonGeneral", "ButtonExif", "ButtonIptc"};
    for (int i = 0; i < 3; ++i) {
        m_buttons[i] = new QPushButton(side);
        m_buttons[i]->setObjectName(QLatin1String(names[i]));
        m_buttons[i]->setCheckable(true);
        group->addButton(m_buttons[i], i);
        buttons->addWidget(m_buttons[i]);
    }
    buttons->addStretch(1);
    // Starts in step with the stack, whose first page is the general page.
    m_buttons[GeneralPage]->setChecked(true);
    connect(group, &QButtonGroup::idClicked, this, [this](int id) { showSubPage(SubPage(id)); });
    row->addWidget(side);
    // m_language already defaults to lgGerman, so setLanguage sees no change here and starts no
    // listing; it only sets the labels.
    setLanguage(lgGerman);
}

TJPEGInfo::~TJPEGInfo() = default;

QWidget *TJPEGInfo::buildExifPage()
{
    auto *page = new QWidget(m_pages);
    page->setObjectName(QStringLiteral("ExifPage"));
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(2, 2, 2, 2);
    column->setSpacing(2);
    auto *top = new QHBoxLayout;
    m_exifTitle = new QLabel(page);
    QFont bold = m_exifTitle->font();
    bold.setBold(true);
    m_exifTitle->setFont(bold);
    m_verbose = new QCheckBox(page);
    m_verbose->setObjectName(QStringLiteral("CheckBoxVerbose"));
    top->addWidget(m_exifTitle, 1);
    top->addWidget(m_verbose);
    column->addLayout(top);
    m_memo = new QPlainTextEdit(page);
    m_memo->setObjectName(QStringLiteral("MemoExif"));
    m_memo->setReadOnly(true);
    m_memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont fixed(QStringLiteral("Monospace"));
    fixed.setStyleHint(QFont::TypeWriter);
    m_memo->setFont(fixed);
    column->addWidget(m_memo, 1);
    // The listing is rebuilt with the new verbose state; clicked fires only for user clicks, not
    // for setChecked.
    connect(m_verbose, &QCheckBox::clicked, this, [this] { BuildExifListing(); });
    return page;
}

void TJPEGInfo::setMessageSink(MessageSink *sink)
{
    m_iptc->setMessageSink(sink);
}

bool TJPEGInfo::busy() const
{
    // True while any of the header read, the listing read or the IPTC page's work runs or waits.
    return m_readHeader.busy() || m_readListing.busy() || m_iptc->busy();
}

void TJPEGInfo::setLanguage(TLanguage language)
{
    // Compared before the assignment so a repeated language does not rebuild the listing.
    const bool changed = language != m_language;
    m_language = language;
    m_general->setLanguage(language);
    m_iptc->setLanguage(language);
    // Without texts the buttons and EXIF captions keep their previous texts, but the child pages
    // still get the language.
    if (!P::HasTexts(language))
        return;
    m_buttons[GeneralPage]->setText(LangStr(P::General, language));
    m_buttons[ExifPage]->setText(LangStr(P::Exif, language));
    m_buttons[IptcSubPage]->setText(LangStr(P::Iptc, language));
    m_exifTitle->setText(LangStr(P::ExifHeader, language));
    m_verbose->setText(LangStr(P::VerboseTrace, language));
    // The listing's IPTC labels follow the language.
    if (changed && subPage() == ExifPage && !m_filename.isEmpty())
        BuildExifListing();
}

void TJPEGInfo::setFilename(const QString &path)
{
    // Compared with the name already shown; an equal name starts no read.
    if (path == m_filename)
        return;
    // Set before the request so the header callback labels its result with this path.
    m_reading = path;
    m_readHeader.request([path] { return TJPEGHeader::ReadFile(path); });
}

void TJPEGInfo::showHeader(const QString &path, const JPEGHeaderFields &fields)
{
    // m_filename changes only once a header has arrived, so the EXIF and IPTC pages always work on
    // the picture that is shown.
    m_filename = path;
    m_general->showFields(fields);
    // Only the visible sub-page is refreshed; a hidden one is rebuilt when showSubPage switches to
    // it.
    if (subPage() == ExifPage)
        BuildExifListing();
    else if (subPage() == IptcSubPage)
        m_iptc->build(path);
    Q_EMIT headerShown(path);
}

TJPEGInfo::SubPage TJPEGInfo::subPage() const
{
    return SubPage(m_pages->currentIndex());
}

void TJPEGInfo::showSubPage(SubPage page)
{
    // Checking the button keeps it in step when the page is switched from code rather than by a
    // click.
    m_buttons[page]->setChecked(true);
    // EXIF is rebuilt even without a name, where BuildExifListing only clears the memo; IPTC is
    // skipped without a name.
    if (page == ExifPage)
        BuildExifListing();
    else if (page == IptcSubPage && !m_filename.isEmpty())
        m_iptc->build(m_filename);
    m_pages->setCurrentIndex(page);
}

void TJPEGInfo::BuildExifListing()
{
    // Cleared at once so an old listing does not stay visible while the new one is read.
    m_memo->clear();
    const QString path = m_filename;
    // Recorded even for an empty path, but then no read is requested, so exifBuilt is not emitted.
    m_listed = path;
    if (path.isEmpty())
        return;
    // Copied into locals so the worker lambda touches no widget or member.
    const bool verbose = m_verbose->isChecked();
    const TLanguage language = m_language;
    m_readListing.request([path, verbose, language] { return ExifListing::Build(path, verbose, language); });
}

void TJPEGInfo::showListing(const QStringList &lines)
{
    m_memo->setPlainText(lines.join(u'\n'));
    // The new text starts at the top-left corner, not at the previous scroll position.
    m_memo->verticalScrollBar()->setValue(0);
    m_memo->horizontalScrollBar()->setValue(0);
    // Emits the path recorded when this listing was requested.
    Q_EMIT exifBuilt(m_listed);
}

} // namespace varnelle
