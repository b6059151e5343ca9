// Messages, labels and captions of the contest modules, exactly as the
// operator sees them (blanks included).
#pragma once

namespace texts {

// --- Shared by the contest modules ------------------------------------------
inline constexpr const char* ErrNoCallsign = "ERR: No callsign!";
// Covers a callsign that was typed but is not valid as well as a missing one; the message above
// speaks only of a missing one.
inline constexpr const char* ErrInvalidNoCallsign = "ERR: Invalid/NO Callsign!";
// The blanks alone do the spacing, so one more or less shifts every title to its right.
// VuGridHeader and PoGridHeader repeat this text and add WLctr.
inline constexpr const char* GridColumnHeader = "Call               Time     Sent    Rcvd";
// Width template of the call column of the logging grid.
inline constexpr const char* GridCallTemplate = "VK0QZX/PQ     ";

// --- The locator contests (VHF-UHF field day, Memorial VHF-UHF, POC) ---------
inline constexpr const char* LcWLctrLabel = "WLctr Cmnt:";
// The ZL field day has a label of its own in ZqActivationLabel, which also carries a line break;
// the two are not interchangeable.
inline constexpr const char* LcActivatedLabel = " Activated Lctr:";
inline constexpr const char* LcActivatedTip = "Select activated locator.";
inline constexpr const char* LcBandTip = "Select frequency band for operation.";
inline constexpr const char* LcModeTip = "Select mode of operation.";
// Other contests repeat this wording in constants of their own, such as QhErrInvalidRcvd and
// ZqErrInvalidRcvd, so a change here reaches this one message only.
inline constexpr const char* LcErrRcvd = "ERR: Invalid/NO Rcvd Report!";
inline constexpr const char* LcErrSent = "ERR: Invalid/NO Sent Report!";
inline constexpr const char* LcWarnOwnCall = "WARNING: Own callsign!";
inline constexpr const char* LcSummaryTitle = "Contacts Summary:";
inline constexpr const char* LcSummaryHeader = "Band        QSO                 Pts";
inline constexpr const char* LcFreqBoxTitle = "Operating Freq (KHz)";
inline constexpr const char* LcTimeToGo = "Time to Go";
inline constexpr const char* LcTimeToGoTip = "Check to show time to repeat contact.";
inline constexpr const char* LcNetStat = "N/w Stat";
inline constexpr const char* LcNetStatTip = "Check to display network status.";
inline constexpr const char* LcShowAll = "All";
inline constexpr const char* LcShowAllTip = "Check to show all contacts in log.";
// Takes one int. The 6 is a least width: 42 comes out with four blanks before it, plus the blank
// in front of the format, and a number of seven digits is printed whole and widens the line.
inline constexpr const char* LcScoreQsos = "QSOs:\n %6d";
inline constexpr const char* VuGridHeader = "Call               Time     Sent    Rcvd    WLctr";
// Worded as a condition, since a repeat from another square may count: QF22AA and QF22BB share the
// 4-character locator QF22, while QF22 and QF23 differ.
inline constexpr const char* VuWarnDup = "WARNING: DUP if not different worked 4-char locator!";
// No width is given, so the number starts below the heading and grows to the right as the score
// gets longer.
inline constexpr const char* VuScoreTotal = "      Score:\n      %d";
// Plain text, not a format. PoNoDistance is the counterpart for the POC and begins with another
// number, so one cannot replace the other.
inline constexpr const char* VuNoDistance = "0/?";
inline constexpr const char* XwScoreBox = "Score";
inline constexpr const char* XwScoreTot = "Tot";
inline constexpr const char* XwScoreDay = "Day";
// Has no conversions; its two titles name the numbers of XwScoreAnalog and XwScoreDigital,
// contacts first and points second.
inline constexpr const char* XwScoreHeader = "QSOs  Points\n    ---------";
// Two ints, contacts then points: 12 and 345 print as 12 in four places and 345 in eight. Swapped
// arguments would still print, with each number under the wrong title.
inline constexpr const char* XwScoreAnalog = "Non-Digital:\n%4d    %8d";
inline constexpr const char* XwScoreDigital = "Digital:\n%4d    %8d";
// The A pair stands before the D pair, in the same order as the non-digital and digital score
// texts above.
inline constexpr const char* XwSummaryHeader = "Band       AQSO   APts     DQSO   DPts";
// Same titles as PoGridHeader but with wider gaps, so each of the two fits only a grid with
// matching column widths.
inline constexpr const char* PoGridHeaderFirst = "Call                 Time       Sent      Rcvd      WLctr";
inline constexpr const char* PoGridHeader = "Call               Time     Sent    Rcvd    WLctr";
inline constexpr const char* PoErrPowerZero = "Tx Power cannot be 0";
inline constexpr const char* PoPowerLabel = "Tx Power (W)";
inline constexpr const char* PoF4Hint = "< F4 >";
inline constexpr const char* PoHelpButton = "POC Help";
inline constexpr const char* PoHelpTip = "Press to display POC specific help.";
// The number starts further right than the heading here, unlike in VuScoreTotal, where both lines
// begin with the same blanks.
inline constexpr const char* PoScoreTotal = "  Score:\n      %d";
inline constexpr const char* PoNoDistance = "71/?";

// --- Remembrance Day -----------------------------------------------------------
inline constexpr const char* RdErrNoneInvalidRcvd = "ERR: None/Invalid Rcvd Report!";
// Used for a report that is there but wrong; the message above also names the case of no report.
inline constexpr const char* RdErrInvalidRcvd = "ERR: Invalid Rcvd Report!";
inline constexpr const char* RdErrInvalidSent = "ERR: Invalid Sent Report!";
inline constexpr const char* RdWarnOnlyVkZlP2 = "WARNING: Only VK, ZL, and P2 are valid!";
// In VK3ABC the third character is the digit 3. The text says "probably", as it is a hint about an
// unusual call and not a rule.
inline constexpr const char* RdWarnThirdChar = "WARNING: Third char should probably be a digit!";
// Asks for a suffix such as /VK2 instead of a bare /2.
inline constexpr const char* RdWarnInterstate = "WARNING: If port interstate, use full port State prefix!";

inline constexpr const char* RdNameLabel = "Cmnt/Name:";
inline constexpr const char* RdTimeToGo = "Time to Go";
inline constexpr const char* RdTimeToGoTip = "Check to show time to repeat contact.";
inline constexpr const char* RdBandRange = "Band Range";
inline constexpr const char* RdBandRangeHf = "HF";
inline constexpr const char* RdBandRangeVhf = "V+";
inline constexpr const char* RdBandRangeTip = "Select band range of operation.";
inline constexpr const char* RdBandTip = "Select band of operation.";
inline constexpr const char* RdNetStat = "N/w Stat";
inline constexpr const char* RdNetStatTip = "Check to display network status.";
inline constexpr const char* RdModeTip = "Select mode of operation.";

// The first int fills four places and the second seven, with three blanks between: 12 and 345 end
// under their titles. QxScoreFormat has the same text and takes the same two numbers.
inline constexpr const char* RdScoreFormat = "QSOs    Pnts.\n%4d   %7d";
inline constexpr const char* RdSummaryTitle = "Contacts Summary:";
// The total stands before the modes, and the modes run CW, DIG, SSB, FM, which is not the order of
// ModesFive. AM has no title of its own.
inline constexpr const char* RdSummaryHeader = "Band      QSO  CW  DIG  SSB  FM";

// --- QRP Hours, Trans-Tasman Low Bands and the 80 m sprint -------------------

inline constexpr const char* QhErrInvalidRcvd = "ERR: Invalid/NO Rcvd Report!";
inline constexpr const char* QhErrNoRcvdNumber = "ERR: NO Rcvd Number!";
// This group writes both "ERR:" and "ERROR:", so code that looked for one prefix would miss
// messages with the other.
inline constexpr const char* QhErrDuplicate = "ERROR: Duplicate contact!";
inline constexpr const char* QhErrDxToDx = "ERROR: DX to DX contact!";
inline constexpr const char* QhErrOwnCall = "ERROR: Own call!";
inline constexpr const char* QhBandTip = "Frequency band for operation.";
inline constexpr const char* QhModeTip = "Mode of operation.";
// The trailing blanks count towards the width, so trimming the text makes the column narrower.
inline constexpr const char* QhGridCallTemplate = "VK0QZX/P       ";
// The empty line comes from the double line break. With 42 the last line has eight blanks, then
// "42 points".
inline constexpr const char* QhScoreFormat = "Score:\n\n%10d points";

inline constexpr const char* TtErrInvalidRcvd = "ERR: Invalid Rcvd Report!";
inline constexpr const char* TtErrNoRcvdSerial = "ERR: NO Rcvd Serial Nmbr!";
inline constexpr const char* TtErrInvalidSent = "ERR: Invalid Sent Report!";
inline constexpr const char* TtWarnOnlyVkZl = "WARNING: Only VK and ZL are valid!";
inline constexpr const char* TtWarnOwnCall = "WARNING: Own callsign!";
inline constexpr const char* TtBandTip = "Select band for operation.";
inline constexpr const char* TtModeTip = "Mode of operation.";
inline constexpr const char* TtNetStat = "N/w Stat";
inline constexpr const char* TtNetStatTip = "Check to display network status.";
inline constexpr const char* TtGridCallTemplate = "VK0QZX/PQ    ";
// Takes four ints in reading order: contacts and multipliers of the current block, then the
// block's score and the total. With 12, 5, 60 and 480, the first two stand above the dashes and
// the last two under "Blk" and "Tot". All four have the same type, so a wrong order goes unnoticed
// by the compiler.
inline constexpr const char* TtScoreFormat =
    "Cur Block\nQSOs    Mlts.\n%4d   %7d\n----------------\nScore:\nBlk     Tot\n%4d   %7d";
inline constexpr const char* TtSummaryTitle = "Total Contacts Summary:";
// Multipliers close the row, after the three mode columns; the row's values have to follow this
// order.
inline constexpr const char* TtSummaryHeader = "Band         CW        Ph       DG      Mlts";

// One message for three parts of the exchange, so it does not tell the operator which of them was
// wrong.
inline constexpr const char* QxErrInvalidRcvd = "ERR: Invalid/NO Rcvd Report/serial no/city code!";
inline constexpr const char* QxBandTip = "Band for operation.";
inline constexpr const char* QxModeTip = "Select mode of operation.";
// The sample call has no portable suffix, unlike the templates of the other contests, and the
// blanks make up the room.
inline constexpr const char* QxGridCallTemplate = "VK0QZX         ";
inline constexpr const char* QxScoreFormat = "QSOs    Pnts.\n%4d   %7d";
// The trailing blank belongs to the value and makes it equal to the mode text "CW " in
// contest_presets.h; a comparison with "CW" would fail. The two categories below have no such
// blank.
inline constexpr const char* QxCategoryCw = "CW ";
inline constexpr const char* QxCategoryPhone = "Phone";
inline constexpr const char* QxCategoryMixed = "Mixed";

// --- WARO ----------------------------------------------------------------------
inline constexpr const char* WaErrInvalidRcvd = "ERR: Invalid/NO Rcvd Report/serial number!";
inline constexpr const char* WaErrNoName = "ERR: NO Name!";
inline constexpr const char* WaErrInvalidSent = "ERR: Invalid/NO Sent Report!";
// There is no blank after the colon. MeInvalidNotNz and WqInvalidOnlyNz hold the same text as
// separate constants.
inline constexpr const char* WaInvalidOnlyNz = "INVALID:Only NZ stations are allowed!";
inline constexpr const char* WaWarnOwnCall = "WARNING: Own callsign!";
inline constexpr const char* WaModeTip = "Select mode of operation.";
inline constexpr const char* WaWorkedTypeLabel = "OM   /  Mbr  /  Non";
// The letters O, M and N stand for the three types of WaWorkedTypeLabel, in the same order.
inline constexpr const char* WaNameLabel = "[OMN]+Name:";
// Names a fourth category, Club, which the label's letters leave out. It asks for no space between
// the letter and the name, whereas AlNameTip does.
inline constexpr const char* WaNameTip =
    "Enter first letter of operator category (Member Nonmember Om or Club) and name.";
inline constexpr const char* WaCategoryMember = "WARO Member";
inline constexpr const char* WaCategoryNonMember = "WARO Non-Member";
inline constexpr const char* WaGridCallTemplate = "VK0QZX/PQ  ";
inline constexpr const char* WaScoreQsos = "QSOs:\n%6d";
// Points come first and multipliers second. WqScorePoints has them the other way round, so the
// arguments cannot be carried over from one to the other.
inline constexpr const char* WaScorePoints = "Pnts:    Mlts:\n%4d      %4d";
// Right-aligned in eight places: 1234 gets four blanks on top of the fixed ones, so the last digit
// stays in place as the score grows.
inline constexpr const char* WaScoreTotal = "          Score:\n      %8d";

// --- Station Log -----------------------------------------------------------------
inline constexpr const char* SlColumnLabels[8] = {"    Call", "   Date", "T/On", "T/Off",
                                                  "Mode",     "Sent",    "Rcvd", "   Comment"};
inline constexpr const char* SlSaveCaption = "Save Verification.";
inline constexpr const char* SlAskInvalidCall = "Invalid call format!\n\nSave anyway?";
// A telegraphy report has three digits, such as 599, and a phone report two, such as 59. That is
// why the sent and the received report each have an RST and an RS question.
inline constexpr const char* SlAskSentRst = "Invalid sent RST report/format!\n\nSave anyway?";
inline constexpr const char* SlAskSentRs = "Invalid sent RS report/format!\n\nSave anyway?";
inline constexpr const char* SlAskRcvdRst = "Invalid received RST report/format!\n\nSave anyway?";
inline constexpr const char* SlAskRcvdRs = "Invalid received RS report/format!\n\nSave anyway?";
inline constexpr const char* SlSentLabel = "RS(T)Sent:";
inline constexpr const char* SlRcvdLabel = "     Rcvd:";
inline constexpr const char* SlCommentLabel = "Comment:";
inline constexpr const char* SlSentTip = "Enter the signal report of station being worked.";
inline constexpr const char* SlRcvdTip = "Enter the signal report received.";
// Reads as midnight too, so this text alone cannot tell whether a contact was started; an empty
// qsoStartTime in EntryFieldControls says that.
inline constexpr const char* SlStartTimeText = "00:00:00";
// The count of all contacts goes first and that of the band second: 120 and 7 put 120 under "All"
// and 7 under "Band."
inline constexpr const char* SlCountFormat = "QSOs\n All        Band.\n%4d       %4d";
inline constexpr const char* SlSummaryTitle = "Contacts Summary:";
inline constexpr const char* SlSummaryHeader = "Band       CW     SSB     FM     DIG";
inline constexpr const char* SlOtherHeader = "Band         Date            Time    Mode";
// Ends in a blank, so the comment can be appended directly.
inline constexpr const char* SlCommentPrefix = "Cmnt: ";
// The three line breaks put the name three lines below the end of whatever text it is appended to.
inline constexpr const char* SlNamePrefix = "\n\n\nName:  ";

// --- NZART Memorial -----------------------------------------------------------
inline constexpr const char* MeErrInvalidRcvd = "ERR: Invalid/NO Rcvd Report/serial number!";
inline constexpr const char* MeErrInvalidSent = "ERR: Invalid/NO Sent Report!";
inline constexpr const char* MeModeTip = "Select mode of operation.";
inline constexpr const char* MeCategoryCwOnly = "CW Only";
inline constexpr const char* MeCategorySsbOnly = "SSB Only";
// Differs from a duplicate message in that it speaks of the order of the contacts: it is about
// working a station again straight away.
inline constexpr const char* MeInvalidConsecutive = "INVALID: Consecutive contact!";
inline constexpr const char* MeNewMultiplier = "New MULTIPLIER";
// Informs only: by its own words the contact counts all the same, so it must not be treated like
// the "INVALID:" texts.
inline constexpr const char* MeWarnNotPacific = "WARNING: May not be South Pacific call, but is counted!";
inline constexpr const char* MeInvalidNotNz = "INVALID:Only NZ stations are allowed!";
inline constexpr const char* MeWarnOwnCall = "WARNING: Own callsign!";
inline constexpr const char* MeGridCallTemplate = "VK0QZX/PQ  ";
inline constexpr const char* MeScoreQsos = "QSOs:\n%6d";
// Holds the same text as WaScorePoints and takes its two ints in the same order, points then
// multipliers.
inline constexpr const char* MeScorePoints = "Pnts:    Mlts:\n%4d      %4d";
inline constexpr const char* MeScoreTotal = "          Score:\n      %8d";

// --- ALARA ---------------------------------------------------------------------
inline constexpr const char* AlNameLabel = "[OMN]: Name";
// The space matters for the operator: the letter M, N or O comes first, then the space, then the
// name.
inline constexpr const char* AlNameTip = "Enter first letter of operator category (M N or O), space, and then name.";
inline constexpr const char* AlBandTip = "Select frequency band for operation.";
inline constexpr const char* AlModeTip = "Select mode of operation.";
inline constexpr const char* AlWorkedTypeLabel = "OM   / Mbr / Non";
// The keys stand in the order of the three types in AlWorkedTypeLabel, so both texts have to
// change together.
inline constexpr const char* AlWorkedTypeKeys = "F10x2  F11   F12";
inline constexpr const char* AlErrNoName = "ERR: No Name!";
inline constexpr const char* AlErrSentReport = "ERR: NO / Invalid Sent Signal Report! (Use default)";
// Speaks of a serial number, the message below of the exchange in general; apart from that they
// cover the same two cases, missing and invalid.
inline constexpr const char* AlErrRcvdNumber = "ERR: NO / Invalid Received report/serial number!";
inline constexpr const char* AlErrRcvdExchange = "ERR: NO / invalid received exchange!";
inline constexpr const char* AlErrOmContact = "ERR: Invalid contact for OM";
inline constexpr const char* AlSaveQuestion = "Save anyway?";
inline constexpr const char* AlSaveCaption = "ALARA Contest Save Check!";
inline constexpr const char* AlEchoLink = "EchoLink";
inline constexpr const char* AlSummaryTitle = "Contacts Summary:";
inline constexpr const char* AlSummaryHeader = "Band            CW    Ph     VoIP    Pnts";
// Two ints, contacts then score, with an empty line between the parts. With 42 and 1234 the first
// is padded to five places and the second to nine, each after its own fixed blanks.
inline constexpr const char* AlScoreFormat = "QSOs:\n  %5d\n\nScore:\n   %9d";
inline constexpr const char* AlGridCallTemplate = "VK0QZX/PQ  ";
inline constexpr const char* AlCategoryMember = "YL Member";
inline constexpr const char* AlCategoryNonMember = "YL Non-Member";
// Short forms for the category line; they match the "Mbr" and "Non" of AlWorkedTypeLabel, while
// the two constants above hold the long forms.
inline constexpr const char* AlCategoryLineMember = "Mbr";
inline constexpr const char* AlCategoryLineNonMember = "Non";

// --- VK Shires -----------------------------------------------------------------
inline constexpr const char* VsErrInvalidSent = "ERR: Invalid/NO Sent Report!";
inline constexpr const char* VsErrNoExchange = "ERR: Invalid/NO Sent Exchange!";
// The range runs from VK1 to VK8, so the call areas VK9 and VK0 are outside it.
inline constexpr const char* VsWarnNoPoints = "ONLY VK1->8 contacts earn points!";
inline constexpr const char* VsWarnUnknownShire = "WARNING: Unknown shire!";
inline constexpr const char* VsWarnNeedShire = "WARNING: Need new shire code!";
inline constexpr const char* VsShireNameShown = "Shire: ";
// Differs from the text above by the dash alone. A search for "Shire: " does not find this one,
// because there the blank has to follow the colon directly.
inline constexpr const char* VsShireNameFound = "Shire:- ";
inline constexpr const char* VsNameLabel = "Comnt:";
inline constexpr const char* VsBandTip = "Select frequency band for operation.";
inline constexpr const char* VsModeTip = "Select mode of operation.";
inline constexpr const char* VsNetStat = "N/w Stat";
inline constexpr const char* VsNetStatTip = "Check to display network status.";
inline constexpr const char* VsActivatedLabel = "Activated Shire:";
inline constexpr const char* VsActivatedTip = "Select activated shire.";
inline constexpr const char* VsShireButton = "Select Worked Shire";
// Width template of the call column of the grid.
inline constexpr const char* VsGridCallTemplate = "* VK0XQQ   ";
inline constexpr const char* VsScoreQsos = "QSOs:\n%6d";
// Takes two ints, shires and zones, whereas VsScoreMultsDx takes one. Format and arguments have to
// be chosen together, or the second conversion has no value to print.
inline constexpr const char* VsScoreMultsVk = "Shirs      Zons\n%6d     %5d";
inline constexpr const char* VsScoreMultsDx = "Shires\n%6d";
inline constexpr const char* VsScoreTotal = "          Score:\n      %8d";
// Same columns as the DX header below plus the zones, in keeping with the extra number in
// VsScoreMultsVk.
inline constexpr const char* VsSummaryHeaderVk = "Band        CW      SSB     Shirs   Zons";
inline constexpr const char* VsSummaryHeaderDx = "Band        CW      SSB     Shires";

// --- Tarquell field day ------------------------------------------------------
inline constexpr const char* ZqNameLabel = "WLctr Cmnt:";
inline constexpr const char* ZqErrInvalidRcvd = "ERR: Invalid/NO Rcvd Report!";
inline constexpr const char* ZqErrInvalidSent = "ERR: Invalid/NO Sent Report!";
inline constexpr const char* ZqBandTip = "Select frequency band for operation.";
inline constexpr const char* ZqModeTip = "Select mode of operation.";
inline constexpr const char* ZqWarnOwnCall = "WARNING: Own callsign!";
inline constexpr const char* ZqGridCallTemplate = "VK0QZX/PQ    ";
// The first argument is a string for the top line and the two ints follow. This is the only place
// in the group that needs a string, and an int there would be undefined behaviour.
inline constexpr const char* ZqScoreMultiOp = "%s\nQSOs    Pnts.\n%4d   %7d";
inline constexpr const char* ZqScoreBand = "Band: ";
inline constexpr const char* ZqSummaryHeader = "Band      QSO   CW   Ph    DG     Pts";
inline constexpr const char* ZqCategoryAllBand = "All Band";
// Written with a blank between the letters, so it is not equal to RdBandRangeHf, which is "HF".
inline constexpr const char* ZqCategoryHf = "H F";
// Ends with a line break and blanks, so an appended locator appears indented on the second line.
inline constexpr const char* ZqActivationLabel = " Activated Locator:\n        ";

// --- Felsk field day ---------------------------------------------------------
inline constexpr const char* WqErrBranchNotRequired = "ERR: Branch Number not required!";
inline constexpr const char* WqErrInvalidRcvd = "ERR: Invalid/NO Rcvd Report!";
inline constexpr const char* WqErrInvalidSent = "ERR: Invalid/NO Sent Report!";
inline constexpr const char* WqBandTip = "Select band for operation.";
inline constexpr const char* WqModeTip = "Select mode of operation.";
inline constexpr const char* WqInvalidOnlyNz = "INVALID:Only NZ stations are allowed!";
// Wider than the message above: it admits the South Pacific as well, so the two state different
// rules and are not two wordings of one.
inline constexpr const char* WqInvalidOnlyNzPacific = "INVALID:Only NZ, and South Pacific are allowed!";
inline constexpr const char* WqWarnOwnCall = "WARNING: Own callsign!";
inline constexpr const char* WqBranchLine = "Branch: ";
inline constexpr const char* WqGridCallTemplate = "VK0QZX/PQ   ";
inline constexpr const char* WqSummaryHeader = "Band      QSO  CW   Ph   Pts  Mlts";
inline constexpr const char* WqScoreQsos = "QSOs\n%4d";
// Multipliers first, points second, with the wider seven places for the points: 5 and 345 print 5
// under "Mlts" and 345 under "Pnts."
inline constexpr const char* WqScorePoints = "Mlts    Pnts.\n%4d   %7d";
// Four places suit small scores; 12345 is still printed whole and only loses the alignment.
inline constexpr const char* WqScoreTotal = "Score\n%4d";
inline constexpr const char* WqCategory80Only = "80m Only";
inline constexpr const char* WqCategoryCwOnly = "CW Only";
inline constexpr const char* WqCategoryPhoneOnly = "Phone Only";

// --- The DX contests ---------------------------------------------------------
inline constexpr const char* DxBandTip = "Select band for operation.";
inline constexpr const char* DxModeTip = "Select mode of operation.";
inline constexpr const char* DxNewMultiplier = "New MULTIPLIER";
inline constexpr const char* DxSummaryTitle = "Contacts Summary:";
// ZqCategoryAllBand reads "All Band" without the final s, so the two values do not compare equal.
inline constexpr const char* DxAllBandsCategory = "All Bands";
inline constexpr const char* DxMultiCategory = "Multi";
inline constexpr const char* DxScoreAllBands = "          Score:\n      %8d";
// Needs a string before the int, while DxScoreAllBands takes the int alone. With "20 m" and 1234
// the heading reads "20 m Score:".
inline constexpr const char* DxScoreOneBand = "%s Score:\n      %8d";
inline constexpr const char* DxErrInvalidSent = "ERR: Invalid/NO Sent Report!";

// --- CQ WW DX ---------------------------------------------------------------
inline constexpr const char* WwErrInvalidRcvd = "ERR: Invalid/NO Rcvd Report/Zone nmbr!";
inline constexpr const char* WwSummaryHeader = "Band       QSO    Pnts   Znes   Ctys";
inline constexpr const char* WwScoreQsos = "QSOs:    Pnts.\n%6d     %5d";
// Zones first, then countries, as in the last two columns of WwSummaryHeader.
inline constexpr const char* WwScoreMults = "Zone      Ctry\n%6d     %5d";

// --- CQ WPX -----------------------------------------------------------------
inline constexpr const char* WpErrInvalidRcvd = "ERR: Invalid/NO Rcvd Report/serial nmbr!";
// Points stand before multipliers here, whereas OdSummaryHeader has the multipliers first. The
// Scandinavian contest's panel shows this header too.
inline constexpr const char* WpSummaryHeader = "Band       QSOs      Pnts    Mult";
inline constexpr const char* WpScoreQsos = "QSOs:\n%6d";
inline constexpr const char* WpScoreMults = "Pnts:    Mlts:\n%4d      %4d";
inline constexpr const char* WpGridCallTemplate = "VK0QZX/PQ   ";

// --- IARU HF ----------------------------------------------------------------
inline constexpr const char* IaErrInvalidRcvd = "ERR: Invalid/NO Rcvd Report!";
inline constexpr const char* IaSummaryHeader = "Band        CW     Ph      Pnts  Zones";
inline constexpr const char* IaScoreQsos = "QSOs:\n%6d";
inline constexpr const char* IaScorePoints = "Pnts:    Mlts:\n%4d      %4d";
inline constexpr const char* IaGridCallTemplate = "VK0QZX/PQ   ";

// --- ARRL International DX -------------------------------------------------
inline constexpr const char* ArErrInvalidRcvd = "ERR: Invalid/NO Rcvd Report/exchange!";
// Names the report alone, so it fits where the rest of the exchange is not in question; the
// message above covers both.
inline constexpr const char* ArErrInvalidReport = "ERR: Invalid Rcvd Report!";
// In this contest W/VE stations receive the power from DX stations, and DX stations receive a
// state or province from W/VE. The tip therefore depends on the side the operator's own station is
// on.
inline constexpr const char* ArRcvdTipWve = "Enter the signal report and/or tx power output received.";
inline constexpr const char* ArRcvdTipDx = "Enter the signal report and/or state/provice received.";
inline constexpr const char* ArSummaryHeaderWve = "Band       QSO      Pnts    Countries";
// Has one column more than the W/VE header, since states and provinces are counted apart; a row
// made for one header does not fit the other.
inline constexpr const char* ArSummaryHeaderDx = "Band       QSO      Pnts  States  Provs";
// Two ints, states then provinces. No widths are given, so the text after the first number moves
// with its length.
inline constexpr const char* ArToWork = "To work:  States: %d -- Provs: %d";
inline constexpr const char* ArScoreQsos = "QSOs     Pnts.\n%4d    %6d";
inline constexpr const char* ArScoreCountries = "Countries:\n%4d";
// Takes two ints where ArScoreCountries takes one, matching the two kinds of summary header.
inline constexpr const char* ArScoreStatesProvs = "State + Prov:\n%4d       %4d";
inline constexpr const char* ArStateProvPrefix = "Stat/Prov: ";
inline constexpr const char* ArUnknownStateProv = "(Unknown)";
// --- ARRL 10-Meter ----------------------------------------------------------
inline constexpr const char* A1ErrInvalidRcvd = "ERR: Invalid/NO Rcvd Report/exchange!";
// These are the three ITU regions, written with the letter R: 2 alone is not what the text asks
// for, R2 is.
inline constexpr const char* A1ErrRegion = "ERR: Must be R1, R2, or R3!";
inline constexpr const char* A1RcvdTip = "Enter sig report and/or serial no or state/prov code.";
inline constexpr const char* A1StateProvLine = "State/Prov: ";
inline constexpr const char* A1UnknownName = "(Unknown)";
inline constexpr const char* A1ScoreQsos = "QSOs     Pnts.\n%4d    %6d";
// The plus sign is part of the heading only. The counts are printed side by side, and nothing in
// the format adds them.
inline constexpr const char* A1ScoreMults = "Ctrys + Stats:\n%4d       %4d";
inline constexpr const char* A1Score = "          Score:\n        %6d";

// --- Oceania DX -------------------------------------------------------------
inline constexpr const char* OdErrInvalidRcvd = "ERR: Invalid/NO Rcvd Report!";
inline constexpr const char* OdSummaryHeader = "  Band     QSOs    Mult     Pts    Inv";
// Needs a floating-point value: 100 contacts with 30 multipliers give 3.33, printed as " 3.3". An
// int argument would not match the conversion. The leading line break puts the line below the text
// it is appended to.
inline constexpr const char* OdQsosPerMult = "\n   QSOs/Mult:      %4.1f";
inline constexpr const char* OdWarnOwnCall = "WARNIBG: Own call - no points!";
inline constexpr const char* OdWarnNotOceania = "WARNIBG: Non Oceania contact - no points!";

// --- Scandinavian Activity --------------------------------------------------
inline constexpr const char* SaWarnNotScandinavian = "Warning: NOT a Scandinavian country";

// --- SP DX ------------------------------------------------------------------
inline constexpr const char* SpErrInvalidRcvd = "ERR: Invalid Rcvd Report!";
inline constexpr const char* SpErrUnknownProvince = "ERR: Unknown Province Code!";
// Asks where the error above only states, so the operator can keep a contact whose code is not in
// the list.
inline constexpr const char* SpAskUnknownProvince = "Unknown RECEIVED Province code!\n\nSave it anyway?";
inline constexpr const char* SpAskCaption = "Save Verification.";
// The Polish side receives serial numbers and the other side province codes, so the two tips are
// not interchangeable.
inline constexpr const char* SpRcvdTipPoland = "Enter the signal report and/or serial number.";
inline constexpr const char* SpRcvdTipOther = "Enter the signal report and/or Province code.";
// This pair mirrors itself: the first is for a Polish station, which needs contacts abroad, the
// second for the others, which need Polish ones.
inline constexpr const char* SpWarnNonSpOnly = "Only non-SP contacts earn points!";
inline constexpr const char* SpWarnSpOnly = "Only SP contacts earn points!";
inline constexpr const char* SpProvinceLine = "Prov:  ";
inline constexpr const char* SpUnknownProvince = "Unknown Province Code";
inline constexpr const char* SpSummaryHeaderPoland = "Band       QSO      Pnts   Countries";
inline constexpr const char* SpSummaryHeaderOther = "Band       QSO      Pnts   Provinces";
inline constexpr const char* SpToWork = "To work:  Provincess: %d ";
inline constexpr const char* SpScoreQsos = "QSOs     Pnts.\n%4d    %6d";
// Same layout and argument as SpScoreProvinces; only the heading tells countries from provinces.
inline constexpr const char* SpScoreCountries = "Countries:\n    %4d";
inline constexpr const char* SpScoreProvinces = "Provinces:\n    %4d";
// The leading blank and the final s both matter: " Bands" is found in "All Bands", but not in
// "Single Band", where the s is missing.
inline constexpr const char* SpAllBandsMark = " Bands";
inline constexpr const char* SpSingleBandCategory = "Single Band";
// The name the painter gives the other-contacts box.
inline constexpr const char* SpOtherContactsName = "SpPanel::PaintGrid";

// --- Japan International DX -----------------------------------------------
inline constexpr const char* JaPrefixes =
    "JA JB JC JD JE JF JG JH JI JJ JK JL JM JN JO JP JQ JR JS 7J 7K 7L 7M 7N 8J 8K 8L 8M 8N ";
inline constexpr const char* JaErrInvalidRcvd = "ERR: Invalid/NO Rcvd Report!";
// The host side, Japan, receives a CQ zone and the others receive a prefecture number, so the tip
// follows the station's side.
inline constexpr const char* JaRcvdTipHost = "Enter the signal report and/or CQ zone received.";
inline constexpr const char* JaRcvdTipOther = "Enter the signal report and/or prefecture number received.";
// Five columns for the host side and four for the others: countries and CQ zones take the place of
// the prefectures.
inline constexpr const char* JaSummaryHeaderHost = "Band       QSO      Pnts    Cntry  CQZons";
inline constexpr const char* JaSummaryHeaderOther = "Band       QSO      Pnts    Prefectures";
inline constexpr const char* JaScoreQsos = "QSOs     Pnts.\n%4d    %6d";
// Countries first, then CQ zones, as in the host header. JaScoreOther takes a single int, so the
// choice of format also fixes the number of arguments.
inline constexpr const char* JaScoreHost = "Cty + CQZon:\n%4d       %4d";
inline constexpr const char* JaScoreOther = "Prefectures:\n%4d";

// --- All Asian DX -----------------------------------------------------------
inline constexpr const char* AaErrInvalidRcvd = "ERR: Invalid/NO Rcvd Report/Age!";
inline constexpr const char* AaWarnOwnCountry = "WARNING: Own country - no points!";
// Meant for a station outside Asia, for which only Asian contacts earn points. The text below
// names the contact as the non-Asian one.
inline constexpr const char* AaWarnAsianOnly = "WARNING: Only Asian area for points!";
inline constexpr const char* AaWarnNonAsian = "WARNING: Non-Asian contact - no points!";
inline constexpr const char* AaSummaryHeader = "Band       QSO    Pnts   Mults";
inline constexpr const char* AaScoreQsos = "QSOs:\n%6d";
inline constexpr const char* AaScorePoints = "Pnts:    Mlts:\n%4d      %4d";

// --- YB DX ------------------------------------------------------------------
inline constexpr const char* YbSummaryHeader = "Band       QSOs      Pnts     YBs   Cntys";
inline constexpr const char* YbScoreQsos = "QSOs: Pnts:\n%5d     %5d";
// Prints the two counts next to each other, each in five places: 12 and 34 are not added up by the
// format, despite the plus sign in the heading.
inline constexpr const char* YbScoreMults = "YBs: + Cntys:\n%5d     %5d";
// Eight places after the fixed blanks, so scores of up to eight digits end at the same position.
inline constexpr const char* YbScore = "        Score:\n    %8d";

}  // namespace texts
