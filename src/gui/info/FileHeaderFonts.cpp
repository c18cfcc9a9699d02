#include "gui/info/FileHeaderFonts.h"

#include "core/info/InfoTexts.h"
#include "gui/info/InfoPageTexts.h"

#include <QFile>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

namespace varnelle {

namespace T = InfoTexts;
namespace P = InfoPageTexts;

namespace {

// The content block stays at least 528 wide, but no wider than the widget, and is never wider than
// 650.
constexpr int BlockWidth = 528, BlockMax = 650;

// Bytes are read only when registration is wanted and the names were found; a file of 64 MiB
// (67108864 bytes) or more yields no bytes and is not registered.
FontPageRead ReadFont(const QString &path, bool withBytes)
{
    FontPageRead r;
    r.path = path;
    r.info = FontInfoReader::ReadFontInfo(path);
    if (withBytes && r.info.found) {
        QFile f(path);
        if (f.open(QIODevice::ReadOnly) && f.size() < (64 << 20))
            r.bytes = f.readAll();
    }
    return r;
}

QLabel *IconBox(QWidget *parent, const char *themeName)
{
    auto *box = new QLabel(parent);
    box->setFixedWidth(40);
    box->setAlignment(Qt::AlignCenter);
    // When the theme lacks the named icon, the generic font icon is used.
    box->setPixmap(QIcon::fromTheme(QLatin1String(themeName), QIcon::fromTheme(QStringLiteral("font-x-generic")))
                       .pixmap(32, 32));
    return box;
}

} // namespace

TFontTTFInfo::TFontTTFInfo(QWidget *parent)
    : QWidget(parent), m_systemFolder(QStringLiteral("/usr/share/fonts/")),
      m_read([this](const FontPageRead &r) { showRead(r); })
{
    setMinimumSize(528, 199);
    m_block = new QWidget(this);
    m_block->setObjectName(QStringLiteral("FontBlock"));
    auto *column = new QVBoxLayout(m_block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);

    auto *titleBar = new QFrame(m_block);
    titleBar->setFrameShape(QFrame::Panel);
    titleBar->setFrameShadow(QFrame::Raised);
    titleBar->setFixedHeight(36);
    auto *bar = new QHBoxLayout(titleBar);
    bar->setContentsMargins(2, 0, 2, 0);
    m_title = new QLabel(titleBar);
    QFont bold = m_title->font();
    bold.setBold(true);
    m_title->setFont(bold);
    m_title->setAlignment(Qt::AlignCenter);
    bar->addWidget(IconBox(titleBar, "font-x-generic"));  // the two title icons
    bar->addWidget(m_title, 1);
    bar->addWidget(IconBox(titleBar, "preferences-desktop-font"));
    column->addWidget(titleBar);

    auto *below = new QHBoxLayout;
    m_names = new QWidget(m_block);
    auto *grid = new QGridLayout(m_names);
    grid->setContentsMargins(2, 2, 2, 2);
    const struct { const char *name; const TLangText *caption; } rows[] = {
        {"Copyright", &T::FontCopyright}, {"Name", &T::FontName}, {"Style", &T::FontStyle},
        {"FullName", &T::FontFullName}};
    int r = 0;
    for (const auto &row : rows) {
        auto *caption = new QLabel(m_names);
        caption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        auto *value = new QLabel(m_names);
        // Value labels carry these object names so value() can find them with findChild.
        value->setObjectName(QLatin1String(row.name));
        value->setAlignment(Qt::AlignRight | Qt::AlignTop);
        value->setWordWrap(true);
        grid->addWidget(caption, r, 0);
        grid->addWidget(value, r, 1);
        // Each caption is kept with its text so setLanguage can relabel it.
        m_captions << std::pair{caption, row.caption};
        ++r;
    }
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(r, 1);
    below->addWidget(m_names);
    m_sample = new QLabel(m_block);
    m_sample->setObjectName(QStringLiteral("Sample"));
    m_sample->setAlignment(Qt::AlignCenter);
    m_sample->setWordWrap(true);
    below->addWidget(m_sample, 1);
    column->addLayout(below, 1);
    setLanguage(lgGerman);
}

TFontTTFInfo::~TFontTTFInfo()
{
    unregister();
}

QLabel *TFontTTFInfo::value(const char *name) const
{
    return findChild<QLabel *>(QLatin1String(name));
}

void TFontTTFInfo::setLanguage(TLanguage language)
{
    m_language = language;
    if (!P::HasTexts(language))
        return;
    m_title->setText(LangStr(T::FontTitle, language));
    for (const auto &[label, text] : m_captions)
        label->setText(LangStr(*text, language));
}

void TFontTTFInfo::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Examples: width 400 gives w 528, clipped to 400; width 600 gives 600; width 800 gives 650.
    // The names column takes 55 %: 650 × 0.55 = 357.
    const int w = width() <= BlockMax ? std::max(width(), BlockWidth) : BlockMax;
    m_block->setGeometry(0, 0, std::min(w, width()), height());
    m_names->setFixedWidth(int(std::min(w, width()) * 0.55));
}

void TFontTTFInfo::unregister()
{
    if (m_fontId < 0)
        return;
    // Qt tells the widgets itself that the fonts changed.
    QFontDatabase::removeApplicationFont(m_fontId);
    m_fontId = -1;
    m_registeredPath.clear();
}

void TFontTTFInfo::setFilename(const QString &path)
{
    if (path == m_filename)
        return;
    const FontRegistrationStep step = FontInfoReader::Registration(m_filename, path, m_systemFolder);
    // A registration left for another path is also removed, so at most one file stays registered.
    if (step.unregisterPrevious || (m_fontId >= 0 && m_registeredPath != path))
        unregister();
    m_filename = path;
    // The worker reads the bytes only when the new file is to be registered.
    const bool withBytes = step.registerNext;
    m_read.request([path, withBytes] { return ReadFont(path, withBytes); });
}

void TFontTTFInfo::showRead(const FontPageRead &read)
{
    QString family;
    if (!read.bytes.isEmpty()) {
        // A failed registration returns -1, which leaves m_fontId in its "none registered" state.
        m_fontId = QFontDatabase::addApplicationFontFromData(read.bytes);
        if (m_fontId >= 0) {
            m_registeredPath = read.path;
            family = QFontDatabase::applicationFontFamilies(m_fontId).value(0);
        }
    }
    const FontInfoData &d = read.info;
    // A file without font names still emits shown, with every label, the sample included, cleared.
    if (!d.found) {
        for (const char *name : {"Copyright", "Name", "Style", "FullName", "Sample"})
            value(name)->clear();
        Q_EMIT shown(read.path);
        return;
    }
    value("Copyright")->setText(d.Copyright);
    value("Name")->setText(d.FamilyName);
    value("Style")->setText(d.StyleName);
    value("FullName")->setText(d.FullName);
    // The family reported by the registered font is preferred, since that is the name the font
    // database knows; otherwise the trimmed name from the file is used.
    QFont sample(family.isEmpty() ? d.FamilyName.trimmed() : family);
    sample.setStyleName(d.StyleName.trimmed());
    sample.setPointSize(14);
    m_sample->setFont(sample);
    m_sample->setText(FontInfoReader::SampleText());
    Q_EMIT shown(read.path);
}

} // namespace varnelle
