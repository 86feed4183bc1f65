#include "answers/answerrecord.h"
#include "logsupport.h"
#include "platform/safewrite.h"
#include "quizzes/testlog.h"
#include "readonlyfolder.h"
#include "settings/settingsfile.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <optional>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// The two files under a hostile environment: links planted by others, a run as root in a
// user's folder, a full disk, a file-size limit and a kill in the middle of a write.

namespace {

const QLocale czech(QLocale::Czech, QLocale::CzechRepublic);
constexpr uid_t Nobody = 65534;

QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

bool put(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

QByteArray settings(const QString &stav)
{
    SettingsFile::Values v;
    v.Stav = stav;
    v.Skupiny = QStringLiteral("CAS");
    v.Lang = QStringLiteral("cz");
    return SettingsFile::format(v, czech);
}

// One answer of the placement test, as the answers file records it.
AnswerRecord::Answer exampleAnswer()
{
    AnswerRecord::Answer a;
    a.when = QDateTime(QDate(2026, 12, 14), QTime(10, 5, 31));
    a.asked = 26;
    a.askedSymbol = QStringLiteral("Fe");
    a.clicked = 25;
    a.clickedSymbol = QStringLiteral("Mn");
    return a;
}

// The writes of the program, as the window and the tests call them.
enum class Write { Settings, LogClear, LogAppend, AnswerAppend };

bool writeFile(Write w, const QString &path)
{
    switch (w) {
    case Write::Settings: {
        SettingsFile::Values v = SettingsFile::read(path, czech).values;
        v.Stav = QStringLiteral("OxCisla");
        return SettingsFile::write(path, v, czech);
    }
    case Write::LogClear:
        return TestLog::clear(path);
    case Write::LogAppend:
        return TestLog::append(path, exampleLogEntry(), czech);
    case Write::AnswerAppend:
        return AnswerRecord::append(path, exampleAnswer());
    }
    return false;
}

// A small file system of its own, mounted for one test: a full home folder or an exceeded
// quota. Only root may mount.
class SmallDisk
{
public:
    explicit SmallDisk(const char *size)
    {
        const QByteArray options = QByteArray("size=") + size;
        m_mounted = geteuid() == 0 && m_dir.isValid()
            && ::mount("tmpfs", QFile::encodeName(m_dir.path()).constData(), "tmpfs", 0,
                   options.constData())
                == 0;
    }
    ~SmallDisk()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
    }
    bool mounted() const { return m_mounted; }
    QString file(const QString &name) const { return m_dir.filePath(name); }
    QStringList entries() const
    {
        return QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
    // Takes every free byte.
    void fill() const
    {
        QFile filler(file(QStringLiteral("filler")));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return;
        const QByteArray block(512, 'x');
        while (filler.write(block) > 0) { }
        const QByteArray byte(1, 'x');
        while (filler.write(byte) > 0) { }
    }

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
};

// A file-size limit for the test's own process, undone at the end of the scope.
class SizeLimit
{
public:
    explicit SizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_before);
        rlimit now = m_before;
        now.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &now);
    }
    ~SizeLimit() { ::setrlimit(RLIMIT_FSIZE, &m_before); }

private:
    rlimit m_before {};
};

// The writer's sync calls, seen from inside: what each one was about to make durable, and what
// the written path held at that moment. Set to fail, each call fails as a dying disk's does.
class SyncWatch
{
public:
    struct Call
    {
        bool folder = false;
        QByteArray fileBytes; // the synced file's contents (a folder: empty)
        QByteArray atPath; // what the path read as then
    };

    SyncWatch(const QString &path, bool fails)
    {
        s_path = path;
        s_fails = fails;
        s_calls.clear();
        m_before = SafeWrite::setSyncCall(&SyncWatch::sync);
    }
    ~SyncWatch() { SafeWrite::setSyncCall(m_before); }
    SyncWatch(const SyncWatch &) = delete;
    SyncWatch &operator=(const SyncWatch &) = delete;

    const std::vector<Call> &calls() const { return s_calls; }

private:
    static int sync(int fd)
    {
        Call c;
        struct stat st;
        c.folder = ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode);
        if (!c.folder) // through /proc: the writer's own descriptor may be write-only
            c.fileBytes = contents(QStringLiteral("/proc/self/fd/%1").arg(fd));
        c.atPath = contents(s_path);
        s_calls.push_back(c);
        if (s_fails) {
            errno = EIO;
            return -1;
        }
        return ::fsync(fd);
    }

    static inline QString s_path;
    static inline bool s_fails = false;
    static inline std::vector<Call> s_calls;
    SafeWrite::SyncCall m_before = nullptr;
};

