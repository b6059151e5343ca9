// Small pieces the three log windows share: radio-box choices restored from
// the settings, band check-box masks, and the leading number of a stored text.
#pragma once

#include "core/settings.h"

#include <wx/string.h>
#include <string_view>
#include <vector>

// The position of `label` among `items`; 0 (the first item) when it is not
// one of them.
int ChoiceIndex(const std::vector<wxString>& items, const wxString& label);

// True when `label` is one of `items`.
bool HasChoice(const std::vector<wxString>& items, const wxString& label);

// A band check-box mask as stored ("%lu"): bit k set = box k ticked.  A text
// that is not an unsigned decimal number reads as 0 (no box ticked).
unsigned long ParseBandMask(const wxString& stored);
wxString BandMaskText(unsigned long mask);

// The mask under `key`: the key's default when the settings hold none, 0 when
// the stored text is no number.
unsigned long ReadBandMask(const Settings& settings, const SettingKey& key);
void WriteBandMask(Settings& settings, const SettingKey& key, unsigned long mask);

// The labels of the ticked boxes, in box order.
std::vector<wxString> TickedLabels(const std::vector<wxString>& labels, unsigned long mask);
// The mask of the ticked boxes (box k ticked when ticked[k]).
unsigned long MaskOfTicked(const std::vector<bool>& ticked);

// The text without white space at either end.
wxString TrimmedBoth(const wxString& text);

// Whole band labels taken from a list: entries [first, first + count).
std::vector<wxString> BandLabels(const char* const* list, int first, int count);
