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

}  // namespace texts
