/*
 * Shows one drive's details as captioned value labels over a gradient background. The constructor
 * builds the rows with addRow, which files each caption label and value label under a text key.
 * setInfo fills the values by key, relabel sets the captions by the same keys in RowKeys order,
 * and value reads a label's text back by key. resizeEvent keeps the background filling the whole
 * widget.
 */
#include "gui/sysinfo/DriveDetail.h"

#include "core/sysinfo/SysinfoTexts.h"
#include "gui/common/Gfvcl.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace varnelle {

namespace T = SysinfoTexts;

namespace {

// These keys are in the same order as the texts in relabel, and each one must be a key that the
// constructor adds, because relabel uses the label it looks up without checking it.
const char *const RowKeys[] = {"Name", "Serial", "Total", "Free", "FileSystem",
                               "Clusters", "FreeClusters", "SectorsPerCluster", "BytesPerSector"};

} // namespace

TDriveDetail::TDriveDetail(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("DriveDetail"));
    setMinimumSize(206, 180);
    m_back = new TGradientFill(this);
    m_back->setBeginColor(QColor(0xC0, 0xC0, 0xC0));
    m_back->setEndColor(Qt::white);
    m_back->setFillDirection(fdTopToBottom);
    m_back->setNumberOfColors(255);
    // Lowered so the gradient lies behind the other children.
    m_back->lower();

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setVerticalSpacing(2);
    auto *head = new QHBoxLayout;
    m_icon = new QLabel;
    m_icon->setFixedSize(16, 16);
    m_drive = new QLabel;
    QFont bold = m_drive->font();
    bold.setBold(true);
    m_drive->setFont(bold);
    head->addWidget(m_icon);
    head->addWidget(m_drive, 1);
    // The header with icon and drive letter spans both columns of row 0.
    grid->addLayout(head, 0, 0, 1, 2);
    addRow(QStringLiteral("Name"), 1, 0, 2);
    addRow(QStringLiteral("Serial"), 2, 0, 2);
    // Total and Free sit side by side in row 3, and each half spans rows 3 and 4, so FileSystem
    // goes on row 5.
    addRow(QStringLiteral("Total"), 3, 0, 1);
    addRow(QStringLiteral("Free"), 3, 1, 1);
    addRow(QStringLiteral("FileSystem"), 5, 0, 2);
    addRow(QStringLiteral("Clusters"), 6, 0, 2);
    addRow(QStringLiteral("FreeClusters"), 7, 0, 2);
    addRow(QStringLiteral("SectorsPerCluster"), 8, 0, 2);
    addRow(QStringLiteral("BytesPerSector"), 9, 0, 2);
    // The stretch on row 10 keeps the rows packed at the top.
    grid->setRowStretch(10, 1);
    relabel(lgGerman);
}

QLabel *TDriveDetail::addRow(const QString &key, int row, int column, int span)
{
    // The layout is the grid made in the constructor, so addRow may only be called after that grid
    // exists.
    auto *grid = static_cast<QGridLayout *>(layout());
    auto *caption = new QLabel;
    auto *value = new QLabel;
    value->setObjectName(QStringLiteral("Value") + key);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_captions.insert(key, caption);
    m_values.insert(key, value);
    // Total and Free get their own half widget with the caption above the value, both centred.
    if (key == u"Total" || key == u"Free") {
        // the two sizes stand in two halves, caption above value
        auto *half = new QWidget;
        auto *v = new QVBoxLayout(half);
        v->setContentsMargins(0, 0, 0, 0);
        v->setSpacing(0);
        caption->setAlignment(Qt::AlignCenter);
        value->setAlignment(Qt::AlignCenter);
        v->addWidget(caption);
        v->addWidget(value);
        grid->addWidget(half, row, column, 2, span);
        if (key == u"Total")
            m_totalHalf = half;
        return value;
    }
    auto *line = new QHBoxLayout;
    line->addWidget(caption);
    line->addWidget(value, 1);
    grid->addLayout(line, row, column, 1, span);
    return value;
}

void TDriveDetail::setSmallIcon(const QPixmap &icon)
{
    m_icon->setPixmap(icon);
}

void TDriveDetail::setInfo(const TDiskInfo &info)
{
    const auto show = [this](const char *key, const QString &text, const QString &hint = {}) {
        QLabel *l = m_values.value(QLatin1String(key));
        // The text is set only when it differs, so an unchanged value is left alone.
        if (l->text() != text)
            l->setText(text);
        l->setToolTip(hint);
    };
    m_drive->setText(info.Drive);
    const QString blank = QStringLiteral(" ");
    show("Name", info.VolumeName + blank);
    show("Serial", info.SerialText + blank);
    // The tooltip carries the exact byte count, for example "1073741824 Byte", next to the
    // formatted size.
    show("Total", FormatDiskSize(info.TotalBytes) + blank, QString::number(info.TotalBytes) + QStringLiteral(" Byte"));
    show("Free", FormatDiskSize(info.FreeBytes) + blank, QString::number(info.FreeBytes) + QStringLiteral(" Byte"));
    show("FileSystem", info.FileSystem + blank);
    show("Clusters", QString::number(info.TotalClusters) + blank);
    show("FreeClusters", QString::number(info.FreeClusters) + blank);
    show("SectorsPerCluster", QString::number(info.SectorsPerCluster) + blank);
    show("BytesPerSector", QString::number(info.BytesPerSector) + blank);
}

void TDriveDetail::relabel(TLanguage language)
{
    // Any other language leaves the captions as they are.
    if (language != lgEnglish && language != lgGerman)
        return;
    const TLangText *texts[] = {&T::DetailName,     &T::DetailSerial,       &T::DetailTotal,
                                &T::DetailFree,     &T::DetailFileSystem,   &T::DetailClusters,
                                &T::DetailFreeClusters, &T::DetailSectorsPerCluster, &T::DetailBytesPerSector};
    // The nine texts pair with RowKeys by index.
    for (int i = 0; i < 9; ++i)
        m_captions.value(QLatin1String(RowKeys[i]))->setText(LangStr(*texts[i], language));
}

QString TDriveDetail::value(const QString &row) const
{
    // An unknown row name gives an empty string.
    const QLabel *l = m_values.value(row);
    return l ? l->text() : QString();
}

void TDriveDetail::resizeEvent(QResizeEvent *event)
{
    // The gradient is resized to the whole widget before the base class handles the event.
    m_back->setGeometry(rect());
    QWidget::resizeEvent(event);
}

} // namespace varnelle
