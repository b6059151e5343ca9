// The Cabrillo log dialog on a real display: every contest it serves writes
// its file from a small log, the entrant data come back on the next
// opening, refusals write nothing, and the import button needs "c".
#include "contests/contest_table.h"
#include "core/contact_store.h"
#include "core/contest_schema.h"
#include "core/ctables.h"
#include "core/dbmngr.h"
#include "core/settings.h"
#include "core/shell_state.h"
#include "core/text_field.h"
#include "exchange/cabrillo_dialog_ui.h"
#include "exchange/cabrillo_import.h"
#include "exchange/cabrillo_fixture.h"
#include "scoring/scans.h"
#include "shell/message_asker_ui.h"
#include "support/message_box_keys_ui.h"
#include "support/screenshot_ui.h"
#include "support/simulated_keys_ui.h"
#include "support/test_support.h"
#include "support/ui_test_support.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/tooltip.h>
#include <wx/uiaction.h>
#include <wx/wxsqlite3.h>

#include <functional>
#include <iterator>
#include <memory>
#include <string>

using namespace testing_support;

namespace {

wxString W(const char* s) { return wxString::FromUTF8(s); }

// The event goes straight to the button's handler, so the dialog's code for it has run to its end
// when this returns. No pointer or key is involved, and the dialog need not be shown.
void Click(wxWindow* button)
{
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
}

// wxCheckBox::SetValue sends no event of its own, so the tick is announced by hand; without the
// event the box would show the new state and the dialog would not act on it.
void Tick(wxCheckBox* box, bool on = true)
{
    box->SetValue(on);
    wxCommandEvent tick(wxEVT_CHECKBOX, box->GetId());
    tick.SetEventObject(box);
    tick.SetInt(on ? 1 : 0);
    box->GetEventHandler()->ProcessEvent(tick);
}

// Setting the selection sends no event either. The index is read back after the selection is made,
// so the handler finds the same new item in the control and in the event.
void Pick(wxChoice* choice, const char* item)
{
    choice->SetStringSelection(W(item));
    wxCommandEvent pick(wxEVT_CHOICE, choice->GetId());
    pick.SetEventObject(choice);
    pick.SetInt(choice->GetSelection());
    choice->GetEventHandler()->ProcessEvent(pick);
}

// Each test gets its own folder with the station VK3ABC and three contacts, and calls Contest()
// before it opens a dialog, because the dialog is built for the contest and category it finds
// then. Questions land in `asker`, whose last text tells why a Create was refused. The return code
// tells how a dialog ended: 5008 after a written file or a finished import, 5101 after closing, 0
// when Create was refused.
class CabrilloDialogUi : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The switch holds for the whole process, so TearDown turns it on again for the tests that
        // follow.
        wxToolTip::Enable(false);
        // This comes before the first Add(), which needs the contLog table made here. Shell()
        // keeps only a plain pointer to the settings, so the fixture has to own them for as long
        // as the test runs.
        settings = StartCabrilloStation(dir);
        Add("2026-08-15 08:07:00", " 80 m ", "3550", "CW ", "VK2XY", "599", "001", "599", "012", "5");
        // This contact has no frequency, so the written line has to take its value from the band;
        // the read-back test checks that " 40 m " survives the trip.
        Add("2026-08-15 08:10:00", " 40 m ", "", "SSB", "VK4ZZ", "59", "002", "59", "034", "2");
        Add("2026-08-15 09:00:00", " 20 m ", "14210", "DIG", "ZL1AB/P", "599", "003", "599", "100", "1");
    }
    void TearDown() override
    {
        // Events still waiting are handled first, while the settings and the database they may
        // touch are still there.
        PumpEvents(20);
        ResetContestDb();
        // The settings object dies with the fixture, after TearDown, so the pointer to it is
        // dropped before it can dangle.
        Shell().AppConfig = nullptr;
        ResetShellState();
        wxToolTip::Enable(true);
    }
    // Stores one contact as the log would hold it. The call is bound twice, as callSign and as
    // homeSign, so "ZL1AB/P" is its own home sign here. Status and the two multiplier marks start
    // as a single blank.
    void Add(const char* time, const char* band, const char* freq, const char* mode, const char* call, const char* rs,
             const char* ns, const char* rr, const char* nr, const char* points)
    {
        ContestDbUse use;
        wxSQLite3Statement st = use.db().PrepareStatement(
            "INSERT INTO contLog (sql_zDTime, sql_Band, sql_Freq, sql_Mode, sql_callSign, sql_homeSign, sql_rptSent, "
            "sql_nmbSent, sql_rptRcvd, sql_nmbRcvd, sql_Points, sql_Status, sql_nPref, sql_nCtry, sql_Seq) "
            "VALUES (?,?,?,?,?,?,?,?,?,?,?,' ',' ',' ',?);");
        // The order is that of the first eleven columns in the INSERT. SQLite counts placeholders
        // from 1, so the loop leaves i at 12, the placeholder of sql_Seq.
        const char* values[] = {time, band, freq, mode, call, call, rs, ns, rr, nr, points};
        int i = 1;
        for (const char* v : values)
            st.Bind(i++, W(v));
        // The running number keeps the keys distinct: the first contact of a test gets 1786000000,
        // the second 1786000001.
        st.Bind(i, wxString::Format(wxT("%d"), 1786000000 + seq++));
        st.ExecuteUpdate();
    }
    // The contest is named in three places, the shell's number, the configuration's number and its
    // padded name, and they have to agree. Call this before DoCabrillo(); a dialog already open is
    // not told.
    void Contest(int contest, const char* category, int multiOp = 0)
    {
        Shell().ContestNumber = contest;
        Config().cf_ContestNo = contest;
        SetField(Config().cf_Contest, W(PaddedContestName(contest)));
        SetField(Config().cf_Category, W(category));
        Config().cf_MultiOp = multiOp;
    }
    // The entrant data as an operator fills them in.
    static void Fill(CabrilloDialog& d)
    {
        // The third address line stays empty on purpose of the data, not by rule. The club field
        // is checked because it is null in the SP DX dialog.
        d.nameText->SetValue(wxT("Ann Op"));
        d.addressText[0]->SetValue(wxT("1 Main St"));
        d.addressText[1]->SetValue(wxT("Town"));
        d.addressText[3]->SetValue(wxT("Australia"));
        d.emailText->SetValue(wxT("ann@example.org"));
        d.locationText->SetValue(wxT("vic"));
        if (d.clubText)
            d.clubText->SetValue(wxT("Eastern Radio Club"));
        d.soapboxText->SetValue(wxT("Good fun"));
    }
    std::string LogFile(const char* ext = "LOG") { return dir.file(std::string("VK3ABC.") + ext); }

    TempWorkDir dir;
    std::unique_ptr<Settings> settings;
    ScriptedAsker asker;  // "View Output File?" is answered No
    FatalThrows fatal;
    int seq = 0;
};

