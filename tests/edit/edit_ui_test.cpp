// The contact editor on a shown main window, for each contest it serves:
// contacts logged through the frame, the editor opened by a double click in
// the logging grid and by Edit QSO, the call typed with simulated keys, the
// band and exchange changed, "Save && Recalc", Delete answered Yes and No, a
// key that is not in the log, a quote in the comment, and the network
// counter of a shared log.
#include "contests/contest_table.h"
#include "edit/edit_ui.h"

#include "../contests/contest_window_ui.h"
#include "contests/aadxc.h"
#include "contests/alarac.h"
#include "contests/arrlc.h"
#include "contests/ar10c.h"
#include "contests/cqwpxc.h"
#include "contests/cqwwc.h"
#include "contests/iaruc.h"
#include "contests/pocc.h"
#include "contests/vufdc.h"
#include "contests/wqfdc.h"
#include "contests/xwmc.h"
#include "contests/zqfdc.h"
#include "core/contest_schema.h"
#include "core/cty_import.h"
#include "core/text_field.h"
#include "contests/memlc.h"
#include "contests/qrphc.h"
#include "contests/qxsc.h"
#include "contests/rdc.h"
#include "contests/spdxc.h"
#include "contests/sacc.h"
#include "contests/stnlog.h"
#include "contests/ttlbc.h"
#include "contests/vkshir.h"
#include "contests/waroc.h"
#include "core/contact_store.h"
#include "edit/edit_texts.h"
#include "scoring/scans.h"
#include "shell/message_asker_ui.h"
#include "support/message_box_keys_ui.h"
#include "support/operator_events_ui.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/stattext.h>
#include <wx/grid.h>
#include <wx/app.h>
#include <wx/timer.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/uiaction.h>

#include <functional>

using namespace testing_support;

namespace {

// Test literals pass through UTF-8 here so that they compare as wxString with the values read from
// controls and from the log.
wxString W(const char* s) { return wxString::FromUTF8(s); }

// A stored row as text, to compare whole rows.
std::vector<wxString> Text(const StoredRow& r)
{
    // Status and points are part of the row text, so a comparison of two logs also notices a
    // re-score that changed a result and left what was typed alone.
    return {r.call, r.band, r.mode, r.status, r.points, r.rptSent, r.nmbSent, r.rptRcvd, r.nmbRcvd, r.name};
}
// The order of the rows is kept, so a row that is missing, added or moved makes two logs differ
// just as a changed field does.
std::vector<std::vector<wxString>> Text(const std::vector<StoredRow>& rows)
{
    std::vector<std::vector<wxString>> text;
    for (const StoredRow& r : rows)
        text.push_back(Text(r));
    return text;
}

// Searches the program's top-level windows for an editor that is on screen. A hidden one is passed
// over, so a dialog that has closed but still exists is not mistaken for the current one. The
// caller gets a borrowed pointer, or null when no editor is up.
EditDialog* ShownEditor()
{
    for (wxWindow* w : wxTopLevelWindows)
        if (auto* d = dynamic_cast<EditDialog*>(w); d && d->IsShown())
            return d;
    return nullptr;
}

// Runs `steps` on the editor once it is up; an editor the steps leave open
// is cancelled, so that a failed step cannot hang the test.  Until an
// editor is shown (a rebuilt one opens after the last has closed) the
// steps wait, looking again every 20 ms for up to 5 s.
void WhenEditorOpens(std::function<void(EditDialog&)> steps, int triesLeft = 250)
{
    // The timer lives on the heap because this function returns before it fires. The handler holds
    // its own copy of `steps`, but whatever the steps captured by reference must still exist when
    // they run. The tests meet this by staying inside the call that opens the editor until it
    // closes.
    auto* timer = new wxTimer();
    timer->Bind(wxEVT_TIMER, [timer, steps, triesLeft](wxTimerEvent&) {
        EditDialog* d = ShownEditor();
        // EndModal needs a dialog that is running modally, so an editor that is visible but not
        // yet modal counts as not open and is looked for again.
        if (d && d->IsModal()) {
            steps(*d);
            // Steps that closed the editor have left their result in the return code, and the test
            // for 0 keeps that result from being replaced by a cancel. An ASSERT that fails inside
            // the steps returns from the steps alone, so control still comes here and the waiting
            // test goes on.
            if (d->IsModal() && d->GetReturnCode() == 0)
                d->EndModal(EditCancelled);
        } else if (triesLeft > 0) {
            // Each further look is a new one-shot timer with one try less: 250 retries of 20 ms
            // make the 5 seconds, after which the test fails with a message.
            WhenEditorOpens(steps, triesLeft - 1);
        } else {
            ADD_FAILURE() << "no editor was opened";
        }
        // The running handler belongs to the timer, so deleting the timer here would destroy the
        // lambda in the middle of its own call. CallAfter puts the deletion off until the event
        // loop is back in control.
        wxTheApp->CallAfter([timer] { delete timer; });
    });
    timer->StartOnce(20);
}

// A picture of the editor in QUON_SCREENSHOT_DIR/<name>.png when that is
// set, read from the window itself.
void SnapEditor(EditDialog& d, const std::string& name)
{
    const char* folder = std::getenv("QUON_SCREENSHOT_DIR");
    // An empty variable counts as unset, so an ordinary run takes no pictures and skips the wait
    // below.
    if (!folder || !*folder)
        return;
    // Pending paints have to reach the window before its pixels are copied, so the event loop runs
    // for a while first.
    PumpEvents(300);
    const wxSize size = d.GetClientSize();
    wxBitmap picture(size);
    {
        // The inner block ends the life of the memory DC before the bitmap is saved; a bitmap
        // should not be used elsewhere while it is still selected into a DC.
        wxClientDC screen(&d);
        wxMemoryDC memory(picture);
        memory.Blit(0, 0, size.x, size.y, &screen, 0, 0);
    }
    // The handler is registered once, at the first picture. wxImage takes ownership of it, so
    // nothing here deletes it.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    picture.SaveFile(wxString::FromUTF8(folder) + wxT("/") + wxString::FromUTF8(name) + wxT(".png"),
                     wxBITMAP_TYPE_PNG);
}

// Keys typed into a field of the editor through the X server.
void TypeInto(wxTextCtrl* field, const char* text)
{
    wxUIActionSimulator sim;
    sim.MouseMove(field->GetScreenPosition() + wxPoint(5, 5));
    PumpEvents(50);
    field->SetFocus();
    // Simulated keys go to whichever window has the focus, not to a given control, so typing waits
    // until the field reports the focus, in steps of 25 up to 3000. If the wait runs out the keys
    // are sent all the same, and the caller's check of the field's value has to report it.
    for (int waited = 0; waited < 3000 && wxWindow::FindFocus() != field; waited += 25)
        PumpEvents(25);
    // With the old text selected the first key replaces it: "vk4xyz#" typed over VK3DEF gives a
    // new call and not a longer one.
    field->SelectAll();
    TypeKeys(text);
}

