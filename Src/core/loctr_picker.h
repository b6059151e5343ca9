// The rules of the activated-locator dialog "Get New Maidenhead Locators":
// the further locators the operator typed are checked and handed back.
#pragma once

#include <wx/string.h>

namespace texts {

inline constexpr const char* LoctrPickerTitle = "Get New Maidenhead Locators";
inline constexpr const char* LoctrCurrentLabel = "Current Activated Locators:";
inline constexpr const char* LoctrEnterLabel = "Enter additional 4, 6, or 8 char locators for activation:";
inline constexpr const char* LoctrSeparatorLabel = "(separated by comas ',' )";
inline constexpr const char* LoctrEntryTip = "Enter additional locators for activation, separate by semi-colons";
inline constexpr const char* LoctrSaveButton = "Save";
inline constexpr const char* LoctrSaveTip = "Press to save input.";
inline constexpr const char* LoctrCancelButton = "Cancel";
inline constexpr const char* LoctrCancelTip = "Press to exit without saving.";
inline constexpr const char* LoctrFormatError = "Format Error: ";

}  // namespace texts

// Identifiers of the dialog's buttons.
enum LoctrPickerId : int {
    IdLoctrSave = 6170,
    IdLoctrCancel = 6171,
};

struct LoctrSaveOutcome {
    bool accepted = false;  // the dialog ends (5008) with `result`
    wxString result;        // the entry as typed, without trailing white space
    wxString errorText;     // "Format Error: " and the rejected pieces
};

// Save: an empty entry is accepted as ""; otherwise every piece must be a
// 4-, 6- or 8-character locator.
LoctrSaveOutcome CheckNewLocators(const wxString& entry);