TEST_F(CabrilloDialogUi, RemembranceDayFileFromTypedEntriesAndReopened)
{
    Contest(1, "Single Op");
    {
        CabrilloDialog d(nullptr);
        // No file of this name exists yet, which is why there is no view button below; the second
        // dialog, opened after Create, has one.
        d.DoCabrillo(0);
        EXPECT_EQ(d.GetTitle(), wxT("Cabrillo File Output"));
        EXPECT_EQ(d.viewButton, nullptr);
        EXPECT_EQ(d.importButton, nullptr);  // no "c"
        ASSERT_NE(d.submitButton, nullptr);
        EXPECT_FALSE(d.submitButton->IsEnabled());
        ASSERT_NE(d.modeChoice, nullptr);
        EXPECT_EQ(d.modeChoice->GetStringSelection(), wxT(" MIX  - 8"));
        Fill(d);
        // Fill() has set the address already; it is cleared so that the text checked below can
        // come only from the typed keys.
        d.emailText->Clear();
        d.Show();
        PumpEvents(200);
        // The e-mail address typed as keys.
        wxUIActionSimulator sim;
        // Typed keys go to whatever window has the focus, so the dialog is shown, the pointer
        // moved and the focus set, with events pumped after each step to let the display catch up
        // before the first key.
        sim.MouseMove(d.emailText->GetScreenPosition() + wxPoint(5, 5));
        PumpEvents(50);
        d.emailText->SetFocus();
        PumpEvents(100);
        TypeKeys("ann@example.org");
        EXPECT_EQ(d.emailText->GetValue(), wxT("ann@example.org"));
        ScreenshotIfAsked(d, "cabrillo_rd");
        Click(d.createButton);
        EXPECT_EQ(d.GetReturnCode(), 5008);
    }
    // The comparison is byte for byte, so a change in line order, padding or line ends of the
    // writer shows here and needs the expected file changed with it.
    EXPECT_EQ(ReadFile(LogFile()), ReadFile(FixturePath("cabrillo/expected_rd.log")));
    ASSERT_FALSE(asker.asked.empty());
    EXPECT_TRUE(asker.asked.back().text.StartsWith(wxT("Log output to file:\n\n")));
    EXPECT_EQ(asker.asked.back().caption, wxT("Contest Log Output"));

    // Opened again: the stored entrant data and the existing file.
    CabrilloDialog again(nullptr);
    // The first dialog is gone by now, so what this one shows can only have come from storage.
    again.DoCabrillo(0);
    ASSERT_NE(again.viewButton, nullptr);
    EXPECT_EQ(again.nameText->GetValue(), wxT("Ann Op"));
    EXPECT_EQ(again.emailText->GetValue(), wxT("ann@example.org"));
    EXPECT_EQ(again.locationText->GetValue(), wxT("vic"));
    EXPECT_EQ(again.clubText->GetValue(), wxT("Eastern Radio Club"));
    EXPECT_EQ(again.soapboxText->GetValue(), wxT("Good fun"));
    EXPECT_EQ(again.oprCallText->GetValue(), wxT("VK3ABC"));
    // The settings of the station's call keep them too.
    EXPECT_EQ(settings->Read(SettingKey{"/VK3ABC/Email", ""}), wxT("ann@example.org"));
    // The keys count address lines from 1 while the controls count from 0: "Town" was put in
    // addressText[1] and is kept as Adrs2.
    EXPECT_EQ(settings->Read(SettingKey{"/VK3ABC/Adrs2", ""}), wxT("Town"));

    // The viewer seam gets the file.
    wxString viewed;
    // The viewer captures a local variable by reference and stays installed until replaced, so it
    // is taken out right after the click, before `viewed` goes out of scope.
    SetCabrilloFileViewer([&](wxWindow*, const wxString& path, const wxString& title, bool editable) {
        viewed = path + wxT("|") + title + (editable ? wxT("|edit") : wxT(""));
    });
    Click(again.viewButton);
    SetCabrilloFileViewer(nullptr);
    EXPECT_EQ(viewed, W(LogFile().c_str()) + wxT("|Cabrillo Contest Log|edit"));
}

