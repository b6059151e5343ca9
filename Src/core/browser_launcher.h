// Opening a web page in the operator's browser.  The browser runs from an
// argument vector (never through a shell), so nothing in a URL is ever read
// as a command.  Tests install a launcher that only records the URL.
#pragma once

#include <wx/string.h>

#include <string>
#include <vector>

class BrowserLauncher {
public:
    virtual ~BrowserLauncher() = default;
    // Starts the browser on `url` and returns at once.  False when it could
    // not be started.
    virtual bool Open(const wxString& url) = 0;
};

// The launcher in force.  Without one installed: the command of the setting
// "/Browser/Command" (default "xdg-open"), split at blanks, with the URL as
// its last argument.
BrowserLauncher& CurrentBrowserLauncher();
void SetBrowserLauncher(BrowserLauncher* launcher);  // nullptr restores the default

// The argument vector of a browser command for a URL: the command's words
// (split at blanks and tabs) followed by the URL as one argument.
std::vector<std::string> BrowserArgv(const wxString& command, const wxString& url);

// Starts a program from an argument vector (the first word is searched in
// PATH) without waiting for it; the child is reaped when it ends.  False
// when it could not be started.
bool RunDetached(const std::vector<std::string>& argv);

// A text percent-encoded for use in a URL's query: every byte of its UTF-8
// form other than A-Z, a-z, 0-9 and "-._~" as %XX.
wxString PercentEncode(const wxString& text);
