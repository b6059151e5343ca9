// The review dialog over contacts logged through the main window, its
// commands through installed stand-in dialogs, the contest notes through
// the real viewer, the viewer's own buttons and keys, and "View Your
// Additions" of the prefix dialog.
#include "review/fileview_ui.h"
#include "review/review_commands.h"
#include "review/review_hooks.h"
#include "review/view_ui.h"

#include "contests/aadxc.h"
#include "contests/contest_table.h"
#include "contests/contest_window_ui.h"
#include "contests/memlc.h"
#include "contests/pocc.h"
#include "contests/rdc.h"
#include "contests/sacc.h"
#include "core/contest_schema.h"
#include "core/cty_import.h"
#include "core/dxprfx_ui.h"
#include "core/file_replace.h"
#include "support/operator_events_ui.h"
#include "support/quon_frame_test_access_ui.h"
#include "support/screenshot_ui.h"

#include <wx/button.h>
#include <wx/grid.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

using namespace testing_support;

namespace {

// The viewer shown modally at the moment (null when none).
OutFileView* OpenViewer()
{
    // The test of IsModal matters because a viewer that was built but is not running a modal loop
    // must not be taken for the one on screen.
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* viewer = dynamic_cast<OutFileView*>(window))
            if (viewer->IsModal())
                return viewer;
    return nullptr;
}

// Hands a character-hook event straight to the window's handler, so the result does not depend on
// which window has the keyboard focus.
void PressKey(wxWindow* window, int key)
{
    wxKeyEvent press(wxEVT_CHAR_HOOK);
    press.m_keyCode = key;
    press.SetEventObject(window);
    window->GetEventHandler()->ProcessEvent(press);
}

// Runs the review dialog against a real main window and contest database. The dialogs it would
// open are replaced through the static ReviewHooks, which outlive a test, so TearDown has to clear
// them.
class ReviewWindowTest : public ContestWindowTest {
protected:
    void SetUp() override
    {
        // The bell is counted instead of rung. The lambda holds this fixture's address, so it must
        // be replaced before the fixture is destroyed.
        ViewDialog::ringBell = [this] { ++bells; };
    }
    void TearDown() override
    {
        ViewDialog::ringBell = [] { wxBell(); };
        // The installed lambdas often capture locals of the test body by reference. Those are gone
        // by now, so the hooks are emptied before the base class closes its windows.
        ReviewHooks::editContact = nullptr;
        ReviewHooks::cabrilloDialog = nullptr;
        ReviewHooks::adifDialog = nullptr;
        ReviewHooks::SetTextLogDialog(DescriptorOf(11), nullptr);
        ContestWindowTest::TearDown();
    }
    // Remembrance Day with three contacts logged through the main window.
    void LogThree()
    {
        // Two phone contacts and one CW contact, on three bands, already in time order. The tests
        // rely on this: the phone filter gives 2 rows, and order by call gives VK3ABC, VK4XYZ,
        // ZL1AAA.
        SetUpContest(1, "Remembrance Day", "Single Op All Band", " 40 m ", "SSB", "2026-08-15 08:00:00");
        Open();
        LogQso("2026-08-15 08:01:00", "VK3ABC", "59002", " 40 m ", "SSB");
        LogQso("2026-08-15 08:02:00", "ZL1AAA", "599003", " 20 m ", "CW ");
        LogQso("2026-08-15 08:03:00", "VK4XYZ", "59004", " 80 m ", "SSB");
    }
    wxString CellText(ViewDialog& dialog, int row, int col) { return dialog.grid->GetCellValue(row, col); }
    void AddContestRow(const wxString& notes)
    {
        wxSQLite3Database* db = OpenContestTable();
        // The insert only makes sure that row 1 exists, because an UPDATE on a missing row changes
        // nothing and reports no error. OR IGNORE leaves a row that is already there alone.
        db->ExecuteUpdate("INSERT OR IGNORE INTO Contest (cont_RowId) VALUES (1);");
        wxSQLite3Statement st = db->PrepareStatement("UPDATE Contest SET cont_Notes = ? WHERE cont_RowId = 1;");
        const std::string bytes(notes.utf8_str());
        // Bound as a blob, so the line ends reach the table byte for byte. The string is a named
        // local because the pointer into it must stay valid until the statement has run.
        st.Bind(1, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
        st.ExecuteUpdate();
        FreeContestDb();
    }
    std::string StoredNotes()
    {
        ContestDbUse use;
        wxSQLite3ResultSet rows = use.db().ExecuteQuery("SELECT cont_Notes FROM Contest WHERE cont_RowId = 1;");
        int length = 0;
        // A missing row and a NULL column both end as an empty string here, so a test that expects
        // "kept" or real lines fails in either case.
        const unsigned char* blob = rows.NextRow() ? rows.GetBlob(0, length) : nullptr;
        return blob ? std::string(reinterpret_cast<const char*>(blob), static_cast<std::size_t>(length)) : "";
    }

    int bells = 0;
};

}  // namespace