TEST_F(CabrilloDialogUi, EveryContestWritesAFileThatReadsBack)
{
    // Contest 18 is missing from the list because its dialog has its own category choice and
    // writes a file with another extension; the SP DX tests below cover it.
    for (int contest : {1, 2, 3, 8, 10, 12, 13, 14, 15, 16, 17, 20, 21, 22, 23}) {
        Contest(contest, "Multi Op - One Tx", 1);
        // The contests share one file name. Without this a Create that wrote nothing would leave
        // the previous contest's file to be read.
        std::remove(LogFile().c_str());
        CabrilloDialog d(nullptr);
        d.DoCabrillo(0);
        EXPECT_EQ(d.submitButton == nullptr, contest == 23) << contest;
        ASSERT_NE(d.operatorsText, nullptr) << contest;
        Fill(d);
        // Typed in small letters; the file is expected to carry the calls in capitals.
        d.operatorsText->SetValue(wxT("vk3abc vk3xyz"));
        Click(d.createButton);
        ASSERT_EQ(d.GetReturnCode(), 5008) << contest;
        const std::string bytes = ReadFile(LogFile());
        EXPECT_NE(bytes.find("\r\nEND-OF-LOG:\r\n"), std::string::npos) << contest;
        // With CR LF line ends a LF is followed by the next line's text or by a CR, so two LFs in
        // a row would betray a bare one.
        EXPECT_EQ(bytes.find("\n\n"), std::string::npos) << contest;  // CR LF everywhere
        EXPECT_NE(bytes.find("OPERATORS: VK3ABC VK3XYZ\r\n"), std::string::npos) << contest;
        const CabrilloReadResult r = ReadCabrillo(bytes, DescriptorOf(contest));
        EXPECT_TRUE(r.bad.empty()) << contest << BadLinesText(r.bad);
        EXPECT_EQ(r.contestNo, contest);
        ASSERT_EQ(r.rows.size(), 3u) << contest;
        EXPECT_EQ(r.rows[2].callSign, wxT("ZL1AB/P"));
        // The second contact was logged without a frequency, so its band has made the trip through
        // the written line alone.
        EXPECT_EQ(r.rows[1].Band, wxT(" 40 m "));
    }
}

