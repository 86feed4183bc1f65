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

    mnuNazvy = item(tr("&Názvy prvků"), "mnuNazvy");
    mnuEln = item(tr("&Elektronová konfigurace"), "mnuEln");
    mnuOx = item(tr("&Ox. čísla"), "mnuOx");
    mnuMr = item(tr("&Mr"), "mnuMr");
    mnuVl = item(tr("&Vlastnosti"), "mnuVl");
    for (QAction *a : {mnuNazvy, mnuEln, mnuOx, mnuMr, mnuVl})
        bar->addAction(a);

    mnuTest = submenu(nullptr, tr("&Test"), "mnuTest");
    mnuPoz = mnuTest->addAction(tr("umístění v tabulce"));
    mnuPoz->setObjectName(QStringLiteral("mnuPoz"));
    mnuCT = mnuTest->addAction(tr("hodina pravdy (ČT)"));
    mnuCT->setObjectName(QStringLiteral("mnuCT"));
    mnuPrehled = mnuTest->addAction(QCoreApplication::translate("Menu", "Přehled znalostí"));
    mnuPrehled->setObjectName(QStringLiteral("mnuPrehled"));

    mnuOptions = submenu(nullptr, tr("Na&stavení"), "mnuOptions");
    mnuPismo = item(tr("Písmo"), "mnuPismo");
    mnuOptions->addAction(mnuPismo);
    mnuBarvy0 = submenu(mnuOptions, tr("Barvy"), "mnuBarvy0");
    mnuBarvyBgr = item(tr("Políčko pozadí"), "mnuBarvyBgr");
    mnuBarvyClick = item(tr("Políčko po kliknutí"), "mnuBarvyClick");
    mnuBarvyTemp = item(tr("Políčko průběžně"), "mnuBarvyTemp");
    mnuBarvy = item(tr("Pozadí"), "mnuBarvy");
    mnuBarvaZn = item(tr("Písmo značky"), "mnuBarvaZn");
    mnuBarvaP = item(tr("Písmo ostatní"), "mnuBarvaP");
    mnuBarvy0->addActions(
        {mnuBarvyBgr, mnuBarvyClick, mnuBarvyTemp, mnuBarvy, mnuBarvaZn, mnuBarvaP});
    mnuLog = item(tr("&Log testu"), "mnuLog");
    mnuLog->setCheckable(true);
    mnuLogClear = item(tr("&Vymazat log"), "mnuLogClear");
    mnuOptions->addActions({mnuLog, mnuLogClear});
    mnuGr = submenu(mnuOptions, tr("O&značení skupin"), "mnuGr");
    mnuIUPAC = item(QStringLiteral("IUPAC"), "mnuIUPAC");
    mnuIUPAC_old = item(tr("IUPAC starý"), "mnuIUPAC_old");
    mnuCAS = item(QStringLiteral("CAS"), "mnuCAS");
    for (QAction *a : {mnuIUPAC, mnuIUPAC_old, mnuCAS}) {
        a->setCheckable(true);
        mnuGr->addAction(a);
    }
    // The access letter b: T is printing's, and the year the caption names may change.
    mnuPrvky = item(tr("Ta&bulka 118 prvků (IUPAC 2024)"), "mnuPrvky");
    mnuPrvky->setCheckable(true);
    mnuOptions->addAction(mnuPrvky);
    // The start-up language switch: carries the language's check mark, never seen or chosen.
    mnuSK = item(tr("Slovenské názvy"), "mnuSK");
    mnuSK->setCheckable(true);
    mnuSK->setVisible(false);
    mnuSK->setEnabled(false);
    mnuOptions->addAction(mnuSK);
    // Named in both tongues, and each language in its own: found whatever the window speaks.
    mnuJazyk = submenu(mnuOptions, QStringLiteral("Jazyk / Language"), "mnuJazyk");
    // Each language's own name, untranslated: a reader of it finds it in any interface.
    mnuCestina = item(QStringLiteral("Čeština"), "mnuCestina");
    mnuSlovencina = item(QStringLiteral("Slovenčina"), "mnuSlovencina");
    mnuEnglish = item(QStringLiteral("English"), "mnuEnglish");
    for (QAction *a : {mnuCestina, mnuSlovencina, mnuEnglish}) {
        a->setCheckable(true);
        mnuJazyk->addAction(a);
    }

    mnuLang = item(QStringLiteral("-> CZ"), "mnuLang");
    bar->addAction(mnuLang);
    mnuAutor = item(tr("O &autorovi"), "mnuAutor");
    bar->addAction(mnuAutor);
}

void Menu::checkInterfaceLanguage(UiLanguage::Language l) const
{
    mnuCestina->setChecked(l == UiLanguage::Language::Czech);
    mnuSlovencina->setChecked(l == UiLanguage::Language::Slovak);
    mnuEnglish->setChecked(l == UiLanguage::Language::English);
}

void Menu::checkNotation(std::optional<GroupNotation::Notation> n) const
{
    mnuIUPAC->setChecked(n == GroupNotation::Notation::IUPAC);
    mnuIUPAC_old->setChecked(n == GroupNotation::Notation::IUPAC_old);
    mnuCAS->setChecked(n == GroupNotation::Notation::CAS);
}
