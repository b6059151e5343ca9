// The name database "Name.db3" in the working folder: per call sign the
// operator's name, location (QTH) and Maidenhead locator.  Its text form
// "Name.txt" (single-byte Latin-1):
//
//   free text ...
//   BEGIN NAME DATA. -----
//   CALL:Name:QTH:Locator        (up to four ':' fields, missing ones empty)
//   ; or # starts a comment; empty lines are skipped
//   END NAME DATA. -----
//
// A NameDB lives on its user's stack for one action: the constructor opens
// the file, a look-up or import runs, the destructor closes it.
#pragma once

#include <wx/string.h>
#include <wx/wxsqlite3.h>

#include <functional>

// One entry of the text form, fields trimmed, the call upper-cased.
struct NameEntry {
    wxString callSign, opName, qth, locator;
};

// Reads the data lines of a name text file and hands each usable entry (a
// non-empty call) to `each`, in file order.  Lines are read whole, however
// long.  False when the file cannot be opened.
bool ReadNameTextFile(const wxString& path, const std::function<void(const NameEntry&)>& each);

class NameDB {
public:
    // Opens "Name.db3" when it exists.  Otherwise, with createFromText and an
    // existing "Name.txt", creates the database and imports the text file.
    explicit NameDB(bool createFromText);
    ~NameDB();
    NameDB(const NameDB&) = delete;
    NameDB& operator=(const NameDB&) = delete;

    // Adds the entries of a name text file whose calls are not stored yet
    // (the first line for a call wins; stored entries are never changed).
    // False when the file cannot be opened or no database is open.
    bool ImportText(const wxString& path);

    // "locator;name", with withQth "locator;name;QTH"; "" when no name is
    // known.  A portable call without an entry of its own takes the name of
    // its base call (locator and QTH stay empty).
    wxString Lookup(const wxString& call, bool withQth);

    // Writes every entry, in call order, as a name text file: a temporary
    // file in the same folder, renamed over `path` when all was written.
    // The number of entries goes to *count.  False when the file could not
    // be written (the old file is then unchanged) or no database is open.
    bool ExportText(const wxString& path, int* count = nullptr);

    // Fields of the line being imported.
    wxString callSign;
    wxString opName;
    wxString qth;
    wxString locator;
    wxSQLite3Database* db = nullptr;  // owned; null when none was opened
    wxSQLite3Statement insertStatement;
    bool isOpen = false;

private:
    void EnsureTable();
};
