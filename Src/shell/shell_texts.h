// Messages and captions of the shell, exactly as the operator sees them.
#pragma once

namespace texts {

inline constexpr const char* NotConfigFile = "NOT a Quon Configuration File -- Abort!!";
inline constexpr const char* UnknownContestTail =
    "possibly a later implementation, that cannot be processed by\n Quon (Ver 4.13.1)!\n\n"
    "Please make sure you are using the latest version of Quon.";

}  // namespace texts
