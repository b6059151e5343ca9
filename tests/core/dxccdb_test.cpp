/*
 * Checks country lookups, the plan for the country controls, the Scandinavian test, short country
 * names and the prefix import against small SQLite databases built in a temporary folder. A
 * fixture builds DXCC.db3 from the small country file, tests add rows through SQLite connections
 * of their own, and a DXCCDB object, which is given no path, then has to answer from that file. A
 * second, query-by-query implementation of the lookup serves as the reference for the answers held
 * in memory. Import tests write Prefix.txt, run the import and read the stored rows back directly.
 * Rows, file times and trigger files must be in place before the DXCCDB or the import that is to
 * see them.
 */
#include "core/dxccdb.h"

#include "contests/contest_table.h"
#include "core/arcall.h"
#include "core/cty_import.h"
#include "core/fatal_report.h"
#include "support/test_support.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

using namespace testing_support;

namespace {

// A working folder holding DXCC.db3 built from the small country file.
class DxccdbTest : public ::testing::Test {
protected:
    // Runs before each test on a fresh fixture object, so no test sees rows added by another. A
    // failed build ends the set-up with a fatal failure, and the test body is then not run.
    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(BuildDxccDatabase(FixturePath("cty_small.dat"), dir.file("DXCC.db3"), &error)) << error;
    }

    // Adds one row through a connection of its own, as a separate program would, and closes it
    // before returning. The zones are fixed at ITU 28 and CQ 15, which is why an added Italy shows
    // as "Italy (Eu) 15" when the CQ zone is asked for. A test that needs other zones has to
    // insert its row itself.
    void AddRow(const char* prefix, const char* name, const char* continent)
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(dir.file("DXCC.db3").c_str(), &db), SQLITE_OK);
        sqlite3_stmt* st = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db,
                                     "INSERT INTO dxccTbl (dxcc_paPref, dxcc_cName, dxcc_Cont, dxcc_ituZone, "
                                     "dxcc_cqZone, dxcc_Type) VALUES (?, ?, ?, '28', '15', '2');",
                                     -1, &st, nullptr),
                  SQLITE_OK);
        // Binding the values, rather than pasting them into the SQL, lets a key such as ZX'1
        // through unchanged. SQLITE_STATIC makes no copy, which is enough here because the
        // caller's strings outlive the statement.
        sqlite3_bind_text(st, 1, prefix, -1, SQLITE_STATIC);
        sqlite3_bind_text(st, 2, name, -1, SQLITE_STATIC);
        sqlite3_bind_text(st, 3, continent, -1, SQLITE_STATIC);
        EXPECT_EQ(sqlite3_step(st), SQLITE_DONE);
        sqlite3_finalize(st);
        sqlite3_close(db);
    }

    TempWorkDir dir;
};

// How many descriptors of this process are open on `path`.
int OpenDescriptorsOn(const std::string& path)
{
    // Counts by following the links in /proc/self/fd, so it needs Linux. The links hold full
    // resolved names, and `path` must be written the same way to match.
    int n = 0;
    for (const auto& e : std::filesystem::directory_iterator("/proc/self/fd")) {
        // With an error code, a link that cannot be read gives an empty path, which matches
        // nothing, instead of an exception that would end the count.
        std::error_code ec;
        if (std::filesystem::read_symlink(e.path(), ec).string() == path)
            ++n;
    }
    return n;
}

}  // namespace

// A missing file is a quiet state: the lookups come back empty and the asker records no message.
// Even the /MM and /AM calls get no answer from LookupCountry here, unlike in the plan for the
// controls, which still gives the note for a station at sea.
TEST(DxccdbMissingTest, EveryLookupIsEmptyWithoutTheDatabase)
{
    TempWorkDir dir;
    ScriptedAsker asker;
    DXCCDB db(false, wxT("test"));
    EXPECT_FALSE(db.IsAvailable());
    for (const char* call : {"VK3ABC", "VK3ABC/MM", "W1ABC/AM", ""})
        EXPECT_EQ(db.LookupCountry(wxString::FromUTF8(call), 0), wxString()) << call;
    EXPECT_TRUE(db.CountryCandidates(wxT("VK3ABC"), 0, 8).empty());
    EXPECT_TRUE(asker.asked.empty());
}

// Runs one table of calls through a single DXCCDB. The key is shortened from its end until rows
// are found, so VK9AB gives Norfolk I., while VK9AA has a row for the whole call and gives
// Christmas Is. instead.
TEST_F(DxccdbTest, LooksUpTheLongestPrefix)
{
    struct Case {
        const char* call;
        // The units digit of a value from 0 up picks the zone to append: 1 the CQ zone, 2 the ITU
        // zone, any other digit none. So 11 gives 30 for VK3ABC, just as 1 does, and 3 gives no
        // zone. A negative value appends no zone either.
        int flags;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"VK3ABC", 0, "Australia (Oc)"},
        {"VK3ABC", 1, "Australia (Oc) 30"},
        {"VK3ABC", 2, "Australia (Oc) 59"},
        {"VK3ABC", 11, "Australia (Oc) 30"},  // the units digit chooses the zone
        {"VK3ABC", 3, "Australia (Oc)"},
        {"VK6ABC", 1, "Australia (Oc) 29"},  // the prefix's own zones
        {"VK6ABC", 2, "Australia (Oc) 58"},
        {"VK6ABC", -1, "Australia (Oc)"},
        {"VK9NA", 0, "Norfolk I. (Oc)"},
        {"VK9AB", 0, "Norfolk I. (Oc)"},
        {"VK9XY", 0, "Christmas Is. (Oc)"},
        {"VK9AA", 1, "Christmas Is. (Oc) 29"},  // whole call
        {"W6XYZ", 1, "United States of America (NA) 03"},
        {"K1ABC", 2, "United States of America (NA) 08"},
        {"XF4A", 0, "Mexico (NA)"},
        {"DL1ABC", 0, "Fed. Rep. of Germany (Eu)"},
        {"IT9ABC", 0, "Italy (Eu)"},  // a WAE-only entity falls back to its DXCC entity
        {"QQ1ABC", 0, ""},
        {"", 0, ""},
        // Designators and portable prefixes.
        {"VK3ABC/M", 1, "Australia (Oc) 30"},
        {"VK6ABC/P", 1, "Australia (Oc) 29"},
        {"VK3ABC/MM", 1, "Marine Mobile (Mb)"},
        {"W1ABC/AM", 0, "Aeronautical Mobile (Mb)"},
        {"VK3ABC/MM  ", 0, "Marine Mobile (Mb)"},
        {"VK2/W1ABC", 1, "Australia (Oc) 30"},
        {"W1ABC/VK6", 1, "Australia (Oc) 29"},
        {"VK9N/W1ABC", 0, "Norfolk I. (Oc)"},
        {"W1ABC/4", 0, "United States of America (NA)"},
        // Quotes are plain characters of the key.
        {"VK2'X", 0, "Australia (Oc)"},
        {"W1AB'C/VK2", 0, "Australia (Oc)"},
    };
    DXCCDB db(false, wxT("test"));
    ASSERT_TRUE(db.IsAvailable());
    for (const Case& c : cases)
        EXPECT_EQ(db.LookupCountry(wxString::FromUTF8(c.call), c.flags), wxString::FromUTF8(c.expected))
            << c.call << " flags " << c.flags;
}

