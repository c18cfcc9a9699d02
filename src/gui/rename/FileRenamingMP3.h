#pragma once
// The bulk tag writer's settings (TMP3TagAdjustments): album data typed by the user, or the
// layout of the data fields in the file names. The rename tool reads them when "Set ID3 Tags"
// runs; the window shows the panel in the right pane while the MP3 tab asks for it.

#include "core/common/LangText.h"
#include "core/rename/MP3TagParams.h"

#include <QWidget>
#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;

namespace varnelle {

class MessageSink;
class RadioGroup;

class TMP3TagAdjustments : public QWidget
{
    Q_OBJECT
public:
    explicit TMP3TagAdjustments(QWidget *parent = nullptr);

    /// Captions in German or English (the other languages show the English ones).
    TLanguage Language() const { return m_language; }
    void setLanguage(TLanguage language);

    /// The settings as the controls hold them; the active tab is the mode.
    MP3TagParams Params() const;
    /// Shows the settings (tests and the screenshots fill the panel with this).
    void setParams(const MP3TagParams &params);

    /// "Delete Entries" of the active tab.
    void deleteEntries();

    /// Where the "already used" message goes; nullptr: the program's own dialog. Not owned.
    void setMessageSink(MessageSink *sink) { m_sink = sink; }

private:
    QWidget *buildAlbumTab();
    QWidget *buildFilenameTab();
    void relabel();
    void artistListToggled(bool on);
    void fieldCountChanged();
    void fieldChosen(int position);
    TLanguage textLanguage() const;

    TLanguage m_language = lgGerman;
    MessageSink *m_sink = nullptr;
    QTabWidget *m_tabs;
    // album tab
    QLabel *m_albumLabel, *m_artistLabel, *m_titleLabel, *m_yearLabel, *m_genreLabel, *m_commentLabel, *m_note;
    QLineEdit *m_album, *m_artist, *m_year, *m_comment;
    QCheckBox *m_useArtistList;
    QPlainTextEdit *m_artists, *m_titles;
    QComboBox *m_genre;
    RadioGroup *m_version;
    QPushButton *m_deleteAlbum;
    // file-name tab
    QLabel *m_fieldCountLabel, *m_signLabel, *m_nameGenreLabel, *m_nameCommentLabel;
    std::array<QLabel *, 5> m_fieldLabels{};
    QSpinBox *m_fieldCount;
    std::array<QComboBox *, 5> m_fields{};
    QLineEdit *m_sign, *m_nameComment;
    QComboBox *m_nameGenre;
    QPushButton *m_deleteName;
    bool m_settingFields = false;
};

} // namespace varnelle