// One contest's data for the parameterised tests. Band and mode texts carry the padding blanks of
// the stored values, because the tests pick list entries and compare columns by the exact text.
// `newBand` may equal `band`, as in the rows that stay on 80 m.
struct ContestCase {
    int contest;
    const char* name;
    const char* category;
    const char* band;
    const char* mode;
    const char* received;  // as logged
    const char* newBand;   // chosen in the editor
    const char* newRcvd;   // typed in the editor's received field
    // Differs from `newRcvd` where saving pads a number with zeros. The same typed "45" is
    // expected back as "045", "0045" or "45", depending on the contest.
    const char* stored;    // sql_nmbRcvd after the save
    // Rows that give nine values get these two defaults; the two VHF rows override them with
    // comments that begin with a locator. The apostrophe in each new comment would end a quoted
    // SQL text early if the save pasted the comment into its statement.
    const char* loggedName = "M: Ann";
    const char* newName = "M: O'Brien";
};

// googletest finds this function by the parameter's type and prints the contest number in failure
// messages, where it would otherwise dump the raw bytes of the struct.
void PrintTo(const ContestCase& c, std::ostream* os) { *os << "contest " << c.contest; }

// Every row runs through each TEST_P below. The received text joins report and exchange, so
// "599025" is report 599 with 025 and "59930" is 599 with 30. A new row for a contest that needs
// the German station must also be added to the condition in SetUp.
const ContestCase Cases[] = {
    {RdContestNumber, "Remembrance Day          ", "Single Op", " 40 m ", "CW ", "599025", " 20 m ", "45", "045"},
    {QhContestNumber, "QRP Hours                ", "Home", " 80 m ", "CW ", "599025", " 40 m ", "45", "045"},
    {TtContestNumber, "Trans Tasman Low Bands   ", "Single Op", " 80 m ", "CW ", "599025", "160 m ", "45", "045"},
    {QxContestNumber, "Dorrimond Sprint         ", "Mixed", " 80 m ", "CW ", "599025", " 80 m ", "45", "045"},
    {VsContestNumber, "VK Shires                ", "Single Op", " 20 m ", "CW ", "599MEL", " 40 m ", "BEN", "BEN"},
    {AlContestNumber, "ALARA                    ", "YL", " 40 m ", "CW ", "599025", " 20 m ", "045", "045"},
    {MeContestNumber, "NZART Memorial           ", "Mixed SSB & CW", " 80 m ", "CW ", "599025", " 80 m ", "45", "045"},
    {WaContestNumber, "WARO Ombridge            ", "WARO Member", " 80 m ", "CW ", "599025", " 80 m ", "45", "045"},
    {VuContestNumber, "Spr/Sum/Win VHF-UHF", "Single Op", "  2 m ", "CW ", "599025", " 70 cm", "45", "045",
     "QF22LB Jim", "QF33AA O'Brien"},
    {XwContestNumber, "Brenwick Mem VHF-UHF", "Single Op", "  2 m ", "CW ", "599025", " 70 cm", "45", "045",
     "QF22LB Jim", "QF33AA O'Brien"},
    {ZqContestNumber, "Tarquell Field Day       ", "All Band/All Mode", " 20 m ", "CW ", "599025", " 40 m ", "45",
     "045"},
    {WqContestNumber, "Felsk Mem FD             ", "Single Tx", " 80 m ", "CW ", "599025", " 40 m ", "45", "045"},
    {WwContestNumber, "CQ WorldWide DX          ", "Single Op All Bands", " 20 m ", "CW ", "59930", " 15 m ", "5",
     "05"},
    {WpContestNumber, "CQ W/Wide WPX            ", "Single Op All Bands", " 20 m ", "CW ", "599025", " 15 m ", "45",
     "0045"},
    {ArContestNumber, "ARRL Intnl DX            ", "Single Op All Bands", " 20 m ", "CW ", "599100", " 15 m ", "200",
     "0200"},
    {A1ContestNumber, "ARRL 10-Meter            ", "Single Op", " 10 m ", "CW ", "599025", " 10 m ", "45", "0045"},
    {AaContestNumber, "All Asian DX             ", "Single-Op/All Bands", " 20 m ", "CW ", "59935", " 15 m ", "45",
     "45"},
    {SaContestNumber, "Scandinavian Activity    ", "Single Op All Bands", " 20 m ", "CW ", "599025", " 15 m ", "45",
     "0045"},
};

// The activated locators of the locator contests' folder, and the station's.
void SetActivatedLocators(const char* list)
{
    SetField(Config().cf_ActvLctr, wxT("QF56OD"));
    ContestDbUse use;
    if (!use.db().TableExists(wxT("Contest")))
        use.db().ExecuteUpdate(ContestTableSql());
    // The table is created if it is absent and row 1 is inserted if it is absent, so the UPDATE
    // below has a row to change whether or not an earlier step made one. A second call simply
    // replaces the list.
    use.db().ExecuteUpdate("INSERT OR IGNORE INTO Contest (cont_RowId) VALUES (1);");
    wxSQLite3Statement st = use.db().PrepareStatement("UPDATE Contest SET cont_Locators = ? WHERE cont_RowId = 1;");
    st.Bind(1, wxString::FromUTF8(list));
    st.ExecuteUpdate();
}

