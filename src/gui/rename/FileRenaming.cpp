/*
 * Implements TFileRename on top of its private part d, which builds the tabs and pages, runs
 * previews, renames and undos on workers and keeps the setting fields. Most properties store into
 * d and, where a control shows the value, pass it to the page concerned. Settings() gathers those
 * fields and every option page's controls into one TRenameSettings snapshot, which RenameFiles and
 * Undo hand to d. Both commands refuse while d is busy and cancel a pending preview before
 * starting. After an undo, FilesReverted checks the last run's moves on disk and lets d move the
 * file list back.
 */
#include "gui/rename/FileRenaming.h"

#include "core/common/ExplorerList.h"
#include "gui/common/RadioGroup.h"
#include "gui/rename/FileList.h"
#include "gui/rename/FileRenamingPrivate.h"
#include "gui/rename/MP3TagEditor.h"
#include "gui/rename/pages/ExtensionPage.h"
#include "gui/rename/pages/MP3Page.h"
#include "gui/rename/pages/ExternalPage.h"
#include "gui/rename/pages/RenameOptionPage.h"
#include "gui/rename/pages/TargetPanel.h"

#include <QCheckBox>
#include <QEvent>
#include <QFileInfo>
#include <QPushButton>
#include <QTabWidget>

namespace varnelle {

// ---------------------------------------------------------------------------------------------
// TFileRename

TFileRename::TFileRename(QWidget *parent) : QWidget(parent), d(std::make_unique<Private>(this))
{
    // The controls must exist before their change handlers connect, and before labels and tabs are
    // applied.
    d->build();
    d->connectChanges();
    installEventFilter(this);
    d->relabel();
    d->rebuildTabs();
}

TFileRename::~TFileRename()
{
    // jobs end before the pages they report to go
    d->cancelPreview();
}

QStringList TFileRename::AdditionalFileExt() const { return d->additionalFileExt; }
void TFileRename::setAdditionalFileExt(const QStringList &extensions)
{
    d->additionalFileExt = extensions;
    d->extension->setAdditionalExtensions(extensions);
}

TDateFormat TFileRename::DateFormat() const { return d->dateFormat; }
void TFileRename::setDateFormat(TDateFormat format) { d->dateFormat = format; }

QStringList TFileRename::DllList() const { return d->dllList; }
void TFileRename::setDllList(const QStringList &list)
{
    d->dllList = list;
    d->external->setLibraries(list);
}

QString TFileRename::FileExtFilter() const { return d->fileExtFilter; }
void TFileRename::setFileExtFilter(const QString &filter) { d->fileExtFilter = filter; }

TFileList *TFileRename::FileList() const { return d->fileList; }
void TFileRename::setFileList(TFileList *list)
{
    // The old list's connection goes first, so a replaced or cleared list no longer reaches this
    // widget.
    QObject::disconnect(d->fileListConnection);
    d->fileList = list;
    if (list) {
        // a reordered or sorted list renames in its new order: the preview must show that order
        d->fileListConnection = connect(list, &TFileList::filesChanged, this, [this] {
            // A change of the list recomputes the preview only while "File List" is checked.
            if (d->target->fileListBox()->isChecked())
                d->settingChanged();
        });
    }
}

TFilenamePreview *TFileRename::FilenamePreview() const { return d->preview; }
void TFileRename::setFilenamePreview(TFilenamePreview *preview) { d->preview = preview; }

TLanguage TFileRename::Language() const { return d->language; }
void TFileRename::setLanguage(TLanguage language)
{
    d->language = language;
    d->relabel();
}

bool TFileRename::LogicalSorting() const { return d->logicalSorting; }
void TFileRename::setLogicalSorting(bool on)
{
    d->logicalSorting = on;
    QCheckBox *box = d->target->logicalSortingBox();
    // Turning the option off unchecks the box before hiding it, so a hidden box never stays
    // checked.
    if (!on)
        box->setChecked(false);
    box->setVisible(on);
}

TMP3TagAdjustments *TFileRename::MP3TagAdjustments() const { return d->mp3TagAdjustments; }
void TFileRename::setMP3TagAdjustments(TMP3TagAdjustments *editor) { d->mp3TagAdjustments = editor; }

QString TFileRename::ProtocolFile() const { return d->protocolFile; }
void TFileRename::setProtocolFile(const QString &name) { d->protocolFile = name; }

TSetRenameLayers TFileRename::RenameLayers() const { return d->layers; }
void TFileRename::setRenameLayers(TSetRenameLayers layers)
{
    d->layers = layers;
    d->rebuildTabs();
}

int TFileRename::StartConst() const { return d->startConst; }
void TFileRename::setStartConst(int value) { d->startConst = value; }

ExplorerList *TFileRename::VirtualExplorerEasyListview() const { return d->explorer; }
void TFileRename::setVirtualExplorerEasyListview(ExplorerList *list) { d->explorer = list; }

QString TFileRename::WorkingDirectory() const { return d->workingDirectory; }
void TFileRename::setWorkingDirectory(const QString &folder)
{
    d->workingDirectory = folder;
    // A trailing "/" lets the protocol file name be appended directly, e.g. "/data/work" becomes
    // "/data/work/".
    if (!d->workingDirectory.endsWith(QLatin1Char('/')))
        d->workingDirectory += QLatin1Char('/');
}

void TFileRename::RenameFiles()
{
    // Without an explorer list there is nothing to gather, and a running job blocks a second one.
    if (!d->explorer || d->busy())
        return;
    // The preview job is cancelled so it does not run alongside the rename; the settings are read
    // on this thread before the worker starts.
    d->cancelPreview();
    d->setWorking(true);
    const TRenameSettings settings = Settings();
    d->startRename(settings);
}

void TFileRename::Undo()
{
    if (d->busy())
        return;
    d->cancelPreview();
    d->setWorking(true);
    d->startUndo(Settings());
}

void TFileRename::FilesReverted()
{
    // a pair went back when its old name is there again and its new one is gone
    QList<QPair<QString, QString>> back;
    // Walks the last run's moves from last to first; e.g. a.txt → b.txt, with a.txt present again
    // and b.txt gone, yields (b.txt, a.txt) in the old → new form that followFiles takes.
    for (auto it = d->lastMoves.crbegin(); it != d->lastMoves.crend(); ++it)
        if (QFileInfo::exists(it->first) && !QFileInfo::exists(it->second))
            back.append({it->second, it->first});
    // Cleared so a later revert finds no moves to apply again.
    d->lastMoves.clear();
    d->followFiles(back);
}

void TFileRename::UpdatePreview() { d->requestPreview(false); }

bool TFileRename::isWorking() const { return d->busy(); }

TRenameLayer TFileRename::ActiveLayer() const { return d->activeLayer; }
void TFileRename::setActiveLayer(TRenameLayer layer)
{
    // A layer whose tab is not shown leaves the current tab unchanged.
    for (int i = 0; i < int(d->tabLayers.size()); ++i)
        if (d->tabLayers[std::size_t(i)] == layer)
            d->tabs->setCurrentIndex(i);
}

QString TFileRename::CurrentFileExtFilter() const
{
    switch (d->activeLayer) {
    case rlTTF: return QStringLiteral("*.ttf");
    case rlMP3: return QStringLiteral("*.mp3|*.mp+|*.flac|*.ogg|*.opus|*.m4a");
    default: return QStringLiteral("*.*");
    }
}

bool TFileRename::PreviewActive() const { return d->previewDown(); }
// The button's click handling follows from the change of state; setting the state it already has
// does nothing.
void TFileRename::setPreviewActive(bool down) { d->target->previewButton()->setChecked(down); }

bool TFileRename::UseFileList() const { return d->target->fileListBox()->isChecked(); }
void TFileRename::setUseFileList(bool on) { d->target->fileListBox()->setChecked(on); }

bool TFileRename::SearchRecursive() const { return d->target->recursiveBox()->isChecked(); }


// The radio item's index is cast directly to TRenameOption.
TRenameOption TFileRename::Option() const { return TRenameOption(d->options->itemIndex()); }
void TFileRename::setOption(TRenameOption option) { d->options->setItemIndex(option); }

TRenameSettings TFileRename::Settings() const
{
    TRenameSettings s;
    s.Language = d->language;
    s.Layer = d->activeLayer;
    s.Option = Option();
    s.FileExtFilter = d->fileExtFilter;
    s.LogicalSorting = d->logicalSorting;
    s.StartConst = d->startConst;
    s.DateFormat = d->dateFormat;
    s.DllList = d->dllList;
    s.WorkingDirectory = d->workingDirectory;
    s.ProtocolFile = d->protocolFile;
    // After the common fields, each option page writes its own controls' values into the snapshot.
    for (const RenameOptionPage *page : d->pages)
        page->store(s);
    return s;
}

void TFileRename::setMessageSink(MessageSink *sink)
{
    d->sink = sink;
    // The MP3 tag editor shares the widget's sink.
    d->mp3->editor()->setMessageSink(sink);
}
MessageSink *TFileRename::messageSink() const { return d->sink; }

const QStringList &TFileRename::FOldNames() const { return d->oldNames; }
const QStringList &TFileRename::FNewNames() const { return d->newNames; }
int TFileRename::LastNumberEnding() const { return d->lastNumberEnding; }

QSize TFileRename::minimumSizeHint() const { return minimumSize(); }

void TFileRename::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The layout is applied after the base class has handled the new size.
    d->applyLayout();
}

bool TFileRename::eventFilter(QObject *watched, QEvent *event)
{
    // The filter was installed on the widget itself in the constructor, so the font is fitted each
    // time the widget is shown.
    if (watched == this && event->type() == QEvent::Show)
        d->fitFont();
    return QWidget::eventFilter(watched, event);
}

} // namespace varnelle
