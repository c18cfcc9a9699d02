/*
 * Builds a grid of text fields, a genre list, a track spin box and a two-item version group around
 * one TID3Tag, and moves values between that tag and the controls. ShowTagOf fills the controls
 * with m_filling set, so the change signals this causes do not count as edits. Edits by the user
 * go through markChanged, which sets m_changed and enables the save button. SaveTagChanges writes
 * shownFields into the tag, and RemoveTagOfCurrent strips the tag and shows the file again.
 * Questions and failures go to the sink set from outside, or to the editor's own GuiMessageSink
 * when none is set.
 */
#include "gui/rename/MP3TagEditor.h"

#include "core/common/FileTypes.h"
#include "core/rename/ID3Genres.h"
#include "core/rename/MP3TagTexts.h"
#include "core/rename/MusicTag.h"
#include "gui/common/RadioGroup.h"
#include "gui/common/StatusTips.h"
#include "gui/common/itDialogs.h"
#include "gui/rename/FileRenamingMP3Strings.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>

namespace varnelle {

namespace S = MP3Strings;

// build must run before setLanguage, which texts the widgets it creates; ShowTagOf with an empty
// name then starts the editor with empty, disabled fields, no version checked and save disabled.
MP3TagEditor::MP3TagEditor(QWidget *parent) : QWidget(parent), m_ownSink(std::make_unique<GuiMessageSink>(this))
{
    setObjectName(QStringLiteral("MP3TagEditor"));
    build();
    setLanguage(m_language);
    ShowTagOf(QString(), false);
}

void MP3TagEditor::build()
{
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(2, 2, 2, 2);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(2);
    // textEdited fires only for typing, not for setText, so text fields never mark a change while
    // ShowTagOf fills them.
    auto edit = [this](const char *name) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QLatin1String(name));
        e->setMaxLength(30);
        connect(e, &QLineEdit::textEdited, this, &MP3TagEditor::markChanged);
        return e;
    };
    m_titleLabel = new QLabel(this);
    m_title = edit("EditTitle");
    m_artistLabel = new QLabel(this);
    m_artist = edit("EditArtist");
    m_albumLabel = new QLabel(this);
    m_album = edit("EditAlbum");
    m_yearLabel = new QLabel(this);
    m_year = edit("EditYear");
    // Overrides the 30 characters set by edit; the validator lets through digits only, and also an
    // empty year.
    m_year->setMaxLength(4);
    m_year->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), m_year));
    m_commentLabel = new QLabel(this);
    m_comment = edit("EditComment");
    m_genreLabel = new QLabel(this);
    m_genre = new QComboBox(this);
    m_genre->setObjectName(QStringLiteral("ComboBoxGenre"));
    QStringList genres = ID3GenreNames();
    genres.sort(Qt::CaseInsensitive);
    // The empty first item stands for no genre; ShowTagOf falls back to it for a genre that is not
    // in the list.
    m_genre->addItem(QString());
    m_genre->addItems(genres);
    m_genre->setMaxVisibleItems(20);
    // currentIndexChanged also fires on setCurrentIndex from code, so this connection relies on
    // the m_filling guard in markChanged.
    connect(m_genre, &QComboBox::currentIndexChanged, this, &MP3TagEditor::markChanged);
    m_trackLabel = new QLabel(this);
    m_track = new QSpinBox(this);
    m_track->setObjectName(QStringLiteral("SpinEditTrack"));
    m_track->setRange(0, 255);
    if (auto *box = m_track->findChild<QLineEdit *>())
        box->setReadOnly(true);  // up/down only
    connect(m_track, &QSpinBox::valueChanged, this, &MP3TagEditor::markChanged);
    m_version = new RadioGroup(QStringLiteral("RadioGroupID3Version"), 2, 2, this);
    connect(m_version, &RadioGroup::itemChanged, this, &MP3TagEditor::versionChosen);
    m_save = new QPushButton(this);
    m_save->setObjectName(QStringLiteral("ButtonSaveChanges"));
    connect(m_save, &QPushButton::clicked, this, &MP3TagEditor::SaveTagChanges);
    m_remove = new QPushButton(this);
    m_remove->setObjectName(QStringLiteral("ButtonRemoveTag"));
    connect(m_remove, &QPushButton::clicked, this, &MP3TagEditor::RemoveTagOfCurrent);

    // Title, artist, album and comment take rows 0 to 3 across columns 1 to 3; year and track
    // share row 4 and genre takes row 5, so the stretch below goes to row 6 and keeps the rows at
    // the top.
    const std::pair<QLabel *, QWidget *> rows[] = {{m_titleLabel, m_title},     {m_artistLabel, m_artist},
                                                   {m_albumLabel, m_album},     {m_commentLabel, m_comment}};
    int row = 0;
    for (const auto &[label, field] : rows) {
        grid->addWidget(label, row, 0);
        grid->addWidget(field, row++, 1, 1, 3);
    }
    grid->addWidget(m_yearLabel, row, 0);
    grid->addWidget(m_year, row, 1);
    grid->addWidget(m_trackLabel, row, 2);
    grid->addWidget(m_track, row++, 3);
    grid->addWidget(m_genreLabel, row, 0);
    grid->addWidget(m_genre, row++, 1, 1, 3);
    // Column 4 holds the version group over rows 0 to 2, then the save button on row 3 and the
    // remove button on row 4.
    grid->addWidget(m_version, 0, 4, 3, 1);
    grid->addWidget(m_save, 3, 4);
    grid->addWidget(m_remove, 4, 4);
    grid->setColumnStretch(1, 2);
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(row, 1);
}

