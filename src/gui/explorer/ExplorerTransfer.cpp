/*
 * Runs copy and move transfers for the pane through a ToolRun job. A hidden strip with a label,
 * progress bar and Abort button appears while the job runs. start refuses a second transfer while
 * one is busy. progress updates the strip. ended hides the strip, collects the created targets and
 * the failure lines, refreshes the folder, selects the new items and warns about failures. The
 * pane's state and calls are reached only through TExplorerPaneState.
 */
#include "gui/explorer/ExplorerTransfer.h"

#include "gui/common/ToolRun.h"
#include "gui/explorer/ExplorerModel.h"
#include "gui/explorer/ExplorerPaneState.h"
#include "gui/explorer/ExplorerStrings.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace varnelle {

namespace S = ExplorerStrings;

namespace {

// Texts exist for two specific reasons, and every other reason falls back to the general failure
// text.
QString reasonText(fileops::TransferReason reason, TLanguage lg)
{
    switch (reason) {
    case fileops::TransferReason::SourceMissing: return LangStr(S::WhyMissing, lg);
    case fileops::TransferReason::IntoItself: return LangStr(S::WhyIntoItself, lg);
    default: return LangStr(S::WhyFailed, lg);
    }
}

} // namespace

TExplorerTransfer::TExplorerTransfer(TExplorerPaneState *pane, QWidget *stripParent)
    : QObject(pane->widget), d(pane)
{
    m_strip = new QWidget(stripParent);
    auto *lay = new QHBoxLayout(m_strip);
    lay->setContentsMargins(2, 1, 2, 1);
    m_label = new QLabel(m_strip);
    m_bar = new QProgressBar(m_strip);
    m_bar->setTextVisible(false);
    m_bar->setMaximumHeight(m_label->sizeHint().height());
    m_abort = new QPushButton(m_strip);
    lay->addWidget(m_label, 1);
    lay->addWidget(m_bar, 1);
    lay->addWidget(m_abort);
    m_strip->hide();
    m_run = new ToolRun(this);
    m_run->setBusyCursor(false);  // the strip shows the work
    connect(m_run, &ToolRun::progress, this, &TExplorerTransfer::progress);
    connect(m_run, &ToolRun::finished, this, &TExplorerTransfer::finished);
    connect(m_abort, &QPushButton::clicked, this, &TExplorerTransfer::abort);
    // Sets the button and label texts once, and the pane can call applyTexts again when its
    // language changes.
    applyTexts();
}

TExplorerTransfer::~TExplorerTransfer()
{
    // Stops a running job when the transfer is destroyed.
    m_run->abort();
}

void TExplorerTransfer::applyTexts()
{
    m_abort->setText(LangStr(S::Abort, d->language));
    m_abort->setToolTip(LangStr(S::AbortHint, d->language));
    m_abort->setStatusTip(m_abort->toolTip());
    // While a job runs, the label carries the current step, so it is left alone here and gets the
    // new language with the next progress call.
    if (!isRunning())
        m_label->setText(LangStr(S::Pasting, d->language));
}

bool TExplorerTransfer::isRunning() const
{
    return m_run->isBusy();
}

void TExplorerTransfer::abort()
{
    m_run->abort();
}

bool TExplorerTransfer::start(fileops::TransferKind kind, const QStringList &sources, const QString &folder)
{
    if (isRunning()) {
        // Refuses while busy, so m_kind and m_folder keep describing the running job until ended
        // reads them.
        d->warn(LangStr(S::PasteRefused, d->language));
        return false;
    }
    m_kind = kind;
    m_folder = folder;
    const fileops::TransferParams params{sources, folder, kind};
    // Starts with one step per source, and the job's progress reports later replace this range
    // with their own total.
    m_bar->setRange(0, int(sources.size()));
    m_bar->setValue(0);
    m_label->setText(LangStr(S::Pasting, d->language));
    m_strip->show();
    // The parameters are captured by value for the job, and the report is handed to ended.
    m_run->start<fileops::TransferReport>([params](JobControl &c) { return fileops::RunTransfer(params, c); },
                                          [this](const fileops::TransferReport &report) { ended(report); });
    return true;
}

void TExplorerTransfer::progress(qint64 done, qint64 total, const QString &step)
{
    // A total of 0 still gives the range 0..1, so the bar never gets an empty range. For example,
    // done = 3 with total = 10 sets the range to 0..10 and the value to 3.
    m_bar->setRange(0, int(qMax<qint64>(total, 1)));
    m_bar->setValue(int(done));
    if (!step.isEmpty())
        m_label->setText(LangStr(S::Pasting, d->language) + QLatin1Char(' ') + step);
}

void TExplorerTransfer::ended(const fileops::TransferReport &report)
{
    m_strip->hide();

    QStringList created, failures;
    // Only Done and Failed outcomes matter here, and items with any other outcome add neither a
    // target nor a failure line.
    for (size_t i = 0; i < report.items.size(); ++i) {
        const fileops::TransferResult &r = report.items[i];
        if (r.outcome == ItemOutcome::Done)
            created.append(r.target);
        else if (r.outcome == ItemOutcome::Failed) {
            // A detail text at the same index takes precedence, and without one the line becomes
            // "path: reason".
            const QString detail = report.details.value(qsizetype(i));
            failures.append(detail.isEmpty() ? r.path + QStringLiteral(": ") + reasonText(r.reason, d->language)
                                             : detail);
        }
    }
    // a cut is used up once everything went over
    if (m_kind == fileops::TransferKind::Move && failures.isEmpty() && !report.cancelled)
        QGuiApplication::clipboard()->clear();
    // Refreshes when something arrived or failed, so a partly failed transfer still shows what was
    // changed.
    if (!created.isEmpty() || report.failed() > 0) {
        d->refreshAfterChange(m_folder);
        // Both sides are compared in normalized form, and the new items are selected only if the
        // pane still shows the target folder.
        if (d->model->Folder() == TExplorerPaneState::NormalFolder(m_folder))
            d->selectOnly(created);
    }
    if (!failures.isEmpty())
        d->warn(LangStr(S::ErrPaste, d->language) + QStringLiteral("\n\n") + failures.join(u'\n'));
    // finished() follows from the run, once it is idle again
}

} // namespace varnelle
