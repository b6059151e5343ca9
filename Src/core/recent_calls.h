// The stored call and base call of calls read from a file of many contacts.
#pragma once

#include <wx/string.h>

#include <string>
#include <unordered_map>

// The stored call and base call (blanks after them removed) of each call,
// given as its Latin-1 bytes.  The calls parsed lately are kept, as a log
// works the same stations again; at most a few thousand, so that a file of
// ever new calls takes no more memory than one of a few.
class RecentCalls {
public:
    struct Parts {
        wxString call, base;
    };
    const Parts& Of(const std::string& typed);

private:
    std::unordered_map<std::string, Parts> kept_;
};
