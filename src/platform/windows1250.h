#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// Windows-1250, the 8-bit code page of the files the program shares with its users (the
// settings file, the test log). The conversion is the C library's iconv.
namespace Windows1250 {

// A byte that the code page leaves undefined becomes U+FFFD; the rest of the text survives.
QString decode(QByteArrayView bytes);

// A character that the code page lacks becomes '?', as the desktop's own conversion does.
QByteArray encode(QStringView text);

} // namespace Windows1250
