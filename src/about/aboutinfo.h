#pragma once

#include <QString>
#include <QUrl>

// What the About dialog tells: the product, its version, the terms, the owners, and the two
// addresses. The addresses come from the build (ZORVAN_HOMEPAGE, ZORVAN_AUTHOR_EMAIL in the
// top CMakeLists.txt), so a packager sets them in one place.
namespace AboutInfo {

struct Version
{
    int major = 0;
    int minor = 0;
    int patch = 0;
};
Version buildVersion();

// Major, a full stop, then minor and revision written together: 1.2.3 reads "1.23".
QString versionText(const Version &v);

QString productName(); // "Zorvan", also the short name in the mail subject
QString pageAddress();
QString pageHost();
QString mailAddress();

// The texts of the dialog.
QString frameCaption(const Version &v); // " Zorvan  1.00"
QString infoText(); // the tool it was made with and the platform, two lines
QString statusText(); // the terms of use
QString authorText(); // the owners, then the city and country after 24 blanks
// The two link boxes: a label, blanks, and the address from a fixed column.
constexpr int UrlAddressStart = 18;
constexpr int EmailAddressStart = 19;
QString urlBoxText();
QString emailBoxText();
QString urlTooltip();
QString emailTooltip();

// A new mail to the author: the subject names the program and its version and the body is
// the page address. Every part is percent-encoded, so no character of an address or of the
// version can add a header or end the link.
QUrl mailLink(const Version &v);

// The atom shows frames 1…7; the one after `a`, or `a` itself when it is none of them.
int nextFrame(int a);

} // namespace AboutInfo
