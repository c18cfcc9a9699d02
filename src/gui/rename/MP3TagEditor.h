#pragma once
// The tag editor of the MP3 tab: the ID3 tag of the current MP3 file, shown, changed, saved or
// removed. One tag of 128 bytes is read or written per call, so it runs on this thread.

#include "core/common/LangText.h"
#include "core/rename/ID3Tag.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace varnelle {

class MessageSink;
class RadioGroup;

class MP3TagEditor : public QWidget
{
    Q_OBJECT
public:
    explicit MP3TagEditor(QWidget *parent = nullptr);

    void setLanguage(TLanguage language);
    /// Where questions and failures go; nullptr: the program's own dialogs. Not owned.
    void setMessageSink(MessageSink *sink) { m_sink = sink; }

    /// Fills the editor with the tag of `file` (unsaved changes are offered for saving first); a
    /// file that is not an MP3 file empties and disables it. reRead reads a file shown already.
    void ShowTagOf(const QString &file, bool reRead);
    /// Writes the shown values into the current file's tag.
    void SaveTagChanges();
    /// Asks, then cuts the tag off the current file and shows it again.
    void RemoveTagOfCurrent();

    /// The file shown (empty: none).
    QString currentFile() const { return m_file; }
    bool changed() const { return m_changed; }
    /// The values as the controls hold them.
    ID3Fields shownFields() const;

private:
    void build();
    void setEditable(bool on);
    void clearVersion();
    void markChanged();
    void versionChosen();
    MessageSink &sink();

    TLanguage m_language = lgGerman;
    MessageSink *m_sink = nullptr;
    std::unique_ptr<MessageSink> m_ownSink;
    TID3Tag m_tag;
    QString m_file;
    bool m_changed = false;
    bool m_filling = false;

    QLabel *m_titleLabel, *m_artistLabel, *m_albumLabel, *m_yearLabel, *m_commentLabel, *m_genreLabel, *m_trackLabel;
    QLineEdit *m_title, *m_artist, *m_album, *m_year, *m_comment;
    QComboBox *m_genre;
    QSpinBox *m_track;
    RadioGroup *m_version;
    QPushButton *m_save, *m_remove;
};

} // namespace varnelle
