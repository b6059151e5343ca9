// The ALARA contest as a new operator meets it: configured through the
// dialog as an OM station, contacts keyed in through the X server with the
// worked operator's category, the save check answered No and Yes, and the
// stored rows, grid, colours, warnings, summary and score box.
#include "config/confg_ui.h"
#include "contest_window_ui.h"
#include "contests/alarac.h"
#include "contests/contest_texts.h"
#include "contests/contest_table.h"
#include "core/ctables.h"
#include "core/cty_import.h"
#include "core/dxccdb.h"
#include "support/operator_events_ui.h"
#include "support/quon_frame_test_access_ui.h"
#include "support/screenshot_ui.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/grid.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/tooltip.h>

using namespace testing_support;

namespace {

wxString W(const char* s) { return wxString::FromUTF8(s); }

class AlWindowTest : public ContestWindowTest {
protected:
    void SetUp() override
    {
        std::setlocale(LC_ALL, "C");
        wxToolTip::Enable(false);
        ResetShellState();
        ResetCountryNameCaches();
        settings = std::make_unique<Settings>(dir.wxPath() + wxT("/Quon4.ini"));
        Shell().AppConfig = settings.get();
        settings->Write(Key::UtcOffset, 600L);
        picker = CnfgDialog::folderPicker;
        radar = CnfgDialog::radarComment;
        mounts = CnfgDialog::mountTable;
        CnfgDialog::mountTable = [] { return std::string(); };
        CnfgDialog::radarComment = [](const wxString&, const wxString&) { return std::optional<wxString>(); };
        CnfgDialog::folderPicker = [this](wxWindow*, const wxString&, const wxString&, bool) { return target; };
        std::string error;
        ASSERT_TRUE(BuildDxccDatabase(FixturePath("cty_small.dat"), dir.file("DXCC.db3"), &error)) << error;
        target = dir.wxPath() + wxT("/alara");
        At("2026-04-04 06:00:00");
    }
    void TearDown() override
    {
        ContestWindowTest::TearDown();
        CnfgDialog::folderPicker = picker;
        CnfgDialog::radarComment = radar;
        CnfgDialog::mountTable = mounts;
        ResetCountryNameCaches();
        wxToolTip::Enable(true);
    }

    // The program starts without a configuration; the operator picks a
    // folder, the ALARA contest, types the call and picks the category.
    void ConfigureThroughTheDialog()
    {
        bool saved = false;
        wxTimer driver;
        driver.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            CnfgDialog* d = nullptr;
            for (wxWindow* w : wxTopLevelWindows)
                if (auto* c = dynamic_cast<CnfgDialog*>(w); c && c->IsModal())
                    d = c;
            if (!d || saved)
                return;
            if (d->contestFolder != target) {
                Click(d->browseButton);
                return;
            }
            const int row = d->contestChoice->FindString(W(PaddedContestName(AlContestNumber)), true);
            ASSERT_NE(row, wxNOT_FOUND);
            Choose(d->contestChoice, row);
            Type(d->callSignText, wxT("VK3ABC"));
            ASSERT_NE(d->categoryChoice, nullptr);
            ChooseText(d->categoryChoice, wxT("OM"));
            ShotOf(*d, "alarac_config_dialog");
            saved = true;
            Click(d->saveButton);
        });
        driver.Start(100);
        // Wide enough for the worked-type box right of the entry fields.
        frame = new QuonFrame(nullptr, wxID_ANY, wxT("Quon (Ver 4.13.1)"), wxPoint(0, 0), wxSize(1024, 700),
                              wxDEFAULT_FRAME_STYLE);
        frame->StopTicking();
        frame->Show();
        for (int i = 0; i < 200 && !saved; ++i)
            PumpEvents(50);
        driver.Stop();
        PumpEvents(300);
        ASSERT_TRUE(saved);
        Tick();
        PumpEvents(200);
    }

    // Call, Enter, received exchange, Enter, name, Enter (Log QSO).
    void KeyInNamed(const char* utc, const char* call, const char* rcvd, const char* name)
    {
        At(utc);
        FocusField(frame->callSign);
        TypeKeys(call);
        Tick();
        PressKey(WXK_RETURN);
        Tick();
        TypeKeys(rcvd);
        Tick();
        PressKey(WXK_RETURN);
        Tick();
        if (*name) {
            frame->nameCmnt->ChangeValue(wxEmptyString);
            TypeKeys(name);
            Tick();
        }
        PressKey(WXK_RETURN);
        Tick();
        PumpEvents(100);
    }

    ScriptedAsker asker;
    wxString target;
    CnfgDialog::FolderPicker picker;
    CommentAsker radar;
    std::function<std::string()> mounts;
};

}  // namespace

