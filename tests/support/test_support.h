// Helpers shared by the tests: a temporary working folder, a scripted asker,
// a fixed clock, and the paths of fixtures and built reference data.
#pragma once

#include "core/asker.h"
#include "core/clock.h"
#include "core/config_record.h"

#include <wx/string.h>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace testing_support {

// A fresh folder that is the working folder while the object lives: in the
// temporary folder, or in `InMemory` a memory file system with room when
// the machine has one (a test that stores thousands of contacts, each one
// synced, then waits on no disk).
class TempWorkDir {
public:
    enum Place { Temporary, InMemory };
    explicit TempWorkDir(Place place = Temporary);
    ~TempWorkDir();
    TempWorkDir(const TempWorkDir&) = delete;
    TempWorkDir& operator=(const TempWorkDir&) = delete;
    const std::string& path() const { return path_; }
    wxString wxPath() const { return wxString::FromUTF8(path_); }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
    std::string previous_;
};

// Answers questions from a script and remembers what was asked.
class ScriptedAsker : public Asker {
public:
    struct Question {
        wxString text, caption;
        int style;
    };
    ScriptedAsker() { SetAsker(this); }
    ~ScriptedAsker() override { SetAsker(nullptr); }
    void Queue(Answer a) { answers.push_back(a); }
    Answer Ask(const wxString& text, const wxString& caption, int style) override;

    std::deque<Answer> answers;  // when empty: OK or No
    std::vector<Question> asked;
    // Runs at each question before it is answered (what happens while the
    // operator reads it).
    std::function<void()> whileAsked;
};

class FixedClock : public Clock {
public:
    explicit FixedClock(std::int64_t millis = 0) : now(millis) { SetClock(this); }
    ~FixedClock() override { SetClock(nullptr); }
    std::int64_t NowMillis() override { return now; }
    std::int64_t now;
};

// Makes ReportException throw FatalEnd instead of ending the test program.
class FatalThrows {
public:
    FatalThrows();
    ~FatalThrows();
};

// The record of a Remembrance Day station ("Ver3a", contest 1) with `call` as
// its own and base call and the database type `dbType`.
ContestConfig RemembranceDayRecord(const char* call, const char* dbType);

// A contest folder: the record file, and a log whose Contest row 1 holds
// `contestRowDbType`.  Leaves the shell state and the connection reset.
void MakeContestFolder(const std::string& folder, const ContestConfig& record,
                       const char* contestRowDbType = "Mstr");

// Damaged files of the malformation tests: `n` bytes that follow no format
// (the same ones for the same seed), and a database with its page `page`
// (counted from 0, 4096 bytes each) overwritten so.
std::string PseudoRandomBytes(std::size_t n, unsigned seed);
std::string WithPageOverwritten(const std::string& database, std::size_t page);

// The bytes of a database file made by running `sql` in a new one.
std::string DatabaseBytes(const char* sql);

// An ordinary user's ids for the tests of files a user may not write: the
// tests run as root in CI, and root may write any file.  When the tests run
// as root these are the ids of "nobody"; otherwise the test's own.
struct OrdinaryUser {
    unsigned uid = 0, gid = 0;
    bool dropsRoot = false;  // the ids differ from the test's (it runs as root)
    // A test can see what an ordinary user may not do: it does not run as
    // root, or it can run a child as "nobody".
    bool available = false;
};
OrdinaryUser OrdinaryUserIds();

// Runs `work` in a forked child as OrdinaryUserIds(); the child's exit
// status (what `work` returns, 0 to 255), or -1 when the child could not
// take those ids.
int RunAsOrdinaryUser(const std::function<int()>& work);

// Gives `path` to the ordinary user (when the tests run as root) with
// `mode`.
void GiveToOrdinaryUser(const std::string& path, unsigned mode);

std::string FixturePath(const std::string& name);
std::string BuildPath(const std::string& name);
std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& bytes);
bool FileExists(const std::string& path);
// A UDP port nobody on loopback uses now.
std::uint16_t FreeLoopbackUdpPort();

}  // namespace testing_support
