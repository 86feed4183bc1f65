#pragma once

#include <QDateTime>
#include <QString>
#include <QUrl>

class QWidget;

// Everything that would stop a test or reach outside the process: message boxes, the random
// source, the clock and opening links. The program uses the real desktop; tests install a
// recorder with Desktop::setInstance().
class Desktop
{
public:
    enum class Icon { Information, Warning, Critical, NoIcon };

    virtual ~Desktop();

    // A modal message box with one OK button.
    virtual void message(QWidget *parent, Icon icon, const QString &title, const QString &text);
    // A uniform number in [0, 1).
    virtual double random();
    virtual QDateTime now();
    // A monotonic clock in milliseconds for measuring durations: it never jumps with the wall
    // clock (midnight, a clock set back). Only differences mean anything.
    virtual qint64 elapsedMs();
    // Opens a web page or a mail address in the user's programs; failures are ignored.
    virtual void openUrl(const QUrl &url);

    static Desktop &instance();
    // Takes ownership; nullptr restores the real desktop.
    static void setInstance(Desktop *desktop);
};
