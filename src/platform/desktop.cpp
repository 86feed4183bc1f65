#include "desktop.h"

#include <QDesktopServices>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QRandomGenerator>

#include <memory>

namespace {
std::unique_ptr<Desktop> &current()
{
    static std::unique_ptr<Desktop> d;
    return d;
}
} // namespace

Desktop::~Desktop() = default;

void Desktop::message(QWidget *parent, Icon icon, const QString &title, const QString &text)
{
    const QMessageBox::Icon qicon = icon == Icon::Information ? QMessageBox::Information
        : icon == Icon::Warning                               ? QMessageBox::Warning
        : icon == Icon::Critical                              ? QMessageBox::Critical
                                                              : QMessageBox::NoIcon;
    // Texts break their lines with CR LF as the program writes them; the box wants LF alone.
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QMessageBox box(qicon, title, shown, QMessageBox::Ok, parent);
    box.exec();
}

double Desktop::random()
{
    return QRandomGenerator::global()->generateDouble();
}

QDateTime Desktop::now()
{
    return QDateTime::currentDateTime();
}

qint64 Desktop::elapsedMs()
{
    static const QElapsedTimer started = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return started.elapsed();
}

void Desktop::openUrl(const QUrl &url)
{
    QDesktopServices::openUrl(url);
}

Desktop &Desktop::instance()
{
    auto &d = current();
    if (!d)
        d = std::make_unique<Desktop>();
    return *d;
}

void Desktop::setInstance(Desktop *desktop)
{
    current().reset(desktop);
}
