// The field-day listing reader over any bytes.  Every row it keeps must be
// a stored contact of a real minute on a band of the table, with a call;
// every skipped line must lie inside the file, in order.  The file read
// twice as the import reads it: a change between the readings shows.
#include "contests/contest_frame.h"
#include "core/ctables.h"
#include "fuzz_support.h"
#include "outputs/zqfd_import.h"

#include <algorithm>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes = fuzzing::Bytes(data, size);
    const ZqImportPlan plan = PlanZqImport(bytes, wxT("2026-12-31"), wxT("QF22AB"));
    const long lines = static_cast<long>(std::count(bytes.begin(), bytes.end(), '\n')) + 1;
    int last = 0;
    for (const ZqSkippedLine& s : plan.skipped) {
        if (s.number <= last || s.number > lines || s.reason.empty())
            std::abort();
        last = s.number;
    }
    for (const ContactRow& row : plan.rows) {
        if (row.zDTime.length() != 19 || !ContactSeconds(row.zDTime) || row.callSign.empty())
            std::abort();
        if (BandToMHz(row.Band) != row.iBand || row.Band != wxString(BandsAll[BandIndex(row.Band)]))
            std::abort();
    }
    if (plan.skipped.size() > static_cast<std::size_t>(plan.skippedCount) ||
        plan.rows.size() != static_cast<std::size_t>(plan.rowCount))
        std::abort();
    ZqSkippedText(plan.skipped, static_cast<std::size_t>(plan.skippedCount));
    fuzzing::CheckTwoReadings(data, size);
    return 0;
}
