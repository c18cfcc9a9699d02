/*
 * TTF layer page: a heading between two font icons, four caption and value rows filled from the
 * TTTFInfo of the current file, and a red warning row. It stores no settings, so load and store do
 * nothing. relabel records the language, which showFile later uses for its error message.
 * shownNames reads back what showFile put into the value labels.
 */
#include "gui/rename/pages/TTFPage.h"

#include "core/common/MessageSink.h"
#include "core/platform/PathNames.h"
#include "gui/rename/FileRenamingMP3Strings.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QStyle>

namespace varnelle {

namespace S = MP3Strings;

TTFPage::TTFPage(QWidget *parent) : RenameOptionPage("TabTTF", parent)
{
    auto *grid = makeGrid();
    auto *headRow = new QHBoxLayout;
    // The theme's font icon is used when the platform provides one, else the style's generic file
    // icon.
    const QPixmap icon = QIcon::fromTheme(QStringLiteral("font-x-generic"),
                                          QApplication::style()->standardIcon(QStyle::SP_FileIcon)).pixmap(24, 24);
    auto iconLabel = [&] {
        auto *l = new QLabel(this);
        l->setPixmap(icon);
        return l;
    };
    m_heading = makeLabel("LabelTrueTypeFonts");
    QFont headingFont(QStringLiteral("Comic Sans MS"), 16);
    m_heading->setFont(headingFont);
    headRow->addWidget(iconLabel());
    headRow->addWidget(m_heading);
    headRow->addWidget(iconLabel());
    headRow->addStretch(1);
    grid->addLayout(headRow, 0, 0, 1, 2);
    const char *captionNames[4] = {"LabelCopyright", "LabelName", "LabelStyle", "LabelCompleteName"};
    const char *valueNames[4] = {"LabelCopyrightValue", "LabelNameValue", "LabelStyleValue", "LabelCompleteNameValue"};
    for (int i = 0; i < 4; ++i) {
        m_captions[i] = makeLabel(captionNames[i]);
        m_values[i] = makeLabel(valueNames[i]);
        // Values can be selected and copied with the mouse but not edited.
        m_values[i]->setTextInteractionFlags(Qt::TextSelectableByMouse);
        grid->addWidget(m_captions[i], i + 1, 0);
        grid->addWidget(m_values[i], i + 1, 1);
    }
    m_warning = makeLabel("LabelWarning");
    QFont warningFont = m_warning->font();
    warningFont.setPointSize(12);
    warningFont.setBold(true);
    m_warning->setFont(warningFont);
    m_warning->setStyleSheet(QStringLiteral("color: red;"));
    m_warningText = makeLabel("LabelWarningText");
    m_warningText->setWordWrap(true);
    grid->addWidget(m_warning, 5, 0, Qt::AlignTop);
    grid->addWidget(m_warningText, 5, 1);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(6, 1);
}

void TTFPage::relabel(TLanguage l)
{
    m_language = l;
    m_heading->setText(LangStr(S::TrueTypeFonts, l));
    const TLangText *captions[4] = {&S::Copyright, &S::FontName, &S::StyleName, &S::CompleteName};
    for (int i = 0; i < 4; ++i)
        m_captions[i]->setText(LangStr(*captions[i], l));
    m_warning->setText(LangStr(S::Warning, l));
    m_warningText->setText(LangStr(S::WarningText, l));
}

void TTFPage::showFile(const QString &path, MessageSink &sink)
{
    // The suffix test ignores case, so FONT.TTF counts; any other path reaches SetFilename as an
    // empty string.
    const bool ttf = path.toLower().endsWith(QLatin1String(".ttf"));
    const TTFOutcome outcome = m_info.SetFilename(ttf ? path : QString());
    // Only open and read failures are reported; other outcomes are left to the full-name test
    // below.
    if (outcome.status == TTFStatus::OpenFailed || outcome.status == TTFStatus::ReadFailed) {
        const QString text = LangStr(S::FontUnreadable, m_language)
                                 .arg(platform::DisplayPath(path), qt_error_string(outcome.osError));
        sink.LangMessageDlg(text, mtError, mbOK, m_language);
    }
    const TTFNames &n = m_info.Names();
    // Even a readable .ttf is shown blank when it has no full name: all four values are cleared
    // together, never one alone.
    const bool show = ttf && !n.FullName.isEmpty();
    const QString values[4] = {n.Copyright, n.FamilyName, n.StyleName, n.FullName};
    // Each shown value gets a trailing space, which shownNames trims off again.
    for (int i = 0; i < 4; ++i)
        m_values[i]->setText(show ? values[i] + u' ' : QString());
}

QStringList TTFPage::shownNames() const
{
    QStringList names;
    for (QLabel *v : m_values)
        names << v->text().trimmed();
    return names;
}

} // namespace varnelle
