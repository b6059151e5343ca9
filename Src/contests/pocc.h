// The Portable Operations Challenge (contest 9, tag PO): its rules as plain
// functions.
//
// Contacts on the five HF bands from 80 m to 10 m exchange a serial with a
// portable ("P") or home ("Q") mark; the worked locator leads the comment
// field and the transmitter power is typed in watts.  A contact scores the
// distance between the 4-character squares (71 km when there is none) per
// watt, times 2 when both stations are portable or 1.414213562 when one is,
// times 1.5 on CW or 2 on SSB, divided by the number of transmitters; it is
// stored in hundredths of a point.  A station counts once per band and mode
// for the whole contest; the own call never counts.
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

inline constexpr int PoContestNumber = 9;
inline constexpr const char* PoSourceName = "pocc";

struct ReviewLayout;
// The review grid's layout (the descriptor's review.layout).
ReviewLayout PoReviewLayout();

// Hundredths of a point of a distance in km, cut toward zero from the exact
// value (whole-number arithmetic: a score on a hundredth is kept whole).
// `transmitters` is cf_NmbrTx (0 one, 1 two; below 0 counts as 0); a power
// of 0 or less scores 0.
int PoPointsForKm(int km, int watts, bool ownPortable, bool workedPortable, const wxString& mode,
                  int transmitters);

struct PoScore {
    int points = 0;    // hundredths
    wxString heading;  // "km/bearing", or "71/?"
};
// "km/bearing" between the squares, or "71/?" without a distance.
wxString PoHeading(const wxString& activated, const wxString& comment);
PoScore PoScoreOf(const wxString& activated, const wxString& comment, int watts, bool ownPortable,
                  bool workedPortable, const wxString& mode, int transmitters);

// The stored received exchange: "%.04d" of the number, then "P" when the
// text holds "P" or "M" or the call has a portable prefix, and no "Q";
// else "Q".
wxString PoReceivedText(const wxString& received, bool portablePrefix);
// The stored sent exchange: "%.04d" of the serial and the own mark.
wxString PoSentText(std::int32_t serial, bool ownPortable);
// Whether a stored exchange carries the portable mark (its fifth character).
bool PoPortableMark(const wxString& exchange);

// The verdict from the log as it is: the own call does not count; a counted
// contact of the station on the band in exactly the same mode makes a
// duplicate.
QsoStatus PoJudge(wxSQLite3Database& db, const arCall& call, const wxString& band, const wxString& mode,
                  const wxString& ownBaseCall);

struct PoSetup {
    LocatorSetup boxes;
    wxString powerText;  // the power remembered for the band and mode
    wxString infoLine;   // the serial and the own mark
};
PoSetup PoSetupControls(ContestConfig& record);

// The entry checks: the call, and a power above 0.
EntryCheck PoCheckEntry(const EntryFields& entry);
// Checks, judges and stores the contact with the rig's name (sql_Radio,
// entry.radioText); the power typed (entry.fifth) is remembered for the
// band and mode.
LogResult LogPO(const EntryFields& entry, wxString* serialText = nullptr);

struct PoGridInput {
    wxString callText, band, mode;
    int tableOrder = -1;
    int rowCount = 1;
    TextWidth width;
    // While the logging window paints: what the log left behind is read
    // as last known (LastKnownKeptGroups); none elsewhere.
    LastKnownKeptGroups* lastKnown = nullptr;
};
LocatorGridModel PoGrid(wxSQLite3Database& db, const PoGridInput& input);
LocatorGridModel PoGrid(const PoGridInput& input);

// The score of the log in hundredths of a point: the points of the counted
// contacts (blank status).  The window shows it rounded to whole points.
std::int64_t PoLogPoints(wxSQLite3Database& db, LastKnownKeptGroups* lastKnown = nullptr);

// Hourly bins from the hour of the first contact, in whole points.
std::unique_ptr<StatCollector> StatPOCollector(const wxString& choice);
void ScanPoCase(ScanTable& table, const ScanContext& context);

// The contest's descriptor (contests/contest_descriptor.h).
const ContestDescriptor& PortableChallengeDescriptor();

// The saver of the contest's editor form.
bool PoSaveEdit(const ContestDescriptor& described, EditForm& form, std::int64_t kHz, EditOutcome& outcome,
                EditColumns& columns);
