/*
 * Checks how transverter rows reach the settings and how they come back at program start, with the
 * boards replaced by fake library folders. SaveTransverters checks the rows before it writes any,
 * stores them and builds the table in Transverters(). InitTransverters goes the other way, from
 * stored rows and the board library to an enabled table. Both touch process-wide state, which the
 * fixture sets up and puts back around each test.
 */
#include "hardware/xvtr_control.h"

#include "core/config_record.h"
#include "hardware/board_fixture.h"
#include "hardware/io_boards.h"
#include "hardware/rig_link.h"

namespace {

// The order of the members matters: the toolkit is initialised before the others are built, the
// present AppConfig is noted before SetUp replaces it, and the settings are destroyed before the
// directory that holds their file.
class TransverterSaveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetShellState();
        settings = std::make_unique<Settings>(wxString::FromUTF8(dir.file("Quon4.ini")));
        Shell().AppConfig = settings.get();
        // Rows 2 and 5 are missing here because the first test writes them. The stale text has
        // input code 9 and offset 1 and is itself a valid row, which the later tests rely on.
        for (int row : {1, 3, 4, 6, 7, 8})  // stale rows the save must remove
            settings->Write(Key(row), wxT("9::FALSE:Rx1    :1::"));
    }
    void TearDown() override
    {
        ShutDownBoards();
        Io().libraryFolder.clear();
        Transverters() = TransverterState{};
        // AppConfig must stop pointing to the test's settings here, as they are destroyed with the
        // fixture after TearDown.
        Shell().AppConfig = saved;
        ResetShellState();
    }
    // The strings are static so that the pointer given to the SettingKey outlives the call. There
    // is one string per row, so a key for one row does not disturb that of another; row must be
    // from 0 to 8.
    static SettingKey Key(int row)
    {
        static std::string keys[9];
        keys[row] = "/Transverters/Trvtr" + std::to_string(row);
        return SettingKey{keys[row].c_str(), ""};
    }

    const wxInitializer toolkit;
    testing_support::TempWorkDir dir;
    Settings* const saved = Shell().AppConfig;
    std::unique_ptr<Settings> settings;
    ContestConfig record{};
};

TEST_F(TransverterSaveTest, RowsAreStoredCompactedAndKeysOfEmptyRowsGo)
{
    TransverterEntries rows;
    // Indexes start at 0 and stored keys at 1: rows[1] goes to Trvtr2 and rows[4] to Trvtr5. The
    // settings keep these gaps; it is the table that closes them.
    rows[1] = TransverterEntry{wxT("1"), wxT("3"), false, 0, wxT("116"), wxT("2m")};
    rows[4] = TransverterEntry{wxT("2"), wxT(""), true, 1, wxT("404"), wxT("70cm")};
    rows[6] = TransverterEntry{wxT(""), wxT("7"), true, 1, wxT("50"), wxT("left over")};  // no input code
    const TransverterSave save = SaveTransverters(*settings, rows, false, true, record);
    EXPECT_EQ(save.result, 5100);
    // The fields are input, output, FM only, rig, offset and notes, each ended by a colon. Rig 0
    // is written as Rx1 and rig 1 as Rx2, padded to seven characters.
    EXPECT_EQ(settings->Read(Key(2)), wxT("1:3:FALSE:Rx1    :116:2m:"));
    EXPECT_EQ(settings->Read(Key(5)), wxT("2::TRUE:Rx2    :404:70cm:"));
    for (int row : {1, 3, 4, 6, 7, 8})
        EXPECT_FALSE(settings->Exists(Key(row))) << row;
    // The save changes the caller's rows as well as the settings.
    EXPECT_TRUE(rows[6].offset.empty());  // the row without an input code is cleared
    EXPECT_EQ(settings->Read(SettingKey{"/Transverters/Polarity", ""}), wxT("Normal"));
    EXPECT_EQ(record.cf_AutoIoBoard, 1);
    const TransverterTable& t = Transverters().table;
    // rows[1] and rows[4] become table entries 0 and 1, so entry 1 holds code 2. The mask 3 covers
    // both codes, binary 01 and 10.
    ASSERT_EQ(t.count, 2);
    EXPECT_EQ(t.inputCode[1], 2);
    EXPECT_EQ(t.inputMask, 3);
    // Loading restores the row positions: the 70cm row is back at index 4, not at its table
    // position 1.
    EXPECT_EQ(LoadTransverterEntries(*settings)[4].notes, wxT("70cm"));
}

TEST_F(TransverterSaveTest, FaultsStopTheMapping)
{
    TransverterEntries rows;
    rows[2].input = wxT("3");
    // Set beforehand, so that finding it false afterwards shows that the failed save switched the
    // mapping off.
    Transverters().enabled = true;
    TransverterSave save = SaveTransverters(*settings, rows, true, true, record);
    EXPECT_EQ(save.result, 5101);
    EXPECT_EQ(save.message, wxT("No offset frequency specified for Transverter 3."));
    EXPECT_FALSE(Transverters().enabled);
    // rows[0] is empty, so a save that went through would have removed this stale row.
    EXPECT_TRUE(settings->Exists(Key(1)));  // nothing written

    Transverters().enabled = true;
    TransverterEntries none;
    save = SaveTransverters(*settings, none, true, true, record);
    EXPECT_EQ(save.result, 5101);
    EXPECT_EQ(save.message, wxT("At least one transverter must be configured!!"));
    EXPECT_FALSE(Transverters().enabled);
    EXPECT_EQ(record.cf_AutoIoBoard, 0);
}