TEST_F(ReviewWindowTest, ViewLogShowsTheLogAndKeepsTheRow)
{
    LogThree();
    ViewDialog dialog(frame);
    dialog.DoView();
    // DoView starts the fill on another thread. FinishFill completes it, so the row counts and
    // cells below are not read too early.
    dialog.FinishFill();
    EXPECT_EQ(dialog.GetTitle(), wxT("View Contest Log"));
    ASSERT_NE(dialog.grid, nullptr);
    ASSERT_EQ(dialog.grid->GetNumberRows(), 3);
    EXPECT_EQ(dialog.Shown().RowCount(), 3u);
    EXPECT_EQ(CellText(dialog, 0, 4), wxT("    VK3ABC"));
    EXPECT_EQ(CellText(dialog, 0, 0), wxT("2026-08-15"));
    // The date appears on the first row of a day only; the second contact, on the same day, leaves
    // it blank.
    EXPECT_EQ(CellText(dialog, 1, 0), wxT(""));
    EXPECT_EQ(dialog.grid->GetColLabelValue(2), wxT("Freq/\nBand"));
    {
        ContestDbUse use;
        // The expected score is worked out afresh from the same database, so the dialog's figure
        // must agree with the contest's own scoring.
        EXPECT_EQ(dialog.claimedScore, RdScore(use.db()));
    }
    ASSERT_NE(dialog.outputButton, nullptr);
    EXPECT_EQ(dialog.outputButton->GetLabel(), wxT("Exp. Cabrillo Log"));
    EXPECT_FALSE(dialog.outputButton->IsEnabled());  // no Cabrillo dialog installed
    EXPECT_FALSE(dialog.editButton->IsEnabled());    // no contact editor installed
    EXPECT_EQ(dialog.contactsBox->GetStringSelection(), wxT("All"));
    EXPECT_EQ(dialog.orderBox->GetStringSelection(), wxT("Time"));

    // Order by call with the cursor in the call column: the first row, same column.
    dialog.grid->SetGridCursor(2, 4);
    PickRadio(dialog.orderBox, 2);
    dialog.FinishFill();
    EXPECT_EQ(CellText(dialog, 0, 4), wxT("    VK3ABC"));
    EXPECT_EQ(CellText(dialog, 2, 4), wxT("    ZL1AAA"));
    EXPECT_EQ(dialog.grid->GetGridCursorRow(), 0);
    EXPECT_EQ(dialog.grid->GetGridCursorCol(), 4);
    // A filter: phone contacts only, the cursor again on the first row.
    dialog.grid->SetGridCursor(1, 3);
    // The choices of this box are used by position: 0 is CW, 1 phone, 2 "Dg" and 3 all. Phone
    // leaves the two SSB contacts of LogThree.
    PickRadio(dialog.contactsBox, 1);
    dialog.FinishFill();
    EXPECT_EQ(dialog.grid->GetNumberRows(), 2);
    EXPECT_EQ(dialog.Shown().RowCount(), 2u);
    EXPECT_EQ(dialog.grid->GetGridCursorRow(), 0);
    EXPECT_EQ(dialog.grid->GetGridCursorCol(), 3);
    PickRadio(dialog.contactsBox, 2);  // "Dg": nothing
    dialog.FinishFill();
    // An empty result must empty the grid and the shown data together, since the row on the screen
    // is used to look up a contact's sequence number.
    EXPECT_EQ(dialog.grid->GetNumberRows(), 0);
    EXPECT_TRUE(dialog.Shown().RowCount() == 0);
    PickRadio(dialog.contactsBox, 3);
    dialog.FinishFill();
    EXPECT_EQ(dialog.grid->GetNumberRows(), 3);
}

TEST_F(ReviewWindowTest, ViewLogButtonOpensTheReviewThenClears)
{
    LogThree();
    // Half a call is left in the entry field so that the check at the end can tell whether it was
    // cleared after the review closed.
    frame->callSign->ChangeValue(wxT("VK7AB"));
    // -1 stays if no modal review was found, and -2 means it was found without a grid. Both differ
    // from an empty log's 0.
    int rows = -1;
    // Queued before the click, because the click does not return until the review closes. The
    // modal loop runs this, and the Esc in it is what lets the test go on.
    frame->CallAfter([&] {
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* review = dynamic_cast<ViewDialog*>(window))
                if (review->IsModal()) {
                    review->FinishFill();
                    rows = review->grid ? review->grid->GetNumberRows() : -2;
                    PressKey(review, WXK_ESCAPE);
                }
    });
    Click(FrameControls(frame).ViewLogButton());
    EXPECT_EQ(rows, 3);
    EXPECT_EQ(frame->callSign->GetValue(), wxT(""));
}

TEST_F(ReviewWindowTest, EditThroughTheInstalledEditor)
{
    LogThree();
    std::vector<wxString> edited;
    int result = 5100;
    ReviewHooks::editContact = [&](wxWindow*, const wxString& seq, const wxString& category) {
        edited.push_back(seq + wxT("|") + category);
        // The contact is really deleted here, as the dialog reads the log again afterwards and
        // would otherwise still show three rows.
        if (result == 5031) {  // the editor deletes the contact
            ContestDbUse use;
            wxSQLite3Statement st = use.db().PrepareStatement("DELETE FROM contLog WHERE sql_Seq = ?;");
            st.Bind(1, seq);
            st.ExecuteUpdate();
        }
        return result;
    };
    ViewDialog dialog(frame);
    dialog.DoView();
    dialog.FinishFill();
    ASSERT_TRUE(dialog.editButton->IsEnabled());
    dialog.grid->SetGridCursor(1, 5);
    Click(dialog.editButton);
    dialog.FinishFill();
    ASSERT_EQ(edited.size(), 1u);
    // The editor is given the sequence number of the cursor's row, not the row number, along with
    // the category the contest was set up with.
    EXPECT_EQ(edited[0], dialog.Shown().Seq(1) + wxT("|Single Op All Band"));
    EXPECT_EQ(dialog.grid->GetGridCursorRow(), 1);
    EXPECT_EQ(dialog.grid->GetGridCursorCol(), 5);

    // Deleted: the grid is refilled, the cursor on the row that moved up.
    result = 5031;
    // The cursor is still on row 1, ZL1AAA. Once that is deleted VK4XYZ moves from row 2 to row 1,
    // so a cursor kept at row 1 lands on it.
    Click(dialog.editButton);
    dialog.FinishFill();
    EXPECT_EQ(dialog.grid->GetNumberRows(), 2);
    EXPECT_EQ(dialog.grid->GetGridCursorRow(), 1);
    EXPECT_EQ(CellText(dialog, 1, 4), wxT("    VK4XYZ"));
    EXPECT_EQ(bells, 0);

    // A double click edits the contact under it.
    result = 5101;
    // The event names row 0 while the cursor was left on row 1. The sequence number checked below
    // therefore shows that the clicked row is edited, not the cursor's.
    wxGridEvent dclick(dialog.grid->GetId(), wxEVT_GRID_CELL_LEFT_DCLICK, dialog.grid, 0, 2);
    dialog.grid->GetEventHandler()->ProcessEvent(dclick);
    dialog.FinishFill();
    ASSERT_EQ(edited.size(), 3u);
    EXPECT_EQ(edited[2], dialog.Shown().Seq(0) + wxT("|Single Op All Band"));

    // A filter that shows nothing: Edit only rings the bell.
    PickRadio(dialog.contactsBox, 2);
    dialog.FinishFill();
    Click(dialog.editButton);
    dialog.FinishFill();
    // Still 3, from two button clicks and one double click: with no row to edit the hook must not
    // be called at all.
    EXPECT_EQ(edited.size(), 3u);
    EXPECT_EQ(bells, 1);
}

