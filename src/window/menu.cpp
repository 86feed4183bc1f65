#include "menu.h"

#include "platform/look.h"

#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenuBar>

void Menu::build(QMainWindow &window)
{
    QMenuBar *bar = window.menuBar();
    const QFont menuFont = Look::font(QStringLiteral("Tahoma"), 8); // the bar fits the window
    bar->setFont(menuFont);
    const auto item = [&window](const QString &caption, const char *name) {
        auto *a = new QAction(caption, &window);
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    const auto submenu = [bar](QMenu *parent, const QString &caption, const char *name) {
        QMenu *m = parent ? parent->addMenu(caption) : bar->addMenu(caption);
        m->setFont(bar->font()); // the drop-downs in the bar's type
        m->setObjectName(QString::fromLatin1(name));
        m->menuAction()->setObjectName(QString::fromLatin1(name));
        return m;
    };

    mnuNazvy = item(QStringLiteral("&Názvy prvků"), "mnuNazvy");
    mnuEln = item(QStringLiteral("&Elektronová konfigurace"), "mnuEln");
    mnuOx = item(QStringLiteral("&Ox. čísla"), "mnuOx");
    mnuMr = item(QStringLiteral("&Mr"), "mnuMr");
    mnuVl = item(QStringLiteral("&Vlastnosti"), "mnuVl");
    for (QAction *a : {mnuNazvy, mnuEln, mnuOx, mnuMr, mnuVl})
        bar->addAction(a);

    mnuTest = submenu(nullptr, QStringLiteral("&Test"), "mnuTest");
    mnuPoz = mnuTest->addAction(QStringLiteral("umístění v tabulce"));
    mnuPoz->setObjectName(QStringLiteral("mnuPoz"));
    mnuCT = mnuTest->addAction(QStringLiteral("hodina pravdy (ČT)"));
    mnuCT->setObjectName(QStringLiteral("mnuCT"));
    mnuPrehled = mnuTest->addAction(QCoreApplication::translate("Menu", "Přehled znalostí"));
    mnuPrehled->setObjectName(QStringLiteral("mnuPrehled"));

    mnuOptions = submenu(nullptr, QStringLiteral("Na&stavení"), "mnuOptions");
    mnuPismo = item(QStringLiteral("Písmo"), "mnuPismo");
    mnuOptions->addAction(mnuPismo);
    mnuBarvy0 = submenu(mnuOptions, QStringLiteral("Barvy"), "mnuBarvy0");
    mnuBarvyBgr = item(QStringLiteral("Políčko pozadí"), "mnuBarvyBgr");
    mnuBarvyClick = item(QStringLiteral("Políčko po kliknutí"), "mnuBarvyClick");
    mnuBarvyTemp = item(QStringLiteral("Políčko průběžně"), "mnuBarvyTemp");
    mnuBarvy = item(QStringLiteral("Pozadí"), "mnuBarvy");
    mnuBarvaZn = item(QStringLiteral("Písmo značky"), "mnuBarvaZn");
    mnuBarvaP = item(QStringLiteral("Písmo ostatní"), "mnuBarvaP");
    mnuBarvy0->addActions(
        {mnuBarvyBgr, mnuBarvyClick, mnuBarvyTemp, mnuBarvy, mnuBarvaZn, mnuBarvaP});
    mnuLog = item(QStringLiteral("&Log testu"), "mnuLog");
    mnuLog->setCheckable(true);
    mnuLogClear = item(QStringLiteral("&Vymazat log"), "mnuLogClear");
    mnuOptions->addActions({mnuLog, mnuLogClear});
    mnuGr = submenu(mnuOptions, QStringLiteral("O&značení skupin"), "mnuGr");
    mnuIUPAC = item(QStringLiteral("IUPAC"), "mnuIUPAC");
    mnuIUPAC_old = item(QStringLiteral("IUPAC starý"), "mnuIUPAC_old");
    mnuCAS = item(QStringLiteral("CAS"), "mnuCAS");
    for (QAction *a : {mnuIUPAC, mnuIUPAC_old, mnuCAS}) {
        a->setCheckable(true);
        mnuGr->addAction(a);
    }
    // The access letter b: T is printing's, and the year the caption names may change.
    mnuPrvky = item(QStringLiteral("Ta&bulka 118 prvků (IUPAC 2024)"), "mnuPrvky");
    mnuPrvky->setCheckable(true);
    mnuOptions->addAction(mnuPrvky);
    // The start-up language switch: carries the language's check mark, never seen or chosen.
    mnuSK = item(QStringLiteral("Slovenské názvy"), "mnuSK");
    mnuSK->setCheckable(true);
    mnuSK->setVisible(false);
    mnuSK->setEnabled(false);
    mnuOptions->addAction(mnuSK);

    mnuLang = item(QStringLiteral("-> CZ"), "mnuLang");
    bar->addAction(mnuLang);
    mnuAutor = item(QStringLiteral("O &autorovi"), "mnuAutor");
    bar->addAction(mnuAutor);
}

void Menu::checkNotation(std::optional<GroupNotation::Notation> n) const
{
    mnuIUPAC->setChecked(n == GroupNotation::Notation::IUPAC);
    mnuIUPAC_old->setChecked(n == GroupNotation::Notation::IUPAC_old);
    mnuCAS->setChecked(n == GroupNotation::Notation::CAS);
}
