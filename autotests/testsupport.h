#pragma once

// Shared fixtures of the widget tests: a fresh current directory, a desktop that records
// instead of showing dialogs, and the window shown (WindowFixture brings the three together).

#include "platform/desktop.h"
#include "platform/qttranslation.h"
#include "platform/vbcolor.h"
#include "settings/appearance.h"
#include "window/zorvan.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTranslator>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

// Switches the current directory to a new empty one for the lifetime of the object.
class TempCwd
{
public:
    TempCwd()
        : m_previous(QDir::currentPath())
    {
        QDir::setCurrent(m_dir.path());
    }
    ~TempCwd() { QDir::setCurrent(m_previous); }
    QString path() const { return m_dir.path(); }
    QString file(const QString &name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

// Qt's Czech texts installed as the program installs them, loaded at the first Qt text asked
// for, for the lifetime of the object: a write that fails on the way to a message must not be
// judged differently because the translation was loaded in between.
class CzechQtTexts
{
public:
    CzechQtTexts()
    {
        if (QtTranslation::installCzech(*QCoreApplication::instance()))
            m_translator = QCoreApplication::instance()->findChildren<QTranslator *>().last();
    }
    ~CzechQtTexts()
    {
        if (m_translator) {
            QCoreApplication::removeTranslator(m_translator);
            delete m_translator;
        }
    }
    bool installed() const { return m_translator != nullptr; }

private:
    QTranslator *m_translator = nullptr;
};

// The settings file of the current directory.
inline void writeIni(const QByteArray &content)
{
    QFile f(QStringLiteral("Zorvan.ini"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
}

inline QByteArray readIni()
{
    QFile f(QStringLiteral("Zorvan.ini"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Colours as a control's palette shows them.
// Makes a window the active one (or none, for nullptr), as a window manager does; the
// offscreen platform has none. Qt 6.5 deprecates the call for programs, not for this.
inline void activate(QWidget *w)
{
    if (w)
        w->activateWindow();
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QApplication::setActiveWindow(w);
    QT_WARNING_POP
    if (w)
        QTRY_VERIFY(w->isActiveWindow());
}

inline VbColor textColor(const QWidget *w)
{
    return fromQColor(w->palette().color(QPalette::WindowText));
}

inline VbColor background(const QWidget *w)
{
    return fromQColor(w->palette().color(QPalette::Window));
}

// What a control shows at `at` as it paints itself (grabbed, also offscreen).
inline VbColor shownColor(QWidget *w, QPoint at)
{
    return fromQColor(w->grab().toImage().pixelColor(at));
}

// The face of a push button: inside its bevel, clear of its caption.
inline VbColor buttonFace(QWidget *button)
{
    return shownColor(button, QPoint(2, 2));
}

// The field of an element cell: inside its border, below its symbol.
inline VbColor cellField(QWidget *cell)
{
    return shownColor(cell, QPoint(2, cell->height() - 3));
}

// Records message boxes, links and the choosers' openings; random numbers, the clock and what
// the choosers return come from the script.
class RecordingDesktop : public Desktop
{
public:
    struct Message
    {
        Icon icon;
        QString title;
        QString text;
    };
    QList<Message> messages;
    QList<QUrl> urls;
    // Runs while a message is "shown", to look at the window behind it.
    std::function<void(const Message &)> onMessage;
    QList<double> randoms; // taken from the front; 0 when used up
    std::function<double()> randomSource; // when set, used instead of the list
    QDateTime clock = QDateTime(QDate(2026, 12, 13), QTime(10, 0));
    qint64 monotonicMs = 0; // the monotonic clock; tests move it along with `clock`

    // The colour chooser as opened, and its answers: a colour, or nullopt for a cancel. Taken
    // from the front; a cancel when used up.
    struct ColorRequest
    {
        VbColor initial;
        std::array<VbColor, 16> custom;
    };
    QList<ColorRequest> colorRequests;
    QList<std::optional<VbColor>> colorAnswers;
    // The font chooser alike.
    QList<Appearance::FontChoice> fontRequests;
    QList<std::optional<Appearance::FontChoice>> fontAnswers;

    void message(QWidget *, Icon icon, const QString &title, const QString &text) override
    {
        messages.append({icon, title, text});
        if (onMessage)
            onMessage(messages.last());
    }
    // Questions asked, and their answers: true for Yes. Taken from the front; Yes when used up.
    QList<Message> questions;
    QList<bool> questionAnswers;
    bool question(QWidget *, const QString &title, const QString &text) override
    {
        questions.append({Icon::NoIcon, title, text});
        return questionAnswers.isEmpty() || questionAnswers.takeFirst();
    }
    double random() override
    {
        if (randomSource)
            return randomSource();
        return randoms.isEmpty() ? 0.0 : randoms.takeFirst();
    }
    std::optional<VbColor> chooseColor(
        QWidget *, VbColor initial, const std::array<VbColor, 16> &custom) override
    {
        colorRequests.append({initial, custom});
        return colorAnswers.isEmpty() ? std::nullopt : colorAnswers.takeFirst();
    }
    std::optional<Appearance::FontChoice> chooseFont(
        QWidget *, const Appearance::FontChoice &initial) override
    {
        fontRequests.append(initial);
        return fontAnswers.isEmpty() ? std::nullopt : fontAnswers.takeFirst();
    }
    // The file chooser for saving as opened (title, proposed path, filters, the filter
    // selected), and its answers: a path, or an empty string for a cancel. Taken from the
    // front; a cancel when used up. The filter selected is left as it was.
    struct SaveRequest
    {
        QString title;
        QString proposed;
        QString filters;
        QString filter;
    };
    QList<SaveRequest> saveRequests;
    QStringList saveAnswers;
    // The print dialog alike: the page it was opened with, and its answers: a PDF file to print
    // to, or an empty string for a cancel.
    QList<QPageLayout> printRequests;
    QStringList printAnswers;

    QString chooseSaveFile(QWidget *, const QString &title, const QString &proposed,
        const QString &filters, QString *filter) override
    {
        saveRequests.append({title, proposed, filters, filter ? *filter : QString()});
        return saveAnswers.isEmpty() ? QString() : saveAnswers.takeFirst();
    }
    bool setUpPrinter(QWidget *, QPrinter &printer) override
    {
        printRequests.append(printer.pageLayout());
        const QString file = printAnswers.isEmpty() ? QString() : printAnswers.takeFirst();
        if (file.isEmpty())
            return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        return true;
    }
    // The file chooser for opening as opened (its folder), and its answers: the paths chosen,
    // or an empty list for a cancel. Taken from the front; a cancel when used up.
    QStringList openRequests;
    QList<QStringList> openAnswers;
    QStringList chooseOpenFiles(
        QWidget *, const QString &, const QString &folder, const QString &) override
    {
        openRequests.append(folder);
        return openAnswers.isEmpty() ? QStringList() : openAnswers.takeFirst();
    }
    QDateTime now() override { return clock; }
    qint64 elapsedMs() override { return monotonicMs; }
    void openUrl(const QUrl &url) override { urls.append(url); }

    // Installs a fresh recorder as the desktop and returns it (owned by Desktop).
    static RecordingDesktop *install()
    {
        auto *d = new RecordingDesktop;
        Desktop::setInstance(d);
        return d;
    }
};

// What every window test starts from: a fresh current folder (settings and log live there), a
// recording desktop and, when asked, the window shown. A test class derives from it after
// QObject, calls setUp() in init() and tearDown() in cleanup().
class WindowFixture
{
public:
    std::unique_ptr<TempCwd> cwd;
    RecordingDesktop *desktop = nullptr;
    std::unique_ptr<Zorvan> w;

    void setUp()
    {
        cwd = std::make_unique<TempCwd>();
        desktop = RecordingDesktop::install();
    }
    // A new window in `w`, shown; false if the window system never exposed it.
    bool showWindow()
    {
        w = std::make_unique<Zorvan>();
        w->show();
        return QTest::qWaitForWindowExposed(w.get());
    }
    // The same, waiting until the window is the active one (it has the keyboard).
    bool showActiveWindow()
    {
        w = std::make_unique<Zorvan>();
        w->show();
        return QTest::qWaitForWindowActive(w.get());
    }
    // The window first, while the folder it writes to still exists.
    void tearDown()
    {
        w.reset();
        cwd.reset();
    }
};
