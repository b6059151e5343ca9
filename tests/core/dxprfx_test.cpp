/*
 * Checks how a prefix typed by the operator becomes a record line in Prefix.txt, a row that DXCCDB
 * finds and a new entity on matching contacts. The plain tests feed text to the helper functions
 * that build the line, filter the input field, place the record and find long lines. The fixture
 * tests run SavePrefix in a contest folder and then read back the file, the country database and
 * the log. They share that folder, the shell settings and the global rescore hooks, so the input
 * files and hooks must be in place before SavePrefix or DXCCDB runs.
 */
#include "core/dxprfx.h"

#include "core/contact_store.h"
#include "core/contest_schema.h"
#include "core/cty_import.h"
#include "core/dbmngr.h"
#include "contests/contest_descriptor.h"
#include "contests/contest_table.h"
#include "support/db_fixture.h"
#include "support/test_support.h"

#include <gtest/gtest.h>
#include <wx/wxsqlite3.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

using namespace testing_support;

namespace {

// Expected file contents are made by cutting EndMarker.size() bytes off this text, so it has to
// end with the end marker line and its newline.
const std::string Header = texts::PrefixFileHeader;
// The newline is part of both marker constants, so they can be joined to whole lines and their
// size covers the full line.
const std::string StartMarker = std::string(texts::PrefixStartMarker) + "\n";
const std::string EndMarker = std::string(texts::PrefixEndMarker) + "\n";

// A contest folder (the working folder too) with DXCC.db3 and a log.
class PrefixSaveTest : public ContestFolderTest {
protected:
    // The base set-up runs first because dir is used right after it. A failed ASSERT here leaves
    // SetUp early, and googletest then skips the test body, so no test runs against a half-built
    // DXCC.db3.
    void SetUp() override
    {
        ContestFolderTest::SetUp();
        std::string error;
        ASSERT_TRUE(BuildDxccDatabase(FixturePath("cty_small.dat"), dir.file("DXCC.db3"), &error)) << error;
        OpenLogTable();
        FreeContestDb();
    }

    // Each row gets continent "Oc" and the same time, whatever country is passed. That is why an
    // untouched W1ABC is later expected as "United States of America|Oc": the odd continent shows
    // that the save left the row alone.
    void AddContact(const char* call, const char* home, const char* country = "Norfolk I.")
    {
        ContestDbUse use;
        ContactRow row;
        row.callSign = wxString::FromUTF8(call);
        row.homeSign = wxString::FromUTF8(home);
        row.Country = wxString::FromUTF8(country);
        row.Contnt = wxT("Oc");
        InsertContact(use.db(), row, 1700000000);
    }

    // call -> "country|continent"
    std::map<std::string, std::string> Countries()
    {
        // The map is keyed by call, so two contacts with the same call would collapse into the one
        // read last. Tests that count rows therefore use distinct calls.
        std::map<std::string, std::string> out;
        ContestDbUse use;
        wxSQLite3ResultSet rows = use.db().ExecuteQuery("SELECT sql_callSign, sql_Country, sql_Contnt FROM contLog;");
        while (rows.NextRow())
            out[std::string(rows.GetAsString(0).utf8_str())] =
                std::string(rows.GetAsString(1).utf8_str()) + "|" + std::string(rows.GetAsString(2).utf8_str());
        rows.Finalize();
        return out;
    }

    // Writes through a connection of its own and closes it before returning, so the row is in
    // DXCC.db3 before the save under test starts. The zones are fixed at ITU 46 and CQ 35, which
    // entries built on this row have to repeat. Binding the values lets a name contain a quote.
    void AddDxccRow(const char* prefix, const char* name, const char* continent)
    {
        wxSQLite3Database db;
        db.Open(dir.wxPath() + wxT("/DXCC.db3"));
        wxSQLite3Statement st = db.PrepareStatement(
            "INSERT INTO dxccTbl (dxcc_paPref, dxcc_cName, dxcc_Cont, dxcc_ituZone, dxcc_cqZone, dxcc_Type) "
            "VALUES (?, ?, ?, '46', '35', '1');");
        st.Bind(1, wxString::FromUTF8(prefix));
        st.Bind(2, wxString::FromUTF8(name));
        st.Bind(3, wxString::FromUTF8(continent));
        st.ExecuteUpdate();
        st.Finalize();
        db.Close();
    }

