// The rules of the shire picker "Get New Shires for Activation": which state
// it opens on, the texts of its three modes, the list lines from
// "Shire.db3" and the codes it hands back.
#pragma once

#include "core/shiredb.h"

#include <wx/arrstr.h>
#include <wx/string.h>

#include <functional>
#include <vector>

namespace texts {

inline constexpr const char* ShirePickerTitle = "Get New Shires for Activation";
inline constexpr const char* ShireTitleActivated = "Current Specified Shires:";
inline constexpr const char* ShireTitleWorked = "Selection of Shire being Worked ";
inline constexpr const char* ShireTitleHome = "Selection of HOME Shire.";
inline constexpr const char* ShirePromptActivated = "Select addit'nl one or more Shires:";
inline constexpr const char* ShirePromptWorked = "Select Shire being Worked:";
inline constexpr const char* ShirePromptHome = "Select HOME Shire Only: ";
inline constexpr const char* ShireStatesLabel = "States:";
inline constexpr const char* ShireOrderCaption = "List Order";
inline constexpr const char* ShireOrderChoices[2] = {"Name", "Code"};
inline constexpr const char* ShireCount = "No.of Shires: %d";
inline constexpr const char* ShireSelectedStart = "Selected: 0";
inline constexpr const char* ShireSelected = "Selected: %d     ";
inline constexpr const char* ShireSaveButton = "Save";
inline constexpr const char* ShireSaveTip = "Press to save input.";
inline constexpr const char* ShireCancelButton = "Cancel";
inline constexpr const char* ShireCancelTip = "Press to exit without saving.";

}  // namespace texts

// Identifiers of the picker's controls.
enum ShirePickerId : int {
    IdShireSave = 6289,
    IdShireCancel = 6290,
    IdShireState = 6291,
    IdShireList = 6292,
    IdShireOrder = 6293,
};

// The picker's modes: the home shire, further activated shires (several),
// the shire being worked.
enum ShireMode : int { ShireModeHome = 32, ShireModeActivated = 64, ShireModeWorked = 128 };
// Any mode other than 64 and 128 is the home-shire mode.
int NormalShireMode(int mode);

// The items of "States:": the eight states by VK call area 1..8, then "All".
inline constexpr int ShireStateCount = 9;
inline constexpr const char* ShireStates[ShireStateCount] = {"ACT", "NSW", "Vic", "Qld", "SA ",
                                                             "WA ", "Tas", "NT ", "All"};
inline constexpr int ShireStateAll = 8;

// The state item the picker opens on: the call area of the call's WPX
// prefix (its third character, 1..8), else "All".
int InitialShireState(const wxString& call);

wxString ShireTitle(int mode);
wxString ShirePrompt(int mode);

// The shires of one state text ("All": every state), states in their own
// order and, within one, by name or by code, as ReadShireTable reads them:
// *found (when given) is the state of "Shire.db3" they were read under, and
// the list is empty unless it is Loaded (a damaged file is told once per
// state of it, as by the look-ups; a missing one is not told here).
std::vector<ShireRow> ReadShireList(const wxString& state, bool byCode, ShireDbState* found = nullptr);

// A list line: the name without trailing blanks, filled with blanks (at
// least one) until it measures 190 pixels by `width`, then the code.
wxString ShireListLine(const ShireRow& row, const std::function<int(const wxString&)>& width);

// The result text of the chosen lines: each line's last three characters
// without surrounding blanks, followed by a comma.
wxString ShireCodesOfLines(const wxArrayString& lines);
