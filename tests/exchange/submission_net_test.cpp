/*
 * Runs the connection check, the log upload and the mail sending against TLS servers started on
 * this machine. Each test builds a NetFixture first, because its certificates serve both sides:
 * the servers present them, and the client trusts their CA through the settings or the transfer
 * options made from them. The test then points the client at a server's URL, makes the call, and
 * compares the client's verdict with what the server recorded. Clearing the CA file turns the same
 * server into an untrusted one.
 */
#include "core/settings.h"
#include "exchange/submission.h"
#include "exchange/submission_net.h"
#include "support/local_tls_servers.h"
#include "support/test_support.h"

#include <gtest/gtest.h>
#include <wx/filefn.h>

#include <fstream>

using namespace testing_support;

namespace {

// Content-Length is counted from the body, so an empty body gives a complete reply of length 0 and
// the client does not wait for more.
std::string Reply(const std::string& status, const std::string& body)
{
    return "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

// A working folder with test certificates and settings that trust their CA.
struct NetFixture {
    // The order of the members matters: certs and settings are built from dir's path, and dir is
    // destroyed after them. The constructor body runs last, when certs.caFile is already set.
    TempWorkDir dir;
    TestCertificates certs{dir.path()};
    Settings settings{dir.wxPath() + wxT("/Quon4.ini")};
    NetFixture() { settings.Write(Key::SubmitCaFile, wxString::FromUTF8(certs.caFile)); }
    TransferOptions Options() const
    {
        // The options are read from the settings at each call, so they carry the CA file stored by
        // the constructor. The shorter limit keeps a stalled transfer from holding up the test
        // run.
        TransferOptions o = SubmitTransferOptions(&settings);
        o.totalTimeout = 10;
        return o;
    }
};

std::string GoneUrl(const TestCertificates& certs)
{
    // The URL is formed while the server exists, and the server is destroyed on return, so the
    // caller holds an address whose server has gone.
    HttpsServer gone(certs, Reply("200 OK", ""));
    return gone.Url("/");
}

}  // namespace

TEST(SubmissionOverNetwork, ConnectionCheckFindsTheMarkerOnOneLine)
{
    NetFixture f;
    ASSERT_TRUE(f.certs.ok);
    struct Case {
        const char* page;
        bool connected;
    } cases[] = {
        {"<html>\n<a href=\"https://www.wia.org.au/\">\n</html>\n", true},
        {"<a>wia.org.</a>\n<a>au</a>\n", false},
        {"WWW.WIA.ORG.AU\n", false},
        {"", false},
    };
    // Each case has a server of its own, so the page setting is rewritten every time. The count of
    // one request shows that a false result came from judging the page and not from a check that
    // never asked for it.
    for (const Case& c : cases) {
        HttpsServer server(f.certs, Reply("200 OK", c.page));
        f.settings.Write(Key::SubmitConnectionPage, wxString::FromUTF8(server.Url("/")));
        EXPECT_EQ(CheckConnection(wxString(), wxString(), &f.settings).result, c.connected) << c.page;
        EXPECT_EQ(server.Requests(), 1);
    }
    // The defaults: the society's host as page, a fragment of its name as marker.
    HttpsServer server(f.certs, Reply("200 OK", "see wia.org.au\n"));
    // The page setting still names the last server of the loop. It has to be blanked, or the host
    // stored next would not be used.
    f.settings.Write(Key::SubmitConnectionPage, wxString());
    f.settings.Write(Key::SubmitSocietyHost, wxString::FromUTF8(server.Url("")));
    EXPECT_TRUE(CheckConnection(wxString(), wxString(), &f.settings).result);
    EXPECT_EQ(server.Path(), "/");
}

TEST(SubmissionOverNetwork, NoConnectionWhenTheServerIsDownOrUntrusted)
{
    NetFixture f;
    ASSERT_TRUE(f.certs.ok);
    // An old test.txt holding the marker proves nothing, and goes.
    std::ofstream(f.dir.file("test.txt")) << "wia.org.au\n";
    f.settings.Write(Key::SubmitConnectionPage, wxString::FromUTF8(GoneUrl(f.certs)));
    CheckConnection down(wxString(), wxString(), &f.settings);
    EXPECT_FALSE(down.result);
    CheckConnection::RemoveConnTestFile();
    // The bare name means the file written through f.dir only while the fixture's folder is the
    // current directory.
    EXPECT_FALSE(wxFileExists(wxT("test.txt")));
    CheckConnection::RemoveConnTestFile();  // a missing file is no error

    // A server whose certificate comes from a CA the client does not trust.
    HttpsServer server(f.certs, Reply("200 OK", "wia.org.au\n"));
    // The page holds the marker and the server is running, so the cleared CA file is the one
    // reason left for the check to fail.
    f.settings.Write(Key::SubmitConnectionPage, wxString::FromUTF8(server.Url("/")));
    f.settings.Write(Key::SubmitCaFile, wxString());
    EXPECT_FALSE(CheckConnection(wxString(), wxString(), &f.settings).result);
    // Nothing is written in the working folder.
    EXPECT_FALSE(wxFileExists(wxT("test.txt")));
}

TEST(SubmissionOverNetwork, UploadSendsTheBodyAndJudgesTheAnswer)
{
    NetFixture f;
    ASSERT_TRUE(f.certs.ok);
    const std::string description = "rev 2";
    const std::string body = UploadBody("VK3ABC.LOG", "START-OF-LOG: 3.0\r\nEND-OF-LOG:\r\n", &description);
    struct Case {
        std::string reply;
        // The 201 reply is listed with both values of this flag and the same expected message: it
        // must not change the verdict.
        bool sendContinue;
        const char* starts;
    } cases[] = {
        {Reply("201 Created", "Log VK3ABC.LOG stored\n"), false, "Upload SUCCESSFUL!!\n\nLog VK3ABC.LOG stored\n"},
        {Reply("201 Created", "Log VK3ABC.LOG stored\n"), true, "Upload SUCCESSFUL!!\n\nLog VK3ABC.LOG stored\n"},
        {Reply("200 OK", ""), true, "Upload appears SUCCESSFUL!!\n\nHTTP/1.1 200 OK\n"},
        {Reply("204 No Content", ""), false, "Upload probably failed!!"},
        {Reply("401 Unauthorized", "who?"), false, "Upload FAILED!\n\nReason:   401 Unauthorized\n"},
        {Reply("500 Internal Server Error", ""), true, "Un-expected Server response: ( HTTP/1.1 500 Internal Server"},
    };
    for (const Case& c : cases) {
        HttpsServer server(f.certs, c.reply, c.sendContinue);
        const UploadAnswer answer = PutUpload(server.Url("/members/contests/upload/put.php"), body, f.Options());
        EXPECT_EQ(server.Method(), "PUT");
        EXPECT_EQ(server.Path(), "/members/contests/upload/put.php");
        EXPECT_EQ(server.Body(), body);
        const UploadVerdict verdict = JudgeUpload(answer);
        EXPECT_EQ(verdict.caption, wxT("WIA Server Response:"));
        EXPECT_TRUE(verdict.message.StartsWith(wxString::FromUTF8(c.starts))) << verdict.message;
    }

    // Refused certificate, and no server: a failure to send.
    HttpsServer untrusted(f.certs, Reply("201 Created", "stored\n"));
    // A copy, changed after the loop above, so that only the two failing transfers run without the
    // test CA.
    TransferOptions systemStore = f.Options();
    systemStore.caFile.clear();
    // The two failures happen at different stages, one at the certificate and one at the
    // connection, but must end in the same message.
    for (const std::string& url : {untrusted.Url("/put.php"), GoneUrl(f.certs)}) {
        const UploadVerdict verdict = JudgeUpload(PutUpload(url, body, systemStore));
        EXPECT_EQ(verdict.caption, wxT("SYSTEM Failure:")) << url;
        EXPECT_TRUE(verdict.message.StartsWith(wxT("cURL.exe failed to execute!!"))) << url;
    }
    // The transfer stopped before any request was made, so the log did not reach a server whose
    // certificate was refused.
    EXPECT_EQ(untrusted.Requests(), 0);
}

TEST(SubmissionOverNetwork, MailReachesTheServerAsComposed)
{
    NetFixture f;
    ASSERT_TRUE(f.certs.ok);
    SmtpServer server(f.certs);
    MailRequest r;
    r.server = server.Url();
    r.user = r.from = "vk3abc@example.org";
    r.to = "manager@example.org";
    // Spaces, both kinds of quote and a backslash would be changed by any quoting or escaping on
    // the way; the log-in below must hold them unaltered.
    r.password = "p w\"'d \\x";
    r.message.from = r.from;
    r.message.to = r.to;
    r.message.subject = "VK3ABC";
    r.message.body = "Sent by Quon (Ver 4.13.1)";
    r.message.attachmentName = "VK3ABC.LOG";
    // A line with a single dot ends the message in SMTP. The comparison of seen.data with the
    // whole message shows that nothing is cut off there.
    r.message.attachment = "START-OF-LOG: 3.0\r\n.\r\nEND-OF-LOG:\r\n";
    r.message.date = "Sat, 12 Dec 2026 21:50:00 +0000";
    r.message.boundary = "quon-boundary";
    r.options = f.Options();
    const MailResult result = SendMail(r);
    EXPECT_TRUE(result.sent) << result.transcript;
    const SmtpServer::Seen seen = server.Got();
    EXPECT_TRUE(seen.tls);
    // The length is given because the text holds NULs: 1 + 18 for the user + 1 + 9 for the
    // password = 29. Without it the string would end at its first byte.
    EXPECT_EQ(seen.logIn, std::string("\0vk3abc@example.org\0p w\"'d \\x", 29));
    EXPECT_EQ(seen.mailFrom, "<vk3abc@example.org>");
    // The sender is a second recipient on the envelope and so gets a copy, without a Bcc header in
    // the message.
    EXPECT_EQ(seen.rcpt, (std::vector<std::string>{"<manager@example.org>", "<vk3abc@example.org>"}));
    EXPECT_EQ(seen.data, BuildMailMessage(r.message));
    EXPECT_EQ(seen.data.find("vk3abc@example.org>\r\nBcc"), std::string::npos);
    EXPECT_EQ(result.transcript.find(r.password), std::string::npos);
    EXPECT_EQ(result.transcript.find(Base64(std::string(1, '\0') + r.user + '\0' + r.password)), std::string::npos);
}

TEST(SubmissionOverNetwork, RefusedMailKeepsATranscriptWithoutThePassword)
{
    NetFixture f;
    ASSERT_TRUE(f.certs.ok);
    SmtpServer server(f.certs, false);
    MailRequest r;
    r.server = server.Url();
    r.user = r.from = "vk3abc@example.org";
    r.to = "manager@example.org";
    r.password = "secret pw";
    r.message.boundary = "b";
    r.options = f.Options();
    const MailResult result = SendMail(r);
    EXPECT_FALSE(result.sent);
    EXPECT_NE(result.transcript.find("< 535"), std::string::npos) << result.transcript;
    // Here the log-in data follows the server's 334 on a line of its own, and that whole line is
    // masked while the dialogue around it stays readable.
    EXPECT_NE(result.transcript.find("> AUTH PLAIN\n< 334 \n> ****\n"), std::string::npos) << result.transcript;
    EXPECT_EQ(result.transcript.find("secret"), std::string::npos);
    EXPECT_EQ(result.transcript.find(Base64(std::string(1, '\0') + r.user + '\0' + r.password)), std::string::npos);

    // Without a trusted certificate no log-in is sent at all.
    SmtpServer untrusted(f.certs);
    // The request is reused with only the server and the CA file changed, so the empty log-in is
    // due to the certificate.
    r.server = untrusted.Url();
    r.options.caFile.clear();
    EXPECT_FALSE(SendMail(r).sent);
    EXPECT_TRUE(untrusted.Got().logIn.empty());
}
