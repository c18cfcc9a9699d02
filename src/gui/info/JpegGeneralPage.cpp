/*
 * Lays out the General page as a title, three group boxes (size, resolution, thumbnail) of caption
 * and value label pairs, and a grid for components, JFIF version and comment. addRow creates each
 * pair, names the value label so value() can find it by name, and records the caption label with
 * its text so setLanguage can relabel every row. showFields writes the header values into the
 * named labels. The resolution group's title contains the unit of the last header, so it is
 * rebuilt both on a language change and on new fields.
 */
#include "gui/info/JpegGeneralPage.h"

#include "core/info/InfoTexts.h"
#include "gui/info/InfoPageTexts.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace varnelle {

namespace T = InfoTexts;
namespace P = InfoPageTexts;

namespace {

// For example 1024 becomes "1024 ", so the right-aligned digits stop one space short of the edge.
QString Number(qint64 n)
{
    return QString::number(n) + u' ';
}

// Returns the grid through the reference; the layout belongs to the group box it is created on.
QGroupBox *Group(QWidget *parent, QGridLayout *&grid)
{
    auto *group = new QGroupBox(parent);
    grid = new QGridLayout(group);
    grid->setContentsMargins(6, 2, 6, 2);
    grid->setVerticalSpacing(1);
    return group;
}

} // namespace

JpegGeneralPage::JpegGeneralPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("JpegGeneral"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(2, 2, 2, 2);
    column->setSpacing(3);
    m_title = new QLabel(this);
    QFont f = m_title->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.15);
    m_title->setFont(f);
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setFrameShape(QFrame::Panel);
    m_title->setFrameShadow(QFrame::Raised);
    m_title->setFixedHeight(26);
    column->addWidget(m_title);

    auto *groups = new QHBoxLayout;
    QGridLayout *g = nullptr;
    // g is reused: each Group call replaces it, so the rows added right after go into that group.
    m_size = Group(this, g);
    addRow(g, 0, "Width", T::Width);
    addRow(g, 1, "Height", T::Height);
    groups->addWidget(m_size);
    m_resolution = Group(this, g);
    addRow(g, 0, "Horizontal", T::Horizontal);
    addRow(g, 1, "Vertical", T::Vertical);
    groups->addWidget(m_resolution);
    m_thumbnail = Group(this, g);
    // Reuses the Width and Height captions, but with distinct object names, since value() looks
    // labels up by name.
    addRow(g, 0, "ThumbWidth", T::Width);
    addRow(g, 1, "ThumbHeight", T::Height);
    groups->addWidget(m_thumbnail);
    column->addLayout(groups);

    auto *rest = new QGridLayout;
    rest->setVerticalSpacing(1);
    addRow(rest, 0, "Components", T::Components);
    addRow(rest, 1, "JFIFVersion", T::JfifVersion);
    addRow(rest, 2, "Comment", T::Comment);
    // Left-aligned, with an ignored horizontal size policy so a long comment cannot widen the
    // page; showFields puts the full text in the tooltip.
    value("Comment")->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    value("Comment")->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    column->addLayout(rest);
    column->addStretch(1);
    // Greyed until a header with a thumbnail arrives.
    m_thumbnail->setEnabled(false);
    setLanguage(lgGerman);
}

QLabel *JpegGeneralPage::addRow(QGridLayout *grid, int row, const char *name, const TLangText &caption)
{
    auto *label = new QLabel(this);
    auto *value = new QLabel(this);
    value->setObjectName(QLatin1String(name));
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    grid->addWidget(label, row, 0);
    grid->addWidget(value, row, 1);
    // Set on every row; repeating it for a grid has no further effect.
    grid->setColumnStretch(1, 1);
    // Only the address of the caption is kept, so the TLangText must live as long as the page.
    m_captions << std::pair{label, &caption};
    return value;
}

QLabel *JpegGeneralPage::value(const char *name) const
{
    // Searches all descendants by object name; an unknown name gives nullptr.
    return findChild<QLabel *>(QLatin1String(name));
}

void JpegGeneralPage::setLanguage(TLanguage language)
{
    m_language = language;
    // Without texts all labels keep their earlier texts; m_language is still stored, so
    // showResolutionCaption skips as well.
    if (!P::HasTexts(language))
        return;
    m_title->setText(LangStr(T::JpegTitle, language));
    m_size->setTitle(LangStr(P::SizePixel, language));
    m_thumbnail->setTitle(LangStr(P::ThumbnailSize, language));
    for (const auto &[label, text] : m_captions)
        label->setText(LangStr(*text, language));
    showResolutionCaption();
}

void JpegGeneralPage::showResolutionCaption()
{
    if (P::HasTexts(m_language))
        m_resolution->setTitle(LangStr(P::ResolutionOpen, m_language) + m_unit + u']');
}

void JpegGeneralPage::showFields(const JPEGHeaderFields &f)
{
    value("Width")->setText(Number(f.Width));
    value("Height")->setText(Number(f.Height));
    value("Horizontal")->setText(Number(f.XResolution.Density));
    value("Vertical")->setText(Number(f.YResolution.Density));
    // Only the horizontal unit is kept; it titles both resolution rows.
    m_unit = f.XResolution.Unit;
    showResolutionCaption();
    value("Comment")->setText(f.Comment.Text);
    value("Comment")->setToolTip(f.Comment.Text);
    value("Components")->setText(Number(f.Components));
    // An empty version stays empty instead of becoming a lone space.
    value("JFIFVersion")->setText(f.JFIFVersion.isEmpty() ? QString() : f.JFIFVersion + u' ');
    // Without a thumbnail the group greys and keeps the values it had.
    const bool thumbnail = f.ThumbnailWidth != 0 && f.ThumbnailHeight != 0;
    // Enabled only when both thumbnail sizes are nonzero.
    m_thumbnail->setEnabled(thumbnail);
    if (thumbnail) {
        value("ThumbWidth")->setText(Number(f.ThumbnailWidth));
        value("ThumbHeight")->setText(Number(f.ThumbnailHeight));
    }
}

} // namespace varnelle
