#include "safewrite.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

SafeWrite::SyncCall syncCall = ::fsync;

int syncFile(int fd)
{
    return syncCall(fd);
}

// A file descriptor closed on every way out.
class Fd
{
public:
    explicit Fd(int fd = -1)
        : m_fd(fd)
    { }
    ~Fd() { reset(); }
    Fd(Fd &&other) noexcept
        : m_fd(std::exchange(other.m_fd, -1))
    { }
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;
    int get() const { return m_fd; }
    explicit operator bool() const { return m_fd >= 0; }
    void reset(int fd = -1)
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }
    // Closes and reports whether the close went well: some file systems report a failed write
    // only here.
    bool close()
    {
        const int fd = m_fd;
        m_fd = -1;
        return fd < 0 || ::close(fd) == 0;
    }

private:
    int m_fd;
};

std::string folderOf(const std::string &path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The file a write to `path` reaches: the path itself, or the end of a chain of the user's own
// links. Nothing when a link belongs to someone else, or the chain does not end.
std::optional<std::string> resolve(std::string path)
{
    for (int hop = 0; hop < 16; ++hop) {
        struct stat st;
        if (::lstat(path.c_str(), &st) != 0)
            return path; // missing: created where it is named (or refused by the open)
        if (!S_ISLNK(st.st_mode))
            return path;
        if (st.st_uid != ::geteuid())
            return std::nullopt;
        std::string target(std::size_t(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
        const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
        if (n <= 0 || std::size_t(n) >= target.size())
            return std::nullopt; // changed while it was read
        target.resize(std::size_t(n));
        path = target.front() == '/' ? target : folderOf(path) + '/' + target;
    }
    return std::nullopt;
}

// write, pread and pwrite alike: all of `size` (at `at`, for the positioned calls), through
// interruptions and short transfers.
template <typename Buffer, typename Call>
bool transferAll(Call call, int fd, Buffer data, std::size_t size, off_t at)
{
    while (size > 0) {
        const ssize_t n = call(fd, data, size, at);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= std::size_t(n);
        at += n;
    }
    return true;
}

bool writeAll(int fd, const char *data, std::size_t size)
{
    // At the file's own position (an O_APPEND file writes at its end whatever `at` says).
    const auto write = [](int f, const char *d, std::size_t n, off_t) { return ::write(f, d, n); };
    return transferAll(write, fd, data, size, 0);
}

bool pwriteAll(int fd, const char *data, std::size_t size, off_t at)
{
    return transferAll(::pwrite, fd, data, size, at);
}

bool preadAll(int fd, char *data, std::size_t size, off_t at)
{
    return transferAll(::pread, fd, data, size, at);
}

// A new file for the folder: unnamed until it is complete where the file system allows it, so
// that a kill leaves nothing behind; else a fresh name that nobody can have prepared.
struct NewFile
{
    Fd fd;
    std::string name; // empty while unnamed
    bool refused = false; // the folder takes no new file (no right to write into it)
    int error = 0; // errno of the failure, when there is no file
};

NewFile createIn(const std::string &folder, const std::string &beside)
{
    NewFile f;
    int error = EOPNOTSUPP;
    // The unnamed file gets its name through /proc when it is complete.
    if (::access("/proc/self/fd", X_OK) == 0) {
        f.fd.reset(::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
        if (f.fd)
            return f;
        error = errno;
    }
    if (error != EOPNOTSUPP && error != EISDIR && error != EINVAL) {
        f.refused = error == EACCES || error == EPERM || error == EROFS;
        f.error = error;
        return f;
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
        f.name = beside + ".tmp-" + std::to_string(::getpid()) + '-' + std::to_string(attempt);
        f.fd.reset(
            ::open(f.name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
        if (f.fd)
            return f;
        error = errno;
        if (error != EEXIST)
            break;
    }
    f.name.clear();
    f.refused = error == EACCES || error == EPERM || error == EROFS;
    f.error = error;
    return f;
}

// Gives the unnamed file a name beside the target, just before it takes the target's place.
bool name(NewFile &f, const std::string &beside)
{
    if (!f.name.empty())
        return true;
    const std::string proc = "/proc/self/fd/" + std::to_string(f.fd.get());
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string candidate
            = beside + ".tmp-" + std::to_string(::getpid()) + '-' + std::to_string(attempt);
        if (::linkat(AT_FDCWD, proc.c_str(), AT_FDCWD, candidate.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            f.name = candidate;
            return true;
        }
        if (errno != EEXIST)
            return false;
    }
    return false;
}

std::string baseOf(const std::string &path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Removes what a killed writer left: our own files named "<target>.tmp-<pid>-<n>" whose process
// is gone. Another user's file of that name is not ours to remove.
void sweep(const std::string &folder, const std::string &target)
{
    DIR *dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    const std::string prefix = baseOf(target) + ".tmp-";
    while (const dirent *e = ::readdir(dir)) {
        const std::string entry = e->d_name;
        if (entry.compare(0, prefix.size(), prefix) != 0)
            continue;
        const long pid = std::strtol(entry.c_str() + prefix.size(), nullptr, 10);
        const std::string path = folder + '/' + entry;
        struct stat st;
        if (pid > 0 && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH
            && ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid())
            (void)::unlink(path.c_str());
    }
    ::closedir(dir);
}

// Rewrites the open file in place. The part beyond the old end goes first (a failure cuts it
// off again), then the old part is overwritten, and only a complete, synced write is cut to
// the new length; a failure on the way writes the old bytes back. 0, or the failure's errno.
int rewriteInPlace(int fd, const struct stat &old, const char *data, std::size_t size)
{
    const std::size_t oldSize = std::size_t(old.st_size);
    const std::size_t common = std::min(oldSize, size);
    if (size > oldSize && !pwriteAll(fd, data + oldSize, size - oldSize, off_t(oldSize))) {
        const int error = errno;
        (void)::ftruncate(fd, off_t(oldSize));
        return error;
    }
    std::string before(common, '\0');
    if (!preadAll(fd, before.data(), common, 0)) {
        const int error = errno;
        (void)::ftruncate(fd, off_t(oldSize));
        return error;
    }
    if (!pwriteAll(fd, data, common, 0) || syncFile(fd) != 0) {
        const int error = errno;
        (void)pwriteAll(fd, before.data(), common, 0);
        (void)::ftruncate(fd, off_t(oldSize));
        (void)syncFile(fd);
        return error;
    }
    if (size < oldSize && (::ftruncate(fd, off_t(size)) != 0 || syncFile(fd) != 0))
        return errno;
    return 0;
}

// Root writing into a user's folder gives a file it creates to the folder's owner, so that a
// run with sudo does not take the user's settings away from them.
void giveToFolderOwner(int fd, const std::string &folder)
{
    struct stat dir;
    if (::geteuid() == 0 && ::stat(folder.c_str(), &dir) == 0 && dir.st_uid != 0)
        (void)::fchown(fd, dir.st_uid, dir.st_gid);
}

} // namespace

namespace SafeWrite {

SyncCall setSyncCall(SyncCall call)
{
    return std::exchange(syncCall, call);
}

bool replace(const QString &path, QByteArrayView bytes, int *error)
{
    // The failure's errno, read where it happened: the clean-up after it sets errno again.
    const auto fail = [error](int e) {
        if (error)
            *error = e;
        return false;
    };
    const auto target = resolve(QFile::encodeName(path).toStdString());
    if (!target)
        return fail(EACCES); // another user's link, or a chain that does not end
    const std::string folder = folderOf(*target);

    // The file as it is now: the one checked is the one kept or rewritten.
    Fd old(::open(target->c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat oldStat
    { };
    if (old) {
        if (::fstat(old.get(), &oldStat) != 0)
            return fail(errno);
        if (!S_ISREG(oldStat.st_mode))
            return fail(S_ISDIR(oldStat.st_mode) ? EISDIR : EINVAL);
    } else if (errno != ENOENT) {
        return fail(errno); // a link put there since, a directory, a file the user may not write
    }

    NewFile fresh = createIn(folder, *target);
    bool keepsOwner = true;
    if (fresh.fd && old) {
        // The owner first: changing it may clear the set-id bits that the mode then restores.
        keepsOwner = ::fchown(fresh.fd.get(), oldStat.st_uid, oldStat.st_gid) == 0
            && ::fchmod(fresh.fd.get(), oldStat.st_mode & 07777) == 0;
    } else if (fresh.fd) {
        giveToFolderOwner(fresh.fd.get(), folder);
    }

    // A shared class folder takes no new file, and another user's file would become ours: the
    // file that the user may write is rewritten in place instead. A second name of the file
    // (a hard link) would change with it, so that file is only ever replaced.
    if (old && oldStat.st_nlink == 1 && (fresh.refused || (fresh.fd && !keepsOwner))) {
        if (fresh.fd && !fresh.name.empty())
            (void)::unlink(fresh.name.c_str());
        if (const int e
            = rewriteInPlace(old.get(), oldStat, bytes.data(), std::size_t(bytes.size())))
            return fail(e);
        return old.close() || fail(errno);
    }
    if (!fresh.fd)
        return fail(fresh.error);

    sweep(folder, *target);
    // The file is named only for the two calls that put it in place: a kill between them is
    // the one way a temporary file stays behind, and the next write sweeps it away.
    const bool written = writeAll(fresh.fd.get(), bytes.data(), std::size_t(bytes.size()))
        && syncFile(fresh.fd.get()) == 0;
    if (!written || !name(fresh, *target) || ::rename(fresh.name.c_str(), target->c_str()) != 0) {
        const int e = errno;
        if (!fresh.name.empty())
            (void)::unlink(fresh.name.c_str());
        return fail(e);
    }
    if (!fresh.fd.close())
        return fail(errno);
    // The new name itself survives a power cut only once the folder is on the disk.
    Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir)
        (void)syncFile(dir.get());
    return true;
}

bool append(const QString &path, QByteArrayView bytes)
{
    const auto target = resolve(QFile::encodeName(path).toStdString());
    if (!target)
        return false;
    const int flags = O_WRONLY | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    bool created = true;
    Fd fd(::open(target->c_str(), flags | O_CREAT | O_EXCL, 0666));
    if (!fd && errno == EEXIST) {
        created = false;
        fd.reset(::open(target->c_str(), flags));
    }
    struct stat st;
    if (!fd || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    if (created)
        giveToFolderOwner(fd.get(), folderOf(*target));
    if (writeAll(fd.get(), bytes.data(), std::size_t(bytes.size())) && syncFile(fd.get()) == 0)
        return fd.close();
    // No fragment stays for the next line to be glued to, and no empty file that was not there.
    (void)::ftruncate(fd.get(), st.st_size);
    struct stat now;
    if (created && ::lstat(target->c_str(), &now) == 0 && now.st_dev == st.st_dev
        && now.st_ino == st.st_ino)
        (void)::unlink(target->c_str());
    return false;
}

} // namespace SafeWrite
