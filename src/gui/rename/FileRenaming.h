#pragma once
// The file rename tool: the layer tabs with their settings, the destination controls, the live
// preview and the rename run. The work itself is done by FileRenameRun's steps and their jobs.

#include "core/common/Allgemein.h"
#include "core/rename/RenameSettings.h"

#include <QStringList>
#include <QWidget>
#include <initializer_list>
#include <memory>

namespace varnelle {

class ExplorerList;
class MessageSink;
class TFilenamePreview;
class TFileList;
class TMP3TagAdjustments;

/// A set of layer tabs (`rlGeneral`, `rlFunctions`, `rlTTF`, `rlMP3`).
class TSetRenameLayers
{
public:
    constexpr TSetRenameLayers() = default;
    constexpr TSetRenameLayers(std::initializer_list<TRenameLayer> layers)
    {
        for (TRenameLayer l : layers)
            m_bits |= bit(l);
    }
    constexpr bool contains(TRenameLayer layer) const { return (m_bits & bit(layer)) != 0; }
    constexpr void insert(TRenameLayer layer) { m_bits |= bit(layer); }
    constexpr void remove(TRenameLayer layer) { m_bits &= ~bit(layer); }
    constexpr bool isEmpty() const { return m_bits == 0; }
    constexpr bool operator==(const TSetRenameLayers &) const = default;

private:
    static constexpr quint8 bit(TRenameLayer layer) { return quint8(1u << unsigned(layer)); }
    quint8 m_bits = 0;
};

class TFileRename : public QWidget
{
    Q_OBJECT

public:
    explicit TFileRename(QWidget *parent = nullptr);
    ~TFileRename() override;

    // --- published properties ---

    /// Extra entries for the two extension boxes, after the built-in presets.
    QStringList AdditionalFileExt() const;
    void setAdditionalFileExt(const QStringList &extensions);
    /// Order of day and month in the own-date field of "Date / Time".
    TDateFormat DateFormat() const;
    void setDateFormat(TDateFormat format);
    /// File names of the rename libraries offered by "External Renaming Function".
    QStringList DllList() const;
    void setDllList(const QStringList &list);
    /// Masks of the recursive collection, separated by "|".
    QString FileExtFilter() const;
    void setFileExtFilter(const QString &filter);
    /// The explicit file list used when "File List" is checked; not owned.
    TFileList *FileList() const;
    void setFileList(TFileList *list);
    /// The preview that shows the old and new names; not owned.
    TFilenamePreview *FilenamePreview() const;
    void setFilenamePreview(TFilenamePreview *preview);
    /// Re-labels every caption, hint and radio item; radio groups fall back to their first item.
    TLanguage Language() const;
    void setLanguage(TLanguage language);
    /// Offers the "Logical Sorting" box; false hides and unchecks it.
    bool LogicalSorting() const;
    void setLogicalSorting(bool on);
    /// The tag editor of the MP3 layer; not owned.
    TMP3TagAdjustments *MP3TagAdjustments() const;
    void setMP3TagAdjustments(TMP3TagAdjustments *editor);
    /// File name of the protocol (undo) file inside WorkingDirectory.
    QString ProtocolFile() const;
    void setProtocolFile(const QString &name);
    /// Which layer tabs are shown.
    TSetRenameLayers RenameLayers() const;
    void setRenameLayers(TSetRenameLayers layers);
    /// The preselected start value of "Set startvalue to preselected value".
    int StartConst() const;
    void setStartConst(int value);
    /// The explorer list the selection and the current folder come from; not owned.
    ExplorerList *VirtualExplorerEasyListview() const;
    void setVirtualExplorerEasyListview(ExplorerList *list);
    /// Folder of the protocol file; a trailing "/" is added.
    QString WorkingDirectory() const;
    void setWorkingDirectory(const QString &folder);

    // --- commands (user-interface thread) ---

    /// Gathers, computes, asks and renames / moves / copies on a worker (returns at once; the
    /// tool's controls wait meanwhile); fires OnRename after a confirmed run.
    void RenameFiles();
    /// Reverts the last rename run from the protocol file on a worker; fires OnUndo.
    void Undo();
    /// The rename record was reverted (by Undo or by the window's undo): the file list takes back
    /// the moves of the last run whose files went back, and the preview is computed again.
    void FilesReverted();
    /// Reverts the last sort by artist on a worker; fires OnUndo.
    void UndoSort();
    /// Moves (or copies) the gathered MP3 files into one folder per artist under the destination
    /// on a worker, after a question; fires OnSort after a confirmed run.
    void SortByArtist();
    /// The bulk tag writer with the settings of the attached adjustments panel, on a worker.
    void WriteID3Tags();
    /// The tag editor of the MP3 tab: show a file's tag, save the shown values, remove the tag.
    void ShowTagOf(const QString &file, bool reRead);
    void SaveTagChanges();
    void RemoveTagOfCurrent();
    /// Recomputes the names on a worker and shows them in the preview while "Preview" is down;
    /// a change of the settings does the same after a short delay.
    void UpdatePreview();
    /// A preview, run or undo is pending or running (the tool's work happens off this thread).
    bool isWorking() const;

    // --- state the main window reads and switches ---

    /// The layer tab shown.
    TRenameLayer ActiveLayer() const;
    void setActiveLayer(TRenameLayer layer);
    /// The explorer filter of the active tab: "*.*", "*.ttf" or the music files'
    /// "*.mp3|*.mp+|*.flac|*.ogg|*.opus|*.m4a".
    QString CurrentFileExtFilter() const;
    /// The "Preview" toggle button; switching it behaves like a click.
    bool PreviewActive() const;
    void setPreviewActive(bool down);
    /// The "File List" box; switching it behaves like a click.
    bool UseFileList() const;
    void setUseFileList(bool on);
    /// The "Search Directories Recursive" box.
    bool SearchRecursive() const;
    /// The MP3 layer's toggle of the adjustments panel ("Show possible adjustments").
    bool ID3TagsActive() const;
    void setID3TagsActive(bool on);
    /// The file the TTF and MP3 tabs show information about (empty: none).
    void SetCurrentFile(const QString &path);
    QString CurrentFile() const;

    /// The operation of the General layer ("Options").
    TRenameOption Option() const;
    void setOption(TRenameOption option);
    /// The settings as the controls hold them.
    TRenameSettings Settings() const;

    /// Where messages and questions go; nullptr means the program's own dialogs. Not owned.
    void setMessageSink(MessageSink *sink);
    MessageSink *messageSink() const;

    /// The lists of the last preview or run.
    const QStringList &FOldNames() const;
    const QStringList &FNewNames() const;
    int LastNumberEnding() const;

    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void OnRename(bool undoPossible);
    void OnSort(bool undoPossible);
    void OnUndo();
    void OnPreviewClick(bool activated);
    void OnUseFileListClick(bool activated);
    void OnPageControlChange(const QString &fileExtFilter);
    void OnID3TagsClick(bool activated);

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace varnelle
