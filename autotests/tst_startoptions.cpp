#include "platform/startoptions.h"
#include "version.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(StartOptions::Action)

using Action = StartOptions::Action;

class TestStartOptions : public QObject
{
    Q_OBJECT
private:
    QString m_started = QDir::currentPath();

private Q_SLOTS:
    void cleanup() { QVERIFY(QDir::setCurrent(m_started)); }

    // The arguments left once Qt has taken its own, the program's name first.
    void commandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Action>("action");
        QTest::addColumn<bool>("home");
        QTest::addColumn<QString>("refused");
        QTest::newRow("none") << QStringList {"zorvan"} << Action::Run << false << QString();
        QTest::newRow("the menu's --home")
            << QStringList {"zorvan", "--home"} << Action::Run << true << QString();
        QTest::newRow("--home twice")
            << QStringList {"zorvan", "--home", "--home"} << Action::Run << true << QString();
        QTest::newRow("--help") << QStringList {"zorvan", "--help"} << Action::Help << false
                                << QString();
        QTest::newRow("-h") << QStringList {"zorvan", "-h"} << Action::Help << false << QString();
        QTest::newRow("--version after --home") << QStringList {"zorvan", "--home", "--version"}
                                                << Action::Version << true << QString();
        // Qt's own options are passed over, so that the line is judged before a display opens.
        QTest::newRow("--help beside Qt's options")
            << QStringList {"zorvan", "-platform", "offscreen", "--help"} << Action::Help << false
            << QString();
        QTest::newRow("Qt's options with values and switches") << QStringList {"zorvan", "-display",
            ":3", "--style", "Fusion", "-style=Windows", "-reverse", "--home"}
                                                               << Action::Run << true << QString();
        QTest::newRow("a Qt option's value is no argument of ours") << QStringList {"zorvan",
            "-qwindowtitle", "--bogus"} << Action::Run << false << QString();
        QTest::newRow("a mistyped Qt option")
            << QStringList {"zorvan", "-platfrom", "xcb"} << Action::Refuse << false << "-platfrom";
        QTest::newRow("--help wins over --version")
            << QStringList {"zorvan", "--version", "--help"} << Action::Help << false << QString();
        QTest::newRow("a misspelt option")
            << QStringList {"zorvan", "--homes"} << Action::Refuse << false << "--homes";
        QTest::newRow("no value form")
            << QStringList {"zorvan", "--home=/tmp"} << Action::Refuse << false << "--home=/tmp";
        QTest::newRow("a file name")
            << QStringList {"zorvan", "Zorvan.ini"} << Action::Refuse << false << "Zorvan.ini";
        QTest::newRow("the first of two named, --home still seen")
            << QStringList {"zorvan", "--a", "--home", "--b"} << Action::Refuse << true << "--a";
        QTest::newRow("an empty argument")
            << QStringList {"zorvan", ""} << Action::Refuse << false << "";
        QTest::newRow("no program name at all")
            << QStringList {} << Action::Run << false << QString();
    }

    void commandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(Action, action);
        QFETCH(bool, home);
        QFETCH(QString, refused);
        const StartOptions options = StartOptions::parse(arguments);
        QCOMPARE(options.action, action);
        QCOMPARE(options.home, home);
        QCOMPARE(options.refused, refused);
        QCOMPARE(options.refused.isNull(), refused.isNull());
    }

    // --language names the interface's language for the run, as a separate word or after "=".
    void language_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("language"); // -1 for none
        QTest::addColumn<QString>("refused");
        QTest::newRow("none") << QStringList {"zorvan"} << -1 << QString();
        QTest::newRow("sk") << QStringList {"zorvan", "--language", "sk"} << 1 << QString();
        QTest::newRow("en with =, beside --home")
            << QStringList {"zorvan", "--home", "--language=en"} << 2 << QString();
        QTest::newRow("cs") << QStringList {"zorvan", "--language", "cs"} << 0 << QString();
        QTest::newRow("the last wins")
            << QStringList {"zorvan", "--language", "sk", "--language", "cs"} << 0 << QString();
        QTest::newRow("a language it does not speak")
            << QStringList {"zorvan", "--language", "de"} << -1 << "--language de";
        QTest::newRow("= and nothing")
            << QStringList {"zorvan", "--language="} << -1 << "--language=";
        QTest::newRow("no value") << QStringList {"zorvan", "--language"} << -1 << "--language";
    }

    void language()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, language);
        QFETCH(QString, refused);
        const StartOptions options = StartOptions::parse(arguments);
        QCOMPARE(options.language ? int(*options.language) : -1, language);
        QCOMPARE(options.refused, refused);
        QCOMPARE(options.action, refused.isNull() ? Action::Run : Action::Refuse);
    }

    void answers_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("says");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("run says nothing") << QStringList {"zorvan", "--home"} << QString() << 0;
        QTest::newRow("help names --home") << QStringList {"zorvan", "--help"}
                                           << "  --home     nastavení a log v domovské složce" << 0;
        QTest::newRow("version") << QStringList {"zorvan", "--version"}
                                 << "Zorvan " ZORVAN_VERSION_STRING "\n"
                                 << 0;
        QTest::newRow("refusal names the argument")
            << QStringList {"zorvan", "--sk"}
            << "zorvan: neznámý argument „--sk“ (zorvan --help vypíše nápovědu)\n"
            << 2;
    }

    void answers()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, says);
        QFETCH(int, exitCode);
        const StartOptions options = StartOptions::parse(arguments);
        if (says.isEmpty())
            QVERIFY(options.answerText().isEmpty());
        else
            QVERIFY2(options.answerText().contains(says), qPrintable(options.answerText()));
        QCOMPARE(options.exitCode(), exitCode);
    }

    void homeBecomesTheCurrentDirectory()
    {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        const auto options = StartOptions::parse({"zorvan", "--home"});
        QCOMPARE(options.enterDirectory(home.path()), QString());
        QCOMPARE(QDir::current().canonicalPath(), QDir(home.path()).canonicalPath());
    }

    void withoutHomeTheProgramStaysWhereStarted()
    {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        QCOMPARE(StartOptions::parse({"zorvan"}).enterDirectory(home.path()), QString());
        QCOMPARE(QDir::currentPath(), m_started);
    }

    // A home that cannot be entered: the program stays where it was started and says where its
    // files go, instead of failing silently or refusing to start.
    void missingHomeIsReported_data()
    {
        QTest::addColumn<QString>("home");
        QTest::newRow("no such folder") << QDir::tempPath() + "/zorvan-no-such-home";
        QTest::newRow("no home at all") << QString();
    }

    // HOME unset or empty is no home: not the root folder, where Qt's homePath() would lead.
    void homeFromTheEnvironment()
    {
        const QByteArray before = qgetenv("HOME");
        qunsetenv("HOME");
        QCOMPARE(StartOptions::homePath(), QString());
        qputenv("HOME", "");
        QCOMPARE(StartOptions::homePath(), QString());
        const QString said = StartOptions::parse({"zorvan", "--home"}).enterDirectory({});
        QVERIFY2(said.contains(QStringLiteral("HOME")), qPrintable(said));
        QCOMPARE(QDir::currentPath(), m_started);
        qputenv("HOME", "/somewhere");
        QCOMPARE(StartOptions::homePath(), QStringLiteral("/somewhere"));
        qputenv("HOME", before);
    }

    void missingHomeIsReported()
    {
        QFETCH(QString, home);
        const QString said = StartOptions::parse({"zorvan", "--home"}).enterDirectory(home);
        QCOMPARE(QDir::currentPath(), m_started);
        if (!home.isEmpty())
            QVERIFY2(said.contains(QStringLiteral("„%1“").arg(home)), qPrintable(said));
        QVERIFY2(said.contains(QStringLiteral("„%1“").arg(m_started)), qPrintable(said));
    }
};

QTEST_GUILESS_MAIN(TestStartOptions)
#include "tst_startoptions.moc"
