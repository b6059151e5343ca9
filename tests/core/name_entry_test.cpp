#include "core/name_entry.h"

#include "core/browser_launcher.h"
#include "core/fatal_report.h"
#include "core/names_list.h"
#include "core/settings.h"
#include "core/shell_state.h"
#include "support/test_support.h"

#include <gtest/gtest.h>
#include <wx/wxsqlite3.h>

#include <string>
#include <tuple>
#include <vector>

using namespace testing_support;

namespace {

using Row = std::tuple<wxString, wxString, wxString, wxString>;  // call, name, QTH, locator

class NameEntryTest : public ::testing::Test {
protected:
    void Store(const std::vector<Row>& rows)
    {
        EnsureNameDbFile();
        wxSQLite3Database db;
        db.Open(wxT("Name.db3"));
        for (const Row& r : rows) {
            wxSQLite3Statement insert = db.PrepareStatement(
                "INSERT INTO nameTbl (name_CallSign, name_OpName, name_QTH, name_MdnLctr) VALUES (?, ?, ?, ?);");
            insert.Bind(1, std::get<0>(r));
            insert.Bind(2, std::get<1>(r));
            insert.Bind(3, std::get<2>(r));
            insert.Bind(4, std::get<3>(r));
            insert.ExecuteUpdate();
            insert.Finalize();
        }
        db.Close();
    }

    std::vector<Row> Stored()
    {
        std::vector<Row> rows;
        wxSQLite3Database db;
        db.Open(wxT("Name.db3"));
        wxSQLite3ResultSet rs = db.ExecuteQuery(
            "SELECT name_CallSign, name_OpName, name_QTH, name_MdnLctr FROM nameTbl ORDER BY name_rowId;");
        while (rs.NextRow())
            rows.emplace_back(rs.GetAsString(0), rs.GetAsString(1), rs.GetAsString(2), rs.GetAsString(3));
        rs.Finalize();
        db.Close();
        return rows;
    }

    TempWorkDir dir;
    ScriptedAsker asker;
    FatalThrows fatal;
};

class RecordingLauncher : public BrowserLauncher {
public:
    RecordingLauncher() { SetBrowserLauncher(this); }
    ~RecordingLauncher() override { SetBrowserLauncher(nullptr); }
    bool Open(const wxString& url) override
    {
        urls.push_back(url);
        return true;
    }
    std::vector<wxString> urls;
};

}  // namespace

