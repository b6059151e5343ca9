/*
 * Feeds literal inputs to the hardware rules and compares what comes back: debounced input codes,
 * values cut from Numato replies, port lists, the aerial choice and the bearing settings. Most
 * tests walk a table of cases and stream a piece of the row into the failure message to identify
 * it. The sysfs test alone works on disk, in a temporary folder.
 */
#include "hardware/hw_rules.h"

#include "hardware/board_fixture.h"



#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(InputDebounceTest, PublishesOnThreeEqualReadings)
{
    // A changed reading starts the count again: in 5, 5, 7, 5 the last 5 is the first of a new
    // run, so the code stays 0. Inversion and mask come before the result: 0xFE inverted and cut
    // to 0x03 gives 0x01.
    const struct {
        std::vector<int> raw;
        bool inverted;
        int mask;
        int stable;
    } cases[] = {
        {{5, 5, 5}, false, 0xFF, 5},
        {{5, 5, 7, 5}, false, 0xFF, 0},
        {{5, 5, 7, 5, 5, 5}, false, 0xFF, 5},
        {{0xFE, 0xFE, 0xFE}, true, 0x03, 0x01},
        {{0xF5, 0x05, 0x15}, false, 0x07, 5},  // bits outside the mask do not matter
    };
    for (const auto& c : cases) {
        InputDebounce d;
        d.inverted = c.inverted;
        d.mask = c.mask;
        for (int r : c.raw)
            d.Feed(r);
        EXPECT_EQ(d.stable, c.stable) << c.raw.size();
    }
}

TEST(NumatoReply, ValueOnlyFromExactReplies)
{
    // The echo is 13 bytes, and the line ends and two digits add 6, so an exact reply has 19. The
    // -1 row has that length too and must fail on its sign.
    const std::string echo = "gpio readall\r";
    const struct {
        std::string reply;
        std::optional<int> value;
    } cases[] = {
        {echo + "\n\rff\n\r", 0xFF},
        {echo + "\n\r0A\n\r", 0x0A},
        {echo + "\n\rff\n\rx", std::nullopt},   // 20 bytes
        {echo + "\n\rf\n\r", std::nullopt},     // 18 bytes
        {echo + "\n\rzz\n\r", std::nullopt},    // not hexadecimal
        {echo + "\n\r-1\n\r", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumatoInputValue(c.reply), c.value) << c.reply.size();
    EXPECT_EQ(NumatoVersion("ver\r00000008\r>"), wxT("00000008"));
    EXPECT_EQ(NumatoVersion("ver"), wxT(""));
}

TEST(PortsList, NumatoFoundByMakerAndComName)
{
    // COM1 and COM3 are taken, so ttyUSB0 gets the free COM2, and PortsText writes that back into
    // the caller's map.
    std::map<wxString, wxString> mapping{{wxT("COM1"), wxT("/dev/ttyS0")}, {wxT("COM3"), wxT("ttyACM0")}};
    std::vector<UsbSerialDevice> devices{{wxT("ttyACM0"), wxT("Numato Systems Pvt. Ltd."), wxT("Numato Lab 8 Channel USB GPIO")},
                                         {wxT("ttyUSB0"), wxT("FTDI"), wxT("FT232R USB UART")}};
    const wxString text = PortsText(devices, mapping);
    EXPECT_EQ(text, wxT("COM3 ttyACM0 Numato Systems Pvt. Ltd. Numato Lab 8 Channel USB GPIO\n"
                        "COM2 ttyUSB0 FTDI FT232R USB UART\n"));
    EXPECT_EQ(mapping[wxT("COM2")], wxT("ttyUSB0"));
    EXPECT_EQ(FindNumatoPort(text), wxT("COM3"));
    EXPECT_EQ(FindNumatoPort(wxT("COM2 ttyUSB0 FTDI\nNumato without port\n")), wxT(""));
}

TEST(PortsList, EnumeratesUsbDevicesOfAFakeSysfs)
{
    testing_support::TempWorkDir dir;
    board_testing::MakeFakeSysfs(dir.file("sys"), "ttyACM0", "Numato Systems", "Numato Lab GPIO");
    const std::vector<UsbSerialDevice> found = EnumerateUsbSerial(wxString::FromUTF8(dir.file("sys")));
    ASSERT_EQ(found.size(), 1u);  // the virtual terminal is no USB device
    EXPECT_EQ(found[0].device, wxT("ttyACM0"));
    EXPECT_EQ(found[0].maker, wxT("Numato Systems"));
    EXPECT_EQ(found[0].product, wxT("Numato Lab GPIO"));
    EXPECT_TRUE(EnumerateUsbSerial(wxString::FromUTF8(dir.file("none"))).empty());
}

TEST(AerialRule, ModeThenWholeFrequencies)
{
    // Frequencies match as whole numbers: 4410 sits inside 144100 and 1296 begins 1296200, yet
    // neither counts.
    const wxString list = wxT("144100 432100,1296200");
    const struct {
        bool modeMarked;
        long long freq;
        bool vertical;
    } cases[] = {
        {true, -1, true}, {false, -1, false}, {false, 0, false}, {false, 144100, true},
        {false, 4410, false}, {false, 1296200, true}, {false, 1296, false}, {false, 432101, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AerialVertical(c.modeMarked, c.freq, list), c.vertical) << c.freq;
    EXPECT_FALSE(AerialVertical(false, 144100, wxT("")));
}

TEST(BearingFile, FirstDataLineGivesPortAndSpeed)
{
    // A zero or absent speed becomes 9600, and a # after leading spaces no longer marks a comment.
    const struct {
        const char* text;
        const char* port;
        long speed;
    } cases[] = {
        {"# rotator\n\nCOM12;0\n", "COM12", 9600},
        {"COM3;4800\r\nCOM4;1200\n", "COM3", 4800},
        {"  # not a comment;2400\nCOM5;1200\n", "  # not a comment", 2400},
        {"COM7\n", "COM7", 9600},
        {"# only\n\n", "", 9600},
        {"COM123;4800\n", "COM123", 4800},
    };
    for (const auto& c : cases) {
        const BearingConfig cfg = ParseBearingConfig(wxString::FromUTF8(c.text));
        EXPECT_EQ(cfg.port, wxString::FromUTF8(c.port)) << c.text;
        EXPECT_EQ(cfg.speed, c.speed) << c.text;
    }
    // The parser lets COM123 through; this check turns it away. ttyS0 is as long as COM12, so
    // length alone does not decide.
    EXPECT_TRUE(BearingPortFits(wxT("COM12")));
    EXPECT_FALSE(BearingPortFits(wxT("COM123")));
    EXPECT_FALSE(BearingPortFits(wxT("")));
    EXPECT_FALSE(BearingPortFits(wxT("ttyS0")));
}

}  // namespace
