#pragma once
// The options dialog: start folders, working folder, protocol file, formats, hidden items,
// thumbnail and hint settings, and the list of linked rename libraries ("DLL_Liste.txt").

#include "core/common/Allgemein.h"

#include "gui/common/LocalizedDialog.h"

#include <QStringList>
#include <functional>
#include <initializer_list>
#include <vector>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLayout;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QSpinBox;
class QTabWidget;
class QToolButton;
class QVBoxLayout;

namespace varnelle {

struct TSettings;

class TFormOptionen : public LocalizedDialog
{
    Q_OBJECT
public:
    /// `settings` is edited on OK and must outlive the dialog; `programFolder` (trailing "/")
    /// is where the available libraries are listed. Loads the linked-library list at once.
    TFormOptionen(TSettings *settings, const QString &programFolder, QWidget *parent = nullptr);

    /// After OK has stored the values: hand them to the tools and views.
    std::function<void()> OnApply;
    /// After the linked-library list changed: the rename tool's new `DllList`.
    std::function<void(const QStringList &)> OnDllListChanged;

    /// The linked libraries, sorted.
    QStringList LinkedDlls() const;
    /// Reads WorkingDirectory + "DLL_Liste.txt" into the linked list (errors ignored).
    void LoadDllList();
    /// Writes the linked list to WorkingDirectory + "DLL_Liste.txt" (errors ignored).
    void SaveDllList() const;
    /// Fills "Available DLLs" with the shared objects of the program folder.
    void FillAvailableDlls();
    /// "Add DLL" / "Remove DLL".
    void AddDll();
    void RemoveDlls();
    /// The "..." button of a folder box: 0 left start, 1 right start, 2 working folder.
    void ChooseFolder(int box);
    /// OK: take over, store, apply, close.
    void Confirm();

    // Controls, named as in the dialog's design.
    QTabWidget *PageControl = nullptr;
    QLineEdit *EditStartLinks = nullptr;
    QLineEdit *EditStartRechts = nullptr;
    QLineEdit *EditArbeitsverzeichnis = nullptr;
    QLineEdit *EditProtokolldatei = nullptr;
    QLineEdit *EditStartwert = nullptr;
    QPlainTextEdit *MemoExtensions = nullptr;
    QPlainTextEdit *MemoMasks = nullptr;
    QGroupBox *RadioGroupDatum = nullptr;
    QGroupBox *RadioGroupZeit = nullptr;
    QButtonGroup *DatumButtons = nullptr;
    QButtonGroup *ZeitButtons = nullptr;
    QCheckBox *CheckShowHidden = nullptr;
    QCheckBox *CheckHiddenTools = nullptr;
    QCheckBox *CheckThumbLinks = nullptr;
    QCheckBox *CheckThumbRechts = nullptr;
    QSpinBox *SpinHintSize = nullptr;
    QSlider *TrackTransparenz = nullptr;
    QCheckBox *CheckUseExif = nullptr;
    QCheckBox *CheckHideCaption = nullptr;
    QCheckBox *CheckDetails = nullptr;
    QCheckBox *CheckLoadAll = nullptr;
    QSlider *TrackBreite = nullptr;
    QSlider *TrackHoehe = nullptr;
    QCheckBox *CheckUseCache = nullptr;
    QGroupBox *RadioGroupStorage = nullptr;
    QButtonGroup *StorageButtons = nullptr;
    QCheckBox *CheckCompressed = nullptr;
    QListWidget *ListLinked = nullptr;
    QListWidget *ListAvailable = nullptr;
    QPushButton *BtnAddDll = nullptr;
    QPushButton *BtnRemoveDll = nullptr;
    QPushButton *BitBtnOK = nullptr;
    QPushButton *BitBtnAbort = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void relabel(TLanguage language) override;
    void confirm() override { Confirm(); }

private:
    // Builders of the dialog, one per page or section; the texts are set by relabel().
    void Label(QLabel *w, const TLangText &text);
    void Label(QAbstractButton *w, const TLangText &text);
    void Title(QGroupBox *w, const TLangText &text);
    void BuildTitle();
    void RadioGroup(QGroupBox *&group, QButtonGroup *&buttons, const TLangText &caption,
                    std::initializer_list<const TLangText *> items);
    void AddFolderRow(QGridLayout *grid, int row, QLineEdit *&edit, const TLangText &caption, int box);
    QLayout *BuildMemos();
    QLayout *BuildFormats();
    QWidget *BuildBasicPage();
    QGroupBox *BuildPopupGroup();
    void AddSizeSlider(QVBoxLayout *layout, QSlider *&slider, const TLangText &caption);
    QWidget *BuildInnerThumbsTab();
    QWidget *BuildInnerCacheTab();
    QWidget *BuildThumbnailPage();
    QWidget *BuildDllPage();
    QWidget *BuildButtonStrip();
    void WireSignals();

    void FillFromSettings();
    void DllListChanged();
    QLineEdit *FolderBox(int box) const;

    TSettings *FSettings;
    QString FProgramFolder;
    QLabel *FTitle = nullptr;
    std::vector<std::function<void(TLanguage)>> FRelabel;
};

} // namespace varnelle
