#include "answerlog.h"

#include "platform/desktop.h"

#include <QCoreApplication>
#include <QDir>

namespace AnswerLog {

void record(QWidget *window, const AnswerRecord::Answer &answer)
{
    static bool told = false;
    const QString path = AnswerRecord::path();
    if (AnswerRecord::append(path, answer)) {
        told = false;
        return;
    }
    if (told)
        return;
    told = true;
    Desktop::instance().message(window, Desktop::Icon::Warning,
        QCoreApplication::translate("AnswerLog", "Upozornění"),
        QCoreApplication::translate("AnswerLog",
            "Do souboru odpovědí\n%1\nnelze zapsat. Odpovědi se v něm nezaznamenávají.")
            .arg(QDir::toNativeSeparators(path)));
}

} // namespace AnswerLog