// Fixture with three logged contacts. A test first arms WhenEditorOpens, then does what opens the
// editor; that call blocks in the dialog's own event loop, where the timer runs the steps. Once
// the editor has closed, the test reads the log back.
class EditWindowTest : public ContestWindowTest, public ::testing::WithParamInterface<ContestCase> {
protected:
    void SetUp() override
    {
        const ContestCase& c = GetParam();
        SetUpContest(c.contest, c.name, c.category, c.band, c.mode, "2026-11-07 08:00:00");
        if (c.contest == WwContestNumber || c.contest == WpContestNumber || c.contest == ArContestNumber ||
            c.contest == AaContestNumber || c.contest == SaContestNumber) {
            // A German station in CW with the small country file.
            ASSERT_NO_FATAL_FAILURE(SetUpDxStation("DL1OWN", "Fed. Rep. of Germany", "Eu", "CW"));
            Config().cf_CqZone = 14;
        }
        // Both locators are set for all contests in the table, not just for those that show a
        // locator choice. The first one is also the station's own.
        SetActivatedLocators("QF56OD,QF57AA");
        Open();
        // The third contact repeats the second one's call on the same band and mode five minutes
        // later. Changing the call of the second can therefore change how the third is scored,
        // which gives the re-score more to put right than the edited row.
        const char* calls[] = {"VK2ABC", "VK3DEF", "VK3DEF"};
        const char* times[] = {"2026-11-07 08:00:00", "2026-11-07 08:05:00", "2026-11-07 08:10:00"};
        for (int i = 0; i < 3; ++i)
            LogQso(times[i], calls[i], c.received, c.band, c.mode, c.loggedName);
        // The tests index these rows directly, so a contact that was not logged has to stop the
        // set-up here.
        ASSERT_EQ(Rows().size(), 3u);
        asker.asked.clear();  // notices of Log QSO (a missing shire list)
    }
    // Reads the five scoring columns of all contacts in the order they were stored. Trailing
    // blanks are trimmed, so a padded value and an unpadded one do not count as a difference.
    std::vector<std::vector<wxString>> Scoring()
    {
        ContestDbUse use;
        std::vector<std::vector<wxString>> rows;
        wxSQLite3ResultSet rs =
            use.db().ExecuteQuery("SELECT sql_Status, sql_Points, sql_Multpl, sql_nPref, sql_nCtry FROM contLog "
                                  "ORDER BY sql_rowId;");
        while (rs.NextRow()) {
            std::vector<wxString> row;
            for (int i = 0; i < 5; ++i)
                row.push_back(wxString(rs.GetAsString(i)).Trim(true));
            rows.push_back(row);
        }
        return rows;
    }
    // A double click on the logging grid's cell of the contact `seq`, sent
    // from the grid in the logging window.
    void DoubleClickContact(const wxString& seq)
    {
        // The grid is filled column by column, so the index splits into row `at % rows` and column
        // `at / rows`. With 10 rows, index 23 is row 3 of column 2. Swapping the two would send
        // the click to another contact.
        const int at = frame->logGridRows.Index(seq);
        // A failed ASSERT leaves this helper but not the test that called it. It keeps -1, the
        // value for a key that is not found, out of the division below.
        ASSERT_NE(at, wxNOT_FOUND) << seq;
        const int rows = frame->logGrid->GetNumberRows();
        wxGridEvent click(IdLogGrid, wxEVT_GRID_CELL_LEFT_DCLICK, frame->logGrid, at % rows, at / rows);
        // The event names the grid as its sender, as a real click would. ProcessEvent runs the
        // handlers before it returns, so an editor they open modally has closed again by the time
        // the helper is done.
        click.SetEventObject(frame->logGrid);
        frame->logGrid->GetEventHandler()->ProcessEvent(click);
    }
    // A cell counts when it contains the call, so other text in the same cell does no harm.
    bool GridShows(const wxString& call)
    {
        for (int r = 0; r < frame->logGrid->GetNumberRows(); ++r)
            for (int c = 0; c < frame->logGrid->GetNumberCols(); ++c)
                if (frame->logGrid->GetCellValue(r, c).Contains(call))
                    return true;
        return false;
    }

    // Stands in for the message boxes: it keeps each question or notice in `asked` and gives the
    // answers that were queued, so no box waits for a hand on the keyboard.
    ScriptedAsker asker;
};

TEST_P(EditWindowTest, DoubleClickEditSaveAndRecalc)
{
    const ContestCase& c = GetParam();
    Paint();
    const wxString seq = Seqs()[1];
    // Taken before the edit so that the end of the test can show that a local log leaves the
    // counter where it was.
    const std::int32_t counter = frame->qsoCounter;
    // Armed before the double click because that call does not return while the editor is up.
    // Capturing `this` and `c` by reference is sound, since the test function stays on the stack
    // until the steps have run.
    WhenEditorOpens([this, &c](EditDialog& d) {
        ASSERT_NE(d.callSignField, nullptr);
        EXPECT_EQ(d.callSignField->GetValue(), W("VK3DEF"));
        SnapEditor(d, "edit_" + std::to_string(c.contest));
        // Real key presses are needed here, as the capitals and the dropped '#' come from the
        // field's handling of typed input.
        TypeInto(d.callSignField, "vk4xyz#");  // capitals, the '#' dropped
        EXPECT_EQ(d.callSignField->GetValue(), W("VK4XYZ"));
        // The report field takes digits only, cut to the mode's length.
        TypeInto(d.rptRcvdField, "5x799");
        EXPECT_EQ(d.rptRcvdField->GetValue(), W("579"));
        ChooseText(d.bandChoice, W(c.newBand));
        Type(d.nmbRcvdField, W(c.newRcvd));
        Type(d.nameCmntField, W(c.newName));
        Click(d.saveRecalcButton);
        // The return code can be read at once, because the dialog object outlives the click. When
        // the save was refused, the last message shown is added to the failure text.
        EXPECT_EQ(d.GetReturnCode(), EditSaved) << (asker.asked.empty() ? wxString() : asker.asked.back().text);
    });
    DoubleClickContact(seq);
    PumpEvents(100);

    const std::vector<StoredRow> rows = Rows();
    EXPECT_EQ(rows[1].call, W("VK4XYZ"));
    EXPECT_EQ(rows[1].band, W(c.newBand));
    EXPECT_EQ(rows[1].nmbRcvd, W(c.stored));
    EXPECT_EQ(rows[1].name, W(c.newName));
    // Both contacts had the same call, so this shows that the save found its row by key and not by
    // call.
    EXPECT_EQ(rows[2].call, W("VK3DEF"));
    // The edit and the re-score leave the log as a full re-score does.
    const auto scored = Scoring();
    RunScanDups(DescriptorOf(c.contest), wxT("All"));
    EXPECT_EQ(scored, Scoring());
    // Clear and the full refresh have run: the grid of the new band shows
    // the new call.
    EXPECT_TRUE(frame->callSign->GetValue().empty());
    Select(frame->bandBox, c.newBand);
    Paint();
    EXPECT_TRUE(GridShows(W("VK4XYZ")));
    EXPECT_EQ(frame->qsoCounter, counter);  // a local log tells nobody
}

