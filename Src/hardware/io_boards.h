// The I/O boards that tell which transverter is in use: the Top16 module
// through its library and the Numato GPIO board on a serial port.  A
// polling thread reads the chosen board every 120 ms and publishes the
// debounced input code under the I/O lock; the window thread reads it.
#pragma once

#include "hardware/board_library.h"
#include "hardware/hw_rules.h"

#include <wx/string.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// The Top16 library's operations, bound by name.
struct Top16Library {
    BoardLibrary lib;
    int (*ListTop16Boards)(char* buffer) = nullptr;
    void (*CloseBoard)(int handle) = nullptr;
    int (*OpenBoard)(const char* id) = nullptr;
    void* SetOutputs = nullptr;
    void (*SetOutputsB)(int handle, int mask, int value) = nullptr;
    int (*GetInputs)(int handle) = nullptr;
    void* SetPWM = nullptr;  // optional
    int (*dllversion)() = nullptr;
    void* readAnalogInput = nullptr;

    // The identifiers the library lists (20 bytes apart in its buffer).
    std::vector<std::string> Boards() const;
};

// A thread that runs `poll` every `periodMs` until asked to stop; the stop
// is seen between polls, and Stop waits for the thread.
class PollThread {
public:
    void Start(std::function<void()> poll, int periodMs = 120);
    void Stop();
    bool Running() const { return thread_.joinable(); }
    ~PollThread() { Stop(); }

private:
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stop_ = false;
};

// One line the board discovery shows in the transverter dialog.
struct BoardNote {
    wxString text;
    int x = 0;
    int y = 0;
    bool red = false;
};

struct IoBoards {
    std::mutex ioLock;
    InputDebounce debounce;          // mask, inversion, history; stable = StableInputCode
    std::unique_ptr<Top16Library> top16DllPending;
    std::unique_ptr<Top16Library> top16Dll;
    std::string top16BoardId;
    int top16Handle = -1;
    wxString numatoPort;
    wxString libraryFolder;          // absolute
    PollThread top16Thread;
    PollThread gpio8Thread;
    // Serial read deadlines (tests shorten them).
    int readDeadlineMs = 400;
};
IoBoards& Io();

// Loads the Top16 library into the pending place; false (nothing loaded)
// when it or one of its required operations is missing.
bool LoadTop16Dll();
void PollTop16Board();
int SetTop16Outputs(int value);
void CloseTop16Board();
int GetStableInputCode();
// Feeds one raw reading through the debounce under the lock.
void PublishInputReading(int raw);
// The input mask and polarity the debounce uses, set under the lock.
void SetInputMask(int mask);
void SetInputPolarityInverted(bool inverted);
// Clears the code and the three readings (the transverter dialog opens).
void ResetInputReadings();

// One Numato poll on `Io().numatoPort`; the two hex characters read.
std::string PollGPIO8Board();
// Numato discovery: writes the port list from the USB serial devices,
// finds the board, sets its line up and reads its version.  The port name,
// "" when no board is listed, or "Error"; the notes for the dialog.
wxString SetUpGPIO8Board(std::vector<BoardNote>* notes, const wxString& sysRoot = wxT("/sys"),
                         const wxString& devRoot = wxT("/dev"));
// Makes all eight lines inputs; with `readBack` each command waits for the
// one before it to be written, then the inputs are read once and the
// answers dropped.  False when the port cannot be opened.
bool PrepareGPIO8Board(const wxString& port, bool readBack = false);

// Top16: pending library in use, outputs 0, thread started; Numato: thread
// started.  `board` 0 Top16, 1 Numato.
void StartBoardPolling(int board);
// Disable: outputs 0, threads stopped, the library in use unloaded.
void StopBoardPolling(int board);
// Shut-down: outputs 0, module closed, library out of use under the lock,
// then stopped and unloaded.
void ShutDownBoards();
