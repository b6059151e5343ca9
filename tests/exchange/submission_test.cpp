/*
 * Checks the decisions and texts behind a submission without any server: which code and dialog a
 * contest gets, how the upload body is encoded, how an answer is judged, and how addresses and
 * mail are composed. Most tests walk a table of cases and print the case's input when one fails.
 * The contest's code links several of them, since the page, its button, the manager's address and
 * the mail body are all looked up by it. The settings tests work on an ini file in a temporary
 * folder.
 */
#include "contests/contest_table.h"
#include "core/settings.h"
#include "exchange/submission.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

using namespace testing_support;

TEST(SubmissionRoute, EveryContestGetsItsCodeAndDialog)
{
    using K = SubmitDialogKind;
    // The mode matters only for some contests: 13 gives CQWPXCW with modeSel 1 and CQWPXPH with 0,
    // and 20 splits the same way, while 14 to 16 share one code. Having a code does not imply
    // having a dialog: 21 gives YBDX with K::None.
    struct Case {
        int contest, modeSel;
        const char* code;
        K dialog;
    } cases[] = {
        {1, 1, "RDC", K::Society},      {2, 0, "QRPH", K::Email},     {3, 1, "TTLB", K::Society},
        {8, 1, "VKSH", K::Email},       {10, 1, "OCDX", K::WebPage},  {11, 0, "ALARA", K::Email},
        {12, 1, "CQWW", K::WebPage},    {13, 1, "CQWPXCW", K::Email}, {13, 0, "CQWPXPH", K::Email},
        {14, 1, "ARRL", K::WebPage},    {15, 0, "ARRL", K::WebPage},  {16, 1, "ARRL", K::WebPage},
        {17, 1, "JIDX", K::WebPage},    {18, 1, "SPDX", K::Email},    {20, 1, "AADXCW", K::Email},
        {20, 0, "AADXPH", K::Email},    {21, 1, "YBDX", K::None},     {22, 0, "SAC", K::WebPage},
        {0, 1, "", K::None},            {4, 1, "", K::None},          {5, 1, "", K::None},
        {6, 1, "", K::None},            {7, 1, "", K::None},          {9, 1, "", K::None},
        {19, 1, "", K::None},           {23, 1, "", K::None},         {24, 1, "", K::None},
        {27, 0, "", K::None},
    };
    for (const Case& c : cases) {
        const SubmitRoute route = SubmissionRoute(DescriptorOf(c.contest), c.modeSel);
        // The failure text names the row as contest and mode, for example 13/0, since several rows
        // share a contest number or a code.
        EXPECT_EQ(route.code, wxString(c.code)) << c.contest << "/" << c.modeSel;
        EXPECT_EQ(route.dialog, c.dialog) << c.contest << "/" << c.modeSel;
    }
}

TEST(UrlEncode, EveryClassOfByte)
{
    // Letters, digits and the four marks - . _ ~ pass unchanged, a space becomes a plus sign, and
    // other bytes become a percent sign with two upper-case hex digits. Encoding goes byte by
    // byte, without regard to a character set: B0 E9 FF gives %B0%E9%FF. A real plus sign must
    // become %2B, or it would be read back as a space.
    struct Case {
        std::string in, out;
    } cases[] = {
        {"a b", "a+b"},
        {"VK3ABC.LOG", "VK3ABC.LOG"},
        {"AZaz09-._~", "AZaz09-._~"},
        {"&=", "%26%3D"},
        {"*", "%2A"},
        {"/", "%2F"},
        {"\xB0\xE9\xFF", "%B0%E9%FF"},
        {"\r\n", "%0D%0A"},
        {"{  }", "%7B++%7D"},
        {"+%", "%2B%25"},
        {std::string("ab\0cd", 5), "ab"},  // ends at the first NUL
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UrlEncode(c.in), c.out) << c.in;
}

TEST(UploadBody, WithAndWithoutDescription)
{
    const std::string log = "START-OF-LOG: 3.0\r\nEND-OF-LOG:\r\n";
    // Without the third argument the description field is missing altogether. The log comes last,
    // and its line ends are kept as %0D%0A.
    EXPECT_EQ(UploadBody("VK3ABC.LOG", log),
              "type=contestlog&filename=VK3ABC.LOG&log=START-OF-LOG%3A+3.0%0D%0AEND-OF-LOG%3A%0D%0A");
    // The description is passed by pointer, and a null pointer is what leaves the field out. An
    // empty text still sends the field: the braces with a space inside each, encoded as %7B++%7D.
    const std::string empty, text = "Rev 2 & more";
    EXPECT_EQ(UploadBody("my log.LOG", "x", &empty), "type=contestlog&filename=my+log.LOG&description=%7B++%7D&log=x");
    // The length of 3 puts the NUL and the y into the log, but the encoder stops at the NUL, so
    // only x is sent.
    EXPECT_EQ(UploadBody("a.LOG", std::string("x\0y", 3), &text),
              "type=contestlog&filename=a.LOG&description=%7B+Rev+2+%26+more+%7D&log=x");
    // The folder is stripped, so the name sent with an upload does not show where the log is kept.
    EXPECT_EQ(LogFileName(wxT("/home/op/logs/VK3ABC.LOG")), wxT("VK3ABC.LOG"));
}

