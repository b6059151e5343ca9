// Files that come from outside the program (imports, the operator's lists
// and settings, files shown in the viewer): opened without waiting, taken
// only when they are regular files, and read as a stream up to a bound
// suited to each.  A pipe, a device or a folder is refused at once; a file
// past its bound is refused with a message instead of being read whole.
#pragma once

#include <wx/string.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

// How much of each kind of file is read at most.
namespace FileBound {
inline constexpr std::uint64_t MiB = 1024 * 1024;
// The settings file "Quon4.ini" and its copy (a few kilobytes in use).
inline constexpr std::uint64_t Settings = 1 * MiB;
// One-line set-up files: "bearing.cfg", the aerial list, "oprtrs.txt".
inline constexpr std::uint64_t SmallSetup = 64 * 1024;
// The operator's reference lists: "Prefix.txt", "Name.txt", a country file.
inline constexpr std::uint64_t ReferenceList = 32 * MiB;
// Contact listings read whole before they are stored: Cabrillo logs, the
// field-day text log, the program's own logs sent on.
inline constexpr std::uint64_t ContactListing = 64 * MiB;
// ADIF files, read as a stream record by record.
inline constexpr std::uint64_t AdifFile = 1024 * MiB;
// A text file shown in the viewer or stored as the contest's notes.
inline constexpr std::uint64_t ViewedText = 16 * MiB;
}  // namespace FileBound

// What one reading of a file from its first byte has read: the count of
// its bytes and a digest of them.  Two whole readings that differ read
// different bytes: the file changed between them.
struct OutsideFileReading {
    std::uint64_t bytes = 0;
    std::uint64_t digest = 0;
    bool operator==(const OutsideFileReading& other) const
    {
        return bytes == other.bytes && digest == other.digest;
    }
    bool operator!=(const OutsideFileReading& other) const { return !(*this == other); }
};

enum class OutsideFileError {
    None,
    CannotOpen,  // missing, no access, or a read failed
    NotRegular,  // a folder, a pipe, a device or a socket
    TooLarge,    // larger than its bound (also one that grew while read)
};

class OutsideFile {
public:
    OutsideFile() = default;
    ~OutsideFile();
    OutsideFile(const OutsideFile&) = delete;
    OutsideFile& operator=(const OutsideFile&) = delete;

    // Opens the file for reading.  False, with Error() set, when it cannot
    // be opened, is no regular file or is larger than `bound` bytes.  Never
    // waits for a writer (a pipe is refused at once).
    bool Open(const wxString& path, std::uint64_t bound);

    // The next bytes, at most `size`: 0 at the end of the file, -1 after a
    // failure (Error() says which: a read that failed, or more bytes than
    // the bound because the file grew).
    long Read(char* buffer, std::size_t size);

    // Reads on to the end of the file, a piece at a time, handing each to
    // `each`, which returns false to stop early.  False when a read failed.
    bool ReadPieces(const std::function<bool(const char* data, std::size_t size)>& each);

    // Back to the first byte (a second pass over the same file).
    bool Rewind();

    OutsideFileError Error() const { return error_; }
    // The size when it was opened, and the bytes read so far.
    std::uint64_t Size() const { return size_; }
    std::uint64_t Consumed() const { return consumed_; }
    // The bytes read since the first byte (Open or Rewind) and their digest.
    OutsideFileReading Reading() const { return {consumed_, digest_}; }
    // The open descriptor (-1 when closed), for a reader that takes a path:
    // "/proc/self/fd/N" names this very file, whatever came in its place.
    int Descriptor() const { return fd_; }
    void Close();

private:
    int fd_ = -1;
    std::uint64_t bound_ = 0;
    std::uint64_t size_ = 0;
    std::uint64_t consumed_ = 0;
    std::uint64_t digest_ = 0;
    OutsideFileError error_ = OutsideFileError::None;
};

// What is at the path of a database file (links followed), asked before
// SQLite opens one: SQLite's open of a pipe waits for a writer for good, and
// a folder or a device is no database.
enum class DatabasePathKind {
    Missing,   // nothing there (or nothing this user may look at)
    File,      // a regular file
    NotAFile,  // a folder, a pipe, a device or a socket
};
DatabasePathKind KindOfDatabasePath(const wxString& path);

// Reads a whole outside file of at most `bound` bytes into `bytes`.  False,
// with `error` set when given, as OutsideFile says.
bool ReadOutsideFile(const wxString& path, std::uint64_t bound, std::string& bytes,
                     OutsideFileError* error = nullptr);

// Calls `each` with every line of an outside file (without its "\n"), in
// order, without holding more than one line.  A line longer than `longest`
// bytes is handed over cut to that length (the rest of it is passed over).
// `each` returns false to stop.  False when the file could not be read.
bool ReadOutsideLines(const wxString& path, std::uint64_t bound, std::size_t longest,
                      const std::function<bool(const std::string& line)>& each, OutsideFileError* error = nullptr);

// The same over a file already open, from its first byte (a file read
// twice goes through one descriptor).
bool ReadFileLines(OutsideFile& file, std::size_t longest, const std::function<bool(const std::string& line)>& each);

// The lines of bytes in memory, handed over as ReadOutsideLines does.
void ForEachLine(const std::string& bytes, std::size_t longest, const std::function<bool(const std::string& line)>& each);

// The operator's words for a refused file ("it is a folder, a device or a
// pipe, not a file", "it is larger than 64 MB"); empty for None and
// CannotOpen, which each caller words in its own message.
wxString OutsideFileRefusal(OutsideFileError error, std::uint64_t bound);

// Shows the message for a file refused as no regular file or too large
// ("The file ... is not read: ..."), under `caption`.  True when it told
// something; false for the other errors, which the caller tells.
bool TellRefusedOutsideFile(const wxString& path, OutsideFileError error, std::uint64_t bound,
                            const wxString& caption);

// Shows the message for a file that read otherwise the second time ("The
// file ... changed while it was read"), under `caption`.
void TellOutsideFileChanged(const wxString& path, const wxString& caption);
