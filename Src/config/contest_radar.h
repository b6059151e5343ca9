// Announcing the station on the Contest Radar web page after a seasonal
// VHF-UHF field-day configuration is saved: the operator confirms (with an
// optional comment) and the page's update address opens in the browser.
// The service's address is a setting; while it is empty nothing is offered.
#pragma once

#include "core/settings.h"

#include <wx/string.h>
#include <functional>
#include <optional>

// The service's address is the setting Key::ContestRadarAddress.

// The prompt for the call and the locator (both shown in capitals).
wxString ContestRadarPrompt(const wxString& callText, const wxString& locatorText);

// The update address: `service` + "/api.php?app=quon&callsign=..&gridsquare=..
// &comments=..&redirect=yes" with the call as typed, the first locator of
// the locator text (a list is separated by commas) cut to 6 characters in
// lower case and the comment cut to 72 characters, each
// percent-encoded.  A trailing "/" of `service` is dropped.
wxString ContestRadarUrl(const wxString& service, const wxString& callText, const wxString& locatorText,
                         const wxString& comment);

// Asks for the comment: the prompt and caption; nothing when cancelled.
using CommentAsker = std::function<std::optional<wxString>(const wxString& prompt, const wxString& caption)>;

// The update: without an address in the settings nothing is asked; on OK
// the address opens in the browser (CurrentBrowserLauncher, no shell).
// True when the browser was started.
bool UpdateContestRadar(const Settings& settings, const wxString& callText, const wxString& locatorText,
                        const CommentAsker& askComment);
