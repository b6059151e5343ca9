// Debug names of the refresh requests the contest table's minute rules make
// (the contest clock asks for a refresh at the minutes a contest's rule
// names).  Copied exactly, blanks included.  shell/command_texts.h adds the
// windows' own.
#pragma once

namespace command_texts {

inline constexpr const char* RefreshMinute2 = "QuonFrame::ReInitDTime 5c";
inline constexpr const char* RefreshMinute3 = "QuonFrame::ReInitDTime 5a";
inline constexpr const char* RefreshMinute5 = "QuonFrame::ReInitDTime 1d";
inline constexpr const char* RefreshMinute6 = "QuonFrame::ReInitDTime 2d";
inline constexpr const char* RefreshMinute8 = "QuonFrame::ReInitDTime 6d";
inline constexpr const char* RefreshMinute23 = "QuonFrame::ReInitDTime 5d";
inline constexpr const char* RefreshMinute24 = "QuonFrame::ReInitDTime 4d";
inline constexpr const char* RefreshMinute25 = "QuonFrame::ReInitDTime 3d";

}  // namespace command_texts
