/*
 * Runs the Numato serial board and the Top16 module through discovery, polling and shutdown, with
 * a simulated serial line for one and fake libraries for the other. Settings, handles and input
 * readings sit in state shared by the whole program, so each fixture resets them before a test and
 * stops the board code before its files or line go away. Results that come from the polling thread
 * are awaited with a time limit, not read at once.
 */
#include "hardware/io_boards.h"

#include "core/serial_port.h"
#include "hardware/board_fixture.h"
#include "hardware/hw_texts.h"

#include <wx/ffile.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <sstream>
#include <sys/file.h>
#include <sys/stat.h>

namespace {

using board_testing::FakeBoardFolder;
using board_testing::ReadAll;
using board_testing::SerialBoardTest;

// Tries the condition before looking at the clock, so one that already holds succeeds without a
// sleep. It runs on the test's thread and must itself lock what the polling thread writes.
template <typename F>
bool WaitFor(F done, int ms = 3000)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

class NumatoBoard : public SerialBoardTest {
protected:
    void SetUp() override
    {
        SerialBoardTest::SetUp();
        Io().numatoPort = wxT("COM5");
        // Short enough that a board that never answers ends a poll within the one second the tests
        // allow.
        Io().readDeadlineMs = 300;
        ResetInputReadings();
        SetInputMask(0xFF);
        SetInputPolarityInverted(false);
    }
    void TearDown() override
    {
        // The polling thread uses the serial line, so it stops before the base class takes the
        // line down.
        StopBoardPolling(1);
        SerialBoardTest::TearDown();
    }
};

TEST_F(NumatoBoard, DiscoveryReadsVersionAndWritesPortList)
{
    board_testing::MakeFakeSysfs(dir.file("sys"), "ttyACM0", "Numato Systems", "Numato Lab 8 Channel USB GPIO");
    // Discovery finds the name ttyACM0 in the fake sysfs and opens it in this folder, where the
    // link leads to the simulated line.
    ASSERT_EQ(::symlink(slavePath.c_str(), dir.file("ttyACM0").c_str()), 0);
    StartBoard();
    std::vector<BoardNote> notes;
    EXPECT_EQ(SetUpGPIO8Board(&notes, wxString::FromUTF8(dir.file("sys")), dir.wxPath()), wxT("COM5"));
    EXPECT_EQ(ReadAll(dir.file("ports.txt")), "COM5 ttyACM0 Numato Systems Numato Lab 8 Channel USB GPIO\n");
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[0].text, wxT("Numato GPIO Board found on: COM5"));
    EXPECT_EQ(notes[1].text, wxT("Ver:   00000008"));
    EXPECT_EQ(notes[1].x, 450);
    termios t{};
    ASSERT_EQ(tcgetattr(slave, &t), 0);
    EXPECT_EQ(cfgetospeed(&t), static_cast<speed_t>(B4800));

    EXPECT_TRUE(PrepareGPIO8Board(wxT("COM5")));
    // The three commands are 4, 15 and 14 bytes, 33 together; they may reach the far end after the
    // call has returned.
    ASSERT_TRUE(WaitFor([&] { return Wire().size() >= 33; }));
    EXPECT_EQ(Wire(), "ver\rgpio iomask FF\rgpio iodir FF\r");
}

TEST_F(NumatoBoard, NoBoardListedGivesEmptyPort)
{
    board_testing::MakeFakeSysfs(dir.file("sys"), "ttyUSB0", "FTDI", "FT232R USB UART");
    EXPECT_EQ(SetUpGPIO8Board(nullptr, wxString::FromUTF8(dir.file("sys")), dir.wxPath()), wxT(""));
}

TEST_F(NumatoBoard, SilentBoardFailsDiscoveryInTime)
{
    board_testing::MakeFakeSysfs(dir.file("sys"), "ttyACM0", "Numato Systems", "Numato Lab GPIO");
    ASSERT_EQ(::symlink(slavePath.c_str(), dir.file("ttyACM0").c_str()), 0);
    silent = true;
    StartBoard();
    std::vector<BoardNote> notes;
    // An empty port means no board is listed; Error means a listed board did not work.
    EXPECT_EQ(SetUpGPIO8Board(&notes, wxString::FromUTF8(dir.file("sys")), dir.wxPath()), wxT("Error"));
    ASSERT_FALSE(notes.empty());
    EXPECT_EQ(notes.back().text, wxT("Unable to read from port!"));
    EXPECT_TRUE(notes.back().red);
}

TEST_F(NumatoBoard, APortThatIsNoTerminalFailsAtReadingItsSettings)
{
    // The device listed for the board is a pipe: it opens, but has no line
    // settings to read.
    board_testing::MakeFakeSysfs(dir.file("sys"), "ttyACM0", "Numato Systems", "Numato Lab GPIO");
    const std::string pipe = dir.file("pipe");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    ASSERT_EQ(::symlink(pipe.c_str(), dir.file("ttyACM0").c_str()), 0);
    // Ties COM5 to the pipe, so that the direct Open further down reaches it as well.
    settings->Write(SettingKey{"/SerialPorts/COM5", ""}, wxString::FromUTF8(dir.file("ttyACM0")));
    std::vector<BoardNote> notes;
    EXPECT_EQ(SetUpGPIO8Board(&notes, wxString::FromUTF8(dir.file("sys")), dir.wxPath()), wxT("Error"));
    ASSERT_FALSE(notes.empty());
    EXPECT_EQ(notes.back().text, wxT("Unable to get port configuration!"));
    EXPECT_TRUE(notes.back().red);

    // The port layer names the step that failed, with the system's reason.
    SerialPort port;
    ASSERT_TRUE(port.Open(wxT("COM5")));
    EXPECT_EQ(port.Configure(4800, true, false), PortSetup::CannotRead);
    EXPECT_EQ(port.Error(), ENOTTY);
}

