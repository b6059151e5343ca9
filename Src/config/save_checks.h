// The checks of "Save Config": what the operator entered on the common
// controls and the contest page, tested in a fixed order before anything is
// written.  The dialog reads its controls into SaveEntries (an absent
// control is an empty optional) and gives the keyboard focus to the control
// the result names.
#pragma once

#include "config/config_controls.h"

#include <wx/string.h>
#include <functional>
#include <optional>

class Asker;
struct ContestConfig;

struct ChoiceValue {
    int selection = -1;  // -1: no row selected
    wxString text;       // the selected row's text
};

// The dialog's values as Save reads them.
struct SaveEntries {
    wxString contestFolder;  // the contest folder chosen in the dialog
    wxString contestName;    // text of "Contest:"
    int contestNo = 0;       // its contest number
    wxString callSign;       // "Op. Call Sign:"

    std::optional<ChoiceValue> countryChoice;  // candidate home entities
    std::optional<wxString> countryLabel;      // the single home entity
    wxString countryText;                      // the country text kept by the dialog
    std::optional<ChoiceValue> branch;         // "Branch:"
    std::optional<wxString> category;          // "Category:"/"Section:" selected text
    std::optional<wxString> defaultTxPower;    // "Default Tx Pwr (W):"
    std::optional<int> nmbrTx;                 // "Nmbr Tx:" selection
    std::optional<wxString> exchange;          // "Years Licenced:", "CQ Zone:", "Prefctr No:", "Op Age:"
    std::optional<wxString> state;             // "US State:", "Province:", "TX Output:", "State:", "Region:"
    std::optional<wxString> ituZone;           // "ITU Zone/Abbriev:"
    std::optional<wxString> province;          // SP province choice, selected text
    std::optional<wxString> startDate;         // "Contest Start Date:"
    std::optional<wxString> locator;           // activated locator(s)
    std::optional<wxString> shire;             // activated or home shires
    std::optional<wxString> dbType;            // " Database Type " selected label
    std::optional<bool> readOnly;              // "Read Only"
    std::optional<wxString> mode;              // " Mode " selected label
    std::optional<bool> qrp;                   // "QRP"
    std::optional<bool> multiOp;               // "MultiOp"
    std::optional<bool> netStat;               // "N/w Stat"
    wxString netId;                            // "Station N/w Id:"
    std::optional<wxString> askSaveInterval;   // "(5 to 50 Sec)" field
    std::optional<bool> blnkSave;              // "BlnkSave"
    std::optional<bool> postContest;           // "Post-Contest Entry Mode"
    std::optional<bool> contestRadarDisabled;  // "Disable Contest Radar Update"
    std::optional<bool> manualFreq;            // "Manual Frq Inp"
    bool rigLinkUp = false;                    // the Omni-Rig engine connection is live
};

struct SaveCheckResult {
    bool ok = true;
    CfgCtrl focus = CfgCtrl::None;  // the control that takes the keyboard focus
    wxString message, caption;      // the message that stopped Save ("" for none)
    int style = 0;                  // its Asker style
};

// Runs the checks in order; each message and question goes through `asker`
// after `beep` (when given).  The first failed check, or a "No" answer,
// stops with ok false.  Changes to the dialog's private record `copy`:
// cf_ContestNo from the entries, the contest period from the start date
// (SetContestPeriod, or emptied without a date) and cf_ActvLctr from an
// accepted locator.
SaveCheckResult CheckSaveEntries(const SaveEntries& entries, ContestConfig& copy, Asker& asker,
                                 const std::function<void()>& beep = {});

// The leading decimal integer of a text as the C library's atoi reads it
// (blanks, sign, digits); 0 when there is none.
int FieldNumber(const wxString& text);
