/*
 * Opens a regular file under a byte bound, reads it in pieces while counting and digesting them,
 * and cuts the pieces into lines for a callback. OutsideFile holds the descriptor, count, digest
 * and last error; Open must succeed before Read, and Rewind restarts count and digest so that two
 * passes can be compared. The readers that take a file go through ReadPieces, and LineSplitter
 * carries an unfinished line from one piece to the next. The last functions put an error into
 * words for the operator.
 */
#include "core/outside_file.h"

#include "core/asker.h"
#include "core/core_texts.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

OutsideFile::~OutsideFile() { Close(); }

namespace {

// FNV-1a (64 bits) of the bytes, going on from `digest`.
constexpr std::uint64_t DigestStart = 14695981039346656037ULL;
// Because the running digest is passed in and returned, the result does not depend on how the
// bytes were split: "ab" at once equals "a" and then "b".
std::uint64_t DigestOn(std::uint64_t digest, const char* data, std::size_t size)
{
    for (std::size_t i = 0; i < size; ++i) {
        // Where char is signed, a byte above 127 would without this cast be sign-extended and flip
        // the upper 56 bits as well.
        digest ^= static_cast<unsigned char>(data[i]);
        digest *= 1099511628211ULL;
    }
    return digest;
}

}  // namespace

DatabasePathKind KindOfDatabasePath(const wxString& path)
{
    struct stat st {};
    if (::stat(std::string(path.fn_str()).c_str(), &st) != 0)
        return DatabasePathKind::Missing;
    return S_ISREG(st.st_mode) ? DatabasePathKind::File : DatabasePathKind::NotAFile;
}

void OutsideFile::Close()
{
    if (fd_ >= 0)
        ::close(fd_);
    // With -1 here a second Close, such as the destructor's, does not close a number the system
    // has since given to another file.
    fd_ = -1;
}

bool OutsideFile::Open(const wxString& path, std::uint64_t bound)
{
    Close();
    bound_ = bound;
    size_ = consumed_ = 0;
    digest_ = DigestStart;
    // Set in advance for the failed open and the failed fstat; the later checks and the success at
    // the end overwrite it.
    error_ = OutsideFileError::CannotOpen;
    // Without O_NONBLOCK the open of a pipe waits for a writer.
    const int fd = ::open(std::string(path.fn_str()).c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // Type and size are asked of the open descriptor, not of the path, so they hold for the very
    // file that will be read even if the path comes to name another.
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        ::close(fd);
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        error_ = OutsideFileError::NotRegular;
        return false;
    }
    if (static_cast<std::uint64_t>(st.st_size) > bound) {
        ::close(fd);
        error_ = OutsideFileError::TooLarge;
        return false;
    }
    // A regular file reads the same either way; plain reads from here on.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    // Taken over only after every check has passed: each refusal above closes the local descriptor
    // and leaves the object closed.
    fd_ = fd;
    size_ = static_cast<std::uint64_t>(st.st_size);
    error_ = OutsideFileError::None;
    return true;
}

long OutsideFile::Read(char* buffer, std::size_t size)
{
    if (fd_ < 0)
        return -1;
    // One byte past the bound tells a file that grew from one that ends there.
    const std::uint64_t room = bound_ + 1 - consumed_;
    // With a bound of 100 and 100 bytes consumed, room is 1: a read of 0 bytes is the end, while
    // one more byte makes consumed_ 101 and is refused below.
    if (size > room)
        size = static_cast<std::size_t>(room);
    for (;;) {
        const ssize_t n = ::read(fd_, buffer, size);
        // A signal arrived before any byte was read; the read is simply repeated.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            error_ = OutsideFileError::CannotOpen;
            return -1;
        }
        consumed_ += static_cast<std::uint64_t>(n);
        digest_ = DigestOn(digest_, buffer, static_cast<std::size_t>(n));
        // The count stays past the bound, so further calls fail the same way until Rewind or Open
        // resets it.
        if (consumed_ > bound_) {
            error_ = OutsideFileError::TooLarge;
            return -1;
        }
        return static_cast<long>(n);
    }
}

bool OutsideFile::ReadPieces(const std::function<bool(const char* data, std::size_t size)>& each)
{
    // Pieces of at most 1 MB; a small file is read in one (and one more
    // read that finds its end).
    std::vector<char> buffer(static_cast<std::size_t>(std::min<std::uint64_t>(1 << 20, size_ + 1)));
    for (;;) {
        const long n = Read(buffer.data(), buffer.size());
        // The end of the file is success. So is a stop asked for by the callback below, which
        // means that true alone does not prove the whole file was read.
        if (n <= 0)
            return n == 0;
        if (!each(buffer.data(), static_cast<std::size_t>(n)))
            return true;
    }
}

bool OutsideFile::Rewind()
{
    if (fd_ < 0 || ::lseek(fd_, 0, SEEK_SET) != 0)
        return false;
    // Reset only after the seek succeeded, so that count and digest keep describing the bytes
    // before the current position.
    consumed_ = 0;
    digest_ = DigestStart;
    return true;
}

