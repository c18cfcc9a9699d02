#pragma once
// The list's status bar: three sunken fields whose widths follow the bar's width.

#include <QWidget>

class QLabel;

namespace varnelle {

class TExplorerStatusBar : public QWidget
{
    Q_OBJECT
public:
    explicit TExplorerStatusBar(QWidget *parent = nullptr);

    void setField(int index, const QString &text);
    QString Field(int index) const;
    int FieldWidth(int index) const;
    /// Field widths for a bar width: x = trunc((width − 255) × 0.15), min(x + 80|85|90, 110).
    static void FieldWidths(int barWidth, int out[3]);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_fields[3];
};

} // namespace varnelle
