// Messages, captions, labels and refresh names of the main window's commands:
// band, mode and options, recall and clear, the serial-number dialog, the
// manual clock, the periodic duties and the contest clocks.  Copied exactly,
// blanks included.
#pragma once

#include "core/command_rule_texts.h"

namespace command_texts {

// Recall and clear.
inline constexpr const char* ClearRecallQuestion = "Press  Yes  to CLEAR  entries!\n\nWARNING: Recalled QSO will be lost!";
inline constexpr const char* ClearRecallCaption = "QSO Recall";

// The auto-log question.
inline constexpr const char* AutoLogQuestion = "Do you want to LOG contact?!\n\n";
inline constexpr const char* AutoLogCaption = "QSO Log";

// The serial-number dialog.
inline constexpr const char* SerialDialogTitle = "Set Serial Number";
inline constexpr const char* SerialHeading = "Set Next Serial Number to Use";
inline constexpr const char* SerialBandHeading = "on the Selected Band";
inline constexpr const char* SerialSaveLabel = "Save";
inline constexpr const char* SerialCancelLabel = "Cancel";
inline constexpr const char* SerialSaveTip = "Press to save input.";
inline constexpr const char* SerialCancelTip = "Press to exit without saving.";

// Band boxes rebuilt by the handlers.
inline constexpr const char* BandBoxName = "radioBox";
inline constexpr const char* BandBoxTip = "Select band for operation.";

// The contest clock.
inline constexpr const char* ClockFinished = "\nCONTEST  FINISHED!!!";
inline constexpr const char* ClockToStart = "Time to Contest START:\n";
inline constexpr const char* ClockToPause = "Time to Contest PAUSE:\n";
inline constexpr const char* ClockToRestart = "Time to Contest RE-START:\n";
inline constexpr const char* ClockToEnd = "Time to Contest END:\n";
inline constexpr const char* ClockShort = "       %d %s, %d %s";
inline constexpr const char* ClockLong = "    %d %s, %d %s, %d %s";

// The period countdowns.
inline constexpr const char* HourLeft = "Hour left:\n   %d min";
inline constexpr const char* HalfHourLeft = "1/2 Hour left:\n   %d min";
inline constexpr const char* TwoHourBlock = "Time to end\nof 2 hrs block:\n    %d h, %d m";
inline constexpr const char* ThreeHourBlock = "Time to end\nof 3 hrs block:\n    %d h, %d m";
inline constexpr const char* FourHourBlock = "Time to end\nof 4 hrs block:\n    %d h, %d m";
inline constexpr const char* SprintLeft = "Time left:\n   %d min";
inline constexpr const char* SprintFinished = "Time left:\n Finished!";
inline constexpr const char* PocNotStarted = "8-hrs Period:\n Not Started";
inline constexpr const char* PocFinished = "8-hrs Period:\n  FINISHED";
inline constexpr const char* PocLeft = "End of 8-hrs\nin:  %dhr %dmn";
inline constexpr const char* PocOverMessage =
    "The 8-hour POC contest session has FINISHED!\n\n"
    "Thank you for your participation. Please remember to email your log.\n\n";
inline constexpr const char* PocOverCaption = "Quon Information!";

// Debug names of refresh requests.
inline constexpr const char* RefreshRadioWorkedType = "QuonFrame::OnRadioBox OCMN";
inline constexpr const char* RefreshRadioCountry = "QuonFrame::OnRadioBox CLIST";
inline constexpr const char* RefreshRadioOrder = "QuonFrame::OnRadioOrder";
inline constexpr const char* RefreshMdnhdChoice = "QuonFrame::OnMdnhdChoice";
inline constexpr const char* RefreshRecall = "QuonFrame::OnButtonRecall";
inline constexpr const char* RefreshRecallF3 = "QuonFrame::OnButtonRecallF3";
inline constexpr const char* RefreshClear = "QuonFrame::OnButtonClear";
inline constexpr const char* RefreshEdit = "QuonFrame::OnButtonEdit 1";
inline constexpr const char* RefreshConfig = "QuonFrame::OnButtonCnfg";
inline constexpr const char* RefreshSpinUp = "QuonFrame::OnSpinUp";
inline constexpr const char* RefreshSpinDown = "QuonFrame::OnSpinDown";
inline constexpr const char* RefreshPocRows = "ReInitDTime 0";
inline constexpr const char* RefreshScanPartial = "QuonFrame::ReInitDTime 1a";
inline constexpr const char* RefreshScanFull = "QuonFrame::ReInitDTime 1b";

}  // namespace command_texts
