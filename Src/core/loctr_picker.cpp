/*
 * Turns the typed text into an outcome: trailing white space is cut, blank input passes at once,
 * and LocatorSet judges the rest without storing it.
 */
#include "core/loctr_picker.h"

#include "core/loctrs.h"

LoctrSaveOutcome CheckNewLocators(const wxString& entry)
{
    LoctrSaveOutcome outcome;
    wxString text = entry;
    text.Trim(true);
    if (text.empty()) {
        outcome.accepted = true;
        return outcome;
    }
    const LocatorSet check(text, false);
    if (!check.ok) {
        outcome.errorText = wxString::FromUTF8(texts::LoctrFormatError) + check.bad;
        return outcome;
    }
    outcome.accepted = true;
    outcome.result = text;
    return outcome;
}
