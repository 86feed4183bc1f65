#pragma once

#include <QObject>

class Board;
class QAction;

// The language of the national names, Czech or Slovak: the cell tooltips, NazevPrvku and the
// name box of the names panel. After start-up the caption of mnuLang alone tells the language
// in force: it names the other one. The names panel's flag and the configuration heading
// follow through languageSwitched, which the window connects.
class NameLanguage : public QObject
{
    Q_OBJECT
public:
    NameLanguage(Board &board, QAction *mnuLang, QAction *mnuSK);

    bool slovakInForce() const;

    // The language item: switches to the language its caption names.
    void mnuLang_Click();
    // The table changed to or from 118 elements: Ds…Og take their names in force.
    void renewNames();

    // The start-up switch: puts the language opposite to mnuSK's check mark into the tooltips,
    // turns the mark over and fills NazevPrvku. mnuLang's caption must already name the other
    // language.
    void mnuSK_Click();

Q_SIGNALS:
    // The names in force changed (NazevPrvku is filled already).
    void languageSwitched(bool slovak);

private:
    void setTooltips(bool slovak);
    void updateNameBox(bool slovak);

    Board &b;
    QAction *m_mnuLang;
    QAction *m_mnuSK;
};
