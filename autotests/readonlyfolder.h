#pragma once

// A shared class folder: the user may not create files in it, but Zorvan.ini in it is theirs to
// write. Root writes into any folder, so a test run as root acts as "nobody" while an
// OrdinaryUser lives: setfsuid() changes the file-system identity of the calling thread only,
// and with it goes root's power over file permissions.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <sys/fsuid.h>
#include <unistd.h>

class OrdinaryUser
{
public:
    OrdinaryUser()
        : m_wasRoot(geteuid() == 0)
    {
        if (m_wasRoot) {
            setfsgid(Nobody);
            setfsuid(Nobody);
        }
    }
    ~OrdinaryUser()
    {
        if (m_wasRoot) {
            setfsuid(0);
            setfsgid(0);
        }
    }
    // Gives `path` to the identity a test takes as an OrdinaryUser, so that the owner's
    // permission bits are the ones that count (nothing to do for a user who already owns it).
    static bool own(const QString &path)
    {
        return geteuid() != 0 || ::chown(QFile::encodeName(path).constData(), Nobody, Nobody) == 0;
    }
    OrdinaryUser(const OrdinaryUser &) = delete;
    OrdinaryUser &operator=(const OrdinaryUser &) = delete;

private:
    static constexpr uid_t Nobody = 65534;
    const bool m_wasRoot;
};

class ReadOnlyFolder
{
public:
    explicit ReadOnlyFolder(const QByteArray &ini)
    {
        QFile f(file(QStringLiteral("Zorvan.ini")));
        if (f.open(QIODevice::WriteOnly))
            f.write(ini);
        f.close();
        const auto everyone = [](QFile::Permissions owner, QFile::Permissions group,
                                  QFile::Permissions other) { return owner | group | other; };
        f.setPermissions(everyone(QFile::ReadOwner | QFile::WriteOwner,
            QFile::ReadGroup | QFile::WriteGroup, QFile::ReadOther | QFile::WriteOther));
        QFile::setPermissions(m_dir.path(),
            everyone(QFile::ReadOwner | QFile::ExeOwner, QFile::ReadGroup | QFile::ExeGroup,
                QFile::ReadOther | QFile::ExeOther));
    }
    ~ReadOnlyFolder()
    {
        QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // Puts one more file into the folder, as its owner would before locking it again.
    bool add(const QString &name, const QByteArray &bytes) const
    {
        const QFile::Permissions locked = QFile::permissions(m_dir.path());
        QFile::setPermissions(m_dir.path(), locked | QFile::WriteOwner | QFile::WriteUser);
        QFile f(file(name));
        const bool done = f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
        f.close();
        QFile::setPermissions(m_dir.path(), locked);
        return done;
    }

    QString path() const { return m_dir.path(); }
    QString file(const QString &name) const { return m_dir.filePath(name); }

    // Whether the folder really refuses a new file, and Zorvan.ini takes writing, for the
    // identity in force: only then does a test show what it means to.
    bool usable() const
    {
        QFile probe(file(QStringLiteral("probe")));
        if (probe.open(QIODevice::WriteOnly)) {
            probe.remove();
            return false;
        }
        return QFile(file(QStringLiteral("Zorvan.ini"))).open(QIODevice::ReadWrite);
    }
    static const char *unusableReason()
    {
        return "this user can write into any folder here (root that cannot act as an ordinary "
               "user, or a file system without permissions)";
    }

private:
    QTemporaryDir m_dir;
};
