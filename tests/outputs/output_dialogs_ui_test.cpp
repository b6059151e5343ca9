// The POC, VHF-UHF field-day, field-day and memorial output dialogs on a real display: the form
// filled with keys, Create writes the expected file, the next opening shows
// the stored form, refusals write nothing.
#include "core/ctables.h"
#include "core/dbmngr.h"
#include "core/shell_state.h"
#include "core/text_field.h"
#include "outputs/output_dialog_fixture_ui.h"
#include "outputs/poc_dialog_ui.h"
#include "outputs/vufd_dialog_ui.h"
#include "outputs/xwmc_dialog_ui.h"
#include "outputs/zqfd_dialog_ui.h"
#include "support/screenshot_ui.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/datetime.h>
#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/wxsqlite3.h>

#include <string>

using namespace testing_support;

namespace {

wxString W(const char* s) { return wxString::FromUTF8(s); }

class OutputDialogsUi : public OutputDialogTest {
protected:
    void SetUp() override
    {
        OutputDialogTest::SetUp();
        SetField(Config().cf_CallSign, wxT("VK3ABC/P"));
        SetField(Config().cf_OwnCall, wxT("VK3ABC"));
        SetField(Config().cf_BaseCall, wxT("VK3ABC"));
        SetField(Config().cf_ActvLctr, wxT("QF22AB"));
    }
    void TearDown() override
    {
        SetXwSubmitDialog(nullptr);
        OutputDialogTest::TearDown();
    }
    void Add(const char* time, const char* band, const char* freq, const char* mode, const char* call,
             const char* sent, const char* rcvd, const char* name, const char* points, const char* power = "10")
    {
        ContestDbUse use;
        wxSQLite3Statement st = use.db().PrepareStatement(
            "INSERT INTO contLog (sql_zDTime, sql_Band, sql_Freq, sql_Mode, sql_callSign, sql_homeSign, sql_rptSent, "
            "sql_nmbSent, sql_rptRcvd, sql_nmbRcvd, sql_Name, sql_Points, sql_txPower, sql_ALctr, sql_iBand, "
            "sql_Status, sql_pcMode, sql_Seq) VALUES (?,?,?,?,?,?,'59',?,'59',?,?,?,?,'QF22AB',?,' ','',?);");
        const std::string b = band;
        const wxString iBand = b == " 70 cm" ? wxT("432") : b == " 20 m " ? wxT("14") : b == " 40 m " ? wxT("7")
                                                         : b == " 80 m " ? wxT("4") : wxT("144");
        const char* values[] = {time, band, freq, mode, call, call, sent, rcvd, name, points, power};
        int i = 1;
        for (const char* v : values)
            st.Bind(i++, W(v));
        st.Bind(i++, iBand);
        st.Bind(i, wxString::Format(wxT("%d"), 1786000000 + seq++));
        st.ExecuteUpdate();
    }
};

}  // namespace

