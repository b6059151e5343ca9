// The single-instance lock "Quon.Loc" in the working folder: an open file
// with an exclusive flock held for the whole run.  The kernel drops the lock
// of a process that dies, so a file left behind never blocks a start.
#pragma once

#include <wx/string.h>

#include <string>

class InstanceLock {
public:
    InstanceLock() = default;
    ~InstanceLock() { Release(); }
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // Opens `path` (created when missing, nothing written) and takes the lock.
    // False when another process holds it or the file cannot be opened.
    bool Take(const wxString& path);

    // Removes the file and gives up the lock; nothing when not held.
    void Release();

    bool Held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
    // The file's name as the system spells it, kept as plain bytes: the
    // release may come after the toolkit has ended (a static object's end).
    std::string path_;
};

// The lock of this process.
extern InstanceLock InstanceLockHandle;

// "Quon.Loc"
inline constexpr const char* InstanceLockFileName = "Quon.Loc";