// The fill made on another thread reaches the grid by itself: at the
// open, after two choices made one after the other (the later one is
// shown), and after an edit (the edited row, the cursor kept).
TEST_F(ReviewWindowTest, FillMadeAsideReachesTheGrid)
{
    LogThree();
    // Renames the contact to a call that sorts before the others, so the refill after the edit has
    // to change the order of the rows.
    ReviewHooks::editContact = [](wxWindow*, const wxString& seq, const wxString&) {
        ContestDbUse use;
        wxSQLite3Statement st = use.db().PrepareStatement(
            "UPDATE contLog SET sql_callSign = 'VK2QQ', sql_homeSign = 'VK2QQ' WHERE sql_Seq = ?;");
        st.Bind(1, seq);
        st.ExecuteUpdate();
        return 5100;
    };
    ViewDialog dialog(frame);
    // Only pumps events and never calls FinishFill, so the rows must arrive through the event loop
    // as they do for an operator. The limit of 400 rounds ends the wait if a fill gets stuck.
    auto waitForFill = [&dialog] {
        for (int i = 0; i < 400 && dialog.Filling(); ++i)
            PumpEvents(10);
        ASSERT_FALSE(dialog.Filling());
    };
    dialog.DoView();
    ASSERT_NE(dialog.grid, nullptr);
    waitForFill();
    ASSERT_EQ(dialog.grid->GetNumberRows(), 3);
    EXPECT_EQ(CellText(dialog, 0, 4), wxT("    VK3ABC"));
    EXPECT_EQ(CellText(dialog, 1, 4), wxT("    ZL1AAA"));
    EXPECT_EQ(CellText(dialog, 2, 4), wxT("    VK4XYZ"));
    {
        ContestDbUse use;
        EXPECT_EQ(dialog.claimedScore, RdScore(use.db()));
    }

    // No wait between the two choices: the second must replace the first fill, and still keep the
    // order by call that the first one asked for.
    PickRadio(dialog.orderBox, 2);     // by call
    PickRadio(dialog.contactsBox, 1);  // then phone only, asked while the first is made
    waitForFill();
    ASSERT_EQ(dialog.grid->GetNumberRows(), 2);
    EXPECT_EQ(CellText(dialog, 0, 4), wxT("    VK3ABC"));
    EXPECT_EQ(CellText(dialog, 1, 4), wxT("    VK4XYZ"));

    // Row 1 is VK4XYZ in this filter and order. After the edit it sorts to row 0 as VK2QQ, while
    // the cursor stays at position 1, which now holds VK3ABC.
    dialog.grid->SetGridCursor(1, 4);
    Click(dialog.editButton);
    waitForFill();
    ASSERT_EQ(dialog.grid->GetNumberRows(), 2);
    EXPECT_EQ(CellText(dialog, 0, 4), wxT("    VK2QQ"));  // first by call now
    EXPECT_EQ(CellText(dialog, 1, 4), wxT("    VK3ABC"));
    EXPECT_EQ(dialog.grid->GetGridCursorRow(), 1);
    EXPECT_EQ(dialog.grid->GetGridCursorCol(), 4);
}

TEST_F(ReviewWindowTest, EscRightClickAndCloseEndTheReview)
{
    LogThree();
    for (int way = 0; way < 3; ++way) {
        ViewDialog dialog(frame);
        dialog.DoView();
        // Runs once ShowModal has started its loop. The dialog can be captured by reference
        // because ShowModal returns before it goes out of scope at the end of the pass.
        dialog.CallAfter([&dialog, way] {
            if (way == 0) {
                PressKey(&dialog, WXK_ESCAPE);
            } else if (way == 1) {
                wxMouseEvent up(wxEVT_RIGHT_UP);
                up.SetEventObject(&dialog);
                dialog.GetEventHandler()->ProcessEvent(up);
            } else {
                PressKey(&dialog, WXK_F1);  // help only: the review stays
                EXPECT_TRUE(dialog.IsModal());
                Click(dialog.closeButton);
            }
        });
        // All three ways must give the same code, since the caller sees nothing else of how the
        // review ended. The way is printed on failure to tell the passes apart.
        EXPECT_EQ(dialog.ShowModal(), 5101) << way;
    }
}

