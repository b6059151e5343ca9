// The contact editor without its window: reading one stored contact by its
// key, the rules of the editor's fields, the checks of a save, the UPDATE and
// DELETE by key, and the re-score of the bands an edit touched.
//
// The window (edit_ui.cpp) reads its controls into an EditForm, calls
// SaveEditedContact or DeleteEditedContact, writes back what the save
// corrected, moves the focus to the field the result names and ends with the
// result's code.  Each contest's saver, in the contest's module and named by
// its descriptor (contests/contest_edit.h), checks the exchange with the
// functions of that contest's rules file, so an edited contact is judged as a
// contact logged live; the scoring columns are left to the re-score pass.
#pragma once

#include "contests/contest_edit.h"
#include "contests/dx_edit.h"

#include <wx/arrstr.h>
#include <wx/string.h>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>


// Results of the editor's modal loop.
inline constexpr int EditSaved = 5100;
inline constexpr int EditCancelled = 5101;
inline constexpr int EditRebuild = 5008;
inline constexpr int EditDeleted = 5031;


// The row whose sql_Seq is `seq`; nothing when there is none.  A database
// error goes to ReportException ("edit").  A wait for another station that
// the operator gave up reads nothing.
std::optional<LoadedQso> LoadEditedContact(const wxString& seq);

// ---------------------------------------------------------------------------
// Field rules.

// The date part (before the first blank) and the time part (after it, empty
// without a blank) of a stored date-time.
std::pair<wxString, wxString> SplitDateTime(const wxString& stored);

// The frequency field read as an exact decimal: kilohertz, or megahertz with
// "M", or gigahertz with "G" (case aside), rounded half up to whole
// kilohertz.  Empty text: no frequency (kHz 0, ok).  Text that is no such
// number: not ok.
struct EditFrequency {
    bool ok = true;
    std::int64_t kHz = 0;
};
EditFrequency ParseEditFrequency(const wxString& text);
// The band label (BandsAllWarc) whose range holds `kHz`; empty for none.
wxString FrequencyBandLabel(std::int64_t kHz);
// Whether the field's frequency may be stored with `band`: no frequency, or
// a frequency inside that band.  `kHz` receives the value (0 for none).
bool FrequencyFitsBand(const wxString& text, const wxString& band, std::int64_t* kHz);

// The sent report corrected silently for the mode: "599" in a phone mode is
// "59", "59" in "CW " or "DIG" is "599"; a report that suits the mode, or
// any other text, stays as it is.
wxString NormaliseReport(const wxString& report, const wxString& mode);
// The station log's report check: up to the first '+', three digits up to
// 599 in "CW " and "DIG", two up to 59 otherwise.
bool IsRsReport(const wxString& report, const wxString& mode);

// What a field handler leaves in a field.
struct EditFieldText {
    wxString text;
    long insertion = 0;
    bool bell = false;
};
// The call field: capitals; a last character that is not a letter, digit
// or '/' is dropped with a bell.
EditFieldText EditCallText(const wxString& typed, long insertion);
// A report field: the first 3 characters in "CW " and "DIG", else 2.
EditFieldText EditReportText(const wxString& typed, long insertion, const wxString& mode);
// The sent (`sent`) or received number field of a contest, upper-cased and
// cut by the contest's rule.
EditFieldText EditNumberText(const ContestDescriptor& contest, bool sent, const wxString& typed, long insertion,
                             int arrlSide = 0);
// The name field: 255 characters in the station log, 25 elsewhere.
EditFieldText EditNameText(const ContestDescriptor& contest, const wxString& typed, long insertion);
// How the call field's handler rebuilds the country display of a contest.
struct CallCountryRule {
    bool rebuild = false;      // rebuild the display for the new call
    bool keepCurrent = false;  // pass the current country (cut after its last ')') to keep it selected
    int mode = 0;              // the display's mode (1: with the CQ zone)
};
CallCountryRule CallCountryRuleOf(const ContestDescriptor& contest);
// The text before the last ')' followed by ")"; empty stays empty, a text
// without ')' stays whole.
wxString CutAfterLastParen(const wxString& text);
// The ARRL 10-Meter pick list of a country: the USA (also Alaska and
// Hawaii), Canada, Mexico, or none.
enum class PickListKind { None, UsaStates, CanadaProvinces, MexicoStates };
PickListKind PickListOf(const wxString& country, const wxString& usaName, const wxString& canadaName,
                        const wxString& mexicoName);