TEST_F(CabrilloDialogUi, SpdxWritesTheTwoPointZeroFile)
{
    // No category is passed, as this dialog makes the operator choose one from its own list.
    Contest(18, "");
    // The rules judge the log first: none of these calls is Polish, so
    // nothing counts and the category passes find no score.
    ASSERT_EQ(RunScanDups(DescriptorOf(18), wxT("All")), ScanOutcome::Rescored);
    CabrilloDialog d(nullptr);
    d.DoCabrillo(0);
    EXPECT_EQ(d.clubText, nullptr);
    Fill(d);
    // The two refusals come in order: the category first, then, for a category that needs bands,
    // the missing ticks. Neither may leave a file behind.
    Click(d.createButton);  // "Select:" is no category
    EXPECT_EQ(asker.asked.back().text, wxT("No Category selected!"));
    Pick(d.spdxCategoryChoice, "SOTB MIXED");
    ASSERT_NE(d.bandChecks[0], nullptr);
    Click(d.createButton);
    EXPECT_EQ(asker.asked.back().text, wxT("No Band(s) selected!"));
    EXPECT_FALSE(FileExists(LogFile("CBR")));
    Tick(d.bandChecks[1]);
    Tick(d.bandChecks[2]);
    Tick(d.bandChecks[3]);
    // The fourth box is locked as soon as the third is ticked, so a count above three cannot be
    // entered and Create need not be asked about it here.
    EXPECT_FALSE(d.bandChecks[0]->IsEnabled());  // three are the most
    ScreenshotIfAsked(d, "cabrillo_spdx");
    Click(d.createButton);
    EXPECT_EQ(d.GetReturnCode(), 5008);
    EXPECT_EQ(ReadFile(LogFile("CBR")), ReadFile(FixturePath("cabrillo/expected_spdx.cbr")));
}

