// The progress of an import into the log, told to whoever shows it, and
// the operator's Cancel: an import stops inside its transaction, which is
// rolled back, so the log is as it was.
#pragma once

#include <functional>

// Told the steps done and all steps; returns false when the operator asks
// the import to stop.
using ImportProgress = std::function<bool(int done, int total)>;

// Thrown by an import that was asked to stop.
struct ImportCancelled {};

// Tells `progress` (when there is one); throws ImportCancelled when it asks
// to stop.
inline void ReportImportProgress(const ImportProgress& progress, int done, int total)
{
    if (progress && !progress(done, total))
        throw ImportCancelled();
}
