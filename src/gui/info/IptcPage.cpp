/*
 * Shows a picture's IPTC entries as rows of a bold label and a line edit; build() reads them on a
 * LatestRead worker and showData lays them out. Typed text stays in the edits until storeRows
 * copies it back into m_data by each edit's "tag" index; chooseTags and writeTags call it first.
 * Choose Tags runs the tag picker and rebuilds the rows from ApplyChoice. Write Tags asks for a
 * target with AskTarget, writes on a Job, and rereads the page when the shown file was written
 * over.
 */
#include "gui/info/IptcPage.h"

#include "core/common/MessageSink.h"
#include "core/info/InfoTexts.h"
#include "gui/info/FileHeaderDialogs.h"
#include "gui/info/FileHeaderIPTCTagPick.h"
#include "gui/info/InfoPageTexts.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace varnelle {

namespace T = InfoTexts;
namespace P = InfoPageTexts;

namespace {

// No IPTC, a failed read or an empty entry list all give hasIptc false with no entries. The path
// is still set so showData reports it.
IptcPageData ReadIptc(const QString &path)
{
    IptcPageData d;
    d.path = path;
    const auto read = IptcReader::ReadFile(path);
    if (read && !read->empty()) {
        d.hasIptc = true;
        d.entries = *read;
    }
    return d;
}

} // namespace

