/*
 * Shows the country of a call sign as static text, a radio box or a choice, following the plan
 * that db.PlanCountryControls returns. The caller's slots carry the state from one call to the
 * next: a filled label slot is kept as it is, while the other three are emptied before a new
 * control is made. A plan that shows nothing leaves the earlier control standing. The text is then
 * read back from the filled slot, so the result matches what is on the screen.
 */
#include "core/dxccdb_ui.h"

#include "core/fonts_ui.h"
#include "core/label_ui.h"

#include <wx/arrstr.h>
#include <wx/choice.h>
#include <wx/font.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>

namespace {

void DestroySlot(wxWindow** slot)
{
    if (*slot) {
        (*slot)->Destroy();
        *slot = nullptr;
    }
}

}  // namespace

wxString AddCountryControls(DXCCDB& db, wxWindow* parent, wxWindow** labelSlot, wxWindow** textSlot,
                            wxWindow** radioSlot, wxWindow** choiceSlot, int id, const wxPoint& pos,
                            const wxString& call, const wxString& current, int contest, int mode)
{
    const CountryControlsPlan plan = db.PlanCountryControls(call, current, contest, mode);
    if (!*labelSlot)
        *labelSlot = MakeLabel(parent, plan.label, pos, Font11ArialBold);

    const wxPoint shownAt(pos.x, pos.y + 20);
    const wxFont font = plan.boldFont ? *Font11ArialBold : parent->GetFont();
    // All three go, whichever kind comes next: the read-back below tests the slots in a fixed
    // order, and a stale text slot would hide a new radio box.
    if (plan.shown != CountryControlsPlan::Shown::Nothing) {
        DestroySlot(textSlot);
        DestroySlot(radioSlot);
        DestroySlot(choiceSlot);
    }
    switch (plan.shown) {
    case CountryControlsPlan::Shown::Nothing:
        break;
    case CountryControlsPlan::Shown::Text:
        *textSlot = MakeLabel(parent, plan.text, wxPoint(shownAt.x + plan.textOffsetX, shownAt.y), &font);
        break;
    case CountryControlsPlan::Shown::Radio: {
        wxArrayString items;
        for (const wxString& item : plan.items)
            items.Add(item);
        // One column, 23 pixels an item plus 10: three candidates give a height of 79.
        auto* radio = new wxRadioBox(parent, id, wxEmptyString, shownAt, wxSize(200, 23 * plan.itemCount + 10),
                                     items, 1, wxRA_SPECIFY_COLS);
        radio->SetFont(font);
        // The box holds every entry of plan.items; the buttons past the candidates are only
        // hidden. Show needs a valid index, so plan.items must supply MaxCandidates entries.
        for (int i = plan.itemCount; i < DXCCDB::MaxCandidates; ++i)
            radio->Show(i, false);
        radio->SetSelection(plan.selection);
        *radioSlot = radio;
        break;
    }
    case CountryControlsPlan::Shown::Choice: {
        // Only the candidates: an empty item could be chosen as a country.
        wxArrayString items;
        for (int i = 0; i < plan.itemCount; ++i)
            items.Add(plan.items[i]);
        auto* choice = new wxChoice(parent, id, shownAt, wxSize(200, -1), items);
        choice->SetFont(font);
        choice->SetSelection(plan.selection);
        *choiceSlot = choice;
        break;
    }
    }

    // With all three slots empty this stays empty and clears db.countryText too.
    wxString shown;
    if (*textSlot)
        shown = static_cast<wxStaticText*>(*textSlot)->GetLabelText();
    else if (*radioSlot)
        shown = static_cast<wxRadioBox*>(*radioSlot)->GetStringSelection();
    else if (*choiceSlot)
        shown = static_cast<wxChoice*>(*choiceSlot)->GetStringSelection();
    db.countryText = shown;
    return shown;
}