TEST_F(NameEntryTest, TheFormIsPrefilledFromTheStoreAndTheContact)
{
    Store({Row(wxT("VK3OB"), wxT("Pat O'Brien"), wxT("Wagga Wagga"), wxT("qf22NG")),
           Row(wxT("VK2AB"), wxT("Zoe"), wxT(""), wxT("")), Row(wxT("VK4LC"), wxT("lee  "), wxT(""), wxT(""))});
    struct Case {
        const char* call;
        const char* contact;
        bool hasEntry;
        const char* oldName;
        const char* newName;
        const char* oldLocator;
        const char* newLocator;
        const char* newLocation;
        bool save;
    };
    const std::vector<Case> cases = {
        // The stored locator keeps its case in the old column, QF22ng in the new.
        {"VK3OB", "", true, "Pat O'Brien", "Pat O'Brien", "qf22NG", "QF22ng", "Wagga Wagga", true},
        {"VK3OB", "QF22NG ann smith", true, "Pat O'Brien", "Ann smith", "qf22NG", "QF22ng", "Wagga Wagga", true},
        {"VK3OB", "ann smith", true, "Pat O'Brien", "Ann", "qf22NG", "QF22ng", "Wagga Wagga", true},
        // A locator alone empties the new name, and Save waits for one.
        {"VK3OB", "QF23AB", true, "Pat O'Brien", "", "qf22NG", "QF23ab", "Wagga Wagga", false},
        {"VK3OB", "RF80LS12 bob", true, "Pat O'Brien", "Bob", "qf22NG", "RF80ls12", "Wagga Wagga", true},
        // A 4-character locator is no locator here: it is the name.
        {"VK3OB", "QF22 ann", true, "Pat O'Brien", "QF22", "qf22NG", "QF22ng", "Wagga Wagga", true},
        {"VK9NEW", "", false, "", "", "", "", "", false},
        {"VK9NEW", "kim  ", false, "", "Kim", "", "", "", true},
        // The stored name as the name field tidies it.
        {"VK4LC", "", true, "lee", "Lee", "", "", "", true},
        // A portable call borrows its base call's name.
        {"VK2AB/P", "", true, "Zoe", "Zoe", "", "", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.call) + " / " + c.contact);
        const NameEntryForm form = PrepareNameEntry(wxString::FromUTF8(c.call), wxString::FromUTF8(c.contact));
        EXPECT_EQ(form.call, wxString::FromUTF8(c.call));
        EXPECT_EQ(form.hasEntry, c.hasEntry);
        EXPECT_EQ(form.oldName, wxString::FromUTF8(c.oldName));
        EXPECT_EQ(form.newName, wxString::FromUTF8(c.newName));
        EXPECT_EQ(form.oldLocator, wxString::FromUTF8(c.oldLocator));
        EXPECT_EQ(form.newLocator, wxString::FromUTF8(c.newLocator));
        EXPECT_EQ(form.newLocation, wxString::FromUTF8(c.newLocation));
        EXPECT_EQ(form.oldLocation, form.hasEntry && c.call == std::string("VK3OB") ? wxT("Wagga Wagga") : wxT(""));
        EXPECT_EQ(form.saveEnabled, c.save);
    }
}

TEST(NameEntryRulesTest, NameAndLocatorFieldsAreTidiedAsTheOperatorTypes)
{
    struct Case {
        bool locator;
        const char* text;
        long caret;
        const char* expected;
        long expectedCaret;
        bool rewrite;
    };
    for (const Case& c : std::vector<Case>{
             {false, "ann", 3, "Ann", 3, true},
             {false, "ann ", 4, "Ann", 3, true},  // a blank at the end goes at once
             {false, "ann smith", 4, "Ann smith", 4, true},
             {false, "   ", 3, "   ", 3, false},  // nothing to tidy: Save is off
             {false, "", 0, "", 0, false},
             {true, "qf", 2, "qf", 2, false},  // two characters stay as typed
             {true, "qf2", 3, "QF2", 3, true},
             {true, "qf22ng", 6, "QF22ng", 6, true},
             {true, "qf22 ", 5, "QF22", 4, true},
         }) {
        const NameFieldEdit edit = c.locator ? AdjustNewLocator(wxString::FromUTF8(c.text), c.caret)
                                         : AdjustNewName(wxString::FromUTF8(c.text), c.caret);
        EXPECT_EQ(edit.text, wxString::FromUTF8(c.expected)) << c.text;
        EXPECT_EQ(edit.caret, c.expectedCaret) << c.text;
        EXPECT_EQ(edit.rewrite, c.rewrite) << c.text;
    }
    EXPECT_TRUE(NameSaveAllowed(wxT("VK3OB"), wxT("Pat")));
    EXPECT_FALSE(NameSaveAllowed(wxT("VK3OB"), wxT("  ")));
    EXPECT_FALSE(NameSaveAllowed(wxT(" "), wxT("Pat")));
}

TEST_F(NameEntryTest, SaveChecksTheLocator)
{
    struct Case {
        const char* locator;
        bool valid;
    };
    int saved = 0;
    for (const Case& c : std::vector<Case>{{"QF22", true}, {"QF22NG12", true}, {"", true}, {"QF2", false},
                                           {"QF22N", false}, {"QF22 ", false}, {"SF22", false}}) {
        NameEntryForm form;
        form.call = wxString::Format(wxT("VK9T%d"), saved);
        form.newName = wxT("Tess");
        form.newLocator = wxString::FromUTF8(c.locator);
        asker.asked.clear();
        EXPECT_EQ(SaveNameEntry(form), c.valid ? NameSaveResult::Saved : NameSaveResult::InvalidLocator) << c.locator;
        if (c.valid) {
            EXPECT_TRUE(asker.asked.empty());
            ++saved;
        } else {
            ASSERT_EQ(asker.asked.size(), 1u);
            EXPECT_EQ(asker.asked[0].text, wxT("Invalid Locator!"));
            EXPECT_EQ(asker.asked[0].caption, wxT("Name Database"));
        }
        EXPECT_EQ(Stored().size(), static_cast<std::size_t>(saved)) << c.locator;
    }
}