TEST_P(EditWindowTest, DeleteAnsweredNoThenYes)
{
    const ContestCase& c = GetParam();
    Paint();
    const wxString seq = Seqs()[0];
    const auto before = Rows();
    // The answer has to be waiting before the click, because the question is asked while the
    // button's handler runs. If No leaves the editor open, WhenEditorOpens cancels it.
    asker.Queue(Answer::No);
    WhenEditorOpens([](EditDialog& d) { Click(d.deleteButton); });
    DoubleClickContact(seq);
    PumpEvents(50);
    EXPECT_EQ(Rows().size(), before.size());
    // SetUp emptied the list of notices, so the one entry must be the delete question.
    ASSERT_EQ(asker.asked.size(), 1u);
    EXPECT_EQ(asker.asked[0].caption, W(texts::EditDeleteCaption));

    // Edit QSO with the logging grid's cursor on the contact, on a shared log.
    SetField(Config().cf_DbType, wxT("Mstr"));
    const std::int32_t counter = frame->qsoCounter;
    asker.Queue(Answer::Yes);
    int result = 0;
    WhenEditorOpens([&result](EditDialog& d) {
        Click(d.deleteButton);
        // The result is copied out while the steps run, since OnButtonEdit hands nothing back to
        // the test and the dialog may be gone when it returns.
        result = d.GetReturnCode();
    });
    Paint();
    // The position is looked up again after the repaint rather than reused from the first pass.
    // The split into row and column is the one DoubleClickContact uses.
    const int at = frame->logGridRows.Index(seq);
    ASSERT_NE(at, wxNOT_FOUND);
    const int gridRows = frame->logGrid->GetNumberRows();
    frame->logGrid->SetGridCursor(at % gridRows, at / gridRows);
    Shell().LgngActive = 1;
    wxCommandEvent edit(wxEVT_BUTTON, IdEditQsoButton);
    frame->OnButtonEdit(edit);
    PumpEvents(50);
    SetField(Config().cf_DbType, wxT("Locl"));
    EXPECT_EQ(result, EditDeleted);
    const auto after = Rows();
    ASSERT_EQ(after.size(), 2u);
    // With the first contact gone, the former second one heads the log.
    EXPECT_EQ(after[0].call, before[1].call);
    // The other stations are told at the next tick.
    EXPECT_EQ(frame->qsoCounter, counter + 1);
    const auto scored = Scoring();
    RunScanDups(DescriptorOf(c.contest), wxT("All"));
    EXPECT_EQ(scored, Scoring());
}

TEST_P(EditWindowTest, RefusedSaveKeepsTheDialogOpenWithTheFocusOnTheField)
{
    const wxString seq = Seqs()[0];
    const auto before = Text(Rows());
    WhenEditorOpens([](EditDialog& d) {
        // Month 13 makes the date impossible. ChangeValue sets the text without sending a text
        // event, so it is the save that has to notice.
        d.dateField->ChangeValue(W("2026-13-01"));
        Click(d.saveOnlyButton);
        // A code of 0 means that nothing has ended the dialog: the save was refused and the editor
        // is still running, so it can be cancelled next.
        EXPECT_EQ(d.GetReturnCode(), 0);
        EXPECT_EQ(wxWindow::FindFocus(), d.dateField);
        Click(d.cancelButton);
    });
    // EditContact returns after the dialog has closed and passes on its result, here the Cancel
    // that followed the refused save.
    EXPECT_EQ(EditContact(frame, seq, wxEmptyString), EditCancelled);
    EXPECT_EQ(asker.asked.at(0).text, W(texts::EditInvalidDate));
    EXPECT_EQ(Text(Rows()), before);
}

// googletest allows letters, digits and underscores in these names and wants each one unique, so
// the number is used and not the padded contest name. Two rows with the same contest number would
// clash.
INSTANTIATE_TEST_SUITE_P(Contests, EditWindowTest, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<ContestCase>& info) {
                             return "Contest" + std::to_string(info.param.contest);
                         });

// ALARA's EchoLink band: VoIP as the only mode and no frequency.
class EditAlaraTest : public ContestWindowTest {
protected:
    void SetUp() override
    {
        SetUpContest(AlContestNumber, "ALARA                    ", "YL", " 40 m ", "SSB", "2026-11-07 08:00:00");
        Open();
        LogQso("2026-11-07 08:00:00", "VK2ABC", "59025", " 40 m ", "SSB", "M: Ann");
        ContestDbUse use;
        // The log holds this one contact, so the queries in the test need no WHERE clause to find
        // it.
        seq = use.db().ExecuteQuery("SELECT sql_Seq FROM contLog;").GetAsString(0);
    }
    wxString seq;
    ScriptedAsker asker;
};

TEST_F(EditAlaraTest, EchoLinkBandOffersVoipOnlyAndStoresItsMhzLabel)
{
    WhenEditorOpens([](EditDialog& d) {
        ASSERT_EQ(d.modeChoice->GetCount(), 4u);
        // Gives the frequency field something to lose, so that the empty field after the band
        // change shows that it was cleared.
        d.freqField->ChangeValue(W("7.1M"));
        ChooseText(d.bandChoice, W(" E/Lnk"));
        ASSERT_EQ(d.modeChoice->GetCount(), 1u);
        EXPECT_EQ(d.modeChoice->GetStringSelection(), W("VoIP"));
        EXPECT_FALSE(d.freqField->IsEnabled());
        EXPECT_TRUE(d.freqField->GetValue().empty());
        // Back to a radio band: the contact was not loaded on EchoLink, so
        // VoIP stays the only mode.
        ChooseText(d.bandChoice, W(" 20 m "));
        EXPECT_EQ(d.modeChoice->GetCount(), 1u);
        ChooseText(d.bandChoice, W(" E/Lnk"));
        Click(d.saveRecalcButton);
    });
    EXPECT_EQ(EditContact(frame, seq, W("YL")), EditSaved);
    ContestDbUse use;
    wxSQLite3ResultSet rs = use.db().ExecuteQuery("SELECT sql_Band, sql_Mode, sql_iBand, sql_Freq FROM contLog;");
    ASSERT_TRUE(rs.NextRow());
    EXPECT_EQ(rs.GetAsString(0), W(" E/Lnk"));
    // The choice shows "VoIP", but the mode column keeps three characters, so "VoI" is what comes
    // back.
    EXPECT_EQ(rs.GetAsString(1), W("VoI"));
    EXPECT_EQ(rs.GetAsString(2), W("400000"));
    // The cleared frequency is stored as one blank, not as an empty text.
    EXPECT_EQ(rs.GetAsString(3), W(" "));
}

