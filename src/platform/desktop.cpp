#include "desktop.h"

#include "platform/fontchooser.h"
#include "platform/paper.h"

#include <QColorDialog>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QRandomGenerator>
#include <QSettings>

#include <memory>

namespace {
std::unique_ptr<Desktop> &current()
{
    static std::unique_ptr<Desktop> d;
    return d;
}

// Qt's colour dialog keeps its custom colours in Qt's own settings file in the user's folder
// (QtProject.conf) whenever a dialog goes, and reads them back at the first opening. The
// program keeps only its own two files and builds the palette anew at every opening, so Qt's
// user settings are pointed, once, at a path under which no file can be made: reading finds
// nothing and writing fails without a word.
void keepQtSettingsToItself()
{
    static const bool pointed = [] {
        for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(format, QSettings::UserScope, QStringLiteral("/dev/null"));
        return true;
    }();
    Q_UNUSED(pointed);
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

bool Desktop::question(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::No); // Enter pressed in haste keeps things as they are
    return box.exec() == QMessageBox::Yes;
}

std::optional<VbColor> Desktop::chooseColor(
    QWidget *parent, VbColor initial, const std::array<VbColor, 16> &custom)
{
    // Qt's grid of custom colours fills its two rows column by column; placed so, entry i
    // shows in row i / 8, column i % 8, each role above its partner. Set anew for every
    // opening: what the user did to them last time is gone.
    keepQtSettingsToItself();
    for (int i = 0; i < 16; ++i)
        QColorDialog::setCustomColor((i % 8) * 2 + i / 8, toQColor(custom[size_t(i)]));
    // Qt's own dialog: a desktop's native one would not show the custom colours.
    QColorDialog dialog(toQColor(initial), parent);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return fromQColor(dialog.selectedColor());
}

std::optional<FontChoices::FontChoice> Desktop::chooseFont(
    QWidget *parent, const FontChoices::FontChoice &initial)
{
    FontChooser dialog(parent);
    dialog.setChoice(initial);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.choice();
}

QString Desktop::chooseSaveFile(QWidget *parent, const QString &title, const QString &proposed,
    const QString &filters, QString *filter)
{
    // Qt's own dialog, in Czech as Qt's other texts; it keeps its history in Qt's settings,
    // which go nowhere (keepQtSettingsToItself()).
    keepQtSettingsToItself();
    QFileDialog dialog(parent, title, proposed, filters);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // A name typed bare takes the extension of the filter in force ("*.pdf" gives "pdf").
    const auto takeSuffix = [&dialog](const QString &filter) {
        const qsizetype star = filter.indexOf(QLatin1String("*."));
        const qsizetype end = filter.indexOf(QLatin1Char(')'), star);
        if (star >= 0 && end > star)
            dialog.setDefaultSuffix(filter.mid(star + 2, end - star - 2));
    };
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, takeSuffix);
    if (filter && !filter->isEmpty())
        dialog.selectNameFilter(*filter);
    // The proposed name again: selecting a filter may have put its extension on it.
    dialog.selectFile(QFileInfo(proposed).fileName());
    takeSuffix(dialog.selectedNameFilter());
    const bool chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    if (filter)
        *filter = dialog.selectedNameFilter();
    return chosen ? dialog.selectedFiles().constFirst() : QString();
}

namespace {

// Open takes a folder picked in the list as the choice instead of going into it.
class OpenDialog : public QFileDialog
{
public:
    using QFileDialog::QFileDialog;

protected:
    void accept() override
    {
        const QStringList chosen = selectedFiles();
        if (chosen.size() == 1 && QFileInfo(chosen.constFirst()).isDir()
            && QFileInfo(chosen.constFirst()) != QFileInfo(directory().absolutePath())) {
            m_folder = chosen.constFirst();
            done(QDialog::Accepted);
            return;
        }
        QFileDialog::accept();
    }

public:
    QString m_folder;
};

} // namespace

QStringList Desktop::chooseOpenFiles(
    QWidget *parent, const QString &title, const QString &folder, const QString &filters)
{
    keepQtSettingsToItself();
    OpenDialog dialog(parent, title, folder, filters);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    if (!dialog.m_folder.isEmpty())
        return {dialog.m_folder};
    return dialog.selectedFiles();
}

bool Desktop::setUpPrinter(QWidget *parent, QPrinter &printer)
{
    keepQtSettingsToItself();
    Paper *paper = Paper::instance(); // the printer came from there, so it is loaded
    return paper && paper->printDialog(parent, printer);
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
