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

// --- ALARA ---------------------------------------------------------------------
inline constexpr const char* AlNameLabel = "[OMN]: Name";
inline constexpr const char* AlNameTip = "Enter first letter of operator category (M N or O), space, and then name.";
inline constexpr const char* AlBandTip = "Select frequency band for operation.";
inline constexpr const char* AlModeTip = "Select mode of operation.";
inline constexpr const char* AlWorkedTypeLabel = "OM   / Mbr / Non";
inline constexpr const char* AlWorkedTypeKeys = "F10x2  F11   F12";
inline constexpr const char* AlErrNoName = "ERR: No Name!";
inline constexpr const char* AlErrSentReport = "ERR: NO / Invalid Sent Signal Report! (Use default)";
inline constexpr const char* AlErrRcvdNumber = "ERR: NO / Invalid Received report/serial number!";
inline constexpr const char* AlErrRcvdExchange = "ERR: NO / invalid received exchange!";
inline constexpr const char* AlErrOmContact = "ERR: Invalid contact for OM";
inline constexpr const char* AlSaveQuestion = "Save anyway?";
inline constexpr const char* AlSaveCaption = "ALARA Contest Save Check!";
inline constexpr const char* AlEchoLink = "EchoLink";
inline constexpr const char* AlSummaryTitle = "Contacts Summary:";
inline constexpr const char* AlSummaryHeader = "Band            CW    Ph     VoIP    Pnts";
inline constexpr const char* AlScoreFormat = "QSOs:\n  %5d\n\nScore:\n   %9d";
inline constexpr const char* AlGridCallTemplate = "VK0QZX/PQ  ";
inline constexpr const char* AlCategoryMember = "YL Member";
inline constexpr const char* AlCategoryNonMember = "YL Non-Member";
inline constexpr const char* AlCategoryLineMember = "Mbr";
inline constexpr const char* AlCategoryLineNonMember = "Non";

}  // namespace texts
