/*
 * Exercises the rigctld client from its text parsers up to the polling engine. The parser checks
 * need no server. The engine checks start a FakeRigctld, or a real rigctld where one is installed,
 * pass its endpoint to a RigctldEngine or store it for StartRigLink, and read the rig's state from
 * the RigPort. The engine polls by itself, so a test changes the server first and then waits for
 * the state to follow. Each server is declared before the engine that talks to it and so outlives
 * it.
 */
#include "hardware/rigctld.h"

#include "core/settings.h"
#include "hardware/fake_rigctld.h"
#include "hardware/rig_convert.h"
#include "hardware/rig_link.h"
#include "support/test_support.h"

#include <gtest/gtest.h>


namespace {

using testing_support::FakeRigctld;
using testing_support::WaitFor;

// The intervals are short so that several polls, time-outs and retries fit into the waits of 3000
// and 5000 ms: a silent server costs about 300 ms plus a 50 ms pause per try.
RigctldTiming QuickTiming()
{
    RigctldTiming t;
    t.pollMs = 20;
    t.ioTimeoutMs = 300;
    t.connectTimeoutMs = 300;
    t.retryMs = 50;
    return t;
}

TEST(Rigctld, ParsesEndpointsAndAnswers)
{
    const std::optional<RigEndpoint> a = ParseRigEndpoint(wxT(" 127.0.0.1:4533 "));
    ASSERT_TRUE(a);
    EXPECT_EQ(a->host, "127.0.0.1");
    EXPECT_EQ(a->port, 4533);
    // An endpoint without a colon gets the default port 4532.
    const std::optional<RigEndpoint> b = ParseRigEndpoint(wxT("shack"));
    ASSERT_TRUE(b);
    EXPECT_EQ(b->port, 4532);
    // The brackets keep the colons of an IPv6 address apart from the one before the port, and they
    // are not part of the host.
    const std::optional<RigEndpoint> v6 = ParseRigEndpoint(wxT("[::1]:4534"));
    ASSERT_TRUE(v6);
    EXPECT_EQ(v6->host, "::1");
    EXPECT_EQ(v6->port, 4534);
    // A colon demands a port from 1 to 65535 made wholly of digits, so "host:" fails although a
    // bare host name passes. A port without a host fails too.
    for (const wxString bad : {wxT(""), wxT("   "), wxT("host:"), wxT("host:0"), wxT("host:65536"), wxT(":4532"),
                               wxT("host:45x")})
        EXPECT_FALSE(ParseRigEndpoint(bad)) << bad;

    const std::optional<RigctldReply> f = ParseRigctldReply("get_freq:\nFrequency: 14025000\nRPRT 0\n");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->code, 0);
    ASSERT_NE(f->Field("Frequency"), nullptr);
    EXPECT_EQ(*f->Field("Frequency"), "14025000");
    // The value starts after the tab, and the line " 69.3", which has no colon, must not spoil the
    // reply.
    const std::optional<RigctldReply> caps = ParseRigctldReply("dump_caps:\nModel name:\tDummy\nCTCSS: 67.0\n 69.3\nRPRT 0\n");
    ASSERT_TRUE(caps);
    EXPECT_EQ(*caps->Field("Model name"), "Dummy");
    // An error code is still a well-formed reply. An empty optional is kept for text that is cut
    // short or has no readable code.
    const std::optional<RigctldReply> error = ParseRigctldReply("RPRT -11\n");
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code, -11);
    // The RPRT line marks the end of a reply: without it the fields may be incomplete, so nothing
    // is returned even though the frequency is there.
    EXPECT_FALSE(ParseRigctldReply("get_freq:\nFrequency: 14025000\n"));
    EXPECT_FALSE(ParseRigctldReply("RPRT x\n"));

    // 10368000000 does not fit into 32 bits, hence the long long. A fraction of zeros and
    // surrounding blanks are accepted.
    const std::pair<const char*, long long> hz[] = {
        {"14025000", 14025000}, {"145000000.000000", 145000000}, {"10368000000", 10368000000LL}, {" 7050000 ", 7050000}};
    for (const auto& c : hz)
        EXPECT_EQ(ParseRigHz(c.first), c.second) << c.first;
    // The last text has twenty digits and exceeds the 64-bit range. It must be refused, not
    // wrapped round.
    for (const char* bad : {"", "-14025000", "14.0two5", "1e7", "0x10", "99999999999999999999"})
        EXPECT_FALSE(ParseRigHz(bad)) << bad;

    using namespace RigBits;
    // Several names share a bit (PKTUSB and RTTY both give DigUpper), so the bit cannot be turned
    // back into the name. Names are case-sensitive, and unknown ones give 0.
    const std::pair<const char*, std::uint32_t> modes[] = {
        {"CW", CwUpper},   {"CWR", CwLower},    {"USB", Usb},         {"LSB", Lsb},       {"PKTUSB", DigUpper},
        {"RTTY", DigUpper}, {"PKTLSB", DigLower}, {"RTTYR", DigLower}, {"AM", Am},         {"FM", Fm},
        {"WFM", 0},        {"usb", 0},          {"", 0}};
    for (const auto& m : modes)
        EXPECT_EQ(RigctldModeBits(m.first), m.second) << m.first;
    EXPECT_EQ(RigctldVfoBits("VFOA"), VfoA);
    EXPECT_EQ(RigctldVfoBits("VFOB"), VfoB);
    EXPECT_EQ(RigctldVfoBits("currVFO"), 0u);
}