// When the longest matching prefix belongs to several entities, the lookup gives no country. The
// one exception needs both a negative flags value and Italy as the first name in order: Italy
// sorts before Sicily under IT9, but after Albania under ZZ9, so only IT9 gets an answer.
TEST_F(DxccdbTest, SharedPrefixIsAmbiguousUnlessItalyComesFirst)
{
    AddRow("IT9", "Sicily", "Eu");
    AddRow("IT9", "Italy", "Eu");
    AddRow("ZZ9", "Albania", "Eu");
    AddRow("ZZ9", "Italy", "Eu");
    struct Case {
        const char* call;
        int flags;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"VK0ABC", 0, ""},           // Heard I. and Macquarie Island
        {"VK0ABC", -1, ""},          // no Italy among them
        {"IT9ABC", 0, ""},           // the Italy rule needs a negative flags value
        {"IT9ABC", 1, ""},
        {"IT9ABC", -1, "Italy (Eu)"},
        {"IT9ABC", -11, "Italy (Eu)"},
        {"ZZ9ABC", -1, ""},  // Italy is not the first in name order
    };
    DXCCDB db(false, wxT("test"));
    for (const Case& c : cases)
        EXPECT_EQ(db.LookupCountry(wxString::FromUTF8(c.call), c.flags), wxString::FromUTF8(c.expected))
            << c.call << " flags " << c.flags;

    // The candidate list does show the entities that the lookup refuses to choose between, in name
    // order and with the zone chosen by the flags.
    const wxArrayString all = db.CountryCandidates(wxT("VK0ABC"), 1, 8);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], wxT("Heard I. (Af) 39"));
    EXPECT_EQ(all[1], wxT("Macquarie Island (Oc) 30"));
    // The limit just cuts the list. A single result under a limit of 1 therefore does not mean
    // that the prefix has one entity; telling that apart takes a limit of at least 2.
    const wxArrayString first = db.CountryCandidates(wxT("VK0ABC"), 0, 1);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0], wxT("Heard I. (Af)"));
}

namespace {

// The answers of the database itself, one query at a time, as a reference
// for the lookups held in memory.
class QueriedCountries {
public:
    // Opened read-only, so the reference cannot change the file it is compared with. The
    // connection stays open for the life of the object.
    explicit QueriedCountries(const std::string& path)
    {
        EXPECT_EQ(sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    }
    // Each method finalizes its own statement before it returns, so none is left to keep the
    // connection from closing.
    ~QueriedCountries() { sqlite3_close(db_); }

    // Rows without a key are left out in the SQL, because their column text would be a null
    // pointer and a std::string cannot be built from one.
    std::vector<std::string> Keys()
    {
        std::vector<std::string> keys;
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db_, "SELECT DISTINCT dxcc_paPref FROM dxccTbl WHERE dxcc_paPref IS NOT NULL;", -1, &st,
                           nullptr);
        while (sqlite3_step(st) == SQLITE_ROW)
            keys.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
        return keys;
    }

    // Asks for the prefix exactly as given: it is neither parsed as a call nor trimmed nor
    // shortened. A key stored as "ZY1 " is therefore found here with its blank, though Candidates
    // cannot reach it.
    bool Known(const wxString& prefix)
    {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db_, "SELECT dxcc_paPref FROM dxccTbl WHERE dxcc_paPref = ?;", -1, &st, nullptr);
        const std::string key(prefix.utf8_str());
        sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        const bool found = sqlite3_step(st) == SQLITE_ROW;
        sqlite3_finalize(st);
        return found;
    }

    // The candidates of the longest key of the parsed call that has rows.
    wxArrayString Candidates(const wxString& call, int flags, std::size_t limit)
    {
        wxArrayString found;
        const arCall parsed(call);
        // The parsed prefix goes first, so W1ABC/VK2 is searched as VK2. When the parser finds no
        // prefix, the base call is the starting key.
        wxString key = parsed.GetPrefix().empty() ? parsed.GetBaseCall() : parsed.GetPrefix();
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db_,
                           "SELECT dxcc_cName, dxcc_Cont, dxcc_ituZone, dxcc_cqZone FROM dxccTbl "
                           "WHERE dxcc_paPref = ? ORDER BY dxcc_cName;",
                           -1, &st, nullptr);
        // Shortens the key by one character a turn and trims the end again each time, so "ZY 1AB"
        // goes to "ZY 1A" and then "ZY 1", which has a row. Going on would give "ZY", not "ZY ". A
        // key that is blank from the start never enters the loop and leaves the list empty.
        for (key.Trim(true); !key.empty(); key.RemoveLast().Trim(true)) {
            const std::string k(key.utf8_str());
            sqlite3_bind_text(st, 1, k.c_str(), -1, SQLITE_TRANSIENT);
            // Set as soon as a row turns up, before the limit is looked at, so that the search
            // stops at the longest key with rows and does not mix in entities of a shorter one.
            bool any = false;
            while (sqlite3_step(st) == SQLITE_ROW) {
                any = true;
                if (found.size() >= limit)
                    break;
                // A NULL column counts as empty text, since FromUTF8 must not be handed a null
                // pointer.
                auto column = [st](int i) {
                    const unsigned char* t = sqlite3_column_text(st, i);
                    return wxString::FromUTF8(t ? reinterpret_cast<const char*>(t) : "");
                };
                wxString name = column(0), continent = column(1);
                // Name and continent lose their trailing blanks before they are joined, so "Alpha
                // " with "Oc " becomes "Alpha (Oc)". The blank after the bracket separates a zone;
                // if none follows, the last trim takes it off.
                wxString text = name.Trim(true) + wxT(" (") + continent.Trim(true) + wxT(") ");
                if (flags >= 0 && flags % 10 == 1)
                    text += column(3);
                else if (flags >= 0 && flags % 10 == 2)
                    text += column(2);
                found.Add(text.Trim(true));
            }
            // The statement has to be reset before the next key can be bound. That also covers
            // leaving the row loop early at the limit, when the statement still stands on a row.
            sqlite3_reset(st);
            if (any)
                break;
        }
        sqlite3_finalize(st);
        return found;
    }

    // Works out the single answer LookupCountry should give: first the notes for stations at sea
    // or in the air, then the candidates. Trailing blanks go first, so "VK3ABC/MM  " still ends in
    // its designator, and only the text after the last slash is compared.
    wxString Country(const wxString& call, int flags)
    {
        wxString text = call;
        text.Trim(true);
        const int slash = text.Find(wxT('/'), true);
        if (slash != wxNOT_FOUND && text.Mid(slash + 1) == wxT("MM"))
            return wxT("Marine Mobile (Mb)");
        if (slash != wxNOT_FOUND && text.Mid(slash + 1) == wxT("AM"))
            return wxT("Aeronautical Mobile (Mb)");
        // Two candidates are enough to tell one entity from several, and the first is the only one
        // whose name matters for the Italy rule.
        const wxArrayString found = Candidates(text, flags, 2);
        if (found.size() == 1)
            return found[0];
        if (found.size() > 1 && flags < 0 && found[0].Contains(wxT("Italy")))
            return found[0];
        // Covers both an unknown call and a shared prefix; the empty text does not say which of
        // the two it was.
        return wxString();
    }

