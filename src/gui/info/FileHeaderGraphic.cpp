/*
 * Shows a bitmap's header values: width and height, bits per pixel, maximum colors, image size,
 * header version, resolution, and its palette with an RGB readout of the hovered entry.
 * setFilename records the path in m_reading and passes BitmapHeaderReader::ReadFile to the
 * LatestRead worker. The worker's callback calls showData with m_reading, which sets m_filename
 * and emits shown. Value labels are found by object name through value(); captions are relabeled
 * by setLanguage from the pairs kept in m_captions.
 */
#include "gui/info/FileHeaderGraphic.h"

#include "core/info/InfoTexts.h"
#include "gui/common/BalloonHint.h"
#include "gui/common/itDialogs.h"
#include "gui/info/InfoPageTexts.h"
#include "gui/info/PaletteBox.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace varnelle {

namespace T = InfoTexts;
namespace P = InfoPageTexts;

namespace {

// No decimals, plus one trailing space: 1024 becomes "1024 ".
QString Number(double n)
{
    return QString::number(n, 'f', 0) + u' ';
}

QLabel *TitleLabel(QWidget *parent)
{
    auto *title = new QLabel(parent);
    QFont f = title->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.15);
    title->setFont(f);
    title->setAlignment(Qt::AlignCenter);
    title->setFrameShape(QFrame::Panel);
    title->setFrameShadow(QFrame::Raised);
    title->setFixedHeight(26);
    return title;
}

} // namespace

TBitmapInfo::TBitmapInfo(QWidget *parent)
    : QWidget(parent), m_read([this](const BitmapInfoData &d) { showData(m_reading, d); })
{
    setMinimumSize(528, 199);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(2, 2, 2, 2);
    column->setSpacing(3);
    m_title = TitleLabel(this);
    column->addWidget(m_title);
    auto *row = new QHBoxLayout;
    column->addLayout(row, 1);

    auto *values = new QVBoxLayout;
    row->addLayout(values, 1);
    m_sizeGroup = new QGroupBox(this);
    auto *sizeGrid = new QGridLayout(m_sizeGroup);
    sizeGrid->setContentsMargins(6, 2, 6, 2);
    m_captions << std::pair{addRow(sizeGrid, 0, "Width"), &T::Width}
               << std::pair{addRow(sizeGrid, 1, "Height"), &T::Height};
    values->addWidget(m_sizeGroup);
    auto *plain = new QGridLayout;
    m_captions << std::pair{addRow(plain, 0, "BitsPerPixel"), &T::BitsPerPixel}
               << std::pair{addRow(plain, 1, "MaxColors"), &T::MaxColors}
               << std::pair{addRow(plain, 2, "BitmapSize"), &T::BitmapSize}
               << std::pair{addRow(plain, 3, "HeaderVersion"), &T::HeaderVersion};
    values->addLayout(plain);
    m_resolutionGroup = new QGroupBox(this);
    auto *resGrid = new QGridLayout(m_resolutionGroup);
    resGrid->setContentsMargins(6, 2, 6, 2);
    m_captions << std::pair{addRow(resGrid, 0, "Horizontal"), &T::Horizontal}
               << std::pair{addRow(resGrid, 1, "Vertical"), &T::Vertical};
    values->addWidget(m_resolutionGroup);
    values->addStretch(1);

    auto *paletteColumn = new QVBoxLayout;
    paletteColumn->setSpacing(1);
    m_paletteCaption = new QLabel(this);
    m_paletteCaption->setAlignment(Qt::AlignCenter);
    m_palette = new PaletteBox(this);
    m_rgb = new QLabel(this);
    m_rgb->setObjectName(QStringLiteral("RGB"));
    m_rgb->setAlignment(Qt::AlignCenter);
    paletteColumn->addWidget(m_paletteCaption);
    paletteColumn->addWidget(m_palette, 0, Qt::AlignHCenter);
    paletteColumn->addWidget(m_rgb);
    paletteColumn->addStretch(1);
    row->addLayout(paletteColumn);
    connect(m_palette, &PaletteBox::hovered, this, &TBitmapInfo::showEntry);
    setLanguage(lgGerman);
}

TBitmapInfo::~TBitmapInfo()
{
    delete m_hint;  // a top-level window of its own
}

// The caption is returned so the caller can pair it with its text; the value label is later found
// by its object name.
QLabel *TBitmapInfo::addRow(QGridLayout *grid, int row, const char *name)
{
    auto *caption = new QLabel(this);
    auto *value = new QLabel(this);
    value->setObjectName(QLatin1String(name));
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(caption, row, 0);
    grid->addWidget(value, row, 1);
    grid->setColumnStretch(1, 1);
    return caption;
}

QLabel *TBitmapInfo::value(const char *name) const
{
    return findChild<QLabel *>(QLatin1String(name));
}

void TBitmapInfo::setLanguage(TLanguage language)
{
    m_language = language;
    if (!P::HasTexts(language))
        return;
    m_title->setText(LangStr(T::BitmapTitle, language));
    m_sizeGroup->setTitle(LangStr(P::SizePixel, language));
    m_resolutionGroup->setTitle(LangStr(P::Resolution, language));
    m_paletteCaption->setText(LangStr(P::ColorPalette, language));
    for (const auto &[label, text] : m_captions)
        label->setText(LangStr(*text, language));
    // The balloon hint on the palette is set again for each language that has texts, with the
    // table's "\r" line breaks turned into newlines.
    ShowBalloonHint(m_palette, biInformation, LangStr(P::PaletteHintTitle, language), m_hint, QColor(Qt::black),
                    QColor(0xFF, 0xFF, 0xE1), LangStr(P::PaletteHintText, language).replace(u'\r', u'\n'));
}

void TBitmapInfo::setFilename(const QString &path)
{
    // m_filename changes only in showData, so asking again for the same path before its read has
    // been shown issues another request.
    if (path == m_filename)
        return;
    m_reading = path;
    m_read.request([path] { return BitmapHeaderReader::ReadFile(path); });
}

void TBitmapInfo::showData(const QString &path, const BitmapInfoData &d)
{
    m_filename = path;
    const TBitmapHeader &h = d.header;
    value("Width")->setText(Number(h.Width));
    value("Height")->setText(Number(h.Height));
    value("BitsPerPixel")->setText(Number(h.BitCount));
    value("MaxColors")->setText(Number(d.MaxColors));
    value("BitmapSize")->setText(Number(h.SizeImage));
    // An empty version leaves the previous file's text in place.
    if (!d.HeaderVersion.isEmpty())
        value("HeaderVersion")->setText(d.HeaderVersion);
    value("Horizontal")->setText(Number(h.XPelsPerMeter));
    value("Vertical")->setText(Number(h.YPelsPerMeter));
    m_palette->setPalette(d.FPalette, d.paletteSize);
    // The RGB readout is cleared because it described an entry of the previous palette.
    m_rgb->clear();
    Q_EMIT shown(path);
}

void TBitmapInfo::showEntry(int index)
{
    const QColor c = m_palette->colorAt(index);
    // An invalid color from colorAt clears the readout instead of showing numbers.
    if (!c.isValid()) {
        m_rgb->clear();
        return;
    }
    m_rgb->setText(QStringLiteral("R: %1  G: %2  B: %3").arg(c.red()).arg(c.green()).arg(c.blue()));
}

} // namespace varnelle
