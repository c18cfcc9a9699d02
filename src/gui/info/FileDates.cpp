/*
 * Shows a file's creation, last-write and last-access times as three rows of read-only edits, each
 * paired with an up/down counter, and writes the counter values back on the save button's click.
 * The last-access row has only day, month and year; the save button sits where its time fields
 * would be. Any counter click enables the save button, and that enabled state is the only record
 * of unsaved changes: setFileName checks it to offer a save before switching files. LoadFileTimes
 * converts the file's UTC times to local time and shows them through FileInfoEngine::RowsFor.
 * SaveFileTimes collects the counter positions and hands them to FileInfoEngine::SaveFileTimes.
 */
#include "gui/info/FileDates.h"

#include "core/common/MessageSink.h"
#include "core/info/InfoTexts.h"
#include "core/platform/FileTimes.h"
#include "gui/common/UpDownLong.h"
#include "gui/info/InfoPageTexts.h"

#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace varnelle {

namespace T = InfoTexts;

namespace {

// Indexed by field 0..5 (day, month, year, hour, minute, second); for example, the year edit
// starts at x 78 and is 40 wide, so its up/down counter starts at x 118.
constexpr int ColumnX[6] = {6, 42, 78, 132, 170, 208};
constexpr int FieldWidth[6] = {22, 22, 40, 22, 22, 22};
// The counters clamp to these ranges, so a year can only be entered between 1980 and 2099.
constexpr int FieldMin[6] = {1, 1, 1980, 0, 0, 0};
constexpr int FieldMax[6] = {31, 12, 2099, 23, 59, 59};
constexpr int CaptionY = 0, FirstRowY = 16, RowStep = 21, FieldHeight = 19;

// One index order for reading and writing, so rows() and showRows() map counter [r][c] to the same
// TimeStampRow member.
int &Field(TimeStampRow &row, int field)
{
    int *fields[6] = {&row.day, &row.month, &row.year, &row.hour, &row.minute, &row.second};
    return *fields[field];
}

} // namespace

TFileDates::TFileDates(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FileDates"));
    setMinimumSize(246, 80);
    for (int c = 0; c < 6; ++c) {
        m_captions[c] = new QLabel(this);
        QFont f = m_captions[c]->font();
        f.setPointSizeF(f.pointSizeF() * 0.85);
        m_captions[c]->setFont(f);
    }
    // Tab order: row 1 left to right, then row 2, then row 3 (creation order).
    for (int r = 0; r < 3; ++r) {
        // The last-access row (r == 2) gets no hour, minute or second; those slots stay nullptr,
        // and every loop over m_edits or m_upDowns skips them.
        const int fields = r == 2 ? 3 : 6;
        for (int c = 0; c < fields; ++c) {
            auto *edit = new QLineEdit(this);
            edit->setObjectName(QStringLiteral("Edit%1%2").arg(r + 1).arg(c + 1));
            edit->setReadOnly(true);
            edit->setAlignment(Qt::AlignRight);
            edit->setFrame(true);
            edit->setTextMargins(0, 0, 0, 0);
            auto *ud = new TUpDownLong(this);
            ud->setObjectName(QStringLiteral("UpDown%1%2").arg(r + 1).arg(c + 1));
            ud->setThousands(false);
            ud->setMin(FieldMin[c]);
            ud->setMax(FieldMax[c]);
            ud->setAssociate(edit);
            ud->setPosition(FieldMin[c]);
            // The lambda reads m_save only when a counter is clicked, so creating the button later
            // in the constructor is enough.
            connect(ud, &TCustomUpDownLong::OnClick, this, [this] { m_save->setEnabled(true); });
            m_edits[r][c] = edit;
            m_upDowns[r][c] = ud;
        }
    }
    m_save = new QToolButton(this);
    m_save->setObjectName(QStringLiteral("SaveButton"));
    m_save->setAutoRaise(true);  // flat
    QIcon icon = QIcon::fromTheme(QStringLiteral("document-save"));
    m_save->setIcon(icon);  // the theme gives the enabled and the greyed picture
    // With FirstRowY 16 and RowStep 21, y = 56, in the third row at the minute column, which that
    // row leaves empty.
    m_save->setGeometry(ColumnX[4], FirstRowY + 2 * RowStep - 2, 36, 24);
    m_save->setEnabled(false);
    connect(m_save, &QToolButton::clicked, this, &TFileDates::SaveFileTimes);
    placeColumns();
    // The counters are reset to the empty rows and disabled until a file name is set.
    showRows({});
    setFieldsEnabled(false);
    setLanguage(lgGerman);
}