// The station log, the key that is not in the log, and the entry the log
// review calls.
class EditStationLogTest : public ContestWindowTest {
protected:
    void SetUp() override
    {
        SetUpContest(SlContestNumber, "Station Log              ", "H F/Open", " 20 m ", "SSB", "2026-03-01 10:00:00");
        Open();
        ContestDbUse use;
        // The contact goes straight into the table, which lets its start and end differ: 23:50 and
        // 23:55, just before midnight, as the test of the saved times needs. Its key comes back
        // through `seq`.
        InsertContactColumns(use.db(),
                             {{"sql_Seq", wxEmptyString},
                              {"sql_zDTime", W("2026-03-01 23:55:00")},
                              {"sql_bDTime", W("2026-03-01 23:50:00")},
                              {"sql_Band", W(" 20 m ")},
                              {"sql_Mode", W("SSB")},
                              {"sql_callSign", W("VK2ABC")},
                              {"sql_rptSent", W("59")},
                              {"sql_rptRcvd", W("59")},
                              {"sql_Name", W("first")}},
                             1000, &seq);
    }
    wxString seq;
    ScriptedAsker asker;
};

TEST_F(EditStationLogTest, SaveOnlyWritesTheStartAndEndTimesAndTheComment)
{
    WhenEditorOpens([](EditDialog& d) {
        EXPECT_EQ(d.saveRecalcButton, nullptr);
        EXPECT_EQ(d.startDateField->GetValue(), W("2026-03-01"));
        EXPECT_EQ(d.startTimeField->GetValue(), W("23:50:00"));
        EXPECT_EQ(d.timeField->GetValue(), W("23:55:00"));
        SnapEditor(d, "edit_27");
        // The date field stays at 2026-03-01 while the end time, 00:10, is now earlier than the
        // start, 23:50. The end must then fall on the next day, which is why the query at the end
        // looks for 2026-03-02 00:10:00.
        d.timeField->ChangeValue(W("00:10:00"));
        // The station log accepts a plus sign in a report. ChangeValue bypasses the keyboard, so
        // this checks what the save lets through and not what can be typed.
        d.rptRcvdField->ChangeValue(W("59+20"));
        // The comment has both kinds of quote, and both must come back from the log unchanged.
        Type(d.nameCmntField, W("Met at Cote d'Ivoire \"hamfest\""));
        Click(d.saveOnlyButton);
    });
    EXPECT_EQ(EditContact(frame, seq, W("H F/Open")), EditSaved);
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].rptRcvd, W("59+20"));
    EXPECT_EQ(rows[0].name, W("Met at Cote d'Ivoire \"hamfest\""));
    ContestDbUse use;
    EXPECT_EQ(use.db().ExecuteScalar("SELECT count(*) FROM contLog WHERE sql_zDTime = '2026-03-02 00:10:00';"), 1);
}

// Delete asks in the program's own message box with No as the default: an
// Enter typed through the X server keeps the contact.
TEST_F(EditStationLogTest, EnterOnTheDeleteQuestionKeepsTheContact)
{
    // The scripted asker would answer without opening a box, so a real one takes its place. It is
    // a local object known to the program by its address, so the fixture's asker has to be put
    // back before the test ends.
    MessageBoxAsker boxes;
    SetAsker(&boxes);
    bool pressed = false;
    wxString box;
    WhenEditorOpens([&pressed, &box](EditDialog& d) {
        // Set up before the click, because the click does not return until the box has been
        // answered.
        KeyIntoNextBox enter(WXK_RETURN, &d);
        Click(d.deleteButton);
        pressed = enter.pressed;
        box = enter.boxText;
    });
    EditContact(frame, seq, W("H F/Open"));
    SetAsker(&asker);
    // Without this check the test would also pass if no key had reached the box, since the contact
    // would be kept in that case too.
    EXPECT_TRUE(pressed);
    EXPECT_EQ(box, W(texts::EditDeleteCaption));
    ASSERT_EQ(Rows().size(), 1u);
    EXPECT_EQ(Rows()[0].call, W("VK2ABC"));
}

TEST_F(EditStationLogTest, AStoredBandOutsideTheListIsOfferedAndKept)
{
    {
        ContestDbUse use;
        // No WHERE clause is needed with a single contact in the log. The band is a text that the
        // editor's own list does not have.
        wxSQLite3Statement st = use.db().PrepareStatement("UPDATE contLog SET sql_Band = ?, sql_Mode = ?;");
        st.Bind(1, W("=>1 mm"));
        st.Bind(2, W("RTTY"));
        st.ExecuteUpdate();
    }
    WhenEditorOpens([](EditDialog& d) {
        // A choice can select nothing but strings it holds, so reading this text back shows that
        // the editor added the stored band to its list. The save then goes through untouched and
        // must write the same two values.
        EXPECT_EQ(d.bandChoice->GetStringSelection(), W("=>1 mm"));
        EXPECT_EQ(d.modeChoice->GetStringSelection(), W("RTTY"));
        Click(d.saveOnlyButton);
    });
    EXPECT_EQ(EditContact(frame, seq, W("H F/Open")), EditSaved);
    EXPECT_EQ(Rows().at(0).band, W("=>1 mm"));
    EXPECT_EQ(Rows().at(0).mode, W("RTTY"));
}

TEST_F(EditStationLogTest, ARebuildOpensTheSameContactAgain)
{
    int opened = 0;
    // The lambda refers to itself, which takes a named std::function captured by reference. The
    // variable outlives each use because EditContact below does not return until the second editor
    // has closed.
    std::function<void(EditDialog&)> step = [&opened, &step](EditDialog& d) {
        ++opened;
        EXPECT_EQ(d.callSignField->GetValue(), W("VK2ABC"));
        if (opened == 1) {
            // The next steps are armed before this editor ends, as the second one opens inside the
            // same EditContact call. Once EndModal has run, the first editor no longer passes the
            // IsModal test, so the waiting steps skip it.
            WhenEditorOpens(step);  // the rebuilt editor
            d.EndModal(EditRebuild);
        } else {
            Click(d.cancelButton);
        }
    };
    WhenEditorOpens(step);
    // The caller sees the result of the last editor; the rebuild code of the first stays inside
    // EditContact.
    EXPECT_EQ(EditContact(frame, seq, wxEmptyString), EditCancelled);
    EXPECT_EQ(opened, 2);
}

TEST_F(EditStationLogTest, AKeyNotInTheLogOpensAnEmptyDialog)
{
    const auto before = Text(Rows());
    EditDialog* d = new EditDialog(frame);
    d->LoadQso(W("42"), wxEmptyString);
    // LoadQso builds no controls for a key it cannot find, so there are no buttons to click and
    // the dialog has to be closed by a key.
    EXPECT_TRUE(d->GetChildren().empty());
    // No use of the database may remain open after a load that found nothing.
    EXPECT_EQ(ContestDbUseCount(), 0);
    // Queued before ShowModal so that it runs inside the modal loop, which would otherwise wait
    // for input for good. The Escape event is built by hand and passed straight to the handler.
    d->CallAfter([d] {
        wxKeyEvent esc(wxEVT_CHAR_HOOK);
        esc.m_keyCode = WXK_ESCAPE;
        d->OnCharHook(esc);
    });
    EXPECT_EQ(d->ShowModal(), EditCancelled);
    // A wx window is destroyed through Destroy and not by delete, so that events still pending for
    // it are dealt with first.
    d->Destroy();
    EXPECT_EQ(Text(Rows()), before);
}

}  // namespace

