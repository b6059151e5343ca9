#include "shell/instance_lock.h"

#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

InstanceLock InstanceLockHandle;

bool InstanceLock::Take(const wxString& path)
{
    Release();
    const std::string p = std::string(path.fn_str());
    // A holder that ends between our open and our lock removes the file; the
    // lock is then on a file nobody else finds, so open the name again.
    for (int attempt = 0; attempt < 5; ++attempt) {
        const int fd = ::open(p.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0)
            return false;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            return false;
        }
        struct stat held {}, named {};
        if (::fstat(fd, &held) == 0 && ::stat(p.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
            held.st_ino == named.st_ino) {
            fd_ = fd;
            path_ = p;
            return true;
        }
        ::close(fd);
    }
    return false;
}

void InstanceLock::Release()
{
    if (fd_ < 0)
        return;
    // Removed while still held, so no other start can take the old file.
    ::unlink(path_.c_str());
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
    fd_ = -1;
}
