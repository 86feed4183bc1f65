#include "qttranslation.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QTranslator>
#include <mutex>

namespace QtTranslation {

namespace {

// Qt asks its translators only when it shows one of its own texts: a message box, the colour
// chooser, a text box's context menu. The first start shows none, so the translation (170 kB)
// is loaded at the first question, not before.
class LazyTranslator : public QTranslator
{
public:
    explicit LazyTranslator(QString file, QObject *parent)
        : QTranslator(parent)
        , m_file(std::move(file))
    { }

    bool isEmpty() const override { return false; }

    QString translate(const char *context, const char *sourceText,
        const char *disambiguation = nullptr, int n = -1) const override
    {
        // Qt asks for the writing direction whenever a translator comes or goes; Czech runs
        // left to right, and the answer needs no file.
        if (qstrcmp(sourceText, "QT_LAYOUT_DIRECTION") == 0
            && qstrcmp(context, "QGuiApplication") == 0)
            return QStringLiteral("LTR");
        // The program's own texts ask every translator too, from the first menu on; Qt's own
        // are in its classes' contexts (and its tab bar's close button).
        if (!isQtContext(context))
            return QString();
        // Qt may ask from more than one thread at a time. A missing file leaves Qt's English
        // texts, which is all a failed load could fall back to anyway.
        std::call_once(m_loaded, [this] { (void)m_translator.load(m_file); });
        return m_translator.translate(context, sourceText, disambiguation, n);
    }

private:
    static bool isQtContext(const char *context)
    {
        return context && (context[0] == 'Q' || qstrcmp(context, "CloseButton") == 0);
    }

    const QString m_file;
    mutable std::once_flag m_loaded;
    mutable QTranslator m_translator;
};

} // namespace

bool installCzech(QCoreApplication &app)
{
    const QString file
        = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_cs.qm");
    if (!QFile::exists(file))
        return false;
    return QCoreApplication::installTranslator(new LazyTranslator(file, &app));
}

} // namespace QtTranslation
