// The Memorial VHF-UHF contest (contest 6, tag XW): its rules as plain
// functions.
//
// Contacts on 6 m and up exchange a report and a serial; the worked
// locator leads the comment field.  A contact scores every started 100 km
// of the distance between the activated and the worked locator times the
// band's factor (2, 3, 5, 8 on 6 m, 2 m, 70 cm, 23 cm; 10 above).  Analog
// and digital contacts are counted apart; a station may be worked once per
// band, class of mode and UTC day.  The own call never counts.
#pragma once

#include "contests/contest_edit.h"
#include "contests/lctr_contests.h"

#include <memory>
#include <wx/string.h>
#include <cstdint>
#include <vector>

struct ContestDescriptor;

class arCall;
class wxSQLite3Database;
class StatCollector;
struct ScanTable;
struct ScanContext;

inline constexpr int XwContestNumber = 6;
inline constexpr const char* XwSourceName = "xwmc";

struct ReviewLayout;
// The review grid's layout (the descriptor's review.layout).
ReviewLayout XwReviewLayout();

// The band factor and the points of a distance in km.
int XwBandFactor(const wxString& band);
int XwPointsForKm(int km, const wxString& band);

struct XwScore {
    int points = 0;
    wxString heading;  // as the distance function returns it ("" without a usable locator)
};
XwScore XwScoreOf(const wxString& activated, const wxString& comment, const wxString& band);

// "DIG" for the digital mode, "PH " for every other.
wxString XwModeClass(const wxString& mode);

// The verdict from the log as it is: the own call does not count; a counted
// contact of the station on the band, in the class of mode, on the same
// UTC date makes a duplicate.
QsoStatus XwJudge(wxSQLite3Database& db, const arCall& call, const wxString& band, const wxString& mode,
                  const wxString& zDTime, const wxString& ownBaseCall);

struct XwSetup {
    LocatorSetup boxes;
    bool entrySeqFixed = false;  // portable: Enter always walks through the comment
    int scoreSelection = 0;      // "Tot" 0, "Day" 1
};
XwSetup XwSetupControls(ContestConfig& record);

// The entry checks: an empty received field is accepted.
EntryCheck XwCheckEntry(const EntryFields& entry);
LogResult LogXW(const EntryFields& entry, wxString* serialText = nullptr);

struct XwGridInput {
    wxString callText, band, mode;
    UtcTime now;
    int tableOrder = -1;
    bool dayScore = false;  // the "Score" box on "Day"
    int rowCount = 1;
    TextWidth width;
    // While the logging window paints: what the log left behind is read
    // as last known (LastKnownKeptGroups); none elsewhere.
    LastKnownKeptGroups* lastKnown = nullptr;
};
LocatorGridModel XwGrid(wxSQLite3Database& db, const XwGridInput& input);
LocatorGridModel XwGrid(const XwGridInput& input);

// Statistics by day of the month; period 1 to 31.
std::unique_ptr<StatCollector> StatXWCollector(const wxString& choice);
void ScanXwCase(ScanTable& table, const ScanContext& context);

// The contest's descriptor (contests/contest_descriptor.h).
const ContestDescriptor& MemorialVhfDescriptor();

// The saver of the contest's editor form.
bool XwSaveEdit(const ContestDescriptor& described, EditForm& form, std::int64_t kHz, EditOutcome& outcome,
                EditColumns& columns);