    // Collects the messages shown during a save in asked, each with text and caption. The list
    // grows over a test, so one that checks several saves clears it in between.
    ScriptedAsker asker;
    FatalThrows fatal;
};

// An entity list entry in the form the save takes: name, continent in parentheses, ITU zone 54,
// then CQ zone 29. The record line made from it ends in "Christmas Is.:Oc:54:29:".
const wxString Christmas = wxT("Christmas Is. (Oc):  54:  29");

}  // namespace

TEST(PrefixSaveRulesTest, EntityEntriesAndRecordLines)
{
    // Blanks at the end of each database field are dropped, while the two blanks before each zone
    // belong to the format.
    EXPECT_EQ(EntityListEntry(wxT("Norfolk I.  "), wxT("Oc "), wxT("60 "), wxT("32  ")),
              wxT("Norfolk I. (Oc):  60:  32"));

    struct Case {
        const char* prefix;
        const char* entry;
        const char* line;
    };
    // The prefix is trimmed and put in capitals; the entry is taken apart into name, continent and
    // zones. Brackets and quotes stay in the name, and a zone list such as "06,07" stays one
    // field. Empty zones keep their colons, so X1 ends in "Oc:::" and the number of fields does
    // not change.
    for (const Case& c : std::vector<Case>{
             {"vk9abc  ", "Norfolk I. (Oc):  60:  32", "VK9ABC:Norfolk I.:Oc:60:32:"},
             {"TU2XZ", "Cote d'Ivoire (Af):  46:  35", "TU2XZ:Cote d'Ivoire:Af:46:35:"},
             {"R1AN", "Russia [Antarctic] (An):  69:  29", "R1AN:Russia [Antarctic]:An:69:29:"},
             {"W6A", "United States of America (NA):  06,07:  03,04", "W6A:United States of America:NA:06,07:03,04:"},
             {"X1", "Nowhere (Oc):  :  ", "X1:Nowhere:Oc:::"},
         })
        EXPECT_EQ(PrefixRecordLine(wxString::FromUTF8(c.prefix), wxString::FromUTF8(c.entry)),
                  wxString::FromUTF8(c.line))
            << c.prefix;
}

TEST(PrefixSaveRulesTest, ThePrefixFieldKeepsLettersAndDigitsInCapitals)
{
    struct Case {
        const char* text;
        long caret;
        const char* expected;
        long expectedCaret;
        bool bell;
    };
    // Characters that are neither letters nor digits are taken off the end until one that fits is
    // reached. "vk9ab/ " loses two: the blank is silent, but the slash still rings the bell. A
    // caret beyond the shortened text moves back to its end, 7 to 5 here, while a caret at 3
    // inside "VK/9AB" stays.
    for (const Case& c : std::vector<Case>{
             {"vk9ab", 5, "VK9AB", 5, false},
             {"vk9ab/", 6, "VK9AB", 5, true},
             {"VK9AB ", 6, "VK9AB", 5, false},  // a blank goes without a bell
             {"VK9AB?", 6, "VK9AB", 5, true},
             {"vk9ab/ ", 7, "VK9AB", 5, true},
             {"vK/9ab", 3, "VK/9AB", 3, false},  // only the end is looked at
             {"/", 1, "", 0, true},
             {"", 0, "", 0, false},
         }) {
        const PrefixFieldEdit edit = FilterPrefixField(wxString::FromUTF8(c.text), c.caret);
        EXPECT_EQ(edit.text, wxString::FromUTF8(c.expected)) << c.text;
        EXPECT_EQ(edit.insertionPoint, c.expectedCaret) << c.text;
        EXPECT_EQ(edit.bell, c.bell) << c.text;
    }
}

