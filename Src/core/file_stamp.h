// What tells one state of a file from another without reading it: another
// file in its place, a new size, a new last-write or change time.  Readers
// that keep what they found in a file check it again only when its stamp
// changed.
#pragma once

#include <sys/stat.h>
#include <tuple>

struct FileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    struct timespec modified {};
    struct timespec changed {};

    bool operator==(const FileStamp& o) const
    {
        return std::tie(device, inode, size, modified.tv_sec, modified.tv_nsec, changed.tv_sec, changed.tv_nsec) ==
               std::tie(o.device, o.inode, o.size, o.modified.tv_sec, o.modified.tv_nsec, o.changed.tv_sec,
                        o.changed.tv_nsec);
    }
    bool operator!=(const FileStamp& o) const { return !(*this == o); }
};

// The stamp of the file at `path` (links followed); false, with an empty
// stamp, when there is no such file.
inline bool StampOfFile(const char* path, FileStamp& stamp)
{
    stamp = FileStamp();
    struct stat st {};
    if (::stat(path, &st) != 0)
        return false;
    stamp.device = st.st_dev;
    stamp.inode = st.st_ino;
    stamp.size = st.st_size;
    stamp.modified = st.st_mtim;
    stamp.changed = st.st_ctim;
    return true;
}