namespace {

// The locator contests' and field days' editor: the activated-locator
// choice, the distance display, the Portable Operations Challenge's fields
// and the Felsk field day's branch list.
class EditLocatorTest : public ContestWindowTest {
protected:
    // Sets up a portable station and logs one contact, whose key goes into `seq`. The default
    // power of 10 is the value the Portable Operations test later expects in the power field.
    void SetUpLog(int contest, const char* name, const char* band, const char* mode, const char* received,
                  const char* comment)
    {
        SetUpContest(contest, name, "Single Op", band, mode, "2026-11-21 10:00:00");
        Config().cf_PortStn = 1;
        Config().cf_DfltTxPwr = 10;
        SetActivatedLocators("QF56OD,QF57AA");
        Open();
        // This contest exchanges no reports, so the received text goes whole into its own field;
        // for the others LogQso takes report and exchange as one text.
        if (contest == PoContestNumber) {
            At("2026-11-21 10:00:00");
            Select(frame->bandBox, band);
            Select(frame->modeBox, mode);
            Enter("VK3AB");
            frame->nmbRcvd->ChangeValue(W(received));
            frame->nameCmnt->ChangeValue(W(comment));
            wxCommandEvent save(wxEVT_BUTTON, IdLogQsoButton);
            frame->OnButtonSave(save);
        } else {
            LogQso("2026-11-21 10:00:00", "VK3AB", received, band, mode, comment);
        }
        ContestDbUse use;
        ASSERT_EQ(use.db().ExecuteScalar("SELECT count(*) FROM contLog;"), 1);
        seq = use.db().ExecuteQuery("SELECT sql_Seq FROM contLog;").GetAsString(0);
    }
    // A column name cannot be bound as a parameter, so it is formatted into the statement; the
    // callers pass fixed names. The value is that of the first row, which suffices in a log with
    // one contact.
    wxString Stored(const char* column)
    {
        ContestDbUse use;
        return use.db().ExecuteQuery(wxString::Format(wxT("SELECT %s FROM contLog;"), column)).GetAsString(0);
    }
    // The cast gives null both for a label that does not exist and for a window of another type,
    // so a test reads an empty text in either case.
    static wxString InfoText(const EditDialog& d)
    {
        auto* label = dynamic_cast<wxStaticText*>(d.infoText);
        return label ? label->GetLabel() : wxString();
    }
    wxString seq;
    ScriptedAsker asker;
};

TEST_F(EditLocatorTest, VhfFieldDayShowsDistanceAndTheActivatedLocators)
{
    SetUpLog(VuContestNumber, "Spr/Sum/Win VHF-UHF", "  2 m ", "SSB", "59001", "QF22LB Jim");
    {
        // A locator no longer in the contest's list.
        ContestDbUse use;
        use.db().ExecuteUpdate("UPDATE contLog SET sql_ALctr = 'QF46XX';");
    }
    WhenEditorOpens([this](EditDialog& d) {
        ASSERT_NE(d.actvLctrChoice, nullptr);
        // The contest's list has two locators; the third entry is the stored QF46XX, added so that
        // opening the editor does not lose it.
        EXPECT_EQ(d.actvLctrChoice->GetCount(), 3u);
        EXPECT_EQ(d.actvLctrChoice->GetStringSelection(), W("QF46XX"));
        EXPECT_EQ(d.bandChoice->GetCount(), 14u);
        EXPECT_EQ(d.modeChoice->GetString(2), W("FM "));
        const wxString shown = InfoText(d);
        EXPECT_TRUE(shown.Contains(W("QF22LB"))) << shown;
        SnapEditor(d, "edit_7");
        ChooseText(d.actvLctrChoice, W("QF56OD"));
        // The distance is measured from the activated locator, so another choice there has to
        // change the text while the worked locator stays the same.
        EXPECT_NE(InfoText(d), shown);
        EXPECT_FALSE(InfoText(d).empty());
        // A 4-character worked locator has no distance to show.
        Type(d.nameCmntField, W("QF22 hill"));
        // The label itself is removed and the pointer set to null, so it has to be read from the
        // dialog afresh after each change.
        EXPECT_EQ(d.infoText, nullptr);
        Click(d.saveOnlyButton);
    });
    EXPECT_EQ(EditContact(frame, seq, W("Single Op")), EditSaved);
    EXPECT_EQ(Stored("sql_ALctr"), W("QF56OD"));
    EXPECT_EQ(Stored("sql_Name"), W("QF22 hill"));
    EXPECT_TRUE(asker.asked.empty());
}

TEST_F(EditLocatorTest, ActivatedLocatorRefusedWhenTheContestHasNone)
{
    SetUpLog(XwContestNumber, "Brenwick Mem VHF-UHF", "  2 m ", "SSB", "59001", "QF22LB Jim");
    {
        ContestDbUse use;
        // Both sources of the choice are emptied, the contact's own locator and the contest's
        // list; either one left in place would put an entry into it.
        use.db().ExecuteUpdate("UPDATE contLog SET sql_ALctr = '';");
        use.db().ExecuteUpdate("UPDATE Contest SET cont_Locators = '';");
    }
    WhenEditorOpens([](EditDialog& d) {
        ASSERT_NE(d.actvLctrChoice, nullptr);
        EXPECT_EQ(d.actvLctrChoice->GetCount(), 0u);
        // The worked locator is still in the comment, but with no activated locator there is no
        // starting point for a distance.
        EXPECT_EQ(d.infoText, nullptr);
        Click(d.saveOnlyButton);
        EXPECT_EQ(d.GetReturnCode(), 0);
        EXPECT_EQ(wxWindow::FindFocus(), d.actvLctrChoice);
        Click(d.cancelButton);
    });
    EXPECT_EQ(EditContact(frame, seq, W("Single Op")), EditCancelled);
    ASSERT_EQ(asker.asked.size(), 1u);
    EXPECT_EQ(asker.asked[0].text, W(texts::EditInvalidActvLctr));
}

TEST_F(EditLocatorTest, PortableOperationsHasNoReportsAndEditsThePower)
{
    SetUpLog(PoContestNumber, "Portable Opr Challenge", " 20 m ", "SSB", "12q", "QF22");
    WhenEditorOpens([](EditDialog& d) {
        EXPECT_EQ(d.rptSentField, nullptr);
        EXPECT_EQ(d.rptRcvdField, nullptr);
        ASSERT_NE(d.txPowerField, nullptr);
        EXPECT_EQ(d.txPowerField->GetValue(), W("10"));
        EXPECT_EQ(d.bandChoice->GetCount(), 5u);
        EXPECT_EQ(d.modeChoice->GetCount(), 3u);
        TypeInto(d.txPowerField, "2x5");  // digits only
        EXPECT_EQ(d.txPowerField->GetValue(), W("25"));
        Type(d.nmbRcvdField, W("7P"));
        Click(d.saveRecalcButton);
    });
    EXPECT_EQ(EditContact(frame, seq, W("Single Op")), EditSaved);
    EXPECT_EQ(Stored("sql_txPower"), W("25"));
    // The digits are padded to four and the letter is kept behind them, so "7P" becomes "0007P".
    EXPECT_EQ(Stored("sql_nmbRcvd"), W("0007P"));
    // Holds the points as \"Save && Recalc\" left them, to compare with those of a full re-score.
    const wxString points = Stored("sql_Points");
    RunScanDups(DescriptorOf(PoContestNumber), wxT("All"));
    EXPECT_EQ(Stored("sql_Points"), points);
}

TEST_F(EditLocatorTest, FelskBranchListFollowsTheCall)
{
    SetUpContest(WqContestNumber, "Felsk Mem FD             ", "Single Tx", " 80 m ", "CW ", "2026-02-28 03:00:00");
    Open();
    // The text is report 599, serial 001 and, after the slash, branch 12.
    LogQso("2026-02-28 03:01:00", "ZL1AB", "599001/12", " 80 m ", "CW ");
    {
        ContestDbUse use;
        seq = use.db().ExecuteQuery("SELECT sql_Seq FROM contLog;").GetAsString(0);
    }
    WhenEditorOpens([](EditDialog& d) {
        ASSERT_NE(d.pickList, nullptr);
        EXPECT_EQ(d.pickList->GetCount(), 91u);
        EXPECT_EQ(d.bandChoice->GetCount(), 2u);
        EXPECT_EQ(d.nmbRcvdField->GetValue(), W("001/12"));
        // The pick replaces the part after the slash and leaves the serial alone, so 001/12
        // becomes 001/02.
        Choose(d.pickList, 2);  // "02    Auckland ARC"
        EXPECT_EQ(d.nmbRcvdField->GetValue(), W("001/02"));
        Click(d.saveOnlyButton);
    });
    EXPECT_EQ(EditContact(frame, seq, W("Single Tx")), EditSaved);
    EXPECT_EQ(Stored("sql_nmbRcvd"), W("001/02"));

    // Another country's call loses the list and the branch.
    WhenEditorOpens([](EditDialog& d) {
        // The second edit starts from the saved 001/02. Typing a VK call takes the pick list away,
        // so its pointer is null, and cuts the slash and branch from the exchange.
        TypeInto(d.callSignField, "vk2abc");
        EXPECT_EQ(d.pickList, nullptr);
        EXPECT_EQ(d.nmbRcvdField->GetValue(), W("001"));
        Click(d.saveOnlyButton);
    });
    EXPECT_EQ(EditContact(frame, seq, W("Single Tx")), EditSaved);
    EXPECT_EQ(Stored("sql_nmbRcvd"), W("001"));
    EXPECT_EQ(Stored("sql_callSign"), W("VK2ABC"));
}

TEST_F(EditLocatorTest, TarquellFieldDayDistanceFromTheStationsLocator)
{
    SetUpContest(ZqContestNumber, "Tarquell Field Day       ", "VHF-UHF/All Mode ", "  2 m ", "SSB",
                 "2026-03-07 02:00:00");
    // These settings are in place before the window opens. The distance here starts from the
    // station's own locator, not from one chosen in the editor.
    Config().cf_VkStn = 1;
    Config().cf_BandRange = 1;  // VHF and up
    SetField(Config().cf_ActvLctr, wxT("QF56OD"));
    Open();
    LogQso("2026-03-07 02:00:00", "VK3ABC", "59001", "  2 m ", "SSB", "QF22LB big hill");
    {
        ContestDbUse use;
        seq = use.db().ExecuteQuery("SELECT sql_Seq FROM contLog;").GetAsString(0);
    }
    WhenEditorOpens([](EditDialog& d) {
        EXPECT_EQ(d.bandChoice->GetCount(), 14u);
        EXPECT_EQ(d.modeChoice->GetCount(), 5u);
        EXPECT_TRUE(InfoText(d).Contains(W("QF22LB"))) << InfoText(d);
        Type(d.nameCmntField, W("QF22 hill"));
        EXPECT_EQ(d.infoText, nullptr);
        Type(d.nmbRcvdField, W("7P"));
        Click(d.saveRecalcButton);
    });
    EXPECT_EQ(EditContact(frame, seq, W("VHF-UHF/All Mode ")), EditSaved);
    // Three digits and the letter are stored here, so the same "7P" that Portable Operations turns
    // into "0007P" becomes "007P".
    EXPECT_EQ(Stored("sql_nmbRcvd"), W("007P"));
    // The comment now has a four-character locator, which gives no heading. Trimming lets a blank
    // and an empty column both pass.
    EXPECT_EQ(wxString(Stored("sql_Heading")).Trim(true), W(""));
}

}  // namespace

