#pragma once
// The font page of the file information panel: the names of a TrueType font and a sample set in
// the font itself. A font file outside the system font folder is registered with the program
// while the page shows it.

#include "core/common/Allgemein.h"
#include "core/common/LangText.h"
#include "core/info/FileHeaderFonts.h"
#include "gui/common/LatestRead.h"

#include <QByteArray>
#include <QWidget>

class QLabel;

namespace varnelle {

/// What the page's worker reads: the names and, for a font to register, the file's bytes.
struct FontPageRead
{
    QString path;
    FontInfoData info;
    QByteArray bytes;
};

class TFontTTFInfo : public QWidget
{
    Q_OBJECT
public:
    explicit TFontTTFInfo(QWidget *parent = nullptr);
    ~TFontTTFInfo() override;

    QString Filename() const { return m_filename; }
    /// ShowFont: a new name is read on a worker and shown; the same name does nothing.
    void setFilename(const QString &path);
    TLanguage Language() const { return m_language; }
    void setLanguage(TLanguage language);

    /// The folder whose fonts (and those below it) are the system's and never registered.
    QString SystemFontFolder() const { return m_systemFolder; }
    void setSystemFontFolder(const QString &folder) { m_systemFolder = IncludeTrailingPathDelimiter(folder); }
    /// The application font id of the registered file, -1 when none is.
    int registeredFontId() const { return m_fontId; }
    QString registeredPath() const { return m_registeredPath; }
    bool busy() const { return m_read.busy(); }

    /// Value labels "Copyright", "Name", "Style", "FullName", and "Sample".
    QLabel *value(const char *name) const;

    QSize minimumSizeHint() const override { return {528, 199}; }

Q_SIGNALS:
    void shown(const QString &path);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void showRead(const FontPageRead &read);
    void unregister();

    QString m_filename;
    QString m_systemFolder;
    TLanguage m_language = lgGerman;
    QWidget *m_block = nullptr;
    QWidget *m_names = nullptr;
    QLabel *m_title = nullptr;
    QList<std::pair<QLabel *, const TLangText *>> m_captions;
    QLabel *m_sample = nullptr;
    int m_fontId = -1;
    QString m_registeredPath;
    LatestRead<FontPageRead> m_read;
};

} // namespace varnelle
