// The contest calendar: the date a contest is next run, as proposed in the
// configuration dialog, and the contest period (start, end and, for some
// contests, a pause) made from a chosen date, by the rules of the contest's
// descriptor.  Dates are "yyyy-mm-dd" texts; "today" is the UTC date.
#pragma once

#include "core/dates.h"

#include <wx/string.h>

struct ContestConfig;
struct ContestDescriptor;

// Today's UTC date from the program's clock.
CalendarDate UtcToday();

// The date proposed for the contest's start: `storedDate` as it is when it
// is not blank; otherwise the contest's calendar rule for the next running
// (a contest that ended at most 30 or 60 days ago keeps its date, for
// logging after the contest), or `storedDate` for a contest without a rule
// (an empty text for the seasonal VHF-UHF field days).  `mode` is the
// label of the page's mode row ("CW " for CW), or empty.
wxString DefaultStartDate(const ContestDescriptor& contest, const wxString& mode, const wxString& storedDate,
                          const CalendarDate& today);
wxString DefaultStartDate(const ContestDescriptor& contest, const wxString& mode, const wxString& storedDate);

// The period of a contest that starts on `date` (a date IsValidDate
// accepts).
ContestPeriod ContestPeriodFor(const ContestDescriptor& contest, const wxString& date);

// Writes the period into the record's period fields (the pause fields only
// for a contest with a pause) and has the contest clock built anew.
void SetContestPeriod(ContestConfig& record, const ContestDescriptor& contest, const wxString& date);

// Empties the start and end fields (not the pause fields).
void ClearContestPeriod(ContestConfig& record);