private:
    // Owned by this object: opened in the constructor and closed in the destructor.
    sqlite3* db_ = nullptr;
};

}  // namespace

// Compares DXCCDB with the reference over every key in the file, in several written forms, with
// many flags values and two limits. The rows added first are picked so that ordering, trimming and
// shortening each have a case where a small difference would show.
TEST_F(DxccdbTest, LookupsInMemoryAnswerAsTheDatabaseDoes)
{
    // Beside the country file's prefixes and whole calls: shared prefixes
    // (Italy first or not), equal names, names that sort by their bytes,
    // blanks around names and zones, a key with blanks or a quote, a row
    // without a key.
    const char* const added[][3] = {
        {"IT9", "Sicily", "Eu"}, {"IT9", "Italy", "Eu"},         {"ZZ9", "beta", "Oc"},
        {"ZZ9", "Beta", "Oc"},   {"ZZ9", "Alpha  ", "Oc "},       {"ZZ9", "Alpha", "Oc"},
        {"ZZ9", "\xc3\x89tat", "Eu"}, {"ZZ9Q", "Alpha", "Oc"},     {"ZZ9Q", "Alpha", "As"},
        {"ZY 1", "Gap", "Oc"},   {"ZY1 ", "Trailing", "Oc"},      {"ZX'1", "Quote", "Oc"},
        {"VK9AAAB", "Whole Call", "Oc"},
    };
    for (const auto& row : added)
        AddRow(row[0], row[1], row[2]);
    {
        // Inserted by hand because AddRow fixes the zones. The ZW1 row needs an ITU zone with
        // blanks around it and an empty CQ zone.
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(dir.file("DXCC.db3").c_str(), &raw), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(raw,
                               "INSERT INTO dxccTbl (dxcc_paPref, dxcc_cName, dxcc_Cont, dxcc_ituZone, dxcc_cqZone) "
                               "VALUES (NULL, 'No key', 'Oc', '1', '2'), ('ZW1', 'Zones', 'Oc', ' 5 ', '');",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(raw);
    }

    QueriedCountries queried(dir.file("DXCC.db3"));
    DXCCDB db(false, wxT("test"));
    ASSERT_TRUE(db.IsAvailable());
    const std::vector<std::string> keys = queried.Keys();
    // Guards the comparison itself: if the key query came back short or empty, the loops below
    // would pass while checking next to nothing.
    ASSERT_GT(keys.size(), 50u);

    // Calls that no key would produce: blank ones, a lone slash, a single letter, lower case, and
    // calls a few characters longer than an added key.
    std::vector<wxString> calls = {wxT(""), wxT("   "), wxT("/"), wxT("Q"), wxT("W1ABC/VK2"), wxT("VK2/W1ABC"),
                                   wxT("ZY1ABC"), wxT("ZX'1AB"), wxT("VK9AAABC"), wxT("vk3abc")};
    for (const std::string& k : keys) {
        const wxString key = wxString::FromUTF8(k);
        // Each key is tried bare, with a suffix, with designators, on either side of a slash, with
        // trailing blanks, in lower case and one character short. For ZZ9 that gives, among
        // others, ZZ91AB, ZZ9/MM, W1ABC/ZZ9 and ZZ. The short form makes the search fall back to a
        // shorter key, or to nothing.
        for (const wxString& form : {key, key + wxT("1AB"), key + wxT("/P"), key + wxT("/M"), key + wxT("/QRP"),
                                     key + wxT("/MM"), wxT("W1ABC/") + key, key + wxT("/W1ABC"),
                                     wxT("VK2/") + key, key + wxT("  "), key.Lower(), key.Left(key.length() - 1)})
            calls.push_back(form);
    }
    for (const wxString& call : calls) {
        SCOPED_TRACE(std::string(call.utf8_str()));
        EXPECT_EQ(db.IsKnownPrefix(call), queried.Known(call));
        // Covers units digits 1, 2 and others with different tens digits, which must not matter,
        // and negative values, which switch on the Italy rule and leave the zone out.
        for (int flags : {-21, -11, -1, 0, 1, 2, 3, 11, 12, 22}) {
            EXPECT_EQ(db.LookupCountry(call, flags), queried.Country(call, flags)) << "flags " << flags;
            for (std::size_t limit : {std::size_t(1), std::size_t(8)}) {
                const wxArrayString mine = db.CountryCandidates(call, flags, limit);
                const wxArrayString theirs = queried.Candidates(call, flags, limit);
                // Compared as whole lists, so the order and the number of the candidates must
                // agree as well as their texts.
                EXPECT_EQ(std::vector<wxString>(mine.begin(), mine.end()),
                          std::vector<wxString>(theirs.begin(), theirs.end()))
                    << "flags " << flags << " limit " << limit;
            }
        }
    }
    // The rows added above were reached.
    EXPECT_EQ(db.LookupCountry(wxT("IT9ABC"), -1), wxT("Italy (Eu)"));
    // The seven-character key is the whole call, so it wins over the shorter VK9AA, which also has
    // a row.
    EXPECT_EQ(db.LookupCountry(wxT("VK9AAAB"), 0), wxT("Whole Call (Oc)"));
    // Only the end of the finished text is trimmed. The ITU zone is stored as " 5 ", so its
    // leading blank stays beside the separating one, and two blanks stand before the 5.
    EXPECT_EQ(db.LookupCountry(wxT("ZW1AB"), 2), wxT("Zones (Oc)  5"));
    // Five rows carry ZZ9 itself. "Alpha  " and "Alpha" give the same text yet count separately,
    // and the two ZZ9Q rows do not count, because ZZ9ABC never shortens to that key.
    EXPECT_EQ(db.CountryCandidates(wxT("ZZ9ABC"), 0, 8).size(), 5u);
}

// One DXCCDB lives through both changes. Its first lookup makes it read the file, so the later
// answers are right only if it notices that the file has changed since and drops what it holds in
// memory.
TEST_F(DxccdbTest, AChangeMadeByAnotherProgramIsSeenAtTheNextLookup)
{
    DXCCDB db(false, wxT("test"));
    ASSERT_EQ(db.LookupCountry(wxT("ZZ9ABC"), 0), wxString());
    AddRow("ZZ9", "Added Elsewhere", "Oc");
    EXPECT_EQ(db.LookupCountry(wxT("ZZ9ABC"), 0), wxT("Added Elsewhere (Oc)"));
    EXPECT_TRUE(db.IsKnownPrefix(wxT("ZZ9")));
    AddRow("ZZ9", "Second Entity", "Oc");
    EXPECT_EQ(db.LookupCountry(wxT("ZZ9ABC"), 0), wxString());  // now shared by two
}

// The lookup comes first so that the file has really been read; only then do zero open descriptors
// show that the connection was closed again. Other programs can then write or replace the file
// between lookups.
TEST_F(DxccdbTest, LookupHoldsNoConnectionAfterItReturns)
{
    DXCCDB db(false, wxT("test"));
    ASSERT_EQ(db.LookupCountry(wxT("VK3ABC"), 0), wxT("Australia (Oc)"));
    EXPECT_EQ(OpenDescriptorsOn(dir.file("DXCC.db3")), 0);
    // The file is only read: no journal is left beside it.
    EXPECT_FALSE(FileExists(dir.file("DXCC.db3-journal")));
    EXPECT_FALSE(FileExists(dir.file("DXCC.db3-wal")));
}

// ---------------------------------------------------------------------------
// The candidate countries of the country controls.

namespace {

class DxccdbCandidatesTest : public DxccdbTest {
protected:
    void SetUp() override
    {
        // The base set-up has to run first: it builds the database that the rows below are
        // inserted into.
        DxccdbTest::SetUp();
        // Russian Antarctic bases share R1A with European Russia (and, for
        // R1B, with two entities more); nine entities share ZZ9.
        AddRow("R1A", "Russia [Antarctic]", "An");
        AddRow("R1A", "European Russia", "Eu");
        AddRow("R1B", "Russia [Antarctic]", "An");
        AddRow("R1B", "European Russia", "Eu");
        AddRow("R1B", "Franz Josef Land", "Eu");
        // Nine rows are one more than the eight places of the controls, so the last name, Ent I,
        // must fall out.
        for (const char* name : {"Ent A", "Ent B", "Ent C", "Ent D", "Ent E", "Ent F", "Ent G", "Ent H", "Ent I"})
            AddRow("ZZ9", name, "Oc");
        AddRow("IT9", "Sicily", "Eu");
        AddRow("IT9", "Italy", "Eu");
    }
};

using Shown = CountryControlsPlan::Shown;

}  // namespace

// Each case gives a call, the country chosen so far, a contest and a mode, and checks the whole
// plan along with the countryText it leaves in the DXCCDB.
TEST_F(DxccdbCandidatesTest, PlansTheControlsOfACall)
{
    struct Case {
        const char* call;
        const char* current;
        int contest;
        // Carries two things. Its size picks the controls: 10 and above the home country with a
        // choice, 0 to 9 the country of the QSO with a radio box, negative a text alone. Its units
        // digit picks the zone, as in a lookup. Mode 11 for VK0ABC thus gives a choice that begins
        // with "Heard I. (Af) 39".
        int mode;
        Shown shown;
        std::vector<const char*> items;  // the radio box or choice items, or the text
        // Index of the selected item, or -1 when a text is shown. A current country that is not in
        // the list falls back to 0.
        int selection;
        const char* countryText;
        // A single entity's text loses the bold font from 25 characters on: the United States line
        // with its zone has 32. The two-line text for VK0ABC stays bold at 36 characters, and so
        // does a radio box whose selected item has 24.
        bool bold;
    };
    const std::vector<Case> cases = {
        // One entity: a text, with the zone by the units digit of the mode.
        {"VK3ABC", "", 0, 1, Shown::Text, {"Australia (Oc) 30"}, -1, "Australia (Oc) 30", true},
        {"VK3ABC", "", 0, 2, Shown::Text, {"Australia (Oc) 59"}, -1, "Australia (Oc) 59", true},
        {"VK3ABC", "", 0, 10, Shown::Text, {"Australia (Oc)"}, -1, "Australia (Oc)", true},
        {"W6XYZ", "", 0, 1, Shown::Text, {"United States of America (NA) 03"}, -1,
         "United States of America (NA) 03", false},  // 25 characters or more: the parent's font
        {"QQ1ABC", "", 0, 1, Shown::Text, {""}, -1, "", true},
        // Several: a radio box, a choice or (negative mode) one text of lines.
        {"VK0ABC", "", 0, 1, Shown::Radio, {"Heard I. (Af) 39", "Macquarie Island (Oc) 30"}, 0, "Heard I. (Af) 39",
         true},
        {"VK0ABC", "Macquarie Island (Oc) 30", 0, 1, Shown::Radio, {"Heard I. (Af) 39", "Macquarie Island (Oc) 30"},
         1, "Macquarie Island (Oc) 30", true},
        // The current country is found by its text up to the last ')'.
        {"VK0ABC", "Macquarie Island (Oc)", 0, 1, Shown::Radio, {"Heard I. (Af) 39", "Macquarie Island (Oc) 30"}, 1,
         "Macquarie Island (Oc) 30", true},
        {"VK0ABC", "Nowhere (Oc)", 0, 10, Shown::Choice, {"Heard I. (Af)", "Macquarie Island (Oc)"}, 0,
         "Heard I. (Af)", true},
        {"VK0ABC", "Macquarie Island (Oc) 30", 0, 11, Shown::Choice, {"Heard I. (Af) 39", "Macquarie Island (Oc) 30"},
         1, "Macquarie Island (Oc) 30", true},
        {"VK0ABC", "", 0, -1, Shown::Text, {"Heard I. (Af)\nMacquarie Island (Oc)\n"}, -1,
         "Heard I. (Af)\nMacquarie Island (Oc)\n", true},
        // The controls show every entity of a shared prefix (the Italy rule
        // is the lookup's only).
        {"IT9ABC", "", 0, 1, Shown::Radio, {"Italy (Eu) 15", "Sicily (Eu) 15"}, 0, "Italy (Eu) 15", true},
        // At most eight, in name order.
        {"ZZ9ABC", "", 0, 0, Shown::Radio,
         {"Ent A (Oc)", "Ent B (Oc)", "Ent C (Oc)", "Ent D (Oc)", "Ent E (Oc)", "Ent F (Oc)", "Ent G (Oc)",
          "Ent H (Oc)"},
         0, "Ent A (Oc)", true},
        // Russian Antarctic bases are dropped beside other entities, except in contest 19.
        {"R1AB", "", 0, 0, Shown::Text, {"European Russia (Eu)"}, -1, "European Russia (Eu)", true},
        {"R1AB", "", 19, 0, Shown::Radio, {"European Russia (Eu)", "Russia [Antarctic] (An)"}, 0,
         "European Russia (Eu)", true},
        {"R1BB", "", 0, 0, Shown::Radio, {"European Russia (Eu)", "Franz Josef Land (Eu)"}, 0, "European Russia (Eu)",
         true},
        // At sea or in the air: a note, whatever the database says.
        {"VK3ABC/MM", "Australia (Oc) 30", 0, 1, Shown::Text, {"Marine Mobile (Mb)"}, -1, "Marine Mobile (Mb)", true},
        {"W1ABC/AM", "", 0, 10, Shown::Text, {"Aeronautical Mobile (Mb)"}, -1, "Aeronautical Mobile (Mb)", true},
    };
    DXCCDB db(false, wxT("test"));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.call) + " mode " + std::to_string(c.mode) + " contest " +
                     std::to_string(c.contest));
        // The plan takes a yes or no, not the contest number: the contest table says whether the
        // Antarctic entity is offered. For R1AB in contest 0 one of two entities is dropped, so
        // what is left becomes a plain text instead of a radio box with one button.
        const CountryControlsPlan plan =
            db.PlanCountryControls(wxString::FromUTF8(c.call), wxString::FromUTF8(c.current),
                                   DescriptorOf(c.contest).offersRussianAntarctic, c.mode);
        EXPECT_EQ(plan.label, c.mode >= 10 ? wxT("Home Country:") : wxT("Country of QSO:"));
        ASSERT_EQ(plan.shown, c.shown);
        if (c.shown == Shown::Text) {
            EXPECT_EQ(plan.text, wxString::FromUTF8(c.items[0]));
            // Only the notes for stations at sea or in the air sit at offset 0; a country text,
            // even an empty one, is moved by 5.
            EXPECT_EQ(plan.textOffsetX, wxString::FromUTF8(c.items[0]).EndsWith(wxT("(Mb)")) ? 0 : 5);
        } else {
            ASSERT_EQ(plan.itemCount, static_cast<int>(c.items.size()));
            for (std::size_t i = 0; i < c.items.size(); ++i)
                EXPECT_EQ(plan.items[i], wxString::FromUTF8(c.items[i])) << i;
            // The item array has eight fixed places, and those beyond itemCount must be empty.
            for (std::size_t i = c.items.size(); i < 8; ++i)
                EXPECT_TRUE(plan.items[i].empty()) << i;
        }
        EXPECT_EQ(plan.selection, c.selection);
        // The same DXCCDB serves all the cases, so this also shows that each plan replaces the
        // text left by the one before.
        EXPECT_EQ(db.countryText, wxString::FromUTF8(c.countryText));
        EXPECT_EQ(plan.boldFont, c.bold);
    }
}

