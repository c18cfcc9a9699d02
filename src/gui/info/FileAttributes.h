#pragma once
// The attribute box of the file information panel: four check boxes that show a file's
// attributes and, on a click, set them at once. (Not the attribute changer tool, which bears the
// same published name in another unit.)

#include "core/common/Allgemein.h"

#include <QWidget>

class QCheckBox;
class QLabel;

namespace varnelle::FileInfos {

class TFileAttributes : public QWidget
{
    Q_OBJECT
public:
    explicit TFileAttributes(QWidget *parent = nullptr);

    QString FileName() const { return m_fileName; }
    /// A new name shows its attributes (LoadAttributes); writes nothing.
    void setFileName(const QString &path);
    TLanguage Language() const { return m_language; }
    void setLanguage(TLanguage language);

    QCheckBox *box(quint32 bit) const;

    QSize minimumSizeHint() const override { return {140, 80}; }

Q_SIGNALS:
    /// After a click wrote the attributes (or failed: the boxes then show what the file has).
    void attributesWritten(const QString &path);

private:
    void LoadAttributes(const QString &path);
    void WriteAttributes();

    QString m_fileName;
    QString m_previous;
    TLanguage m_language = lgGerman;
    QLabel *m_caption = nullptr;
    QCheckBox *m_readOnly = nullptr;
    QCheckBox *m_archive = nullptr;
    QCheckBox *m_hidden = nullptr;
    QCheckBox *m_system = nullptr;
};

} // namespace varnelle::FileInfos
