// The check for a newer version of the program: the maker's server holds a
// small file whose first 8 bytes are the current version number, which is
// compared with the program's own.  The fetch itself is behind an interface
// (the network library provides the real one), so the check is tested with a
// fake and the core needs no network code.
#pragma once

#include <wx/string.h>
#include <string>

enum class VersionFetchStatus {
    Ok,             // 8 bytes were read
    ConnectFailed,  // no connection or the log-in was refused
    FolderFailed,   // the folder of the file could not be entered
    NoData,         // the file could not be opened
    ReadError,      // the file was opened but 8 bytes could not be read
    NotConfigured,  // no log-in is set: nothing was asked of any server
    PlainAddress,   // a log-in is set but the address is not encrypted: nothing was sent
};

class VersionFetcher {
public:
    virtual ~VersionFetcher() = default;
    // Reads the first 8 bytes of the version file into `first8`.
    virtual VersionFetchStatus Fetch(std::string& first8) = 0;
};

// An action object: the constructor runs the whole check.  Unless `silent`,
// each failure is told to the operator with its message.
class VersionCheck {
public:
    VersionCheck(bool silent, VersionFetcher& fetcher);

    bool newVersion = false;  // the server's version is greater than the program's
    bool readOk = false;      // the version file was read
};

// The number at the start of `text` (leading blanks skipped, reading stops
// at the first character that cannot continue a number, 0 when there is
// none); the text ends at its first NUL.
double ParseVersionNumber(const std::string& text);

// True when the 8 bytes read from the server name a version greater than the
// program's comparable number.
bool IsNewerVersion(const std::string& first8);

// The program's version as shown ("4.13.1": the text between "(Ver " and
// ")" of the main title) and as compared.
wxString ProgramVersionText();
inline constexpr const char* ProgramVersionNumber = "4.1301";

// The build reference "yyddd.hhmm" from the compiler's date ("Dec 15 2020")
// and time ("21:50:03") texts.
wxString BuildReference(const char* compileDate, const char* compileTime);
