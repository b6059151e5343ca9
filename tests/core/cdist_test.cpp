#include "core/cdist.h"
#include "contests/contest_table.h"
#include "core/settings.h"
#include "core/text_field.h"
#include "core/shell_state.h"
#include "support/pseudo_terminal.h"
#include "support/test_support.h"

#include <gtest/gtest.h>
#include <wx/init.h>

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

using namespace testing_support;

namespace {

// Puts the shell's settings pointer back when a test's settings object goes.
struct AppConfigRestore {
    Settings* const saved = Shell().AppConfig;
    ~AppConfigRestore() { Shell().AppConfig = saved; }
};

class CdistTest : public ::testing::Test {
protected:
    void SetUp() override { ResetShellState(); }
    void TearDown() override { ResetShellState(); }
    // Measures as the contest's descriptor says.
    void Contest(int number) { db = DistBearing(DescriptorOf(number).locatorDistance); }
    DistBearing db{LocatorDistanceRule::Sphere};
};

TEST_F(CdistTest, SphereDistanceAndTruncatedBearing)
{
    Contest(5);
    wxString display;
    EXPECT_EQ("1354/34", db.DistanceBearing(wxT("CALL"), wxT("QF22NG"), wxT("QG62LM"), &display, wxT("NAME")));
    EXPECT_EQ("CALL\nNAME  ( QG62LM )\nDistance:    1354 Km\n  Bearing:    34 deg\n (Reverse:   214 deg)", display);
    EXPECT_EQ(1354, db.LocatorDistanceKm(wxT("QF22NG"), wxT("QG62LM")));

    EXPECT_EQ("5/0", db.DistanceBearing(wxT(""), wxT("QF22NG"), wxT("QF22NH"), nullptr, wxT("")));

    // Contest 7 counts the same 6-character squares.
    Contest(7);
    EXPECT_EQ("1354/34", db.DistanceBearing(wxT(""), wxT("QF22NG"), wxT("QG62LM"), nullptr, wxT("")));
}

TEST_F(CdistTest, ZeroDistanceShowsQuestionMarks)
{
    Contest(5);
    wxString display;
    // The token is upper-cased; the display keeps the text as passed.
    EXPECT_EQ("0/0", db.DistanceBearing(wxT("CALL"), wxT("QF22NG"), wxT("qf22ng"), &display, wxT("NAME")));
    EXPECT_EQ("CALL\nNAME  ( qf22ng )\nDistance:    0 Km\n  Bearing:    ? deg\n (Reverse:   ? deg)", display);
}

TEST_F(CdistTest, OnlyTheFirstTokenCounts)
{
    Contest(5);
    for (const char* other : {"QG62LM QG63", "QG62LM,QG63", "QG62LM;junk", "qg62lm"}) {
        SCOPED_TRACE(other);
        EXPECT_EQ("1354/34", db.DistanceBearing(wxT(""), wxT("QF22NG"), wxString(other), nullptr, wxT("")));
    }
    for (const char* other : {"", "QG63 QG62LM", "QG62L", "junk", "SG62LM"}) {
        SCOPED_TRACE(other);
        wxString display = wxT("old");
        EXPECT_EQ("", db.DistanceBearing(wxT(""), wxT("QF22NG"), wxString(other), &display, wxT("")));
        EXPECT_EQ("old", display);
        EXPECT_EQ(0, db.LocatorDistanceKm(wxT("QF22NG"), wxString(other)));
    }
}

TEST_F(CdistTest, FourCharacterSquaresOnlyInThePortableContest)
{
    Contest(5);
    EXPECT_EQ("", db.DistanceBearing(wxT(""), wxT("QF22"), wxT("QF56"), nullptr, wxT("")));
    EXPECT_EQ(0, db.LocatorDistanceKm(wxT("QF22"), wxT("QF56")));

    Contest(9);
    EXPECT_EQ(702, db.LocatorDistanceKm(wxT("QF22"), wxT("QF56")));
    EXPECT_EQ(702, db.LocatorDistanceKm(wxT("QF22NG"), wxT("QF56KK")));  // first four characters only
    EXPECT_EQ(702, db.VincentyDistance(wxT("QF22"), wxT("QF56")));
    const wxString result = db.DistanceBearing(wxT(""), wxT("QF22"), wxT("QF56"), nullptr, wxT(""));
    EXPECT_TRUE(result.StartsWith(wxT("702/"))) << result;
    EXPECT_EQ(0, db.VincentyDistance(wxT("QF22"), wxT("QF22")));
}

TEST_F(CdistTest, VincentyIsSymmetricAndFallsBackWhenItDoesNotConverge)
{
    // Crossing the date line both ways gives the same distance.
    EXPECT_EQ(db.VincentyDistance(wxT("RF80"), wxT("AH01")), db.VincentyDistance(wxT("AH01"), wxT("RF80")));
    // Square centres on opposite sides of the earth near the equator.
    EXPECT_EQ(20015, db.VincentyDistance(wxT("JJ00"), wxT("AI09")));
}

TEST_F(CdistTest, SeasonalFieldDayReducesToSixCharacters)
{
    Contest(7);
    wxString display;
    EXPECT_EQ("0/64", db.DistanceBearing(wxT("C"), wxT("QF22NG12"), wxT("QF22NG98"), &display, wxT("N")));
    EXPECT_EQ("C\nN  ( QF22NG98 )\nDistance:    0 Km\n  Bearing:    ? deg\n (Reverse:   ? deg)", display);
    Contest(5);
    EXPECT_EQ("6/64", db.DistanceBearing(wxT(""), wxT("QF22NG12"), wxT("QF22NG98"), nullptr, wxT("")));
}

TEST_F(CdistTest, OwnLocatorThatIsNoLocatorCountsAsZeroZero)
{
    Contest(5);
    // From 0,0 (the own text is no locator) to the centre of JJ00AA.
    const wxString result = db.DistanceBearing(wxT(""), wxT(""), wxT("JJ00AA"), nullptr, wxT(""));
    EXPECT_EQ("5/63", result);
}

TEST_F(CdistTest, KmDegLine)
{
    EXPECT_EQ("Dist:        1354 Km      34 Deg     QG62LM",
              DistBearing::KmDegLine(wxT("Dist:"), wxT("1354/34"), wxT("QG62LM")));
    EXPECT_EQ("Dist:        ", DistBearing::KmDegLine(wxT("Dist:"), wxT(""), wxT("junk")));
}

TEST(CdistRotator, MessageIsSixExactBytes)
{
    EXPECT_EQ(std::string(" 005\n\0", 6), RotatorMessage(5));
    EXPECT_EQ(std::string(" 000\n\0", 6), RotatorMessage(0));
    EXPECT_EQ(std::string(" 359\n\0", 6), RotatorMessage(359));
    EXPECT_EQ(6u, RotatorMessage(34).size());
}

TEST(CdistRotator, PortNamesMapToDevices)
{
    const wxInitializer toolkit;  // the settings file needs the toolkit's paths
    ResetShellState();
    TempWorkDir dir;
    Settings settings(dir.wxPath() + wxT("/Quon4.ini"));
    const AppConfigRestore restore;
    Shell().AppConfig = nullptr;
    EXPECT_EQ("", SerialDevicePath(wxT("COM3")));  // no settings at all
    Shell().AppConfig = &settings;
    EXPECT_EQ("/dev/ttyUSB0", SerialDevicePath(wxT("ttyUSB0")));
    EXPECT_EQ("", SerialDevicePath(wxT("COM3")));  // no mapping for COM3
    settings.Write(SettingKey{"/SerialPorts/COM3", ""}, wxT("ttyACM1"));
    settings.Write(SettingKey{"/SerialPorts/COM4", ""}, wxT("/dev/serial/by-id/rotator"));
    EXPECT_EQ("/dev/ttyACM1", SerialDevicePath(wxT("COM3")));
    EXPECT_EQ("/dev/serial/by-id/rotator", SerialDevicePath(wxT("COM4")));
    EXPECT_EQ("", SerialDevicePath(wxT("com3")));  // port names are case-sensitive
    EXPECT_EQ("", SerialDevicePath(wxT("")));
    EXPECT_EQ("", SerialDevicePath(wxT("tty/../x")));
    EXPECT_EQ("", SerialDevicePath(wxT("lp0")));
    EXPECT_FALSE(SendRotatorBearing(wxT("ttyQuonNoSuchPort"), 5));
    ResetShellState();
}

// A pseudo-terminal stands in for the rotator's serial port.
class CdistPty : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetShellState();
        ASSERT_NO_FATAL_FAILURE(pty.Open());
        master = pty.master;
        slave = pty.slave;
        slavePath = pty.slavePath;
        settings = std::make_unique<Settings>(wxString::FromUTF8(dir.file("Quon4.ini")));
        settings->Write(SettingKey{"/SerialPorts/COM3", ""}, wxString::FromUTF8(slavePath));
        Shell().AppConfig = settings.get();
        ForgetRotatorBearing();
    }
    void TearDown() override
    {
        ResetShellState();
        pty.Close();
    }
    // What the port received: waits for `expected` bytes (a second at most),
    // then a moment longer for anything beyond them.
    std::string Received(std::size_t expected)
    {
        std::string bytes;
        for (;;) {
            pollfd p{master, POLLIN, 0};
            if (::poll(&p, 1, bytes.size() < expected ? 1000 : 50) <= 0)
                break;
            char buf[64];
            const ssize_t n = ::read(master, buf, sizeof buf);
            if (n <= 0)
                break;
            bytes.append(buf, static_cast<std::size_t>(n));
        }
        return bytes;
    }

    const wxInitializer toolkit;  // the settings file needs the toolkit's paths
    TempWorkDir dir;
    std::unique_ptr<Settings> settings;
    const AppConfigRestore restore;  // destroyed before the settings object
    PseudoTerminal pty;
    int master = -1, slave = -1;
    std::string slavePath;
};