bool ReadOutsideFile(const wxString& path, std::uint64_t bound, std::string& bytes, OutsideFileError* error)
{
    bytes.clear();
    OutsideFile file;
    bool good = file.Open(path, bound);
    if (good) {
        bytes.reserve(static_cast<std::size_t>(file.Size()));
        good = file.ReadPieces([&bytes](const char* data, std::size_t size) {
            bytes.append(data, size);
            return true;
        });
    }
    // A failure partway leaves earlier pieces in the string; they are dropped so that the caller
    // does not take a part for the whole.
    if (!good) {
        bytes.clear();
        bytes.shrink_to_fit();
    }
    if (error)
        *error = file.Error();
    return good;
}

namespace {

// Gathers lines from pieces of bytes: each line without its "\n", cut to
// `longest` bytes.
class LineSplitter {
public:
    LineSplitter(std::size_t longest, const std::function<bool(const std::string& line)>& each)
        : longest_(longest), each_(each)
    {
    }
    // False once `each` asked to stop.
    bool Feed(const char* data, std::size_t size)
    {
        const char* at = data;
        const char* const end = data + size;
        while (at < end && !stopped_) {
            const char* newline = static_cast<const char*>(std::memchr(at, '\n', static_cast<std::size_t>(end - at)));
            const char* stop = newline ? newline : end;
            if (!cut_) {
                // line_ is not longer than longest_, so this cannot wrap. With longest 5, "abc"
                // and then "defgh\n" keeps "abc", adds "de", sets cut_ and hands over "abcde". A
                // line of exactly 5 bytes is not marked as cut.
                const std::size_t room = longest_ - line_.size();
                const std::size_t take = std::min<std::size_t>(room, static_cast<std::size_t>(stop - at));
                line_.append(at, take);
                cut_ = take < static_cast<std::size_t>(stop - at);
            }
            if (!newline)
                break;
            stopped_ = !each_(line_);
            line_.clear();
            cut_ = false;
            at = newline + 1;
        }
        return !stopped_;
    }
    // The last line, when the bytes do not end with "\n".
    void Finish()
    {
        // Bytes that end with "\n" give no extra empty line here. cut_ counts too because with a
        // longest of 0 the kept text is empty although the line had bytes.
        if (!stopped_ && (!line_.empty() || cut_))
            each_(line_);
    }

private:
    std::size_t longest_;
    // A reference, so the std::function must outlive the splitter; a lambda given straight to the
    // constructor would leave it dangling.
    const std::function<bool(const std::string& line)>& each_;
    std::string line_;
    bool cut_ = false;  // the rest of an over-long line is passed over
    bool stopped_ = false;
};

}  // namespace

bool ReadFileLines(OutsideFile& file, std::size_t longest, const std::function<bool(const std::string& line)>& each)
{
    if (!file.Rewind())
        return false;
    LineSplitter lines(longest, each);
    // When the callback stops, Feed returns false but ReadPieces still returns true; Finish then
    // does nothing, and the early stop counts as success.
    if (!file.ReadPieces([&lines](const char* data, std::size_t size) { return lines.Feed(data, size); }))
        return false;
    lines.Finish();
    return true;
}

void ForEachLine(const std::string& bytes, std::size_t longest, const std::function<bool(const std::string& line)>& each)
{
    LineSplitter lines(longest, each);
    lines.Feed(bytes.data(), bytes.size());
    lines.Finish();
}

bool ReadOutsideLines(const wxString& path, std::uint64_t bound, std::size_t longest,
                      const std::function<bool(const std::string& line)>& each, OutsideFileError* error)
{
    OutsideFile file;
    const bool good = file.Open(path, bound) && ReadFileLines(file, longest, each);
    if (error)
        *error = file.Error();
    return good;
}

wxString OutsideFileRefusal(OutsideFileError error, std::uint64_t bound)
{
    switch (error) {
    case OutsideFileError::NotRegular:
        return wxString::FromUTF8(texts::OutsideFileNotRegular);
    case OutsideFileError::TooLarge: {
        // Whole mebibytes are shown as MB and the rest in KB, rounded down: 65536 gives "64 KB"
        // and 1572864 gives "1536 KB".
        const wxString size = bound >= FileBound::MiB && bound % FileBound::MiB == 0
                                  ? wxString::Format(wxT("%llu MB"), static_cast<unsigned long long>(bound / FileBound::MiB))
                                  : wxString::Format(wxT("%llu KB"), static_cast<unsigned long long>(bound / 1024));
        return wxString::Format(wxString::FromUTF8(texts::OutsideFileTooLarge), size);
    }
    case OutsideFileError::None:
    case OutsideFileError::CannotOpen:
        break;
    }
    return wxString();
}

bool TellRefusedOutsideFile(const wxString& path, OutsideFileError error, std::uint64_t bound,
                            const wxString& caption)
{
    const wxString why = OutsideFileRefusal(error, bound);
    if (why.empty())
        return false;
    // An empty caption falls back to the general one for outside files.
    CurrentAsker().Ask(wxString::Format(wxString::FromUTF8(texts::OutsideFileRefused), path, why),
                       caption.empty() ? wxString::FromUTF8(texts::OutsideFileCaption) : caption,
                       AskOk | AskIconError);
    return true;
}

void TellOutsideFileChanged(const wxString& path, const wxString& caption)
{
    CurrentAsker().Ask(wxString::Format(wxString::FromUTF8(texts::OutsideFileChanged), path),
                       caption.empty() ? wxString::FromUTF8(texts::OutsideFileCaption) : caption,
                       AskOk | AskIconError);
}