void TFileDates::placeColumns()
{
    for (int c = 0; c < 6; ++c) {
        // dfMMDDYYYY puts the month column first.
        int x = ColumnX[c];
        // Example: with dfMMDDYYYY, day (c = 0) gets ColumnX[1] = 42 and month (c = 1) gets
        // ColumnX[0] = 6; the other columns keep their places.
        if (c < 2 && m_dateFormat == dfMMDDYYYY)
            x = ColumnX[1 - c];
        m_captions[c]->setGeometry(x - 2, CaptionY, c == 2 ? 52 : 40, 15);
        for (int r = 0; r < 3; ++r) {
            if (!m_edits[r][c])
                continue;
            const int y = FirstRowY + r * RowStep;
            m_edits[r][c]->setGeometry(x, y, FieldWidth[c], FieldHeight);
            m_upDowns[r][c]->setGeometry(x + FieldWidth[c], y, 12, FieldHeight);
        }
    }
}

void TFileDates::setDateFormat(TDateFormat format)
{
    if (format == m_dateFormat)
        return;
    m_dateFormat = format;
    placeColumns();
}

void TFileDates::setLanguage(TLanguage language)
{
    m_language = language;
    // A language without texts keeps the captions and hints already shown but is still remembered
    // for message boxes.
    if (!InfoPageTexts::HasTexts(language))
        return;
    const TLangText *captions[6] = {&T::Day, &T::Month, &T::Year, &T::Hour, &T::Minute, &T::Sec};
    for (int c = 0; c < 6; ++c)
        m_captions[c]->setText(LangStr(*captions[c], language));
    // The hint's lines are separated by "\r" in the table.
    setToolTip(LangStr(T::DatesHint, language).replace(u'\r', u'\n'));
    m_save->setToolTip(LangStr(T::SaveHint, language));
}

void TFileDates::setFieldsEnabled(bool enabled)
{
    for (const auto &row : m_edits)
        for (QLineEdit *e : row)
            if (e)
                e->setEnabled(enabled);
    for (const auto &row : m_upDowns)
        for (TUpDownLong *u : row)
            if (u)
                u->setEnabled(enabled);
}

TimeStampRows TFileDates::rows() const
{
    TimeStampRows rows;
    TimeStampRow *all[3] = {&rows.creation, &rows.lastWrite, &rows.lastAccess};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 6; ++c)
            if (m_upDowns[r][c])
                Field(*all[r], c) = m_upDowns[r][c]->Position();
    return rows;
}

void TFileDates::showRows(const TimeStampRows &rows)
{
    TimeStampRow copy[3] = {rows.creation, rows.lastWrite, rows.lastAccess};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 6; ++c)
            if (m_upDowns[r][c])
                m_upDowns[r][c]->setPosition(Field(copy[r], c));
}

void TFileDates::setFileName(const QString &path)
{
    if (path == m_fileName)
        return;
    // The question is asked only when a message sink is set; without one, pending changes are
    // dropped and the new file is loaded.
    if (m_save->isEnabled() && m_sink
        && m_sink->LangMessageDlg(LangStr(T::SaveQuestion, m_language), mtConfirmation, mbYes | mbNo,
                                  m_language) == mrYes)
        SaveFileTimes();
    // m_fileName may change only after the save above, because SaveFileTimes writes to m_fileName.
    m_previous = m_fileName;
    m_fileName = path;
    LoadFileTimes(path);
}

void TFileDates::LoadFileTimes(const QString &path)
{
    // A freshly loaded or emptied view has nothing to save.
    m_save->setEnabled(false);
    if (path.isEmpty()) {
        showRows({});
        setFieldsEnabled(false);
        return;
    }
    setFieldsEnabled(true);
    std::optional<platform::FileTimes> local;
    // If GetFileTimes yields nothing, RowsFor receives an empty optional.
    if (const auto t = platform::GetFileTimes(path))
        local = platform::FileTimes{platform::UtcToLocal(t->creation), platform::UtcToLocal(t->lastWrite),
                                    platform::UtcToLocal(t->lastAccess)};
    showRows(FileInfoEngine::RowsFor(local));
}

void TFileDates::SaveFileTimes()
{
    // The button is disabled whether or not the write succeeds, so switching files afterwards asks
    // no question.
    m_save->setEnabled(false);
    if (m_fileName.isEmpty())
        return;
    const TimeStampRows shown = rows();
    const auto saved = FileInfoEngine::SaveFileTimes(m_fileName, shown);
    if (saved) {
        Q_EMIT timesSaved(m_fileName);
        return;
    }
    // An impossible date is reported; a file that cannot be written is reported too, so a
    // user's change is never lost without a word.
    const QString text = T::TimesFailureText(saved.error(), shown, m_language);
    // An empty failure text shows no box.
    if (!text.isEmpty() && m_sink)
        m_sink->LangMessageDlg(text, mtError, mbOK, m_language);
}

} // namespace varnelle
