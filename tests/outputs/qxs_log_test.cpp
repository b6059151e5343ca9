/*
 * Checks the sprint log writer, which puts a summary first and then pages of 45 contacts under
 * column heads, each group of five followed by an empty line. QxLogLine is compared with literal
 * text on its own, so the page tests can build their expected files from it and prove the layout
 * around the lines. Row, from the shared fixture, splits "599/001" into report and serial.
 * QxTallyRows and QxOutputCategory derive score and category from the contacts that count, and
 * SerialLogRowCounts decides which those are.
 */
#include "outputs/qxs_log.h"

#include "serial_log_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

wxString U(const char* text) { return wxString::FromUTF8(text); }

QxForm Form()
{
    QxForm f;
    // The trailing blank is deliberate input: the Name line of the summary keeps it, while the
    // Signed line trims it.
    f.header.name = wxT("Jo Bloggs ");
    f.header.address = {wxT("1 Main St"), wxT("Town"), wxT(""), wxT("3000")};
    f.header.email = wxT("jo@example.com");
    f.ownCall = wxT("VK3ABC");
    f.category = wxT("Mixed");
    // The summary prints this number as given and does not add up the rows, so the same Summary
    // text also fits the test with fifty contacts.
    f.totalScore = 3;
    f.today = wxT("14/02/2026");
    return f;
}

// Goes with Form() byte for byte, so a change to one needs a change to the other. The empty third
// address line still gets its 24 blanks of indent.
const std::string Summary =
    "                2026  Dorrimond Sprint\n\n"
    "                        Summary\n\n"
    "        Callsign:       VK3ABC\n\n"
    "        Name:           Jo Bloggs \n\n"
    "        Address:        1 Main St\n"
    "                        Town\n"
    "                        \n"
    "                        3000\n\n"
    "        e-Mail:         jo@example.com\n\n"
    "        Category:       Mixed\n\n"
    "        Total Score:    3\n\n"
    "        Declaration:    I declare that I have operated in accordance with\n"
    "                        the rules and spirit of the Contest and in compliance\n"
    "                        with my licence conditions.\n\n"
    "        Signed:         _____  Jo Bloggs  ____        14/02/2026\n"
    "\n\n\n        Log Created By:  VK0QZX Quon (Ver 4.13.1)\n\n";

// Stands at the top of each page; on the first one it follows the summary directly, without a form
// feed.
const std::string Heads =
    "        Time  Band  Mode  CallSign   Nmbr      Nmbr      Pnts       Name\n"
    "        (UTC) (MHz)                  Sent      Rcvd\n\n";

// `n` contacts of 2 points each at one-minute steps; every tenth is a
// duplicate and every seventh does not count, both still carrying points.
std::vector<SerialLogRow> Contacts(int n)
{
    std::vector<SerialLogRow> rows;
    for (int i = 0; i < n; ++i) {
        const std::string time = wxString::Format(wxT("2026-02-14 %02d:%02d:00"), 10 + i / 60, i % 60).ToStdString();
        const std::string call = wxString::Format(wxT("VK%dA%c"), 1 + i % 8, 'A' + i % 26).ToStdString();
        // Counting from 0, the duplicates are contacts 9, 19, 29 and so on, and the invalid ones
        // 6, 13, 20 and so on. The duplicate test comes first and wins where both hold, as at 69.
        const char* status = i % 10 == 9 ? "D" : i % 7 == 6 ? "I" : " ";
        rows.push_back(Row(time.c_str(), " 80 m ", "CW ", call.c_str(), "599/001", "599/002", status, "2"));
    }
    return rows;
}

// The points of the counting contacts among rows [from, to).
long Counted(const std::vector<SerialLogRow>& rows, std::size_t from, std::size_t to)
{
    // Adds a fixed 2 for a contact that counts, so it fits the rows of Contacts() and not rows
    // with other points.
    long total = 0;
    for (std::size_t i = from; i < to; ++i)
        if (SerialLogRowCounts(rows[i]))
            total += 2;
    return total;
}