TEST_F(AlWindowTest, ConfiguredAndKeyedContactsAreStoredAndShown)
{
    ConfigureThroughTheDialog();
    ASSERT_EQ(Shell().ContestNumber, AlContestNumber);
    ASSERT_NE(frame->bandBox, nullptr);
    ASSERT_EQ(frame->bandBox->GetCount(), 6u);
    EXPECT_EQ(frame->bandBox->GetString(5), W(" E/Lnk"));
    ASSERT_NE(frame->modeBox, nullptr);
    EXPECT_EQ(frame->modeBox->GetCount(), 5u);
    EXPECT_FALSE(frame->modeBox->IsItemEnabled(4));  // VoIP comes with EchoLink only
    ASSERT_NE(frame->workedTypeBox, nullptr);
    EXPECT_EQ(frame->workedTypeBox->GetStringSelection(), W("M"));
    // The O/M/N group follows the window's size: packed in a narrow window,
    // at its place in a large one, always inside the window and with the
    // category chosen kept.
    for (const wxSize& size : {wxSize(820, 560), wxSize(1280, 900), wxSize(850, 650)}) {
        frame->SetSize(size);
        PumpEvents(100);
        Paint();
        PumpEvents(50);
        const wxRect inside(wxPoint(0, 0), frame->GetClientSize());
        const wxWindow* const group[] = {frame->workedTypeBox, frame->workedTypeLabel, frame->workedTypeKeys};
        for (const wxWindow* control : group) {
            ASSERT_NE(control, nullptr);
            const wxRect shown(frame->ScreenToClient(control->GetScreenPosition()), control->GetSize());
            EXPECT_TRUE(inside.Contains(shown)) << size.x << "x" << size.y << ": at " << shown.x << "," << shown.y;
        }
        EXPECT_EQ(frame->workedTypeBox->GetStringSelection(), W("M")) << size.x << "x" << size.y;
    }
    EXPECT_EQ(frame->nameCmntLabel->GetLabel(), W(texts::AlNameLabel));
    EXPECT_EQ(frame->infoLabel2->GetLabel(), W("OM"));
    EXPECT_FALSE(FrameControls(frame).WorkedListButton()->IsEnabled());
    Select(frame->bandBox, " 40 m ");
    Select(frame->modeBox, "SSB");
    frame->exchSent->ChangeValue(wxT("59"));

    // A member, the category typed as a letter and a blank.
    KeyInNamed("2026-04-04 06:00:00", "vk3xyz", "57012", "m Ann");
    EXPECT_EQ(frame->callSign->GetValue(), wxString());
    EXPECT_EQ(frame->infoLabel1->GetLabel(), W("0 0 2"));
    EXPECT_TRUE(asker.asked.empty());

    // The same station again within the hour: red, and stored as a repeat
    // without a question; its name comes back with its letter.
    At("2026-04-04 06:05:00");
    FocusField(frame->callSign);
    TypeKeys("vk3xyz");
    Tick();
    EXPECT_EQ(CallBackground(), wxColour(255, 0, 0));
    EXPECT_EQ(frame->nameCmnt->GetValue(), W("M: Ann"));
    KeyInNamed("2026-04-04 06:05:00", "", "58013", "");

    // A non-member; the received serial given as "A".
    KeyInNamed("2026-04-04 06:10:00", "vk2ab", "5a", "n Bea");

    // An OM worked by an OM station: the warning, then the question; No
    // keeps the entry, Yes stores it as not counting.
    At("2026-04-04 06:15:00");
    FocusField(frame->callSign);
    TypeKeys("vk4om");
    Tick();
    PressKey(WXK_RETURN);
    Tick();
    TypeKeys("59014");
    Tick();
    PressKey(WXK_RETURN);
    Tick();
    frame->nameCmnt->ChangeValue(wxEmptyString);
    TypeKeys("o Bob");
    Tick();
    EXPECT_EQ(frame->msgLine2->GetLabel(), W(texts::AlErrOmContact));
    EXPECT_EQ(CallBackground(), wxColour(255, 255, 0));
    asker.Queue(Answer::No);
    PressKey(WXK_RETURN);
    Tick();
    ASSERT_EQ(asker.asked.size(), 1u);
    EXPECT_EQ(asker.asked[0].text, W(texts::AlSaveQuestion));
    EXPECT_EQ(asker.asked[0].caption, W(texts::AlSaveCaption));
    EXPECT_EQ(frame->callSign->GetValue(), W("VK4OM"));
    EXPECT_EQ(frame->msgLine2->GetLabel(), W(texts::AlErrOmContact));
    EXPECT_EQ(Rows().size(), 3u);
    asker.Queue(Answer::Yes);
    FocusField(frame->nameCmnt);
    PressKey(WXK_RETURN);
    Tick();
    EXPECT_EQ(asker.asked.size(), 2u);
    EXPECT_EQ(frame->callSign->GetValue(), wxString());

    // A refused received exchange saved anyway.
    asker.Queue(Answer::Yes);
    KeyInNamed("2026-04-04 06:20:00", "vk5zz", "0", "m Cy");
    ASSERT_EQ(asker.asked.size(), 3u);

    struct Expected {
        const char *call, *status, *points, *rptRcvd, *nmbRcvd, *nmbSent, *name;
    } expected[] = {
        {"VK3XYZ", "", "5", "57", "012", "001", "M: Ann"},
        {"VK3XYZ", "D", "", "58", "013", "002", "M: Ann"},
        {"VK2AB", "", "4", " 5", "A", "003", "N: Bea"},
        {"VK4OM", "I", "", "59", "014", "004", "O: Bob"},
        {"VK5ZZ", "I", "", "", "0", "005", "M: Cy"},
    };
    const std::vector<StoredRow> rows = Rows();
    ASSERT_EQ(rows.size(), std::size(expected));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Expected& e = expected[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].call, W(e.call));
        EXPECT_EQ(rows[i].band, W(" 40 m "));
        EXPECT_EQ(rows[i].mode, W("SSB"));
        EXPECT_EQ(rows[i].status, W(e.status));
        EXPECT_EQ(rows[i].points, W(e.points));
        EXPECT_EQ(rows[i].rptSent, W("59"));
        EXPECT_EQ(rows[i].nmbSent, W(e.nmbSent));
        EXPECT_EQ(rows[i].rptRcvd, W(e.rptRcvd));
        EXPECT_EQ(rows[i].nmbRcvd, W(e.nmbRcvd));
        EXPECT_EQ(rows[i].name, W(e.name));
    }
    EXPECT_EQ(frame->qsoCounter, 5);
    EXPECT_EQ(frame->infoLabel1->GetLabel(), W("0 0 6"));

    // With the call field empty: the last hour of the band, the summary and
    // the score.
    At("2026-04-04 06:21:00");
    frame->callSign->ChangeValue(wxEmptyString);
    if (frame->tableOrderBox)
        frame->tableOrderBox->SetSelection(1);  // time order
    Paint();
    ASSERT_NE(frame->scoreLabel1, nullptr);
    EXPECT_EQ(frame->scoreLabel1->GetLabel(), W("QSOs:\n      5\n\nScore:\n           9"));
    ASSERT_NE(frame->summaryTitle, nullptr);
    EXPECT_EQ(frame->summaryTitle->GetLabel(), W(texts::AlSummaryTitle));
    EXPECT_NE(frame->summaryText->GetValue().Find(wxT("=>")), wxNOT_FOUND);
    ASSERT_NE(frame->logGrid, nullptr);
    EXPECT_EQ(frame->logGridRows.size(), 5u);
    const wxString first = frame->logGrid->GetCellValue(0, 0);
    EXPECT_TRUE(first.StartsWith(wxT("VK3XYZ "))) << first;
    EXPECT_TRUE(first.EndsWith(wxT("  06:00     001     012"))) << first;
    EXPECT_EQ(frame->logGrid->GetCellBackgroundColour(1, 0), wxColour(255, 0, 0));
    EXPECT_EQ(frame->logGrid->GetCellTextColour(1, 0), wxColour(255, 255, 255));
    EXPECT_EQ(frame->logGrid->GetCellBackgroundColour(3, 0), wxColour(255, 255, 0));
    frame->Raise();
    if (FrameControls(frame).LoggingWindow())
        FrameControls(frame).LoggingWindow()->Raise();
    ScreenshotIfAsked(*frame, "alarac_main");
}
