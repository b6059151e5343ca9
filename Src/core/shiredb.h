// VK shires: the read-only shire reference database "Shire.db3" in the
// working folder, and the activated shires of a contest database.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

#include <memory>
#include <vector>

namespace texts {

// Told once per state of the file when "Shire.db3" (or its shire table) is
// missing.
inline constexpr const char* ShireDbMissing =
    "The shire database  Shire.db3  was not found in the program folder\n"
    "(or it holds no shire table).\n\n"
    "Shire codes cannot be checked until the organiser's shire list is loaded:\n"
    "VK Shires stores them as received (see its help page).";
// Told once per state of the file when its shire table holds no codes.
inline constexpr const char* ShireDbEmpty =
    "The shire database  Shire.db3  in the program folder holds an empty shire list.\n\n"
    "Shire codes cannot be checked until the organiser's shire list is loaded:\n"
    "VK Shires stores them as received (see its help page).";
inline constexpr const char* ShireDbCaption = "Shire Database";
// Told once per state of the file when "Shire.db3" cannot be read (%s its
// path, %s what is wrong).
inline constexpr const char* ShireDbUnreadable =
    "The shire database\n\n%s\n\ncannot be read: %s\n\n"
    "It is left as it is.  Shire codes are not checked against it until it is repaired or replaced.";

}  // namespace texts

// What "Shire.db3" in the working folder is.  The file is checked (SQLite's
// quick integrity check, the shire table, a first code) once per state of
// it (another file in its place, a new size or change time); it is only
// ever read.
//
// Every state but Loaded is told to the operator once: the notice names
// what is wrong (no file or no table, an empty list, damage).  The settings
// keep the last state told ("/Shire/toldState"), so that a later run says
// nothing until the file changes.
enum class ShireDbState {
    Missing,  // no file
    NoList,   // a sound database without the shire table or without codes
    Damaged,  // cannot be read, or SQLite finds faults: named once per state
    Loaded,   // a shire list
};

// The state of the file now.  With `tell`, a state without a list is told
// once (see above).
ShireDbState CurrentShireDbState(bool tell);

// A row of the shire list.
struct ShireRow {
    wxString code, name, state;
};

// Every row of the shire list, by state (its number) and then by code or by
// name, read under the state of the file the look-ups go by: nothing when it
// is not Loaded (a damaged file is told once per state of it), and nothing
// when damage shows while the list is read (that state is damaged from then
// on, and told).  The state the rows were read under.
ShireDbState ReadShireTable(bool byCode, std::vector<ShireRow>& rows);

// Looks a shire code up in "Shire.db3".  The length test uses the code with
// trailing white space removed; the query compares the code as passed.
//   0: fewer than 3 characters (no database access);
//  -1: more than 3 characters, or no such code (also when the file holds
//      no list or is damaged: told once per state of the file);
//   1: found; the shire's name goes to *name when name is not null.
int LookupShireName(wxString code, wxString* name = nullptr);

// LookupShireName for many codes (a pass over the log): the file is opened
// once, at the first code that needs it, and read as one read (its lock
// held) until the reader goes or the file is found changed.
class ShireCodeReader {
public:
    ShireCodeReader();
    ~ShireCodeReader();
    ShireCodeReader(const ShireCodeReader&) = delete;
    ShireCodeReader& operator=(const ShireCodeReader&) = delete;
    int Lookup(const wxString& code, wxString* name = nullptr);

private:
    struct Connection;
    std::unique_ptr<Connection> connection_;
};

// Whether a shire list is loaded: "Shire.db3" exists with its shire table
// and at least one code, and can be read.  Reads only, tells nothing,
// creates no file.
bool ShireListLoaded();

// Forgets the states known and told in this run (a fresh start; tests).
void ResetShireDbNotice();

// The activated shires (cont_Shires) of the contest database in `folder`,
// also written to *copy when given; "" when the folder has no contest
// database, the database has no Contest table, or the column is empty.
// Never creates a database.
wxString ReadActivatedShires(const wxString& folder, wxString* copy = nullptr);

// The pieces of ReadActivatedShires, split at blanks, commas and semicolons.
void SplitActivatedShires(const wxString& folder, wxArrayString& shires);