TEST(JudgeUpload, EachAnswerGivesItsMessage)
{
    // The final status picks the message. 201, and 200 with a body, are successes that quote the
    // answer; 200 without a body is only an apparent success. 204 counts as a probable failure
    // although it is a 2xx status. 401 and 413 give the status line without its HTTP version as
    // the reason, while 302 and 500 are reported as unexpected with the whole line.
    struct Case {
        bool transferred;
        long status;
        const char* statusLine;
        const char* body;
        const char* caption;
        const char* starts;  // the message begins with this
        // Only the start and one later piece are compared, so the wording between them can change
        // without failing a case. In the first case the blank lines of the body are skipped, and
        // only its first line with text, the one about VK3ABC.LOG, is quoted; "more" is left out.
        const char* holds;   // and holds this
    } cases[] = {
        {true, 201, "HTTP/1.1 201 Created", "\r\n  \nLog VK3ABC.LOG received\nmore\n", "WIA Server Response:",
         "Upload SUCCESSFUL!!\n\nLog VK3ABC.LOG received\n\n\n", "If not found there, upload again."},
        {true, 200, "HTTP/1.1 200 OK\r\n", "Stored", "WIA Server Response:", "Upload SUCCESSFUL!!\n\nStored\n", ""},
        {true, 200, "HTTP/1.1 200 OK", "", "WIA Server Response:",
         "Upload appears SUCCESSFUL!!\n\nHTTP/1.1 200 OK\n\n\nBUT server", "upload using WIA uploader."},
        {true, 204, "HTTP/1.1 204 No Content", "", "WIA Server Response:",
         "Upload probably failed!!\n\nRe-try upload later!!", ""},
        {true, 401, "HTTP/1.1 401 Unauthorized", "no", "WIA Server Response:",
         "Upload FAILED!\n\nReason:   401 Unauthorized\n\n", "Use WIA upload facility"},
        {true, 413, "HTTP/1.1 413 Payload Too Large", "", "WIA Server Response:",
         "Upload FAILED!\n\nReason:   413 Payload Too Large\n\n", ""},
        {true, 500, "HTTP/1.1 500 Internal Server Error", "", "WIA Server Response:",
         "Un-expected Server response: ( HTTP/1.1 500 Internal Server Error )", ""},
        {true, 302, "HTTP/1.1 302 Found", "", "WIA Server Response:", "Un-expected Server response: ( HTTP/1.1 302",
         ""},
        // A date in the third header line says nothing any more: the final status counts.
        {true, 200, "HTTP/1.1 200 OK", "Stored 20 logs", "WIA Server Response:", "Upload SUCCESSFUL!!", ""},
        {false, 0, "", "", "SYSTEM Failure:", "cURL.exe failed to execute!!  Log NOT uploaded!!\n\n",
         "Use WIA upload facility to upload your log."},
    };
    for (const Case& c : cases) {
        // A new answer for each case keeps fields from carrying over. It is filled by hand in
        // place of a transfer, which is how statuses that are hard to provoke can be tested.
        UploadAnswer a;
        a.transferred = c.transferred;
        a.status = c.status;
        a.statusLine = c.statusLine;
        a.body = c.body;
        const UploadVerdict v = JudgeUpload(a);
        EXPECT_EQ(v.caption, wxString(c.caption)) << c.status;
        EXPECT_TRUE(v.message.StartsWith(wxString::FromUTF8(c.starts))) << c.status << ": " << v.message;
        EXPECT_NE(v.message.Find(wxString::FromUTF8(c.holds)), wxNOT_FOUND) << c.status << ": " << v.message;
    }
}

TEST(PageHasMarker, WholeOnOneLineWithExactCase)
{
    struct Case {
        const char* page;
        bool found;
    } cases[] = {
        {"<html>\n<a href=\"https://www.wia.org.au/\">home</a>\n", true},
        {"wia.org.au", true},
        {"<a>wia.org.</a>\n<a>au</a>\n", false},  // split across lines
        {"www.WIA.ORG.AU\n", false},               // other case
        {"", false},
        {"\r\n\r\n", false},
    };
    // The marker may stand anywhere in a line, as within the link of the first page, but it must
    // be unbroken and in the same case.
    for (const Case& c : cases)
        EXPECT_EQ(PageHasMarker(c.page, "wia.org.au"), c.found) << c.page;
    // An ordinary search finds an empty text in any page. Here it must count as not found, or a
    // blank marker would make every page prove a connection.
    EXPECT_FALSE(PageHasMarker("anything", ""));
}