TEST(PrefixSaveRulesTest, TheRecordGoesBeforeTheEndMarkerAndEveryOtherLineStays)
{
    const std::string record = "VK9ABC:Norfolk I.:Oc:60:32:";
    struct Case {
        const char* what;
        std::string file;
        std::string expected;
    };
    // The second marker line counts as the end, so the record goes in front of it and a third
    // marker is plain text. The new line ends in a bare "\n" even among CRLF lines. If the last
    // line has no newline, one is added first, otherwise the record would run on from "1:1:".
    const std::vector<Case> cases = {
        {"the new file's header", Header,
         Header.substr(0, Header.size() - EndMarker.size()) + record + "\n" + EndMarker},
        {"lines after the end marker are kept", "top\n" + StartMarker + "A:B:Oc:1:1:\n" + EndMarker + "after\nmore",
         "top\n" + StartMarker + "A:B:Oc:1:1:\n" + record + "\n" + EndMarker + "after\nmore"},
        {"a third marker stays where it is", StartMarker + EndMarker + EndMarker,
         StartMarker + record + "\n" + EndMarker + EndMarker},
        {"CRLF lines are copied as they are", "h\r\n" + std::string(20, '-') + "\r\nA:B:Oc:1:1:\r\n" +
                                                  std::string(20, '-') + "\r\n",
         "h\r\n" + std::string(20, '-') + "\r\nA:B:Oc:1:1:\r\n" + record + "\n" + std::string(20, '-') + "\r\n"},
        {"no end marker: one is added", "top\n" + StartMarker + "A:B:Oc:1:1:",
         "top\n" + StartMarker + "A:B:Oc:1:1:\n" + record + "\n" + EndMarker},
        {"no marker at all: both are added", "just some text\n",
         "just some text\n" + StartMarker + record + "\n" + EndMarker},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AddRecordToPrefixText(c.file, record), c.expected) << c.what;
}

TEST_F(PrefixSaveTest, TheEntityListHoldsEachEntityOnce)
{
    // The list comes from the DXCC.db3 that SetUp built from cty_small.dat, so a change to that
    // fixture file can change the count of 14 and the positions checked below.
    const wxArrayString list = ReadEntityList();
    ASSERT_EQ(list.size(), 14u);
    EXPECT_EQ(list[0], wxT("Australia (Oc):  59:  30"));  // the zones of its first row
    EXPECT_EQ(list[1], wxT("Canada (NA):  09:  05"));
    EXPECT_EQ(list[list.size() - 1], wxT("United States of America (NA):  08:  05"));
}

TEST_F(PrefixSaveTest, SavingAPrefixWritesImportsAndGivesTheContactsTheEntity)
{
    // Three of these calls begin with VK9ABC: the call itself, its /P form and the longer VK9ABCD.
    // They make up the count of 3 expected below.
    AddContact("VK9ABC", "VK9ABC");
    AddContact("VK9ABC/P", "VK9ABC");
    AddContact("VK9ABCD", "VK9ABCD");
    AddContact("VK9AB", "VK9AB");  // shorter: does not carry the prefix
    AddContact("W1ABC", "W1ABC", "United States of America");
    // The database was written after the file: the save imports all the same.
    WriteFile(dir.file("Prefix.txt"), Header + "after the end\n");
    namespace fs = std::filesystem;
    // The hour is added to the file's own time rather than to the clock, so Prefix.txt is surely
    // the older of the two. An import that ran only for a newer file would skip it, and the
    // lookups below would fail.
    fs::last_write_time(dir.file("DXCC.db3"), fs::last_write_time(dir.file("Prefix.txt")) + std::chrono::hours(1));

    // Small letters and the blank at the end are deliberate: the record and the lookup below must
    // both show plain VK9ABC.
    const PrefixSaveOutcome outcome = SavePrefix(wxT("vk9abc "), Christmas);
    EXPECT_EQ(outcome.result, PrefixSaveResult::Saved);
    EXPECT_EQ(outcome.contactsChanged, 3);
    EXPECT_FALSE(outcome.rescore);
    EXPECT_TRUE(asker.asked.empty());

    EXPECT_EQ(ReadFile(dir.file("Prefix.txt")), Header.substr(0, Header.size() - EndMarker.size()) +
                                                    "VK9ABC:Christmas Is.:Oc:54:29:\n" + EndMarker +
                                                    "after the end\n");
    // The temporary file must not stay behind, and the finished Prefix.txt must not be writable by
    // other users.
    EXPECT_FALSE(FileExists(dir.file("dxtemp.txt")));
    EXPECT_EQ(std::filesystem::status(dir.file("Prefix.txt")).permissions() & std::filesystem::perms::others_write,
              std::filesystem::perms::none);

    DXCCDB db(false, wxT("test"));
    // With 1 as second argument the answer ends with the CQ zone, 29 or 32 here; the tests that
    // pass 0 get name and continent only. VK9AB still gives Norfolk I., so the new record has not
    // spread to the shorter call.
    EXPECT_EQ(db.LookupCountry(wxT("VK9ABC"), 1), wxT("Christmas Is. (Oc) 29"));
    EXPECT_EQ(db.LookupCountry(wxT("VK9AB"), 1), wxT("Norfolk I. (Oc) 32"));

    const std::map<std::string, std::string> expected = {
        {"VK9ABC", "Christmas Is.|Oc"},  {"VK9ABC/P", "Christmas Is.|Oc"},
        {"VK9ABCD", "Christmas Is.|Oc"}, {"VK9AB", "Norfolk I.|Oc"},
        {"W1ABC", "United States of America|Oc"},
    };
    EXPECT_EQ(Countries(), expected);
}

