/*
 * Runs the configuration record through real files in temporary folders and compares the bytes.
 * LoadConfigRecord reads QuonLog.CF3 into a ContestConfig and tells by its outcome whether the
 * file was loaded, missing, damaged or refused; what the operator would see lands in a
 * ScriptedAsker. WriteConfigFile goes the other way, and its two flags decide whether it may
 * create or replace a file or only rewrite an existing record. The last tests work on the record
 * in memory, for its defaults and its fixed-width text fields.
 */
#include "contests/contest_table.h"
#include "core/text_field.h"
#include "core/config_record.h"
#include "support/test_support.h"

#include <gtest/gtest.h>
#include <cstring>
#include <string>

using namespace testing_support;

namespace {

// The record's memory is its file format, so these bytes serve both as file content and for exact
// comparison.
std::string RecordBytes(const ContestConfig& r) { return std::string(reinterpret_cast<const char*>(&r), sizeof r); }

// Collects what one load hands back. The contest number starts at -7, a value no test expects from
// a successful load, so a load that leaves it alone can be told from one that sets 0.
struct Loaded {
    ConfigLoadOutcome outcome;
    ContestConfig record;
    std::int32_t contestNumber = -7;
    std::int32_t configLoaded = 0;
    ScriptedAsker* asker = nullptr;
};

// The record is cleared before the load, so whatever it holds afterwards came from the file or
// from the loader.
Loaded LoadFrom(const TempWorkDir& dir, ScriptedAsker& asker)
{
    Loaded l{};
    l.record.Clear();
    l.outcome = LoadConfigRecord(dir.wxPath(), l.record, l.contestNumber, l.configLoaded, asker, RecordNaming());
    return l;
}

// Clear comes first, so the fields not set here, among them cf_ContestNo, are zero in the file
// built from this record.
ContestConfig RecordWith(const char* tag, const char* contest)
{
    ContestConfig r;
    r.Clear();
    SetField(r.cf_Version, wxString::FromUTF8(tag));
    SetField(r.cf_Contest, wxString::FromUTF8(contest));
    return r;
}

}  // namespace

TEST(ConfigRecord, ContestNameIsFoundByItsFirstTenCharacters)
{
    // The stored number is 0 in each case, so the expected number has to come from the name.
    // Blanks at the end make no difference: both spellings of Remembrance Day give 1.
    struct Case {
        const char* stored;
        int number;
    } cases[] = {
        {"Remembrance Day", 1},
        {"Remembrance Day          ", 1},
        {"PORTABLE OPERATIONS CHALLENGE", 9},
        {"", 0},
        {"Station Log", 27},
        {"CQ WorldWide DX          ", 12},
    };
    for (const Case& c : cases) {
        TempWorkDir dir;
        ScriptedAsker asker;
        ContestConfig r = RecordWith("Ver3a", c.stored);
        WriteFile(dir.file("QuonLog.CF3"), RecordBytes(r));
        Loaded l = LoadFrom(dir, asker);
        EXPECT_EQ(l.outcome, ConfigLoadOutcome::Loaded) << c.stored;
        EXPECT_EQ(l.contestNumber, c.number) << c.stored;
        EXPECT_EQ(l.record.cf_ContestNo, c.number);
        // The name is brought to 25 characters whatever its stored length: the 15 of "Remembrance
        // Day" grow and the 29 of "PORTABLE OPERATIONS CHALLENGE" shrink.
        EXPECT_EQ(strnlen(l.record.cf_Contest, 34), 25u) << c.stored;
        EXPECT_TRUE(asker.asked.empty());
        EXPECT_EQ(l.configLoaded, 1);
    }
}