TEST_F(OutputDialogsUi, PocLogFromTypedFormAndReopened)
{
    Contest(9);
    Add("2020-06-13 01:02:00", " 40 m ", "7025", "SSB", "VK2XYZ", "0001P", "0005Q", "qf33 Bob", "150");
    Add("2020-06-13 01:10:00", " 80 m ", "", "CW ", "VK4QQ", "0002P", "0001Q", "Jim", "100", "5");
    {
        POPrintDialog d(nullptr);
        d.DoPOPrint(250);
        EXPECT_EQ(d.GetTitle(), wxT("Portable Operations Challenge Cabrillo Log"));
        EXPECT_FALSE(d.viewButton->IsEnabled());
        EXPECT_EQ(d.fileNameLabel, nullptr);
        d.Show();
        PumpEvents(200);
        // Refused: no name, then an e-mail address without "@"; nothing written.
        Click(d.createButton);
        ASSERT_FALSE(asker.asked.empty());
        EXPECT_EQ(asker.asked.back().text, wxT("No name entered!!"));
        EXPECT_EQ(asker.asked.back().caption, wxT("Header Error!"));
        TypeInto(d.nameText, "Jo Bloggs");
        TypeInto(d.eMailText, "jo.example.com");
        Click(d.createButton);
        EXPECT_TRUE(asker.asked.back().text.StartsWith(wxT("No valid eMail address")));
        EXPECT_FALSE(wxFileExists(W(File("VK3ABC.CBR").c_str())));
        TypeInto(d.eMailText, "jo@example.com");
        TypeInto(d.operatorsText, "vk3aa");
        EXPECT_EQ(d.operatorsText->GetValue(), wxT("VK3AA"));
        d.adrsText[0]->SetValue(wxT("1 Main St"));
        d.commentsText->SetValue(wxT("Great fun"));
        ScreenshotIfAsked(d, "poc_output");
        Click(d.createButton);
        EXPECT_EQ(d.GetReturnCode(), 5008);
    }
    EXPECT_EQ(ReadFile(File("VK3ABC.CBR")),
              "START-OF-LOG: 3.0\n\nCONTEST: POC\n\nCATEGORY-TRANSMITTER: ONE\n\nCLAIMED-SCORE: 3\n\n"
              "CALLSIGN: VK3ABC/P\n\nNAME: Jo Bloggs\n\n"
              "ADDRESS: 1 Main St\nADDRESS: \nADDRESS: \nADDRESS: \n\n"
              "GRID-LOCATOR: QF22AB\n\nEMAIL: jo@example.com\n\nOPERATORS: VK3AA\n\n"
              "SOAPBOX: Great fun\nSOAPBOX:\n\nCREATED-BY: VK0QZX Quon (Ver 4.13.1)\n\n"
              "QSO:  7025 PH 2020-06-13 0102 VK3ABC/P   P 0001 QF22 VK2XYZ     Q 0005 QF33   10 \n"
              "QSO:  3500 CW 2020-06-13 0110 VK3ABC/P   P 0002 QF22 VK4QQ      Q 0001 ----    5 \n"
              "\nEND-OF-LOG:\n\n\n");
    EXPECT_EQ(asker.asked.back().caption, wxT("Contest Logger Output"));
    EXPECT_EQ(settings->Read(SettingKey{"/VK3ABC/eMail", ""}), wxT("jo@example.com"));

    POPrintDialog again(nullptr);
    again.DoPOPrint(250);
    EXPECT_EQ(again.nameText->GetValue(), wxT("Jo Bloggs"));
    EXPECT_EQ(again.operatorsText->GetValue(), wxT("VK3AA"));
    EXPECT_EQ(again.commentsText->GetValue(), wxT("Great fun"));
    ASSERT_NE(again.fileNameLabel, nullptr);
    EXPECT_TRUE(again.viewButton->IsEnabled());
    Click(again.viewButton);
    EXPECT_EQ(viewed, W(File("VK3ABC.CBR").c_str()) + wxT("|Portable Operations Challenge Cabrillo Log"));
}

TEST_F(OutputDialogsUi, PocRefusesAnEmptyLogAndACallThatCannotNameAFile)
{
    Contest(9);
    {
        POPrintDialog d(nullptr);
        d.DoPOPrint(0);
        d.nameText->SetValue(wxT("Jo"));
        d.eMailText->SetValue(wxT("jo@example.com"));
        Click(d.createButton);
        EXPECT_EQ(asker.asked.back().text, wxT("Data Base is empty!!"));
    }
    SetField(Config().cf_OwnCall, wxT("../VK3"));
    Add("2020-06-13 01:02:00", " 40 m ", "7025", "SSB", "VK2XYZ", "0001P", "0005Q", "qf33 Bob", "150");
    POPrintDialog d(nullptr);
    d.DoPOPrint(0);
    d.nameText->SetValue(wxT("Jo"));
    d.eMailText->SetValue(wxT("jo@example.com"));
    Click(d.createButton);
    EXPECT_EQ(asker.asked.back().caption, wxT("Create Log Output File"));
    wxArrayString files;
    wxDir::GetAllFiles(dir.wxPath(), &files, wxT("*.CBR"));
    EXPECT_TRUE(files.empty());
}

