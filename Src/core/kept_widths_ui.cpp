#include "core/kept_widths_ui.h"

#include "core/kept_widths.h"

#include <wx/dcclient.h>
#include <wx/font.h>

#include <memory>
#include <unordered_map>

namespace {

// The drawing context a redraw measures its new texts in: made at the first
// text not measured before and kept while the redraw's copies of the width
// last (making one costs about as much as a measure).
struct MeasuringContext {
    wxWindow* window = nullptr;
    wxFont font;
    KeptWidths* kept = nullptr;
    std::unique_ptr<wxClientDC> dc;

    wxClientDC& Dc()
    {
        if (!dc) {
            dc = std::make_unique<wxClientDC>(window);
            dc->SetFont(font);
        }
        return *dc;
    }
};

// The widths kept for `font`, one set for each face by its description.
KeptWidths& WidthsOf(const wxFont& font)
{
    // The windows' thread only; kept to the end, past the toolkit's own.
    static auto& faces = *new std::unordered_map<wxString, KeptWidths, wxStringHash, wxStringEqual>;
    return faces[font.GetNativeFontInfoDesc()];
}

}  // namespace

TextWidth KeptTextWidth(wxWindow* window, const wxFont& font)
{
    auto context = std::make_shared<MeasuringContext>();
    context->window = window;
    context->font = font;
    context->kept = &WidthsOf(font);
    return [context](const wxString& text) {
        if (const std::optional<int> kept = context->kept->Find(text))
            return *kept;
        wxCoord w = 0, h = 0;
        context->Dc().GetTextExtent(text, &w, &h);
        context->kept->Keep(text, static_cast<int>(w));
        return static_cast<int>(w);
    };
}
