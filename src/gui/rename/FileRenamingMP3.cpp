/*
 * Builds the MP3 tag panel's two tabs and moves its settings to and from MP3TagParams. The album
 * tab takes values typed once for all files. The file-name tab takes up to five field boxes, which
 * say which tag each part of a file name fills. Params reads the controls, with the active tab as
 * the mode, and setParams writes them back. relabel fills the captions and the field boxes' items
 * in German or English. The m_settingFields flag silences fieldChosen's duplicate check while
 * code, not the user, moves a box's index. In each field box, item 0 is empty and items 1 to 5
 * stand for BoxContents in order.
 */
#include "gui/rename/FileRenamingMP3.h"

#include "core/rename/ID3Genres.h"
#include "core/rename/MP3TagTexts.h"
#include "gui/common/RadioGroup.h"
#include "gui/common/StatusTips.h"
#include "gui/common/itDialogs.h"
#include "gui/rename/FileRenamingMP3Strings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace varnelle {

namespace S = MP3Strings;

namespace {

/// The content codes in the order of the field boxes' items after the empty one.
constexpr std::array<TagField, 5> BoxContents = {TagField::Album, TagField::Artist, TagField::Title,
                                                 TagField::Track, TagField::Year};

// Maps a field box index to its tag: index 3 gives BoxContents[2], Title. Index 0 (the empty
// item), -1 (a box with no items) or anything above 5 gives TagField::None.
TagField ContentOf(int boxIndex)
{
    return boxIndex >= 1 && boxIndex <= 5 ? BoxContents[std::size_t(boxIndex - 1)] : TagField::None;
}

// Inverse of ContentOf: Title gives 3. TagField::None, or any value not in BoxContents, gives 0,
// the empty item.
int BoxIndexOf(TagField field)
{
    for (std::size_t i = 0; i < BoxContents.size(); ++i)
        if (BoxContents[i] == field)
            return int(i) + 1;
    return 0;
}

// Returns the same pointer it was given, so a widget can be created, named and stored in one
// expression.
template <class W>
W *named(W *w, const char *name)
{
    w->setObjectName(QLatin1String(name));
    return w;
}

// Item 0 is an empty entry meaning no genre; deleteEntries and setParams fall back to it. The
// names are sorted case-insensitively, so item positions don't follow ID3GenreNames' order, and
// callers look genres up by text.
QComboBox *makeGenreBox(const char *name)
{
    auto *box = named(new QComboBox, name);
    QStringList genres = ID3GenreNames();
    genres.sort(Qt::CaseInsensitive);
    box->addItem(QString());
    box->addItems(genres);
    box->setMaxVisibleItems(20);
    return box;
}

QLineEdit *makeYearEdit(const char *name)
{
    auto *edit = named(new QLineEdit, name);
    // Accepts digits only, of any length and including none. The validator is parented to the
    // edit, so it is deleted with it.
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
    return edit;
}

// Drops empty lines at the end only. "a\n\nb\n\n" gives ["a", "", "b"], and an empty text gives an
// empty list, not [""].
QStringList linesOf(const QPlainTextEdit *edit)
{
    QStringList lines = edit->toPlainText().split(u'\n');
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();  // a trailing line break adds no entry
    return lines;
}

} // namespace

