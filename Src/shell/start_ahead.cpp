/*
 * Runs the slow reads of a start beside the main thread and clears up after them. Begin fixes the
 * database path and contest that CountTotals later works with, and until it has run the other
 * calls do nothing.
 */
#include "shell/start_ahead.h"

#include "contests/contest_frame.h"
#include "contests/contest_table.h"
#include "core/dbchk.h"
#include "core/dxccdb.h"
#include "core/log_totals.h"
#include "core/settings.h"
#include "shell/startup.h"

StartWorkAhead::~StartWorkAhead() { Forget(); }

void StartWorkAhead::Begin(const Settings& settings)
{
    int contestNumber = -1;
    const wxString database = StartupDatabasePath(settings, &contestNumber);
    begun_ = true;
    InspectContestDatabaseAhead(database, settings.Read(Key::SoundLogStamp));
    database_ = database;
    // contestNumber is still -1 when the settings lead to no readable record, so DescriptorOf must
    // accept that value.
    contest_ = &DescriptorOf(contestNumber);
    // The contest's set-up or its first grid reads the country database
    // through.
    if (StartReadsCountries(*contest_))
        countries_ = std::async(std::launch::async, ReadCountryIndex);
}

void StartWorkAhead::EndCheck()
{
    if (begun_)
        ForgetInspectionAhead();
}

void StartWorkAhead::CountTotals()
{
    // The first logging grid shows them.
    if (begun_)
        CountLogTotalsAhead(database_, FirstGridGroupings(*contest_));
}

void StartWorkAhead::Forget()
{
    if (!begun_)
        return;
    // Cleared first, so the destructor's call after an explicit Forget returns at once.
    begun_ = false;
    ForgetInspectionAhead();
    ForgetLogTotalsAhead();
    if (countries_.valid()) {
        countries_.wait();
        countries_ = {};
    }
}