MessageSink &MP3TagEditor::sink()
{
    // A sink set through setMessageSink wins; otherwise the one created in the constructor
    // answers.
    return m_sink ? *m_sink : *m_ownSink;
}

void MP3TagEditor::setLanguage(TLanguage l)
{
    m_language = l;
    const std::pair<QLabel *, const TLangText *> labels[] = {
        {m_titleLabel, &S::Title},     {m_artistLabel, &S::Artist}, {m_albumLabel, &S::Album}, {m_yearLabel, &S::Year},
        {m_commentLabel, &S::Comment}, {m_genreLabel, &S::Genre},   {m_trackLabel, &S::Track}};
    for (const auto &[label, text] : labels)
        label->setText(LangStr(*text, l));
    const std::pair<QWidget *, const TLangText *> hints[] = {
        {m_title, &S::TitleHint},     {m_artist, &S::ArtistHint}, {m_album, &S::AlbumHint}, {m_year, &S::YearHint},
        {m_comment, &S::CommentHint}, {m_genre, &S::GenreHint},   {m_track, &S::TrackHint}};
    for (const auto &[widget, text] : hints)
        widget->setToolTip(LangStr(*text, l));
    {
        // the version keeps its selection when the language changes
        const int version = m_version->itemIndex();
        // The blocker keeps setTexts and setItemIndex from reaching versionChosen, so a language
        // change never marks the tag as changed.
        const QSignalBlocker block(m_version);
        m_version->setTexts(S::TagGroup, S::Versions, l);
        m_version->setItemIndex(version);
        // With no MP3 shown, or with nothing selected before, the group ends with no checked item
        // whatever setItemIndex did.
        if (m_file.isEmpty() || version < 0)
            clearVersion();
    }
    m_version->setHint(LangStr(S::TagGroupHint, l));
    m_save->setText(LangStr(S::SaveChanges, l));
    m_remove->setText(LangStr(S::RemoveTag, l));
    // Runs after every tooltip above is set, so it works on the hints of the new language.
    CopyHintsToStatusTips(this);
}

// Without a file no version is selected: the group gives up its one checked item for a moment.
void MP3TagEditor::clearVersion()
{
    // An exclusive QButtonGroup will not uncheck its checked button, so exclusivity is off while
    // the buttons are cleared.
    QButtonGroup *group = m_version->group();
    group->setExclusive(false);
    for (QAbstractButton *b : group->buttons())
        b->setChecked(false);
    group->setExclusive(true);
}

void MP3TagEditor::setEditable(bool on)
{
    // m_save is left out: only markChanged enables it, and ShowTagOf and SaveTagChanges disable
    // it.
    for (QWidget *w : std::initializer_list<QWidget *>{m_title, m_artist, m_album, m_year, m_comment, m_genre,
                                                       m_track, m_version, m_remove})
        w->setEnabled(on);
}

void MP3TagEditor::markChanged()
{
    if (m_filling)
        return;
    m_changed = true;
    m_save->setEnabled(true);
}