TEST(SubmissionDefaults, BuiltInUnlessASettingSaysOtherwise)
{
    TempWorkDir dir;
    // One settings object serves the whole test and each write stays in force, so the built-in
    // values have to be checked before the first write.
    Settings settings(dir.wxPath() + wxT("/Quon4.ini"));
    EXPECT_EQ(UploadAddress(&settings), wxT("https://www.wia.org.au/members/contests/upload/put.php"));
    EXPECT_EQ(UploadedLogsPage(&settings), wxT("https://www.wia.org.au/members/contests/upload/"));
    EXPECT_EQ(ConnectionPage(&settings), wxT("https://www.wia.org.au/"));
    EXPECT_EQ(ConnectionMarker(&settings), wxT("wia.org.au"));
    EXPECT_EQ(SubmitCaFile(&settings), wxEmptyString);

    // This one setting moves both the upload address and the connection page. The host ends in a
    // slash here, and the expected addresses show that it is not doubled when the path is added.
    settings.Write(Key::SubmitSocietyHost, wxT("https://127.0.0.1:4443/"));
    EXPECT_EQ(UploadAddress(&settings), wxT("https://127.0.0.1:4443/members/contests/upload/put.php"));
    EXPECT_EQ(ConnectionPage(&settings), wxT("https://127.0.0.1:4443/"));

    // Pages: stored per code, else built in; a code without a page reads no setting.
    EXPECT_TRUE(SubmissionPage(&settings, wxT("CQWW")).StartsWith(wxT("https://")));
    WriteDynamic(&settings, wxT("/CQWW/"), "URL", wxT("https://example.org/cq"));
    EXPECT_EQ(SubmissionPage(&settings, wxT("CQWW")), wxT("https://example.org/cq"));
    WriteDynamic(&settings, wxT("/XYZ/"), "URL", wxT("https://example.org/xyz"));
    EXPECT_EQ(SubmissionPage(&settings, wxT("XYZ")), wxT("<URL unknown!>"));
    // The quotes and the outer spaces are part of the returned text, so a caller that adds its own
    // would double them.
    EXPECT_EQ(SubmissionPageButton(wxT("CQWW")), wxT("  \"Process\"  "));
    EXPECT_EQ(SubmissionPageButton(wxT("ARRL")), wxT("  \"Submit Log\"  "));
    EXPECT_EQ(SubmissionPageButton(wxT("SAC")), wxT("  \"Submit\"  "));
    EXPECT_EQ(SubmissionPageButton(wxT("JIDX")), wxT("appropriate"));
    EXPECT_EQ(SubmissionPageButton(wxT("XYZ")), wxEmptyString);

    // Managers: the stored address counts for the two field-day codes only.
    WriteDynamic(&settings, wxT("/ALARA/"), "ToEmail", wxT("edited@example.org"));
    WriteDynamic(&settings, wxT("/ZQFD/"), "ToEmail", wxT("fd@example.org"));
    EXPECT_EQ(ManagerAddress(&settings, wxT("ALARA")), wxT("<receiver>@<rcvr_domain>"));
    EXPECT_EQ(ManagerAddress(&settings, wxT("ZQFD")), wxT("fd@example.org"));
    EXPECT_EQ(ManagerAddress(&settings, wxT("CQWPXCW")), wxT("cw@cqwpx.com"));
    EXPECT_EQ(ManagerAddress(&settings, wxT("XYZ")), wxT("<receiver>@<rcvr_domain>"));
    // ALARA is asked before and after this write. Its own ToEmail left the placeholder in place,
    // but the ALARAManager key in the Submit section replaces it.
    WriteDynamic(&settings, wxT("/Submit/"), "ALARAManager", wxT("alara@example.org"));
    EXPECT_EQ(ManagerAddress(&settings, wxT("ALARA")), wxT("alara@example.org"));
}

