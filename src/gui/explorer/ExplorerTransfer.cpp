#include "gui/explorer/ExplorerTransfer.h"

#include "core/common/Job.h"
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
    connect(m_abort, &QPushButton::clicked, this, &TExplorerTransfer::abort);
    applyTexts();
}

TExplorerTransfer::~TExplorerTransfer() = default;

void TExplorerTransfer::applyTexts()
{
    m_abort->setText(LangStr(S::Abort, d->language));
    m_abort->setToolTip(LangStr(S::AbortHint, d->language));
    m_abort->setStatusTip(m_abort->toolTip());
    if (!isRunning())
        m_label->setText(LangStr(S::Pasting, d->language));
}

bool TExplorerTransfer::isRunning() const
{
    return m_job && m_job->isRunning();
}

void TExplorerTransfer::abort()
{
    if (m_job)
        m_job->cancel();
}

bool TExplorerTransfer::start(fileops::TransferKind kind, const QStringList &sources, const QString &folder)
{
    if (isRunning()) {
        d->warn(LangStr(S::PasteRefused, d->language));
        return false;
    }
    m_kind = kind;
    m_folder = folder;
    const fileops::TransferParams params{sources, folder, kind};
    m_job = std::make_unique<Job<fileops::TransferReport>>(
        [params](JobControl &c) { return fileops::RunTransfer(params, c); });
    connect(m_job.get(), &JobBase::progress, this, &TExplorerTransfer::progress);
    connect(m_job.get(), &JobBase::finished, this, &TExplorerTransfer::ended);
    m_bar->setRange(0, int(sources.size()));
    m_bar->setValue(0);
    m_label->setText(LangStr(S::Pasting, d->language));
    m_strip->show();
    m_job->start();
    return true;
}

void TExplorerTransfer::progress(qint64 done, qint64 total, const QString &step)
{
    m_bar->setRange(0, int(qMax<qint64>(total, 1)));
    m_bar->setValue(int(done));
    if (!step.isEmpty())
        m_label->setText(LangStr(S::Pasting, d->language) + QLatin1Char(' ') + step);
}

void TExplorerTransfer::ended()
{
    m_strip->hide();
    const fileops::TransferReport report = m_job->report();
    // the job object goes once its signal has been delivered
    m_job.release()->deleteLater();

    QStringList created, failures;
    for (size_t i = 0; i < report.items.size(); ++i) {
        const fileops::TransferResult &r = report.items[i];
        if (r.outcome == ItemOutcome::Done)
            created.append(r.target);
        else if (r.outcome == ItemOutcome::Failed) {
            const QString detail = report.details.value(qsizetype(i));
            failures.append(detail.isEmpty() ? r.path + QStringLiteral(": ") + reasonText(r.reason, d->language)
                                             : detail);
        }
    }
    // a cut is used up once everything went over
    if (m_kind == fileops::TransferKind::Move && failures.isEmpty() && !report.cancelled)
        QGuiApplication::clipboard()->clear();
    if (!created.isEmpty() || report.failed() > 0) {
        d->refreshAfterChange(m_folder);
        if (d->model->Folder() == TExplorerPaneState::NormalFolder(m_folder))
            d->selectOnly(created);
    }
    if (!failures.isEmpty())
        d->warn(LangStr(S::ErrPaste, d->language) + QStringLiteral("\n\n") + failures.join(u'\n'));
    Q_EMIT finished();
}

} // namespace varnelle
