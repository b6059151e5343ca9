// Labels get the room their text takes as the toolkit draws it.
#include "core/fonts_ui.h"
#include "core/label_ui.h"

#include <gtest/gtest.h>
#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/stattext.h>

// Each text is checked twice: its measured extent against a drawing context's, then the size of a
// label made from it. The texts cover line breaks at the start, middle and end, an ampersand and
// no text at all.
TEST(Labels, TextIsMeasuredAsADrawingContextMeasuresItAndLabelsGetThatRoom)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, wxT("labels"));
    auto* panel = new wxPanel(frame);
    const wxString texts[] = {
        wxT("Contacts Summary:"), wxT("QSOs    Pnts.\n   0         0"), wxT("a\n\nb"), wxT("\nafter an empty line"),
        wxT("ends with a line break\n"), wxT("W&W"), wxT(""),
    };
    for (const wxFont* font : {FontGui, Font11ArialBold, Font13Bold}) {
        ASSERT_NE(font, nullptr);
        for (const wxString& text : texts) {
            wxClientDC dc(panel);
            dc.SetFont(*font);
            wxCoord w = 0, h = 0;
            dc.GetMultiLineTextExtent(text, &w, &h);
            EXPECT_EQ(DrawnTextExtent(panel, text, *font), wxSize(w, h)) << text;
            EXPECT_EQ(DrawnTextWidth(panel, text, *font), w) << text;
            // Empty text is only measured; no label is made for it.
            if (text.empty())
                continue;
            wxStaticText* label = MakeLabel(panel, text, wxPoint(5, 5), font);
            // The label is 6 wider and 2 higher than its text: a 90 by 16 extent gives 96 by 18.
            EXPECT_EQ(label->GetSize(), wxSize(w + 6, h + 2)) << text;
            EXPECT_EQ(label->GetLabelText(), text) << text;  // an &, shown as it is
            EXPECT_EQ(label->GetFont(), *font);
            // A new text must resize the label too, so the shorter text leaves no old width
            // behind.
            SetLabelText(label, wxT("x"));
            dc.GetMultiLineTextExtent(wxT("x"), &w, &h);
            EXPECT_EQ(label->GetSize(), wxSize(w + 6, h + 2));
            label->Destroy();
        }
    }
    frame->Destroy();
}
