#include "core/file_replace.h"

#include <wx/filename.h>

#include <cerrno>
#include <cstdio>
#include <random>
#include <string>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

bool WriteAll(int fd, const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// Creates a new file named `base` and six more characters, with `mode` less
// the umask (0666 gives what the user's umask gives a new file, unlike
// mkstemp, which makes it 0600).
int CreateUnique(const std::string& base, std::vector<char>& name, mode_t mode)
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device seed;
    std::mt19937 pick(seed());
    std::uniform_int_distribution<std::size_t> letter(0, sizeof letters - 2);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string candidate = base;
        for (int i = 0; i < 6; ++i)
            candidate += letters[letter(pick)];
        const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST) {
            name.assign(candidate.begin(), candidate.end());
            name.push_back('\0');
            return fd;
        }
    }
    return -1;
}

// The mode of the replaced file when there is one, otherwise what the
// umask gave the new file; in either case never writable by others.
bool SetReplacementMode(int fd, const std::string& target)
{
    struct stat st {};
    const bool replacing = ::stat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode);
    if (!replacing && ::fstat(fd, &st) != 0)
        return false;
    return ::fchmod(fd, st.st_mode & 0775) == 0;
}

bool Replace(const wxString& target, const std::string& bytes, const wxString& tempName, bool ownerOnly);

}  // namespace

bool ReplaceFileWhole(const wxString& target, const std::string& bytes, const wxString& tempName)
{
    return Replace(target, bytes, tempName, false);
}

bool ReplaceOwnerOnlyFile(const wxString& target, const std::string& bytes)
{
    return Replace(target, bytes, wxString(), true);
}

namespace {

bool Replace(const wxString& target, const std::string& bytes, const wxString& tempName, bool ownerOnly)
{
    const wxFileName targetName(target);
    wxString folder = targetName.GetPath();
    if (folder.empty())
        folder = wxT(".");
    const std::string path = std::string(target.fn_str());

    // The temporary file is made with the mode a new file gets from the
    // user's umask (one for its owner alone is never more than 0600); a
    // file that is replaced keeps its own mode.
    const mode_t createMode = ownerOnly ? 0600 : 0666;
    std::vector<char> temp;
    int fd = -1;
    if (!tempName.empty()) {
        const std::string t = std::string(wxFileName(folder, tempName).GetFullPath().fn_str());
        temp.assign(t.begin(), t.end());
        temp.push_back('\0');
        // A left-over file of that name (or a link planted there) goes
        // first: the new one is made afresh, never through a link.
        ::unlink(temp.data());
        fd = ::open(temp.data(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, createMode);
    } else {
        const std::string base = std::string(
            wxFileName(folder, wxT(".") + targetName.GetFullName() + wxT(".")).GetFullPath().fn_str());
        fd = CreateUnique(base, temp, createMode);
    }
    if (fd < 0)
        return false;
    const bool moded = ownerOnly ? ::fchmod(fd, 0600) == 0 : SetReplacementMode(fd, path);
    bool good = moded && WriteAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
    int failure = good ? 0 : errno;
    if (::close(fd) != 0 && good) {
        failure = errno;
        good = false;
    }
    if (good && std::rename(temp.data(), path.c_str()) != 0) {
        failure = errno;
        good = false;
    }
    if (!good) {
        ::unlink(temp.data());
        errno = failure;  // what went wrong, for the caller's message
    }
    return good;
}

}  // namespace

bool ReadFileWhole(const wxString& path, std::string& bytes)
{
    bytes.clear();
    const int fd = ::open(std::string(path.fn_str()).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    char buf[8192];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            ::close(fd);
            return false;
        }
        if (n == 0)
            break;
        bytes.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return true;
}
