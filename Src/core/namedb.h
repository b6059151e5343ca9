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
//
// The file is the operator's: one that cannot be read (damaged, not a
// database) or that belongs to another program is never written.  The
// operator is told once what is wrong with it, and the program goes on as
// if there were no name database.  Only files marked as ours (or unmarked
// ones that are empty or hold nothing but our name table) are written, and
// they are marked when first written.
#pragma once

#include <wx/string.h>
#include <wx/wxsqlite3.h>

#include <functional>

namespace texts {

inline constexpr const char* NameDatabaseCaption = "Name Database";
// The file (its full path) and what is wrong with it.
inline constexpr const char* NameDbUnusable =
    "The name database\n\n    %s\n\ncannot be used: %s.\n\n"
    "It is left as it is.  No names are shown or stored until it is repaired, replaced or removed.";
inline constexpr const char* NameDbForeignId = "it belongs to another program (application id %d)";
inline constexpr const char* NameDbForeignTables = "it is another program's database (it holds the table %s)";
inline constexpr const char* NameDbDamaged = "the file is damaged (%s)";
inline constexpr const char* NameDbNoColumn = "its name table has no column %s";

}  // namespace texts

// One entry of the text form, fields trimmed, the call upper-cased.
struct NameEntry {
    wxString callSign, opName, qth, locator;
    bool operator==(const NameEntry& o) const
    {
        return callSign == o.callSign && opName == o.opName && qth == o.qth && locator == o.locator;
    }
};

// Reads the data lines of a name text file and hands each usable entry (a
// non-empty call) to `each`, in file order.  Lines are read whole, however
// long; a NUL byte counts as a blank.  False when the file cannot be read;
// a file that is no regular file or is larger than FileBound::ReferenceList
// is refused with a message.
bool ReadNameTextFile(const wxString& path, const std::function<void(const NameEntry&)>& each);

// The data line the export writes for a stored entry, made so that the
// import reads back exactly the entry it came from: the call in capitals,
// every field trimmed, without ':' or line breaks (a blank each), in
// Latin-1, and a line that would read as a comment or as the end line
// starts with a blank.  `written` receives that entry; empty when the entry
// has no call (the import would skip it).
wxString NameTextLine(const NameEntry& stored, NameEntry* written = nullptr);

// Full path of "Name.db3" in the working folder.
wxString NameDbPath();

class NameDB {
public:
    // Opens "Name.db3" when it exists and can be used.  Otherwise, with
    // createFromText and an existing "Name.txt", creates the database (or
    // fills one that holds no names table yet) and imports the text file.
    explicit NameDB(bool createFromText);
    ~NameDB();
    NameDB(const NameDB&) = delete;
    NameDB& operator=(const NameDB&) = delete;

    // Adds the entries of a name text file whose calls are not stored yet
    // (the first line for a call wins; stored entries are never changed)
    // to the database this object opened.  False when the file cannot be
    // opened or there is no database that may be written.
    bool ImportText(const wxString& path);

    // "locator;name", with withQth "locator;name;QTH"; "" when no name is
    // known.  A portable call without an entry of its own takes the name of
    // its base call (locator and QTH stay empty).
    wxString Lookup(const wxString& call, bool withQth);

    // Writes every entry, in call order, as a name text file (one line per
    // call, see NameTextLine): a temporary file in the same folder, renamed
    // over `path` when all was written.  Without a database, or with one
    // that holds no names yet, the file holds no entries.  The number of
    // entries goes to *count.  False when the file could not be written (the
    // old file is then unchanged) or the database cannot be used.
    bool ExportText(const wxString& path, int* count = nullptr);

    // Makes the database ready for a change the operator asked for: a
    // missing "Name.db3" is created, one of ours gets the name table and our
    // mark.  False when there is no database that may be written; the
    // operator has been told why.
    bool ReadyForChange();

    // Gives the database up after an error: what was not committed is
    // rolled back, the file is closed and the operator is told what is wrong
    // (once, unless a change he asked for failed).  Look-ups then find
    // nothing.
    void GiveUp(const wxSQLite3Exception& e);

    // Fields of the line being imported.
    wxString callSign;
    wxString opName;
    wxString qth;
    wxString locator;
    wxSQLite3Database* db = nullptr;  // owned; null when none was opened
    wxSQLite3Statement insertStatement;
    bool isOpen = false;  // a database with the names table is open

private:
    bool OpenExisting();
    void Close();
    void CreateTable();

    wxString path_;
    wxString problem_;      // what is wrong with the file; empty when usable
    bool marked_ = false;   // the file carries our mark
    bool changing_ = false; // a change asked for by the operator is running
};
