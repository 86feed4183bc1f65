#include "qttranslation.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>
#include <atomic>
#include <mutex>
#include <vector>

namespace QtTranslation {

namespace {

std::atomic<bool> qtTextsRead = false;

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
        // The program's own texts are asked for too, every one the window makes at start;
        // Qt's texts are all in the contexts of its classes (Q…) but for its tab bar's
        // close button.
        if (!context || (context[0] != 'Q' && qstrcmp(context, "CloseButton") != 0))
            return {};
        // Qt may ask from more than one thread at a time. A missing file leaves Qt's English
        // texts, which is all a failed load could fall back to anyway.
        std::call_once(m_loaded, [this] {
            (void)m_translator.load(m_file);
            qtTextsRead = true;
        });
        return m_translator.translate(context, sourceText, disambiguation, n);
    }

private:
    const QString m_file;
    mutable std::once_flag m_loaded;
    mutable QTranslator m_translator;
};

// What install() and installCzech() put on the application, taken off by the next install().
std::vector<QPointer<QTranslator>> &installed()
{
    static std::vector<QPointer<QTranslator>> list;
    return list;
}

UiLanguage::Language inForce = UiLanguage::Language::Czech;

bool installQtBase(QCoreApplication &app, const QString &language)
{
    const QString file = QLibraryInfo::path(QLibraryInfo::TranslationsPath)
        + QStringLiteral("/qtbase_%1.qm").arg(language);
    if (!QFile::exists(file))
        return false;
    auto *t = new LazyTranslator(file, &app);
    installed().emplace_back(t);
    return QCoreApplication::installTranslator(t);
}

} // namespace

bool installCzech(QCoreApplication &app)
{
    return installQtBase(app, QStringLiteral("cs"));
}

bool install(QCoreApplication &app, UiLanguage::Language language)
{
    for (const QPointer<QTranslator> &t : installed()) {
        if (t) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
    }
    installed().clear();
    inForce = language;
    const QString key = UiLanguage::key(language);
    installQtBase(app, key);
    if (language == UiLanguage::Language::Czech)
        return true;
    auto *own = new QTranslator(&app);
    if (!own->load(QStringLiteral(":/i18n/zorvan_%1.qm").arg(key))) {
        delete own;
        return false;
    }
    installed().emplace_back(own);
    return QCoreApplication::installTranslator(own);
}

UiLanguage::Language current()
{
    return inForce;
}

bool qtTextsLoaded()
{
    return qtTextsRead;
}

} // namespace QtTranslation
