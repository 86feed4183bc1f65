#include "desktop.h"

#include <QDesktopServices>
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
    QMessageBox box(qicon, title, text, QMessageBox::Ok, parent);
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