TEST(ConfigRecord, BadTagOrUnknownContestAborts)
{
    {
        TempWorkDir dir;
        ScriptedAsker asker;
        // The length is that of a whole record, so the file is not taken as damaged; it is refused
        // for its missing tag.
        WriteFile(dir.file("QuonLog.CF3"), std::string(3240, '\0'));
        EXPECT_EQ(LoadFrom(dir, asker).outcome, ConfigLoadOutcome::Abort);
        ASSERT_EQ(asker.asked.size(), 1u);
        EXPECT_EQ(asker.asked[0].text, wxT("NOT a Quon Configuration File -- Abort!!"));
        EXPECT_EQ(asker.asked[0].caption, wxT("Quon Start Error!"));
    }
    {
        TempWorkDir dir;
        ScriptedAsker asker;
        // Here the tag is good and only the name is unknown. The message quotes the name as
        // stored.
        WriteFile(dir.file("QuonLog.CF3"), RecordBytes(RecordWith("Ver3a", "Moonbounce Marathon")));
        EXPECT_EQ(LoadFrom(dir, asker).outcome, ConfigLoadOutcome::Abort);
        ASSERT_EQ(asker.asked.size(), 1u);
        EXPECT_EQ(asker.asked[0].text,
                  wxT("The specified contest, <Moonbounce Marathon>, is unknown, \npossibly a later implementation, "
                      "that cannot be processed by\n Quon (Ver 4.13.1)!\n\nPlease make sure you are using the "
                      "latest version of Quon."));
    }
}

TEST(ConfigRecord, MissingFolderOrFileIsNoFile)
{
    ScriptedAsker asker;
    ContestConfig r;
    r.Clear();
    std::int32_t n = 0, loaded = 0;
    // An empty path and an existing folder without the file end alike: no message, and the loaded
    // flag stays 0.
    EXPECT_EQ(LoadConfigRecord(wxString(), r, n, loaded, asker, RecordNaming()), ConfigLoadOutcome::NoFile);
    TempWorkDir dir;
    EXPECT_EQ(LoadConfigRecord(dir.wxPath(), r, n, loaded, asker, RecordNaming()), ConfigLoadOutcome::NoFile);
    EXPECT_EQ(loaded, 0);
    EXPECT_TRUE(asker.asked.empty());
}

// A record cut short (a full disk, a copy broken off) is damaged: the
// operator is told, the start goes on as without a file, and no writer that
// only rewrites an existing record puts zeros into the missing fields.
TEST(ConfigRecord, ShortFileIsDamagedAndLeftAsItIs)
{
    ContestConfig full = RecordWith("Ver3a", "Remembrance Day");
    SetField(full.cf_OwnCall, wxT("VK3ABC"));
    full.cf_Exchange = 12;
    const std::string whole = RecordBytes(full);
    // The sizes run from an empty file to one byte short of a record. Five bytes hold just the tag
    // "Ver3a", which shows that a good tag does not make up for missing length.
    for (const std::size_t size : {std::size_t{0}, std::size_t{5}, std::size_t{100}, std::size_t{1620},
                                   ConfigRecordSize - 1}) {
        TempWorkDir dir;
        ScriptedAsker asker;
        const std::string cut = whole.substr(0, size);
        WriteFile(dir.file("QuonLog.CF3"), cut);
        Loaded l = LoadFrom(dir, asker);
        EXPECT_EQ(l.outcome, ConfigLoadOutcome::Damaged) << size;
        EXPECT_EQ(l.configLoaded, 0) << size;
        // A damaged file must leave the caller's values alone: the number is still -7 and the
        // record still all zeros, with no part of the cut file copied in.
        EXPECT_EQ(l.contestNumber, -7) << size;
        EXPECT_EQ(RecordBytes(l.record), std::string(ConfigRecordSize, '\0')) << size;
        ASSERT_EQ(asker.asked.size(), 1u) << size;
        EXPECT_EQ(asker.asked[0].text,
                  wxString::Format(wxT("The Quon Configuration File is damaged!!\n\nPath: %s\n\nIt holds %d of "
                                       "the 3240 bytes of a record.\n\nThe file is left as it is -- please set up "
                                       "the configuration."),
                                   dir.wxPath() + wxT("/QuonLog.CF3"), static_cast<int>(size)));
        EXPECT_EQ(asker.asked[0].caption, wxT("Quon Start Error!"));

        // The end of the run and the Config button rewrite only a record.
        EXPECT_FALSE(WriteConfigFile(dir.wxPath(), full, false, false)) << size;
        EXPECT_EQ(ReadFile(dir.file("QuonLog.CF3")), cut) << size;
        // The configuration dialog's save replaces it.
        EXPECT_TRUE(WriteConfigFile(dir.wxPath(), full, true, true)) << size;
        EXPECT_EQ(ReadFile(dir.file("QuonLog.CF3")), whole) << size;
    }
}

