// Adding or revising the name, locator and location (QTH) of one worked call
// in the name database: the rules behind the name entry dialog.
#pragma once

#include "core/namedb.h"

#include <wx/string.h>

namespace texts {

inline constexpr const char* NameEntryTitle = "Add New Call Sign & Name to NameDB.";
inline constexpr const char* NameEntryExisting = "Existing Data";
inline constexpr const char* NameEntryNew = "New/Revised Data";
inline constexpr const char* NameEntryCallLabel = "Call Sign:";
inline constexpr const char* NameEntryNameLabel = "Name:";
inline constexpr const char* NameEntryLocatorLabel = "Locator:";
inline constexpr const char* NameEntryLocationLabel = "Location:";
inline constexpr const char* NameEntryNameTip = "Adjust name to be added to the Name database.";
inline constexpr const char* NameEntryLocatorTip = "Adjust locator to be added to the Name database.";
inline constexpr const char* NameEntryLocationTip = "Enter location to be added to the Name database.";
inline constexpr const char* NameEntryHomeButton = "HOME 6-char Lctr";
inline constexpr const char* NameEntryHomeTip = "Press to get 6-char HOME locator.";
inline constexpr const char* NameEntryListButton = "View Names List";
inline constexpr const char* NameEntryListTip = "Press to view names list.";
inline constexpr const char* NameEntrySaveButton = "Save";
inline constexpr const char* NameEntrySaveTip = "Press to save revised information.";
inline constexpr const char* NameEntryCancelButton = "Cancel";
inline constexpr const char* NameEntryCancelTip = "Press to exit without change.";

inline constexpr const char* InvalidLocator = "Invalid Locator!";

}  // namespace texts

// Identifiers of the name entry dialog's controls.
enum NameEntryId : int {
    IdNameEntryCancel = 6179,
    IdNameEntrySave = 6180,
    IdNameEntryHome = 6184,
    IdNameEntryName = 6186,
    IdNameEntryLocator = 6187,
    IdNameEntryList = 6189,
};

// The fields of the dialog.
struct NameEntryForm {
    wxString call;
    wxString oldName, newName;
    wxString oldLocator, newLocator;
    wxString oldLocation, newLocation;
    bool hasEntry = false;     // the look-up found the call: Save revises
    bool saveEnabled = false;
};

// A locator with its first two characters in capitals and the rest in small
// letters ("QF22ng").
wxString LocatorCase(const wxString& locator);

// The form for a call and the contact's name/comment text: the stored data
// (by NameDB's look-up, with the QTH) in both columns, then the new column
// prefilled from the contact: a first word that is a 6- or 8-character
// locator goes to the new locator and the rest of the text to the new name,
// any other first word alone becomes the new name (first letter raised).
NameEntryForm PrepareNameEntry(const wxString& call, const wxString& contactText);

// A field after the operator's edit, and where the caret goes.
struct NameFieldEdit {
    wxString text;
    long caret = 0;
    bool rewrite = false;  // the field is to be given `text`
};

// The new name: without trailing white space, first letter raised (an empty
// name is left as it is).
NameFieldEdit AdjustNewName(const wxString& text, long caret);
// The new locator, once longer than two characters: without trailing white
// space, the first two characters raised.
NameFieldEdit AdjustNewLocator(const wxString& text, long caret);
// Save is possible with a call and a name (trailing white space ignored).
bool NameSaveAllowed(const wxString& call, const wxString& name);

enum class NameSaveResult {
    InvalidLocator,  // told; nothing stored
    NotStored,       // the name database may not be written (told)
    Saved,
};

// Stores the new name, locator and location for the call: a locator that is
// not empty must be a 4-, 6- or 8-character one ("Invalid Locator!"
// otherwise, nothing stored).  A call that has rows is revised; one that has
// none (also a portable call that only borrowed its base call's name) gets a
// new row.
NameSaveResult SaveNameEntry(const NameEntryForm& form);

// The grid-square look-up page for the call's base call (percent-encoded),
// from the setting "/Browser/GridSquarePage".
wxString HomeLocatorUrl(const wxString& call);
// Opens that page in the browser.
bool OpenHomeLocatorPage(const wxString& call);
