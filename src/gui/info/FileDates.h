#pragma once
// The time stamp box of the file information panel: creation, last write and last access time of
// one path in three rows of number boxes with up/down buttons, and a save button.

#include "core/common/Allgemein.h"
#include "core/info/FileInfos.h"

#include <QWidget>
#include <array>

class QLabel;
class QLineEdit;
class QToolButton;

namespace varnelle {

class MessageSink;
class TUpDownLong;

class TFileDates : public QWidget
{
    Q_OBJECT
public:
    explicit TFileDates(QWidget *parent = nullptr);

    QString FileName() const { return m_fileName; }
    /// A new name: with unsaved changes asks whether to save them to the previous file first,
    /// then shows the new file's times (LoadFileTimes).
    void setFileName(const QString &path);
    TDateFormat DateFormat() const { return m_dateFormat; }
    /// Swaps the day and month columns; the values stay.
    void setDateFormat(TDateFormat format);
    TLanguage Language() const { return m_language; }
    void setLanguage(TLanguage language);
    void setMessageSink(MessageSink *sink) { m_sink = sink; }

    /// The rows as shown.
    TimeStampRows rows() const;
    /// Writes the rows to the file (the save button's click).
    void SaveFileTimes();

    /// Row 0..2, field 0..5 (day, month, year, hour, minute, second); nullptr where a row has none.
    TUpDownLong *upDown(int row, int field) const { return m_upDowns[row][field]; }
    QLineEdit *edit(int row, int field) const { return m_edits[row][field]; }
    QToolButton *saveButton() const { return m_save; }

    QSize minimumSizeHint() const override { return {246, 80}; }

Q_SIGNALS:
    /// The file's times were written.
    void timesSaved(const QString &path);

private:
    void LoadFileTimes(const QString &path);
    void showRows(const TimeStampRows &rows);
    void placeColumns();
    void setFieldsEnabled(bool enabled);

    QString m_fileName;
    QString m_previous;
    TDateFormat m_dateFormat = dfDDMMYYYY;
    TLanguage m_language = lgGerman;
    MessageSink *m_sink = nullptr;
    std::array<QLabel *, 6> m_captions{};
    std::array<std::array<QLineEdit *, 6>, 3> m_edits{};
    std::array<std::array<TUpDownLong *, 6>, 3> m_upDowns{};
    QToolButton *m_save = nullptr;
};

} // namespace varnelle