TEST_F(PrefixSaveTest, QuotesInTheEntityNameAreStoredAsTheyAre)
{
    AddDxccRow("TU", "Cote d'Ivoire", "Af");
    // The contact starts with no country and continent "Oc", so the expected "Cote d'Ivoire|Af"
    // proves that both columns are written. The apostrophe would end a string literal early if the
    // name were pasted into SQL.
    AddContact("TU2XZ", "TU2XZ", "");
    const PrefixSaveOutcome outcome = SavePrefix(wxT("TU2XZ"), wxT("Cote d'Ivoire (Af):  46:  35"));
    ASSERT_EQ(outcome.result, PrefixSaveResult::Saved);
    EXPECT_EQ(Countries()["TU2XZ"], "Cote d'Ivoire|Af");
    DXCCDB db(false, wxT("test"));
    EXPECT_EQ(db.LookupCountry(wxT("TU2XZ"), 0), wxT("Cote d'Ivoire (Af)"));
}

TEST_F(PrefixSaveTest, APrefixWithoutABaseCallChangesNoContact)
{
    AddContact("VK9ABC", "VK9ABC");
    AddContact("W1ABC", "W1ABC", "United States of America");
    const std::map<std::string, std::string> before = Countries();
    // The save itself succeeds, but "/P" leaves no call to compare with. An empty text is the
    // beginning of any call, so matching on it would give the whole log to Christmas Is.
    const PrefixSaveOutcome outcome = SavePrefix(wxT("/P"), Christmas);
    EXPECT_EQ(outcome.result, PrefixSaveResult::Saved);
    EXPECT_EQ(outcome.contactsChanged, 0);
    EXPECT_EQ(Countries(), before);
}

TEST_F(PrefixSaveTest, AShortFileStartsAgainFromTheHeader)
{
    WriteFile(dir.file("Prefix.txt"), "short\n");
    ASSERT_EQ(SavePrefix(wxT("VK9XX"), Christmas).result, PrefixSaveResult::Saved);
    // The old "short" line is gone, because the content is replaced by the header and not added to
    // it.
    EXPECT_EQ(ReadFile(dir.file("Prefix.txt")),
              Header.substr(0, Header.size() - EndMarker.size()) + "VK9XX:Christmas Is.:Oc:54:29:\n" + EndMarker);
    // A second save adds to the first.
    ASSERT_EQ(SavePrefix(wxT("VK9XY"), Christmas).result, PrefixSaveResult::Saved);
    // The first record has to survive, with the second right after it: new records go directly
    // before the end marker, so they stand in the order they were saved.
    EXPECT_NE(ReadFile(dir.file("Prefix.txt")).find("VK9XX:Christmas Is.:Oc:54:29:\nVK9XY:Christmas Is.:Oc:54:29:\n"),
              std::string::npos);
}