TEST_F(CdistPty, DisplayedBearingTurnsTheRotator)
{
    // The terminal translates line feeds on output, as serial ports do by
    // default: the message must still arrive unchanged.
    termios t{};
    ASSERT_EQ(0, tcgetattr(slave, &t));
    t.c_oflag |= OPOST | ONLCR;
    ASSERT_EQ(0, tcsetattr(slave, TCSANOW, &t));

    Shell().ContestNumber = 5;
    SetField(Config().cf_BearingPort, wxT("COM3"));
    DistBearing db(LocatorDistanceRule::Sphere);
    wxString display;
    EXPECT_EQ("1354/34", db.DistanceBearing(wxT("CALL"), wxT("QF22NG"), wxT("QG62LM"), &display, wxT("")));
    EXPECT_EQ(std::string("\x20\x30\x33\x34\x0a\x00", 6), Received(6));

    // The port's settings are left as they were.
    termios after{};
    ASSERT_EQ(0, tcgetattr(slave, &after));
    EXPECT_TRUE(after.c_oflag & OPOST);
    EXPECT_TRUE(after.c_oflag & ONLCR);

    EXPECT_TRUE(SendRotatorBearing(wxT("COM3"), 0));
    EXPECT_EQ(std::string("\x20\x30\x30\x30\x0a\x00", 6), Received(6));
}

