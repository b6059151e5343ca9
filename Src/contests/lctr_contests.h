// What the three locator contests share: the VHF-UHF field day (7), the
// Memorial VHF-UHF contest (6) and the Portable Operations Challenge (9).
//
// The station works from an activated Maidenhead locator (one of the
// contest's list, cont_Locators) and types the worked station's locator at
// the start of the comment field ("WLctr Cmnt:").  A contact scores by the
// distance between the two.  This file holds the activated-locator choice
// and its three policies, the squares and leading numbers of locator and
// heading texts, the set-up of the band and mode boxes, the per-band summary
// and the name notice with its distance.
#pragma once

#include "contests/contest_frame.h"
#include "core/cdist.h"
#include "core/config_record.h"
#include "scoring/scan_text_ids.h"

#include <wx/arrstr.h>
#include <wx/string.h>

class arCall;
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// ---------------------------------------------------------------------------
// The activated-locator choice.

// How a contest offers the activated locators.
struct ActvLocatorPolicy {
    bool homeFirstOnly = false;   // a home station (cf_PortStn 0) is offered only the first
    bool disabledAtHome = false;  // a home station cannot change it
    bool alwaysDisabled = false;  // nobody changes it from the logging window
};
// 6: every locator, always enabled; 7: a home station sees only the first,
// disabled; 9: the same list, and the choice always disabled.
ActvLocatorPolicy ActvLocatorPolicyOf(int contest);

struct ActvLocatorChoice {
    std::vector<wxString> items;
    int selection = -1;  // none when there are no items
    bool enabled = true;
};
// The items, selection and state of the choice from the contest's locators:
// cf_ActvLctr is selected when it is an item (without regard to case), else
// the first item is selected and stored upper-cased into cf_ActvLctr.
ActvLocatorChoice ChooseActivatedLocator(int contest, ContestConfig& record, const wxArrayString& locators);

// The activated locator of the record, trailing blanks removed.
wxString ActivatedLocator(const ContestConfig& record);

// ---------------------------------------------------------------------------
// Locator and heading texts.

// The square (first four characters, small letters) of the first locator
// token of a text (4, 6 or 8 characters); empty when the text holds none.
wxString WorkedSquare(const wxString& text);
// The first four characters of a locator, in small letters.
wxString LocatorSquare(const wxString& locator);

// ---------------------------------------------------------------------------
// The entry boxes.

// The band box of the VHF contests: the first 14 VHF bands ("  6 m " to
// "1.25mm").
std::vector<wxString> LocatorVhfBands();
// The mode box of the VHF contests.
std::vector<wxString> LocatorVhfModes();

struct LocatorSetup {
    std::vector<wxString> bands;
    int bandSelection = 0;
    std::vector<wxString> modes;
    int modeSelection = 0;
    int modeSel = 0;      // ContestModeSel: 1 for "CW " and "DIG"
    wxString sentReport;  // "599" or "59"
};
// The band box restored from cf_Band (without regard to case; else the
// first), the mode box from cf_CurMode (else `modeFallback`); both written
// back, cf_BandMode of the band set, ContestModeSel set.
LocatorSetup LocatorSetupBoxes(ContestConfig& record, const std::vector<wxString>& bands,
                               const std::vector<wxString>& modes, int modeFallback);

// ---------------------------------------------------------------------------
// Summary and notices.

// The lines of the "Contacts Summary:" box: each band's label, contacts
// "%4d" and points "%4d", each with blanks in front to 48, 28 and 60
// pixels; the current band's line marked.
std::vector<SummaryLine> BandPointsSummary(const std::vector<wxString>& bands, const std::vector<int>& qsos,
                                           const std::vector<std::int64_t>& points, const wxString& currentBand,
                                           const TextWidth& width);

// The notice beside the entry fields for a call the name database knows
// ("locator;name"): the name, the distance and bearing from the activated
// locator and the locator.  Empty for an unknown call.
wxString LocatorNameNotice(const wxString& callSign, const wxString& activated, LocatorDistanceRule rule);

// The name the distance display shows under the typed call: the name
// database's name of the call (empty when unknown).
wxString LocatorLookupName(const wxString& callSign);

// ---------------------------------------------------------------------------
// Shared steps of the three modules.


// After a stored contact: the next serial, and its line for the window.
void AdvanceSerial(const ContestDescriptor& described, std::int32_t portStn, wxString* serialText);

// The selected rows of a re-score's table in time order (contacts of one
// time in the order they were stored).
std::vector<std::size_t> ScanTimeOrder(const struct ScanTable& table);

// Whether the call of a re-scored row is the own call, parsed once per call.
// The calls asked are the table's texts, kept as they are (views of them).
class OwnCallRows {
public:
    explicit OwnCallRows(const wxString& ownBaseCall) : own_(ownBaseCall) {}
    bool operator()(ScanText callSign);

private:
    wxString own_;
    ScanTextIds calls_;
    std::vector<bool> ownCall_;  // by the number of the call
};

