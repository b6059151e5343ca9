// The output dialogs of the Felsk field day and the WARO contest on a real
// display: the form filled with keys, Create File writes the log and keeps
// the header, the next opening shows what was kept and views the file.
#include "core/ctables.h"
#include "core/dbmngr.h"
#include "core/shell_state.h"
#include "core/text_field.h"
#include "outputs/output_kit.h"
#include "outputs/output_dialog_fixture_ui.h"
#include "outputs/waro_dialog_ui.h"
#include "outputs/waro_log.h"
#include "outputs/wqfd_dialog_ui.h"
#include "outputs/wqfd_log.h"
#include "support/screenshot_ui.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/filefn.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/wxsqlite3.h>

#include <string>

using namespace testing_support;

namespace {

wxString W(const char* s) { return wxString::FromUTF8(s); }

// Adds contest rows straight to the database, without the main window, and fixes the date. Since
// nothing scores or checks these contacts, each test supplies points, status and multiplier mark
// itself.
class NzartOutputDialogsUi : public OutputDialogTest {
protected:
    void Contest(int contest, const char* ownCall)
    {
        OutputDialogTest::Contest(contest);
        // Both fields get the call, suffix included; the file name and the settings key later drop
        // the suffix.
        SetField(Config().cf_OwnCall, W(ownCall));
        SetField(Config().cf_CallSign, W(ownCall));
    }
    void Add(const char* time, const char* band, const char* mode, const char* call, const char* rcvd,
             const char* name, const char* points, const char* status, const char* nPref)
    {
        ContestDbUse use;
        // The values below are bound by position, counted from 1, in the order of the question
        // marks. A change to the column list needs the same change in the two loops. Both reports
        // are fixed at 59.
        wxSQLite3Statement st = use.db().PrepareStatement(
            "INSERT INTO contLog (sql_zDTime, sql_Band, sql_Mode, sql_callSign, sql_homeSign, sql_rptSent, "
            "sql_nmbSent, sql_rptRcvd, sql_nmbRcvd, sql_Name, sql_Points, sql_Status, sql_nPref, sql_Seq) "
            "VALUES (?,?,?,?,?,'59',?,'59',?,?,?,?,?,?);");
        // The call is there twice, for sql_callSign and for sql_homeSign.
        const char* values[] = {time, band, mode, call, call};
        int i = 1;
        for (const char* v : values)
            st.Bind(i++, W(v));
        // The sent number follows the order of the Add calls: 001, 002 and so on. It reads seq
        // before the line below advances it, so the two must stay in this order.
        st.Bind(i++, wxString::Format(wxT("%03d"), seq + 1));
        for (const char* v : {rcvd, name, points, status, nPref})
            st.Bind(i++, W(v));
        st.Bind(i, wxString::Format(wxT("%d"), 1786000000 + seq++));
        st.ExecuteUpdate();
    }
    // The name kept in the contest's database row, empty until a form has been saved.
    wxString ContestRowName()
    {
        ContestDbUse use;
        return ReadContestHeader(use.db()).name;
    }

    // Gives the 12/12/2026 that the expected logs print, whatever day the test runs.
    FixedClock clock{1797033600000LL};  // 2026-12-12 00:00 UTC
};

}  // namespace

