#include "core/file_replace.h"

#include <wx/filename.h>

#include <cerrno>
#include <cstdio>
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

}  // namespace

bool ReplaceFileWhole(const wxString& target, const std::string& bytes, const wxString& tempName)
{
    const wxFileName targetName(target);
    wxString folder = targetName.GetPath();
    if (folder.empty())
        folder = wxT(".");
    const std::string path = std::string(target.fn_str());

    std::vector<char> temp;
    int fd = -1;
    if (!tempName.empty()) {
        const std::string t = std::string(wxFileName(folder, tempName).GetFullPath().fn_str());
        temp.assign(t.begin(), t.end());
        temp.push_back('\0');
        fd = ::open(temp.data(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    } else {
        const std::string pattern = std::string(
            wxFileName(folder, wxT(".") + targetName.GetFullName() + wxT(".XXXXXX")).GetFullPath().fn_str());
        temp.assign(pattern.begin(), pattern.end());
        temp.push_back('\0');
        fd = ::mkstemp(temp.data());
    }
    if (fd < 0)
        return false;
    bool good = ::fchmod(fd, 0644) == 0 && WriteAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
    good = (::close(fd) == 0) && good;
    if (good)
        good = std::rename(temp.data(), path.c_str()) == 0;
    if (!good)
        ::unlink(temp.data());
    return good;
}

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