TEST_F(OutputDialogsUi, VhfUhfFieldDayEightHourLogAndReopened)
{
    Contest(7);
    Config().cf_PortStn = 1;
    Config().cf_MultiOp = 0;
    Config().cf_PrintSection = -2;
    Add("2026-11-21 01:00:00", "  2 m ", "", "SSB", "VK2XYZ", "001", "005", "QF33ab", "0");
    Add("2026-11-21 03:00:00", " 70 cm", "", "CW ", "VK4QQ", "002", "007", "QF44cd", "0");
    Add("2026-11-21 10:00:00", "  2 m ", "", "FM ", "VK5AA", "003", "011", "", "0");
    {
        VUPrintDialog d(nullptr);
        d.DoVUPrint();
        EXPECT_EQ(d.seasonRadio->GetStringSelection(), wxT("Spring"));
        ASSERT_NE(d.callAreaChoice, nullptr);  // a VK3 call: the call area is asked for
        EXPECT_EQ(d.adrsText4, nullptr);
        ASSERT_NE(d.locationText, nullptr);
        EXPECT_TRUE(d.periodRadio->IsEnabled());
        ASSERT_NE(d.startText, nullptr);
        EXPECT_TRUE(d.outputPath.EndsWith(wxT("VK3ABC_A2.LOG")));
        EXPECT_FALSE(d.uploadButton->IsEnabled());
        d.Show();
        PumpEvents(200);
        TypeInto(d.nameText, "Jo Bloggs");
        TypeInto(d.eMailText, "jo@example.com");
        Click(d.createButton);
        EXPECT_TRUE(asker.asked.back().text.StartsWith(wxT("Call sign prefix no longer reliable")));
        d.callAreaChoice->SetStringSelection(wxT("VK3"));
        TypeInto(d.locationText, "qf22");
        TypeInto(d.startText, "1:30");
        Click(d.createButton);
        EXPECT_EQ(asker.asked.back().text, wxT("Invalid time for start of 8 hours!!"));
        TypeInto(d.startText, "02:00");
        Click(d.createButton);
        EXPECT_TRUE(asker.asked.back().text.StartsWith(wxT("Name of portable location")));
        EXPECT_FALSE(wxFileExists(d.outputPath));
        TypeInto(d.locationText, "QF22 Mt Hill");
        ScreenshotIfAsked(d, "vufd_output");
        Click(d.createButton);
        EXPECT_EQ(d.GetReturnCode(), 5008);
    }
    const std::string file = ReadFile(File("VK3ABC_A2.LOG"));
    for (const char* part : {"\t\t\tSpring VHF-UHF Field Day Contest on  2026-11-21\n\n",
                             "CATEGORY-STATION: PORTABLE\nCATEGORY-OPERATOR: SINGLE-OP\nCATEGORY-BAND: FOUR\n"
                             "CATEGORY-TIME: 8-HOURS\nCATEGORY-START: 02:00\n\nLOCATION: QF22 Mt Hill\n\n"
                             "CLAIMED-CONTACTS: 1\n",
                             "ADDRESS: \nADDRESS: VK3\n\nEMAIL: jo@example.com\n\n",
                             "QSO:   144 PH 2026-11-21 0100 VK3ABC        59  001  QF22AB VK2XYZ        59  005  QF33AB\n"
                             "X-COMMENT:      Start of 8 hour period.\n"
                             "QSO:   432 CW 2026-11-21 0300 VK3ABC        59  002  QF22AB VK4QQ         59  007  QF44CD\n"
                             "X-COMMENT:      End of 8 hour period.\n"
                             "QSO:   144 PH 2026-11-21 1000 VK3ABC        59  003  QF22AB VK5AA         59  011        \n"
                             "\n\nEND-OF-LOG:\n\n\n",  // the fifth line, comments counted, ends a group
                             "CREATED-BY: VK0QZX Quon (Ver 4.13.1)  on  "})
        EXPECT_NE(file.find(part), std::string::npos) << part << "\n---\n" << file;
    EXPECT_EQ(GetField(Config().cf_Start8h), wxT("02:00"));
    // The stored log keeps its whole-contest scoring: the 01:00 contact counts there.
    {
        ContestDbUse use;
        EXPECT_GT(use.db().ExecuteScalar("SELECT count(*) FROM contLog WHERE trim(sql_Points) <> '' AND "
                                         "CAST(sql_Points AS INTEGER) > 0;"),
                  2);
    }
    VUPrintDialog again(nullptr);
    again.DoVUPrint();
    EXPECT_EQ(again.nameText->GetValue(), wxT("Jo Bloggs"));
    EXPECT_EQ(again.callAreaChoice->GetStringSelection(), wxT("VK3"));
    EXPECT_EQ(again.locationText->GetValue(), wxT("QF22 Mt Hill"));
    EXPECT_EQ(again.startText->GetValue(), wxT("02:00"));
    EXPECT_TRUE(again.viewButton->IsEnabled());
    // The upload stays off until the society's upload dialog is installed.
    EXPECT_FALSE(again.uploadButton->IsEnabled());
}