TEST_F(NzartOutputDialogsUi, FelskFieldDayLogFromTypedFormAndReopened)
{
    Contest(24, "ZL1ABC/P");
    // Makes this a home station with branch and operator boxes; the overseas test sets 0 and gets
    // none.
    Config().cf_ZlStn = 1;
    Config().cf_PortStn = 1;
    SetField(Config().cf_Branch, wxT("12"));
    SetField(Config().cf_Category, wxT("Multi-Op"));
    // Operators kept from an earlier session, blank lines between names.
    WriteFile(File("oprtrs.txt"), "02   01   00   01   00\nJo ZL1AA\n\nJo ZL1AA\nFT-991A\n");
    {
        WQPrintDialog d(nullptr);
        d.DoWQPrint();
        EXPECT_EQ(d.GetTitle(), wxT("NZART Felsk Field Day File Output"));
        EXPECT_EQ(d.viewButton, nullptr);
        ASSERT_NE(d.branchLabel, nullptr);
        EXPECT_EQ(d.branchLabel->GetLabel(), wxT("Branch:12"));
        ASSERT_NE(d.memberOpsText, nullptr);
        // The first line of oprtrs.txt says how many lines belong to each box: members, senior
        // operator, non-members, equipment and power. With 02 01 00 01 00, the members own "Jo
        // ZL1AA" and the blank line after it, the next line is the senior operator and the last is
        // the equipment. The blank line is dropped on loading.
        EXPECT_EQ(d.memberOpsText->GetValue(), wxT("Jo ZL1AA"));
        EXPECT_EQ(d.seniorOpText->GetValue(), wxT("Jo ZL1AA"));
        EXPECT_EQ(d.equipmentText->GetValue(), wxT("FT-991A"));
        EXPECT_TRUE(d.outputPath.EndsWith(wxT("ZL1ABC.TXT")));
        d.Show();
        PumpEvents(200);
        // An empty log: the message, nothing written.
        TypeInto(d.nameText, "Jo Bloggs");
        Click(d.createButton);
        ASSERT_FALSE(asker.asked.empty());
        EXPECT_EQ(asker.asked.back().text, wxT("Empty Log Database!!"));
        EXPECT_EQ(asker.asked.back().caption, wxT("Create Log Output File"));
        EXPECT_FALSE(wxFileExists(d.outputPath));
        // The refused attempt has not saved the header either.
        EXPECT_EQ(ContestRowName(), wxT(""));

        // These rows arrive while the dialog is open, so the log must be read when Create is
        // clicked, not when the form is prepared. Two of them count: 3 + 3 = 6 points, times the
        // two rows with a multiplier mark gives 12.
        Add("2026-02-07 01:05:00", " 80 m ", "SSB", "ZL2AAA", "005/05", "", "3", "", "05SSB 80 m ");
        Add("2026-02-07 01:40:00", " 80 m ", "SSB", "ZL2AAA", "006/05", "D", "", "D", " ");
        Add("2026-02-07 03:00:00", " 40 m ", "FM ", "ZL4CCC", "003/05", "", "3", " ", "05FM  40 m ");
        TypeInto(d.eMailText, "jo@example.nz");
        TypeInto(d.nonMemberOpsText, "Tim");
        TypeInto(d.powerText, "100 W");
        ScreenshotIfAsked(d, "wqfd_output");
        // Queued before the click, because the question is asked while Create runs.
        asker.Queue(Answer::Yes);  // view the new file
        Click(d.createButton);
        EXPECT_EQ(d.GetReturnCode(), 5100);
        EXPECT_EQ(viewed, W(File("ZL1ABC.TXT").c_str()) + wxT("|NZART Felsk Field Day Log"));
        // Emptied so that the later check on the view button cannot pass on this old value.
        viewed.clear();
    }
    const std::string file = ReadFile(File("ZL1ABC.TXT"));
    // Checks chosen pieces, not the whole file. Branch 12 is spelt out as Hamilton ARC, the
    // duplicate is listed but left out of the two contacts, and the call that brings a new
    // multiplier stands between asterisks.
    for (const char* part : {"\tCALLSIGN:\tZL1ABC/P               BRANCH:  Hamilton ARC\n\n\tNAME:\t\tJo Bloggs\n",
                             "\n\te-MAIL:\t\tjo@example.nz\n\n\tSECTION: Field Station - Multi-Op\n",
                             "\n\tJo ZL1AA                                Tim"
                             "\n\n\tSENIOR OPERATOR:   Jo ZL1AA\n\n\tTotal Number.of Contacts:    2\n",
                             "\n\t             Contact Points:      6      Branch Mults:      2"
                             "\n\n\t               TOTAL POINTS:     12",
                             "\n\tFT-991A                                 100 W\n",
                             "\t___________________________\t12/12/2026\n\n",
                             "\tCallsign:  ZL1ABC/P   12  Hamilton ARC\n\n",
                             "\t2026-02-07   01:40   ZL2AAA     SSB   3.5   59002     59006/05    *Dup*\n",
                             "\t2026-02-07   03:00  *ZL4CCC*    FM     7    59003     59003/05       3\n"})
        EXPECT_NE(file.find(part), std::string::npos) << part << "\n---\n" << file;
    // Written again with fresh counts: one line for each of the five boxes, the blank member line
    // gone.
    EXPECT_EQ(ReadFile(File("oprtrs.txt")), "01   01   01   01   01\nJo ZL1AA\nJo ZL1AA\nTim\nFT-991A\n100 W\n");
    EXPECT_EQ(asker.asked.back().text,
              wxT("Log output to file:\n\n") + W(File("ZL1ABC.TXT").c_str()) + wxT("\n\nin text format!\n\n      View Output File?"));
    EXPECT_EQ(asker.asked.back().caption, wxT("Contest Log Output"));
    // The key uses the call without its /P, as the file name does.
    EXPECT_EQ(settings->Read(SettingKey{"/ZL1ABC/Name", ""}), wxT("Jo Bloggs"));
    EXPECT_EQ(settings->Read(SettingKey{"/ZL1ABC/eMail", ""}), wxT("jo@example.nz"));
    EXPECT_EQ(ContestRowName(), wxT("Jo Bloggs"));

    WQPrintDialog again(nullptr);
    again.DoWQPrint();
    EXPECT_EQ(again.nameText->GetValue(), wxT("Jo Bloggs"));
    EXPECT_EQ(again.nonMemberOpsText->GetValue(), wxT("Tim"));
    EXPECT_EQ(again.powerText->GetValue(), wxT("100 W"));
    ASSERT_NE(again.viewButton, nullptr);
    Click(again.viewButton);
    EXPECT_EQ(viewed, W(File("ZL1ABC.TXT").c_str()) + wxT("|NZART Felsk Field Day Log"));
    EXPECT_EQ(again.GetReturnCode(), 5101);
}

