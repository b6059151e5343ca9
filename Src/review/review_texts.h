// The log review's own texts: captions, labels, messages and file names,
// byte for byte.
#pragma once

namespace reviewtexts {

// The review dialog.
inline constexpr const char* ViewTitle = "View Contest Log";
// The blanks at both ends belong to the caption.
inline constexpr const char* ContactsBox = " Contacts ";
inline constexpr const char* OrderBox = " List Order ";
// The selected label itself is the filter handed to the layout's hook, so a changed label changes
// what that hook is asked for. "All" stands last because the dialog selects the last item when it
// opens.
inline constexpr const char* const FilterItems[] = {"CW", "Ph", "Dg", "All"};
// The same position means different things in these lists: item 2 is "Dg" above but "All" here.
// Compare labels, not positions.
inline constexpr const char* const ShiresFilterItems[] = {"CW", "SSB", "All"};
inline constexpr const char* const FieldDayFilterItems[] = {"Dg", "An", "All"};
// The positions are the order numbers ReviewOrderColumns takes: 1 sorts by band, 2 by call, and 0
// by time. Moving a label means changing that function too.
inline constexpr const char* const OrderItems[] = {"Time", "Band", "C/Sign"};
// Must match the last label of the filter lists exactly. The whole-log score and the output button
// both depend on comparing the selected label with it.
inline constexpr const char* AllItem = "All";
inline constexpr const char* EditButton = "Edit QSO";
inline constexpr const char* AdifButton = "ADIF I/O";
inline constexpr const char* NotesButton = "Notes";
inline constexpr const char* CloseButton = "Close";
inline constexpr const char* CabrilloOutput = "Exp. Cabrillo Log";
inline constexpr const char* TextLogOutput = "Export Text Log";
// Shown while the second re-score runs, and gone before the output dialog opens.
inline constexpr const char* RecalculatingScore = "Please wait, recalculating score...";
// Handed to the help controller when F1 is pressed in the review dialog.
inline constexpr const char* ReviewHelpPage = "whole.htm";
inline constexpr const char* RemoteDbType = "Rmte";

// Contest notes.
inline constexpr const char* NotesFile = "Notes.txt";
// Given to the text-file viewer in place of its own ViewerTitle.
inline constexpr const char* NotesTitle = "Contest Notes";

// The text-file viewer.
inline constexpr const char* ViewerTitle = "Output File Display";
inline constexpr const char* ViewerCancel = "Cancel";
inline constexpr const char* ViewerCancelTip = "Press to exit.";
inline constexpr const char* ViewerEdit = "Edit File";
inline constexpr const char* ViewerEditTip = "Press to edit file.";
inline constexpr const char* ViewerSave = "Save";
inline constexpr const char* ViewerSaveTip = "Press to save edited file.";
inline constexpr const char* ViewerCaution = "CAUTION:  ALL the text in the window is now editable.";
// The blanks at the inner ends of this text and the next keep them apart from what is put between.
inline constexpr const char* LoadErrorBefore = "File  ";
inline constexpr const char* LoadErrorAfter = "  does not exist!";
inline constexpr const char* LoadErrorCaption = "File Load Error";
inline constexpr const char* SaveQuestion = "Save text to file?";
inline constexpr const char* SaveQuestionCaption = "File Save Confirmation";
inline constexpr const char* SaveError = "Log File could not be saved!";
inline constexpr const char* SaveErrorCaption = "File Save Error";
inline constexpr const char* ReloadError = "Log File does not exist!";

// Column labels of the review grids.
inline constexpr const char* ColDate = "Date";
inline constexpr const char* ColTime = "Time";
// A line break makes a heading of two lines. FitColumns measures such a label by its widest line,
// so the column needs room for "Time" and not for "Time On".
inline constexpr const char* ColTimeOn = "Time\nOn";
inline constexpr const char* ColTimeOff = "Time\nOff";
inline constexpr const char* ColFreqBand = "Freq/\nBand";
inline constexpr const char* ColBand = "Band";
inline constexpr const char* ColMode = "Mode";
inline constexpr const char* ColCallSign = "Call Sign";
// The words of ColCallSign on two lines: the widest line has four characters instead of nine,
// which suits a narrower column.
inline constexpr const char* ColCallSign2 = "Call\nSign";
inline constexpr const char* ColNmbrSent = "Nmbr Sent";
inline constexpr const char* ColNmbrRcvd = "Nmbr Rcvd";
inline constexpr const char* ColNmbrSent2 = "Nmbr\nSent";
inline constexpr const char* ColNmbrRcvd2 = "Nmbr\nRcvd";
// Spelt differently from ColNmbrSent; merging the two would change the heading of a grid that uses
// this one.
inline constexpr const char* ColNbrSent = "Nbr Sent";
inline constexpr const char* ColNbrRcvd = "Nbr Rcvd";
inline constexpr const char* ColExhgSent = "Exhg\nSent";
inline constexpr const char* ColExhgRcvd = "Exhg\nRcvd";
inline constexpr const char* ColRstSent = "RS(T)\nSent";
inline constexpr const char* ColRstRcvd = "RS(T)\nRcvd";
inline constexpr const char* ColPts = "Pts";
inline constexpr const char* ColPnts = "Pnts";
inline constexpr const char* ColName = "Name";
inline constexpr const char* ColNameComment = "Name/\nComment";
inline constexpr const char* ColPrfxMltr = "Prfx/\nMltr";
inline constexpr const char* ColNewShire = "New\nShire";
inline constexpr const char* ColNewZone = "New\nZone";
inline constexpr const char* ColNewCtry = "New\nCtry";
inline constexpr const char* ColNewPref = "New\nPref";
// The second line sets the width here, with nine characters against the four of ColNewPref.
inline constexpr const char* ColNewPrefCtry = "New\nPref/Ctry";
inline constexpr const char* ColNewPrefctr = "New\nPrefctr";
inline constexpr const char* ColNewCountry = "New\nCountry";
inline constexpr const char* ColNewProvince = "New\nProvince";
// SP DX shows Russia's Antarctic bases under the continent's name.
inline constexpr const char* RussiaAntarctic = "Russia [Antarctic]";
// A country name shown in a cell, not a heading, although it stands among the headings.
inline constexpr const char* Antarctica = "Antarctica";
inline constexpr const char* ColNewStateProv = "New\nState/Prov";
inline constexpr const char* ColNewState = "New\nState";
inline constexpr const char* ColCont = "Cont";
inline constexpr const char* ColNewPrfx = "New\nPrfx";
inline constexpr const char* ColNameCmnt = "Name\nCmnt";
// Looks empty in the grid but is not an empty string, so FitColumns still measures it as a label.
inline constexpr const char* ColTwoBlanks = "  ";
inline constexpr const char* ColExchSent = "Exch\nSent";
inline constexpr const char* ColExchRcvd = "Exch\nRcvd";
inline constexpr const char* ColMultprPrefix = "Multpr\nPrefix";
inline constexpr const char* ColMult = "Mult";
inline constexpr const char* ColComments = "Comments";
inline constexpr const char* ColPoints = "Points";
// The slash opens the second line, unlike in ColFreqBand, so "/Brng" is the wider line.
inline constexpr const char* ColDistBrng = "Dist\n/Brng";
inline constexpr const char* ColPosCmnt = "Pos/Cmnt";
inline constexpr const char* ColALctr = "A Lctr";
inline constexpr const char* ColWLctrCmnt = "W Lctr/Cmnt";
inline constexpr const char* ColTxPower = "Tx Power";
inline constexpr const char* ColMultprBrnch = "Multpr\nBrnch";

}  // namespace reviewtexts