TEST(MailBody, PerCode)
{
    // Texts are compared whole, version included, so a change of that text in MailBody has to be
    // repeated in these rows. A code without a text of its own gets a single space and not an
    // empty body.
    struct Case {
        const char* code;
        const char* body;
    } cases[] = {
        {"ZQFD", "Sent by Quon (Ver 4.13.1)"},  {"XWMC", "Sent by Quon (Ver 4.13.1)"},
        {"ALARA", "Sent by Quon (Ver 4.13.1)"}, {"VKSH", "Sent by Quon (Ver 4.13.1)"},
        {"QRPH", "Sent by Quon (Ver 4.13.1)"},  {"SPDX", "Log sent by Quon (Ver 4.13.1)"},
        {"CQWPXPH", " "},                       {"CQWPXCW", " "},
        {"AADXPH", " "},                        {"AADXCW", " "},
        {"OTHER", " "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MailBody(c.code), wxString(c.body)) << c.code;
}

TEST(MailMessage, HeadersBodyAndAttachment)
{
    MailMessage m;
    m.from = "op@example.org";
    // The line break is dropped and the rest stays in the To line, which is why the two addresses
    // are expected run together below.
    m.to = "mgr@example.org\r\nBcc: evil@example.org";  // no header of its own
    m.subject = "VK3ABC";
    m.body = "Sent by Quon (Ver 4.13.1)";
    m.attachmentName = "VK3ABC.LOG";
    m.attachment = "START-OF-LOG: 3.0\r\n";
    m.date = "Sat, 12 Dec 2026 21:50:00 +0000";
    m.boundary = "b1";
    const std::string text = BuildMailMessage(m);
    EXPECT_NE(text.find("From: <op@example.org>\r\n"), std::string::npos);
    EXPECT_NE(text.find("To: <mgr@example.orgBcc: evil@example.org>\r\n"), std::string::npos);
    // The search includes the line feed because the word Bcc does remain inside the To line; only
    // a line beginning with it would be a header.
    EXPECT_EQ(text.find("\nBcc"), std::string::npos);
    EXPECT_NE(text.find("Subject: VK3ABC\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\n\r\nSent by Quon (Ver 4.13.1)\r\n"), std::string::npos);
    EXPECT_NE(text.find("filename=\"VK3ABC.LOG\""), std::string::npos);
    // The 19 bytes of the attachment become 28 Base64 characters, which fit on one line. A long
    // attachment could not be searched for like this if its encoded text were wrapped.
    EXPECT_NE(text.find(Base64(m.attachment)), std::string::npos);
    EXPECT_NE(text.find("--b1--\r\n"), std::string::npos);

    EXPECT_EQ(Base64(""), "");
    // One, two and three bytes cover the three paddings: two equals signs, one, and none.
    EXPECT_EQ(Base64("f"), "Zg==");
    EXPECT_EQ(Base64("fo"), "Zm8=");
    EXPECT_EQ(Base64("foo"), "Zm9v");
    // The first byte is a NUL, as in AUTH PLAIN data, so the encoder has to go by the string's
    // length of 8 and not stop at a NUL.
    EXPECT_EQ(Base64(std::string("\0u\0p w\"'", 8)), "AHUAcCB3Iic=");
}

TEST(MailServer, UrlsAndTranscriptWithoutPassword)
{
    EXPECT_EQ(MailServerUrl("mail.example.org"), "smtp://mail.example.org:25");
    EXPECT_EQ(MailServerUrl("mail.example.org:587"), "smtp://mail.example.org:587");
    // Port 465 selects smtps, where TLS begins with the connection itself; 587 stays with smtp,
    // and a server named without a port gets 25.
    EXPECT_EQ(MailServerUrl("mail.example.org:465"), "smtps://mail.example.org:465");

    const std::string pw = "p w\"'";
    // The leading NUL is made as a string, since adding a char to a literal would move a pointer
    // and not join text.
    const std::string plain = Base64(std::string(1, '\0') + "op" + '\0' + pw);
    // The password occurs in three forms: inside the PLAIN data, encoded alone after AUTH LOGIN,
    // and in clear in the note. Each has to be masked for itself. In the PLAIN data it starts at
    // byte 4, which is not a multiple of 3, so its separate encoding does not appear there.
    const std::string t = "< 220 hi\n> AUTH PLAIN " + plain + "\n< 535 no\n> AUTH LOGIN\n< 334 VXNlcm5hbWU6\n> " +
                          Base64("op") + "\n< 334 UGFzc3dvcmQ6\n> " + Base64(pw) + "\n< 235 ok\nnote " + pw + "\n";
    const std::string s = ScrubTranscript(t, "op", pw);
    EXPECT_EQ(s.find(plain), std::string::npos);
    EXPECT_EQ(s.find(Base64(pw)), std::string::npos);
    EXPECT_EQ(s.find(pw), std::string::npos);
    // Only the data after the command is replaced. The commands and the server's replies must
    // survive, as they show why a log-in failed.
    EXPECT_NE(s.find("> AUTH PLAIN ****\n"), std::string::npos);
    EXPECT_NE(s.find("> AUTH LOGIN\n"), std::string::npos);
    EXPECT_NE(s.find("< 535 no"), std::string::npos);
}