TEST_F(ReviewWindowTest, EmptyLogReadOnlyAndRemoteStation)
{
    SetUpContest(1, "Remembrance Day", "Single Op All Band", " 40 m ", "SSB", "2026-08-15 08:00:00");
    Open();
    int edits = 0;
    // The comma expression counts the call and then returns 5100, so a call made by mistake shows
    // up in edits.
    ReviewHooks::editContact = [&](wxWindow*, const wxString&, const wxString&) { return ++edits, 5100; };
    ReviewHooks::cabrilloDialog = [](wxWindow*, const ContestDescriptor&, int) { return 5101; };
    {
        ViewDialog dialog(frame);
        dialog.DoView();
        dialog.FinishFill();
        EXPECT_EQ(dialog.grid->GetNumberRows(), 0);
        // The columns are there even with no contacts, so the empty log still gets its headings.
        EXPECT_EQ(dialog.grid->GetNumberCols(), 9);
        EXPECT_TRUE(dialog.outputButton->IsEnabled());
        EXPECT_TRUE(dialog.notesButton->IsEnabled());
        Click(dialog.editButton);
        dialog.FinishFill();
        // With no row under the cursor, Edit rings once and stops before the hook. The count is
        // checked again further down to show that nothing rings after this.
        EXPECT_EQ(bells, 1);
        EXPECT_EQ(edits, 0);
        PickRadio(dialog.contactsBox, 0);
        dialog.FinishFill();
        // Output is offered only while all contacts are shown. A filtered view turns it off, and
        // choosing "All" turns it on again, as the next check shows.
        EXPECT_FALSE(dialog.outputButton->IsEnabled());
        PickRadio(dialog.contactsBox, 3);
        dialog.FinishFill();
        EXPECT_TRUE(dialog.outputButton->IsEnabled());
    }
    LogQso("2026-08-15 08:01:00", "VK3ABC", "59002", " 40 m ", "SSB");
    // Both settings are changed before the second dialog is built, because the button states are
    // checked straight after its first fill.
    Config().cf_ReadOnly = 1;
    SetField(Config().cf_DbType, wxT("Rmte"));
    {
        ViewDialog dialog(frame);
        dialog.DoView();
        dialog.FinishFill();
        EXPECT_FALSE(dialog.editButton->IsEnabled());
        // The double click does not go through the Edit button, so it needs its own check that a
        // read-only log cannot be edited.
        wxGridEvent dclick(dialog.grid->GetId(), wxEVT_GRID_CELL_LEFT_DCLICK, dialog.grid, 0, 4);
        dialog.grid->GetEventHandler()->ProcessEvent(dclick);
        dialog.FinishFill();
        Click(dialog.editButton);
        dialog.FinishFill();
        EXPECT_EQ(edits, 0);
        // Still the one ring from the empty log: editing that is switched off is silent, unlike
        // Edit on a grid with no rows.
        EXPECT_EQ(bells, 1);
        EXPECT_FALSE(dialog.outputButton->IsEnabled());
        EXPECT_FALSE(dialog.notesButton->IsEnabled());
        // This button follows the installed hook alone; the read-only and remote settings do not
        // switch it off.
        EXPECT_TRUE(dialog.adifButton->IsEnabled() == static_cast<bool>(ReviewHooks::adifDialog));
        PickRadio(dialog.contactsBox, 3);
        dialog.FinishFill();
        // Choosing "All" turned the button on in the local log above; on the remote station it has
        // to stay off.
        EXPECT_FALSE(dialog.outputButton->IsEnabled());
    }
}

TEST_F(ReviewWindowTest, OutputReceivesTheClaimedScoreAndReopens)
{
    SetUpContest(11, "ALARA Contest", "Single Op", " 40 m ", "SSB", "2026-08-01 08:00:00");
    Open();
    std::vector<int> scores;
    ReviewHooks::SetTextLogDialog(DescriptorOf(11), [&](wxWindow*, const ContestDescriptor& contest, int score) {
        EXPECT_EQ(contest.number, 11);
        scores.push_back(score);
        // The first showing returns 5008, which makes the dialog rescore and open the output
        // again; the second returns 5100, which ends it. The score is stored before the test of
        // the size, so the sizes seen are 1 and 2.
        return scores.size() < 2 ? 5008 : 5100;
    });
    int rescores = 0;
    // The real function is kept and put back before the checks, because this hook is static, the
    // lambda captures a local, and TearDown does not restore it.
    const ReviewHooks::Rescore realRescore = ReviewHooks::rescore;
    ReviewHooks::rescore = [&](const ContestDescriptor&) { ++rescores; };
    ViewDialog dialog(frame);
    dialog.DoView();
    dialog.FinishFill();
    ASSERT_NE(dialog.outputButton, nullptr);
    EXPECT_EQ(dialog.outputButton->GetLabel(), wxT("Export Text Log"));
    ASSERT_TRUE(dialog.outputButton->IsEnabled());
    // A made-up score that the empty log could not give. Both showings must receive 42, so it is
    // handed on unchanged between them, and only the refill afterwards brings it back to 0.
    dialog.claimedScore = 42;
    Click(dialog.outputButton);
    dialog.FinishFill();
    ReviewHooks::rescore = realRescore;
    EXPECT_EQ(rescores, 1);
    EXPECT_EQ(scores, (std::vector<int>{42, 42}));
    EXPECT_TRUE(Shell().OutputOpenTime.IsValid());
    EXPECT_EQ(dialog.claimedScore, 0);  // refilled: the empty log's score
}

TEST_F(ReviewWindowTest, WaroOutputRescoresTwiceWithoutStampingTheTime)
{
    SetUpContest(25, "WARO Contest", "Single Op", " 80 m ", "SSB", "2026-08-01 08:00:00");
    Open();
    int shown = 0, rescores = 0;
    // Returns 5008 like the first showing in the test before, but for this contest that must not
    // open the output a second time.
    ReviewHooks::SetTextLogDialog(DescriptorOf(25), [&](wxWindow*, const ContestDescriptor&, int) { return ++shown, 5008; });
    const ReviewHooks::Rescore realRescore = ReviewHooks::rescore;
    ReviewHooks::rescore = [&](const ContestDescriptor& contest) {
        EXPECT_EQ(contest.number, 25);
        ++rescores;
    };
    {
        ViewDialog dialog(frame);
        dialog.DoView();
        dialog.FinishFill();
        ASSERT_TRUE(dialog.outputButton->IsEnabled());
        Click(dialog.outputButton);
    }
    ReviewHooks::rescore = realRescore;
    // TearDown clears the text log hook of contest 11 only, so the one for 25, which captures a
    // local, is removed here.
    ReviewHooks::SetTextLogDialog(DescriptorOf(25), nullptr);
    EXPECT_EQ(rescores, 2);
    EXPECT_EQ(shown, 1);  // never shown again
    EXPECT_FALSE(Shell().OutputOpenTime.IsValid());
}

TEST_F(ReviewWindowTest, AdifImportRefillsTheGrid)
{
    LogThree();
    int result = 5101;
    ReviewHooks::adifDialog = [&](wxWindow*) {
        ContestDbUse use;
        // Deletes the contact whatever code is returned. The grid's row count then tells whether
        // it was refilled: still 3 after 5101, although the log holds 2, and 2 after 5008.
        use.db().ExecuteUpdate("DELETE FROM contLog WHERE sql_callSign = 'ZL1AAA';");
        return result;
    };
    ViewDialog dialog(frame);
    dialog.DoView();
    dialog.FinishFill();
    ASSERT_TRUE(dialog.adifButton->IsEnabled());
    Click(dialog.adifButton);
    dialog.FinishFill();
    EXPECT_EQ(dialog.grid->GetNumberRows(), 3);  // closed without an import: untouched
    result = 5008;
    Click(dialog.adifButton);
    dialog.FinishFill();
    EXPECT_EQ(dialog.grid->GetNumberRows(), 2);
    EXPECT_EQ(dialog.Shown().RowCount(), 2u);
}

