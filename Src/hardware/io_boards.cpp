/*
 * Reads the code of the transverter in use from one of two boards and keeps the shared state
 * behind it. A PollThread calls PollTop16Board or PollGPIO8Board; the raw reading goes through the
 * debounce, and GetStableInputCode hands the published code to other threads. The debounce, the
 * Top16 handle and the library in use are guarded by ioLock, which is not recursive. A Top16
 * library is first loaded as pending and comes into use in StartBoardPolling. Polling threads must
 * be joined without holding ioLock, because a poll may be waiting for it.
 */
#include "hardware/io_boards.h"

#include "core/fatal_report.h"
#include "core/serial_port.h"
#include "core/settings.h"
#include "core/shell_state.h"
#include "core/cdist.h"
#include "hardware/hw_texts.h"

#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/log.h>

#include <cstring>

IoBoards& Io()
{
    // Built at the first call. Members are destroyed in reverse order, so both polling threads are
    // joined before the libraries and the lock go.
    static IoBoards io;
    return io;
}

std::vector<std::string> Top16Library::Boards() const
{
    std::vector<std::string> ids;
    if (!ListTop16Boards)
        return ids;
    // Room for 16 identifiers of 20 bytes and a final zero, 321 bytes in all. The count is cut to
    // 16 below so that the loop stays inside; a negative count gives an empty list.
    char buffer[20 * 16 + 1] = {};
    int n = ListTop16Boards(buffer);
    if (n > 16)
        n = 16;
    // Identifier 2 starts at byte 40. strnlen stops at 20 because an identifier that fills its
    // slot has no zero of its own.
    for (int i = 0; i < n; ++i)
        ids.emplace_back(buffer + 20 * i, strnlen(buffer + 20 * i, 20));
    return ids;
}

void PollThread::Start(std::function<void()> poll, int periodMs)
{
    // Joins an earlier thread first: assigning to a std::thread that is still joinable ends the
    // program.
    Stop();
    stop_ = false;
    thread_ = std::thread([this, poll = std::move(poll), periodMs] {
        std::unique_lock<std::mutex> lock(mutex_);
        while (!stop_) {
            // The mutex is free while the poll runs, so Stop can set its flag at once, though it
            // still waits for the poll to end.
            lock.unlock();
            poll();
            lock.lock();
            // The wait begins after the poll returns, so polls start periodMs plus the poll's own
            // duration apart. The predicate lets Stop cut the wait short and ignores spurious
            // wake-ups.
            wake_.wait_for(lock, std::chrono::milliseconds(periodMs), [this] { return stop_; });
        }
    });
}