// Begins with its own line end and has none at the close. The padding before it is therefore one
// line end shorter than the line count suggests.
std::string Footer(int page, long total)
{
    return wxString::Format(wxT("\n          Page: %d\t\t\t\t\tPage Total: %ld"), page, total).ToStdString();
}

}  // namespace

TEST(SprintLog, CategoryFromTheCountedModes)
{
    // Category and score both leave out duplicates and invalid contacts. SSB and FM together are
    // Phone, points that are not a number (x) add 0, and a log in which nothing counts falls back
    // to Mixed. The CW category keeps the blank of the stored mode.
    struct Case {
        std::vector<SerialLogRow> rows;
        const char* category;
        int score;
    } cases[] = {
        {{Row("2026-02-14 10:00:00", " 80 m ", "CW ", "VK2A", "599/1", "599/1", "", "2"),
          Row("2026-02-14 10:01:00", " 80 m ", "CW ", "VK2B", "599/2", "599/2", " ", "2"),
          Row("2026-02-14 10:02:00", " 80 m ", "SSB", "VK2C", "59/3", "59/3", "", "1")},
         "Mixed", 5},
        // Its only phone contacts are a duplicate and one that does not count.
        {{Row("2026-02-14 10:00:00", " 80 m ", "CW ", "VK2A", "599/1", "599/1", "", "2"),
          Row("2026-02-14 10:02:00", " 80 m ", "SSB", "VK2A", "59/3", "59/3", "D  ", "1"),
          Row("2026-02-14 10:03:00", " 80 m ", "SSB", "VK2B", "59/4", "59/4", "I", "1")},
         "CW ", 2},
        {{Row("2026-02-14 10:00:00", " 80 m ", "SSB", "VK2A", "59/1", "59/1", "", "1"),
          Row("2026-02-14 10:01:00", " 80 m ", "FM ", "VK2B", "59/2", "59/2", "", "x")},
         "Phone", 1},
        {{Row("2026-02-14 10:00:00", " 80 m ", "CW ", "VK2A", "599/1", "599/1", "D", "2")}, "Mixed", 0},
        {{}, "Mixed", 0},
    };
    for (const Case& c : cases) {
        const QxOutputTally tally = QxTallyRows(c.rows);
        EXPECT_EQ(QxOutputCategory(tally), U(c.category)) << c.rows.size();
        EXPECT_EQ(tally.score, c.score) << c.rows.size();
    }
}