// SP DX from outside Poland: the claimed score follows the category's
// mode, and every way of closing gives the log back the marks of all modes.
TEST_F(CabrilloDialogUi, SpdxCategoryScoresAndClosingRestoresTheMarks)
{
    Contest(18, "");
    // The log's country is compared with this name, and SpStn 0 makes the station one outside
    // Poland, so only contacts with Poland score.
    SetField(Config().cf_PolandName, wxT("Poland"));
    Config().cf_SpStn = 0;
    {
        ContestDbUse use;
        // The three contacts of SetUp would add rows to the marks compared below, so the log
        // starts empty.
        use.db().ExecuteUpdate("DELETE FROM contLog;");
    }
    Add("2026-08-15 08:00:00", " 20 m ", "14020", "CW ", "SP5ABC", "599", "001", "599", "B", "");
    Add("2026-08-15 08:05:00", " 20 m ", "14200", "SSB", "SP6XYZ", "59", "002", "59", "B", "");
    Add("2026-08-15 08:10:00", " 40 m ", "7010", "CW ", "SP7AA", "599", "003", "599", "K", "");
    Add("2026-08-15 08:15:00", " 40 m ", "7010", "CW ", "SP7AA", "599", "004", "599", "K", "");
    {
        ContestDbUse use;
        // Add() stores no country or continent, and the scan below needs both to judge the
        // contacts, so they are filled in before it runs.
        use.db().ExecuteUpdate("UPDATE contLog SET sql_Country = 'Poland', sql_Contnt = 'Eu';");
    }
    ASSERT_EQ(RunScanDups(DescriptorOf(18), wxT("All")), ScanOutcome::Rescored);
    // Gives the marks of the log as one text, in time order: prefix mark, country mark and status
    // of a contact, parted by "|" and ended by ";". A contact that counts without bringing a
    // multiplier reads "||;", a repeat "||D;".
    const auto marks = [] {
        ContestDbUse use;
        std::string out;
        wxSQLite3ResultSet rows = use.db().ExecuteQuery("SELECT sql_nPref, sql_nCtry, sql_Status FROM contLog "
                                                        "ORDER BY sql_zDTime;");
        while (rows.NextRow())
            out += std::string((rows.GetAsString(0).Strip(wxString::both) + wxT("|") +
                                rows.GetAsString(1).Strip(wxString::both) + wxT("|") +
                                rows.GetAsString(2).Strip(wxString::both) + wxT(";")).utf8_str());
        return out;
    };
    const std::string allModes = marks();
    // B on 20 m in CW, K on 40 m; the repeat counts for nothing.
    EXPECT_EQ(allModes, "B||;||;K||;||D;");

    {
        CabrilloDialog d(nullptr);
        d.DoCabrillo(0);
        EXPECT_EQ(d.claimedScore, 9 * 2);  // the log as it is: every mode
        // The factors are points and multipliers. Three contacts count at 3 points: two in CW, one
        // in SSB. CW gives 6 with B on 20 m and K on 40 m; phone gives 3 with B alone; mixed gives
        // 9, but still two multipliers, as B on 20 m counts once over both modes. The single-band
        // category scores 0 until a band is ticked.
        const struct {
            const char* category;
            std::int64_t score;
        } cases[] = {
            {"SOAB CW HP", 6 * 2}, {"SOAB PHONE LP", 3 * 1}, {"SOAB MIXED HP", 9 * 2}, {"SOSB PHONE", 0},
            {"MOAB MIXED", 9 * 2}, {"SOAB CW LP", 6 * 2},
        };
        for (const auto& c : cases) {
            Pick(d.spdxCategoryChoice, c.category);
            EXPECT_EQ(d.claimedScore, c.score) << c.category;
            EXPECT_TRUE(d.logScoreLabel->GetLabel().EndsWith(wxString::Format(wxT("Log Score:  %d"),
                                                                             static_cast<int>(c.score))))
                << c.category;
        }
        // A single band of the phone category: its mode's marks on that band.
        Pick(d.spdxCategoryChoice, "SOSB PHONE");
        // Choosing a category rewrites the marks in the log itself. For phone the multiplier B
        // moves from the CW contact to the SSB one, and K loses its mark because it was worked
        // only in CW.
        EXPECT_EQ(marks(), "||;B||;||;||D;");
        // Box 3 is 20 m, the band of the only phone contact, so the score becomes 3 points times
        // one multiplier.
        Tick(d.bandChecks[3]);
        EXPECT_EQ(d.claimedScore, 3 * 1);
        Click(d.closeButton);
        EXPECT_EQ(d.GetReturnCode(), 5101);
        EXPECT_EQ(marks(), allModes);
    }

    // Esc, the right mouse button and the close box close as the button does.
    const std::function<void(CabrilloDialog&)> closers[] = {
        [](CabrilloDialog& d) {
            // The events are built by hand and given to the dialog directly, so the test does not
            // depend on the display passing them on.
            wxKeyEvent esc(wxEVT_CHAR_HOOK);
            esc.m_keyCode = WXK_ESCAPE;
            esc.SetEventObject(&d);
            d.GetEventHandler()->ProcessEvent(esc);
        },
        [](CabrilloDialog& d) {
            wxMouseEvent up(wxEVT_RIGHT_UP);
            up.SetEventObject(&d);
            d.GetEventHandler()->ProcessEvent(up);
        },
        [](CabrilloDialog& d) {
            wxCloseEvent close(wxEVT_CLOSE_WINDOW, d.GetId());
            close.SetEventObject(&d);
            close.SetCanVeto(true);
            d.GetEventHandler()->ProcessEvent(close);
        },
    };
    for (std::size_t i = 0; i < std::size(closers); ++i) {
        CabrilloDialog d(nullptr);
        d.DoCabrillo(0);
        Pick(d.spdxCategoryChoice, "SOAB PHONE HP");
        // This shows that the category did change the marks; otherwise the check after closing
        // would pass even if nothing were restored.
        EXPECT_NE(marks(), allModes) << i;
        closers[i](d);
        EXPECT_EQ(d.GetReturnCode(), 5101) << i;
        EXPECT_EQ(marks(), allModes) << i;
    }
}