TEST(DxccdbCandidatesMissingTest, WithoutTheDatabaseTheControlsStay)
{
    TempWorkDir dir;
    DXCCDB db(false, wxT("test"));
    // Shown::Nothing tells the caller to leave the present controls alone, so a country chosen
    // earlier is not wiped out for want of a database. The label is filled in all the same.
    const CountryControlsPlan plan = db.PlanCountryControls(wxT("VK3ABC"), wxT("Australia (Oc) 30"), false, 1);
    EXPECT_EQ(plan.shown, Shown::Nothing);
    EXPECT_EQ(plan.label, wxT("Country of QSO:"));
    // The note of a station at sea needs no database.
    EXPECT_EQ(db.PlanCountryControls(wxT("VK3ABC/MM"), wxEmptyString, false, 1).text, wxT("Marine Mobile (Mb)"));
}

// ---------------------------------------------------------------------------
// The Scandinavian test and the short country names.

TEST_F(DxccdbTest, ScandinavianCountriesAndShortNames)
{
    // The caches behind these functions outlive the test and its folder. They are emptied before,
    // so that answers from another database cannot leak in, and again at the end, for the tests
    // that follow.
    ResetCountryNameCaches();
    // Starts with a leftover value to show that the function writes the entity in both outcomes:
    // the country's text on a match, empty text otherwise.
    wxString entity = wxT("old");
    EXPECT_TRUE(IsScandinavian(wxT("SM5ABC"), &entity));
    EXPECT_EQ(entity, wxT("Sweden (Eu)"));
    EXPECT_TRUE(IsScandinavian(wxT("7S0XX/P"), &entity));
    EXPECT_FALSE(IsScandinavian(wxT("DL1ABC"), &entity));
    EXPECT_EQ(entity, wxString());
    // Most Scandinavian prefixes are unknown to this database: an unknown
    // call must not count as Scandinavian because of them.
    EXPECT_FALSE(IsScandinavian(wxT("QQ1ABC"), &entity));
    EXPECT_FALSE(IsScandinavian(wxT("VK0ABC"), &entity));  // ambiguous: no country
    EXPECT_EQ(entity, wxString());

    struct Case {
        const char* name;
        const char* expected;
    };
    // Trailing blanks and tabs are cut before the name is compared, and the match is on the whole
    // name: "United States" is not shortened, though it begins like one that is. A name without a
    // short form comes back trimmed and otherwise as it was.
    for (const Case& c : std::vector<Case>{{"United States of America", "U.S.A"},
                                           {"United States of America  \t", "U.S.A"},
                                           {"Fed. Rep. of Germany", "Germany"},
                                           {"Sweden   ", "Sweden"},
                                           {"United States", "United States"},
                                           {"", ""}})
        EXPECT_EQ(ShortCountryName(wxString::FromUTF8(c.name)), wxString::FromUTF8(c.expected)) << c.name;
    ResetCountryNameCaches();
}