TEST_F(OutputDialogsUi, FieldDaySheetWithOperatorsAndReopened)
{
    Contest(5);
    Config().cf_PortStn = 1;
    Config().cf_MultiOp = 1;
    Add("2026-10-10 01:00:00", " 20 m ", "", "CW ", "VK2XYZ", "001", "005", "", "2");
    Add("2026-10-10 02:00:00", " 40 m ", "", "SSB", "VK4QQ", "002", "007", "", "1");
    {
        ZQPrintDialog d(nullptr);
        d.DoZQPrint();
        EXPECT_EQ(d.GetTitle(), wxT("Tarquell Field Day File Output"));
        EXPECT_EQ(d.viewButton, nullptr);
        EXPECT_EQ(d.importButton, nullptr);  // no field-day switch
        EXPECT_FALSE(d.submitButton->IsShown());
        EXPECT_EQ(d.hoursRadio->GetSelection(), 1);  // within six hours
        EXPECT_EQ(d.sectionChoice->GetStringSelection(), wxT("00003  H F/All Mode     "));  // equal scores: names descending
        ASSERT_NE(d.operatorsText, nullptr);
        d.Show();
        PumpEvents(200);
        TypeInto(d.nameText, "Jo Bloggs");
        TypeInto(d.loctnText, "Mt Hill");
        d.operatorsText->SetValue(wxT("VK3AA\nVK3B"));
        ScreenshotIfAsked(d, "zqfd_output");
        Click(d.createButton);
        EXPECT_EQ(d.GetReturnCode(), 5008);
    }
    const std::string file = ReadFile(File("VK3ABC_LogToSubmit.TXT"));
    for (const char* part : {"\tName:\t\tJo Bloggs\n", "\n\tPortable Loctn:\tMt Hill\n",
                             "\n\tCategory:\tSix Hour Portable Operation - Multiple Operator\n",
                             "\n\tOperators:\tVK3AA\n\t\t\tVK3B\n", "\n\tSection:\tH F/All Mode     \n",
                             "Scoring: 2\t(Made: 2)\n\n\tScore:\t\tClaimed: 3\t(Avlb: 3)",
                             "  ( 40 m )\n", "Points: 1\t\tPage: 2\n", "Points: 2\t\tPage: 3\n"})
        EXPECT_NE(file.find(part), std::string::npos) << part;
    EXPECT_EQ(ReadFile(File("oprtrs.txt")), "VK3AA\nVK3B\n");
    EXPECT_EQ(settings->Read(SettingKey{"/VK3ABC/Loctn", ""}), wxT("Mt Hill"));

    Shell().ZqfdSwitch = 1;
    ZQPrintDialog again(nullptr);
    again.DoZQPrint();
    EXPECT_EQ(again.nameText->GetValue(), wxT("Jo Bloggs"));
    EXPECT_EQ(again.operatorsText->GetValue(), wxT("VK3AA\nVK3B\n"));
    ASSERT_NE(again.viewButton, nullptr);
    EXPECT_NE(again.importButton, nullptr);
    // Submit stays off until the e-mail submission is installed.
    EXPECT_TRUE(again.submitButton->IsShown());
    EXPECT_FALSE(again.submitButton->IsEnabled());
    Click(again.viewButton);
    EXPECT_EQ(viewed, W(File("VK3ABC_LogToSubmit.TXT").c_str()) + wxT("|Tarquell Field Day Log"));
}

