// The country and prefix database "DXCC.db3" in the working folder: the
// entity and continent of a call by longest prefix, and the operator's own
// additions from "Prefix.txt", imported as rows of type "2".
//
// Lookups only read the file, and never on a connection of their own: they
// use the file as read into memory (country_file.h).  A missing file makes
// every lookup empty; a file that cannot be read is reported once and the
// program goes on as if the file were missing; it is never written.
//
// "Prefix.txt" (single-byte Latin-1):
//   header lines ...
//   ----------------------------------------(Start of data ...)   20 or more '-'
//   PREFIX:Entity name:Continent:ITU zone(s):CQ zone(s):comment
//   ----------------------------------------(End of data ...)
//   anything after the end marker is not read
// A data line with fewer than five ':' is skipped; a '#' at the start is no
// comment mark, it stays part of the prefix (which then never matches).
#pragma once

#include "core/country_file.h"

#include <wx/arrstr.h>
#include <wx/string.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

class wxSQLite3Database;
class wxSQLite3Statement;

// One record of "Prefix.txt".
struct PrefixRecord {
    wxString prefix, name, continent, ituZone, cqZone;
};

// Names of the Australian entities (searched by substring) and the only
// prefixes (first two characters) that may be added to them.
inline constexpr const char* AustraliaEntities =
    "Australia,  Christmas Is., Cocos-Keeling Is. Heard I., Lord Howe I., Mellish Reef, Norfolk I., Willis I., ";
inline constexpr const char* AustraliaPrefixes = "AX  VK  VI  ";

// The line starts with 20 '-' (the start and end markers of the data).
bool IsPrefixMarkerLine(const std::string& line);

// Reads one data line into a record: the five ':' fields, each without
// surrounding white space; '(' in the name turned into '[' (and then ')' into
// ']'); "EU", "OC", "AS", "AF", "AN" in the continent written "Eu", "Oc",
// "As", "Af", "An".  False for a line with fewer than five ':' or with a
// blank prefix, name or continent.
bool ParsePrefixLine(const wxString& line, PrefixRecord& record);

// The longest data line of "Prefix.txt" that the import reads whole.
inline constexpr std::size_t PrefixLineLimit = 999;

// The numbers (the first line is 1) of the data lines whose text goes on
// past PrefixLineLimit characters (trailing white space apart).
std::vector<int> OverlongPrefixLines(const std::string& fileBytes);

// Tells the operator which data lines of the prefix file at `path` are cut
// by the import.  False when none is.
bool TellOverlongPrefixLines(const wxString& path);

// The text without the trailing '#', '.', '/', '?' and '@' characters.
wxString TrimPrefixTail(const wxString& text);

// The Australian guard: false when the entity is Australian and the prefix
// is not an AX, VK or VI one.
bool PrefixAllowedForEntity(const wxString& prefix, const wxString& name);

// What the country controls of a call show, decided without any window;
// AddCountryControls (in the window library) builds the controls from it.
struct CountryControlsPlan {
    enum class Shown {
        Nothing,  // no database: the controls in the slots stay as they are
        Text,     // a static text (also a several-line list of candidates)
        Radio,    // a radio box of the candidates
        Choice,   // a choice of the candidates
    };
    wxString label;  // "Home Country:" (mode 10 or more) or "Country of QSO:"
    Shown shown = Shown::Nothing;
    wxString text;                // the static text's label
    int textOffsetX = 0;          // 5 for the country text, 0 for the /MM and /AM notes
    wxString items[8];            // the candidates, empty ones last
    int itemCount = 0;            // non-empty items
    int selection = -1;           // the selected item of a radio box or choice
    bool boldFont = false;        // every candidate is shorter than 25 characters
};

class DXCCDB {
public:
    // Tests for the database and, with importPrefixes, imports "Prefix.txt"
    // again when it is newer than the database or the trigger file
    // "dxcc.txt" exists.  The label names the caller and has no effect.
    DXCCDB(bool importPrefixes, const wxString& callerLabel);
    ~DXCCDB();
    DXCCDB(const DXCCDB&) = delete;
    DXCCDB& operator=(const DXCCDB&) = delete;