TEST_F(PrefixSaveTest, NothingToSaveAndFileErrorsAreTold)
{
    struct Case {
        const char* prefix;
        wxString entry;
        PrefixSaveResult result;
        const char* text;
        const char* caption;
    };
    const std::vector<Case> cases = {
        {"   ", Christmas, PrefixSaveResult::StayOpen, "No prefix/callsign to save!", "Country Save Check."},
        {"VK9XX", wxString(), PrefixSaveResult::StayOpen, "No country selected!", "Country Save Check."},
    };
    // Each case lacks just one of the two inputs, so the message shows which check stopped the
    // save. Clearing asked first makes the count of one hold for each case alone.
    for (const Case& c : cases) {
        asker.asked.clear();
        EXPECT_EQ(SavePrefix(wxString::FromUTF8(c.prefix), c.entry).result, c.result) << c.text;
        ASSERT_EQ(asker.asked.size(), 1u);
        EXPECT_EQ(asker.asked[0].text, wxString::FromUTF8(c.text));
        EXPECT_EQ(asker.asked[0].caption, wxString::FromUTF8(c.caption));
    }
    // A refused save must not leave a file behind, not even one with only the header.
    EXPECT_FALSE(FileExists(dir.file("Prefix.txt")));

    // A "Prefix.txt" that cannot be replaced (here a folder of that name).
    std::filesystem::create_directory(dir.file("Prefix.txt"));
    AddContact("VK9ABC", "VK9ABC");
    asker.asked.clear();
    // The failure has to leave the log and the folder as they were: the contact keeps Norfolk I.
    // and no temporary file remains.
    const PrefixSaveOutcome outcome = SavePrefix(wxT("VK9ABC"), Christmas);
    EXPECT_EQ(outcome.result, PrefixSaveResult::FileError);
    ASSERT_EQ(asker.asked.size(), 1u);
    EXPECT_EQ(asker.asked[0].text, wxT("Cannot Open/Create Local DX File!"));
    EXPECT_EQ(asker.asked[0].caption, wxT("Create DX File File Error"));
    EXPECT_EQ(Countries()["VK9ABC"], "Norfolk I.|Oc");  // nothing changed
    EXPECT_FALSE(FileExists(dir.file("dxtemp.txt")));
}

TEST_F(PrefixSaveTest, CqWwAsksForARescoreAndTellsTheOtherStations)
{
    // The rescorer writes into this local vector by reference, so the hook has to be taken out
    // before the test returns. Only EXPECT checks are used in between, because a failing ASSERT
    // would leave early with the hook still set.
    std::vector<std::pair<int, wxString>> rescored;
    SetLogRescorer([&rescored](int contest, const wxString& band) { rescored.emplace_back(contest, band); });
    SetCountryRescoreRule([](int contest) { return DescriptorOf(contest).countryChangeRescores; });
    struct Case {
        int contest;
        const char* dbType;
        bool rescore;
        bool count;
    };
    // The rule for the contest decides about the rescore, and the network count also depends on
    // the database type: contest 12 rescores with both types but counts only with "Mstr". Contests
    // 11 and 0 do neither. No contact is added here, so the rescore does not wait for a changed
    // row.
    for (const Case& c : std::vector<Case>{{12, "Locl", true, false}, {12, "Mstr", true, true},
                                           {11, "Mstr", false, false}, {0, "Locl", false, false}}) {
        Shell().ContestNumber = c.contest;
        SetField(Config().cf_DbType, wxString::FromUTF8(c.dbType));
        const PrefixSaveOutcome outcome = SavePrefix(wxT("VK9XX"), Christmas);
        EXPECT_EQ(outcome.result, PrefixSaveResult::Saved);
        EXPECT_EQ(outcome.rescore, c.rescore) << c.contest << c.dbType;
        EXPECT_EQ(outcome.countForNetwork, c.count) << c.contest << c.dbType;
        ResetContestDb();
    }
    SetLogRescorer(nullptr);
    SetCountryRescoreRule(nullptr);
    // Two entries for four saves: the rescorer ran only in the two cases of contest 12, each time
    // for the band "All".
    EXPECT_EQ(rescored, (std::vector<std::pair<int, wxString>>{{12, wxT("All")}, {12, wxT("All")}}));
}

TEST(PrefixSaveNoLogTest, SavingWithoutAContestFolderOnlyWritesTheFile)
{
    // There is no fixture here, so settings left by an earlier test are reset first, and DXCC.db3
    // is built by hand in the temporary folder.
    ResetShellState();
    TempWorkDir dir;
    ScriptedAsker asker;
    FatalThrows fatal;
    std::string error;
    ASSERT_TRUE(BuildDxccDatabase(FixturePath("cty_small.dat"), dir.file("DXCC.db3"), &error)) << error;
    const PrefixSaveOutcome outcome = SavePrefix(wxT("VK9XX"), Christmas);
    EXPECT_EQ(outcome.result, PrefixSaveResult::Saved);
    EXPECT_EQ(outcome.contactsChanged, 0);
    // Looking for contacts to change must not create an empty log. The import does not need one,
    // as the lookup below finds the new prefix.
    EXPECT_FALSE(FileExists(dir.file("QuonLog.db3")));
    DXCCDB db(false, wxT("test"));
    EXPECT_EQ(db.LookupCountry(wxT("VK9XX"), 0), wxT("Christmas Is. (Oc)"));
}