// SP DX from outside Poland: the province list is open, with the stored
// province selected, for a Polish contact and closed for another; a pick
// writes its letter and "Save && Recalc" moves the mark.
class EditSpTest : public ContestWindowTest {
protected:
    void SetUp() override
    {
        SetUpContest(SpContestNumber, "Polish DX                ", "All Bands", " 20 m ", "SSB",
                     "2026-04-04 16:00:00");
        ASSERT_NO_FATAL_FAILURE(SetUpDxStation("DL1OWN", "Fed. Rep. of Germany", "Eu", "MIX"));
        SetField(Config().cf_PolandName, W("Poland (Eu)"));
        Config().cf_SpStn = 0;
        Open();
        // The report 59 is followed by the province letter, so this contact opens with province B
        // selected. The second contact, with a German call, has to show the list closed.
        LogQso("2026-04-04 16:00:00", "SP5ABC", "59B", " 20 m ", "SSB");
        LogQso("2026-04-04 16:01:00", "DL1AA", "59C", " 20 m ", "SSB");
        ContestDbUse use;
        wxSQLite3ResultSet rs = use.db().ExecuteQuery("SELECT sql_Seq FROM contLog ORDER BY sql_rowId;");
        while (rs.NextRow())
            seqs.push_back(rs.GetAsString(0));
        ASSERT_EQ(seqs.size(), 2u);
    }
    // Reads the first contact in the log, the Polish one, whichever of the two was edited last.
    wxString Stored(const char* column)
    {
        ContestDbUse use;
        return use.db()
            .ExecuteQuery(wxString::Format(wxT("SELECT %s FROM contLog ORDER BY sql_rowId;"), column))
            .GetAsString(0);
    }
    std::vector<wxString> seqs;
    ScriptedAsker asker;
};

