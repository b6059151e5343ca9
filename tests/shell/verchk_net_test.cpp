/*
 * Runs the version check against HTTPS servers on this machine and checks both the status of a
 * fetch and what the operator is told. A canned reply goes into a server, the server's address
 * into a CurlVersionFetcher, and the fetcher is either asked directly or handed to a VersionCheck.
 * The check does its work while it is constructed, so the ScriptedAsker that collects its messages
 * has to be declared before it. The last two tests leave the network aside for the mapping of curl
 * results and for a fetcher built from settings.
 */
#include "core/settings.h"
#include "shell/verchk.h"
#include "shell/verchk_net.h"
#include "support/local_http_server.h"
#include "support/local_tls_servers.h"
#include "support/test_support.h"

#include <gtest/gtest.h>
#include <curl/curl.h>

using namespace testing_support;

namespace {

const char* const VersionPath = "/public_html/quon/version.txt";

// The length is counted from the body, so a short file is still a complete reply: "4.14\r\n" goes
// out with Content-Length 6 and is short only by the checker's own measure.
std::string Reply(const std::string& status, const std::string& body)
{
    return "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

// A server of the test CA's, trusted by the fetcher.
VersionFetchStatus FetchFrom(const TestCertificates& certs, const std::string& url, std::string& first8)
{
    // The CA file as last argument is what makes the test server acceptable; without it the same
    // kind of server ends in ConnectFailed, as a later test shows.
    CurlVersionFetcher fetcher(wxString::FromUTF8(url), wxT("tester"), wxT("pw"), 2, 4,
                               wxString::FromUTF8(certs.caFile));
    return fetcher.Fetch(first8);
}

}  // namespace

TEST(VersionCheckOverNetwork, NewerSameAndShortFilesFromTheServer)
{
    TempWorkDir dir;
    TestCertificates certs(dir.path());
    ASSERT_TRUE(certs.ok);
    // Six characters with CR and LF make the 8 bytes a good read needs. 4.1301 and 4.1300 are read
    // but do not count as newer.
    struct Case {
        const char* body;
        bool readOk, newer;
        // Null means that nothing may be asked, even when a newer version was found.
        const char* message;  // non-silent check
    } cases[] = {
        {"4.1400\r\n", true, true, nullptr},
        {"4.1301\r\n", true, false, nullptr},
        {"4.1300\r\n", true, false, nullptr},
        {"4.14\r\n", false, false, "Read error from server!"},  // 6 bytes
    };
    for (const Case& c : cases) {
        for (bool silent : {false, true}) {
            // A fresh server for each pass, so that the path checked below comes from this pass's
            // request and not from an earlier one.
            HttpsServer server(certs, Reply("200 OK", c.body));
            ScriptedAsker asker;
            CurlVersionFetcher fetcher(wxString::FromUTF8(server.Url(VersionPath)), wxT("tester"), wxT("pw"), 2, 4,
                                       wxString::FromUTF8(certs.caFile));
            VersionCheck check(silent, fetcher);
            EXPECT_EQ(check.readOk, c.readOk) << c.body;
            EXPECT_EQ(check.newVersion, c.newer) << c.body;
            EXPECT_EQ(server.Path(), VersionPath);
            if (c.message && !silent) {
                ASSERT_EQ(asker.asked.size(), 1u);
                EXPECT_EQ(asker.asked[0].text, wxString::FromUTF8(c.message));
            } else {
                EXPECT_TRUE(asker.asked.empty()) << c.body << (silent ? " (silent)" : "");
            }
        }
    }
}

TEST(VersionCheckOverNetwork, MissingFileUntrustedServerAndNoServer)
{
    TempWorkDir dir;
    TestCertificates certs(dir.path());
    ASSERT_TRUE(certs.ok);
    std::string first8;
    {
        HttpsServer missing(certs, Reply("404 Not Found", "gone\n"));
        // The 404 decides here: its 5-byte body must not be taken for a version file that is too
        // short, which would be ReadError.
        EXPECT_EQ(FetchFrom(certs, missing.Url(VersionPath), first8), VersionFetchStatus::NoData);
    }
    {
        // A certificate that nothing trusts: the log-in is not sent to it.
        HttpsServer untrusted(certs, Reply("200 OK", "4.1400\r\n"));
        CurlVersionFetcher fetcher(wxString::FromUTF8(untrusted.Url(VersionPath)), wxT("tester"), wxT("pw"), 2, 4);
        EXPECT_EQ(fetcher.Fetch(first8), VersionFetchStatus::ConnectFailed);
        // No request at all shows that the connection ended at the certificate, before the user
        // name and password could go out.
        EXPECT_EQ(untrusted.Requests(), 0);
    }
    // A port nobody listens on: the server's port after it is gone.
    std::string url;
    {
        HttpsServer gone(certs, Reply("200 OK", ""));
        // The address is copied out because the server ends with this block.
        url = gone.Url(VersionPath);
    }
    EXPECT_EQ(FetchFrom(certs, url, first8), VersionFetchStatus::ConnectFailed);
}

// With a log-in the check asks only an https:// or ftps:// address (in any
// case); a plain ftp:// or http:// one, or one without its scheme, is
// refused before anything is sent, and the operator is told why.
TEST(VersionCheckOverNetwork, TheLogInGoesOnlyOverAnEncryptedConnection)
{
    TempWorkDir dir;
    TestCertificates certs(dir.path());
    ASSERT_TRUE(certs.ok);
    // The reply is a good version file, so a refusal below can only come from the address.
    HttpsServer server(certs, Reply("200 OK", "4.1400\r\n"));
    const std::string hostPort = server.Url("").substr(std::string("https://").size());
    for (const char* scheme : {"http://", "ftp://", "HTTP://", "", "sftp://", "ftps:/"}) {
        const std::string url = scheme + hostPort + VersionPath;
        ScriptedAsker asker;
        std::string first8;
        EXPECT_EQ(FetchFrom(certs, url, first8), VersionFetchStatus::PlainAddress)
            << scheme;
        CurlVersionFetcher fetcher(wxString::FromUTF8(url), wxT("tester"), wxT("pw"), 2, 4,
                                   wxString::FromUTF8(certs.caFile));
        VersionCheck check(false, fetcher);
        EXPECT_FALSE(check.readOk);
        // One message after two fetches: the direct one above asks nothing, the check asks once.
        ASSERT_EQ(asker.asked.size(), 1u);
        EXPECT_TRUE(asker.asked[0].text.StartsWith(
            wxT("The version check sends the server's log-in over an encrypted\nconnection only")));
    }
    // Covers both fetches of every refused address.
    EXPECT_EQ(server.Requests(), 0);

    std::string first8;
    EXPECT_EQ(FetchFrom(certs, "HTTPS://" + hostPort + VersionPath, first8), VersionFetchStatus::Ok);
    EXPECT_EQ(first8, "4.1400\r\n");
    // The count moving from 0 to 1 proves that the server was reachable all along, which gives the
    // zero above its meaning.
    EXPECT_EQ(server.Requests(), 1);
    for (const char* url : {"https://x", "ftps://x", "FtPs://x"})
        EXPECT_TRUE(VersionAddressIsEncrypted(url)) << url;
}

TEST(VersionCheckOverNetwork, TransferResultsMapToTheFourMessages)
{
    // Bytes and code decide together. Eight bytes are a success even with a write error; fewer,
    // but some, are a read error, and with none the code picks the status. So a timeout after 2
    // bytes is ReadError, after 0 bytes ConnectFailed.
    struct Case {
        int code;
        size_t bytes;
        VersionFetchStatus status;
    } cases[] = {
        {CURLE_OK, 8, VersionFetchStatus::Ok},
        {CURLE_WRITE_ERROR, 8, VersionFetchStatus::Ok},  // stopped after the 8 bytes it needs
        {CURLE_OK, 6, VersionFetchStatus::ReadError},
        {CURLE_PARTIAL_FILE, 3, VersionFetchStatus::ReadError},
        {CURLE_OPERATION_TIMEDOUT, 2, VersionFetchStatus::ReadError},
        {CURLE_OPERATION_TIMEDOUT, 0, VersionFetchStatus::ConnectFailed},
        {CURLE_COULDNT_RESOLVE_HOST, 0, VersionFetchStatus::ConnectFailed},
        {CURLE_COULDNT_CONNECT, 0, VersionFetchStatus::ConnectFailed},
        {CURLE_LOGIN_DENIED, 0, VersionFetchStatus::ConnectFailed},
        {CURLE_REMOTE_ACCESS_DENIED, 0, VersionFetchStatus::FolderFailed},
        {CURLE_REMOTE_FILE_NOT_FOUND, 0, VersionFetchStatus::NoData},
        {CURLE_FTP_COULDNT_RETR_FILE, 0, VersionFetchStatus::NoData},
        {CURLE_HTTP_RETURNED_ERROR, 0, VersionFetchStatus::NoData},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VersionFetchStatusOf(c.code, c.bytes), c.status) << "curl code " << c.code;
}

TEST(VersionCheckOverNetwork, TheLogInLivesInTheSettingsAndStartsEmpty)
{
    TempWorkDir dir;
    Settings settings(dir.wxPath() + wxT("/Quon4.ini"));
    EXPECT_EQ(settings.Read(Key::VersionUser), wxEmptyString);
    EXPECT_EQ(settings.Read(Key::VersionPassword), wxEmptyString);
    EXPECT_TRUE(settings.Read(Key::VersionUrl).StartsWith(wxT("ftps://")));
    // In an FTP address %2F is an encoded slash, which makes the path start at the server's root
    // and not at the log-in folder.
    EXPECT_TRUE(settings.Read(Key::VersionUrl).EndsWith(wxT("/%2Fpublic_html/quon/version.txt")));

    // Without a log-in the check asks no server, even one that would answer,
    // and says it is not configured (silently at start-up).
    LocalServer server({{VersionPath, {200, "4.1400\r\n"}}});
    settings.Write(Key::VersionUrl, wxString::FromUTF8(server.Url(VersionPath)));
    // Only the password is set; with the user name still empty this does not count as a log-in.
    settings.Write(Key::VersionPassword, wxT("x"));
    for (bool silent : {false, true}) {
        ScriptedAsker asker;
        auto fetcher = MakeVersionFetcher(settings);
        std::string first8;
        EXPECT_EQ(fetcher->Fetch(first8), VersionFetchStatus::NotConfigured);
        EXPECT_TRUE(first8.empty());
        VersionCheck check(silent, *fetcher);
        EXPECT_FALSE(check.readOk);
        EXPECT_FALSE(check.newVersion);
        ASSERT_EQ(asker.asked.size(), silent ? 0u : 1u);
        if (!silent) {
            EXPECT_TRUE(asker.asked[0].text.StartsWith(wxT("The version check is not configured.")));
        }
    }
}