TEST(Rigctld, FollowsTheServer)
{
    FakeRigctld server;
    // The second endpoint is nullopt, which leaves Rig2 unconfigured with status 0.
    RigctldEngine engine(ParseRigEndpoint(server.Endpoint()), std::nullopt, QuickTiming());
    ASSERT_TRUE(engine.WaitNextAnswers(3000));
    const RigPort& rig = engine.Rig1();
    EXPECT_EQ(rig.Status(), RigOnLine);
    EXPECT_EQ(rig.TypeName(), wxT("FakeRig"));
    EXPECT_EQ(rig.Freq(), 14025000);
    EXPECT_EQ(rig.FreqA(), 14025000);
    // The frequency is filed under the VFO in use, here A, so B stays 0 until the server reports
    // VFOB.
    EXPECT_EQ(rig.FreqB(), 0);
    EXPECT_EQ(rig.Mode(), RigBits::Usb);
    EXPECT_EQ(rig.Vfo(), RigBits::VfoA);
    EXPECT_EQ(rig.Readable() & RigBits::Freq, RigBits::Freq);
    EXPECT_EQ(engine.Rig2().Status(), 0);
    EXPECT_EQ(engine.Rig2().StatusText(), wxT("Rig is not configured"));

    // Frequencies beyond 2^31 hertz come through whole.
    server.Set(10368100000LL, "CWR", "VFOB");
    // Mode and FreqB are read straight after this wait, so they must not lag behind the frequency
    // that ends it.
    ASSERT_TRUE(WaitFor([&] { return rig.Freq() == 10368100000LL; }, 3000));
    EXPECT_EQ(rig.Mode(), RigBits::CwLower);
    EXPECT_EQ(rig.FreqB(), 10368100000LL);

    // After a break the server may serve another rig: its type is asked again.
    server.SetBehaviour(FakeRigctld::Behaviour::Close);
    ASSERT_TRUE(WaitFor([&] { return rig.Status() != RigOnLine; }, 3000));
    EXPECT_EQ(rig.TypeName(), wxT("FakeRig"));
    // The model changes while the rig is still off line, so the first successful contact already
    // meets the new name.
    server.SetModel("IC-7300");
    server.SetBehaviour(FakeRigctld::Behaviour::Answer);
    ASSERT_TRUE(WaitFor([&] { return rig.Status() == RigOnLine; }, 3000));
    EXPECT_EQ(rig.TypeName(), wxT("IC-7300"));
}

