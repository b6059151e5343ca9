// The window side of the three locator contests: the activated-locator
// label and choice, the "WLctr Cmnt:" label, the distance display, the
// manual frequency box, a grid model shown on the frame, and the editor
// form the VHF-UHF contests share.
#pragma once

#include "contests/lctr_contests.h"

class EditFormControls;
struct ContestDescriptor;

class GridHost;
struct PanelRoles;

// The label " Activated Lctr:" at (15, y - 20) and the choice at (15, y) on
// the right strip, made again from the contest's locators and its policy.
void MakeActivatedLocatorChoice(const PanelRoles& frame, int contest, int y);
// The "WLctr Cmnt:" label of the comment field.
void MakeWorkedLocatorLabel(const PanelRoles& frame);
// The top of the activated-locator choice: the client height less 135.
int ActivatedChoiceTop(const PanelRoles& frame);

// The distance and bearing from the activated locator to the comment's
// locator at (20, 70) of the right strip (third country slot), under the
// typed call and `name`.
void ShowLocatorDistance(const PanelRoles& frame, const wxString& call, const wxString& comment, const wxString& name,
                         LocatorDistanceRule rule);

// The manual frequency box "Operating Freq (KHz)" at (15, 310) showing the
// shell's ManualFreqText, made when it is not there.
void MakeManualFreqBox(const PanelRoles& frame);

// A model on the frame: grid and other contacts (the comment field gets the
// last one's comment unless it has the focus), entry colours and warning,
// score labels at (10, scoreTop) with `scoreStep`, and the summary box, or
// instead the network status when `netStatus` (the station network's status
// is open and the "N/w Stat" box ticked).
void ShowLocatorGrid(GridHost& panel, const PanelRoles& frame, const LocatorGridModel& model, const TextWidth& width,
                     const wxString& painterName, int scoreTop, int scoreStep, const char* summaryHeader,
                     bool netStatus = false);
// Whether the frame shows the network status in place of the summary.
bool NetStatusShown(const PanelRoles& frame);

// Every column of the logging grid headed `others`, the first `first`.
void SetGridHeaders(const PanelRoles& frame, const char* first, const char* others);

// The editor form of the VHF-UHF field day and the Memorial VHF-UHF contest: the
// serials, the worked locator in the name field and the activated locator.
void BuildLocatorEditForm(EditFormControls& form, const ContestDescriptor& described);