TEST_F(NzartOutputDialogsUi, FelskFieldDayOverseasStationHasNoOperatorBoxes)
{
    Contest(24, "VK3ABC");
    Config().cf_ZlStn = 0;
    Add("2026-02-07 01:05:00", " 80 m ", "CW ", "ZL2AAA", "005/05", "", "10", "", "");
    WQPrintDialog d(nullptr);
    d.DoWQPrint();
    EXPECT_EQ(d.branchLabel, nullptr);
    EXPECT_EQ(d.memberOpsText, nullptr);
    EXPECT_EQ(d.seniorOpText, nullptr);
    EXPECT_EQ(d.nonMemberOpsText, nullptr);
    ASSERT_NE(d.equipmentText, nullptr);
    // The text has three lines: the rig, two spaces and an empty one. Equipment lines are kept as
    // typed, so the count saved below is 03.
    d.equipmentText->SetValue(wxT("IC-7300\n  \n"));
    Click(d.createButton);
    EXPECT_EQ(d.GetReturnCode(), 5100);
    EXPECT_NE(ReadFile(File("VK3ABC.TXT")).find("\tCALLSIGN:\tVK3ABC               (Overseas)\n"), std::string::npos);
    // The boxes that were not made, and the empty power box, are saved with a count of 00.
    EXPECT_EQ(ReadFile(File("oprtrs.txt")), "00   00   00   03   00\nIC-7300\n  \n\n");
}

TEST_F(NzartOutputDialogsUi, WaroLogFromTypedFormAndReopened)
{
    Contest(25, "ZL2ABC");
    SetField(Config().cf_Category, wxT("WARO Member"));
    Add("2026-03-01 12:25:00", " 80 m ", "CW ", "ZL2AB", "012", "M: John Smith", "5", "", "ZL2AB 0");
    // Marked D, so its 5 points stay out of the total: 5 + 3 = 8. Only the first row carries a
    // multiplier mark, which makes the score 8 x 1 = 8.
    Add("2026-03-01 12:26:00", " 80 m ", "CW ", "ZL2AB", "013", "M: John Smith", "5", "D", "");
    Add("2026-03-01 12:35:00", " 80 m ", "SSB", "ZL3CD", "007", "O: Bob", "3", " ", "");
    {
        WAPrintDialog d(nullptr);
        d.DoWAPrint();
        EXPECT_EQ(d.GetTitle(), wxT("NZART Ombridge Contest File Output"));
        EXPECT_EQ(d.viewButton, nullptr);
        d.Show();
        PumpEvents(200);
        TypeInto(d.nameText, "Ann Lee");
        TypeInto(d.adrsText[0], "2 High St");
        TypeInto(d.eMailText, "ann@example.nz");
        ScreenshotIfAsked(d, "waro_output");
        Click(d.createButton);
        EXPECT_EQ(d.GetReturnCode(), 5101);
    }
    const std::string file = ReadFile(File("ZL2ABC.TXT"));
    // Built by hand with the values typed above. The comparison shows that the dialog passed on
    // the right form and rows; as both sides use the same formatter, the literal pieces further
    // down check the layout itself.
    WaForm form;
    form.header.name = wxT("Ann Lee");
    form.header.address[0] = wxT("2 High St");
    form.header.email = wxT("ann@example.nz");
    form.ownCall = wxT("ZL2ABC");
    form.category = wxT("WARO Member");
    // Must agree with the fixture's fixed clock.
    form.today = wxT("12/12/2026");
    {
        ContestDbUse use;
        EXPECT_EQ(file, WaLogBytes(form, ReadWaRows(use.db())));
    }
    // The M: and O: prefixes of the logged names turn into (Mbr) and (OM) after the name.
    for (const char* part : {"        Total Points:    8    Multipliers:   1       Score:    8\n",
                             "        12:25   CW     *ZL2AB*      59001     59012     John Smith (Mbr) 5\n"
                             "        12:26   CW      ZL2AB       59002     59013     John Smith (Mbr)Duplicate\n"
                             "\n        12:35   SSB     ZL3CD       59003     59007     Bob (OM)         3\n"})
        EXPECT_NE(file.find(part), std::string::npos) << part << "\n---\n" << file;
    EXPECT_TRUE(asker.asked.back().text.Contains(wxT("(REMEMBER to use Word for Windows or")));
    EXPECT_EQ(settings->Read(SettingKey{"/ZL2ABC/Adrs1", ""}), wxT("2 High St"));
    EXPECT_EQ(ContestRowName(), wxT("Ann Lee"));

    WAPrintDialog again(nullptr);
    again.DoWAPrint();
    EXPECT_EQ(again.nameText->GetValue(), wxT("Ann Lee"));
    EXPECT_EQ(again.eMailText->GetValue(), wxT("ann@example.nz"));
    // The button is there only because the file now exists; at the first opening it was null.
    ASSERT_NE(again.viewButton, nullptr);
    Click(again.viewButton);
    EXPECT_EQ(viewed, W(File("ZL2ABC.TXT").c_str()) + wxT("|WARO Ombridge Contest Log"));
}