TEST_F(CabrilloDialogUi, RefusalsWriteNothing)
{
    Contest(8, "Single Op");
    CabrilloDialog d(nullptr);
    d.DoCabrillo(0);
    Fill(d);
    d.emailText->SetValue(wxT("no-at-sign"));
    Click(d.createButton);
    EXPECT_EQ(asker.asked.back().text, wxT("No email address!"));
    d.emailText->SetValue(wxT("ann@example.org"));
    // One block is neither two nor none, so Create refuses. The second tick below makes the pair
    // complete and locks the other four boxes.
    Tick(d.blockChecks[0]);
    Click(d.createButton);
    EXPECT_EQ(asker.asked.back().text, wxT("Nominate either TWO blocks or NONE!"));
    Tick(d.blockChecks[2]);
    for (int i : {1, 3, 4, 5})
        EXPECT_FALSE(d.blockChecks[i]->IsEnabled());
    EXPECT_FALSE(FileExists(LogFile()));
    {
        ContestDbUse use;
        // A refused Create must not store the entrant data either; the Contest row has to stay
        // without the name.
        EXPECT_EQ(use.db().ExecuteScalar("SELECT count(*) FROM Contest WHERE cont_OpName = 'Ann Op';"), 0);
    }
    // A station call that cannot name a file.
    SetField(Config().cf_OwnCall, wxT("VK3'X"));
    CabrilloDialog bad(nullptr);
    bad.DoCabrillo(0);
    Fill(bad);
    Click(bad.createButton);
    EXPECT_TRUE(asker.asked.back().text.StartsWith(wxT("The station call sign cannot name the log file")));
    EXPECT_EQ(bad.GetReturnCode(), 0);
}

// A contact with an empty exchange makes Create ask "Write the log
// anyway?" in the program's own message box, No by default: an Enter typed
// through the X server writes nothing, for VK Shires as for every other
// contest the dialog serves.
TEST_F(CabrilloDialogUi, EnterOnWriteTheLogAnywayWritesNothing)
{
    Add("2026-08-15 09:30:00", " 40 m ", "", "SSB", "VK5AA", "59", "004", "59", "", "1");
    // This asker opens real boxes. It is installed only around the click, so other questions still
    // go to the scripted one.
    MessageBoxAsker boxes;
    for (int contest : {8, 1}) {
        SCOPED_TRACE(contest);
        Contest(contest, "Single Op");
        CabrilloDialog d(nullptr);
        d.DoCabrillo(0);
        Fill(d);
        SetAsker(&boxes);
        // Set up before the click, because the click does not return until the box it opens has
        // been answered.
        KeyIntoNextBox enter(WXK_RETURN);
        Click(d.createButton);
        SetAsker(&asker);
        EXPECT_TRUE(enter.pressed);
        EXPECT_EQ(enter.boxText, wxT("Create Cabrillo Output File"));
        EXPECT_FALSE(FileExists(LogFile()));
        EXPECT_EQ(d.GetReturnCode(), 0);
        PumpEvents(100);
    }
}