TEST(SprintLog, ContactLines)
{
    struct Case {
        SerialLogRow row;
        const char* line;
    } cases[] = {
        {Row("2026-02-14 10:01:00", " 80 m ", "CW ", "VK3AAA", "599/012", "599/012", "", "2"),
         "        10:01 " "3.5   " " CW   " "VK3AAA  " "599 012     " "599 012   " "   2"},
        {Row("2026-02-14 10:03:00", " 80 m ", "SSB", "VK4BBB  ", "59/012", "59/013", " ", "1", "Bob  "),
         "        10:03 " "3.5   " "SSB   " "VK4BBB  " "59  012     " "59  013   " "   1        " "Bob"},
        {Row("2026-02-14 10:05:00", "160 m ", "CW ", "VK3AAA", "599/003", "599/014", "D", "2"),
         "        10:05 " "1.8   " " CW   " "VK3AAA  " "599 003     " "599 014   " "Duplicate"},
        {Row("2026-02-14 10:07:00", "  6 m ", "FM ", "VK2OWN", "59/004", "59/015", "I", "1", "x"),
         "        10:07 " "XXX   " "SSB   " "VK2OWN  " "59  004     " "59  015   " "Invalid     " "x"},
        {Row("2026-02-14 10:09:00", " 40 m ", "CW ", "VK3ABCDEFGH/P", "599/005", "599/016", "", "2"),
         "        10:09 " "  7   " " CW   " "VK3ABCDEFGH/P" "599 005" "599 016   " "   2"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QxLogLine(c.row), c.line) << c.line;
}

TEST(SprintLog, OnePageWithItsTotalOfCountingContacts)
{
    // The duplicate's 2 points and the invalid contact's 1 stay out of the footer, which leaves 2
    // + 1 = 3.
    const std::vector<SerialLogRow> rows = {
        Row("2026-02-14 10:01:00", " 80 m ", "CW ", "VK3AAA", "599/001", "599/012", "", "2"),
        Row("2026-02-14 10:03:00", " 80 m ", "SSB", "VK4BBB", "59/002", "59/013", "", "1", "Bob"),
        Row("2026-02-14 10:05:00", "160 m ", "CW ", "VK3AAA", "599/003", "599/014", "D", "2"),
        Row("2026-02-14 10:07:00", " 40 m ", "SSB", "VK2OWN", "59/004", "59/015", "I", "1"),
    };
    std::string expected = Summary + Heads;
    for (const SerialLogRow& row : rows)
        expected += QxLogLine(row) + "\n";
    // Line count 4 + 4 contacts; the footer after empty lines up to 57.
    expected += std::string(48, '\n') + Footer(1, 3);
    EXPECT_EQ(QxLogBytes(Form(), rows), expected);
    // No contacts give no file text at all, not even the summary.
    EXPECT_EQ(QxLogBytes(Form(), {}), "");
}

TEST(SprintLog, PagesOfFortyFiveWithTotals)
{
    const std::vector<SerialLogRow> rows = Contacts(50);
    std::string expected = Summary + Heads;
    for (int i = 0; i < 45; ++i) {
        expected += QxLogLine(rows[i]) + "\n";
        if (i % 5 == 4)
            expected += "\n";
    }
    // A full page needs no padding: 4 lines of head, 45 contacts and 9 empty lines make 58,
    // already past 57. The total covers this page alone and is not carried over.
    expected += Footer(1, Counted(rows, 0, 45)) + "\n\f\n" + Heads;
    for (int i = 45; i < 50; ++i)
        expected += QxLogLine(rows[i]) + "\n";
    // 4 + 5 contacts + their group's blank line; empty lines up to 57.
    expected += "\n" + std::string(46, '\n') + Footer(2, Counted(rows, 45, 50));
    EXPECT_EQ(QxLogBytes(Form(), rows), expected);
    // Contacts 9, 19, 29 and 39 are duplicates and 6, 13, 20, 27, 34 and 41 invalid, so 35
    // contacts give 70 points. Checking the number itself keeps Counted() from agreeing with the
    // writer by a shared mistake.
    EXPECT_EQ(Counted(rows, 0, 45), 2 * (45 - 4 - 6));  // duplicates and invalid contacts left out
}

TEST(SprintLog, NoLastFooterWithoutPoints)
{
    // Exactly one full page: the next page has its heads only.
    const std::vector<SerialLogRow> full = Contacts(45);
    const std::string page = QxLogBytes(Form(), full);
    EXPECT_EQ(page.substr(page.size() - Heads.size() - 3), "\n\f\n" + Heads);
    EXPECT_EQ(std::count(page.begin(), page.end(), '\f'), 1);

    // The last page's contacts do not count: no footer after them.
    std::vector<SerialLogRow> rows = Contacts(47);
    // Either way of scoring nothing is tried, a duplicate and a counting contact of 0 points. With
    // a page total of 0 the padding goes as well as the footer, so the file ends on the last
    // contact's line.
    rows[45].status = "D";
    rows[46].points = "0";
    const std::string bytes = QxLogBytes(Form(), rows);
    const std::string tail = QxLogLine(rows[45]) + "\n" + QxLogLine(rows[46]) + "\n";
    ASSERT_GT(bytes.size(), tail.size());
    EXPECT_EQ(bytes.substr(bytes.size() - tail.size()), tail);
    EXPECT_EQ(bytes.find("Page: 2"), std::string::npos);
}

TEST(SprintLog, FileNameKeepsTheCase)
{
    EXPECT_EQ(QxFileName(wxT("VK3abc/P")), wxT("VK3abc.TXT"));
    // A blank inside the call makes the name unusable, which is reported as an empty string.
    EXPECT_EQ(QxFileName(wxT("VK3 X")), wxT(""));
}
