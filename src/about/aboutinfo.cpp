#include "aboutinfo.h"

#include "version.h"

#include <QCoreApplication>

namespace AboutInfo {

Version buildVersion()
{
    return {ZORVAN_VERSION_MAJOR, ZORVAN_VERSION_MINOR, ZORVAN_VERSION_PATCH};
}

QString versionText(const Version &v)
{
    return QStringLiteral("%1.%2%3").arg(v.major).arg(v.minor).arg(v.patch);
}

QString productName()
{
    return QStringLiteral("Zorvan");
}

QString pageAddress()
{
    return QStringLiteral(ZORVAN_HOMEPAGE);
}

QString pageHost()
{
    return QUrl(pageAddress()).host();
}

QString mailAddress()
{
    return QStringLiteral(ZORVAN_AUTHOR_EMAIL);
}

QString frameCaption(const Version &v)
{
    return QLatin1Char(' ') + productName() + QStringLiteral("  ") + versionText(v);
}

QString infoText()
{
    return QCoreApplication::translate(
        "AboutInfo", "Vytvořeno v C++17 s knihovnou Qt 6\npro 64bitový Linux");
}

QString statusText()
{
    return QCoreApplication::translate("AboutInfo", "Zdarma pro výuku ve školách i doma");
}

QString authorText()
{
    // The place stands under the names, indented as the box was drawn.
    return QCoreApplication::translate("AboutInfo",
        "© 2026 autoři programu Zorvan\n"
        "%1Praha, Česká republika")
        .arg(QString(24, QLatin1Char(' ')));
}

QString urlBoxText()
{
    return QStringLiteral("URL").leftJustified(UrlAddressStart, QLatin1Char(' ')) + pageAddress();
}

QString emailBoxText()
{
    return QStringLiteral("E-mail").leftJustified(EmailAddressStart, QLatin1Char(' '))
        + mailAddress();
}

QString urlTooltip()
{
    return QCoreApplication::translate("AboutInfo", " Navštivte %1 ").arg(pageHost());
}

QString emailTooltip()
{
    return QCoreApplication::translate("AboutInfo", " Send Email to Author ");
}

QUrl mailLink(const Version &v)
{
    const QByteArray subject = (productName() + QStringLiteral(" vz. ") + versionText(v)).toUtf8();
    const QByteArray link = "mailto:" + QUrl::toPercentEncoding(mailAddress(), "@") + "?subject="
        + QUrl::toPercentEncoding(subject) + "&body=" + QUrl::toPercentEncoding(pageAddress());
    return QUrl::fromEncoded(link, QUrl::StrictMode);
}

int nextFrame(int a)
{
    if (a < 1 || a > 7)
        return a;
    return a % 7 + 1;
}

} // namespace AboutInfo