void MP3TagEditor::versionChosen()
{
    // The track is editable only for version item 1; item 0 is the one shownFields reports as
    // Version10.
    m_track->setEnabled(!m_file.isEmpty() && m_version->itemIndex() == 1);
    markChanged();
}

void MP3TagEditor::ShowTagOf(const QString &file, bool reRead)
{
    // Before another file is shown, unsaved edits of the shown MP3 are offered for saving; any
    // answer but Yes drops them.
    if (m_changed && !m_file.isEmpty() &&
        sink().LangMessageDlg(LangStr(MP3TagTexts::SaveQuestion, m_language), mtConfirmation, mbYes | mbNo,
                              m_language) == mrYes)
        SaveTagChanges();
    // Stays set until the end of the refill, so each setter below leaves m_changed and the save
    // button alone.
    m_filling = true;
    // Other music files show their own tags; only MP3 files are written.
    const bool music = !file.isEmpty() && IsMusicName(file);
    // A music file that is not an MP3 still shows its tag, but m_file stays empty, so the fields
    // are disabled and saving and removing do nothing.
    const bool mp3 = music && IsMP3Name(file);
    m_file = mp3 ? file : QString();
    ID3Fields f;
    if (music) {
        // a read error shows the file as untagged (the component never keeps old values)
        if (m_tag.FileName() != file)
            m_tag.SetFileName(file);
        else if (reRead)
            m_tag.ReRead();
        f = m_tag.Fields();
    }
    m_title->setText(f.Title);
    m_artist->setText(f.Artist);
    m_album->setText(f.Album);
    m_year->setText(f.Year);
    m_comment->setText(f.Comment);
    // findText returns -1 for an unknown genre, and std::max turns that into 0, the empty item.
    m_genre->setCurrentIndex(std::max(0, m_genre->findText(f.Genre, Qt::MatchFixedString)));
    // A track that is not a number converts to 0.
    m_track->setValue(f.Track.toInt());
    {
        const QSignalBlocker block(m_version);
        if (music)
            m_version->setItemIndex(f.Version10 ? 0 : 1);
        else
            clearVersion();
    }
    setEditable(mp3);
    // For a version 1.0 tag the track is disabled and shows 0, which shownFields also reports.
    m_track->setEnabled(mp3 && !f.Version10);
    if (mp3 && f.Version10)
        m_track->setValue(0);
    m_save->setEnabled(false);
    m_changed = false;
    m_filling = false;
}

ID3Fields MP3TagEditor::shownFields() const
{
    ID3Fields f;
    f.Title = m_title->text();
    f.Artist = m_artist->text();
    f.Album = m_album->text();
    f.Year = m_year->text();
    f.Comment = m_comment->text();
    f.Genre = m_genre->currentText();
    f.Version10 = m_version->itemIndex() == 0;
    // Under Version10 the track is always "0", whatever the spin box holds.
    f.Track = QString::number(f.Version10 ? 0 : m_track->value());
    return f;
}

void MP3TagEditor::SaveTagChanges()
{
    if (m_file.isEmpty())
        return;
    const ID3Fields f = shownFields();
    m_tag.SetTitle(f.Title);
    m_tag.SetArtist(f.Artist);
    m_tag.SetAlbum(f.Album);
    m_tag.SetYear(f.Year);
    m_tag.SetGenre(f.Genre);
    m_tag.SetTrack(f.Track);
    m_tag.SetComment(f.Comment);
    m_tag.SetVersion10(f.Version10);
    // The editor counts as unchanged even when Save fails; the failure is only reported to the
    // user through the sink.
    m_save->setEnabled(false);
    m_changed = false;
    if (const ID3Outcome saved = m_tag.Save(); !saved.ok())
        sink().LangMessageDlg(MP3TagTexts::WriteFailureText(m_file, saved.status, true, m_language), mtInformation,
                              mbOK, m_language);
}

void MP3TagEditor::RemoveTagOfCurrent()
{
    if (m_file.isEmpty())
        return;
    if (sink().LangMessageDlg(LangStr(MP3TagTexts::RemoveQuestion, m_language), mtConfirmation, mbYes | mbNo,
                              m_language) != mrYes)
        return;
    RemoveMusicTag(m_file);
    m_changed = false;  // the removal replaces whatever was typed
    // m_changed is false here, so ShowTagOf asks no save question; reRead reads the same file
    // again, because its name has not changed.
    ShowTagOf(m_file, true);
}

} // namespace varnelle
