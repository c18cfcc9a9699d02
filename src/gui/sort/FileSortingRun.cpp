// The runs of TFileSorting: the files are collected, planned and their folders made on a worker;
// the question is asked here; then the files move on a worker again. Messages come from the
// values on this (the user-interface) thread.

#include "gui/sort/FileSorting.h"

#include "core/common/ExplorerList.h"
#include "core/common/MessageSink.h"
#include "core/common/MoveRunTexts.h"
#include "core/common/ProtocolFile.h"
#include "core/sort/FileSortingStrings.h"
#include "core/sort/SortRun.h"
#include "core/sort/SortSources.h"
#include "gui/common/ToolRun.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace varnelle {

namespace {

struct SortPrepared
{
    std::optional<SortCheck> check;   ///< set when the run ends here
    SortPlan plan;
    QStringList failedFolders;        ///< folders that could not be made
    QStringList createdFolders;       ///< folders made for the run, taken back when left empty
};

SortPrepared Prepare(const TSortParams &params, const SortSource &source, JobControl &control)
{
    SortPrepared out;
    const auto files = CollectSortFiles(source, control);
    if (!files) {
        out.check = files.error();
        return out;
    }
    auto plan = PlanSort(params, *files);
    if (!plan) {
        out.check = plan.error();
        return out;
    }
    out.plan = std::move(plan.value());
    // The folders are made before the question, as the tool always did.
    out.failedFolders = CreateSortFolders(out.plan, &out.createdFolders);
    return out;
}

} // namespace

void TFileSorting::message(const QString &text, int type, TLanguage language) const
{
    if (m_sink && !text.isEmpty())
        m_sink->LangMessageDlg(text, TMsgDlgType(type), mbOK, language);
}

bool TFileSorting::Busy() const
{
    return m_run->isBusy();
}

void TFileSorting::Sort()
{
    if (m_run->isBusy())
        return;
    auto params = Params();
    if (!params) {
        if (m_sink)
            m_sink->LangMessageDlg(SortCheckText(params.error(), m_language), mtError, mbOK, m_language);
        return;
    }
    SortSource source;
    if (m_list) {
        source.selection = m_list->SelectedItems();
        source.currentFolder = m_list->CurrentFolder();
    }
    source.recursive = m_recursive->isChecked();
    source.filterText = m_filterBox ? m_filterBox->currentText() : QString();
    params->root = SortRoot(m_destination->text(), source.currentFolder);
    const TSortParams p = *params;
    const QString record = ProtocolFile::PathFor(m_workingDirectory, m_protocolFile);
    const TLanguage language = m_language;
    ToolRun::Steps<SortPrepared, RenameRunReport> steps;
    steps.plan = [p, source](JobControl &control) { return Prepare(p, source, control); };
    steps.question = [this, p, language](const SortPrepared &prepared, ToolRun::Decide decide) {
        if (prepared.check) {
            if (prepared.check->shown())
                message(SortCheckText(*prepared.check, language), mtInformation, language);
            decide(false);
            return;
        }
        if (p.criterion == scFileSize)
            for (const QString &folder : prepared.failedFolders)
                message(LangStr(FileSortingStrings::FolderNotBuilt, language).arg(folder), mtWarning, language);
        decide(m_sink
               && m_sink->LangMessageDlg(SortConfirmText(p.action, language), mtWarning, mbYes | mbNo, language)
                      == mrYes);
    };
    steps.apply = [record, action = p.action](const SortPrepared &prepared, JobControl &control) {
        return ApplySort(record, action, prepared.plan, control, prepared.createdFolders);
    };
    steps.report = [this, language](const RenameRunReport &report) {
        if (report.stopped) {
            message(MoveRunCheckText(*report.stopped, language), mtWarning, language);  // the record is busy
            return;
        }
        // Single failures are not reported: the run went on with the next file.
        Q_EMIT OnSort(report.undoPossible);
        if (m_list)
            m_list->Refresh();
    };
    m_run->start(std::move(steps));
}

void TFileSorting::Undo()
{
    if (m_run->isBusy())
        return;
    const QString record = ProtocolFile::PathFor(m_workingDirectory, m_protocolFile);
    const TLanguage language = m_language;
    m_run->start<RenameUndoReport>([record](JobControl &control) { return UndoSort(record, control); },
                                   [this, language](const RenameUndoReport &report) {
                                       if (report.refused) {
                                           message(MoveRunCheckText(*report.refused, language), mtWarning,
                                                   language);
                                           return;
                                       }
                                       if (m_list)
                                           m_list->Refresh();
                                       Q_EMIT OnUndo();
                                   });
}

} // namespace varnelle