// Where the write goes: beside the file into a new one (the folder is the user's), or into the
// file itself (a shared folder that takes no new file).
enum class Place { NewFile, InPlace };

// Zorvan.ini holding `before`: in a folder of the user's own, or in a shared folder that takes
// no new file, written by an ordinary user (root acts as one while the target lives).
class WriteTarget
{
public:
    WriteTarget(Place place, const QByteArray &before)
        : m_shared(before)
        , m_path(m_own.filePath(QStringLiteral("Zorvan.ini")))
        , m_ready(put(m_path, before))
    {
        if (place == Place::InPlace) {
            m_user.emplace();
            m_path = m_shared.file(QStringLiteral("Zorvan.ini"));
            m_ready = m_shared.usable();
        }
    }
    // False when the file could not be put there, or the shared folder is not what it should
    // be for this user (see ReadOnlyFolder::usable).
    bool ready() const { return m_ready; }
    QString path() const { return m_path; }

private:
    ReadOnlyFolder m_shared;
    QTemporaryDir m_own;
    QString m_path;
    bool m_ready;
    std::optional<OrdinaryUser> m_user;
};

} // namespace

Q_DECLARE_METATYPE(Write)
Q_DECLARE_METATYPE(Place)

class TestSafeWrite : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // As the program does: a size limit is a failed write, not the end of the process.
        std::signal(SIGXFSZ, SIG_IGN);
    }

    void links_data()
    {
        QTest::addColumn<Write>("write");
        QTest::addColumn<bool>("ownLink");
        QTest::addColumn<bool>("dangling");
        for (const auto &[name, w] :
            {std::pair {"settings", Write::Settings}, std::pair {"log clear", Write::LogClear},
                std::pair {"log append", Write::LogAppend}}) {
            QTest::addRow("%s, own link", name) << w << true << false;
            QTest::addRow("%s, own dangling link", name) << w << true << true;
            QTest::addRow("%s, foreign link", name) << w << false << false;
            QTest::addRow("%s, foreign dangling link", name) << w << false << true;
        }
    }

    // A user's own link (a dotfile kept elsewhere) is written through; a link that another
    // user planted in a shared folder is refused and nothing reaches its target.
    void links()
    {
        QFETCH(Write, write);
        QFETCH(bool, ownLink);
        QFETCH(bool, dangling);
        if (!ownLink && geteuid() != 0)
            QSKIP("only root can make a link that belongs to another user");
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("bashrc"));
        const QByteArray before = "echo hello\n";
        if (!dangling)
            QVERIFY(put(target, before));
        const QString link = dir.filePath(QStringLiteral("Zorvan.file"));
        QVERIFY(QFile::link(target, link));
        if (!ownLink)
            QVERIFY(::lchown(QFile::encodeName(link).constData(), Nobody, Nobody) == 0);

        QCOMPARE(writeFile(write, link), ownLink);

        QVERIFY(QFileInfo(link).isSymLink()); // the link itself stays
        if (ownLink) {
            const QByteArray now = contents(target);
            QVERIFY2(now != before && !now.isEmpty(), now.constData());
            QCOMPARE(now.endsWith("\r\n"), true);
        } else if (dangling) {
            QVERIFY(!QFile::exists(target));
        } else {
            QCOMPARE(contents(target), before);
        }
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(),
            dangling && !ownLink ? 1 : 2);
    }

    // Root replacing a user's file keeps it the user's, with its group and mode; a file root
    // creates in a user's folder is given to that user.
    void ownership_data()
    {
        QTest::addColumn<Write>("write");
        QTest::newRow("settings") << Write::Settings;
        QTest::newRow("log clear") << Write::LogClear;
        QTest::newRow("log append") << Write::LogAppend;
    }

    void ownership()
    {
        QFETCH(Write, write);
        if (geteuid() != 0)
            QSKIP("only root can hand a file to another user");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Zorvan.file"));
        QVERIFY(put(path, settings(QStringLiteral("Mr"))));
        const QByteArray p = QFile::encodeName(path);
        QVERIFY(::chown(p.constData(), Nobody, Nobody + 1) == 0);
        QVERIFY(::chmod(p.constData(), 0640) == 0);

        QVERIFY(writeFile(write, path));
        struct stat st;
        QVERIFY(::stat(p.constData(), &st) == 0);
        QCOMPARE(st.st_uid, Nobody);
        QCOMPARE(st.st_gid, Nobody + 1);
        QCOMPARE(st.st_mode & 07777, mode_t(0640));

        QVERIFY(QFile::remove(path));
        QVERIFY(::chown(QFile::encodeName(dir.path()).constData(), Nobody, Nobody) == 0);
        QVERIFY(writeFile(write, path));
        QVERIFY(::stat(p.constData(), &st) == 0);
        QCOMPARE(st.st_uid, Nobody);
        QCOMPARE(st.st_gid, Nobody);
    }

    void fullDisk_data()
    {
        QTest::addColumn<Write>("write");
        QTest::addColumn<int>("oldSize"); // of the file written
        QTest::newRow("settings") << Write::Settings << 0;
        QTest::newRow("log clear") << Write::LogClear << 0;
        // tmpfs gives space by pages: a log ending just before a page's end takes the first
        // 40 bytes of the line and then no more, as a disk filling during the append does.
        QTest::newRow("log append, torn line") << Write::LogAppend << 4096 - 40;
        QTest::newRow("log append at a page's end") << Write::LogAppend << 4096;
        QTest::newRow("answer append, torn line") << Write::AnswerAppend << 4096 - 20;
    }

    // A full disk: the write fails and the file stays byte for byte as it was.
    void fullDisk()
    {
        QFETCH(Write, write);
        QFETCH(int, oldSize);
        SmallDisk disk("16k");
        if (!disk.mounted())
            QSKIP("a small tmpfs needs root (CI runs as root)");
        const QString path = disk.file(QStringLiteral("Zorvan.file"));
        QByteArray before = settings(QStringLiteral("Mr"));
        if (oldSize > 0)
            before = QByteArray(oldSize - 2, 'L') + "\r\n";
        QVERIFY(put(path, before));
        disk.fill();

        QVERIFY(!writeFile(write, path));
        QCOMPARE(contents(path), before);
        QCOMPARE(disk.entries(), QStringList({"Zorvan.file", "filler"}));

        // Space again: the next write is whole, with no fragment before it.
        QVERIFY(QFile::remove(disk.file(QStringLiteral("filler"))));
        QVERIFY(writeFile(write, path));
        if (write == Write::LogAppend)
            QCOMPARE(contents(path), before + TestLog::resultBytes(exampleLogEntry(), czech));
        if (write == Write::AnswerAppend)
            QCOMPARE(contents(path), before + AnswerRecord::line(exampleAnswer()));
    }

    // A file-size limit (ulimit -f) behaves as a full disk, for every user.
    void fileSizeLimit_data() { fullDisk_data(); }

    void fileSizeLimit()
    {
        QFETCH(Write, write);
        QFETCH(int, oldSize);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Zorvan.file"));
        QByteArray before = settings(QStringLiteral("Mr")).left(30);
        if (oldSize > 0)
            before = QByteArray(oldSize - 2, 'L') + "\r\n";
        QVERIFY(put(path, before));
        {
            SizeLimit limit(before.size() + 40);
            QVERIFY(!writeFile(write, path));
        }
        QCOMPARE(contents(path), before);
        QCOMPARE(
            QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList {"Zorvan.file"});
    }

    void failedWritesRollBack_data()
    {
        QTest::addColumn<Write>("write");
        QTest::addColumn<Place>("place");
        QTest::addColumn<bool>("syncFails"); // else a file-size limit stops the write
        for (const bool sync : {true, false}) {
            const char *how = sync ? "sync fails" : "size limit";
            QTest::addRow("settings, new file, %s", how)
                << Write::Settings << Place::NewFile << sync;
            QTest::addRow("settings, in place, %s", how)
                << Write::Settings << Place::InPlace << sync;
            if (sync) // a clear grows nothing for a size limit to stop
                QTest::addRow("log clear, in place, %s", how)
                    << Write::LogClear << Place::InPlace << sync;
            QTest::addRow("log append, %s", how) << Write::LogAppend << Place::NewFile << sync;
        }
    }

    // A write that fails on the way, however far it got, reports so and leaves the file byte for
    // byte as it was: a failed sync means the new bytes may never reach the disk, and a file
    // rewritten in place gets its old bytes back.
    void failedWritesRollBack()
    {
        QFETCH(Write, write);
        QFETCH(Place, place);
        QFETCH(bool, syncFails);
        // Shorter than what is written, so that the rewrite reaches past the old end.
        const QByteArray before = "Stav: Mr\r\nFont: Courier New\r\n";
        const WriteTarget target(place, before);
        if (!target.ready()) {
            QVERIFY(place == Place::InPlace); // a folder of one's own always takes the file
            QSKIP(ReadOnlyFolder::unusableReason());
        }
        const QString path = target.path();
        {
            SyncWatch watch(path, syncFails);
            std::optional<SizeLimit> limit;
            if (!syncFails)
                limit.emplace(before.size() + 20);
            QVERIFY(!writeFile(write, path));
            QVERIFY(!syncFails || !watch.calls().empty());
        }
        QCOMPARE(contents(path), before);
        QCOMPARE(QDir(QFileInfo(path).path()).entryList(QDir::Files | QDir::Hidden),
            QStringList {"Zorvan.ini"});
    }

    void syncedBeforeItCounts_data()
    {
        QTest::addColumn<Write>("write");
        QTest::addColumn<Place>("place");
        QTest::newRow("settings, new file") << Write::Settings << Place::NewFile;
        QTest::newRow("settings, in place") << Write::Settings << Place::InPlace;
        QTest::newRow("log clear, new file") << Write::LogClear << Place::NewFile;
        QTest::newRow("log append") << Write::LogAppend << Place::NewFile;
    }

    // Every write syncs the complete new contents before it takes the old file's place (a power
    // cut then leaves the old file or the whole new one); a new file's name is synced with its
    // folder after the rename.
    void syncedBeforeItCounts()
    {
        QFETCH(Write, write);
        QFETCH(Place, place);
        const QByteArray before = settings(QStringLiteral("Mr"));
        const WriteTarget target(place, before);
        if (!target.ready()) {
            QVERIFY(place == Place::InPlace); // a folder of one's own always takes the file
            QSKIP(ReadOnlyFolder::unusableReason());
        }
        const QString path = target.path();
        std::vector<SyncWatch::Call> calls;
        {
            SyncWatch watch(path, false);
            QVERIFY(writeFile(write, path));
            calls = watch.calls();
        }
        const QByteArray after = contents(path);
        QVERIFY(after != before);
        // The first sync holds everything: the new file complete while the path still reads
        // old (a rename), or the file itself complete (in place, appended).
        QVERIFY(!calls.empty());
        QVERIFY(!calls.front().folder);
        QCOMPARE(calls.front().fileBytes, after);
        if (write != Write::LogAppend && place == Place::NewFile) {
            QCOMPARE(calls.front().atPath, before);
            QVERIFY2(calls.back().folder, "the folder is not synced after the rename");
            QCOMPARE(calls.back().atPath, after);
        } else {
            QCOMPARE(calls.front().atPath, after);
        }
    }

    // The kill check: a writer killed at any moment leaves the old file or the new one, never
    // an empty or torn one; a temporary file can be left only by a kill between its naming and
    // its rename, and the next write removes it.
    void killDuringWrite()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Zorvan.ini"));
        const QByteArray a = settings(QStringLiteral("Nazvy"));
        const QByteArray b = settings(QStringLiteral("Test ČT")) + settings(QStringLiteral("Mr"));
        QVERIFY(put(path, a));
        // The moments of the kills are drawn anew each run; ZORVAN_KILL_SEED replays a run.
        const quint32 seed = qEnvironmentVariableIsSet("ZORVAN_KILL_SEED")
            ? quint32(qEnvironmentVariableIntValue("ZORVAN_KILL_SEED"))
            : QRandomGenerator::system()->generate();
        qInfo("ZORVAN_KILL_SEED=%u", seed);
        QRandomGenerator moments(seed);
        int leftBehind = 0;
        int changes = 0; // kills after which the file held the other contents: writes went through
        QByteArray last = a;
        for (int kill = 0; kill < 300; ++kill) {
            const pid_t child = fork();
            QVERIFY(child >= 0);
            if (child == 0) {
                for (unsigned i = 0;; ++i)
                    SafeWrite::replace(path, i % 2 ? a : b);
            }
            ::usleep(200 + moments.bounded(3000));
            ::kill(child, SIGKILL);
            int status = 0;
            QCOMPARE(::waitpid(child, &status, 0), child);
            const QByteArray now = contents(path);
            QVERIFY2(now == a || now == b,
                qPrintable(QStringLiteral("kill %1: %2 bytes").arg(kill).arg(now.size())));
            changes += now != last;
            last = now;
            // At most the one a kill just left: the next write sweeps it away.
            const int extra = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size() - 1;
            QVERIFY(extra <= 1);
            leftBehind += extra;
        }
        qInfo("300 kills, %d of them between a temporary file's naming and its rename, %d after "
              "which the file had changed",
            leftBehind, changes);
        // Writes must have finished all along, not only failed harmlessly.
        QVERIFY(changes > 0);
        QVERIFY(SafeWrite::replace(path, a));
        QCOMPARE(
            QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList {"Zorvan.ini"});
    }
};

QTEST_GUILESS_MAIN(TestSafeWrite)
#include "tst_safewrite.moc"
