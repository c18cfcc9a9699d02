#pragma once
// The "General" page of the JPEG page: the JFIF and frame header values.

#include "core/common/Allgemein.h"
#include "core/common/LangText.h"
#include "core/info/FileHeaderJPEG.h"

#include <QWidget>

class QGridLayout;
class QGroupBox;
class QLabel;

namespace varnelle {

class JpegGeneralPage : public QWidget
{
public:
    explicit JpegGeneralPage(QWidget *parent = nullptr);

    void showFields(const JPEGHeaderFields &fields);
    void setLanguage(TLanguage language);

    /// Value labels by name: "Width", "Height", "Horizontal", "Vertical", "ThumbWidth",
    /// "ThumbHeight", "Components", "JFIFVersion", "Comment".
    QLabel *value(const char *name) const;
    QGroupBox *resolutionGroup() const { return m_resolution; }
    QGroupBox *thumbnailGroup() const { return m_thumbnail; }

private:
    QLabel *addRow(QGridLayout *grid, int row, const char *name, const TLangText &caption);
    void showResolutionCaption();

    TLanguage m_language = lgGerman;
    QString m_unit;
    QLabel *m_title = nullptr;
    QGroupBox *m_size = nullptr;
    QGroupBox *m_resolution = nullptr;
    QGroupBox *m_thumbnail = nullptr;
    QList<std::pair<QLabel *, const TLangText *>> m_captions;
};

} // namespace varnelle