TEST_F(ReviewWindowTest, NotesCancelKeepsThemAndSaveKeepsTheirLineEnds)
{
    LogThree();
    // Stored with CRLF on purpose. The viewer shows plain line feeds, so the checks below can tell
    // whether the original ends survive both a cancel and a save.
    AddContestRow(wxT("first\r\nsecond\r\n"));
    ScriptedAsker asker;
    ViewDialog dialog(frame);
    dialog.DoView();
    dialog.FinishFill();

    std::string shown;
    // Queued before the click on Notes, which blocks in the viewer's modal loop. Both Cancel
    // clicks are needed, or the viewer would stay open and the test would hang.
    dialog.CallAfter([&] {
        OutFileView* viewer = OpenViewer();
        ASSERT_NE(viewer, nullptr);
        EXPECT_EQ(viewer->GetTitle(), wxT("Contest Notes"));
        shown = std::string(viewer->textView->GetValue().utf8_str());
        Click(viewer->editButton);
        viewer->textView->SetValue(wxT("changed\n"));
        Click(viewer->cancelButton);  // leaves edit mode
        Click(viewer->cancelButton);  // closes
    });
    Click(dialog.notesButton);
    EXPECT_EQ(shown, "first\nsecond\n");
    EXPECT_EQ(StoredNotes(), "first\r\nsecond\r\n");

    dialog.CallAfter([&] {
        OutFileView* viewer = OpenViewer();
        ASSERT_NE(viewer, nullptr);
        Click(viewer->editButton);
        viewer->textView->SetValue(wxT("first\nsecond\nthird\n"));
        // The answer has to be waiting before Save is clicked, because the question is asked
        // during the click.
        asker.Queue(Answer::Yes);
        Click(viewer->saveButton);
        Click(viewer->cancelButton);
    });
    Click(dialog.notesButton);
    // The text set above has line feeds only. The CRLF found when the notes were loaded is applied
    // to the whole text, the new third line included.
    EXPECT_EQ(StoredNotes(), "first\r\nsecond\r\nthird\r\n");
    std::string file;
    ASSERT_TRUE(ReadFileWhole(NotesPath(dir.wxPath()), file));
    // The file on disk and the stored notes must agree, as the notes are read back from that file
    // after the viewer closes.
    EXPECT_EQ(file, "first\r\nsecond\r\nthird\r\n");
}

TEST_F(ReviewWindowTest, NotesThatCannotBeWrittenOpenNoViewer)
{
    LogThree();
    AddContestRow(wxT("kept"));
    // A folder with the file's name makes writing the notes fail, whatever rights the test runs
    // with.
    ASSERT_TRUE(wxMkdir(NotesPath(dir.wxPath())));
    ViewDialog dialog(frame);
    dialog.DoView();
    dialog.FinishFill();
    bool viewer = false;
    // Closing a viewer that opens against expectation keeps the test from hanging in its modal
    // loop; the flag reports it instead.
    dialog.CallAfter([&] {
        if (OutFileView* open = OpenViewer()) {
            viewer = true;
            open->Close();
        }
    });
    Click(dialog.notesButton);
    // With no modal loop the queued call may still be waiting. Pumping runs it while the local it
    // captures is alive, and before the flag is read.
    PumpEvents(50);
    EXPECT_FALSE(viewer);
    EXPECT_EQ(bells, 1);
    EXPECT_EQ(StoredNotes(), "kept");
}

TEST_F(ReviewWindowTest, RemembranceDayReview)
{
    LogThree();
    // Same call, band and mode as the first contact; only the time and the number differ. It stays
    // in the log with 0 points, in white on red.
    LogQso("2026-08-15 08:04:00", "VK3ABC", "59005", " 40 m ", "SSB");  // a duplicate
    ViewDialog dialog(frame);
    dialog.DoView();
    dialog.FinishFill();
    ASSERT_EQ(dialog.grid->GetNumberRows(), 4);
    EXPECT_EQ(dialog.grid->GetCellValue(3, 7), wxT("  0"));
    EXPECT_EQ(dialog.grid->GetCellBackgroundColour(3, 0), *wxRED);
    EXPECT_EQ(dialog.grid->GetCellTextColour(3, 0), *wxWHITE);
    ScreenshotIfAsked(dialog, "review_remembrance_day");
}

TEST_F(ReviewWindowTest, NzartMemorialReview)
{
    SetUpContest(23, "NZART Memorial", "Single Op", " 80 m ", "SSB", "2026-08-02 08:00:00");
    // The contest is worked from a New Zealand station here, so the calls are changed before the
    // main window opens.
    SetField(Config().cf_OwnCall, wxT("ZL2OWN"));
    SetField(Config().cf_BaseCall, wxT("ZL2OWN"));
    Open();
    LogQso("2026-08-02 08:01:00", "ZL1AAA", "59001", " 80 m ", "SSB");
    LogQso("2026-08-02 08:02:00", "ZL1AAA", "599002", " 80 m ", "CW ");
    LogQso("2026-08-02 08:05:00", "VK3ABC", "59003", " 80 m ", "SSB");
    LogQso("2026-08-02 08:06:00", "ZL1AAA", "59004", " 80 m ", "SSB");
    ViewDialog dialog(frame);
    dialog.DoView();
    dialog.FinishFill();
    EXPECT_EQ(dialog.grid->GetNumberRows(), 4);
    EXPECT_EQ(dialog.grid->GetColLabelValue(8), wxT("Multpr\nPrefix"));
    {
        ContestDbUse use;
        // The log mixes modes, a repeated call and a station from another country, and the claimed
        // score must still match the contest's own scoring of the same rows.
        EXPECT_EQ(dialog.claimedScore, MeScore(use.db()).Score());
    }
    ScreenshotIfAsked(dialog, "review_nzart_memorial");
}

