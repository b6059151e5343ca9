/*
 * Converts between what the log windows show and what the settings store. A mask goes from tick
 * boxes through MaskOfTicked and WriteBandMask to decimal text, and comes back through
 * ReadBandMask and TickedLabels. The other functions look up, trim or copy labels, and none keeps
 * any state.
 */
#include "windows/log_choices.h"

int ChoiceIndex(const std::vector<wxString>& items, const wxString& label)
{
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i] == label)
            return static_cast<int>(i);
    // An empty list gives 0 too, so the result is not always a valid index.
    return 0;
}

bool HasChoice(const std::vector<wxString>& items, const wxString& label)
{
    for (const wxString& item : items)
        if (item == label)
            return true;
    return false;
}

unsigned long ParseBandMask(const wxString& stored)
{
    if (stored.empty())
        return 0;
    // Checked digit by digit because ToULong may accept a sign or leading blanks, which would let
    // "-1" through as a huge mask.
    for (wxUniChar c : stored)
        if (c < '0' || c > '9')
            return 0;
    unsigned long value = 0;
    // Fails on a number too large for unsigned long, which then reads as no box ticked.
    if (!stored.ToULong(&value, 10))
        return 0;
    return value & 0xFFFFFFFFul;  // the mask is 32 bits wide
}

wxString BandMaskText(unsigned long mask) { return wxString::Format(wxT("%lu"), mask & 0xFFFFFFFFul); }

unsigned long ReadBandMask(const Settings& settings, const SettingKey& key)
{
    return ParseBandMask(settings.Read(key));
}

void WriteBandMask(Settings& settings, const SettingKey& key, unsigned long mask)
{
    settings.Write(key, BandMaskText(mask));
}

std::vector<wxString> TickedLabels(const std::vector<wxString>& labels, unsigned long mask)
{
    std::vector<wxString> ticked;
    // Mask 5 picks labels 0 and 2. Labels past the 32nd have no bit, and shifting that far is
    // undefined where unsigned long has 32 bits.
    for (std::size_t k = 0; k < labels.size() && k < 32; ++k)
        if (mask & (1ul << k))
            ticked.push_back(labels[k]);
    return ticked;
}

unsigned long MaskOfTicked(const std::vector<bool>& ticked)
{
    unsigned long mask = 0;
    for (std::size_t k = 0; k < ticked.size() && k < 32; ++k)
        if (ticked[k])
            mask |= 1ul << k;
    return mask;
}

wxString TrimmedBoth(const wxString& text)
{
    wxString t = text;
    t.Trim(true);
    t.Trim(false);
    return t;
}

std::vector<wxString> BandLabels(const char* const* list, int first, int count)
{
    std::vector<wxString> labels;
    labels.reserve(static_cast<std::size_t>(count));
    // Nothing checks the list's end: first + count must stay within it.
    for (int i = first; i < first + count; ++i)
        labels.push_back(wxString::FromUTF8(list[i]));
    return labels;
}
