#include "hardware/aerial.h"

#include "core/cdist.h"
#include "core/config_record.h"
#include "core/text_field.h"
#include "hardware/board_fixture.h"

#include <wx/ffile.h>

#include <fstream>
#include <sstream>

namespace {

using board_testing::FakeBoardFolder;
using board_testing::ReadAll;
using board_testing::SerialBoardTest;

class RelayBoard : public SerialBoardTest {
protected:
    void SetUp() override
    {
        SerialBoardTest::SetUp();
        log = dir.file("relay.log");
        ::setenv("FAKE_BOARD_LOG", log.c_str(), 1);
        settings->Write(SettingKey{"/Antenna/Interface", ""}, wxT("USB"));
        settings->Write(SettingKey{"/Antenna/Freq", ""}, wxT("144100 432100"));
    }
    void TearDown() override
    {
        ReleaseRelayBoard(false);
        ::unsetenv("FAKE_BOARD_LOG");
        ::unsetenv("FAKE_RELAY_COUNT");
        SerialBoardTest::TearDown();
    }
    wxString Interface() const { return settings->Read(SettingKey{"/Antenna/Interface", ""}); }
    std::string log;
};

TEST_F(RelayBoard, InitSwitchesHorizontalAndTicksFollowTheMode)
{
    settings->Write(SettingKey{"/Antenna/FM", ""}, wxT("Yes"));
    EXPECT_EQ(RelayBoardInit(*settings, FakeBoardFolder("full")), wxT(""));
    ASSERT_TRUE(Aerial().antennaDll);
    EXPECT_EQ(Aerial().antennaFreqList, wxT("144100 432100"));
    EXPECT_EQ(Interface(), wxT("USB"));
    EXPECT_TRUE(AerialTickVertical(*settings, wxT("FM "), -1));
    EXPECT_FALSE(AerialTickVertical(*settings, wxT("SSB"), -1));
    EXPECT_TRUE(AerialTickVertical(*settings, wxT("SSB"), 144100));
    EXPECT_FALSE(AerialTickVertical(*settings, wxT("SSB"), 4410));
    EXPECT_FALSE(AerialTickVertical(*settings, wxT("DIG"), 50100));
    settings->Write(SettingKey{"/Antenna/Dig", ""}, wxT("Yes"));
    EXPECT_TRUE(AerialTickVertical(*settings, wxT("DIG"), 50100));
    EXPECT_EQ(SetRelay(1, 1), 0);
    ReleaseRelayBoard(true);
    EXPECT_FALSE(Aerial().antennaDll);
    EXPECT_EQ(ReadAll(log), "SetRelays S4-77 1 0\nSetRelays S4-77 1 1\nSetRelays S4-77 1 0\nunloaded\n");
}

TEST_F(RelayBoard, FailuresTurnTheInterfaceOff)
{
    const struct {
        const char* folder;
        const char* count;
        const char* message;
    } cases[] = {
        {"none", "1", "Loading of super4.dll library failed.\n\n Aerial polarisation switching aborted!\n\n"},
        {"noset", "1", "Linking to SetRelays routine failed. \n\n Aerial polarisation switching aborted!\n\n"},
        {"full", "0",
         "Super4 USB Relay board not found or not working!\n\n      Aerial polarisation switching aborted!\n\n"},
        {"full", "-2",
         "Super4 USB Relay board not found or not working!\n\n      Aerial polarisation switching aborted!\n\n"},
    };
    for (const auto& c : cases) {
        settings->Write(SettingKey{"/Antenna/Interface", ""}, wxT("USB"));
        ::setenv("FAKE_RELAY_COUNT", c.count, 1);
        EXPECT_EQ(RelayBoardInit(*settings, FakeBoardFolder(c.folder)), wxString::FromUTF8(c.message)) << c.folder;
        EXPECT_FALSE(Aerial().antennaDll) << c.folder;
        EXPECT_EQ(Interface(), wxT("OFF")) << c.folder;
        EXPECT_EQ(SetRelay(1, 1), -1);
    }
}

class RotatorPort : public SerialBoardTest {
protected:
    void Write(const char* text) { std::ofstream(dir.file("bearing.cfg")) << text; }
    ContestConfig record{};
};

TEST_F(RotatorPort, SetUpAppliesSpeedAndBearingsArrive)
{
    Write("# rotator\n\nCOM5;1200\n");
    EXPECT_EQ(CnfgBrgPort(record, dir.wxPath()), wxT(""));
    EXPECT_EQ(FieldText(record.cf_BearingPort, sizeof record.cf_BearingPort), wxT("COM5"));
    termios t{};
    ASSERT_EQ(tcgetattr(slave, &t), 0);
    EXPECT_EQ(cfgetospeed(&t), static_cast<speed_t>(B1200));

    ASSERT_TRUE(SendRotatorBearing(wxT("COM5"), 7));
    char buf[16];
    pollfd p{master, POLLIN, 0};
    ASSERT_EQ(::poll(&p, 1, 1000), 1);
    EXPECT_EQ(std::string(buf, static_cast<std::size_t>(::read(master, buf, sizeof buf))),
              std::string(" 007\n\0", 6));
}

TEST_F(RotatorPort, FileProblems)
{
    EXPECT_EQ(CnfgBrgPort(record, dir.wxPath()), wxT(""));  // no file: no rotator, no message
    EXPECT_EQ(record.cf_BearingPort[0], '\0');

    Write("COM123;4800\n");  // too long for the record: refused, not cut
    EXPECT_EQ(CnfgBrgPort(record, dir.wxPath()), wxT("Unable to open COM port:  <COM123>"));
    EXPECT_EQ(record.cf_BearingPort[0], '\0');

    Write("COM9;4800\n");  // not mapped to a device: the name stays
    EXPECT_EQ(CnfgBrgPort(record, dir.wxPath()), wxT("Unable to open COM port:  <COM9>"));
    EXPECT_EQ(FieldText(record.cf_BearingPort, sizeof record.cf_BearingPort), wxT("COM9"));
}

}  // namespace