// Whatever the server does wrong, the rig goes off line, every question is
// answered at once, and a server that comes right is followed again.
TEST(Rigctld, MisbehavingServersLeaveTheRigOffLine)
{
    for (const FakeRigctld::Behaviour behaviour : {FakeRigctld::Behaviour::Silent, FakeRigctld::Behaviour::Error,
                                                   FakeRigctld::Behaviour::Garbled, FakeRigctld::Behaviour::Close}) {
        SCOPED_TRACE(static_cast<int>(behaviour));
        FakeRigctld server;
        server.SetBehaviour(behaviour);
        RigctldEngine engine(ParseRigEndpoint(server.Endpoint()), std::nullopt, QuickTiming());
        // A failed round counts as answered too, otherwise a silent server would hold up the
        // caller here.
        ASSERT_TRUE(engine.WaitNextAnswers(3000));
        const RigPort& rig = engine.Rig1();
        EXPECT_NE(rig.Status(), RigOnLine);
        EXPECT_EQ(rig.Freq(), 0);
        EXPECT_FALSE(rig.StatusText().empty());
        const std::uint64_t rounds = engine.Rounds(1);
        // More than one further round is asked for: from 1 the count must reach 3, so a round
        // already under way cannot satisfy the check by itself.
        ASSERT_TRUE(WaitFor([&] { return engine.Rounds(1) > rounds + 1; }, 5000));  // it keeps trying

        server.SetBehaviour(FakeRigctld::Behaviour::Answer);
        ASSERT_TRUE(WaitFor([&] { return rig.Status() == RigOnLine; }, 5000));
        EXPECT_EQ(rig.Freq(), 14025000);
    }
}

TEST(Rigctld, StartNeedsAReachableServer)
{
    testing_support::TempWorkDir dir;
    Settings settings(wxString::FromUTF8(dir.file("Quon4.ini")));
    int closedPort = 0;
    {
        // The fake ends with this block, which leaves a port number that was valid a moment ago
        // but has no listener.
        FakeRigctld gone;
        closedPort = gone.Port();
    }
    settings.Write(Key::RigServer1, wxString::Format(wxT("127.0.0.1:%d"), closedPort));
    EXPECT_EQ(StartRigLink(settings, 300), nullptr);

    FakeRigctld server;
    // One reachable server is enough to start the link. Server 1 still points to the closed port
    // and stays off line beside it.
    settings.Write(Key::RigServer2, wxString(server.Endpoint()));
    std::unique_ptr<RigEngine> link = StartRigLink(settings, 300);
    ASSERT_NE(link, nullptr);
    ASSERT_TRUE(WaitFor([&] { return link->Rig2().Status() == RigOnLine; }, 5000));
    EXPECT_NE(link->Rig1().Status(), RigOnLine);
}

TEST(Rigctld, FindsProgramsOnThePath)
{
    EXPECT_FALSE(FindProgramOnPath(wxT("sh")).empty());
    EXPECT_TRUE(FindProgramOnPath(wxT("no-such-program-here")).empty());
    // The argument must be a bare name: a path is refused even where the file exists.
    EXPECT_TRUE(FindProgramOnPath(wxT("/bin/sh")).empty());
}

// The dummy rig of a real rigctld, when the program is installed; a second
// client moves it.
TEST(Rigctld, RealDummyRig)
{
    const wxString program = FindProgramOnPath(wxT("rigctld"));
    if (program.empty())
        GTEST_SKIP() << "rigctld is not installed";
    testing_support::DummyRigctld rigctld(program.ToStdString());
    ASSERT_TRUE(rigctld.Up()) << "rigctld did not listen";
    RigctldEngine engine(ParseRigEndpoint(rigctld.Endpoint()), std::nullopt, QuickTiming());
    ASSERT_TRUE(WaitFor([&] { return engine.Rig1().Status() == RigOnLine; }, 5000));
    EXPECT_EQ(engine.Rig1().TypeName(), wxT("Dummy"));
    ASSERT_TRUE(rigctld.Send({"F 3525000", "M CW 500"}));
    // Frequency and mode are two commands, and a poll may fall between them, so each gets its own
    // wait.
    ASSERT_TRUE(WaitFor([&] { return engine.Rig1().Freq() == 3525000; }, 5000));
    ASSERT_TRUE(WaitFor([&] { return engine.Rig1().Mode() == RigBits::CwUpper; }, 5000));
}

}  // namespace
