/*
 * Builds the plain lists and selections from which the window makes its band and mode boxes. For a
 * contest with bands, both choices are written back to the record, so record and boxes agree on
 * return.
 */
#include "shell/contest_setup.h"

#include "contests/contest_table.h"
#include "core/text_field.h"

#include <algorithm>

namespace {

int IndexOf(const std::vector<wxString>& items, const wxString& wanted)
{
    const auto at = std::find(items.begin(), items.end(), wanted);
    return at == items.end() ? -1 : static_cast<int>(at - items.begin());
}

}  // namespace

GenericEntryBoxes GenericEntrySetup(const ContestDescriptor& contest, ContestConfig& record)
{
    GenericEntryBoxes boxes;
    const EntryBoxes set = EntryBoxesOf(contest, record.cf_BandRange != 0);
    if (set.bandCount == 0)
        return boxes;
    boxes.shown = true;
    for (int i = 0; i < set.bandCount; ++i)
        boxes.bands.push_back(wxString::FromUTF8(set.bands[i]));
    for (int i = 0; i < set.modeCount; ++i)
        boxes.modes.push_back(wxString::FromUTF8(set.modes[i]));

    int band = IndexOf(boxes.bands, GetField(record.cf_Band));
    if (band < 0 && set.defaultBand)
        band = IndexOf(boxes.bands, wxString::FromUTF8(set.defaultBand));
    // Still -1 when neither the stored band nor a default is in the list; max turns that into item
    // 0, the first band.
    boxes.bandSelection = std::max(band, 0);

    // cf_CurMode holds three characters: "VoIP" and the like are compared by
    // their first three.
    const wxString mode = GetField(record.cf_CurMode);
    boxes.modeSelection = 0;
    // An empty stored mode skips the loop and keeps item 0; otherwise the first label with the
    // same three characters wins.
    for (size_t i = 0; i < boxes.modes.size() && !mode.empty(); ++i) {
        if (boxes.modes[i].Left(3) == mode.Left(3)) {
            boxes.modeSelection = static_cast<int>(i);
            break;
        }
    }

    SetField(record.cf_Band, boxes.bands[static_cast<size_t>(boxes.bandSelection)]);
    SetField(record.cf_CurMode, boxes.modes[static_cast<size_t>(boxes.modeSelection)].Left(3));
    return boxes;
}