// All Asian DX from a station in Asia, then the same log from outside Asia:
// each side's columns, the marks it counts and the claimed score.
TEST_F(ReviewWindowTest, AllAsianReviewFromEachSide)
{
    SetUpContest(AaContestNumber, "All Asian DX", "Single-Op/All Bands", " 20 m ", "CW ", "2027-06-19 10:00:00");
    std::string error;
    // The country database is built in the test folder before any contact is logged, because the
    // country marks checked below depend on it.
    ASSERT_TRUE(BuildDxccDatabase(FixturePath("cty_dx.dat"), dir.file("DXCC.db3"), &error)) << error;
    SetField(Config().cf_OwnCall, wxT("JA1OWN"));
    SetField(Config().cf_BaseCall, wxT("JA1OWN"));
    SetField(Config().cf_Country, wxT("Japan"));
    SetField(Config().cf_Contnt, wxT("As"));
    SetField(Config().cf_Mode, wxT("CW"));
    // Selects the rules for a station in Asia, and with them the columns the review shows. It is
    // set before logging, so the marks are stored for this side.
    Config().cf_AsiaSide = 1;
    Open();
    LogQso("2027-06-19 10:01:00", "DL1AA", "59940", " 20 m ", "CW ", "Max");
    LogQso("2027-06-19 10:02:00", "JA2XYZ", "59920", " 20 m ", "CW ", "Aki");  // own country
    {
        ViewDialog dialog(frame);
        dialog.DoView();
        dialog.FinishFill();
        ASSERT_EQ(dialog.grid->GetNumberRows(), 2);
        EXPECT_EQ(dialog.grid->GetColLabelValue(8), wxT("Cont"));
        EXPECT_EQ(dialog.grid->GetColLabelValue(9), wxT("New\nCtry"));
        EXPECT_EQ(dialog.grid->GetCellValue(0, 7), wxT("3"));
        EXPECT_FALSE(dialog.grid->GetCellValue(0, 9).empty());
        EXPECT_EQ(dialog.grid->GetCellValue(0, 10), wxT(""));
        // JA2XYZ is in the station's own country, so its row is yellow, while DL1AA brings the
        // points and the new country.
        EXPECT_EQ(dialog.grid->GetCellBackgroundColour(1, 0), *wxYELLOW);
        // One country mark times the 3 points of DL1AA; the contact with the own country adds
        // nothing.
        EXPECT_EQ(dialog.claimedScore, 1 * 3);
        ScreenshotIfAsked(dialog, "review_all_asian_asia");
    }
    // Only the setting changes; the log is not touched. A new dialog must pick other columns and
    // count other marks from the same rows.
    Config().cf_AsiaSide = 0;
    {
        ViewDialog dialog(frame);
        dialog.DoView();
        dialog.FinishFill();
        EXPECT_EQ(dialog.grid->GetColLabelValue(8), wxT("New\nPrfx"));
        EXPECT_EQ(dialog.grid->GetColLabelValue(9), wxT("Name\nCmnt"));
        EXPECT_EQ(dialog.grid->GetCellValue(0, 9), wxT("Max"));
        // The log holds country marks only: nothing to claim outside Asia.
        ContestDbUse use;
        // Checked against the scoring function and against a fixed 0, so that an error shared by
        // dialog and function would not pass unseen.
        EXPECT_EQ(dialog.claimedScore, AaScore(use.db()));
        EXPECT_EQ(dialog.claimedScore, 0);
    }
}

// The Scandinavian Activity contest: the call-area mark cut to 7
// characters, the claimed score of the contest's rules.
TEST_F(ReviewWindowTest, ScandinavianActivityReview)
{
    SetUpContest(SaContestNumber, "Scandinavian Activity", "Single Op All Bands", " 20 m ", "CW ",
                 "2026-10-03 13:00:00");
    std::string error;
    // Built from its own fixture, and before logging, so that the Scandinavian calls are
    // recognised when the contacts are saved.
    ASSERT_TRUE(BuildDxccDatabase(FixturePath("cty_sac.dat"), dir.file("DXCC.db3"), &error)) << error;
    SetField(Config().cf_Mode, wxT("CW"));
    Open();
    LogQso("2026-10-03 13:01:00", "SM5CC", "599001", " 20 m ", "CW ");
    LogQso("2026-10-03 13:02:00", "OH2AB", "599002", " 20 m ", "CW ");
    LogQso("2026-10-03 13:03:00", "DL1AA", "599003", " 20 m ", "CW ");  // not Scandinavian
    ViewDialog dialog(frame);
    dialog.DoView();
    dialog.FinishFill();
    ASSERT_EQ(dialog.grid->GetNumberRows(), 3);
    EXPECT_EQ(dialog.grid->GetColLabelValue(8), wxT("New\nPref"));
    // The mark is cut to fit the column: "5: Swed" is exactly 7 characters.
    EXPECT_EQ(dialog.grid->GetCellValue(0, 8), wxT("5: Swed"));
    EXPECT_EQ(dialog.grid->GetCellValue(2, 8), wxT(""));
    // DL1AA stays in the log and in the grid, but carries no mark and is coloured yellow.
    EXPECT_EQ(dialog.grid->GetCellBackgroundColour(2, 0), *wxYELLOW);
    {
        ContestDbUse use;
        EXPECT_EQ(dialog.claimedScore, SaScore(use.db()));
    }
    // The fixed value 4 stands beside the comparison with SaScore, which alone would pass if both
    // figures were wrong in the same way.
    EXPECT_EQ(dialog.claimedScore, 2 * 2);
    ScreenshotIfAsked(dialog, "review_scandinavian_activity");
}

