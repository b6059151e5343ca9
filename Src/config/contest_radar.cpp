/*
 * UpdateContestRadar drives the rest: it reads the service address, asks the operator through the
 * callback it is given, and opens the composed address in the browser. A blank address, a missing
 * callback or a cancelled prompt ends it with false before any browser is started.
 */
#include "config/contest_radar.h"

#include "config/config_more_texts.h"
#include "core/browser_launcher.h"
#include "core/number_text.h"

wxString ContestRadarPrompt(const wxString& callText, const wxString& locatorText)
{
    return wxString::Format(T(page_texts::RadarPrompt), callText.Upper(), locatorText.Upper());
}

wxString ContestRadarUrl(const wxString& service, const wxString& callText, const wxString& locatorText,
                         const wxString& comment)
{
    wxString base = service;
    base.Trim(true).Trim(false);
    // RadarPath is appended directly to the base, so every trailing slash has to go, not just one.
    while (base.EndsWith(wxT("/")))
        base.RemoveLast();
    // The station's own locator: the first of a list, at most 6 characters.
    wxString locator = locatorText;
    // Leading blanks go first, or the cut at the first blank would leave nothing: " QF22la, QF23"
    // gives "QF22la".
    locator.Trim(false);
    locator = locator.BeforeFirst(wxT(',')).BeforeFirst(wxT(' ')).BeforeFirst(wxT(';'));
    const wxString query = wxString::Format(T(page_texts::RadarQuery), PercentEncode(callText),
                                            PercentEncode(locator.Left(6).Lower()),
                                            PercentEncode(comment.Left(72)));
    return base + T(page_texts::RadarPath) + wxT("?") + query;
}

bool UpdateContestRadar(const Settings& settings, const wxString& callText, const wxString& locatorText,
                        const CommentAsker& askComment)
{
    wxString service = settings.Read(Key::ContestRadarAddress);
    if (service.Trim(true).Trim(false).empty() || !askComment)
        return false;
    const std::optional<wxString> comment =
        askComment(ContestRadarPrompt(callText, locatorText), T(page_texts::RadarCaption));
    // An empty comment is still an answer and goes on; only a missing value means cancelled.
    if (!comment)
        return false;
    return CurrentBrowserLauncher().Open(ContestRadarUrl(service, callText, locatorText, *comment));
}