TEST_F(TransverterSaveTest, AnOffsetOutOfRangeIsRefusedWhereEnteredAndWhereRead)
{
    TransverterEntries rows;
    rows[0] = TransverterEntry{wxT("1"), wxT("3"), false, 0, wxT("116"), wxT("2m")};
    // The row is refused for its exponent and would be out of range as well. The message counts
    // from 1, so index 2 is Transverter 3.
    rows[2] = TransverterEntry{wxT("2"), wxT("4"), false, 0, wxT("9.3e14"), wxT("")};
    Transverters().enabled = true;
    const TransverterSave save = SaveTransverters(*settings, rows, false, true, record);
    EXPECT_EQ(save.result, 5101);
    EXPECT_EQ(save.message,
              wxT("The offset frequency of Transverter 3 must be a number of MHz from -1000000 to 1000000."));
    EXPECT_FALSE(Transverters().enabled);
    // rows[0] is valid, yet it is not stored either: one bad row holds back the whole save.
    EXPECT_EQ(settings->Read(Key(1)), wxT("9::FALSE:Rx1    :1::"));  // nothing written

    // A file edited by hand: the row is left out and the operator told.
    testing_support::ScriptedAsker asker;
    settings->Write(Key(1), wxT("1:3:FALSE:Rx1    :inf::"));
    Io().libraryFolder = board_testing::FakeBoardFolder("full");
    InitTransverters(*settings, record);
    // The other stale rows are still stored and have valid offsets, so row 1 alone raises a
    // question.
    ASSERT_EQ(asker.asked.size(), 1u);
    EXPECT_EQ(asker.asked[0].text, wxT("The offset frequency stored for Transverter 1 is not a number of MHz from "
                                       "-1000000 to 1000000.\n\nThat transverter is left out until its offset is "
                                       "set again."));
    // The table need not be empty, as the stale rows with code 9 may be in it. What counts is that
    // code 1 is absent.
    for (int k = 0; k < Transverters().table.count; ++k)
        EXPECT_NE(Transverters().table.inputCode[k], 1);
}

// An offset with a decimal comma is refused with a message that says to
// write a point, where entered and where read; a hexadecimal one gets the
// plain message.
TEST_F(TransverterSaveTest, AnOffsetWithADecimalCommaIsToldToUseAPoint)
{
    TransverterEntries rows;
    rows[0] = TransverterEntry{wxT("1"), wxT("3"), false, 0, wxT("116"), wxT("2m")};
    rows[1] = TransverterEntry{wxT("2"), wxT("4"), false, 0, wxT("144,5"), wxT("")};
    TransverterSave save = SaveTransverters(*settings, rows, false, true, record);
    EXPECT_EQ(save.result, 5101);
    EXPECT_EQ(save.message, wxT("The offset frequency of Transverter 2 has a decimal comma:\nwrite it with a point "
                                "(144.5, not 144,5)."));
    EXPECT_EQ(settings->Read(Key(1)), wxT("9::FALSE:Rx1    :1::"));  // nothing written
    // The same row now fails for another reason, which shows that the message follows the text
    // entered.
    rows[1].offset = wxT("0x10");
    save = SaveTransverters(*settings, rows, false, true, record);
    EXPECT_EQ(save.message,
              wxT("The offset frequency of Transverter 2 must be a number of MHz from -1000000 to 1000000."));

    testing_support::ScriptedAsker asker;
    settings->Write(Key(1), wxT("1:3:FALSE:Rx1    :144,5::"));
    Io().libraryFolder = board_testing::FakeBoardFolder("full");
    InitTransverters(*settings, record);
    ASSERT_EQ(asker.asked.size(), 1u);
    EXPECT_EQ(asker.asked[0].text, wxT("The offset frequency stored for Transverter 1 has a decimal comma:\nit must "
                                       "be written with a point (144.5, not 144,5).\n\nThat transverter is left "
                                       "out until its offset is set again."));
    for (int k = 0; k < Transverters().table.count; ++k)
        EXPECT_NE(Transverters().table.inputCode[k], 1);
}

TEST_F(TransverterSaveTest, ProgramStartNeedsTheBoardAndARow)
{
    // The stale rows are still stored, so what is lacking here is the board.
    Io().libraryFolder = board_testing::FakeBoardFolder("none");
    EXPECT_FALSE(InitTransverters(*settings, record));
    EXPECT_FALSE(Transverters().enabled);

    Io().libraryFolder = board_testing::FakeBoardFolder("full");
    for (int row = 1; row <= 8; ++row)
        settings->Delete(Key(row));
    EXPECT_FALSE(InitTransverters(*settings, record));  // no row
    // Ends the failed start, so that the next one does not build on a board it may have left open.
    ShutDownBoards();

    // A single row far down the list is enough, and it becomes table entry 0. Rx2 is read back as
    // rig 1, and a negative offset is allowed.
    settings->Write(Key(6), wxT("4:1:FALSE:Rx2    :-28::"));
    EXPECT_TRUE(InitTransverters(*settings, record));
    EXPECT_TRUE(Transverters().enabled);
    EXPECT_EQ(Io().top16BoardId, "T16-0001");
    EXPECT_TRUE(Io().top16Dll);
    ASSERT_EQ(Transverters().table.count, 1);
    EXPECT_EQ(Transverters().table.rig[0], 1);
    EXPECT_DOUBLE_EQ(Transverters().table.offset[0], -28.0);
}

}  // namespace