TEST_F(CabrilloDialogUi, OperatorCallAndImportSwitch)
{
    Contest(12, "Single Op");
    // The switch is read when the dialog is built, so it has to be set before DoCabrillo().
    Shell().CabrilloImportSwitch = 1;
    CabrilloDialog d(nullptr);
    d.DoCabrillo(0);
    ASSERT_NE(d.importButton, nullptr);
    ASSERT_NE(d.rookieCheck, nullptr);
    // Ticking the box creates the field for the first licence and locks the overlay box; clearing
    // it removes the field and sets the pointer back to null, so code using it must check first.
    Tick(d.rookieCheck);
    EXPECT_NE(d.firstLicensedText, nullptr);
    EXPECT_FALSE(d.overlayCheck->IsEnabled());
    Tick(d.rookieCheck, false);
    EXPECT_EQ(d.firstLicensedText, nullptr);
    // SetValue sends a text event, so the same clean-up runs as for typing: capitals, and the
    // blank taken out.
    d.oprCallText->SetValue(wxT("vk3 ab"));
    EXPECT_EQ(d.oprCallText->GetValue(), wxT("VK3AB"));

    // The import dialog: a file with a bad line stores nothing.
    const std::string path = dir.file("bad.log");
    WriteFile(path, ReadFile(FixturePath("cabrillo/bad_time.log")));
    CabrilloImportDialog import(&d);
    import.DoCabrilloImport();
    EXPECT_EQ(import.GetTitle(), wxT("Import Cabrillo Log File"));
    import.importPathText->SetValue(W(path.c_str()));
    ScreenshotIfAsked(import, "cabrillo_import");
    Click(import.importButton);
    EXPECT_NE(asker.asked.back().text.Find(wxT("Line 5: bad time")), wxNOT_FOUND);
    EXPECT_EQ(import.GetReturnCode(), 0);
    {
        ContestDbUse use;
        EXPECT_EQ(use.db().ExecuteScalar("SELECT count(*) FROM contLog;"), 3);
    }
    // A sound file of another contest goes in after the question.
    import.importPathText->SetValue(W(FixturePath("cabrillo/own_layouts.log").c_str()));
    // The answer is queued before the click, since the question is asked while the click is being
    // handled.
    asker.Queue(Answer::Yes);
    Click(import.importButton);
    EXPECT_TRUE(asker.asked.back().text.StartsWith(wxT("The log being imported is for 'Remembrance Day' contest!")));
    EXPECT_EQ(import.GetReturnCode(), 5008);
    ContestDbUse use;
    // The three contacts of SetUp are kept and the three of the file are added.
    EXPECT_EQ(use.db().ExecuteScalar("SELECT count(*) FROM contLog;"), 6);
}

TEST_F(CabrilloDialogUi, LongSoapboxIsKeptWhole)
{
    Contest(2, "Home");
    wxString soapbox;
    // Three hundred words of eight characters, blank included, need many lines, and the 90 letters
    // after them fit in no single line, so the writer has to break inside a word.
    for (int i = 0; i < 300; ++i)
        soapbox += wxString::Format(wxT("word%03d "), i);
    soapbox += wxString(90, 'z');  // no blank to break at
    {
        CabrilloDialog d(nullptr);
        d.DoCabrillo(0);
        Fill(d);
        d.soapboxText->SetValue(soapbox);
        Click(d.createButton);
        ASSERT_EQ(d.GetReturnCode(), 5008);
    }
    const std::string bytes = ReadFile(LogFile());
    std::string words;
    std::size_t at = 0;
    // Gathers the text again from the file. The tag "SOAPBOX: " is 9 characters and at most 69 of
    // text may follow. Moving `at` to the end of the line found keeps the search going forward.
    while ((at = bytes.find("SOAPBOX: ", at)) != std::string::npos) {
        const std::size_t end = bytes.find("\r\n", at);
        EXPECT_LE(end - at, 9u + 69u);
        words += bytes.substr(at + 9, end - at - 9) + " ";
        at = end;
    }
    // Breaking lines can drop a blank or, inside the long word, seem to add one, so both texts are
    // compared without blanks.
    wxString expected = soapbox;
    expected.Replace(wxT(" "), wxT(""));
    wxString got = W(words.c_str());
    got.Replace(wxT(" "), wxT(""));
    EXPECT_EQ(got, expected);
    CabrilloDialog again(nullptr);
    again.DoCabrillo(0);
    // The stored text is compared with its blanks: the line breaks belong to the file and must not
    // get into what is kept.
    EXPECT_EQ(again.soapboxText->GetValue(), soapbox);
}

}  // namespace
