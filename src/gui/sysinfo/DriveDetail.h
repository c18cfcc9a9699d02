#pragma once
// The detail panel of one drive: label, serial, sizes, file system and cluster figures on a
// silver-to-white gradient.

#include "core/common/Allgemein.h"
#include "core/sysinfo/DriveInfos.h"

#include <QHash>
#include <QWidget>

class QLabel;

namespace varnelle {

class TGradientFill;

class TDriveDetail : public QWidget
{
    Q_OBJECT
public:
    explicit TDriveDetail(QWidget *parent = nullptr);

    void setSmallIcon(const QPixmap &icon);
    /// Shows a drive's figures; a row is rewritten only when its text changes.
    void setInfo(const TDiskInfo &info);
    void relabel(TLanguage language);

    /// The value text of a row, by the caption's text identifier ("Name", "Serial", "Total", ...).
    QString value(const QString &row) const;

    QSize sizeHint() const override { return QSize(206, 180); }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *addRow(const QString &key, int row, int column, int span);

    TGradientFill *m_back = nullptr;
    QLabel *m_icon = nullptr;
    QLabel *m_drive = nullptr;
    QWidget *m_totalHalf = nullptr;
    QHash<QString, QLabel *> m_captions;
    QHash<QString, QLabel *> m_values;
};

} // namespace varnelle
