#pragma once

// The window's menu bar, its items named as the program names them:
//
//   Názvy prvků  Elektronová konfigurace  Ox. čísla  Mr  Vlastnosti   the mode items
//   Test ▸        umístění v tabulce, hodina pravdy (ČT), Přehled znalostí   the tests' items
//   Nastavení ▸   Písmo, Barvy ▸ (six roles), Log testu, Vymazat log, Označení skupin ▸
//                 (IUPAC, IUPAC starý, CAS), Tabulka 118 prvků (IUPAC 2024), the hidden
//                 Slovenské názvy, Jazyk / Language ▸ (Čeština, Slovenčina, English, each
//                 named in itself); the window adds Zvětšení ▸ (the zoom's), ─── Tisk… Ctrl+P,
//                 Uložit jako obrázek… Ctrl+Shift+S (the printout's)
//   -> CZ / -> SK  O autorovi
//
// The window builds it and connects the items; a helper that reads an item (the log's check
// mark, the notation in force) is handed that one item in its constructor.

#include "catalogue/groupnotation.h"
#include "platform/uilanguage.h"

#include <QCoreApplication>
#include <QString>

class QAction;
class QMainWindow;
class QMenu;

struct Menu
{
    Q_DECLARE_TR_FUNCTIONS(Menu)
public:
    QAction *mnuNazvy = nullptr, *mnuEln = nullptr, *mnuOx = nullptr, *mnuMr = nullptr,
            *mnuVl = nullptr;
    QMenu *mnuTest = nullptr;
    QAction *mnuPoz = nullptr, *mnuCT = nullptr, *mnuPrehled = nullptr;
    QMenu *mnuOptions = nullptr;
    QAction *mnuPismo = nullptr;
    QMenu *mnuBarvy0 = nullptr;
    QAction *mnuBarvyBgr = nullptr, *mnuBarvyClick = nullptr, *mnuBarvyTemp = nullptr,
            *mnuBarvy = nullptr, *mnuBarvaZn = nullptr, *mnuBarvaP = nullptr;
    QAction *mnuLog = nullptr, *mnuLogClear = nullptr;
    QMenu *mnuGr = nullptr;
    QAction *mnuIUPAC = nullptr, *mnuIUPAC_old = nullptr, *mnuCAS = nullptr;
    QAction *mnuPrvky = nullptr; // checked: the table of 118 elements
    QAction *mnuSK = nullptr; // never visible or enabled: the language's check mark
    QMenu *mnuJazyk = nullptr;
    QAction *mnuCestina = nullptr, *mnuSlovencina = nullptr, *mnuEnglish = nullptr;
    QAction *mnuLang = nullptr;
    QAction *mnuAutor = nullptr;

    // Fills the window's menu bar with the items above, unconnected.
    void build(QMainWindow &window);
    // The language's item alone carries the check mark.
    void checkInterfaceLanguage(UiLanguage::Language l) const;
    // The notation's item alone carries the check mark; none, no item.
    void checkNotation(std::optional<GroupNotation::Notation> n) const;
};
