// The message boxes that ask the operator, answered with keys typed through
// the X server at a person's pace: Esc never answers Yes, and Enter on a
// question about an entry that failed a check answers No.
#include "shell/message_asker_ui.h"
#include "support/message_box_keys_ui.h"
#include "support/ui_test_support.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

using namespace testing_support;

TEST(MessageBoxAsker, EscNeverAnswersYesAndEnterOnSaveAnywayAnswersNo)
{
    struct Case {
        const char* what;
        int style;
        int key;
        Answer answer;
    } const cases[] = {
        {"Esc on Yes/No", AskYesNo | AskIconQuestion, WXK_ESCAPE, Answer::No},
        {"Esc on a save-anyway question", AskSaveAnyway | AskIconExclamation, WXK_ESCAPE, Answer::No},
        {"Esc on Yes/No/Cancel", AskYesNoCancel | AskIconQuestion, WXK_ESCAPE, Answer::Cancel},
        {"Enter on a save-anyway question", AskSaveAnyway | AskIconQuestion, WXK_RETURN, Answer::No},
        {"Enter on another question", AskYesNo | AskIconQuestion, WXK_RETURN, Answer::Yes},
    };
    MessageBoxAsker asker;
    for (const Case& c : cases) {
        KeyIntoNextBox key(c.key);
        const Answer answer = asker.Ask(wxT("Invalid sent RST report/format!\n\nSave anyway?"),
                                        wxT("Save Verification."), c.style);
        EXPECT_TRUE(key.pressed) << c.what;
        EXPECT_EQ(static_cast<int>(answer), static_cast<int>(c.answer)) << c.what;
        PumpEvents(100);
    }
}

// A notice stands centred on the main window, also when a small window of
// its own (a log window at the screen's corner) is the active one: it never
// covers that window.
TEST(MessageBoxAsker, ANoticeStandsCentredOnTheMainWindow)
{
    wxFrame* main = new wxFrame(nullptr, wxID_ANY, wxT("Main"), wxPoint(100, 100), wxSize(900, 700));
    wxWindow* oldTop = wxTheApp->GetTopWindow();
    wxTheApp->SetTopWindow(main);
    main->Show();
    wxFrame* corner = new wxFrame(main, wxID_ANY, wxT("Logging Window"), wxPoint(0, 0), wxSize(300, 300),
                                  wxDEFAULT_FRAME_STYLE | wxFRAME_FLOAT_ON_PARENT);
    corner->Show();
    corner->Raise();
    corner->SetFocus();
    PumpEvents(300);

    wxRect shown;
    wxTimer look;
    look.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (wxDialog* box = ShownModalDialog()) {
            shown = box->GetScreenRect();
            box->EndModal(wxID_OK);
        } else {
            look.StartOnce(50);
        }
    });
    look.StartOnce(300);
    MessageBoxAsker().Ask(wxT("The shire list has changed."), wxT("Shires"), AskIconInformation);
    const wxRect m = main->GetScreenRect();
    ASSERT_FALSE(shown.IsEmpty());
    EXPECT_NEAR(shown.x + shown.width / 2, m.x + m.width / 2, 30);
    EXPECT_NEAR(shown.y + shown.height / 2, m.y + m.height / 2, 30);
    EXPECT_FALSE(shown.Intersects(corner->GetScreenRect()));

    wxTheApp->SetTopWindow(oldTop);
    corner->Destroy();
    main->Destroy();
    PumpEvents(100);
}