// ---------------------------------------------------------------------------
// Reading the log for the grids.

// One contact as the locator grids read it.
struct LocatorRow {
    LoggedContact c;  // rowId, zDTime, band, mode, callSign, homeSign, status, nmbSent, nmbRcvd, name, seq
    wxString aLctr, nWLctr;
};
// Exchanges two rows' texts without copying them.
inline void swap(LocatorRow& a, LocatorRow& b) noexcept
{
    static_assert(sizeof(LocatorRow) == sizeof(LoggedContact) + 2 * sizeof(wxString));
    swap(a.c, b.c);
    a.aLctr.swap(b.aLctr);
    a.nWLctr.swap(b.nWLctr);
}

struct LocatorGridModel;
// The grid's part of the same listing (GridWindowSpan in `rowCount` rows and
// `tableOrder`): the rows that `keep` takes get a cell each, made by
// `cellOf` (kept by value: the window makes more cells when they are
// scrolled into view).  LayOutGridModel lays them out.  Only the rows that
// `mode` and `rowsTaken` take, when given, are listed and counted: every row
// `keep` takes is one of them.  The counts kept with the log are read with
// `lastKnown` (LastKnownKeptGroups; none: as ever).
void LocatorGridWindow(wxSQLite3Database& db, LocatorGridModel& m, const wxString& band, const TimeRange& range,
                       const wxString& typedBase, int tableOrder, int rowCount, LastKnownKeptGroups* lastKnown,
                       const char* sourceName,
                       const std::function<bool(const LocatorRow&)>& keep,
                       const std::function<GridCell(const LocatorRow&)>& cellOf,
                       const std::optional<ModeMatch>& mode = std::nullopt, const RowCondition& rowsTaken = {});

// The activated locators (trailing blanks removed, in small letters) of the
// contacts on `band` within `range`, and maybe of some others of the same
// days, from the totals kept with the log; read once while the log stays
// the same.  With `lastKnown`, as LastKnownKeptGroups tells.
std::vector<wxString> ActivatedLocatorsOn(wxSQLite3Database& db, const wxString& band, const TimeRange& range,
                                          LastKnownKeptGroups* lastKnown = nullptr);

// The counted contacts of one station on one band whose time lies in
// `range`, in time order.
std::vector<LocatorRow> LocatorStationRows(wxSQLite3Database& db, const wxString& homeSign, const wxString& band,
                                           const TimeRange& range);

// The counted contacts (status empty once trailing blanks are removed),
// grouped.
struct LocatorGroup {
    wxString band, activated, date;  // activated locator in small letters; "yyyy-mm-dd"
    bool digital = false;            // sql_Mode begins with 'D'
    int qsos = 0;
    std::int64_t points = 0;
};
using LocatorGroups = std::vector<LocatorGroup>;
// Kept with the log (the grid asks on every paint without a call); nothing
// without a log table.  With `lastKnown`, as LastKnownKeptGroups tells.
LocatorGroups LocatorTotals(wxSQLite3Database& db, LastKnownKeptGroups* lastKnown = nullptr);

// Everything a locator grid shows.
struct LocatorGridModel {
    int entryStatus = 0;  // <XX>EntryStatus
    bool callEntered = false;
    wxString enteredBase;
    std::vector<GridCell> cells;
    GridPage page;  // the cells when they are not all made
    int columns = 1;
    std::optional<GridPosition> currentCell;
    std::vector<LoggedContact> otherContacts;  // of exactly the typed station, in time order
    std::optional<int> entryStatusColour;      // 5 duplicate, 6 warning; else the mode colours
    Colours modeColours;
    bool beep = false;
    bool writeWarning = false;  // message line 1 gets `warning`
    wxString warning;
    bool lookUpName = false;  // show the name notice of the typed call
    bool showScore = false;   // the call field is empty
    std::vector<wxString> scoreTexts;
    std::vector<SummaryLine> summary;
};

// The text of a grid cell's worked locator: the first locator of the
// comment, in capitals when sql_nWLctr begins with "Y", else in small
// letters.
wxString GridWorkedLocator(const wxString& name, const wxString& nWLctr);

// Contacts and points per band of a summary box.
struct BandTally {
    explicit BandTally(std::vector<wxString> bandList)
        : bands(std::move(bandList)), qsos(bands.size(), 0), points(bands.size(), 0)
    {
    }
    // Adds to the band's line; a band not in the list adds nothing.
    void Add(const wxString& band, int contacts, std::int64_t sum);
    std::vector<wxString> bands;
    std::vector<int> qsos;
    std::vector<std::int64_t> points;
};

// The start of every locator grid's model: the typed call parsed, the mode's
// entry colours.  Returns the parsed call.
arCall StartLocatorGrid(LocatorGridModel& m, const wxString& callText, const wxString& mode);

// The kept groupings the first logging grid of locator contest `contest`
// reads (counted ahead at the start).
std::vector<KeptGrouping> LocatorFirstGridGroupings(int contest);
