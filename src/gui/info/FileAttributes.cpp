/*
 * Shows four attribute flags of one file as check boxes and lets the user change them. setFileName
 * loads the file's bits into the boxes. A user's click on any box writes all four bits back at
 * once, and a failed write reloads the file's real state. attributesWritten then reports the path.
 * An empty path clears and disables the boxes.
 */
#include "gui/info/FileAttributes.h"

#include "core/info/FileInfos.h"
#include "core/info/InfoTexts.h"
#include "core/platform/FileAttributes.h"
#include "gui/info/InfoPageTexts.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>

namespace varnelle::FileInfos {

using namespace platform;
namespace T = InfoTexts;

TFileAttributes::TFileAttributes(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FileAttributes"));
    setMinimumSize(140, 80);
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(4, 2, 4, 2);
    grid->setVerticalSpacing(2);
    m_caption = new QLabel(this);
    m_caption->setAlignment(Qt::AlignCenter);
    QFont bold = m_caption->font();
    bold.setBold(true);
    m_caption->setFont(bold);
    grid->addWidget(m_caption, 0, 0);
    int row = 1;
    // The boxes start disabled and are enabled only once a non-empty path is loaded.
    for (auto [box, name] : {std::pair{&m_readOnly, "CheckBoxReadOnly"}, std::pair{&m_archive, "CheckBoxArchive"},
                             std::pair{&m_hidden, "CheckBoxHidden"}, std::pair{&m_system, "CheckBoxSystem"}}) {
        *box = new QCheckBox(this);
        (*box)->setObjectName(QLatin1String(name));
        (*box)->setEnabled(false);
        // Only a user's click writes; showing a file sets the boxes without a signal.
        connect(*box, &QCheckBox::clicked, this, [this] { WriteAttributes(); });
        grid->addWidget(*box, row++, 0);
    }
    // The panel starts with German labels.
    setLanguage(lgGerman);
}

// Maps one of the four flags to its box; any other value gives null.
QCheckBox *TFileAttributes::box(quint32 bit) const
{
    switch (bit) {
    case faReadOnly: return m_readOnly;
    case faArchive: return m_archive;
    case faHidden: return m_hidden;
    case faSystem: return m_system;
    }
    return nullptr;
}

void TFileAttributes::setLanguage(TLanguage language)
{
    m_language = language;
    // For a language without info-page texts the labels keep their old wording, though m_language
    // still changes.
    if (!InfoPageTexts::HasTexts(language))
        return;
    m_caption->setText(LangStr(T::Attributes, language));
    m_readOnly->setText(LangStr(T::ReadOnly, language));
    m_archive->setText(LangStr(T::Archive, language));
    m_hidden->setText(LangStr(T::Hidden, language));
    m_system->setText(LangStr(T::System, language));
}

void TFileAttributes::setFileName(const QString &path)
{
    // Setting the same path again does not reload; m_previous keeps the path shown before.
    if (path == m_fileName)
        return;
    m_previous = m_fileName;
    m_fileName = path;
    LoadAttributes(path);
}

void TFileAttributes::LoadAttributes(const QString &path)
{
    const QList<QCheckBox *> boxes = {m_readOnly, m_archive, m_hidden, m_system};
    if (path.isEmpty()) {
        for (QCheckBox *b : boxes) {
            b->setChecked(false);
            b->setEnabled(false);
        }
        return;
    }
    for (QCheckBox *b : boxes)
        b->setEnabled(true);
    // A failed read counts as no flags set, so the boxes stay enabled but unchecked.
    const quint32 bits = GetFileAttributes(path).value_or(0);
    for (quint32 bit : {faReadOnly, faArchive, faHidden, faSystem})
        box(bit)->setChecked(bits & bit);
}

void TFileAttributes::WriteAttributes()
{
    // With no file shown there is nothing to write.
    if (m_fileName.isEmpty())
        return;
    quint32 bits = 0;
    for (quint32 bit : {faReadOnly, faArchive, faHidden, faSystem})
        if (box(bit)->isChecked())
            bits |= bit;
    // Folders are never changed from here; a failed write shows what the file really has.
    if (!FileInfoEngine::WriteAttributes(m_fileName, bits))
        LoadAttributes(m_fileName);
    // Emitted after every write attempt, including one that failed and was reloaded.
    Q_EMIT attributesWritten(m_fileName);
}

} // namespace varnelle::FileInfos