// The order is the point here: the same questions are put first without the file and then with it.
// An answer or an empty list kept from the first half would make the second half fail.
TEST(DxccdbNamesMissingTest, WithoutTheDatabaseNothingIsScandinavianAndNamesStay)
{
    ResetCountryNameCaches();
    TempWorkDir dir;
    wxString entity = wxT("old");
    EXPECT_FALSE(IsScandinavian(wxT("SM5ABC"), &entity));
    EXPECT_EQ(entity, wxString());
    EXPECT_FALSE(IsScandinavian(wxT("DL1ABC"), &entity));
    // Without the database the name still loses its trailing blanks, but it is not shortened.
    EXPECT_EQ(ShortCountryName(wxT("United States of America  ")), wxT("United States of America"));

    // Once the database is there, both work: nothing was kept from before.
    std::string error;
    ASSERT_TRUE(BuildDxccDatabase(FixturePath("cty_small.dat"), dir.file("DXCC.db3"), &error)) << error;
    EXPECT_TRUE(IsScandinavian(wxT("SM5ABC"), &entity));
    EXPECT_FALSE(IsScandinavian(wxT("QQ1ABC"), &entity));
    EXPECT_EQ(ShortCountryName(wxT("United States of America")), wxT("U.S.A"));
    ResetCountryNameCaches();
}