TEST_F(ReviewWindowTest, PortableChallengeReview)
{
    SetUpContest(9, "Portable Operations Challenge", "Single Op", " 20 m ", "SSB", "2026-03-07 01:00:00");
    // The own locator and calls are set before the window opens; the points of this contest are
    // checked further down and must come out above 0.
    SetField(Config().cf_ActvLctr, wxT("QF56OD"));
    SetField(Config().cf_OwnCall, wxT("VK2OWN"));
    SetField(Config().cf_BaseCall, wxT("VK2OWN"));
    Open();
    ASSERT_NE(frame->fifthField, nullptr);
    // Keyed in without a sent exchange: the serial is the program's.
    auto log = [this](const char* utc, const char* call, const char* rcvd, const char* band, const char* mode,
                      const char* power, const char* comment) {
        // The clock is set first, since the contact is stamped with it. The band and mode follow,
        // then the call, and the other fields are filled after the call has been entered.
        At(utc);
        Select(frame->bandBox, band);
        Select(frame->modeBox, mode);
        Enter(call);
        frame->nmbRcvd->ChangeValue(wxString::FromUTF8(rcvd));
        frame->nameCmnt->ChangeValue(wxString::FromUTF8(comment));
        frame->fifthField->ChangeValue(wxString::FromUTF8(power));
        wxCommandEvent save(wxEVT_BUTTON, IdLogQsoButton);
        // The save handler is called directly with a made-up button event, and the grid is then
        // set up again so that the next contact starts from a fresh entry.
        frame->OnButtonSave(save);
        frame->ReInitGridDo();
    };
    log("2026-03-07 01:01:00", "VK3ABC", "12P", " 20 m ", "SSB", "10", "QF22 portable");
    log("2026-03-07 01:02:00", "VK4XYZ", "7", " 40 m ", "CW ", "5", "qg62");
    log("2026-03-07 01:03:00", "VK3ABC", "13P", " 20 m ", "SSB", "10", "QF22");  // a duplicate
    ViewDialog dialog(frame);
    dialog.DoView();
    dialog.FinishFill();
    ASSERT_EQ(dialog.grid->GetNumberRows(), 3);
    EXPECT_EQ(dialog.grid->GetNumberCols(), 11);
    EXPECT_EQ(dialog.grid->GetColLabelValue(8), wxT("Tx Power"));
    // "12P" was keyed in: the number is filled up to four digits and the letter stays behind it.
    EXPECT_EQ(CellText(dialog, 0, 6), wxT("0012P"));
    EXPECT_EQ(CellText(dialog, 0, 8), wxT("   10"));
    // The comment is shown in small letters after three blanks, although the locator was keyed in
    // as "QF22".
    EXPECT_EQ(CellText(dialog, 0, 10), wxT("   qf22 portable"));
    // The third contact repeats call, band and mode of the first, so it scores 0 and is marked
    // red, even though its comment differs.
    EXPECT_EQ(CellText(dialog, 2, 7), wxT("  0"));
    EXPECT_EQ(dialog.grid->GetCellBackgroundColour(2, 0), *wxRED);
    std::int64_t hundredths = 0;
    {
        ContestDbUse use;
        hundredths = PoLogPoints(use.db());
        wxSQLite3ResultSet rows = use.db().ExecuteQuery("SELECT sql_Points FROM contLog ORDER BY sql_zDTime;");
        ASSERT_TRUE(rows.NextRow());
        // Points are stored in hundredths and shown rounded to whole ones. A stored 1250 gives
        // (1250 + 50) / 100 = 13, and 1249 gives 12.
        EXPECT_EQ(CellText(dialog, 0, 7), wxString::Format("%d", (rows.GetInt(0) + 50) / 100));
    }
    EXPECT_GT(hundredths, 0);
    // The claimed score stays in hundredths; only the cells of the grid are rounded.
    EXPECT_EQ(dialog.claimedScore, hundredths);
    ScreenshotIfAsked(dialog, "review_portable_challenge");

    // CW only: the one CW contact, its points the claimed score.
    PickRadio(dialog.contactsBox, 0);
    dialog.FinishFill();
    ASSERT_EQ(dialog.grid->GetNumberRows(), 1);
    EXPECT_EQ(CellText(dialog, 0, 4), wxT("    VK4XYZ"));
    {
        ContestDbUse use;
        // Modes are stored filled up to three characters, so the query needs the blank in 'CW '.
        // With a single CW contact this returns that contact's points, showing that the score
        // follows the filter.
        EXPECT_EQ(dialog.claimedScore,
                  use.db().ExecuteScalar("SELECT CAST(sql_Points AS INTEGER) FROM contLog WHERE sql_Mode = 'CW ';"));
    }
}

// --- The viewer on its own ---------------------------------------------------------

class ViewerWindowTest : public ::testing::Test {
protected:
    // Written with CRLF, so each test can see both the line feeds shown in the view and the CRLF
    // kept in the file.
    void SetUp() override { ASSERT_TRUE(ReplaceFileWhole(path, "line 1\r\nline 2\r\n")); }
    std::string FileNow()
    {
        std::string bytes;
        EXPECT_TRUE(ReadFileWhole(path, bytes));
        return bytes;
    }
    // Must stay above path: members are set up in the order they are declared, and path is built
    // from this folder.
    TempWorkDir dir;
    wxString path = dir.wxPath() + wxT("/VK2OWN.LOG");
    ScriptedAsker asker;
};

TEST_F(ViewerWindowTest, ShowsTheFileWithTheButtonsOffered)
{
    {
        OutFileView viewer(nullptr);
        // The last argument decides whether editing is offered. With false no Edit button exists
        // at all, which is why the pointer is null and not just a disabled button.
        viewer.ShowFile(path, wxString(), false);
        EXPECT_EQ(viewer.GetTitle(), wxT("Output File Display"));
        EXPECT_EQ(viewer.textView->GetValue(), wxT("line 1\nline 2\n"));
        EXPECT_FALSE(viewer.textView->IsEditable());
        EXPECT_EQ(viewer.editButton, nullptr);
        ASSERT_NE(viewer.cancelButton, nullptr);
        EXPECT_EQ(viewer.cancelButton->GetLabel(), wxT("Cancel"));
        Click(viewer.cancelButton);
        // The viewer was never shown modally, so the outcome is read from the return code instead
        // of a ShowModal result.
        EXPECT_EQ(viewer.GetReturnCode(), 5101);
    }
    OutFileView viewer(nullptr);
    viewer.ShowFile(path, wxT("Contest Notes"), true);
    EXPECT_EQ(viewer.GetTitle(), wxT("Contest Notes"));
    ASSERT_NE(viewer.editButton, nullptr);
    Click(viewer.editButton);
    // Entering edit mode removes the Edit button and clears its pointer, while Save and the
    // caution label appear in its place.
    EXPECT_EQ(viewer.editButton, nullptr);
    ASSERT_NE(viewer.saveButton, nullptr);
    ASSERT_NE(viewer.cautionLabel, nullptr);
    EXPECT_EQ(viewer.cautionLabel->GetLabel(), wxT("CAUTION:  ALL the text in the window is now editable."));
    EXPECT_TRUE(viewer.textView->IsEditable());
    ScreenshotIfAsked(viewer, "viewer_editing");
}

