#include "answerrecord.h"

#include "platform/safewrite.h"

#include <QDir>
#include <QFileInfo>

namespace {

QByteArray flag(bool on)
{
    return on ? QByteArrayLiteral("1") : QByteArrayLiteral("0");
}

QByteArray optionalFlag(const std::optional<bool> &on)
{
    return on ? flag(*on) : QByteArray();
}

// Tenths of a second with a decimal comma: "4,2".
QByteArray tenths(qint64 ms)
{
    const qint64 t = std::max<qint64>(0, (ms + 50) / 100);
    return QByteArray::number(t / 10) + ',' + QByteArray::number(t % 10);
}

// A symbol is letters alone; anything else would break the line's fields.
QByteArray field(const QString &text)
{
    QByteArray out = text.toUtf8();
    out.replace(';', ' ').replace('\r', ' ').replace('\n', ' ').replace('"', ' ');
    return out;
}

} // namespace

namespace AnswerRecord {

QString fileName()
{
    return QStringLiteral("Zorvan-odpovedi.csv");
}

QString path()
{
    return QDir::current().filePath(fileName());
}

// The file's words (its header and the test names) are data, not the interface: the same in
// every language, so that files collected from several computers read alike. No tr() here.
QByteArray header()
{
    return QByteArrayLiteral("\xEF\xBB\xBF")
        + QStringLiteral("datum;čas;test;Z;značka;správně;kliknuto Z;kliknuto značka;název;"
                         "značka správně;místo;sekundy\r\n")
              .toUtf8();
}

QByteArray testWord(Test test)
{
    switch (test) {
    case Test::Placement:
        return QStringLiteral("umístění").toUtf8();
    case Test::Practice:
        return QStringLiteral("procvičování").toUtf8();
    case Test::Truth:
        return QByteArrayLiteral("hodina pravdy");
    }
    return {};
}

QByteArray line(const Answer &a)
{
    QByteArray out;
    out.reserve(96);
    out += a.when.date().toString(Qt::ISODate).toLatin1();
    out += ';';
    out += a.when.time().toString(QStringLiteral("HH:mm:ss")).toLatin1();
    out += ';';
    out += testWord(a.test);
    out += ';';
    out += QByteArray::number(a.asked);
    out += ';';
    out += field(a.askedSymbol);
    out += ';';
    out += flag(a.right);
    out += ';';
    out += a.clicked > 0 ? QByteArray::number(a.clicked) : QByteArray();
    out += ';';
    out += field(a.clickedSymbol);
    out += ';';
    out += optionalFlag(a.nameRight);
    out += ';';
    out += optionalFlag(a.symbolRight);
    out += ';';
    out += optionalFlag(a.placeRight);
    out += ';';
    out += tenths(a.milliseconds);
    out += "\r\n";
    return out;
}

bool append(const QString &path, const Answer &answer)
{
    // A file that is missing or was emptied starts with the header; one write either way, so a
    // failure leaves no header without its line.
    const QFileInfo info(path);
    const bool fresh = !info.exists() || info.size() == 0;
    return SafeWrite::append(path, fresh ? header() + line(answer) : line(answer));
}

bool clear(const QString &path)
{
    // No file is made where there was none: a log cleared with the answers never recorded
    // leaves nothing new behind.
    if (!QFileInfo::exists(path))
        return true;
    return SafeWrite::replace(path, QByteArrayView());
}

} // namespace AnswerRecord