void PollThread::Stop()
{
    // Makes Stop harmless before Start and when repeated, as the destructor does.
    if (!thread_.joinable())
        return;
    {
        // Setting the flag under the mutex keeps the wake-up from falling between the thread's
        // test of stop_ and its sleep.
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

bool LoadTop16Dll()
{
    IoBoards& io = Io();
    auto t = std::make_unique<Top16Library>();
    if (io.libraryFolder.empty())
        io.libraryFolder = BoardLibraryFolder(Shell().AppConfig);
    if (!t->lib.Load(io.libraryFolder, hwtexts::Top16LibraryName))
        return false;
    t->lib.Bind("ListTop16Boards", t->ListTop16Boards);
    t->lib.Bind("CloseBoard", t->CloseBoard);
    t->lib.Bind("OpenBoard", t->OpenBoard);
    t->SetOutputs = t->lib.Symbol("SetOutputs");
    t->lib.Bind("SetOutputsB", t->SetOutputsB);
    t->lib.Bind("GetInputs", t->GetInputs);
    t->SetPWM = t->lib.Symbol("SetPWM");
    t->lib.Bind("dllversion", t->dllversion);
    t->readAnalogInput = t->lib.Symbol("readAnalogInput");
    // SetPWM is missing from this test because it may be absent. On failure the new library is
    // dropped and an earlier pending one stays.
    if (!t->ListTop16Boards || !t->CloseBoard || !t->OpenBoard || !t->SetOutputs || !t->SetOutputsB ||
        !t->GetInputs || !t->dllversion || !t->readAnalogInput)
        return false;
    io.top16DllPending = std::move(t);
    return true;
}

void PollTop16Board()
{
    IoBoards& io = Io();
    std::lock_guard<std::mutex> lock(io.ioLock);
    if (!io.top16Dll)
        return;
    // A handle below 1 is no open module: open it again.
    if (io.top16Handle < 1)
        io.top16Handle = io.top16Dll->OpenBoard(io.top16BoardId.c_str());
    // Feeds the debounce directly: PublishInputReading would lock ioLock a second time and hang.
    if (io.top16Handle >= 1)
        io.debounce.Feed(io.top16Dll->GetInputs(io.top16Handle));
}

// Returns 1 when the value was handed to the library and 0 when no module is open. SetOutputsB
// returns nothing, so 1 does not confirm the outputs.
int SetTop16Outputs(int value)
{
    IoBoards& io = Io();
    std::lock_guard<std::mutex> lock(io.ioLock);
    if (!io.top16Dll || io.top16Handle < 1)
        return 0;
    io.top16Dll->SetOutputsB(io.top16Handle, 0xFF, value);
    return 1;
}

void CloseTop16Board()
{
    IoBoards& io = Io();
    std::lock_guard<std::mutex> lock(io.ioLock);
    if (io.top16Handle > 0 && io.top16Dll)
        io.top16Dll->CloseBoard(io.top16Handle);
    // With the library still in use, the next poll would open the module again, so
    // StopBoardPolling stops the thread before it calls this.
    io.top16Handle = -1;
}

int GetStableInputCode()
{
    std::lock_guard<std::mutex> lock(Io().ioLock);
    return Io().debounce.stable;
}

void PublishInputReading(int raw)
{
    std::lock_guard<std::mutex> lock(Io().ioLock);
    Io().debounce.Feed(raw);
}

void SetInputMask(int mask)
{
    std::lock_guard<std::mutex> lock(Io().ioLock);
    Io().debounce.mask = mask;
}

void SetInputPolarityInverted(bool inverted)
{
    std::lock_guard<std::mutex> lock(Io().ioLock);
    Io().debounce.inverted = inverted;
}

void ResetInputReadings()
{
    std::lock_guard<std::mutex> lock(Io().ioLock);
    // Reset clears only the three readings, so the published code is cleared separately. Mask and
    // polarity stay as set.
    Io().debounce.stable = 0;
    Io().debounce.Reset();
}

// Opens the port anew for each poll. On any failure it returns an empty string and publishes
// nothing, so the last stable code stays in force.
std::string PollGPIO8Board()
{
    IoBoards& io = Io();
    SerialPort port;
    if (!port.Open(io.numatoPort))
        return std::string();
    // Leftover bytes would spoil the reply, which is accepted only at its exact length.
    port.Purge();
    if (!port.Write(hwtexts::NumatoReadAll))
        return std::string();
    const std::string reply = port.Read(30, io.readDeadlineMs);
    const std::optional<int> value = NumatoInputValue(reply);
    if (!value)
        return std::string();
    // ioLock is taken only here, after the serial traffic, so readers of the code do not wait for
    // the read deadline.
    PublishInputReading(*value);
    return NumatoValueText(reply);
}

namespace {

std::map<wxString, wxString> SerialMapping(Settings* settings)
{
    std::map<wxString, wxString> mapping;
    if (!settings)
        return mapping;
    for (int n = 1; n <= 64; ++n) {
        const std::string key = std::string(SerialPortsGroup) + "COM" + std::to_string(n);
        const wxString device = settings->Read(SettingKey{key.c_str(), ""});
        if (!device.empty())
            mapping[wxString::Format(wxT("COM%d"), n)] = device;
    }
    return mapping;
}

void Note(std::vector<BoardNote>* notes, const wxString& text, int x, int y, bool red)
{
    if (notes)
        notes->push_back(BoardNote{text, x, y, red});
}

}  // namespace

wxString SetUpGPIO8Board(std::vector<BoardNote>* notes, const wxString& sysRoot, const wxString& devRoot)
{
    // The port list, written from the USB serial devices.
    Settings* settings = Shell().AppConfig;
    std::map<wxString, wxString> mapping = SerialMapping(settings);
    // A copy from before PortsText, which may add COM names. Only names absent from it are written
    // back, so existing settings are not overwritten.
    const std::map<wxString, wxString> before = mapping;
    const wxString text = PortsText(EnumerateUsbSerial(sysRoot), mapping, devRoot);
    if (settings) {
        for (const auto& [com, device] : mapping) {
            if (!before.count(com)) {
                const std::string key = std::string(SerialPortsGroup) + std::string(com.utf8_str());
                settings->Write(SettingKey{key.c_str(), ""}, device);
            }
        }
    }
    {
        // Silences wxWidgets' own messages, such as the one for removing a file that does not
        // exist.
        wxLogNull quiet;
        wxRemoveFile(hwtexts::PortsFile);
        wxFFile out(hwtexts::PortsFile, wxT("w"));
        if (!out.IsOpened() || !out.Write(text)) {
            Note(notes, hwtexts::UnableToList, 450, 420, true);
            return hwtexts::DiscoveryError;
        }
    }
    const wxString port = FindNumatoPort(text);
    if (port.empty())
        return wxString();
    Note(notes, wxString(hwtexts::NumatoFoundOn) + port, 80, 420, false);

    SerialPort serial;
    auto fail = [&](const char* message) {
        Note(notes, message, 450, 420, true);
        ReportSysError(hwtexts::DiscoverySource, message, serial.Error());
        return wxString(hwtexts::DiscoveryError);
    };
    if (!serial.Open(port))
        return fail(hwtexts::UnableToOpenPort);
    switch (serial.Configure(4800, true, false)) {
    case PortSetup::CannotRead:
        return fail(hwtexts::UnableToGetConfig);
    case PortSetup::CannotSet:
        return fail(hwtexts::UnableToSetConfig);
    case PortSetup::Done:
        break;
    }
    serial.Purge();
    if (!serial.Write(hwtexts::NumatoVer))
        return fail(hwtexts::UnableToWrite);
    const std::string reply = serial.Read(30, Io().readDeadlineMs);
    if (reply.empty())
        return fail(hwtexts::UnableToRead);
    Note(notes, wxString(hwtexts::VersionPrefix) + NumatoVersion(reply), 450, 420, false);
    return port;
}

bool PrepareGPIO8Board(const wxString& port, bool readBack)
{
    SerialPort serial;
    if (!serial.Open(port))
        return false;
    if (!readBack) {
        serial.Write(hwtexts::NumatoIoMask);
        serial.Write(hwtexts::NumatoIoDir);
        return true;
    }
    // Each command is sent only if the one before it was written. A failed write still returns
    // true, since the result tells only whether the port opened.
    if (serial.Write(hwtexts::NumatoIoMask) && serial.Write(hwtexts::NumatoIoDir) &&
        serial.Write(hwtexts::NumatoReadAll))
        serial.Read(80, Io().readDeadlineMs);  // the answers are dropped
    return true;
}

void StartBoardPolling(int board)
{
    IoBoards& io = Io();
    if (board == 0) {
        {
            std::lock_guard<std::mutex> lock(io.ioLock);
            if (io.top16DllPending)
                io.top16Dll = std::move(io.top16DllPending);
        }
        SetTop16Outputs(0);
        if (!io.top16Thread.Running())
            io.top16Thread.Start(PollTop16Board);
    } else if (!io.gpio8Thread.Running()) {
        io.gpio8Thread.Start([] { PollGPIO8Board(); });
    }
}

void StopBoardPolling(int board)
{
    IoBoards& io = Io();
    if (board == 0) {
        // The order matters: outputs go to 0 while the module is open, then the thread is joined,
        // then the module is closed. The library is unloaded last, after ioLock is released.
        SetTop16Outputs(0);
        io.top16Thread.Stop();
        CloseTop16Board();
        std::unique_ptr<Top16Library> unload;
        {
            std::lock_guard<std::mutex> lock(io.ioLock);
            unload = std::move(io.top16Dll);
        }
    } else {
        io.gpio8Thread.Stop();
    }
}

void ShutDownBoards()
{
    IoBoards& io = Io();
    std::unique_ptr<Top16Library> unload;
    {
        // Outputs 0, module closed and the library out of use in one hold
        // of the lock, so a poll still running never reopens it.
        std::lock_guard<std::mutex> lock(io.ioLock);
        // Calls the library directly because SetTop16Outputs and CloseTop16Board take the lock
        // already held here.
        if (io.top16Dll && io.top16Handle >= 1) {
            io.top16Dll->SetOutputsB(io.top16Handle, 0xFF, 0);
            io.top16Dll->CloseBoard(io.top16Handle);
        }
        io.top16Handle = -1;
        unload = std::move(io.top16Dll);
    }
    io.top16Thread.Stop();
    io.gpio8Thread.Stop();
    unload.reset();
    io.top16DllPending.reset();
}
