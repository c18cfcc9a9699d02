/*
 * Panel beside the layer tabs, laid out as one column: the rename-mode group, a read-only
 * destination field, two source checkboxes, and a row with the hidden logical-sorting box and the
 * preview toggle. Only the mode group, the destination text and the logical-sorting box emit
 * changed(); the other boxes and the button are handed out through accessors for the tool to
 * connect. The destination is changed by clicking it, which the event filter turns into a folder
 * dialog, and its help is a balloon made on the first relabel.
 */
#include "gui/rename/pages/TargetPanel.h"

#include "gui/common/BalloonHint.h"
#include "gui/common/RadioGroup.h"
#include "gui/common/itDialogs.h"
#include "gui/rename/FileRenamingStrings.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace varnelle {

namespace S = FileRenamingStrings;

TargetPanel::TargetPanel(QWidget *parent) : RenameOptionPage("PanelDestination", parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 2, 0);
    column->setSpacing(1);

    m_renameMode = new RadioGroup(QStringLiteral("RadioGroupRenameMode"), 3, 1, this);
    m_destinationLabel = makeLabel("LabelDestination");
    m_destination = makeEdit("EditDestination");
    // Read-only, so the text is not typed but set through the folder dialog opened in eventFilter.
    m_destination->setReadOnly(true);
    m_destination->setCursor(Qt::PointingHandCursor);
    m_destination->installEventFilter(this);
    m_recursive = new QCheckBox(this);
    m_recursive->setObjectName(QStringLiteral("CheckRecursive"));
    m_fileList = new QCheckBox(this);
    m_fileList->setObjectName(QStringLiteral("CheckFileList"));
    m_logicalSorting = new QCheckBox(this);
    m_logicalSorting->setObjectName(QStringLiteral("CheckLogicalSorting"));
    // Hidden but still in the last row, so its checked state is loaded and stored like the others.
    m_logicalSorting->hide();
    m_preview = new QPushButton(this);
    m_preview->setObjectName(QStringLiteral("ButtonPreview"));
    m_preview->setCheckable(true);
    // the native look of a pressed toggle is hard to tell from a released one
    m_preview->setStyleSheet(QStringLiteral(
        "QPushButton#ButtonPreview:checked { background-color: palette(highlight);"
        " color: palette(highlighted-text); border: 1px solid palette(shadow); border-radius: 3px;"
        " padding: 3px 8px; font-weight: bold; }"));

    column->addWidget(m_renameMode);
    column->addWidget(m_destinationLabel);
    column->addWidget(m_destination);
    column->addWidget(m_recursive);
    column->addWidget(m_fileList);
    auto *lastRow = new QHBoxLayout;
    lastRow->setSpacing(4);
    lastRow->addWidget(m_logicalSorting);
    lastRow->addStretch(1);
    lastRow->addWidget(m_preview);
    column->addLayout(lastRow);
    column->addStretch(1);

    watch(m_renameMode);
    watch(m_destination);
    connect(m_logicalSorting, &QCheckBox::toggled, this, &RenameOptionPage::changed);
}

// Defined here, where TBalloonHint is complete, because the header only declares it and unique_ptr
// needs the full type to delete it.
TargetPanel::~TargetPanel() = default;

void TargetPanel::load(const TRenameSettings &s)
{
    m_renameMode->setItemIndex(s.Target);
    m_destination->setText(s.Destination);
    m_recursive->setChecked(s.Recursive);
    m_fileList->setChecked(s.UseFileList);
    m_logicalSorting->setChecked(s.LogicalSortingChecked);
}

void TargetPanel::store(TRenameSettings &s) const
{
    s.Target = TRenameTarget(m_renameMode->itemIndex());
    s.Destination = m_destination->text();
    s.Recursive = m_recursive->isChecked();
    s.UseFileList = m_fileList->isChecked();
    s.LogicalSortingChecked = m_logicalSorting->isChecked();
}

void TargetPanel::relabel(TLanguage l)
{
    m_language = l;
    auto t = [l](const TLangText &text) { return LangStr(text, l); };
    m_renameMode->setTexts(S::RenameModeCaption, S::RenameModeItems, l);
    m_destinationLabel->setText(t(S::DestinationDirectory));
    m_destination->setToolTip(t(S::DestinationHint));
    // The balloon is made on the first call and reused on later language changes; from then on
    // eventFilter suppresses the field's tooltip.
    if (!m_balloon)
        m_balloon = std::make_unique<TBalloonHint>();
    TBalloonHint *balloon = m_balloon.get();
    ShowBalloonHint(m_destination, biInformation, t(S::DestinationBalloonTitle), balloon,
                    QColor(Qt::black), QColor(255, 255, 225), t(S::DestinationBalloonText));
    m_recursive->setText(t(S::Recursive));
    m_recursive->setToolTip(t(S::RecursiveHint));
    m_fileList->setText(t(S::UseFileList));
    m_fileList->setToolTip(t(S::UseFileListHint));
    m_logicalSorting->setText(t(S::LogicalSorting));
    m_logicalSorting->setToolTip(t(S::LogicalSortingHint));
    m_preview->setText(t(S::Preview));
    m_preview->setToolTip(t(S::PreviewHint));
}

bool TargetPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_destination) {
        if (event->type() == QEvent::ToolTip && m_balloon)
            return true;  // the balloon explains the field; a second pop-up over it would hide it
        if (event->type() == QEvent::MouseButtonRelease) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            // Acts on release of the left button only while the field is enabled; returning true
            // keeps the line edit from handling the click itself.
            if (mouse->button() == Qt::LeftButton && m_destination->isEnabled()) {
                BrowseFolderForEdit(m_destination, m_language);
                return true;
            }
        }
    }
    // Events of other objects, and other events of the field, go on to the default handling.
    return RenameOptionPage::eventFilter(watched, event);
}

} // namespace varnelle
