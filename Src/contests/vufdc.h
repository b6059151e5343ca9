// The seasonal VHF-UHF field day (contest 7, tag VU): its rules as plain
// functions.
//
// Contacts on 6 m and up exchange a report and a serial; the worked
// locator leads the comment field.  A contact scores the distance in km
// between the activated and the worked 6-character squares (0 km counts as
// 5), compressed above 700 km on the three lowest bands, times the band's
// factor.  A station may be worked again on a band within 1 h 59 min of a
// counted contact (whole minutes, ends included) only when one of the two
// stations is in another 4-character square; with no valid worked square
// such a contact does not count.  The own call never counts.
//
// Log QSO, the grid painter, the statistics collector and the re-score case
// all call these functions.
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

inline constexpr int VuContestNumber = 7;
inline constexpr const char* VuSourceName = "vufdc";

struct ReviewLayout;
// The review grid's layout (the descriptor's review.layout).
ReviewLayout VuReviewLayout();

inline constexpr int VuRepeatMinutes = 119;
// The best-hours period of the re-score, in minutes from its start.
inline constexpr int VuPeriodMinutes = 8 * 60;

// ---------------------------------------------------------------------------
// Points.

// The factor of a band label (0 on HF, 10 from 1.25 cm and on unknown labels).
double VuBandFactor(const wxString& band);
// Points of `km` (0 counts as 5) on a band.
int VuPointsForKm(int km, const wxString& band);

struct VuScore {
    int points = 0;
    wxString heading;  // "km/bearing", or "0/?" for no distance
    wxString activatedSquare, workedSquare;
};
// The score of a counted contact from the activated locator and the comment.
VuScore VuScoreOf(const wxString& activated, const wxString& comment, const wxString& band);

// ---------------------------------------------------------------------------
// The verdict.

enum class VuVerdict { Counts, Duplicate, NoLocator, OwnCall };
// The panel's entry status: 0, 1, -2, -1.
int VuEntryValue(VuVerdict verdict);
QsoStatus VuStatusOf(VuVerdict verdict);

// An earlier counted contact with the station on the band.
struct VuEarlier {
    std::int64_t minute = 0;
    wxString activatedSquare, workedSquare;
};
inline bool VuNoSquare(const wxString& square) { return square.empty(); }
// The rule: the own call does not count; within the repeat window of a
// counted contact from the same activated square the same worked square is
// a duplicate, no worked square does not count, another square counts.
// `counted` is any range of earlier contacts with `minute`,
// `activatedSquare` and `workedSquare` of the kind `Square` (squares
// compared with ==, VuNoSquare telling a missing one); the verdict does not
// depend on their order.
template <typename Square, typename Earlier>
VuVerdict VuDecideAmong(bool ownCall, std::int64_t minute, const Square& activatedSquare, const Square& workedSquare,
                        const Earlier& counted)
{
    if (ownCall)
        return VuVerdict::OwnCall;
    bool recent = false;
    for (const auto& e : counted) {
        if (!WithinMinutes(e.minute, minute, VuRepeatMinutes) || !(e.activatedSquare == activatedSquare))
            continue;
        recent = true;
        if (!VuNoSquare(workedSquare) && e.workedSquare == workedSquare)
            return VuVerdict::Duplicate;
    }
    if (recent && VuNoSquare(workedSquare))
        return VuVerdict::NoLocator;
    return VuVerdict::Counts;
}
VuVerdict VuDecide(bool ownCall, std::int64_t minute, const wxString& activatedSquare, const wxString& workedSquare,
                   const std::vector<VuEarlier>& counted);
// The verdict from the log as it is.
VuVerdict VuJudge(wxSQLite3Database& db, const arCall& call, const wxString& band, std::int64_t minute,
                  const wxString& activated, const wxString& comment, const wxString& ownBaseCall);

// ---------------------------------------------------------------------------
// Entry controls and Log QSO.

struct VuSetup {
    LocatorSetup boxes;
    bool timeToGoTicked = false;
    bool netStatBox = false, netStatTicked = false;
    wxString manualFreqText;  // cf_ManFreq of the band and mode
};
VuSetup VuSetupControls(ContestConfig& record, bool statusSlotOpen);

// The entry checks: received report and serial, sent report, call.
EntryCheck VuCheckEntry(const EntryFields& entry);

// sql_Freq when the rig gives none: the manual frequency box's value when it
// passes the band check and is above 0 (then `remember` is set); else empty.
wxString VuManualFreq(const wxString& boxValue, const wxString& band, bool* remember);

// Checks, judges and stores the contact (activated locator cf_ActvLctr);
// `serialText` gets the next serial's line.
LogResult LogVU(const EntryFields& entry, wxString* serialText = nullptr);

// ---------------------------------------------------------------------------
// Live grid.

struct VuGridInput {
    wxString callText, band, mode, comment;
    UtcTime now;
    int tableOrder = -1;
    bool timeToGo = false;
    bool showAllBox = false, showAll = false;  // the "All" box exists / is ticked
    bool multiOp = false;
    // The comment field has not the focus: it takes the comment of the
    // station's last contact, and the verdict goes by that.
    bool refillComment = false;
    int rowCount = 1;
    TextWidth width;
    // While the logging window paints: what the log left behind is read
    // as last known (LastKnownKeptGroups); none elsewhere.
    LastKnownKeptGroups* lastKnown = nullptr;
};
LocatorGridModel VuGrid(wxSQLite3Database& db, const VuGridInput& input);
LocatorGridModel VuGrid(const VuGridInput& input);

// ---------------------------------------------------------------------------
// Statistics and re-score.

std::unique_ptr<StatCollector> StatVUCollector(const wxString& choice);
void ScanVuCase(ScanTable& table, const ScanContext& context);

// The contest's descriptor (contests/contest_descriptor.h).
const ContestDescriptor& VhfFieldDayDescriptor();

// The saver of the contest's editor form.
bool VuSaveEdit(const ContestDescriptor& described, EditForm& form, std::int64_t kHz, EditOutcome& outcome,
                EditColumns& columns);