// A whole file without the record tag is no record: it is refused at start,
// and never rewritten by the writers that only rewrite a record.
TEST(ConfigRecord, AFileWithoutTheTagIsNotRewritten)
{
    // The file has the full record length, so the length check cannot be what stops the writer;
    // the tag must be.
    TempWorkDir dir;
    const std::string foreign(ConfigRecordSize, 'x');
    WriteFile(dir.file("QuonLog.CF3"), foreign);
    ContestConfig r = RecordWith("Ver3a", "Remembrance Day");
    EXPECT_FALSE(WriteConfigFile(dir.wxPath(), r, false, false));
    EXPECT_EQ(ReadFile(dir.file("QuonLog.CF3")), foreign);
}

TEST(ConfigRecord, TagVer3bBecomesVer3aAndTheBaseCallIsRecomputed)
{
    // The own call is VK3ABC/P, so a recomputed base call reads VK3ABC and an untouched one
    // STORED. Ver3a and Ver3b lead to the recomputation. Ver3 and xVer3z are loaded too, but keep
    // both their tag and their stored base call.
    struct Case {
        const char* tag;
        const char* expectTag;
        const char* expectBase;
    } cases[] = {
        {"Ver3b", "Ver3a", "VK3ABC"},
        {"Ver3a", "Ver3a", "VK3ABC"},
        {"Ver3", "Ver3", "STORED"},
        {"xVer3z", "xVer3z", "STORED"},
    };
    for (const Case& c : cases) {
        TempWorkDir dir;
        ScriptedAsker asker;
        ContestConfig r = RecordWith(c.tag, "Remembrance Day");
        SetField(r.cf_OwnCall, wxT("VK3ABC/P"));
        SetField(r.cf_BaseCall, wxT("STORED"));
        WriteFile(dir.file("QuonLog.CF3"), RecordBytes(r));
        Loaded l = LoadFrom(dir, asker);
        ASSERT_EQ(l.outcome, ConfigLoadOutcome::Loaded) << c.tag;
        EXPECT_EQ(GetField(l.record.cf_Version), wxString::FromUTF8(c.expectTag));
        EXPECT_EQ(GetField(l.record.cf_BaseCall), wxString::FromUTF8(c.expectBase)) << c.tag;
    }
}

TEST(ConfigRecord, LeftOverBytesAfterTheNulsSurviveARoundTrip)
{
    TempWorkDir dir;
    ScriptedAsker asker;
    // The name is already padded to 25 characters, and the contest number is set to 1 below. A
    // load fills in both, so a record without them would come back with other bytes and the
    // comparison would fail.
    ContestConfig r = RecordWith("Ver3a", "Remembrance Day          ");
    // Left-over bytes after the terminators of several text fields.
    std::memcpy(r.cf_CallSign, "VK3A\0XYZJUNKJUNK", 17);
    // The field itself is empty, with its terminator at byte 0, so these 13 bytes lie behind the
    // end of its text. Copying fields as strings would lose them.
    std::memcpy(r.cf_Operators + 10, "old operators", 13);
    std::memset(r.reserved1656, 0x5A, sizeof r.reserved1656);
    r.cf_BandMode[3] = -1;
    r.cf_ContestNo = 1;
    const std::string original = RecordBytes(r);
    // Four bytes follow the record. The load does not take them for damage, and the write replaces
    // just the record in front of them, without cutting the file.
    WriteFile(dir.file("QuonLog.CF3"), original + "TAIL");
    Loaded l = LoadFrom(dir, asker);
    ASSERT_EQ(l.outcome, ConfigLoadOutcome::Loaded);
    EXPECT_EQ(RecordBytes(l.record), original);
    ASSERT_TRUE(WriteConfigFile(dir.wxPath(), l.record, false, false));
    EXPECT_EQ(ReadFile(dir.file("QuonLog.CF3")), original + "TAIL");
}