TEST_F(CdistPty, NothingIsSentWithoutADisplayOrAUsablePort)
{
    Shell().ContestNumber = 5;
    SetField(Config().cf_BearingPort, wxT("COM3"));
    DistBearing db(LocatorDistanceRule::Sphere);
    // Storing or re-scoring a contact: no display, no rotator.
    EXPECT_EQ("1354/34", db.DistanceBearing(wxT(""), wxT("QF22NG"), wxT("QG62LM"), nullptr, wxT("")));
    // Unusable locator: nothing.
    wxString display;
    EXPECT_EQ("", db.DistanceBearing(wxT(""), wxT("QF22NG"), wxT("QG62"), &display, wxT("")));
    EXPECT_EQ("", Received(0));

    // A lower-case port name is not a port.
    SetField(Config().cf_BearingPort, wxT("com3"));
    EXPECT_EQ("1354/34", db.DistanceBearing(wxT(""), wxT("QF22NG"), wxT("QG62LM"), &display, wxT("")));
    EXPECT_EQ("", Received(0));
}

TEST_F(CdistPty, ADisplayWithTheRotatorLeftAloneSendsNothing)
{
    Shell().ContestNumber = 5;
    SetField(Config().cf_BearingPort, wxT("COM3"));
    ForgetRotatorBearing();
    DistBearing db(LocatorDistanceRule::Sphere);
    db.turnRotator = false;
    wxString display;
    EXPECT_EQ("1354/34", db.DistanceBearing(wxT("CALL"), wxT("QF22NG"), wxT("QG62LM"), &display, wxT("")));
    EXPECT_FALSE(display.empty());
    EXPECT_EQ("", Received(0));
}

}  // namespace

TEST_F(CdistPty, TheRotatorTurnsOnlyWhenTheBearingChanges)
{
    Shell().ContestNumber = 5;
    SetField(Config().cf_BearingPort, wxT("COM3"));
    DistBearing db(LocatorDistanceRule::Sphere);
    wxString display;
    db.DistanceBearing(wxT("CALL"), wxT("QF22NG"), wxT("QG62LM"), &display, wxT(""));
    EXPECT_EQ(std::string(" 034\n\0", 6), Received(6));
    // The same display painted again: nothing more.
    db.DistanceBearing(wxT("CALL"), wxT("QF22NG"), wxT("QG62LM"), &display, wxT(""));
    EXPECT_EQ(std::string(), Received(0));
    // Another station: the new bearing.
    db.DistanceBearing(wxT("CALL"), wxT("QF22NG"), wxT("QF22NF"), &display, wxT(""));
    EXPECT_EQ(6u, Received(6).size());
}