TEST_F(ViewerWindowTest, SaveAnswers)
{
    struct Case {
        Answer answer;
        const char* file;     // the file afterwards
        const char* view;     // the view afterwards
        int result;           // on closing
    };
    // Only Yes writes the file and closes with 5003. No puts the loaded text back in the view.
    // Cancel leaves the typed text in view but not in the file, and closes with 5101 just like No.
    const Case cases[] = {
        {Answer::Yes, "line 1\r\nedited\r\n", "line 1\nedited\n", 5003},
        {Answer::No, "line 1\r\nline 2\r\n", "line 1\nline 2\n", 5101},
        {Answer::Cancel, "line 1\r\nline 2\r\n", "line 1\nedited\n", 5101},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        // Puts the original file back, since the Yes case has changed it and all cases use the
        // same path.
        SetUp();
        OutFileView viewer(nullptr);
        viewer.ShowFile(path, wxString(), true);
        Click(viewer.editButton);
        viewer.textView->SetValue(wxT("line 1\nedited\n"));
        // Queued before the click, because Save asks its question before it returns.
        asker.Queue(c.answer);
        Click(viewer.saveButton);
        ASSERT_FALSE(asker.asked.empty());
        EXPECT_EQ(asker.asked.back().text, wxT("Save text to file?"));
        EXPECT_EQ(asker.asked.back().caption, wxT("File Save Confirmation"));
        // Whatever the answer was, edit mode ends here, so the text is locked again even when
        // Cancel leaves the edited words on view.
        EXPECT_FALSE(viewer.editing);
        EXPECT_EQ(viewer.saveButton, nullptr);
        EXPECT_EQ(viewer.cautionLabel, nullptr);
        EXPECT_EQ(viewer.editButton, nullptr);  // edit mode once per showing
        EXPECT_FALSE(viewer.textView->IsEditable());
        EXPECT_EQ(FileNow(), c.file);
        EXPECT_EQ(std::string(viewer.textView->GetValue().utf8_str()), c.view);
        Click(viewer.cancelButton);
        EXPECT_EQ(viewer.GetReturnCode(), c.result);
    }
}

TEST_F(ViewerWindowTest, CancelAndEscWhileEditing)
{
    {
        OutFileView viewer(nullptr);
        viewer.ShowFile(path, wxString(), true);
        Click(viewer.editButton);
        viewer.textView->SetValue(wxT("scratch\n"));
        // While editing, the first Cancel only drops the changes; a second one is needed to close,
        // as the return code below shows.
        Click(viewer.cancelButton);  // reverts, stays open
        EXPECT_FALSE(viewer.editing);
        EXPECT_EQ(viewer.textView->GetValue(), wxT("line 1\nline 2\n"));
        EXPECT_TRUE(viewer.IsShown() || viewer.GetReturnCode() == 0);
        Click(viewer.cancelButton);
        EXPECT_EQ(viewer.GetReturnCode(), 5101);
    }
    OutFileView viewer(nullptr);
    viewer.ShowFile(path, wxString(), true);
    Click(viewer.editButton);
    viewer.textView->SetValue(wxT("scratch\n"));
    // Esc differs from the button: it closes at once from edit mode, and the changes are lost
    // without a question.
    viewer.CallAfter([&viewer] { PressKey(&viewer, WXK_ESCAPE); });
    EXPECT_EQ(viewer.ShowModal(), 5101);
    EXPECT_EQ(FileNow(), "line 1\r\nline 2\r\n");
    EXPECT_TRUE(asker.asked.empty());
}

TEST_F(ViewerWindowTest, MissingFileIsReported)
{
    const wxString missing = dir.wxPath() + wxT("/none.txt");
    OutFileView viewer(nullptr);
    viewer.ShowFile(missing, wxString(), true);
    ASSERT_EQ(asker.asked.size(), 1u);
    EXPECT_EQ(asker.asked[0].text, wxT("File  ") + missing + wxT("  does not exist!"));
    EXPECT_EQ(asker.asked[0].caption, wxT("File Load Error"));
    // A failed load stops before the buttons are made, even though editing was asked for. Esc must
    // therefore still close the window, which the end of this test checks.
    EXPECT_EQ(viewer.cancelButton, nullptr);
    EXPECT_EQ(viewer.editButton, nullptr);
    viewer.CallAfter([&viewer] { PressKey(&viewer, WXK_ESCAPE); });
    EXPECT_EQ(viewer.ShowModal(), 5101);
}

TEST_F(ViewerWindowTest, ViewYourAdditionsShowsThePrefixFile)
{
    // The prefix file is in place before the dialog is opened, because the View button is expected
    // to be enabled as soon as the dialog is ready.
    ASSERT_TRUE(ReplaceFileWhole(dir.file("Prefix.txt"), "VK9ABC;Christmas Is.\n"));
    // Connects the prefix dialog with the viewer. The link is not tied to this test's objects, so
    // it is taken out again at the end.
    InstallTextFileViewer();
    DXPrfxDialog prefixes(nullptr);
    prefixes.DoDXPrfx(wxT("VK9ABC"));
    ASSERT_TRUE(prefixes.viewButton->IsEnabled());
    std::string shown;
    wxString title;
    prefixes.CallAfter([&] {
        OutFileView* viewer = OpenViewer();
        ASSERT_NE(viewer, nullptr);
        shown = std::string(viewer->textView->GetValue().utf8_str());
        title = viewer->GetTitle();
        // Editing is offered here, although this test only reads the text and closes again.
        EXPECT_NE(viewer->editButton, nullptr);
        Click(viewer->cancelButton);
    });
    Click(prefixes.viewButton);
    EXPECT_EQ(shown, "VK9ABC;Christmas Is.\n");
    EXPECT_EQ(title, wxT("Your additions to DXCC List."));
    SetTextFileViewer(nullptr);
}