// The code a pick-list entry gives the received field: its first 3
// characters (Felsk Memorial field day), 1 (SP DX) or 4, right-trimmed.
wxString PickListCode(const ContestDescriptor& contest, const wxString& entry);
// The Felsk Memorial field day's received exchange with a branch code: the
// text before its first '/', "/" and the code.
wxString WithBranch(const wxString& received, const wxString& code);

// The editor's activated-locator choice: the contest's locators, the
// stored one selected without regard to case.  A stored locator the list
// lacks is added and selected; no locators and none stored give an empty
// choice.
struct EditLocatorChoice {
    std::vector<wxString> items;
    int selection = -1;
};
EditLocatorChoice EditActivatedChoice(const wxArrayString& locators, const wxString& stored);
// Whether the editor shows the distance display of a locator contest: the
// worked locator (6 or 8 characters, first word of the name) and the
// activated locator both of at least 6 characters (VHF-UHF field day) or
// of exactly 6 (memorial VHF-UHF contest).
bool EditShowsDistance(const ContestDescriptor& contest, const wxString& activated, const wxString& name);
// The distance display's text for a contact, measured by the contest's rule
// (empty when the name holds no usable locator).  It never turns the rotator.
wxString EditDistanceText(const ContestDescriptor& contest, const wxString& call, const wxString& activated,
                          const wxString& name);

// The Tarquell field day's modes of a category ("band class/mode class").
std::vector<wxString> ZqEditModes(const wxString& category);
// The Felsk field day's bands and modes of a category.
std::vector<wxString> WqEditBands(const wxString& category);
std::vector<wxString> WqEditModes(const wxString& category);
// Keys a digits-only field lets through: digits, the editing and cursor keys,
// Tab and Enter (so the operator can move on).
bool DigitsOnlyKeyPasses(int keyCode);

// ---------------------------------------------------------------------------
// Saving.

// Re-scores one contest for a band selection ("All" or a label).
using EditRescorer = std::function<void(const ContestDescriptor& contest, const wxString& band)>;
struct EditHooks {
    EditRescorer rescore;            // empty: RunScanDups without a window
    std::function<void()> busyBegin;  // the busy notice and cursor, once the checks passed
    std::function<void()> busyEnd;
};


// The save of a contact of `contest`: the common checks, the contest's checks (messages through the
// Asker, captioned "Save Verification."), the UPDATE by key, the re-score of
// the touched bands for "Save && Recalc".  Corrections made on the way (a
// report for the mode, the mode "SSB" agreed to, a name rewritten) are left
// in `form` for the window to show.
EditOutcome SaveEditedContact(const ContestDescriptor& contest, EditForm& form, const EditHooks& hooks = {});

// The delete question, the DELETE by key and the re-score of the contact's
// band (both bands when the band choice was changed).  Ends with
// EditDeleted after Yes and after No.
EditOutcome DeleteEditedContact(const ContestDescriptor& contest, const EditForm& form, const EditHooks& hooks = {});

// The band selections a save or delete re-scores: "All" for QRP Hours, the
// 80 m sprint and CQ WPX (prefixes count once in the whole contest); otherwise the loaded band and, when another was
// selected, that one too.  None in the station log.
std::vector<wxString> TouchedBands(const ContestDescriptor& contest, const wxString& loadedBand,
                                   const wxString& selectedBand);

// The sent number a layout shows read-only: every digit of "%.03d" of its
// value, one blank between neighbours.
wxString SpacedSerial(const wxString& stored);

// Whether the station works the contest in both modes (the contest mode
// "MIX"): ARRL 10-Meter, IARU HF and SP DX then let the editor change a
// contact's mode.
bool WorkedInBothModes();

