// Who the station is, from the call typed into "Op. Call Sign:" and the home
// entity chosen for it: the side of the ARRL contests, a station in the host
// country of a DX contest, in Poland, in Asia or in New Zealand.  The rules
// change the dialog's private record and the contest page's model; the
// dialog then shows the controls the model holds.
//
// Country texts are compared as whole entity names and continents: the text
// "Papua New Guinea (Oc)" names neither "Guinea" nor anything in Asia.
#pragma once

#include "config/config_pages.h"

#include <wx/string.h>
#include <optional>

class DXCCDB;
struct ContestConfig;

// A home-entity text ("Japan (As)", "Canada (NA) 05") split into the entity
// name (before the last "(") and the continent (inside the last
// parentheses), both without surrounding blanks.
struct EntityText {
    wxString name;
    wxString continent;
};
EntityText SplitCountryText(const wxString& text);

// Both texts name the same entity on the same continent; an empty name never
// matches.
bool SameEntity(const wxString& a, const wxString& b);
// The text's entity name is exactly `name`.
bool IsEntityNamed(const wxString& countryText, const wxString& name);

// The side rules, from the home-entity text (empty: the caller keeps the
// stored value).
int ArrlDxSide(const wxString& country, const ContestConfig& r);    // 2 Canada, 1 USA, else 0
int Arrl10Side(const wxString& country, const ContestConfig& r);    // 3 Mexico, 2 Canada, 1 USA/Alaska/Hawaii, -1 mobile, 0
int JapanHost(const wxString& country, const wxString& callText, const ContestConfig& r);  // 1 Japan or a "JD" call
int AsiaSide(const wxString& country, const wxString& callText, const ContestConfig& r);   // 2 Japan, 1 Asia, 0

// The own call is a call sign: letters and digits in one to three parts
// joined by "/", one of them a call of a call sign's shape (arCall's shape
// test) and the others a prefix or designator of at most four characters
// ("VK3ABC", "VK3ABC/P", "VK2/G3ABC/QRP").  A path, a sentence or a call
// with a long tail ("VK3ABC/TMP/NEWC2") is none.
bool IsOwnCallSign(const wxString& callText);

// The entity text of a prefix for the entity names of the record
// (LookupCountry with flags 0, cut to 32 characters; `trimmed`: without
// trailing blanks).  Empty without the country database.
wxString EntityNameOf(DXCCDB& db, const char* prefix, bool trimmed = false);

// The home-country controls of `call` (mode 10 plain entity, 11 with the CQ
// zone, 12 with the ITU zone): the caption with the single entity
// (CfgCtrl::CountryControls, its `text`) or the choice of candidates
// (CfgCtrl::CountryChoice, id `id`), with the candidate that matches
// `current` up to its last ")" selected, else the first; the Russian
// Antarctic bases stay beside another entity when `russianAntarctic` (the
// contest offers them).  Returns the country text: the selected candidate,
// else the single entity, without trailing blanks.  Without the country
// database the page keeps its controls and the result is empty.
wxString AddHomeCountry(PageModel& page, DXCCDB& db, const wxString& call, const wxString& current, int mode,
                        int id = 6063, bool russianAntarctic = false);

// What the call-sign handler is told besides the page and the record.
struct CallSignInput {
    int contestNo = 0;
    wxString contestName;  // the selected row of "Contest:" (25 characters)
    wxString callText;     // the text of "Op. Call Sign:" (already in capitals)
    bool dxccAvailable = false;
    int locationRow = -1;  // the selected row of "Location" (Polish DX without the country database)
    bool runningVkTerritories = false;  // the running contest counts VK9 and VK0 calls as VK
};

struct CallSignOutcome {
    bool rebuildPage = false;          // VK Shires: build the page again
    bool showHvButton = false;         // field days 5 and 7: offer "H/V" for the call
    std::optional<bool> saveEnabled;   // the host-country rule enables or disables "Save Config"
};

// The call-sign handler: classifies the call for the current contest,
// changes the record's side and host flags and the page's controls.
// `countryText` is the dialog's kept country text (the Polish rule sets it).
CallSignOutcome ApplyCallSign(PageModel& page, const CallSignInput& in, wxString& countryText, ContestConfig& r);

// The operator picked a candidate home entity (`country`, the choice's text):
// ARRL International DX, ARRL 10-Meter and Japan International DX change
// their side and field when the side changes (`callText`: the call field,
// for the "JD" rule).  True when it changed.
bool ApplyCountryChoice(PageModel& page, const ContestDescriptor& contest, const wxString& country,
                        const wxString& callText, ContestConfig& r);

// Felsk Mem FD: the section choice and, for a ZL field station, the NZART
// branch.
void BuildSectionBranch(PageModel& page, const ContestConfig& r);

// Polish DX: the province choice of a station in Poland (none otherwise).
void BuildProvinceChoice(PageModel& page, const ContestConfig& r);
