#include "windows1250.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>

namespace {

// One conversion descriptor for one call; iconv keeps its state in it.
class Converter
{
public:
    Converter(const char *to, const char *from)
        : m_cd(iconv_open(to, from))
    { }
    ~Converter()
    {
        if (valid())
            iconv_close(m_cd);
    }
    Converter(const Converter &) = delete;
    Converter &operator=(const Converter &) = delete;

    bool valid() const { return m_cd != iconv_t(-1); }

    // Converts all of in; at each sequence iconv refuses, appends replacement and skips the
    // number of input bytes that skip() returns for the rest of the input.
    template <typename Skip>
    QByteArray run(QByteArrayView in, QByteArrayView replacement, Skip skip) const
    {
        QByteArray out;
        if (!valid())
            return out;
        out.reserve(in.size() * 3 + 4);
        char *inPtr = const_cast<char *>(in.data());
        size_t inLeft = size_t(in.size());
        char buffer[1024];
        while (inLeft > 0) {
            char *outPtr = buffer;
            size_t outLeft = sizeof buffer;
            const size_t rc = iconv(m_cd, &inPtr, &inLeft, &outPtr, &outLeft);
            out.append(buffer, qsizetype(outPtr - buffer));
            if (rc != size_t(-1) || errno == E2BIG)
                continue;
            // EILSEQ or EINVAL (a sequence cut off at the end): replace it and go on.
            out.append(replacement);
            const size_t n = std::min(inLeft, std::max<size_t>(1, skip(inPtr, inLeft)));
            inPtr += n;
            inLeft -= n;
            iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        }
        return out;
    }

private:
    iconv_t m_cd;
};

bool isAscii(QByteArrayView bytes)
{
    for (char c : bytes)
        if (uchar(c) >= 0x80)
            return false;
    return true;
}

} // namespace

namespace Windows1250 {

QString decode(QByteArrayView bytes)
{
    if (isAscii(bytes))
        return QString::fromLatin1(bytes.data(), bytes.size());
    const Converter toUtf8("UTF-8", "WINDOWS-1250");
    return QString::fromUtf8(
        toUtf8.run(bytes, "\xEF\xBF\xBD", [](const char *, size_t) { return size_t(1); }));
}

QByteArray encode(QStringView text)
{
    const QByteArray utf8 = text.toUtf8();
    if (isAscii(utf8))
        return utf8;
    const Converter fromUtf8("WINDOWS-1250", "UTF-8");
    // Skip the whole UTF-8 sequence of the refused character.
    return fromUtf8.run(utf8, "?", [](const char *p, size_t left) {
        size_t n = 1;
        while (n < left && (uchar(p[n]) & 0xC0) == 0x80)
            ++n;
        return n;
    });
}

} // namespace Windows1250
