#pragma once
// How a widget lets go of the jobs it owns.

#include <memory>

namespace varnelle {

/// Deletes a finished job later: its finished() signal is still being delivered.
template <class J>
void dispose(std::unique_ptr<J> &job)
{
    if (job)
        job.release()->deleteLater();
}

/// Waits until a job's worker ended (runs that must not be cut off, at the owner's end).
template <class J>
void waitFor(const std::unique_ptr<J> &job)
{
    if (job)
        job->wait();
}

} // namespace varnelle