TEST_F(NumatoBoard, PollingPublishesAfterDebounce)
{
    inputs = 0x05;
    StartBoard();
    EXPECT_EQ(PollGPIO8Board(), "05");
    EXPECT_EQ(PollGPIO8Board(), "05");
    EXPECT_EQ(GetStableInputCode(), 0);  // two readings are not enough
    EXPECT_EQ(PollGPIO8Board(), "05");
    EXPECT_EQ(GetStableInputCode(), 5);
    EXPECT_EQ(Wire(), "gpio readall\rgpio readall\rgpio readall\r");

    // The polling thread follows a change.
    inputs = 0x03;
    // The stable code is still 5 here, so 3 appears only after the thread has read it three times
    // in a row.
    StartBoardPolling(1);
    EXPECT_TRUE(WaitFor([] { return GetStableInputCode() == 3; }));
    const auto start = std::chrono::steady_clock::now();
    StopBoardPolling(1);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

TEST_F(NumatoBoard, SilentOrTakenPortChangesNothing)
{
    silent = true;
    StartBoard();
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(PollGPIO8Board(), "");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));

    // Another program holds the port: the poll does not even write.
    silent = false;
    inputs = 7;
    // flock belongs to the open file, not to the process, so this second descriptor shuts out the
    // poll as another program would.
    const int other = ::open(slavePath.c_str(), O_RDWR | O_NOCTTY);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
    const std::string before = Wire();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(PollGPIO8Board(), "");
    // Three good readings of 7 would have published 7; 0 shows that failed polls count for
    // nothing.
    EXPECT_EQ(GetStableInputCode(), 0);
    ::close(other);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(Wire(), before);
}

class Top16Board : public ::testing::Test {
protected:
    void SetUp() override
    {
        log = dir.file("calls.log");
        inputFile = dir.file("inputs");
        ::setenv("FAKE_BOARD_LOG", log.c_str(), 1);
        ::setenv("FAKE_BOARD_INPUTS", inputFile.c_str(), 1);
        SetInputs(0);
        ResetInputReadings();
        SetInputMask(0x0F);
        SetInputPolarityInverted(false);
        Io().top16Handle = -1;
    }
    void TearDown() override
    {
        // Unloading writes to the log too, so it comes before the environment variable that names
        // the log is removed.
        ShutDownBoards();
        Io().libraryFolder.clear();
        ::unsetenv("FAKE_BOARD_LOG");
        ::unsetenv("FAKE_BOARD_INPUTS");
    }
    void SetInputs(int value)
    {
        // The stream closes at the end of the statement, so the number is in the file before the
        // next poll opens it.
        std::ofstream(inputFile) << value;
    }
    bool Load(const char* variant)
    {
        Io().libraryFolder = FakeBoardFolder(variant);
        return LoadTop16Dll();
    }

    testing_support::TempWorkDir dir;
    std::string log, inputFile;
};

TEST_F(Top16Board, LoadsOnlyWithItsRequiredOperations)
{
    EXPECT_FALSE(Load("nolist"));
    EXPECT_FALSE(Io().top16DllPending);
    EXPECT_FALSE(Load("none"));
    EXPECT_TRUE(Load("nopwm"));  // SetPWM may be missing
    ASSERT_TRUE(Load("full"));
    ASSERT_TRUE(Io().top16DllPending);
    EXPECT_EQ(Io().top16DllPending->dllversion(), 23);
    EXPECT_EQ(Io().top16DllPending->Boards(), std::vector<std::string>{"T16-0001"});
    // A relative folder is never searched.
    Io().libraryFolder = wxT("fakeboards/full");
    Io().top16DllPending.reset();
    EXPECT_FALSE(LoadTop16Dll());
}

TEST_F(Top16Board, PollsWritesOutputsAndShutsDownInOrder)
{
    ASSERT_TRUE(Load("full"));
    Io().top16BoardId = "T16-0001";
    EXPECT_EQ(SetTop16Outputs(5), 0);  // nothing in use yet
    // The mask 0x0F cuts 0xF2 down to 2.
    SetInputs(0xF2);
    StartBoardPolling(0);
    EXPECT_TRUE(WaitFor([] { return GetStableInputCode() == 2; }));
    EXPECT_EQ(Io().top16Handle, 3);
    // 0x1234 shows up in the log as 4660.
    EXPECT_EQ(SetTop16Outputs(0x1234 & 0xFFFF), 1);

    // A closed handle is opened again on the next poll.
    CloseTop16Board();
    EXPECT_TRUE(WaitFor([] {
        std::lock_guard<std::mutex> lock(Io().ioLock);
        return Io().top16Handle == 3;
    }));

    ShutDownBoards();
    const std::string calls = ReadAll(log);
    // Shutdown switches the outputs off, closes the handle and then unloads; the first two need
    // the library still loaded.
    const std::string tail = "SetOutputsB 3 255 0\nCloseBoard 3\nunloaded\n";
    // Without this check a short log would make the subtraction below wrap, and substr would
    // throw.
    ASSERT_GE(calls.size(), tail.size());
    EXPECT_EQ(calls.substr(calls.size() - tail.size()), tail);
    EXPECT_NE(calls.find("SetOutputsB 3 255 4660\n"), std::string::npos);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(ReadAll(log), calls);  // no call after unload
}

}  // namespace
