#include "answerlog.h"

#include "platform/desktop.h"

#include <QCoreApplication>
#include <QDir>

namespace AnswerLog {

void record(QWidget *window, const AnswerRecord::Answer &answer)
{
    static QString told; // the file last warned of, until a write goes through
    const QString path = AnswerRecord::path();
    if (AnswerRecord::append(path, answer)) {
        told.clear();
        return;
    }
    if (told == path)
        return;
    told = path;
    Desktop::instance().message(window, Desktop::Icon::Warning,
        QCoreApplication::translate("AnswerLog", "Upozornění"),
        QCoreApplication::translate("AnswerLog",
            "Do souboru odpovědí\n%1\nnelze zapsat. Odpovědi se v něm nezaznamenávají.")
            .arg(QDir::toNativeSeparators(path)));
}

} // namespace AnswerLog