// ---------------------------------------------------------------------------
// The import of "Prefix.txt".

namespace {

// The run of dashes is what makes a line a marker, not its words: a later case opens the data with
// a line that says "short marker", while 19 dashes do not count.
const std::string StartMarker = "-----------------------------------------(Start of data - DONOT EDIT THIS LINE)\n";
const std::string EndMarker = "-----------------------------------------(End of data - DONOT EDIT THIS LINE)\n";

// Looks at the stored rows through plain SQLite connections rather than through DXCCDB, so an
// import is judged by what it wrote and not by what a lookup makes of it. Imported rows carry type
// '2', which is the default filter of Rows.
class PrefixImportTest : public DxccdbTest {
protected:
    // "prefix|name|continent|ITU|CQ|type" of the rows that match `where`, in row order.
    std::vector<std::string> Rows(const std::string& where = "dxcc_Type = '2'")
    {
        std::vector<std::string> rows;
        sqlite3* db = nullptr;
        EXPECT_EQ(sqlite3_open(dir.file("DXCC.db3").c_str(), &db), SQLITE_OK);
        sqlite3_stmt* st = nullptr;
        // The condition goes into the SQL as it stands, so callers pass a complete expression with
        // its own quotes. Ordering by row id gives the order of insertion, which the expected
        // lists rely on.
        const std::string sql = "SELECT dxcc_paPref, dxcc_cName, dxcc_Cont, dxcc_ituZone, dxcc_cqZone, dxcc_Type "
                                "FROM dxccTbl WHERE " +
                                where + " ORDER BY dxcc_rowId;";
        EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr), SQLITE_OK);
        while (sqlite3_step(st) == SQLITE_ROW) {
            std::string row;
            for (int i = 0; i < 6; ++i) {
                // A NULL column and an empty one both come out as an empty field.
                const unsigned char* t = sqlite3_column_text(st, i);
                row += std::string(t ? reinterpret_cast<const char*>(t) : "") + (i < 5 ? "|" : "");
            }
            rows.push_back(row);
        }
        sqlite3_finalize(st);
        sqlite3_close(db);
        return rows;
    }

    // Runs SQL on the file through a short-lived connection, here to plant a trigger that makes a
    // later import fail.
    void Exec(const char* sql)
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(dir.file("DXCC.db3").c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }

    // Replaces Prefix.txt and imports it at once. The constructor gets false, so it does not
    // import by itself and the result is that of the one explicit call. The object is gone before
    // the caller reads the rows.
    bool Import(const std::string& text)
    {
        WriteFile(dir.file("Prefix.txt"), text);
        DXCCDB db(false, wxT("test"));
        return db.ImportPrefixes();
    }

    // Makes a file's last-write time `seconds` later than another's.
    void SetTimes(const std::string& older, const std::string& newer, int seconds)
    {
        namespace fs = std::filesystem;
        // Setting the time outright, relative to the other file, spares the tests a wait and keeps
        // them apart from the resolution of the file system's clock.
        fs::last_write_time(dir.file(newer), fs::last_write_time(dir.file(older)) + std::chrono::seconds(seconds));
    }
};

}  // namespace

// Characters are cut from the end only until the first one that may stay. In "VK9/ABC." the dot
// goes but the inner slash remains, and a leading '#' stays too. A prefix made of tail characters
// alone becomes empty.
TEST(PrefixImportRulesTest, TrimsTheTailOfAPrefix)
{
    struct Case {
        const char* text;
        const char* expected;
    };
    for (const Case& c : std::vector<Case>{{"VK9ABC", "VK9ABC"},
                                           {"VK9ABC/", "VK9ABC"},
                                           {"VK9ABC#./?@", "VK9ABC"},
                                           {"VK9/ABC.", "VK9/ABC"},
                                           {"#VK9", "#VK9"},
                                           {"./#", ""},
                                           {"", ""}})
        EXPECT_EQ(TrimPrefixTail(wxString::FromUTF8(c.text)), wxString::FromUTF8(c.expected)) << c.text;
}