TEST_F(OutputDialogsUi, MemorialSectionLogFromTypedFormAndReopened)
{
    Contest(6);
    Config().cf_PrintSection = 0;
    settings->Write(Key::GlobalName, wxT("Global Jo"));
    Add("2026-01-17 01:00:00", "  2 m ", "", "SSB", "VK2XYZ", "001", "005", "QF33ab hill", "30");
    Add("2026-01-17 02:00:00", " 70 cm", "", "CW ", "VK4QQ", "002", "007", "QF44cd", "25");
    Add("2026-01-17 03:00:00", "  2 m ", "", "DIG", "VK5AA", "003", "011", "QF55", "15");
    {
        ContestDbUse use;
        use.db().ExecuteUpdate("UPDATE contLog SET sql_Heading = '250/45' WHERE sql_callSign = 'VK2XYZ';");
        use.db().ExecuteUpdate("UPDATE contLog SET sql_Heading = '140/300' WHERE sql_callSign = 'VK4QQ';");
        use.db().ExecuteUpdate("INSERT OR IGNORE INTO Contest (cont_RowId) VALUES (1);");
        use.db().ExecuteUpdate("UPDATE Contest SET cont_Locators = 'qf22ab' WHERE cont_RowId = 1;");
    }
    wxString submitted;
    SetXwSubmitDialog(
        [&](wxWindow*, const wxString& path, const wxString& code) { submitted = path + wxT("|") + code; });
    {
        XWPrintDialog d(nullptr);
        d.DoXWPrint();
        EXPECT_EQ(d.GetTitle(), wxT("Brenwick Memorial Contest File Output"));
        EXPECT_EQ(d.nameText->GetValue(), wxT("Global Jo"));
        EXPECT_EQ(d.sectionRadio->GetSelection(), 0);
        EXPECT_TRUE(d.outputPath.EndsWith(wxT("VK3ABC_A.TXT")));
        EXPECT_EQ(d.viewButton, nullptr);
        ASSERT_NE(d.noLogLabel, nullptr);
        EXPECT_FALSE(d.submitButton->IsEnabled());
        d.Show();
        PumpEvents(200);
        TypeInto(d.nameText, "Jo Bloggs");
        TypeInto(d.eMailText, "jo@example.com");
        TypeInto(d.adrsText[3], "3000");
        d.adrsText[0]->SetValue(wxT("1 Main St"));
        d.adrsText[1]->SetValue(wxT("Town"));
        d.locationText->SetValue(wxT("Mt Hill"));
        ScreenshotIfAsked(d, "xwmc_output");
        Click(d.createButton);
        EXPECT_EQ(d.GetReturnCode(), 5008);
    }
    const std::string today(wxDateTime::Now().Format(wxT("%d/%m/%Y")).utf8_str());
    const std::string table = "   Day  Date\t  144\t  420\t  Daily\n       \t\t  MHz\t  MHz\t  Total\n\n"
                              "   1  17/01/2026\t  30\t  25\t   55\n\n   Band Total: \t  30\t  25\t   55\n\n\n\n\n";
    const std::string page = "\n\tBrenwick Memorial VHF-UHF Contest 2026\t\tCallsign:   VK3ABC\n";
    EXPECT_EQ(ReadFile(File("VK3ABC_A.TXT")),
              "\t\t\tBrenwick Memorial VHF-UHF Contest 2026\n\n\t\t\t\tSummary\n\n"
              "\tCallsign:\tVK3ABC\n\n\tName:\t\tJo Bloggs\n\n\tAddress:\t1 Main St\n\t\t\tTown\n\t\t\t\n\t\t\t3000\n"
              "\n\te-Mail:\t\tjo@example.com\n\n\tPortable Loctn:\tMt Hill\n\n\tActvt Loctrs:\tQF22AB\n"
              "\n\tSection:\tAll bands, Non-Digital\n\n\tNo.of Contacts:\t2\n\n\tTotal Score:\t55"
              "\n\n\tDeclaration:\tThe station was operated in accordance with the\n"
              "\t\t\trules of the contest and in the spirit of fair\n"
              "\t\t\tand friendly competition.  I agree to accept the\n"
              "\t\t\tContest Manager's decision as final.\n\n"
              "\n\tSigned:\t\t_____ Jo Bloggs ____\t" +
                  today +
                  "\n\n\n\n\tLog Created By:  VK0QZX Quon (Ver 4.13.1)\n\n\f\n"
                  "\n\t\t\t\t\t\t\t\t\t\tPage: 2" +
                  page +
                  "\tSection:   All bands, Non-Digital\n\n\t\t\t\t\tLog Output\n\n"
                  "    Date      Time   Band  Mode  Call Sign     Nmbr       Nmbr      Points   Dist     Actv/Wrkd\n"
                  "              (UTC)  (MHz)                     Sent       Rcvd                        Locators\n\n"
                  "  17/01/2026  01:00  144   SSB   VK2XYZ       59  001    59  005      30      250   QF22AB/qf33ab\n"
                  "  17/01/2026  02:00  420   CW    VK4QQ        59  002    59  007      25      140   QF22AB/qf44cd\n"
                  "\n\n\n\n"
                  "\n\f\n\n\t\t\t\t\t\t\t\t\t\tPage: 3" +
                  page + "\n\tSection:   All bands, Non-Digital\n\t\t\t\tScoring Table - Best 2 Days\n\n" + table +
                  "\n\f\n\n\t\t\t\t\t\t\t\t\t\tPage: 4" + page +
                  "\n\tSection:   All bands, Non-Digital\n\t\t\t\tScoring Table - Best 7 Days\n\n" + table);
    EXPECT_EQ(asker.asked.back().caption, wxT("Contest Log Output"));
    EXPECT_EQ(settings->Read(SettingKey{"/VK3ABC/Name", ""}), wxT("Jo Bloggs"));
    // The post code under a key of its own: no later log takes it as its
    // fourth address line.
    EXPECT_EQ(settings->Read(SettingKey{"/VK3ABC/PostCode", ""}), wxT("3000"));
    EXPECT_EQ(settings->Read(SettingKey{"/VK3ABC/Adrs4", ""}), wxString());
    EXPECT_EQ(settings->Read(SettingKey{"/VK3ABC/Loctn", ""}), wxT("Mt Hill"));
    {
        ContestDbUse use;
        wxSQLite3ResultSet rs =
            use.db().ExecuteQuery("SELECT cont_OpName, cont_Addrs4, cont_Location FROM Contest WHERE cont_RowId = 1;");
        ASSERT_TRUE(rs.NextRow());
        EXPECT_EQ(rs.GetAsString(0), wxT("Jo Bloggs"));
        EXPECT_EQ(rs.GetAsString(1), wxT("3000"));
        EXPECT_EQ(rs.GetAsString(2), wxT("Mt Hill"));
    }

    // Opened again: the station's name comes back; the A file is offered,
    // the B section has none.
    XWPrintDialog again(nullptr);
    again.DoXWPrint();
    EXPECT_EQ(again.nameText->GetValue(), wxT("Jo Bloggs"));
    EXPECT_EQ(again.locationText->GetValue(), wxT("Mt Hill"));
    ASSERT_NE(again.viewButton, nullptr);
    EXPECT_EQ(again.noLogLabel, nullptr);
    EXPECT_TRUE(again.submitButton->IsEnabled());
    ScreenshotIfAsked(again, "xwmc_output_existing");
    auto choose = [&](int section) {
        again.sectionRadio->SetSelection(section);
        wxCommandEvent pick(wxEVT_RADIOBOX, again.sectionRadio->GetId());
        pick.SetInt(section);
        again.sectionRadio->GetEventHandler()->ProcessEvent(pick);
    };
    choose(1);
    EXPECT_EQ(again.viewButton, nullptr);
    EXPECT_EQ(again.viewLabel, nullptr);
    EXPECT_NE(again.noLogLabel, nullptr);
    EXPECT_FALSE(again.submitButton->IsEnabled());
    EXPECT_EQ(Config().cf_PrintSection, 1);
    choose(0);
    ASSERT_NE(again.viewButton, nullptr);
    EXPECT_TRUE(again.submitButton->IsEnabled());
    EXPECT_EQ(Config().cf_PrintSection, 0);
    Click(again.submitButton);
    EXPECT_EQ(submitted, W(File("VK3ABC_A.TXT").c_str()) + wxT("|XWMC"));
    EXPECT_EQ(again.GetReturnCode(), 5101);
}