TEST_F(EditSpTest, ProvinceListFollowsTheCountryAndThePickIsSaved)
{
    WhenEditorOpens([](EditDialog& d) {
        ASSERT_NE(d.pickList, nullptr);
        EXPECT_EQ(d.pickList->GetCount(), 17u);
        EXPECT_TRUE(d.pickList->IsEnabled());
        EXPECT_EQ(d.pickList->GetStringSelection(), W("B  Lubuskie"));
        EXPECT_TRUE(d.modeChoice->IsEnabled());
        EXPECT_EQ(d.nmbRcvdField->GetValue(), W("B"));
        EXPECT_EQ(d.nmbRcvdField->GetToolTipText(), W(texts::EditSpRcvdTip));
        Choose(d.pickList, 7);  // "K  Podkarpackie"
        // The letter in front of the picked entry replaces the old one in the received field.
        EXPECT_EQ(d.nmbRcvdField->GetValue(), W("K"));
        Click(d.saveRecalcButton);
    });
    EXPECT_EQ(EditContact(frame, seqs[0], W("All Bands")), EditSaved);
    EXPECT_EQ(Stored("sql_nmbRcvd"), W("K"));
    // The mark has moved from B to K along with the received letter, which shows that the re-score
    // ran and not just the save.
    EXPECT_EQ(Stored("sql_nPref"), W("K"));

    WhenEditorOpens([](EditDialog& d) {
        ASSERT_NE(d.pickList, nullptr);
        EXPECT_FALSE(d.pickList->IsEnabled());
        // These steps close nothing, so WhenEditorOpens cancels the editor, and that is the result
        // expected below.
        SnapEditor(d, "edit_spdx");
    });
    EXPECT_EQ(EditContact(frame, seqs[1], W("All Bands")), EditCancelled);
}

// IARU HF: the mode choice opens when the station works both modes and
// stays closed in a one-mode entry.  A contact moved from CW to phone is
// asked for each report in two digits before anything is written, and keeps
// its zone.
class EditIaruTest : public ContestWindowTest {
protected:
    // The station's mode is a parameter because it decides whether the mode choice is open. The
    // contact is the same in both tests: CW, report 599 and zone 45.
    void SetUpStation(const char* mode)
    {
        SetUpContest(IaContestNumber, "IARU HF                  ", "Single Op", " 20 m ", "CW ",
                     "2026-07-11 12:00:00");
        ASSERT_NO_FATAL_FAILURE(SetUpDxStation("DL1OWN", "Fed. Rep. of Germany", "Eu", mode));
        SetField(Config().cf_ItuZone, W("28"));
        Open();
        LogQso("2026-07-11 12:00:00", "JA1ABC", "59945", " 20 m ", "CW ");
        ContestDbUse use;
        seq = use.db().ExecuteQuery("SELECT sql_Seq FROM contLog;").GetAsString(0);
    }
    wxString Stored(const char* column)
    {
        ContestDbUse use;
        return use.db().ExecuteQuery(wxString::Format(wxT("SELECT %s FROM contLog;"), column)).GetAsString(0);
    }
    wxString seq;
    ScriptedAsker asker;
};

TEST_F(EditIaruTest, OneModeEntryKeepsTheModeChoiceClosed)
{
    // An ASSERT that fails in the helper would leave only the helper, so the macro ends the test
    // as well.
    ASSERT_NO_FATAL_FAILURE(SetUpStation("CW "));
    WhenEditorOpens([](EditDialog& d) {
        ASSERT_NE(d.modeChoice, nullptr);
        EXPECT_FALSE(d.modeChoice->IsEnabled());
        EXPECT_EQ(d.modeChoice->GetStringSelection(), W("CW "));
    });
    EXPECT_EQ(EditContact(frame, seq, W("Single Op")), EditCancelled);
}

TEST_F(EditIaruTest, BothModesEntryChangesTheModeAfterAskingForEachReport)
{
    ASSERT_NO_FATAL_FAILURE(SetUpStation("MIX"));
    ASSERT_EQ(Stored("sql_nmbRcvd"), W("45"));
    // Read before the edit, so that the end of the test can show that the country stayed as it
    // was.
    const wxString storedCountry = Stored("sql_Country");
    WhenEditorOpens([this](EditDialog& d) {
        ASSERT_NE(d.modeChoice, nullptr);
        EXPECT_TRUE(d.modeChoice->IsEnabled());
        SnapEditor(d, "edit_iaru");
        ChooseText(d.modeChoice, W("SSB"));
        // The sent report is still 599, three digits, while SSB wants two, so this first save is
        // refused.
        Click(d.saveOnlyButton);
        EXPECT_EQ(d.GetReturnCode(), 0);
        ASSERT_EQ(asker.asked.size(), 1u);
        EXPECT_EQ(asker.asked[0].text, W(texts::EditModeSentRs));
        EXPECT_EQ(wxWindow::FindFocus(), d.rptSentField);
        TypeInto(d.rptSentField, "59");
        Click(d.saveOnlyButton);
        EXPECT_EQ(d.GetReturnCode(), 0);
        // Each refused save adds one message. The sent report is now in order, so the second
        // refusal is about the received one, and the third save has nothing left to ask.
        ASSERT_EQ(asker.asked.size(), 2u);
        EXPECT_EQ(asker.asked[1].text, W(texts::EditModeRcvdRs));
        EXPECT_EQ(wxWindow::FindFocus(), d.rptRcvdField);
        TypeInto(d.rptRcvdField, "57");
        Click(d.saveOnlyButton);
        EXPECT_EQ(d.GetReturnCode(), EditSaved) << asker.asked.back().text;
    });
    EXPECT_EQ(EditContact(frame, seq, W("Single Op")), EditSaved);
    EXPECT_EQ(Stored("sql_Mode"), W("SSB"));
    EXPECT_EQ(Stored("sql_rptSent"), W("59"));
    EXPECT_EQ(Stored("sql_rptRcvd"), W("57"));
    EXPECT_EQ(Stored("sql_nmbRcvd"), W("45"));
    EXPECT_EQ(Stored("sql_Country"), storedCountry);
}
