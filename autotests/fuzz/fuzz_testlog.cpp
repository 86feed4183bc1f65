// libFuzzer target of the test log's line writer: any score text, counts, durations and dates.
// The sanitizers catch memory faults; the checks catch a line that is not one CR LF record in
// the 8-bit code page, or an append that wrote something else than that line.

#include "platform/windows1250.h"
#include "quizzes/testlog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

void require(bool ok, const char *what)
{
    if (!ok) {
        std::fprintf(stderr, "fuzz_testlog: %s\n", what);
        std::abort();
    }
}

// Reads the input front to back; past its end everything is zero.
struct Reader
{
    const uint8_t *data;
    size_t size;
    size_t at = 0;
    template <typename T> T take()
    {
        T v {};
        const size_t n = std::min(sizeof(T), size - std::min(size, at));
        std::memcpy(&v, data + at, n);
        at += sizeof(T);
        return v;
    }
    QString text()
    {
        const int length = take<uint8_t>() % 40;
        QString s;
        for (int i = 0; i < length; ++i)
            s += QChar(take<char16_t>());
        return s;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QLocale locales[] = {QLocale(QLocale::Czech, QLocale::CzechRepublic), QLocale::c(),
        QLocale(QLocale::German, QLocale::Germany)};
    static const QString log = QDir::temp().filePath(
        QStringLiteral("fuzz_testlog_%1.log").arg(QCoreApplication::applicationPid()));

    Reader in {data, size};
    TestLog::Entry e;
    e.date = QDate::fromJulianDay(in.take<qint32>());
    e.score = in.text();
    e.seconds = in.take<qint64>();
    e.percentTenths = in.take<int>();
    e.nBody = in.take<int>();
    e.dobre = in.text();
    e.spatne = in.text();
    const QLocale &locale = locales[in.take<uint8_t>() % 3];

    const QString line = TestLog::resultLine(e, locale);
    const QByteArray bytes = TestLog::resultBytes(e, locale);
    require(line.endsWith(QLatin1String("\r\n")), "line without CR LF");
    require(bytes == Windows1250::encode(line), "bytes are not the line in the code page");
    // Every line break the writer makes is a CR LF pair. (The texts it is given are the
    // program's own numbers and captions, which hold no line breaks.)
    const auto plain = [](const QString &t) {
        return !t.contains(QLatin1Char('\r')) && !t.contains(QLatin1Char('\n'));
    };
    if (plain(e.score) && plain(e.dobre) && plain(e.spatne))
        require(
            bytes.count('\r') == bytes.count("\r\n") && bytes.count('\n') == bytes.count("\r\n"),
            "a lone CR or LF in the log");

    QFile::remove(log);
    require(TestLog::append(log, e, locale), "append failed");
    require(TestLog::append(log, e, locale), "second append failed");
    require(QFileInfo(log).size() == 2 * bytes.size(), "append wrote something else");
    return 0;
}