namespace {

// The data part of a prefix file: the lines given, between the markers,
// after `before` header lines.  Line numbers count from 1.
std::string PrefixFileWith(const std::vector<std::string>& lines, int before = 2)
{
    std::string bytes;
    for (int i = 0; i < before; ++i)
        bytes += "header line " + std::string(1200, 'h') + "\n";
    bytes += StartMarker;
    for (const std::string& line : lines)
        bytes += line + "\n";
    bytes += EndMarker;
    bytes += std::string(1500, 'a') + "\n";  // after the data: not read
    return bytes;
}

TEST(PrefixLongLineTest, OnlyDataLinesWhoseTextGoesOnPastTheLimitAreFound)
{
    const std::string fits(999, 'x');
    const std::vector<std::string> lines = {
        fits,                            // line 4: just fits
        fits + "   \r",                  // 5: only blanks and the line end are cut
        fits + "y",                      // 6: one character cut
        "VK9A:Christmas Is.:Oc:54:29:",  // 7
        fits + "   z",                   // 8: a word after blanks
    };
    EXPECT_EQ(OverlongPrefixLines(PrefixFileWith(lines)), (std::vector<int>{6, 8}));
    EXPECT_TRUE(OverlongPrefixLines(PrefixFileWith({fits, "short"})).empty());
    // Without a start marker nothing is data.
    EXPECT_TRUE(OverlongPrefixLines(std::string(2000, 'q') + "\n").empty());
}

TEST_F(PrefixSaveTest, ALongLineIsToldAndTheImportGoesOn)
{
    // The fields of VK9LC take 29 characters and lie well inside the first 999. In VK9LN the name
    // alone runs from character 7 to 1006, so the cut loses the continent and the zones.
    WriteFile(dir.file("Prefix.txt"),
              PrefixFileWith({"VK9LC:Christmas Is.:Oc:54:29:" + std::string(1000, 'c'),  // comment cut: still read
                              "VK9LN:" + std::string(1000, 'n') + ":Oc:54:29:",        // cut inside: dropped
                              "VK9OK:Christmas Is.:Oc:54:29:"}));
    ASSERT_EQ(SavePrefix(wxT("VK9XY"), Christmas).result, PrefixSaveResult::Saved);

    ASSERT_EQ(asker.asked.size(), 1u);
    EXPECT_EQ(asker.asked[0].caption, wxT("Prefix File"));
    EXPECT_TRUE(asker.asked[0].text.Contains(wxString::FromUTF8(dir.file("Prefix.txt")))) << asker.asked[0].text;
    EXPECT_TRUE(asker.asked[0].text.Contains(wxT("\n\n    lines 4, 5\n\n"))) << asker.asked[0].text;

    DXCCDB db(false, wxT("test"));
    EXPECT_EQ(db.LookupCountry(wxT("VK9LC"), 0), wxT("Christmas Is. (Oc)"));
    EXPECT_EQ(db.LookupCountry(wxT("VK9OK"), 0), wxT("Christmas Is. (Oc)"));
    EXPECT_EQ(db.LookupCountry(wxT("VK9XY"), 0), wxT("Christmas Is. (Oc)"));
}

TEST_F(PrefixSaveTest, ALongLineIsToldByTheImportAtContestStartToo)
{
    WriteFile(dir.file("Prefix.txt"),
              PrefixFileWith({"VK9LN:" + std::string(1000, 'n') + ":Oc:54:29:", "VK9OK:Christmas Is.:Oc:54:29:"}));
    // The trigger file is empty, so its presence is what matters. It and Prefix.txt must exist
    // before DXCCDB is constructed with true, because the import runs in that constructor and the
    // message is already there on the next line.
    WriteFile(std::string(DxccTriggerPath().fn_str()), "");
    DXCCDB db(true, wxT("test"));
    ASSERT_EQ(asker.asked.size(), 1u);
    EXPECT_EQ(asker.asked[0].caption, wxT("Prefix File"));
    EXPECT_TRUE(asker.asked[0].text.Contains(wxT("\n\n    line 4\n\n"))) << asker.asked[0].text;
    EXPECT_EQ(db.LookupCountry(wxT("VK9OK"), 0), wxT("Christmas Is. (Oc)"));
}

}  // namespace