TEST(ConfigRecord, WritersCreateOnlyWhenAskedAndStampTheTag)
{
    TempWorkDir dir;
    ContestConfig r;
    // The record carries no tag, so the "Ver3a" found in the file below was put there by the
    // writer.
    r.Clear();
    EXPECT_FALSE(WriteConfigFile(dir.wxPath(), r, false, false));
    EXPECT_FALSE(FileExists(dir.file("QuonLog.CF3")));
    EXPECT_TRUE(WriteConfigFile(dir.wxPath(), r, true, true));
    const std::string bytes = ReadFile(dir.file("QuonLog.CF3"));
    ASSERT_EQ(bytes.size(), 3240u);
    // Building the string from c_str() stops at the first zero byte, which leaves just the tag at
    // the start of the file.
    EXPECT_EQ(std::string(bytes.c_str()), "Ver3a");
    // Permission to create covers the file but not its folder.
    EXPECT_FALSE(WriteConfigFile(dir.wxPath() + wxT("/missing-folder"), r, true, true));
}

TEST(ConfigRecord, StartUpDefaultsLeaveTheRestAlone)
{
    ContestConfig r;
    r.Clear();
    SetField(r.cf_Version, wxT("Ver3a"));
    SetField(r.cf_CallSign, wxT("VK2XYZ"));
    r.cf_ContestNo = 5;
    // Call sign, contest number and tag were set beforehand, to show that the defaults do not
    // reset the whole record.
    SetConfigDefaults(r);
    EXPECT_EQ(GetField(r.cf_Contest), wxT("(Select Contest)         "));
    EXPECT_EQ(GetField(r.cf_Category), wxT("(Select Category)"));
    EXPECT_EQ(GetField(r.cf_Mode), wxT("PH"));
    EXPECT_EQ(GetField(r.cf_Band), wxT(" 20 m "));
    EXPECT_EQ(GetField(r.cf_CurMode), wxT("SSB"));
    for (int m : r.cf_BandMode)
        EXPECT_EQ(m, -1);
    EXPECT_EQ(GetField(r.cf_CallSign), wxT("VK2XYZ"));
    EXPECT_EQ(r.cf_ContestNo, 5);
    EXPECT_EQ(GetField(r.cf_Version), wxT("Ver3a"));
}

TEST(ConfigRecord, FixedFieldsAreWrittenBounded)
{
    ContestConfig r;
    // A fill of non-zero bytes makes a missing terminator or a write past the end of a field
    // visible; zeros would hide both.
    std::memset(&r, 'x', sizeof r);
    SetField(r.cf_Mode, wxT("TOOLONG"));
    // The field has four bytes, so "TOOLONG" keeps three letters and the last byte is the
    // terminator.
    EXPECT_EQ(std::string(r.cf_Mode, 4), std::string("TOO\0", 4));
    EXPECT_EQ(r.cf_Band[0], 'x');  // the next field is untouched
    // The literals are split before "ao" because a hex escape takes in every hex digit that
    // follows, and "a" is one. The two UTF-8 bytes C3 A7 become the single byte E7 in the record
    // and are turned back on reading.
    SetField(r.cf_Country, wxString::FromUTF8("Cura\xC3\xA7" "ao"));
    EXPECT_EQ(std::string(r.cf_Country), "Cura\xE7" "ao");  // single-byte on disk
    EXPECT_EQ(GetField(r.cf_Country), wxString::FromUTF8("Cura\xC3\xA7" "ao"));
}
