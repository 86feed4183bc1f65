#pragma once

#include <QByteArrayView>
#include <QString>

// Writing the program's two files so that nothing is lost and nothing is let in.
//
//   Zorvan.ini ──resolve──► own link? follow : foreign link? refuse
//                  │
//        replace:  ├─ new inode in the same folder ─ write, fsync ─ owner/group/mode of the
//                  │  old file ─ rename over it                     (a crash leaves old or new)
//                  └─ folder takes no new file, file writable ─ rewrite in place: the part
//                     beyond the old end first, then the rest, truncated only after it all
//                     went through; any failure puts the old bytes back
//        append:   O_APPEND ─ write, fsync ─ on failure truncate back to the old length
//
// A symbolic link at the path is followed only when it belongs to the user running the program
// (the kernel's protected-symlinks rule), so a user's own dotfile links keep working while a
// link planted in a shared class folder never redirects a write. The file that was checked is
// the file written: opened with O_NOFOLLOW and compared by fstat, never looked up again by name.
//
// Plain system calls with errno read at once: no Qt call runs between a failure and its
// judgement, so a translation loaded on the way cannot change the outcome.
namespace SafeWrite {

// Makes `path` hold exactly `bytes`. False when it cannot; the old file then stays byte for
// byte as it was. A directory, a FIFO, a device or a file the user may not write is refused.
// `error`, when given, takes the failure's errno (ENOENT: no such folder; EACCES: refused;
// ENOSPC: the disk is full …).
bool replace(const QString &path, QByteArrayView bytes, int *error = nullptr);

// Adds `bytes` at the end of `path`, creating it when missing. False when they cannot all be
// written; the file then ends where it ended before, with no part of them.
bool append(const QString &path, QByteArrayView bytes);

// The call that puts a file's data (or a folder's names) on the disk before a write counts as
// done. A test puts its own in its place to watch it or to make it fail, which no file system
// here does on demand; the program never changes it. Returns the call it replaces.
using SyncCall = int (*)(int fd);
SyncCall setSyncCall(SyncCall call);

} // namespace SafeWrite
