#include "platform/displaycheck.h"

#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

// The start-up display check before Qt: Wayland sockets that answer, that nothing answers
// (a socket file left behind by a compositor that died) and that are not there, beside an X
// display that is not there or not named. A display that answers is the end-to-end check's
// (e2e_hostile), which has an X server.
class TestDisplayCheck : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_runtime; // XDG_RUNTIME_DIR
    int m_live = -1; // listening at "wayland-live"
    const char *m_saved[5]
        = {"WAYLAND_DISPLAY", "WAYLAND_SOCKET", "DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR"};
    QByteArray m_savedValues[5];
    bool m_savedSet[5] = {};

    int bound(const QString &name)
    {
        const QByteArray path = m_runtime.filePath(name).toLocal8Bit();
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        qstrncpy(address.sun_path, path.constData(), sizeof address.sun_path);
        const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (s < 0 || ::bind(s, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0)
            return -1;
        return s;
    }

private Q_SLOTS:
    void initTestCase()
    {
        for (int i = 0; i < 5; ++i) {
            m_savedSet[i] = qEnvironmentVariableIsSet(m_saved[i]);
            m_savedValues[i] = qgetenv(m_saved[i]);
        }
        m_live = bound(QStringLiteral("wayland-live"));
        QVERIFY(m_live >= 0);
        QCOMPARE(::listen(m_live, 4), 0);
        QVERIFY(::fcntl(m_live, F_SETFL, O_NONBLOCK) == 0);
        const int dead = bound(QStringLiteral("wayland-dead")); // its compositor is gone
        QVERIFY(dead >= 0);
        ::close(dead);
    }
    void cleanupTestCase()
    {
        ::close(m_live);
        for (int i = 0; i < 5; ++i) {
            if (m_savedSet[i])
                qputenv(m_saved[i], m_savedValues[i]);
            else
                qunsetenv(m_saved[i]);
        }
    }
    void cleanup()
    {
        DisplayCheck::release();
        // The compositor takes the connections the check made and left.
        while (true) {
            const int c = ::accept4(m_live, nullptr, nullptr, SOCK_NONBLOCK);
            if (c < 0)
                break;
            ::close(c);
        }
    }

    void sockets_data()
    {
        QTest::addColumn<QString>("display");
        QTest::addColumn<bool>("answers");
        QTest::newRow("listening") << "wayland-live" << true;
        QTest::newRow("listening, by its path") << m_runtime.filePath("wayland-live") << true;
        QTest::newRow("left behind") << "wayland-dead" << false;
        QTest::newRow("not there") << "wayland-none" << false;
        QTest::newRow("a folder") << m_runtime.path() << false;
        QTest::newRow("longer than a socket's name") << QString(200, QLatin1Char('w')) << false;
    }
    void sockets()
    {
        QFETCH(QString, display);
        QFETCH(bool, answers);
        qputenv("XDG_RUNTIME_DIR", m_runtime.path().toLocal8Bit());
        QCOMPARE(DisplayCheck::waylandAnswers(display), answers);
        qunsetenv("XDG_RUNTIME_DIR"); // a name alone is then nowhere
        QVERIFY(!DisplayCheck::waylandAnswers(QStringLiteral("wayland-live")));
    }

    // Each row sets WAYLAND_DISPLAY, DISPLAY and QT_QPA_PLATFORM ("-" for unset) and passes
    // `arguments`; the message expected (empty: Qt may start), and the platform afterwards.
    void problem_data()
    {
        QTest::addColumn<QString>("wayland");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        const QString deadWayland = "zorvan: displej „wayland-dead“ nelze otevřít, okno nelze "
                                    "zobrazit\n";
        const QString noDisplay = "zorvan: není k dispozici žádný displej (proměnná DISPLAY "
                                  "není nastavena), okno nelze otevřít\n";
        const QString deadX = "zorvan: displej „:4999“ nelze otevřít, okno nelze zobrazit\n";
        const QStringList none {"zorvan"};
        QTest::newRow("Wayland answers") << "wayland-live"
                                         << "-"
                                         << "-" << none << QString();
        QTest::newRow("Wayland answers, X not") << "wayland-live"
                                                << ":4999"
                                                << "-" << none << QString();
        QTest::newRow("a dead Wayland socket, no DISPLAY") << "wayland-dead"
                                                           << "-"
                                                           << "-" << none << deadWayland;
        QTest::newRow("a dead Wayland socket, X not there either") << "wayland-dead"
                                                                   << ":4999"
                                                                   << "-" << none << deadWayland;
        QTest::newRow("no Wayland socket at all")
            << "wayland-none"
            << "-"
            << "-" << none << "zorvan: displej „wayland-none“ nelze otevřít, okno nelze zobrazit\n";
        QTest::newRow("Wayland chosen, dead") << "wayland-dead"
                                              << ":4999"
                                              << "wayland" << none << deadWayland;
        QTest::newRow("Wayland chosen, its default name")
            << "-"
            << "-"
            << "wayland" << none
            << "zorvan: displej „wayland-0“ nelze otevřít, okno nelze zobrazit\n";
        QTest::newRow("Wayland chosen, alive") << "wayland-live"
                                               << "-"
                                               << "wayland" << none << QString();
        QTest::newRow("-platform wayland, dead")
            << "wayland-dead"
            << "-"
            << "xcb" << QStringList {"zorvan", "-platform", "wayland"} << deadWayland;
        QTest::newRow("X11 chosen beside a live Wayland") << "wayland-live"
                                                          << "-"
                                                          << "xcb" << none << noDisplay;
        QTest::newRow("a list, both dead: the first named") << "wayland-dead"
                                                            << ":4999"
                                                            << "wayland;xcb" << none << deadWayland;
        QTest::newRow("a list, Wayland alive") << "wayland-live"
                                               << ":4999"
                                               << "xcb;wayland" << none << QString();
        QTest::newRow("a list with another platform: Qt's")
            << "wayland-dead"
            << "-"
            << "wayland;offscreen" << none << QString();
        QTest::newRow("offscreen") << "wayland-dead"
                                   << "-"
                                   << "offscreen" << none << QString();
        QTest::newRow("X alone, not there") << "-"
                                            << ":4999"
                                            << "-" << none << deadX;
        QTest::newRow("X alone, -display")
            << "-"
            << "-"
            << "-" << QStringList {"zorvan", "-display", ":4999"} << deadX;
        QTest::newRow("nothing") << "-"
                                 << "-"
                                 << "-" << none << noDisplay;
    }
    void problem()
    {
        QFETCH(QString, wayland);
        QFETCH(QString, display);
        QFETCH(QString, platform);
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        qputenv("XDG_RUNTIME_DIR", m_runtime.path().toLocal8Bit());
        qunsetenv("WAYLAND_SOCKET");
        const auto set = [](const char *name, const QString &value) {
            if (value == QLatin1String("-"))
                qunsetenv(name);
            else
                qputenv(name, value.toLocal8Bit());
        };
        set("WAYLAND_DISPLAY", wayland);
        set("DISPLAY", display);
        set("QT_QPA_PLATFORM", platform);
        QCOMPARE(DisplayCheck::problem(arguments), message);
        // The platform is left alone unless X11 answers beside a dead Wayland socket.
        QCOMPARE(qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("-")), platform);
    }

    // A socket handed over by the compositor (WAYLAND_SOCKET) is Qt's to use.
    void handedSocket()
    {
        qputenv("XDG_RUNTIME_DIR", m_runtime.path().toLocal8Bit());
        qputenv("WAYLAND_DISPLAY", "wayland-dead");
        qputenv("WAYLAND_SOCKET", "3");
        qunsetenv("QT_QPA_PLATFORM");
        QCOMPARE(DisplayCheck::problem({"zorvan"}), QString());
        qunsetenv("WAYLAND_SOCKET");
    }
};

QTEST_GUILESS_MAIN(TestDisplayCheck)
#include "tst_displaycheck.moc"
