#pragma once
// The IPTC page of the JPEG page: one editable row per field of the picture, the headline and
// creation date above them, the tag picker and writing the picture with the edited fields.

#include "core/common/Allgemein.h"
#include "core/info/IptcReader.h"
#include "core/info/PictureSave.h"
#include "gui/common/LatestRead.h"

#include <QWidget>
#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace varnelle {

class MessageSink;

/// The IPTC data of a picture as the page holds it.
struct IptcPageData
{
    QString path;
    bool hasIptc = false;
    std::vector<IptcEntry> entries;
};

/// Where a save goes, once the user's answers allowed it.
struct PictureSaveChoice
{
    QString target;
    bool overwrite = false;
};

class IptcPage : public QWidget
{
    Q_OBJECT
public:
    /// Shows the save dialog with folder and name; false when the user aborted. On true the two
    /// hold the folder and the name the user chose.
    using ShowSaveDialog = std::function<bool(QString &folder, QString &name)>;

    explicit IptcPage(QWidget *parent = nullptr);
    ~IptcPage() override;

    /// Reads the picture's IPTC data on a worker and rebuilds the rows (BuildIptcRows).
    void build(const QString &path);
    void setLanguage(TLanguage language);
    void setMessageSink(MessageSink *sink) { m_sink = sink; }

    const IptcPageData &data() const { return m_data; }
    /// Takes the rows' texts into the data (each row's value of its field).
    void storeRows();
    QList<QLineEdit *> rowEdits() const { return m_edits; }
    QList<QLabel *> rowLabels() const { return m_labels; }
    QLabel *leftHeader() const { return m_left; }
    QLabel *rightHeader() const { return m_right; }
    QPushButton *chooseButton() const { return m_choose; }
    QPushButton *writeButton() const { return m_write; }
    bool busy() const;

    /// The save dialog's acceptance logic: asks through the sink as the questions come up.
    static std::optional<PictureSaveChoice> AskTarget(const QString &source, const ShowSaveDialog &show,
                                                      MessageSink *sink, TLanguage language);
    /// Replaces the save dialog (tests).
    void setSaveDialog(ShowSaveDialog show) { m_showDialog = std::move(show); }

    /// The tag picker (TTagPickDlg) and its outcome.
    void chooseTags();
    void applyChoice(const QStringList &usedTags);
    /// "Write Tags ...": asks for the target and writes the picture on a worker.
    void writeTags();

Q_SIGNALS:
    void built(const QString &path);
    /// The picture was written (or not: `ok` false, the message was shown).
    void written(const QString &target, bool ok);

private:
    void showData(const IptcPageData &data);
    void rebuildRows();
    bool showSaveDialog(QString &folder, QString &name);

    TLanguage m_language = lgGerman;
    MessageSink *m_sink = nullptr;
    IptcPageData m_data;
    QLabel *m_title = nullptr;
    QLabel *m_left = nullptr;
    QLabel *m_right = nullptr;
    QWidget *m_rowsHost = nullptr;
    QVBoxLayout *m_rowsLayout = nullptr;
    QList<QLabel *> m_labels;
    QList<QLineEdit *> m_edits;
    QPushButton *m_choose = nullptr;
    QPushButton *m_write = nullptr;
    ShowSaveDialog m_showDialog;
    LatestRead<IptcPageData> m_read;
    std::unique_ptr<Job<Expected<qint64, PictureSaveFailure>>> m_writing;
};

} // namespace varnelle