    static constexpr const char* MarineMobileText = "Marine Mobile (Mb)";
    static constexpr const char* AeronauticalMobileText = "Aeronautical Mobile (Mb)";
    static constexpr const char* HomeCountryLabel = "Home Country:";
    static constexpr const char* QsoCountryLabel = "Country of QSO:";
    static constexpr int MaxCandidates = 8;

    // The country database is there and can be read.
    bool IsAvailable() const { return isAvailable; }

    // Whether `prefix` is, exactly as given, one of the prefixes or whole
    // calls of the country database.
    bool IsKnownPrefix(const wxString& prefix) const;

    // The entity text of a call ("Australia (Oc)", with a zone when the units
    // digit of flags is 1 (CQ) or 2 (ITU)); "Marine Mobile (Mb)" or
    // "Aeronautical Mobile (Mb)" for /MM and /AM; empty when unknown or
    // ambiguous.  A negative flags value appends no zone and lets an entity
    // containing "Italy", first in name order, win over the others.
    wxString LookupCountry(const wxString& call, int flags);

    // The candidate entity texts of a call (at most `limit`, in name order):
    // every entity of the longest prefix of the call's portable prefix (else
    // its home call) that has rows.  Empty without the database.
    wxArrayString CountryCandidates(const wxString& call, int flags, std::size_t limit);

    // Replaces the imported rows (type "2") by the records of "Prefix.txt",
    // all in one transaction; the trigger file "dxcc.txt" is removed after
    // it.  False, with nothing changed, when the database is missing or
    // cannot be read or the file cannot be opened.  A database that is not
    // ours (another program's mark) is refused with a message; one made
    // before the mark existed gets it.  A damaged database is reported once
    // and left as it is; any other database error rolls the import back (the
    // old imported rows stay) and goes to ReportException.
    bool ImportPrefixes();

    // The country controls of a call (the rules of AddCountryControls):
    // `current` is the country shown so far, found again among the
    // candidates by its text up to its last ')'; `mode`'s units digit
    // chooses the zone (1 CQ, 2 ITU), a negative mode shows several
    // candidates as one text, 0..9 as a radio box, 10 or more as a choice.
    // At most eight candidates are kept; unless `offersRussianAntarctic`
    // "Russia [Antarctic]" is dropped from two or more.  Sets `candidates`
    // and `countryText`.
    CountryControlsPlan PlanCountryControls(const wxString& call, const wxString& current,
                                            bool offersRussianAntarctic, int mode);

    // The record being imported.
    PrefixRecord record;
    // The candidates and the country found by the last PlanCountryControls.
    wxString candidates[MaxCandidates];
    wxString countryText;

private:
    wxString LookupCountryNow(const wxString& call, int flags);
    bool ImportPrefixFile(const wxString& file, char type);
    void ReplacePrefixRow(const wxString& prefix, char type);

    bool isAvailable = false;
    std::unique_ptr<wxSQLite3Database> importDb;    // open only while importing
    std::unique_ptr<wxSQLite3Statement> insertStmt;  // the insert of one imported row
    bool insertPrepared = false;
};

// Paths in the working folder: "Prefix.txt" and the trigger file
// "dxcc.txt" (that of "DXCC.db3" is DxccDbPath).
wxString PrefixFilePath();
wxString DxccTriggerPath();

// Whether the call's country is one of the Scandinavian ones (those of JW,
// JX, LA, OH, OH0, OJ0, OX, OY, OZ, SM and TF); *entity gets the country text
// or "".  False, with "", when the country database is missing or the call's
// country is unknown.
bool IsScandinavian(const wxString& call, wxString* entity);

// "U.S.A" for the entity name of the United States and "Germany" for that of
// Germany as the country database names them; any other name without its
// trailing white space.
wxString ShortCountryName(const wxString& name);

// Forgets the country names kept by IsScandinavian and ShortCountryName (a
// fresh start; tests).
void ResetCountryNameCaches();
