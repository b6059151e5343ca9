// The names list: every entry of the name database "Name.db3" as one line,
// in the order the operator picks, with delete, export to "Name.txt" and an
// import of that file that asks before a stored entry is overwritten.
#pragma once

#include <wx/string.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace texts {

inline constexpr const char* NamesListTitle = "Names Database List";
inline constexpr const char* NamesOrderCaption = "List Order";
inline constexpr const char* NamesOrderChoices[4] = {"Call", "Name", "Locator", "Location"};
inline constexpr const char* NamesCountUnset = "**********";
inline constexpr const char* NamesCount = "No.of Name Entries: %d";
inline constexpr const char* NamesDeleteButton = "Delete";
inline constexpr const char* NamesDeleteTip = "Press to DELETE selected name entry.";
inline constexpr const char* NamesImportButton = "Import";
inline constexpr const char* NamesImportTip = "Press to import names list.";
inline constexpr const char* NamesExportButton = "Export";
inline constexpr const char* NamesExportTip = "Press to export names list.";
inline constexpr const char* NamesCancelButton = "Cancel";
inline constexpr const char* NamesCancelTip = "Press to exit without saving.";

inline constexpr const char* NamesExportFailed = "Cannot Open/Create Names Export File!";
inline constexpr const char* NamesExportCaption = "Create Names Export File";
inline constexpr const char* NameUpdateCaption = "Name Db Update.";

}  // namespace texts

// Identifiers of the names list's controls.
enum NamesListId : int {
    IdNamesCancel = 6179,
    IdNamesImport = 6181,
    IdNamesExport = 6182,
    IdNamesDelete = 6183,
    IdNamesOrder = 6188,
    IdNamesList = 6190,
};

// The orders of the list (the selection of "List Order").
enum NamesOrder : int { NamesByCall = 0, NamesByName = 1, NamesByLocator = 2, NamesByLocation = 3 };

struct NameListRow {
    std::int64_t rowId = 0;
    wxString callSign, opName, locator, qth;
};

// Every entry in the order (any other value counts as by call).  Empty when
// "Name.db3" does not exist.
std::vector<NameListRow> ReadNamesList(int order);

// One list line: the call, name, locator and location, each filled with
// blanks (at least one) until the line measures 90, 190, 250 and 400 pixels
// by `width`, then ":" and the row id.
wxString NamesListLine(const NameListRow& row, const std::function<int(const wxString&)>& width);

// The row id after the last ':' of a list line; -1 when there is none.
std::int64_t NamesListRowId(const wxString& line);

// Deletes the entry with that row id.
void DeleteNameRow(std::int64_t rowId);

// Writes every entry to "Name.txt" in the working folder (replacing it only
// when all was written).  On failure the operator is told and false comes
// back.
bool ExportNamesList();

// Reads a name text file: an entry whose call is not stored is added; one
// that is stored with another name, QTH or locator is overwritten when the
// operator answers Yes to the question showing both.  False when the file
// cannot be opened.
bool ImportNamesAsking(const wxString& path);

// The question asked before a stored entry is overwritten.
wxString NameUpdateQuestion(const wxString& oldName, const wxString& oldQth, const wxString& oldLocator,
                            const wxString& newName, const wxString& newQth, const wxString& newLocator);

// Makes sure "Name.db3" exists, as an empty name database when it did not,
// so that a NameDB opened next can be written.  False (the operator told)
// when the file there may not be written.
bool EnsureNameDbFile();
