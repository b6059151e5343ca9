// Adding a prefix or a whole call sign to the country database: the rules
// behind the prefix dialog.  The record goes into the operator's file
// "Prefix.txt", the file is imported again into "DXCC.db3", and the
// contacts of the log that carry the call or prefix get the chosen entity.
#pragma once

#include "core/dxccdb.h"

#include <wx/arrstr.h>
#include <wx/string.h>

#include <functional>
#include <string>
#include <vector>

namespace texts {

inline constexpr const char* PrefixDialogTitle = "Add New Prefix/Call Sign to DXCC List.";
inline constexpr const char* PrefixFieldLabel = "Prefix/\nCall Sign";
inline constexpr const char* PrefixListHeading = "Select Country/Entity (Cont): ITU Zone(s): CQ Zone(s)";
inline constexpr const char* PrefixFieldTip = "Adjust text to be added to the DXCC database.";
inline constexpr const char* PrefixCountryCount = "No. of Countries:  %d";
inline constexpr const char* PrefixSaveButton = "Save";
inline constexpr const char* PrefixSaveTip = "Press to save prefix.";
inline constexpr const char* PrefixCancelButton = "Cancel";
inline constexpr const char* PrefixCancelTip = "Press to exit without saving.";
inline constexpr const char* PrefixViewButton = "View Your Additions";
inline constexpr const char* PrefixViewTip = "Press to display your additions.";
inline constexpr const char* PrefixViewTitle = "Your additions to DXCC List.";

inline constexpr const char* NoPrefixToSave = "No prefix/callsign to save!";
inline constexpr const char* NoCountrySelected = "No country selected!";
inline constexpr const char* CountrySaveCaption = "Country Save Check.";
inline constexpr const char* CannotCreateDxFile = "Cannot Open/Create Local DX File!";
inline constexpr const char* CreateDxFileCaption = "Create DX File File";
inline constexpr const char* CreateDxFileErrorCaption = "Create DX File File Error";

// The header of a new "Prefix.txt", with its start and end markers.
inline constexpr const char* PrefixFileHeader =
    "Additional prefixes that are not found in  Prefix.lst  file,\n"
    "added locally by the user of Quon.\n\n"
    "The colon-separated fields are:\n\n"
    "1. primary amateur prefix,\n"
    "2. country name,\n"
    "3. continent(s),\n"
    "4. ITU zone(s),\n"
    "5. CQ zone(s),\n\n"
    "This file is only used if  DXCC.db3  exists in the Quon home directory.\n"
    "(Lines beginning with the char # are ignored comment lines.)\n\n"
    "-----------------------------------------(Start of data - DONOT EDIT THIS LINE)\n"
    "# VK0QZX:Australia:Oc:59:30:      (example )\n"
    "-----------------------------------------(End of data - DONOT EDIT THIS LINE)\n";
inline constexpr const char* PrefixStartMarker =
    "-----------------------------------------(Start of data - DONOT EDIT THIS LINE)";
inline constexpr const char* PrefixEndMarker =
    "-----------------------------------------(End of data - DONOT EDIT THIS LINE)";

}  // namespace texts

// Identifiers of the prefix dialog's controls.
enum DxPrefixId : int {
    IdPrefixCancel = 6119,
    IdPrefixSave = 6120,
    IdPrefixView = 6121,
    IdPrefixText = 6122,
};

// A "Prefix.txt" smaller than this is written anew with the header.
inline constexpr long PrefixFileMinBytes = 50;

// One entry of the entity list: "name (continent):  ITU:  CQ", each value
// without trailing blanks.
wxString EntityListEntry(const wxString& name, const wxString& continent, const wxString& ituZone,
                         const wxString& cqZone);

// Every entity of the country database, once per entity and continent, in
// name order (the zones of its first row).  Empty without the database.
wxArrayString ReadEntityList();

// The name, continent and zones of an entity list entry.  False when the
// entry has no "(continent):" part.
bool SplitEntityEntry(const wxString& entry, PrefixRecord& record);

// The line written to "Prefix.txt" for a prefix and a chosen entry:
// "PREFIX:name:continent:ITU:CQ:" (the prefix upper-cased, without trailing
// blanks).
wxString PrefixRecordLine(const wxString& prefixText, const wxString& entry);

// The prefix field after an edit: without trailing blanks and without a
// last character that is neither a letter nor a digit (that one rings the
// bell and moves the insertion point back), in capitals.
struct PrefixFieldEdit {
    wxString text;
    long insertionPoint = 0;
    bool bell = false;
};
PrefixFieldEdit FilterPrefixField(const wxString& text, long insertionPoint);

// The bytes of "Prefix.txt" with the record line added at the end of the
// data (before the end marker).  Every other line stays, those after the
// end marker included.  A file without an end marker gets one after the
// record, a file without a start marker both markers around it.
std::string AddRecordToPrefixText(const std::string& fileBytes, const std::string& recordLine);

// Gives the contacts whose home call begins with the prefix's base call the
// entity and continent.  A prefix whose base call is empty changes nothing.
// Returns the number of contacts changed; nothing is done without a contest
// database.
int RederiveContactCountries(const wxString& prefixText, const wxString& name, const wxString& continent);

enum class PrefixSaveResult {
    StayOpen,   // nothing to save yet (the operator was told)
    FileError,  // "Prefix.txt" could not be read or written (told); nothing changed
    Saved,      // written, imported, contacts re-derived
};

struct PrefixSaveOutcome {
    PrefixSaveResult result = PrefixSaveResult::StayOpen;
    int contactsChanged = 0;
    bool rescore = false;          // the running contest's log is to be re-scored
    bool countForNetwork = false;  // a shared database: count one more saved contact
};

// The re-score of the whole log after a change of countries (contest
// number, band "All"), installed by the scoring passes.  Without one the
// save only reports that a re-score is due.
using LogRescorer = std::function<void(int contest, const wxString& band)>;
void SetLogRescorer(LogRescorer rescorer);

// Whether a contest (by number) re-scores its whole log after a change of
// countries, as its descriptor says; installed at the start.  Without one
// no contest does.
using CountryRescoreRule = std::function<bool(int contest)>;
void SetCountryRescoreRule(CountryRescoreRule rule);

// Saves the prefix for the chosen entity entry (empty: none chosen).  Where
// the running contest's rule says so, the log is then re-scored.  The
// file is replaced atomically (a temporary file in the same folder renamed
// over it).
PrefixSaveOutcome SavePrefix(const wxString& prefixText, const wxString& entry);

// Imports "Prefix.txt" again after the operator edited it; lines too long
// to be read whole are told (the import goes on without their tails).
bool ReimportPrefixFile();
