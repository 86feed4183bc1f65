#include "testlog.h"

#include "platform/numbertext.h"
#include "platform/windows1250.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cmath>

namespace {

// The column output of a record: the position is the column the next character takes,
// counted from 1 in the current line.
class Columns
{
public:
    void text(const QString &t)
    {
        m_out += t;
        m_column += t.size();
    }
    void stop(int column)
    {
        if (m_column > column) {
            m_out += QLatin1String("\r\n");
            m_column = 1;
        }
        m_out += QString(column - m_column, QLatin1Char(' '));
        m_column = column;
    }
    QString end() { return m_out + QLatin1String("\r\n"); }

private:
    QString m_out;
    int m_column = 1;
};

// Neither a FIFO (opening it would block) nor a directory nor a file the user protected.
bool writable(const QString &path)
{
    const QFileInfo info(path);
    return !info.exists() || (info.isFile() && info.isWritable());
}

} // namespace

namespace TestLog {

QString path()
{
    return QDir::current().filePath(QStringLiteral("Zorvan.log"));
}

QString title()
{
    return QStringLiteral("Výsledky testování znalosti umístění prvků v periodické tabulce prvků");
}

QString dateText(const QDate &date, const QLocale &locale)
{
    // The locale's short Czech form has a two-digit year; the desktop writes it in full.
    if (locale.language() == QLocale::Czech)
        return locale.toString(date, QStringLiteral("d.M.yyyy"));
    return locale.toString(date, QLocale::ShortFormat);
}

QString numberItem(double value, const QLocale &locale)
{
    const QString digits = NumberText::significant(std::fabs(value), 15, locale);
    return (value < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + digits + QLatin1Char(' ');
}

QString resultLine(const Entry &e, const QLocale &locale)
{
    Columns c;
    c.text(dateText(e.date, locale));
    c.stop(22);
    c.text(QStringLiteral("Skóre: "));
    c.text(e.score);
    c.stop(37);
    c.text(QStringLiteral("čas:"));
    c.text(numberItem(double(e.seconds), locale));
    c.text(QStringLiteral("sec."));
    c.stop(51);
    c.text(numberItem(e.percentTenths / 10.0, locale));
    c.text(QStringLiteral("% správně"));
    c.stop(70);
    c.text(QStringLiteral("(Počet:"));
    c.text(numberItem(e.nBody, locale));
    c.text(QStringLiteral(", Dobře:"));
    c.text(e.dobre);
    c.text(QStringLiteral(", Špatně:"));
    c.text(e.spatne);
    c.text(QStringLiteral(")"));
    return c.end();
}

QByteArray resultBytes(const Entry &entry, const QLocale &locale)
{
    return Windows1250::encode(resultLine(entry, locale));
}

bool append(const QString &path, const Entry &entry, const QLocale &locale)
{
    if (!writable(path))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    const QByteArray bytes = resultBytes(entry, locale);
    const bool written = file.write(bytes) == bytes.size() && file.flush();
    file.close();
    return written && file.error() == QFileDevice::NoError;
}

bool clear(const QString &path)
{
    if (!writable(path))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = Windows1250::encode(title()) + "\r\n";
    if (file.write(bytes) != bytes.size())
        return false;
    return file.commit();
}

} // namespace TestLog