// All cases run on one database, one after another, and each expects exactly its own rows. This
// holds only because an import first removes the rows of the one before it.
TEST_F(PrefixImportTest, ImportsTheDataLinesByTheFileRules)
{
    struct Case {
        const char* what;
        std::string data;                    // the lines between the markers
        std::vector<std::string> expected;  // the imported rows
    };
    // Some results depend on the order of the steps. "  W1XYZ/.  " must lose its blanks before the
    // tail can be cut to W1XYZ. "Norfolk (I.)" gets its square brackets before the check of the
    // Australian entities, so it no longer equals "Norfolk I." and may keep the prefix B3. "#
    // VK0QZX" is dropped by that same check, since it does not begin with AX, VK or VI.
    const std::vector<Case> cases = {
        {"a record, the comment after the fifth ':' ignored",
         "VK9ABC:Norfolk I.:OC:60:32:   added 2024 : by hand\n",
         {"VK9ABC|Norfolk I.|Oc|60|32|2"}},
        {"blanks around the fields and trailing tail characters go",
         "  W1XYZ/.  :  United States of America  :NA:  08 : 05 :\r\n",
         {"W1XYZ|United States of America|NA|08|05|2"}},
        {"a line with fewer than five ':' is skipped",
         "VK9ABC:Norfolk I.:Oc:60:32\nVK9ABD:Norfolk I.:Oc:60:32:\n",
         {"VK9ABD|Norfolk I.|Oc|60|32|2"}},
        {"a blank prefix, name or continent skips the line",
         " :Norfolk I.:Oc:60:32:\nVK9A:  :Oc:60:32:\nVK9B:Norfolk I.: :60:32:\nVK9C:Norfolk I.:Oc:::\n",
         {"VK9C|Norfolk I.|Oc|||2"}},
        {"'#' is no comment mark: it stays in the prefix",
         "#W1XYZ:United States of America:NA:08:05:\n",
         {"#W1XYZ|United States of America|NA|08|05|2"}},
        {"the Australian entities take AX, VK and VI prefixes only",
         "# VK0QZX:Australia:Oc:59:30:      (example )\n"
         "ZZ1AB:Australia:Oc:59:30:\n"
         "VK3QQ:Australia:Oc:59:30:\n"
         "AX9XX:Christmas Is.:Oc:54:29:\n"
         "VI9N:Norfolk I.:Oc:60:32:\n"
         "T8XX:Willis I.:Oc:55:30:\n"
         "ZL9ZZ:New Zealand:Oc:60:32:\n",
         {"VK3QQ|Australia|Oc|59|30|2", "AX9XX|Christmas Is.|Oc|54|29|2", "VI9N|Norfolk I.|Oc|60|32|2",
          "ZL9ZZ|New Zealand|Oc|60|32|2"}},
        {"continents in capitals get the mixed case; NA and SA stay",
         "A1:Q1:EU:1:1:\nA2:Q2:OC:1:1:\nA3:Q3:AS:1:1:\nA4:Q4:AF:1:1:\nA5:Q5:AN:1:1:\nA6:Q6:NA:1:1:\n"
         "A7:Q7:SA:1:1:\nA8:Q8:eu:1:1:\nA9:Q9:EU/AS:1:1:\n",
         {"A1|Q1|Eu|1|1|2", "A2|Q2|Oc|1|1|2", "A3|Q3|As|1|1|2", "A4|Q4|Af|1|1|2", "A5|Q5|An|1|1|2",
          "A6|Q6|NA|1|1|2", "A7|Q7|SA|1|1|2", "A8|Q8|eu|1|1|2", "A9|Q9|Eu/As|1|1|2"}},
        {"round brackets in a name become square ones",
         "R1AN:Russia (Antarctic):AN:69:29:\nB1:Half) open:Eu:1:1:\nB2:Two (a) (b):Eu:1:1:\n"
         "B3:Norfolk (I.):Oc:60:32:\n",  // the Australian guard looks at the name with '[' and ']'
         {"R1AN|Russia [Antarctic]|An|69|29|2", "B1|Half) open|Eu|1|1|2", "B2|Two [a] [b]|Eu|1|1|2",
          "B3|Norfolk [I.]|Oc|60|32|2"}},
        {"a record of the same prefix and entity replaces the earlier one",
         "VK9ABC:Norfolk I.:Oc:60:32:\nVK9ABC:Norfolk I.:Oc:61:33:\nVK9ABC:Christmas Is.:Oc:54:29:\n",
         {"VK9ABC|Norfolk I.|Oc|61|33|2", "VK9ABC|Christmas Is.|Oc|54|29|2"}},
        {"Latin-1 names",
         "CE0ABC:Isla de Pascua \xe9:SA:63:12:\n",
         {"CE0ABC|Isla de Pascua \xc3\xa9|SA|63|12|2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Import("header\n" + StartMarker + c.data + EndMarker));
        EXPECT_EQ(Rows(), c.expected);
    }
}

TEST_F(PrefixImportTest, OnlyTheLinesBetweenTheMarkersCount)
{
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> expected;
    };
    // Two records that differ only in the prefix, so the rows show which side of a marker was
    // read.
    const std::string a = "VK9AAA:Norfolk I.:Oc:60:32:\n";
    const std::string b = "VK9BBB:Norfolk I.:Oc:60:32:\n";
    const std::vector<Case> cases = {
        {"header lines are skipped", a + "-------------------- short marker\n" + b, {"VK9BBB|Norfolk I.|Oc|60|32|2"}},
        {"nothing after the end marker", StartMarker + a + EndMarker + b, {"VK9AAA|Norfolk I.|Oc|60|32|2"}},
        {"without an end marker the data runs to the end", StartMarker + a + b,
         {"VK9AAA|Norfolk I.|Oc|60|32|2", "VK9BBB|Norfolk I.|Oc|60|32|2"}},
        {"19 dashes are no marker", "-------------------\n" + a, {}},
        {"an empty file", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The import also reports success when it finds no data at all. The case with 19 dashes
        // follows one that left two rows and expects none: a file without usable lines clears the
        // imported rows.
        ASSERT_TRUE(Import(c.text));
        EXPECT_EQ(Rows(), c.expected);
    }
}

TEST_F(PrefixImportTest, ImportedRowsReachTheLookup)
{
    // VK9 is already in the supplied data for Norfolk I., with other zones. A record with the same
    // prefix and entity takes its place rather than standing beside it, which would make the
    // prefix ambiguous.
    ASSERT_TRUE(Import(StartMarker + "VK9:Norfolk I.:Oc:61:33:\nVK9ZZ:Christmas Is.:Oc:54:29:\n" + EndMarker));
    // The supplied VK9 row of Norfolk I. gave way to the imported one.
    EXPECT_EQ(Rows("dxcc_paPref = 'VK9'"), std::vector<std::string>{"VK9|Norfolk I.|Oc|61|33|2"});
    DXCCDB db(false, wxT("test"));
    EXPECT_EQ(db.LookupCountry(wxT("VK9ABC"), 1), wxT("Norfolk I. (Oc) 33"));
    EXPECT_EQ(db.LookupCountry(wxT("VK9ZZ"), 1), wxT("Christmas Is. (Oc) 29"));

    // A line taken out of the file leaves the database with the next import.
    ASSERT_TRUE(Import(StartMarker + "VK9:Norfolk I.:Oc:61:33:\n" + EndMarker));
    // The same DXCCDB is asked again although the import ran through another object. With its own
    // row gone, VK9ZZ shortens to VK9Z and then VK9, and so gets Norfolk I. with zone 33.
    EXPECT_EQ(db.LookupCountry(wxT("VK9ZZ"), 1), wxT("Norfolk I. (Oc) 33"));
    EXPECT_EQ(Rows(), std::vector<std::string>{"VK9|Norfolk I.|Oc|61|33|2"});
}

// The answer for a call is kept only while the country file stays as it
// was: a call asked before an import is judged by the new rows after it,
// within a pass that holds the file as well as outside one.
TEST_F(PrefixImportTest, ScandinavianAnswersFollowAnImport)
{
    // Empties the answers left by other tests, so that the first question below is answered from
    // this database.
    ResetCountryNameCaches();
    wxString entity;
    EXPECT_FALSE(IsScandinavian(wxT("QQ1ABC"), &entity));
    EXPECT_TRUE(IsScandinavian(wxT("SM5ABC"), &entity));
    // Changes one answer each way: QQ1 gains a Scandinavian entity, while SM5 gets a second entity
    // beside Sweden.
    ASSERT_TRUE(Import(StartMarker + "QQ1:Sweden:EU:18:14:\nSM5:Fed. Rep. of Germany:EU:28:14:\n" + EndMarker));
    EXPECT_TRUE(IsScandinavian(wxT("QQ1ABC"), &entity));
    EXPECT_EQ(entity, wxT("Sweden (Eu)"));
    // SM5 now has two entities: no country, and so not Scandinavian.
    EXPECT_FALSE(IsScandinavian(wxT("SM5ABC"), &entity));
    EXPECT_EQ(entity, wxString());
    {
        // Holds the country file for the length of the block. The question asked before the import
        // and the one after it must agree, even though the import takes the QQ1 row out of the
        // file in between.
        CountryFileHold pass;
        EXPECT_TRUE(IsScandinavian(wxT("QQ1ABC"), nullptr));
        ASSERT_TRUE(Import(StartMarker + "SM5:Fed. Rep. of Germany:EU:28:14:\n" + EndMarker));
        // The pass goes on with the file as it began.
        EXPECT_TRUE(IsScandinavian(wxT("QQ1ABC"), nullptr));
    }
    EXPECT_FALSE(IsScandinavian(wxT("QQ1ABC"), &entity));
    // The next pass finds what the file says now.
    {
        CountryFileHold pass;
        EXPECT_FALSE(IsScandinavian(wxT("QQ1ABC"), nullptr));
    }
    // Now the other way round: the "no" given in the last pass must not survive once the row is
    // back.
    ASSERT_TRUE(Import(StartMarker + "QQ1:Sweden:EU:18:14:\n" + EndMarker));
    {
        CountryFileHold pass;
        EXPECT_TRUE(IsScandinavian(wxT("QQ1ABC"), &entity));
        EXPECT_EQ(entity, wxT("Sweden (Eu)"));
    }
    ResetCountryNameCaches();
}

// A missing Prefix.txt is not the same as an empty one. The import returns false and leaves the
// earlier rows, whereas an empty file is imported with success and clears them.
TEST_F(PrefixImportTest, AMissingFileLeavesTheOldRows)
{
    ASSERT_TRUE(Import(StartMarker + "VK9ABC:Norfolk I.:Oc:60:32:\n" + EndMarker));
    ASSERT_EQ(std::remove(dir.file("Prefix.txt").c_str()), 0);
    DXCCDB db(false, wxT("test"));
    EXPECT_FALSE(db.ImportPrefixes());
    EXPECT_EQ(Rows(), std::vector<std::string>{"VK9ABC|Norfolk I.|Oc|60|32|2"});
}

TEST_F(PrefixImportTest, ADatabaseErrorRollsTheWholeImportBack)
{
    ASSERT_TRUE(Import(StartMarker + "VK9ABC:Norfolk I.:Oc:60:32:\n" + EndMarker));
    // Makes the database itself refuse one prefix, which fails the import in the middle of its
    // inserts.
    Exec("CREATE TRIGGER refuse BEFORE INSERT ON dxccTbl WHEN NEW.dxcc_paPref = 'VK9BOOM' "
         "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    // The good record stands before the refused one, so by the time of the error the old row has
    // been removed and VK9XYZ inserted. Both changes have to be undone.
    WriteFile(dir.file("Prefix.txt"), StartMarker + "VK9XYZ:Norfolk I.:Oc:60:32:\nVK9BOOM:Norfolk I.:Oc:60:32:\n");
    // Turns the end of the program on a fatal report into a FatalEnd exception, so the test can
    // read the report and then look at the database.
    FatalThrows fatal;
    ScriptedAsker asker;
    try {
        DXCCDB db(false, wxT("test"));
        db.ImportPrefixes();
        FAIL() << "no report";
    } catch (const FatalEnd& end) {
        EXPECT_TRUE(end.report.StartsWith(wxT("Exception in File: dxccdb\n"))) << end.report;
    }
    // The old row is back and VK9XYZ is absent, so removal and inserts belong to one transaction.
    EXPECT_EQ(Rows(), std::vector<std::string>{"VK9ABC|Norfolk I.|Oc|60|32|2"});
}

// Walks through the conditions in turn: the constructor imports only when its first argument asks
// for it and, besides, Prefix.txt is newer than the database or the trigger file dxcc.txt exists.
TEST_F(PrefixImportTest, TheConstructorImportsANewerFileOrOnTheTrigger)
{
    WriteFile(dir.file("Prefix.txt"), StartMarker + "VK9ABC:Norfolk I.:Oc:60:32:\n" + EndMarker);
    SetTimes("Prefix.txt", "DXCC.db3", 10);  // the database is newer
    {
        DXCCDB db(false, wxT("test"));  // no import asked for
    }
    {
        DXCCDB db(true, wxT("test"));
    }
    EXPECT_TRUE(Rows().empty());

    // The database is still the newer file, so the import that follows can only come from the
    // trigger.
    WriteFile(dir.file("dxcc.txt"), "");
    {
        DXCCDB db(true, wxT("test"));
    }
    EXPECT_EQ(Rows().size(), 1u);
    EXPECT_FALSE(FileExists(dir.file("dxcc.txt")));  // the trigger is used up

    WriteFile(dir.file("Prefix.txt"), StartMarker + "VK9XYZ:Norfolk I.:Oc:60:32:\n" + EndMarker);
    // The import before this wrote to the database and the trigger is used up, so the file time
    // has to be moved ahead to make an import due again.
    SetTimes("DXCC.db3", "Prefix.txt", 10);  // the file is newer
    {
        DXCCDB db(true, wxT("test"));
    }
    EXPECT_EQ(Rows(), std::vector<std::string>{"VK9XYZ|Norfolk I.|Oc|60|32|2"});

    // Without the file nothing happens to the rows.
    ASSERT_EQ(std::remove(dir.file("Prefix.txt").c_str()), 0);
    // The trigger alone is not enough: with no Prefix.txt to read, the row imported last has to
    // stay.
    WriteFile(dir.file("dxcc.txt"), "");
    {
        DXCCDB db(true, wxT("test"));
    }
    EXPECT_EQ(Rows().size(), 1u);
}