// The field boxes stay empty until relabel fills their items. fieldCountChanged then applies the
// spin box's starting value, which setRange(1, 5) clamps to 1, so only field 1 is shown and the
// cut-off sign starts disabled.
TMP3TagAdjustments::TMP3TagAdjustments(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("MP3TagAdjustments"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(2, 2, 2, 2);
    m_tabs = named(new QTabWidget(this), "PageControlMP3");
    m_tabs->addTab(buildAlbumTab(), QString());
    m_tabs->addTab(buildFilenameTab(), QString());
    column->addWidget(m_tabs);
    relabel();
    fieldCountChanged();
}

QWidget *TMP3TagAdjustments::buildAlbumTab()
{
    auto *tab = named(new QWidget, "TabAlbum");
    auto *grid = new QGridLayout(tab);
    grid->setVerticalSpacing(3);
    m_albumLabel = new QLabel(tab);
    m_album = named(new QLineEdit(tab), "EditAlbum");
    m_artistLabel = new QLabel(tab);
    m_artist = named(new QLineEdit(tab), "EditArtist");
    m_useArtistList = named(new QCheckBox(tab), "CheckBoxArtistList");
    m_artists = named(new QPlainTextEdit(tab), "MemoArtists");
    m_artists->setVisible(false);
    m_titleLabel = new QLabel(tab);
    m_titles = named(new QPlainTextEdit(tab), "MemoTitles");
    m_yearLabel = new QLabel(tab);
    m_year = makeYearEdit("EditYear");
    m_genreLabel = new QLabel(tab);
    m_genre = makeGenreBox("ComboBoxGenre");
    m_commentLabel = new QLabel(tab);
    m_comment = named(new QLineEdit(tab), "EditComment");
    m_version = new RadioGroup(QStringLiteral("RadioGroupVersion"), 2, 2, tab);
    m_note = named(new QLabel(tab), "LabelVersionNote");
    m_note->setWordWrap(true);
    m_deleteAlbum = named(new QPushButton(tab), "ButtonDeleteAlbum");

    int row = 0;
    grid->addWidget(m_albumLabel, row, 0);
    // The artist edit and the artist list share cell (row 1, column 1); artistListToggled shows
    // only one of them.
    grid->addWidget(m_album, row++, 1, 1, 2);
    grid->addWidget(m_artistLabel, row, 0, Qt::AlignTop);
    grid->addWidget(m_artist, row, 1, Qt::AlignTop);
    grid->addWidget(m_artists, row, 1);
    grid->addWidget(m_useArtistList, row++, 2, Qt::AlignTop);
    grid->addWidget(m_titleLabel, row, 0, Qt::AlignTop);
    grid->addWidget(m_titles, row++, 1, 1, 2);
    grid->addWidget(m_yearLabel, row, 0);
    grid->addWidget(m_year, row++, 1, 1, 2);
    grid->addWidget(m_genreLabel, row, 0);
    grid->addWidget(m_genre, row++, 1, 1, 2);
    grid->addWidget(m_commentLabel, row, 0);
    grid->addWidget(m_comment, row++, 1, 1, 2);
    grid->addWidget(m_version, row++, 0, 1, 3);
    grid->addWidget(m_note, row++, 0, 1, 3);
    grid->addWidget(m_deleteAlbum, row++, 0, 1, 3, Qt::AlignRight);
    grid->setRowStretch(2, 2);  // the artist list's row stretches only while the list is shown
    grid->setColumnStretch(1, 1);

    // Starts at the second version item; Params reports Version10 only for index 0.
    m_version->setItemIndex(1);
    connect(m_useArtistList, &QCheckBox::toggled, this, &TMP3TagAdjustments::artistListToggled);
    connect(m_deleteAlbum, &QPushButton::clicked, this, &TMP3TagAdjustments::deleteEntries);
    return tab;
}

QWidget *TMP3TagAdjustments::buildFilenameTab()
{
    auto *tab = named(new QWidget, "TabFilename");
    auto *grid = new QGridLayout(tab);
    grid->setVerticalSpacing(3);
    m_fieldCountLabel = new QLabel(tab);
    m_fieldCount = named(new QSpinBox(tab), "SpinEditFieldCount");
    // Matches the five field boxes; fieldCountChanged shows the first value boxes.
    m_fieldCount->setRange(1, 5);
    int row = 0;
    grid->addWidget(m_fieldCountLabel, row, 0);
    grid->addWidget(m_fieldCount, row++, 1);
    for (int i = 0; i < 5; ++i) {
        m_fieldLabels[std::size_t(i)] = new QLabel(tab);
        auto *box = new QComboBox(tab);
        box->setObjectName(QStringLiteral("ComboBoxField%1").arg(i + 1));
        m_fields[std::size_t(i)] = box;
        grid->addWidget(m_fieldLabels[std::size_t(i)], row, 0);
        grid->addWidget(box, row++, 1);
        // i is captured by value, so each box reports its own position.
        connect(box, &QComboBox::currentIndexChanged, this, [this, i] { fieldChosen(i); });
    }
    m_signLabel = new QLabel(tab);
    m_sign = named(new QLineEdit(tab), "EditCutOffSign");
    m_sign->setMaxLength(1);  // one sign; a held one is replaced only after backspace
    m_sign->setMaximumWidth(40);
    m_nameGenreLabel = new QLabel(tab);
    m_nameGenre = makeGenreBox("ComboBoxNameGenre");
    m_nameCommentLabel = new QLabel(tab);
    m_nameComment = named(new QLineEdit(tab), "EditNameComment");
    m_deleteName = named(new QPushButton(tab), "ButtonDeleteName");
    grid->addWidget(m_signLabel, row, 0);
    grid->addWidget(m_sign, row++, 1, Qt::AlignLeft);
    grid->addWidget(m_nameGenreLabel, row, 0);
    grid->addWidget(m_nameGenre, row++, 1);
    grid->addWidget(m_nameCommentLabel, row, 0);
    grid->addWidget(m_nameComment, row++, 1);
    grid->addWidget(m_deleteName, row++, 0, 1, 2, Qt::AlignRight);
    // The empty row below the last control takes the spare height, keeping the controls at the
    // top.
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(1, 1);

    connect(m_fieldCount, &QSpinBox::valueChanged, this, &TMP3TagAdjustments::fieldCountChanged);
    connect(m_deleteName, &QPushButton::clicked, this, &TMP3TagAdjustments::deleteEntries);
    return tab;
}

TLanguage TMP3TagAdjustments::textLanguage() const
{
    // Only German gets German texts; every other language gets the English ones.
    return m_language == lgGerman ? lgGerman : lgEnglish;
}

void TMP3TagAdjustments::setLanguage(TLanguage language)
{
    m_language = language;
    relabel();
}

void TMP3TagAdjustments::relabel()
{
    const TLanguage l = textLanguage();
    m_tabs->setTabText(0, LangStr(S::AlbumTab, l));
    m_tabs->setTabText(1, LangStr(S::FilenameTab, l));
    m_albumLabel->setText(LangStr(S::Album, l));
    m_album->setToolTip(LangStr(S::AlbumHintPanel, l));
    m_artistLabel->setText(LangStr(S::Artist, l));
    m_artist->setToolTip(LangStr(S::ArtistHintPanel, l));
    m_useArtistList->setText(LangStr(S::ArtistList, l));
    m_artists->setToolTip(LangStr(S::ArtistListHint, l));
    m_titleLabel->setText(LangStr(S::Title, l));
    m_titles->setToolTip(LangStr(S::TitleListHint, l));
    m_yearLabel->setText(LangStr(S::Year, l));
    m_year->setToolTip(LangStr(S::YearHintPanel, l));
    m_genreLabel->setText(LangStr(S::Genre, l));
    m_commentLabel->setText(LangStr(S::Comment, l));
    {
        const int version = m_version->itemIndex();  // the version keeps its choice
        // setTexts refills the group; blocking it keeps the refill from emitting a change while
        // the saved index is put back.
        const QSignalBlocker block(m_version);
        m_version->setTexts(S::VersionGroup, S::Versions, l);
        m_version->setItemIndex(version);
    }
    m_version->setHint(LangStr(S::VersionGroupHint, l));
    m_note->setText(LangStr(S::VersionNote, l));
    m_fieldCountLabel->setText(LangStr(S::FieldCount, l));
    m_fieldCount->setToolTip(LangStr(S::FieldCountHint, l));
    {
        // The previous flag value is restored afterwards, so a caller that had already set it
        // stays silenced.
        const bool wasSetting = m_settingFields;
        m_settingFields = true;  // refilling the items is no choice of the user
        for (std::size_t i = 0; i < m_fields.size(); ++i) {
            QComboBox *box = m_fields[i];
            // The current choice survives clear(). A box that had no items yet reports -1, which
            // becomes 0, the empty item. FieldContents must list the contents in BoxContents'
            // order, or ContentOf maps the items to the wrong tags.
            const int index = box->currentIndex();
            box->clear();
            box->addItem(QString());
            for (const TLangText &content : S::FieldContents)
                box->addItem(LangStr(content, l));
            box->setCurrentIndex(std::max(index, 0));
            box->setToolTip(LangStr(S::FieldHints[i], l));
            // %1 gets the position plus one, so box i = 2 is labelled "Data field 3".
            m_fieldLabels[i]->setText(LangStr(S::DataField, l).arg(i + 1));
        }
        m_settingFields = wasSetting;
    }
    m_signLabel->setText(LangStr(S::CutOffSign, l));
    m_nameGenreLabel->setText(LangStr(S::Genre, l));
    m_nameCommentLabel->setText(LangStr(S::Comment, l));
    for (QPushButton *b : {m_deleteAlbum, m_deleteName})
        b->setText(LangStr(S::DeleteEntries, l));
    // Runs after every tooltip above is set, so the status tips get the new language's hints.
    CopyHintsToStatusTips(this);
}

// Swaps the single artist edit and the artist list in their shared cell; the grid is found through
// the tab widget's layout.
void TMP3TagAdjustments::artistListToggled(bool on)
{
    m_artist->setVisible(!on);
    m_artists->setVisible(on);
    if (auto *grid = qobject_cast<QGridLayout *>(m_artists->parentWidget()->layout()))
        grid->setRowStretch(1, on ? 1 : 0);
}

void TMP3TagAdjustments::fieldCountChanged()
{
    // Hidden boxes keep their index, but Params reports TagField::None for every position from
    // count on. With count 3, boxes 0 to 2 are shown.
    const int count = m_fieldCount->value();
    for (int i = 0; i < 5; ++i) {
        m_fields[std::size_t(i)]->setVisible(i < count);
        m_fieldLabels[std::size_t(i)]->setVisible(i < count);
    }
    // A cut-off sign separates fields, so it is enabled only from two fields on.
    m_sign->setEnabled(count >= 2);
}

// Rejects a tag already chosen in another shown box. With count 3, field 1 on Artist and Artist
// picked in field 3, the message appears and field 3 goes back to empty. Boxes beyond the field
// count aren't checked.
void TMP3TagAdjustments::fieldChosen(int position)
{
    if (m_settingFields)
        return;
    QComboBox *box = m_fields[std::size_t(position)];
    const TagField chosen = ContentOf(box->currentIndex());
    if (chosen == TagField::None)
        return;
    for (int i = 0; i < m_fieldCount->value(); ++i) {
        if (i == position || ContentOf(m_fields[std::size_t(i)]->currentIndex()) != chosen)
            continue;
        // The fallback dialog sink exists only for this call; a sink set through setMessageSink is
        // used instead when present.
        GuiMessageSink own(this);
        MessageSink *sink = m_sink ? m_sink : &own;
        sink->LangMessageDlg(MP3TagTexts::CheckText(MP3TagCheck::FieldUsedTwice, textLanguage()), mtInformation,
                             mbOK, m_language);
        // Resetting to item 0 would call fieldChosen again; the flag makes that call return at
        // once.
        m_settingFields = true;
        box->setCurrentIndex(0);
        m_settingFields = false;
        return;
    }
}

void TMP3TagAdjustments::deleteEntries()
{
    // Only the active tab is cleared. The album tab keeps its version choice and its artist-list
    // check box.
    if (m_tabs->currentIndex() == 0) {
        for (QLineEdit *e : {m_album, m_artist, m_year, m_comment})
            e->clear();
        m_artists->clear();
        m_titles->clear();
        m_genre->setCurrentIndex(0);
        return;
    }
    // Boxes are reset under the flag. Setting the count to 1 then reaches fieldCountChanged
    // through valueChanged, which hides boxes 2 to 5 and disables the sign.
    m_settingFields = true;
    for (QComboBox *box : m_fields)
        box->setCurrentIndex(0);
    m_settingFields = false;
    m_nameGenre->setCurrentIndex(0);
    m_nameComment->clear();
    m_sign->clear();
    m_fieldCount->setValue(1);
}

MP3TagParams TMP3TagAdjustments::Params() const
{
    MP3TagParams p;
    p.Mode = m_tabs->currentIndex() == 0 ? MP3TagMode::Album : MP3TagMode::Filename;
    p.Album = m_album->text();
    p.Artist = m_artist->text();
    p.UseArtistList = m_useArtistList->isChecked();
    // Both the single artist and the artist list are read whatever UseArtistList says.
    p.Artists = linesOf(m_artists);
    p.Titles = linesOf(m_titles);
    p.Year = m_year->text();
    // The empty genre item yields an empty string.
    p.Genre = m_genre->currentText();
    p.Comment = m_comment->text();
    p.Version10 = m_version->itemIndex() == 0;
    p.FieldCount = m_fieldCount->value();
    for (int i = 0; i < 5; ++i)
        p.Fields[std::size_t(i)] = i < p.FieldCount ? ContentOf(m_fields[std::size_t(i)]->currentIndex()) : TagField::None;
    p.CutOffSign = m_sign->text();
    p.NameGenre = m_nameGenre->currentText();
    p.NameComment = m_nameComment->text();
    return p;
}

void TMP3TagAdjustments::setParams(const MP3TagParams &p)
{
    m_tabs->setCurrentIndex(p.Mode == MP3TagMode::Album ? 0 : 1);
    m_album->setText(p.Album);
    m_artist->setText(p.Artist);
    // Changing the check emits toggled, which swaps the artist edit and list through
    // artistListToggled.
    m_useArtistList->setChecked(p.UseArtistList);
    m_artists->setPlainText(p.Artists.join(u'\n'));
    m_titles->setPlainText(p.Titles.join(u'\n'));
    m_year->setText(p.Year);
    // A genre not in the list makes findText return -1, which falls back to the empty item.
    m_genre->setCurrentIndex(std::max(0, m_genre->findText(p.Genre)));
    m_comment->setText(p.Comment);
    m_version->setItemIndex(p.Version10 ? 0 : 1);
    // QSpinBox clamps the value into 1 to 5. All five boxes are then set, hidden ones too, under
    // the flag, so loading a layout raises no duplicate messages.
    m_fieldCount->setValue(p.FieldCount);
    m_settingFields = true;
    for (int i = 0; i < 5; ++i)
        m_fields[std::size_t(i)]->setCurrentIndex(BoxIndexOf(p.Fields[std::size_t(i)]));
    m_settingFields = false;
    // Cut to one character to match the edit's maximum length.
    m_sign->setText(p.CutOffSign.left(1));
    m_nameGenre->setCurrentIndex(std::max(0, m_nameGenre->findText(p.NameGenre)));
    m_nameComment->setText(p.NameComment);
}

} // namespace varnelle