TEST_F(OutputDialogsUi, MemorialRefusesAnEmptyLogAndKeepsTheDialogWhenTheFileCannotBeWritten)
{
    Contest(6);
    Config().cf_PrintSection = 1;
    {
        XWPrintDialog d(nullptr);
        d.DoXWPrint();
        Click(d.createButton);
        EXPECT_EQ(asker.asked.back().text, wxT("Data Base is empty!!"));
        EXPECT_NE(d.GetReturnCode(), 5008);
    }
    Add("2026-01-17 03:00:00", "  2 m ", "", "DIG", "VK5AA", "003", "011", "QF55", "15");
    ASSERT_TRUE(wxMkdir(W(File("VK3ABC_B.TXT").c_str())));  // the name is taken by a folder
    XWPrintDialog d(nullptr);
    d.DoXWPrint();
    EXPECT_EQ(d.sectionRadio->GetSelection(), 1);
    d.nameText->SetValue(wxT("Jo Bloggs"));
    Click(d.createButton);
    EXPECT_TRUE(asker.asked.back().text.StartsWith(wxT("Cannot Open/Create output File!")));
    EXPECT_NE(asker.asked.back().text.Find(wxT("VK3ABC_B.TXT")), wxNOT_FOUND);
    EXPECT_EQ(asker.asked.back().caption, wxT("Create Log Output File"));
    EXPECT_NE(d.GetReturnCode(), 5008);
    EXPECT_TRUE(wxDirExists(W(File("VK3ABC_B.TXT").c_str())));
}

// Every one-line box of a form shows whole lines of its text: the tallest
// letters and the descenders fit inside its frame.
TEST_F(OutputDialogsUi, OneLineBoxesShowWholeLines)
{
    Contest(9);
    POPrintDialog d(nullptr);
    d.DoPOPrint(0);
    int boxes = 0;
    for (wxWindow* child : d.GetChildren()) {
        auto* box = dynamic_cast<wxTextCtrl*>(child);
        if (!box || box->IsMultiLine())
            continue;
        ++boxes;
        int width = 0, height = 0, descent = 0;
        box->GetTextExtent(wxT("Jg"), &width, &height, &descent);
        // One pixel of padding and one of frame above and below the line.
        EXPECT_LE(height + 4, box->GetSize().y) << box->GetValue();
    }
    EXPECT_GT(boxes, 0);
}
