#pragma once

#include "platform/fontchoice.h"
#include "platform/vbcolor.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <array>
#include <optional>

class QPrinter;
class QWidget;

// Everything that would stop a test or reach outside the process: message boxes, the colour
// and font choosers, the file chooser and the print dialog, the random source, the clock and
// opening links. The program uses the real
// desktop; tests install a recorder with Desktop::setInstance().
class Desktop
{
public:
    enum class Icon { Information, Warning, Critical, NoIcon };

    virtual ~Desktop();

    // A modal message box with one OK button.
    virtual void message(QWidget *parent, Icon icon, const QString &title, const QString &text);
    // A modal question with the buttons Yes and No, No the default; true for Yes.
    virtual bool question(QWidget *parent, const QString &title, const QString &text);
    // The colour chooser, modal to `parent`, opened at `initial` with the 16 custom colours
    // (entry 0 at the top left, 0–7 the first row, 8–15 the second); the colour confirmed, or
    // nothing on a cancel.
    virtual std::optional<VbColor> chooseColor(
        QWidget *parent, VbColor initial, const std::array<VbColor, 16> &custom);
    // The cells' font chooser, modal to `parent`: scalable faces of 6 to 12 points, opened at
    // `initial`; the font confirmed, or nothing on a cancel.
    virtual std::optional<FontChoices::FontChoice> chooseFont(
        QWidget *parent, const FontChoices::FontChoice &initial);
    // The file chooser for saving, modal to `parent`, opened at `proposed` (a folder and a
    // name) with `filters` ("Obrázek PNG (*.png);;…") and the filter `*filter` selected (the
    // first when null or empty); a name typed without an extension takes the one of the filter
    // in force, and a file that exists is replaced only when the user says so. The path
    // chosen, or an empty string on a cancel; `*filter` takes the filter the user left.
    virtual QString chooseSaveFile(QWidget *parent, const QString &title, const QString &proposed,
        const QString &filters, QString *filter);
    // The file chooser for opening, modal to `parent`, opened in `folder` with `filters`: the
    // files chosen, or one folder chosen whole (picked and confirmed with the open button; a
    // double click goes into it). Empty on a cancel.
    virtual QStringList chooseOpenFiles(
        QWidget *parent, const QString &title, const QString &folder, const QString &filters);
    // The print dialog, modal to `parent`, opened with what `printer` holds; the user's
    // printer, pages and copies are set on it. False on a cancel.
    virtual bool setUpPrinter(QWidget *parent, QPrinter &printer);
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
