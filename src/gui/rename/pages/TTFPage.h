#pragma once
// The TTF layer's page: the names of the current font file and the warning about installed fonts.

#include "gui/rename/pages/RenameOptionPage.h"

#include "core/common/TTFInfo.h"

namespace varnelle {

class MessageSink;

class TTFPage : public RenameOptionPage
{
    Q_OBJECT
public:
    explicit TTFPage(QWidget *parent = nullptr);

    void load(const TRenameSettings &) override {}
    void store(TRenameSettings &) const override {}
    void relabel(TLanguage language) override;

    /// Shows the names of `path` when it is a ".ttf" file with a full name, else empties them. A
    /// font that cannot be read is reported through `sink`.
    void showFile(const QString &path, MessageSink &sink);
    /// The four values as shown (copyright, family, style, full name).
    QStringList shownNames() const;

private:
    TLanguage m_language = lgGerman;
    TTTFInfo m_info;
    QLabel *m_heading, *m_warning, *m_warningText;
    QLabel *m_captions[4];
    QLabel *m_values[4];
};

} // namespace varnelle
