#pragma once
// The bitmap page of the file information panel: the file and info header values and the
// palette box.

#include "core/common/Allgemein.h"
#include "core/common/LangText.h"
#include "core/info/FileHeaderGraphic.h"
#include "gui/common/LatestRead.h"

#include <QWidget>

class QGridLayout;
class QGroupBox;
class QLabel;

namespace varnelle {

class PaletteBox;
class TBalloonHint;

class TBitmapInfo : public QWidget
{
    Q_OBJECT
public:
    explicit TBitmapInfo(QWidget *parent = nullptr);
    ~TBitmapInfo() override;

    QString Filename() const { return m_filename; }
    /// A new name is read on a worker and shown (ReadBitmapInfo).
    void setFilename(const QString &path);
    /// Shows data read elsewhere (the panel reads it with the file's other data).
    void showData(const QString &path, const BitmapInfoData &data);
    TLanguage Language() const { return m_language; }
    void setLanguage(TLanguage language);

    /// The value label of a row: "Width", "Height", "BitsPerPixel", "MaxColors", "BitmapSize",
    /// "HeaderVersion", "Horizontal", "Vertical", "RGB".
    QLabel *value(const char *name) const;
    PaletteBox *paletteBox() const { return m_palette; }

    QSize minimumSizeHint() const override { return {528, 199}; }

Q_SIGNALS:
    void shown(const QString &path);

private:
    QLabel *addRow(QGridLayout *grid, int row, const char *name);
    void showEntry(int index);

    QString m_filename;
    TLanguage m_language = lgGerman;
    QLabel *m_title = nullptr;
    QGroupBox *m_sizeGroup = nullptr;
    QGroupBox *m_resolutionGroup = nullptr;
    QLabel *m_paletteCaption = nullptr;
    QList<std::pair<QLabel *, const TLangText *>> m_captions;
    PaletteBox *m_palette = nullptr;
    QLabel *m_rgb = nullptr;
    TBalloonHint *m_hint = nullptr;
    LatestRead<BitmapInfoData> m_read;
    QString m_reading;
};

} // namespace varnelle
