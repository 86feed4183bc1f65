#pragma once

#include <QObject>

class Board;

// The language of the national names, Czech or Slovak: the cell tooltips, NazevPrvku and the
// name box of the names panel. The Board keeps the language in force (slovakNames); the menu's
// caption, which names the other language, follows it. The names panel's flag and the
// configuration heading follow through languageSwitched, which the window connects.
class NameLanguage : public QObject
{
    Q_OBJECT
public:
    explicit NameLanguage(Board &board);

    bool slovakInForce() const;

    // The language item: switches to the other language.
    void mnuLang_Click();
    // The table changed to or from 118 elements: Ds…Og take their names in force. Follows the
    // Board's editionChanged.
    void renewNames();

    // The start-up switch: puts the language into the tooltips and fills NazevPrvku.
    void start(bool slovak);

Q_SIGNALS:
    // The names in force changed (NazevPrvku is filled already).
    void languageSwitched(bool slovak);

private:
    void setTooltips(bool slovak);
    void updateNameBox(bool slovak);

    Board &b;
};
