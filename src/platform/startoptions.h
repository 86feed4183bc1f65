#pragma once

#include "platform/uilanguage.h"

#include <QString>
#include <QStringList>

// The command line:  zorvan [--home] [--language cs|sk|en] | --help | --version
// Zorvan keeps its settings (Zorvan.ini) and test log (Zorvan.log) in its current directory.
// A menu entry starts programs in no particular folder, so the menu's command adds --home, which
// moves the program to the user's home directory before anything reads the settings. Qt's own
// options (-platform, -display, …) are Qt's and passed over, so that the command line is judged
// whole before a display is opened; --help and --version answer whatever else stands beside
// them.
struct StartOptions
{
    enum class Action { Run, Help, Version, Refuse };
    Action action = Action::Run;
    bool home = false; // --home: work in the home directory
    // --language: the interface's language for this run, whatever the settings say
    std::optional<UiLanguage::Language> language;
    QString refused; // for Refuse: the first argument not understood

    // The arguments as main() receives them, the program's name first.
    static StartOptions parse(const QStringList &arguments);
    static QStringList arguments(int argc, char *argv[]);

    // The help, the version, or the refusal naming the argument; empty for Run.
    QString answerText() const;
    // 0 for Help and Version, 2 for a refused argument.
    int exitCode() const;
    // Prints answerText() (a refusal on stderr) and returns exitCode().
    int answer() const;

    // The home directory as the environment names it; empty when HOME is unset or empty.
    static QString homePath();

    // With --home, makes `homePath` the current directory. Empty when done or not asked; else a
    // message naming the directory (the program then stays where it was started).
    QString enterDirectory(const QString &homePath) const;
};