IptcPage::IptcPage(QWidget *parent)
    : QWidget(parent), m_read([this](const IptcPageData &d) { showData(d); })
{
    setObjectName(QStringLiteral("IptcPage"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(2, 2, 2, 2);
    column->setSpacing(2);
    m_title = new QLabel(this);
    QFont bold = m_title->font();
    bold.setBold(true);
    m_title->setFont(bold);
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setFrameShape(QFrame::Panel);
    m_title->setFrameShadow(QFrame::Raised);
    column->addWidget(m_title);
    auto *headers = new QHBoxLayout;
    m_left = new QLabel(this);
    m_left->setObjectName(QStringLiteral("IptcHeadline"));
    m_right = new QLabel(this);
    m_right->setObjectName(QStringLiteral("IptcCreated"));
    m_right->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    headers->addWidget(m_left, 1);
    headers->addWidget(m_right);
    column->addLayout(headers);

    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    m_rowsHost = new QWidget(scroll);
    m_rowsLayout = new QVBoxLayout(m_rowsHost);
    m_rowsLayout->setContentsMargins(0, 7, 4, 4);
    m_rowsLayout->setSpacing(3);  // rows 24 pixels apart
    m_rowsLayout->addStretch(1);
    scroll->setWidget(m_rowsHost);
    column->addWidget(scroll, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_choose = new QPushButton(this);
    m_choose->setObjectName(QStringLiteral("ChooseTags"));
    m_write = new QPushButton(this);
    m_write->setObjectName(QStringLiteral("WriteTags"));
    m_write->setEnabled(false);  // until the page was built once
    buttons->addWidget(m_choose);
    buttons->addWidget(m_write);
    column->addLayout(buttons);
    connect(m_choose, &QPushButton::clicked, this, &IptcPage::chooseTags);
    connect(m_write, &QPushButton::clicked, this, &IptcPage::writeTags);
    setLanguage(lgGerman);
}

IptcPage::~IptcPage() = default;

bool IptcPage::busy() const
{
    // The page is busy while a read is pending or the write job still runs. m_writing is null
    // before the first write.
    return m_read.busy() || (m_writing && m_writing->isRunning());
}

void IptcPage::setLanguage(TLanguage language)
{
    m_language = language;
    if (!P::HasTexts(language))
        return;
    m_title->setText(LangStr(P::IptcHeader, language));
    m_choose->setText(LangStr(P::ChooseTags, language));
    m_write->setText(LangStr(P::WriteTags, language));
    // Rows are rebuilt only after a path was shown, since before the first read there is nothing
    // to relabel.
    if (!m_data.path.isEmpty())
        rebuildRows();  // the labels follow the language
}

void IptcPage::build(const QString &path)
{
    m_read.request([path] { return ReadIptc(path); });
}

void IptcPage::showData(const IptcPageData &data)
{
    m_data = data;
    rebuildRows();
    m_write->setEnabled(true);
    Q_EMIT built(data.path);
}

void IptcPage::rebuildRows()
{
    // Deleting each row widget also deletes its label and edit, so m_edits only needs clearing.
    for (QLabel *l : m_labels)
        delete l->parentWidget();  // the row widget holds label and edit
    m_labels.clear();
    m_edits.clear();
    m_left->clear();
    m_right->clear();
    if (!m_data.hasIptc) {
        if (P::HasTexts(m_language))
            m_left->setText(LangStr(T::NoIptc, m_language));
        return;
    }
    const auto &fields = IptcFields();
    // Each edit keeps its entry's index in the "tag" property, which storeRows uses to write back.
    // Rows are inserted before the trailing stretch so they stay at the top.
    for (int i = 0; i < int(m_data.entries.size()); ++i) {
        const IptcEntry &e = m_data.entries[size_t(i)];
        auto *row = new QWidget(m_rowsHost);
        auto *line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        auto *label = new QLabel(IptcLabel(e.field, m_language), row);
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        label->setFixedWidth(190);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto *edit = new QLineEdit(e.value, row);
        edit->setMaxLength(fields[size_t(e.field)].maxLength);
        edit->setProperty("tag", i);
        edit->setFixedHeight(21);
        line->addWidget(label);
        // Subtracts the layout spacing from the added space, aiming at a 10-pixel gap between
        // label and edit.
        line->addSpacing(10 - line->spacing());
        line->addWidget(edit, 1);
        m_rowsLayout->insertWidget(m_rowsLayout->count() - 1, row);
        m_labels << label;
        m_edits << edit;
    }
    const IptcHeader header = IptcReader::Header(m_data.entries);
    m_left->setText(header.left);
    m_right->setText(header.right);
}

void IptcPage::storeRows()
{
    for (QLineEdit *edit : m_edits) {
        const int i = edit->property("tag").toInt();
        // An edit whose index is outside the current entries is ignored.
        if (i >= 0 && i < int(m_data.entries.size()))
            m_data.entries[size_t(i)].value = edit->text();
    }
}

void IptcPage::chooseTags()
{
    storeRows();  // what was typed so far stays in the rows that remain
    TTagPickDlg dialog(m_data.entries, m_language, window());
    if (dialog.exec() == QDialog::Accepted)
        applyChoice(dialog.usedTags());
}

void IptcPage::applyChoice(const QStringList &usedTags)
{
    // Sets hasIptc so a picture without IPTC gets rows once tags are chosen.
    m_data.hasIptc = true;
    m_data.entries = TTagPickDlg::ApplyChoice(m_data.entries, usedTags);
    rebuildRows();
}

bool IptcPage::showSaveDialog(QString &folder, QString &name)
{
    // When m_showDialog is set, it replaces the save dialog and gets the same folder and name to
    // change.
    if (m_showDialog)
        return m_showDialog(folder, name);
    TSavePictureDlg dialog(m_language, window());
    // The title falls back to English for languages without page texts.
    dialog.setDialogTitle(LangStr(T::SaveTitle, P::HasTexts(m_language) ? m_language : lgEnglish));
    dialog.setDirectory(folder);
    dialog.setFilename(name);
    dialog.setFileTypeFilter(u'*' + ExtractFileExt(m_data.path));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    folder = dialog.Directory();
    name = dialog.Filename();
    return true;
}

// Loops until the user cancels or the target is usable; the dialog opens with the source's folder
// and name and keeps what the user entered on each round. Accept returns the path with overwrite
// false. An empty name asks whether to go on: yes reopens the dialog, no cancels. An existing
// target returns with overwrite true on yes and reopens the dialog on no. Without a sink every
// question counts as no.
std::optional<PictureSaveChoice> IptcPage::AskTarget(const QString &source, const ShowSaveDialog &show,
                                                     MessageSink *sink, TLanguage language)
{
    QString folder = ExtractFilePath(source);
    QString name = ExtractFileName(source);
    const TLanguage asked = P::HasTexts(language) ? language : lgEnglish;
    auto yes = [&](const TLangText &question) {
        return sink && sink->LangMessageDlg(LangStr(question, asked), mtConfirmation, mbYes | mbNo, language) == mrYes;
    };
    for (;;) {
        if (!show(folder, name))
            return std::nullopt;
        const PictureSaveTarget target = PictureSave::CheckTarget(folder, name, source);
        switch (target.check) {
        case PictureSaveCheck::Accept:
            return PictureSaveChoice{target.path, false};
        case PictureSaveCheck::NameEmpty:
            if (!yes(T::NameEmptyQuestion))
                return std::nullopt;
            break;
        case PictureSaveCheck::TargetExists:
            if (yes(T::OverwriteQuestion))
                return PictureSaveChoice{target.path, true};
            break;
        }
    }
}

void IptcPage::writeTags()
{
    // Does nothing without a shown path or while a write still runs.
    if (m_data.path.isEmpty() || (m_writing && m_writing->isRunning()))
        return;
    const auto choice = AskTarget(
        m_data.path, [this](QString &folder, QString &name) { return showSaveDialog(folder, name); }, m_sink,
        m_language);
    if (!choice)
        return;
    // Rows are stored only once a target was chosen. The entries are copied into the job, so later
    // edits on the page don't reach it.
    storeRows();
    const QString source = m_data.path;
    const std::vector<IptcEntry> entries = m_data.entries;
    const PictureSaveChoice c = *choice;
    m_writing = std::make_unique<Job<Expected<qint64, PictureSaveFailure>>>(
        [source, entries, c](JobControl &) { return PictureSave::Write(source, c.target, entries, c.overwrite); });
    // Both buttons stay disabled until the job finishes, so no second write or tag change starts
    // meanwhile.
    m_write->setEnabled(false);
    m_choose->setEnabled(false);
    connect(m_writing.get(), &JobBase::finished, this, [this, target = c.target] {
        m_write->setEnabled(true);
        m_choose->setEnabled(true);
        const auto &result = m_writing->report();
        if (!result && m_sink)
            m_sink->LangMessageDlg(T::SaveFailureText(result.error(), m_language), mtError, mbOK, m_language);
        // Written over the shown picture: the rows show what the file holds now.
        if (result && target == m_data.path)
            build(target);
        // written is emitted after any reread was requested; the reread's own built signal arrives
        // later from the worker.
        Q_EMIT written(target, bool(result));
    });
    m_writing->start();
}

} // namespace varnelle
