#pragma once
// One run of a tool: plan on a worker → question here → apply on a worker → report here, or a
// single job with its report. It owns the jobs, forwards their progress, takes Abort at any step,
// shows the busy cursor while a worker works (not while a question is open) and emits finished()
// once at the end, whatever stopped the run. Tools supply the steps, not the plumbing.

#include "core/common/Job.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

namespace varnelle {

class ToolRun : public QObject
{
    Q_OBJECT
public:
    /// The answer of the question step: true goes on to apply, false ends the run. Call it once,
    /// at once or later (after a dialog that does not block); calls after the first are ignored.
    using Decide = std::function<void(bool go)>;

    /// The steps of a planned run. Only plan and apply are required.
    template <class Plan, class Report>
    struct Steps
    {
        std::function<Plan(JobControl &)> plan;                   ///< on a worker
        /// Here: shows the plan's check or asks, then decides. Empty: go on at once. After an
        /// Abort it still gets the plan (to show its check) but should not ask; go counts as stop.
        std::function<void(const Plan &, Decide)> question;
        std::function<Report(const Plan &, JobControl &)> apply;  ///< on a worker
        std::function<void(const Report &)> report;               ///< here: the run's messages
        /// Here, after report: the place to hand the run to UndoController::setEntry.
        std::function<void(const Report &)> undoEntry;
    };

    explicit ToolRun(QObject *parent = nullptr);
    /// Waits for a worker still going, without cancelling: a run is not cut off half way. Call
    /// abort() first where stopping early is safe.
    ~ToolRun() override;

    /// Starts a planned run and returns at once; false (nothing started) while a run is going.
    template <class Plan, class Report>
    bool start(Steps<Plan, Report> steps);
    /// Starts a one-step run: `work` on a worker, then `done` here with its report (also after an
    /// Abort: the report says how far it came). False while a run is going.
    template <class Report>
    bool start(std::function<Report(JobControl &)> work, std::function<void(const Report &)> done);

    /// Asks the step at hand to stop: the running job is cancelled, an open question's answer
    /// counts as stop, no further step starts. finished() still follows.
    void abort();
    /// A run is going (from start until finished()).
    bool isBusy() const { return m_active; }
    /// Abort was asked during the run at hand (cleared by the next start).
    bool aborted() const { return m_aborted; }
    /// The control of the job at work, or null between jobs (a tool's own counters poll it).
    JobControl *control() const { return m_job ? &m_job->control() : nullptr; }

    /// The busy cursor while a worker works (default on).
    void setBusyCursor(bool on) { m_cursorWanted = on; }
    /// How often progress() comes while a job works (default 100 ms).
    void setPollInterval(int msecs) { m_pollMs = msecs; }

Q_SIGNALS:
    /// A run began (the tool's run buttons go off).
    void started();
    /// On every poll of the job at work and once at its end: done of total and the step text.
    void progress(qint64 done, qint64 total, const QString &step);
    /// Once per run, after its last step, whatever stopped it.
    void finished();

private:
    /// Runs one job and hands its report to `then`; the run ends when `then` starts no further
    /// step and opens no question.
    template <class R>
    void step(std::function<R(JobControl &)> work, std::function<void(const R &)> then);
    bool begin();
    void adopt(JobBase *job);
    void release();
    /// Opens the question: the Decide it gives calls `onAnswer` once (go is false after an
    /// Abort), then ends the run unless a step was started.
    Decide decider(std::function<void(bool go)> onAnswer);
    void settle();
    void busyCursor(bool on);

    std::unique_ptr<JobBase> m_job;
    bool m_active = false;
    bool m_aborted = false;
    bool m_asking = false;
    quint64 m_question = 0;  // which question a Decide answers
    bool m_cursorWanted = true;
    bool m_cursor = false;
    int m_pollMs = 100;
};

template <class R>
void ToolRun::step(std::function<R(JobControl &)> work, std::function<void(const R &)> then)
{
    auto *job = new Job<R>(std::move(work));
    adopt(job);
    connect(job, &JobBase::finished, this, [this, job, then = std::move(then)] {
        const R report = job->report();
        release();
        if (then)
            then(report);
        settle();
    });
    job->start();
}

template <class Plan, class Report>
bool ToolRun::start(Steps<Plan, Report> steps)
{
    if (!begin())
        return false;
    auto apply = std::move(steps.apply);
    auto report = std::move(steps.report);
    auto undoEntry = std::move(steps.undoEntry);
    auto question = std::move(steps.question);
    step<Plan>(std::move(steps.plan), [this, apply, report, undoEntry, question](const Plan &plan) {
        // one copy of the plan, shared read-only by the question's answer and the apply worker
        auto shared = std::make_shared<const Plan>(plan);
        const Decide decide = decider([this, apply, report, undoEntry, shared](bool go) {
            if (!go)
                return;
            step<Report>([apply, shared](JobControl &control) { return apply(*shared, control); },
                         [report, undoEntry](const Report &r) {
                             if (report)
                                 report(r);
                             if (undoEntry)
                                 undoEntry(r);
                         });
        });
        if (question)
            question(plan, decide);
        else
            decide(true);
    });
    return true;
}

template <class Report>
bool ToolRun::start(std::function<Report(JobControl &)> work, std::function<void(const Report &)> done)
{
    if (!begin())
        return false;
    step<Report>(std::move(work), std::move(done));
    return true;
}

} // namespace varnelle
