// The contact editor's own texts: captions, labels, tooltips and messages,
// byte for byte.
#pragma once

namespace texts {
// Dialog and buttons.
inline constexpr const char* EditTitle = "Edit  QSO";
// The frequency caption is one sentence cut in two: LoadQso puts this half at y 20 and
// EditFreqLabel2 at y 40, and the parenthesis opened here closes there. Change the two together.
inline constexpr const char* EditFreqLabel1 = "Freq(kHz): (or";
inline constexpr const char* EditFreqLabel2 = "add M or G sufx)";
inline constexpr const char* EditBandLabel = "Band:";
inline constexpr const char* EditModeLabel = "Mode:";
inline constexpr const char* EditCallLabel = "Call Sign:";
inline constexpr const char* EditSentLabel = "Sent:";
inline constexpr const char* EditRcvdLabel = "Rcvd:";
inline constexpr const char* EditCallTip = "Callsign to edit.";
// Goes on the report field alone. The serial number beside it is a separate control, which is
// plain text unless post-contest mode is on.
inline constexpr const char* EditRptSentTip = "Sent signal report to edit. (Serial number cannot be edited.)";
inline constexpr const char* EditRptRcvdTip = "Received signal report to edit.";
// NameTipText picks one of the next four tips from the contest descriptor; EditNameTip is the one
// it falls back on.
inline constexpr const char* EditNameTipZq = "Location & name/comment to edit.";
inline constexpr const char* EditNameTipVu = "Worked locator & name/comment to edit.";
inline constexpr const char* EditNameTipAl = "Member & name/comment to edit.";
inline constexpr const char* EditNameTip = "Name/comment to edit.";
inline constexpr const char* EditFreqTip = "Freq. must be in the selected band.";
// The order of the words follows the three fields under the caption: start date at x 160, start
// time at 280, end time at 385. Moving a field means moving its word too.
inline constexpr const char* EditDateBoxSl = " Date  / Time On  /  Time Off  (UTC) ";
inline constexpr const char* EditDateBox = " Date / Time (UTC) ";
// This hint and the next are labels above the date and time fields, not text inside them, so they
// can't be read back as input.
inline constexpr const char* EditDateHint = "(yyyy-mm-dd)";
inline constexpr const char* EditTimeHint = "(hh:mm:ss)";
// The single ampersand makes D the button's keyboard shortcut and is not shown.
inline constexpr const char* EditDeleteButton = "&Delete";
inline constexpr const char* EditDeleteTip = "Press to delete QSO information. CAUTION: No undo!";
// The station log form has this one save button in place of the two below. It shares the id of the
// "ONLY" button, so a save from it asks for no recalculation.
inline constexpr const char* EditSaveSlButton = "Save";
// The line break is part of the label: it gives two rows of text in a button 100 wide and 60 high.
inline constexpr const char* EditSaveOnlyButton = "Save \nONLY";
inline constexpr const char* EditSaveOnlyTip = "Press to ONLY save edited QSO information.";
// A doubled ampersand shows as one literal "&"; a single one would be taken as a shortcut mark and
// vanish from the label.
inline constexpr const char* EditSaveRecalcButton = "Save && \nRecalc";
inline constexpr const char* EditSaveRecalcTip = "Press to save edited QSO AND re-calculate.";
inline constexpr const char* EditCancelButton = "&Cancel";
inline constexpr const char* EditCancelTip = "Press to exit without changing QSO information.";
inline constexpr const char* EditAddName = "Add Name";
inline constexpr const char* EditAddPrefix = "Add Prefix";
// Not shown on screen: F1 hands this page name to the help controller, so it has to match a page
// in the help book.
inline constexpr const char* EditHelpPage = "edit.htm";

// Layout members.
inline constexpr const char* EditBandTip = "Select revised band.";
// Used for the mode list a layout makes and for both lists OnBandChoice puts in its place, so the
// tip survives a rebuild.
inline constexpr const char* EditModeTip = "Select revised mode.";
inline constexpr const char* EditOperationBandTip = "Operation band.";
// One caption stands above two fields, the report and the exchange 40 pixels to its right. The run
// of blanks pushes the second word over the second field, so it depends on the label font and must
// not be collapsed.
inline constexpr const char* EditRptExg = "Rpt    Exg";
inline constexpr const char* EditRptNbr = "Rpt    Nbr";
inline constexpr const char* EditRptZone = "Rpt    Zone";
inline constexpr const char* EditRptAge = "Rpt    Age";
inline constexpr const char* EditRptPrf = "Rpt    Prf";
inline constexpr const char* EditRptZon = "Rpt    Zon";
inline constexpr const char* EditRptExch = "Rpt    Exch";
inline constexpr const char* EditRptStPv = "Rpt    St/Pv";
inline constexpr const char* EditRptPower = "Rpt    Power";
inline constexpr const char* EditRptPwr = "Rpt    Pwr";
inline constexpr const char* EditRptStateProv = "Rpt    State/Prov";
inline constexpr const char* EditRcvdPowerTip = "Received transmitter power to edit.";
inline constexpr const char* EditRcvdStateProvTip = "Received state/province to edit.";
inline constexpr const char* EditLoctnName = "Loctn+Name:";
inline constexpr const char* EditCmntName = "Cmnt/Name:";
inline constexpr const char* EditNameCmnt = "Name/Cmnt:";
inline constexpr const char* EditTypeName = "[MNO]: Name:";
// The bracketed T covers both report lengths: three digits with a tone figure, such as 599, or two
// without it, such as 59.
inline constexpr const char* EditRsT = "RS(T)";
inline constexpr const char* EditComments = "Comments:";
// The text merely tells the limit. MakeReceivedField takes the tip, the digit filter and the width
// as separate arguments, so changing the number here changes no behaviour.
inline constexpr const char* EditSerialTip = "Received serial number to edit, 3 digits max";
inline constexpr const char* EditSerial4Tip = "Received serial number to edit, 4 digits max";
inline constexpr const char* EditA1RcvdTip = "Received exchange to edit.";
inline constexpr const char* EditAgeTip = "Received age to edit, 3 digits max";
inline constexpr const char* EditRptSentZoneTip = "Sent signal report to edit. (CQ Zone number cannot be edited.)";
inline constexpr const char* EditRptSentAgeTip = "Sent signal report to edit. (Age cannot be edited.)";
inline constexpr const char* EditRptSentPrefectureTip = "Sent signal report to edit. (Prefecture cannot be edited.)";
inline constexpr const char* EditZonePrefectureTip = "Received CQ zone/prefecture to edit.";
inline constexpr const char* EditPrefectureTip = "Received prefecture to edit.";
inline constexpr const char* EditItuZoneTip = "Received ITU zone/abbriev to edit.";
inline constexpr const char* EditShireZoneTip = "Received exchange to edit, shire or zone";
inline constexpr const char* EditCountryOfQso = "Country of QSO:";
// SP DX.
inline constexpr const char* EditSpRcvdTip = "Received state/province to edit, 3 digits max";
inline constexpr const char* EditSpProvince = "Province:";
inline constexpr const char* EditSpOutsidePoland = "Outside Poland";
inline constexpr const char* EditSpPoland = "Poland (Eu)";
inline constexpr const char* EditSelectShire = "Select Worked Shire";
inline constexpr const char* EditActivatedShire = "Activtd Shire";
// OnButtonShir hands this to the shire dialog as it stands; the trailing blanks are part of the
// value and should not be trimmed.
inline constexpr const char* EditShiresContest = "VK Shires                ";

// Save and delete.
inline constexpr const char* SaveVerification = "Save Verification.";
// Differs from SaveVerification in the last character alone, so a mix-up of the two names is easy
// to miss.
inline constexpr const char* SaveVerificationQuestion = "Save Verification!";
// Start and end are told apart because the station log form holds a start date, a start time and
// an end time. The other forms have one date and one time.
inline constexpr const char* EditInvalidStartDate = "Invalid QSO start date format and/or value!";
inline constexpr const char* EditInvalidStartTime = "Invalid QSO start time format and/or value!";
inline constexpr const char* EditInvalidEndTime = "Invalid QSO end time format and/or value!";
inline constexpr const char* EditInvalidDate = "Invalid date format and/or value!";
inline constexpr const char* EditInvalidTime = "Invalid time format and/or value!";
inline constexpr const char* EditFreqNotInBand = "The entered frequency is not\nin the selected band!";
inline constexpr const char* EditInvalidCall = "Invalid/NO Callsign!";
// The next four messages pair sent and received with RST and RS. RST means three digits and RS
// two, so a new wording should be carried through the whole set.
inline constexpr const char* EditInvalidSentRst = "Invalid sent RST report/format!";
inline constexpr const char* EditInvalidRcvdRst = "Invalid received RST report/format!";
inline constexpr const char* EditInvalidSentRs = "Invalid sent RS report/format!";
inline constexpr const char* EditInvalidRcvdRs = "Invalid received RS report/format!";
// A mode changed to one whose reports have another length.
inline constexpr const char* EditModeSentRst =
    "The new mode takes an RST report:\nplease enter the SENT report with 3 digits!";
// The digit count belongs to the report type: 2 goes with RS here, 3 with RST in its neighbours. A
// report of 599 has to become something like 59 after such a change of mode.
inline constexpr const char* EditModeSentRs =
    "The new mode takes an RS report:\nplease enter the SENT report with 2 digits!";
inline constexpr const char* EditModeRcvdRst =
    "The new mode takes an RST report:\nplease enter the RECEIVED report with 3 digits!";
inline constexpr const char* EditModeRcvdRs =
    "The new mode takes an RS report:\nplease enter the RECEIVED report with 2 digits!";
// Shown in a busy window without buttons while a save or delete runs its hooks; station log
// contests skip it.
inline constexpr const char* EditBusy = "Please wait, recalculating score...";
// The text names the Yes button, so the box that shows it has to offer Yes and a way to refuse.
inline constexpr const char* EditDeleteQuestion =
    "Press  Yes  to DELETE  QSO information!\n\nWARNING: No undo function available!";
inline constexpr const char* EditDeleteCaption = "QSO Delete";

// Savers.
inline constexpr const char* EditRdInvalidRcvd = "Invalid RECEIVED Signal Report!";
// An alias and not a second literal: a new text for EditRdInvalidRcvd changes this message too,
// and the declaration has to stay below it.
inline constexpr const char* EditInvalidRcvdRpt = EditRdInvalidRcvd;  // All Asian DX
inline constexpr const char* EditRdInvalidSent = "Invalid SENT signal report!";
inline constexpr const char* EditInvalidRcvdSerial = "Invalid/none RECEIVED signal report/serial number!";
inline constexpr const char* EditInvalidRcvdZone = "Invalid RECEIVED Signal Report/CQ Zone!";
inline constexpr const char* EditInvalidRcvdExch = "Invalid RECEIVED signal report/exchange!";
inline constexpr const char* EditSpInvalidProvince = "Invalid Province code!";
// Worded as a question, unlike EditSpInvalidProvince, so it belongs in a box that can be answered
// with yes or no.
inline constexpr const char* EditSpAskProvince = "Invalid Province!\n\nSave it anyway?";
inline constexpr const char* EditArInvalidRcvd = "Invalid RECEIVED signal!";
inline constexpr const char* EditArInvalidRcvdState = "Invalid RECEIVED signal report and/or State/Prov!";
inline constexpr const char* EditA1InvalidRcvd = "Invalid RECEIVED exchange!";
inline constexpr const char* EditA1InvalidRegion = "Invalid RECEIVED exchange!\nMust be R1, R2, or R3!";
// Another question: a yes stands for saving with SSB as the mode.
inline constexpr const char* EditNoModeQuestion = "No mode selected!\n\nSave assuming SSB?";
inline constexpr const char* EditInvalidWorkedType = "No/Invalid worked station type (M,N,O)!";
inline constexpr const char* EditInvalidTypeOm = "Invalid worked station type fo OM!";
inline constexpr const char* EditAlInvalidSerial = "Invalid/NO Rcvd serial number!!";
inline constexpr const char* EditInvalidSemt = "Invalid/none SEMT signal report!";
inline constexpr const char* EditInvalidRcvdReport = "Invalid/none RECEIVED signal report!";
// A format string, not a finished message: it needs exactly one string argument for %s. With "ABC"
// it reads "Unknown shire:   ABC !!" above the question.
inline constexpr const char* EditUnknownShire = "Unknown shire:   %s !!\n\nContinue anyway?";
inline constexpr const char* EditInvalidZone = "Invalid worked ZONE number!";
inline constexpr const char* EditInvalidSent = "Invalid/none SENT signal report!";
inline constexpr const char* EditInvalidWorkedLctr = "Invalid worked Maidenhead locator!";
inline constexpr const char* EditInvalidActvLctr = "Invalid activated Maidenhead locator!";
// With the three messages below it this describes an exchange such as 123Q: a numeric serial
// closed by Q or P, in either direction.
inline constexpr const char* EditPoRcvdEnd = "Received exchange must end with 'Q' or 'P'!";
inline constexpr const char* EditPoRcvdNumeric = "Received serial number must be numeric!";
inline constexpr const char* EditPoSentEnd = "Sent exchange must end with 'Q' or 'P'!";
inline constexpr const char* EditPoSentNumeric = "Sent serial number must be numeric!";

// Locator contests and field days.
inline constexpr const char* EditWLctrName = "WLctr+Name:";
inline constexpr const char* EditActvLctr = "ActvLctr:";
inline constexpr const char* EditActvLctrTip = "Select activated locator.";
// The leading blanks fill the place where captions like EditRptNbr have "Rpt", so that the word
// stands over the number field.
inline constexpr const char* EditPoNbr = "          Nbr";
inline constexpr const char* EditTxPower = "Tx Power:";
}  // namespace texts