TEST_F(NameEntryTest, SaveRevisesAStoredCallAndAddsANewOne)
{
    Store({Row(wxT("VK3OB"), wxT("Pat"), wxT("Wagga Wagga"), wxT("QF44")),
           Row(wxT("VK2AB"), wxT("Zoe"), wxT("Albury"), wxT(""))});

    NameEntryForm form = PrepareNameEntry(wxT("VK3OB"), wxT("QF44AB pat o'brien"));
    ASSERT_TRUE(form.hasEntry);
    form.newLocation = wxT("Wagga's Beach");
    ASSERT_EQ(SaveNameEntry(form), NameSaveResult::Saved);

    form = PrepareNameEntry(wxT("VK9NEW"), wxT("kim"));
    ASSERT_FALSE(form.hasEntry);
    ASSERT_EQ(SaveNameEntry(form), NameSaveResult::Saved);

    // A portable call only borrowed its base call's name: it gets a row of
    // its own instead of a revision that would store nothing.
    form = PrepareNameEntry(wxT("VK2AB/P"), wxT("zoe"));
    ASSERT_TRUE(form.hasEntry);
    form.newLocator = wxT("QF34");
    ASSERT_EQ(SaveNameEntry(form), NameSaveResult::Saved);

    const std::vector<Row> expected = {
        Row(wxT("VK3OB"), wxT("Pat o'brien"), wxT("Wagga's Beach"), wxT("QF44ab")),
        Row(wxT("VK2AB"), wxT("Zoe"), wxT("Albury"), wxT("")),
        Row(wxT("VK9NEW"), wxT("Kim"), wxT(""), wxT("")),
        Row(wxT("VK2AB/P"), wxT("Zoe"), wxT(""), wxT("QF34")),
    };
    EXPECT_EQ(Stored(), expected);
    EXPECT_TRUE(asker.asked.empty());
}

TEST_F(NameEntryTest, SaveMakesTheNameDatabaseWhenThereIsNone)
{
    NameEntryForm form = PrepareNameEntry(wxT("VK9NEW"), wxT("kim"));
    ASSERT_EQ(SaveNameEntry(form), NameSaveResult::Saved);
    EXPECT_EQ(Stored(), std::vector<Row>{Row(wxT("VK9NEW"), wxT("Kim"), wxT(""), wxT(""))});
}

TEST_F(NameEntryTest, TheHomeLocatorPageGetsTheEncodedBaseCall)
{
    RecordingLauncher browser;
    EXPECT_TRUE(OpenHomeLocatorPage(wxT("VK3ABC/P")));
    ASSERT_EQ(browser.urls.size(), 1u);
    EXPECT_EQ(browser.urls[0], wxT("https://www.levinecentral.com/ham/grid_square.php?Call=VK3ABC"));

    // The page comes from the settings; the call is percent-encoded, and the
    // page text is no format string.
    Settings settings(dir.wxPath() + wxT("/Quon4.ini"));
    settings.Write(Key::GridSquarePage, wxT("http://127.0.0.1/grid%d.php?x=%%&Call=%s"));
    Shell().AppConfig = &settings;
    EXPECT_EQ(HomeLocatorUrl(wxT("VK3&A=B C")), wxT("http://127.0.0.1/grid%d.php?x=%%&Call=VK3%26A%3DB%20C"));
    Shell().AppConfig = nullptr;
}
