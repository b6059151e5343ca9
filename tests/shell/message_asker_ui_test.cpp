// The message boxes that ask the operator, answered with keys typed through
// the X server at a person's pace: Esc never answers Yes, and Enter on a
// question about an entry that failed a check answers No.
#include "shell/message_asker_ui.h"
#include "support/message_box_keys_ui.h"
#include "support/ui_test_support.h"

#include <gtest/gtest.h>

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
