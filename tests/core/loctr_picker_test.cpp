/*
 * Runs typed locator lists through CheckNewLocators and compares the whole outcome: accepted or
 * not, the text handed back and the error text. An accepted entry comes back without its outer
 * blanks but in its own case; a rejected one gives an empty result.
 */
#include "core/loctr_picker.h"

#include <gtest/gtest.h>

#include <vector>

TEST(LoctrPickerTest, SaveAcceptsLocatorListsAndShowsTheRejectedPieces)
{
    struct Case {
        const char* entry;
        bool accepted;
        const char* result;
        const char* error;
    };
    for (const Case& c : std::vector<Case>{
             {"", true, "", ""},
             {"   ", true, "", ""},
             {"qf22;qf23  ", true, "qf22;qf23", ""},  // handed back as typed
             {"QF22NG,QF23AB12,RF80", true, "QF22NG,QF23AB12,RF80", ""},
             {"QF22,", true, "QF22,", ""},
             {"QF22,,", true, "QF22,,", ""},
             {"qf22; qf23", false, "", "Format Error:   "},  // the empty piece between ';' and ' '
             {"QF22A QF22", false, "", "Format Error: QF22A  "},
             {"SF22 QF22YA QF22AB1", false, "", "Format Error: SF22  QF22YA  QF22AB1  "},
             {",QF22", false, "", "Format Error:   "},
         }) {
        // The error is "Format Error: " plus each bad piece and two blanks, so an empty piece
        // shows as three blanks after the colon.
        const LoctrSaveOutcome outcome = CheckNewLocators(wxString::FromUTF8(c.entry));
        EXPECT_EQ(outcome.accepted, c.accepted) << c.entry;
        EXPECT_EQ(outcome.result, wxString::FromUTF8(c.result)) << c.entry;
        EXPECT_EQ(outcome.errorText, wxString::FromUTF8(c.error)) << c.entry;
    }
}
