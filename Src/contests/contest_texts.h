// Messages, labels and captions of the contest modules, exactly as the
// operator sees them (blanks included).
#pragma once

namespace texts {

// --- Shared by the contest modules ------------------------------------------
inline constexpr const char* ErrNoCallsign = "ERR: No callsign!";
inline constexpr const char* GridColumnHeader = "Call               Time     Sent    Rcvd";
// Width template of the call column of the logging grid.
inline constexpr const char* GridCallTemplate = "VK0QZX/PQ     ";
inline constexpr const char* TableOrderCall = "Call";
inline constexpr const char* TableOrderTime = "Time";

// --- Remembrance Day -----------------------------------------------------------
inline constexpr const char* RdErrNoneInvalidRcvd = "ERR: None/Invalid Rcvd Report!";
inline constexpr const char* RdErrInvalidRcvd = "ERR: Invalid Rcvd Report!";
inline constexpr const char* RdErrInvalidSent = "ERR: Invalid Sent Report!";
inline constexpr const char* RdWarnOnlyVkZlP2 = "WARNING: Only VK, ZL, and P2 are valid!";
inline constexpr const char* RdWarnThirdChar = "WARNING: Third char should probably be a digit!";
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

inline constexpr const char* RdScoreFormat = "QSOs    Pnts.\n%4d   %7d";
inline constexpr const char* RdSummaryTitle = "Contacts Summary:";
inline constexpr const char* RdSummaryHeader = "Band      QSO  CW  DIG  SSB  FM";

// --- QRP Hours, Trans-Tasman Low Bands and the 80 m sprint -------------------
inline constexpr const char* ErrInvalidNoCallsign = "ERR: Invalid/NO Callsign!";

inline constexpr const char* QhErrInvalidRcvd = "ERR: Invalid/NO Rcvd Report!";
inline constexpr const char* QhErrNoRcvdNumber = "ERR: NO Rcvd Number!";
inline constexpr const char* QhErrDuplicate = "ERROR: Duplicate contact!";
inline constexpr const char* QhErrDxToDx = "ERROR: DX to DX contact!";
inline constexpr const char* QhErrOwnCall = "ERROR: Own call!";
inline constexpr const char* QhBandTip = "Frequency band for operation.";
inline constexpr const char* QhModeTip = "Mode of operation.";
inline constexpr const char* QhGridCallTemplate = "VK0QZX/P       ";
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
inline constexpr const char* TtScoreFormat =
    "Cur Block\nQSOs    Mlts.\n%4d   %7d\n----------------\nScore:\nBlk     Tot\n%4d   %7d";
inline constexpr const char* TtSummaryTitle = "Total Contacts Summary:";
inline constexpr const char* TtSummaryHeader = "Band         CW        Ph       DG      Mlts";

inline constexpr const char* QxErrInvalidRcvd = "ERR: Invalid/NO Rcvd Report/serial no/city code!";
inline constexpr const char* QxBandTip = "Band for operation.";
inline constexpr const char* QxModeTip = "Select mode of operation.";
inline constexpr const char* QxGridCallTemplate = "VK0QZX         ";
inline constexpr const char* QxScoreFormat = "QSOs    Pnts.\n%4d   %7d";
inline constexpr const char* QxCategoryCw = "CW ";
inline constexpr const char* QxCategoryPhone = "Phone";
inline constexpr const char* QxCategoryMixed = "Mixed";

// --- VK Shires -----------------------------------------------------------------
inline constexpr const char* VsContestName = "VK Shires                ";
inline constexpr const char* VsErrInvalidSent = "ERR: Invalid/NO Sent Report!";
inline constexpr const char* VsErrNoExchange = "ERR: Invalid/NO Sent Exchange!";
inline constexpr const char* VsWarnNoPoints = "ONLY VK1->8 contacts earn points!";
inline constexpr const char* VsWarnUnknownShire = "WARNING: Unknown shire!";
inline constexpr const char* VsWarnNeedShire = "WARNING: Need new shire code!";
inline constexpr const char* VsShireNameShown = "Shire: ";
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
inline constexpr const char* VsScoreMultsVk = "Shirs      Zons\n%6d     %5d";
inline constexpr const char* VsScoreMultsDx = "Shires\n%6d";
inline constexpr const char* VsScoreTotal = "          Score:\n      %8d";
inline constexpr const char* VsSummaryHeaderVk = "Band        CW      SSB     Shirs   Zons";
inline constexpr const char* VsSummaryHeaderDx = "Band        CW      SSB     Shires";
// Told once per run when no shire list is loaded.
inline constexpr const char* VsShireListMissing =
    "No shire list is loaded (Shire.db3 with its shire table and codes).\n\n"
    "Shire codes are stored as received and not checked.\n"
    "Load the organiser's shire list and re-score the log to check them.";
inline constexpr const char* VsShireListCaption = "VK Shires";

}  // namespace texts
