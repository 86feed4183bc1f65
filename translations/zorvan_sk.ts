<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK" sourcelanguage="cs">
<context>
    <name>AboutDialog</name>
    <message>
        <source> About Aplication</source>
        <translation> O aplikácii</translation>
    </message>
    <message>
        <source>Webová stránka</source>
        <translation>Webová stránka</translation>
    </message>
    <message>
        <source>O programu</source>
        <translation>O programe</translation>
    </message>
</context>
<context>
    <name>AboutInfo</name>
    <message>
        <source>Vytvořeno v C++17 s knihovnou Qt 6
pro 64bitový Linux</source>
        <translation>Vytvorené v C++17 s knižnicou Qt 6
pre 64-bitový Linux</translation>
    </message>
    <message>
        <source>Zdarma pro výuku ve školách i doma</source>
        <translation>Zadarmo na vyučovanie v školách aj doma</translation>
    </message>
    <message>
        <source>© 2026 autoři programu Zorvan
%1Praha, Česká republika</source>
        <translation>© 2026 autori programu Zorvan
%1Praha, Česká republika</translation>
    </message>
    <message>
        <source> Navštivte %1 </source>
        <translation> Navštívte %1 </translation>
    </message>
    <message>
        <source> Send Email to Author </source>
        <translation> Poslať e-mail autorovi </translation>
    </message>
</context>
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Periodická tabulka</source>
        <translation>Periodická tabuľka</translation>
    </message>
    <message>
        <source>Napsaná značka vybere prvek</source>
        <translation>Napísaná značka vyberie prvok</translation>
    </message>
    <message>
        <source>perioda %1</source>
        <translation>perióda %1</translation>
    </message>
    <message>
        <source>Český název</source>
        <translation>Český názov</translation>
    </message>
    <message>
        <source>Latinský název</source>
        <translation>Latinský názov</translation>
    </message>
    <message>
        <source>Anglický název</source>
        <translation>Anglický názov</translation>
    </message>
    <message>
        <source>Německý název</source>
        <translation>Nemecký názov</translation>
    </message>
    <message>
        <source>Protonové číslo</source>
        <translation>Protónové číslo</translation>
    </message>
    <message>
        <source>Atomová relativní hmotnost</source>
        <translation>Relatívna atómová hmotnosť</translation>
    </message>
    <message>
        <source>Elektronegativita</source>
        <translation>Elektronegativita</translation>
    </message>
    <message>
        <source>Schránka</source>
        <translation>Schránka</translation>
    </message>
    <message>
        <source>Kliknutím se zkopíruje do schránky</source>
        <translation>Kliknutím sa skopíruje do schránky</translation>
    </message>
</context>
<context>
    <name>AnswerLog</name>
    <message>
        <source>Upozornění</source>
        <translation>Upozornenie</translation>
    </message>
    <message>
        <source>Do souboru odpovědí
%1
nelze zapsat. Odpovědi se v něm nezaznamenávají.</source>
        <translation>Do súboru odpovedí
%1
nemožno zapisovať. Odpovede sa v ňom nezaznamenávajú.</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>Schránka</source>
        <translation>Schránka</translation>
    </message>
    <message>
        <source> Kliknutím zde se vymaže obsah schránky! </source>
        <translation> Kliknutím sem sa vymaže obsah schránky! </translation>
    </message>
    <message>
        <source>© 2026 autoři programu Zorvan</source>
        <translation>© 2026 autori programu Zorvan</translation>
    </message>
    <message>
        <source> O programu </source>
        <translation> O programe </translation>
    </message>
    <message>
        <source>správné odpovědi</source>
        <translation>správne odpovede</translation>
    </message>
    <message>
        <source>špatné odpovědi</source>
        <translation>nesprávne odpovede</translation>
    </message>
</context>
<context>
    <name>ConfigLayout</name>
    <message>
        <source>orbital s jedním elektronem</source>
        <translation>orbitál s jedným elektrónom</translation>
    </message>
    <message>
        <source>orbital se dvěma elektrony</source>
        <translation>orbitál s dvoma elektrónmi</translation>
    </message>
    <message>
        <source>prázdný orbital</source>
        <translation>prázdny orbitál</translation>
    </message>
</context>
<context>
    <name>FontChooser</name>
    <message>
        <source>Písmo</source>
        <translation>Písmo</translation>
    </message>
    <message>
        <source>&amp;Písmo:</source>
        <translation>&amp;Písmo:</translation>
    </message>
    <message>
        <source>&amp;Velikost:</source>
        <translation>&amp;Veľkosť:</translation>
    </message>
    <message>
        <source>&amp;Tučné</source>
        <translation>&amp;Tučné</translation>
    </message>
    <message>
        <source>&amp;Kurzíva</source>
        <translation>&amp;Kurzíva</translation>
    </message>
    <message>
        <source>Ukázka</source>
        <translation>Ukážka</translation>
    </message>
    <message>
        <source>Příliš žluťoučký kůň úpěl ďábelské ódy
H  He  Fe  Mt</source>
        <translation>Kŕdeľ ďatľov učí koňa žrať kôru.
H  He  Fe  Mt</translation>
    </message>
    <message>
        <source>Zrušit</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>FormulaMode</name>
    <message>
        <source>vzorec</source>
        <translation>vzorec</translation>
    </message>
    <message>
        <source>Upozornění</source>
        <translation>Upozornenie</translation>
    </message>
    <message>
        <source> Číslo nemůže být větší! </source>
        <translation> Číslo nemôže byť väčšie! </translation>
    </message>
    <message>
        <source> Sem číslo nepatří! </source>
        <translation> Sem číslo nepatrí! </translation>
    </message>
    <message>
        <source> Vzorec nemůže být delší! </source>
        <translation> Vzorec nemôže byť dlhší! </translation>
    </message>
</context>
<context>
    <name>Knowledge</name>
    <message>
        <source>%1: nezkoušeno</source>
        <translation>%1: neskúšané</translation>
    </message>
    <message>
        <source>%1: %2×, správně %3× (%4 %), naposledy %5</source>
        <translation>%1: %2×, správne %3× (%4 %), naposledy %5</translation>
    </message>
    <message>
        <source>d. M. yyyy</source>
        <translation>d. M. yyyy</translation>
    </message>
    <message>
        <source>%1 řádek nešlo přečíst</source>
        <translation>%1 riadok sa nepodarilo prečítať</translation>
    </message>
    <message>
        <source>%1 řádky nešlo přečíst</source>
        <translation>%1 riadky sa nepodarilo prečítať</translation>
    </message>
    <message>
        <source>%1 řádků nešlo přečíst</source>
        <translation>%1 riadkov sa nepodarilo prečítať</translation>
    </message>
</context>
<context>
    <name>KnowledgeOverview</name>
    <message>
        <source>umístění v tabulce</source>
        <translation>umiestnenie v tabuľke</translation>
    </message>
    <message>
        <source>hodina pravdy</source>
        <translation>hodina pravdy</translation>
    </message>
    <message>
        <source>oba testy</source>
        <translation>oba testy</translation>
    </message>
    <message>
        <source>Odpovědi testu</source>
        <translation>Odpovede testu</translation>
    </message>
    <message>
        <source>Procvičit</source>
        <translation>Precvičiť</translation>
    </message>
    <message>
        <source> Test umístění z prvků s nejmenším podílem správných odpovědí </source>
        <translation> Test umiestnenia z prvkov s najmenším podielom správnych odpovedí </translation>
    </message>
    <message>
        <source>Otevřít výsledky třídy…</source>
        <translation>Otvoriť výsledky triedy…</translation>
    </message>
    <message>
        <source> Soubory odpovědí žáků, nebo složka, v níž jsou </source>
        <translation> Súbory odpovedí žiakov alebo priečinok, v ktorom sú </translation>
    </message>
    <message>
        <source>Moje výsledky</source>
        <translation>Moje výsledky</translation>
    </message>
    <message>
        <source>Otevřít výsledky třídy</source>
        <translation>Otvoriť výsledky triedy</translation>
    </message>
    <message>
        <source>Odpovědi (*.csv);;Všechny soubory (*)</source>
        <translation>Odpovede (*.csv);;Všetky súbory (*)</translation>
    </message>
    <message>
        <source>Upozornění</source>
        <translation>Upozornenie</translation>
    </message>
    <message>
        <source>Soubor odpovědí
%1
nelze přečíst.</source>
        <translation>Súbor odpovedí
%1
nemožno prečítať.</translation>
    </message>
    <message>
        <source>Soubory odpovědí
%1
nelze přečíst.</source>
        <translation>Súbory odpovedí
%1
nemožno prečítať.</translation>
    </message>
    <message>
        <source>Výsledky třídy – žáků: %1, odpovědí: %2</source>
        <translation>Výsledky triedy – žiakov: %1, odpovedí: %2</translation>
    </message>
    <message>
        <source>Moje výsledky – odpovědí: %1</source>
        <translation>Moje výsledky – odpovedí: %1</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;Názvy prvků</source>
        <translation>&amp;Názvy prvkov</translation>
    </message>
    <message>
        <source>&amp;Elektronová konfigurace</source>
        <translation>&amp;Elektrónová konfigurácia</translation>
    </message>
    <message>
        <source>&amp;Ox. čísla</source>
        <translation>&amp;Ox. čísla</translation>
    </message>
    <message>
        <source>&amp;Mr</source>
        <translation>&amp;Mr</translation>
    </message>
    <message>
        <source>&amp;Vlastnosti</source>
        <translation>&amp;Vlastnosti</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Test</translation>
    </message>
    <message>
        <source>umístění v tabulce</source>
        <translation>umiestnenie v tabuľke</translation>
    </message>
    <message>
        <source>hodina pravdy (ČT)</source>
        <translation>hodina pravdy (ČT)</translation>
    </message>
    <message>
        <source>Na&amp;stavení</source>
        <translation>Na&amp;stavenia</translation>
    </message>
    <message>
        <source>Písmo</source>
        <translation>Písmo</translation>
    </message>
    <message>
        <source>Barvy</source>
        <translation>Farby</translation>
    </message>
    <message>
        <source>Políčko pozadí</source>
        <translation>Políčko pozadia</translation>
    </message>
    <message>
        <source>Políčko po kliknutí</source>
        <translation>Políčko po kliknutí</translation>
    </message>
    <message>
        <source>Políčko průběžně</source>
        <translation>Políčko priebežne</translation>
    </message>
    <message>
        <source>Pozadí</source>
        <translation>Pozadie</translation>
    </message>
    <message>
        <source>Písmo značky</source>
        <translation>Písmo značky</translation>
    </message>
    <message>
        <source>Písmo ostatní</source>
        <translation>Ostatné písmo</translation>
    </message>
    <message>
        <source>&amp;Log testu</source>
        <translation>&amp;Log testu</translation>
    </message>
    <message>
        <source>&amp;Vymazat log</source>
        <translation>&amp;Vymazať log</translation>
    </message>
    <message>
        <source>O&amp;značení skupin</source>
        <translation>O&amp;značenie skupín</translation>
    </message>
    <message>
        <source>IUPAC starý</source>
        <translation>IUPAC starý</translation>
    </message>
    <message>
        <source>Ta&amp;bulka 118 prvků (IUPAC 2024)</source>
        <translation>Ta&amp;buľka 118 prvkov (IUPAC 2024)</translation>
    </message>
    <message>
        <source>Slovenské názvy</source>
        <translation>Slovenské názvy</translation>
    </message>
    <message>
        <source>O &amp;autorovi</source>
        <translation>O &amp;autorovi</translation>
    </message>
    <message>
        <source>Přehled znalostí</source>
        <translation>Prehľad vedomostí</translation>
    </message>
</context>
<context>
    <name>NamesMode</name>
    <message>
        <source> Český název </source>
        <translation> Český názov </translation>
    </message>
    <message>
        <source>Česká vlajka</source>
        <translation>Česká vlajka</translation>
    </message>
    <message>
        <source> Slovenský název </source>
        <translation> Slovenský názov </translation>
    </message>
    <message>
        <source>Slovenská vlajka</source>
        <translation>Slovenská vlajka</translation>
    </message>
    <message>
        <source> Latinský název </source>
        <translation> Latinský názov </translation>
    </message>
    <message>
        <source>Latina</source>
        <translation>Latinčina</translation>
    </message>
    <message>
        <source> Anglický název </source>
        <translation> Anglický názov </translation>
    </message>
    <message>
        <source>Britská vlajka</source>
        <translation>Britská vlajka</translation>
    </message>
    <message>
        <source> Německý název </source>
        <translation> Nemecký názov </translation>
    </message>
    <message>
        <source>Německá vlajka</source>
        <translation>Nemecká vlajka</translation>
    </message>
    <message>
        <source> Protonové číslo </source>
        <translation> Protónové číslo </translation>
    </message>
    <message>
        <source> Atomová relativní hmotnost (IUPAC 1995) </source>
        <translation> Relatívna atómová hmotnosť (IUPAC 1995) </translation>
    </message>
    <message>
        <source> Elektronegativita </source>
        <translation> Elektronegativita </translation>
    </message>
    <message>
        <source> Atomová relativní hmotnost (IUPAC 2024) </source>
        <translation> Relatívna atómová hmotnosť (IUPAC 2024) </translation>
    </message>
    <message>
        <source>  Latinský název</source>
        <translation>  Latinský názov</translation>
    </message>
    <message>
        <source>  Anglický název</source>
        <translation>  Anglický názov</translation>
    </message>
    <message>
        <source>  Německý název</source>
        <translation>  Nemecký názov</translation>
    </message>
    <message>
        <source> Kliknutím zde se vymaže obsah schránky! </source>
        <translation> Kliknutím sem sa vymaže obsah schránky! </translation>
    </message>
    <message>
        <source>Slovenský název</source>
        <translation>Slovenský názov</translation>
    </message>
    <message>
        <source>Český název</source>
        <translation>Český názov</translation>
    </message>
</context>
<context>
    <name>NationalNames</name>
    <message>
        <source>  Slovenský název  </source>
        <translation>  Slovenský názov  </translation>
    </message>
    <message>
        <source>  Český název  </source>
        <translation>  Český názov  </translation>
    </message>
    <message>
        <source>  Slovenský název</source>
        <translation>  Slovenský názov</translation>
    </message>
    <message>
        <source>  Český název</source>
        <translation>  Český názov</translation>
    </message>
</context>
<context>
    <name>OverviewLegend</name>
    <message>
        <source>Podíl správných odpovědí od 0 % (červená) do 100 % (modrá), šedá nezkoušeno</source>
        <translation>Podiel správnych odpovedí od 0 % (červená) po 100 % (modrá), sivá neskúšané</translation>
    </message>
    <message>
        <source>nezkoušeno</source>
        <translation>neskúšané</translation>
    </message>
    <message>
        <source>podíl správných odpovědí</source>
        <translation>podiel správnych odpovedí</translation>
    </message>
</context>
<context>
    <name>OxMode</name>
    <message>
        <source> v závorce neběžná oxidační čísla </source>
        <translation> v zátvorke nezvyčajné oxidačné čísla </translation>
    </message>
</context>
<context>
    <name>OxidationTable</name>
    <message>
        <source>oxidační číslo minus %1</source>
        <translation>oxidačné číslo mínus %1</translation>
    </message>
    <message>
        <source>oxidační číslo plus %1</source>
        <translation>oxidačné číslo plus %1</translation>
    </message>
</context>
<context>
    <name>PlacementSeries</name>
    <message>
        <source>%1 % správně
%2 sec.
Skóre: %3</source>
        <translation>%1 % správne
%2 s
Skóre: %3</translation>
    </message>
</context>
<context>
    <name>PlacementTest</name>
    <message>
        <source>Upozornění</source>
        <translation>Upozornenie</translation>
    </message>
    <message>
        <source>Log testu
%1
nelze vymazat ani vytvořit.</source>
        <translation>Log testu
%1
nemožno vymazať ani vytvoriť.</translation>
    </message>
    <message>
        <source>počet zkoušených prvků</source>
        <translation>počet skúšaných prvkov</translation>
    </message>
    <message>
        <source>včetně Lanthanoidů </source>
        <translation>vrátane lantanoidov </translation>
    </message>
    <message>
        <source>včetně Aktinoidů</source>
        <translation>vrátane aktinoidov</translation>
    </message>
    <message>
        <source>Vynechány jsou všechny prvky ležící za Aktiniem! (navíc tedy i Rutherdfordium až Oganesson)</source>
        <translation>Vynechané sú všetky prvky ležiace za aktíniom! (navyše teda aj rutherfordium až oganesón)</translation>
    </message>
    <message>
        <source>Vynechány jsou všechny prvky ležící za Aktiniem! (navíc tedy i Rutherdfordium až Meitnerium)</source>
        <translation>Vynechané sú všetky prvky ležiace za aktíniom! (navyše teda aj rutherfordium až meitnérium)</translation>
    </message>
    <message>
        <source>Počet musí být číslo!</source>
        <translation>Počet musí byť číslo!</translation>
    </message>
    <message>
        <source>Přepnutí tabulky</source>
        <translation>Prepnutie tabuľky</translation>
    </message>
    <message>
        <source>Přepnutím tabulky skončí rozehraná série testu (zodpovězeno %1 z %2). Přepnout tabulku?</source>
        <translation>Prepnutím tabuľky sa skončí rozohratá séria testu (zodpovedané %1 z %2). Prepnúť tabuľku?</translation>
    </message>
    <message>
        <source> Tak tenthle to přece být nemůže! </source>
        <translation> Tak tento to predsa nemôže byť! </translation>
    </message>
    <message>
        <source>Výsledek</source>
        <translation>Výsledok</translation>
    </message>
    <message>
        <source>Do logu testu
%1
nelze zapsat. Výsledek této série v něm chybí.</source>
        <translation>Do logu testu
%1
nemožno zapisovať. Výsledok tejto série v ňom chýba.</translation>
    </message>
    <message>
        <source>Soubor odpovědí
%1
nelze vymazat.</source>
        <translation>Súbor odpovedí
%1
nemožno vymazať.</translation>
    </message>
</context>
<context>
    <name>Printout</name>
    <message>
        <source>Obrázek PNG (*.png)</source>
        <translation>Obrázok PNG (*.png)</translation>
    </message>
    <message>
        <source>Dokument PDF (*.pdf)</source>
        <translation>Dokument PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Obrázek SVG (*.svg)</source>
        <translation>Obrázok SVG (*.svg)</translation>
    </message>
    <message>
        <source>&amp;Tisk…</source>
        <translation>&amp;Tlač…</translation>
    </message>
    <message>
        <source>&amp;Uložit jako obrázek…</source>
        <translation>&amp;Uložiť ako obrázok…</translation>
    </message>
    <message>
        <source>obsah souboru se nepodařilo vytvořit.</source>
        <translation>obsah súboru sa nepodarilo vytvoriť.</translation>
    </message>
    <message>
        <source>složka neexistuje.</source>
        <translation>priečinok neexistuje.</translation>
    </message>
    <message>
        <source>přístup odepřen (chybí právo zápisu).</source>
        <translation>prístup odmietnutý (chýba právo zápisu).</translation>
    </message>
    <message>
        <source>disk je jen pro čtení.</source>
        <translation>disk je len na čítanie.</translation>
    </message>
    <message>
        <source>disk je plný.</source>
        <translation>disk je plný.</translation>
    </message>
    <message>
        <source>je vyčerpána kvóta na disku.</source>
        <translation>kvóta na disku je vyčerpaná.</translation>
    </message>
    <message>
        <source>soubor by byl větší, než systém dovoluje.</source>
        <translation>súbor by bol väčší, ako systém dovoľuje.</translation>
    </message>
    <message>
        <source>pod tímto názvem je složka.</source>
        <translation>pod týmto názvom je priečinok.</translation>
    </message>
    <message>
        <source>pod tímto názvem není obyčejný soubor.</source>
        <translation>pod týmto názvom nie je obyčajný súbor.</translation>
    </message>
    <message>
        <source>název je příliš dlouhý.</source>
        <translation>názov je príliš dlhý.</translation>
    </message>
    <message>
        <source>pod tímto názvem je odkaz, kterým se nezapisuje.</source>
        <translation>pod týmto názvom je odkaz, cez ktorý sa nezapisuje.</translation>
    </message>
    <message>
        <source>chyba zápisu na disk.</source>
        <translation>chyba zápisu na disk.</translation>
    </message>
    <message>
        <source>chyba systému %1 (%2).</source>
        <translation>chyba systému %1 (%2).</translation>
    </message>
    <message>
        <source>Upozornění</source>
        <translation>Upozornenie</translation>
    </message>
    <message>
        <source>Soubor
%1
nelze zapsat: %2
%3</source>
        <translation>Súbor
%1
nemožno zapísať: %2
%3</translation>
    </message>
    <message>
        <source>Tabulka nebyla vytištěna.</source>
        <translation>Tabuľka nebola vytlačená.</translation>
    </message>
    <message>
        <source>Tabulku se nepodařilo vytisknout na tiskárně %1.</source>
        <translation>Tabuľku sa nepodarilo vytlačiť na tlačiarni %1.</translation>
    </message>
    <message>
        <source>Knihovnu pro tisk a obrázky SVG nelze načíst. Hledána byla zde:
%1</source>
        <translation>Knižnicu na tlač a obrázky SVG nemožno načítať. Hľadala sa tu:
%1</translation>
    </message>
    <message>
        <source>Uložit jako obrázek</source>
        <translation>Uložiť ako obrázok</translation>
    </message>
    <message>
        <source>Soubor
%1
nemá příponu .png, .pdf ani .svg. Zvolte jiný název nebo typ.</source>
        <translation>Súbor
%1
nemá príponu .png, .pdf ani .svg. Zvoľte iný názov alebo typ.</translation>
    </message>
    <message>
        <source>Obrázek nebyl uložen.</source>
        <translation>Obrázok nebol uložený.</translation>
    </message>
    <message>
        <source>bod tání 28–30 °C</source>
        <translation>bod topenia 28–30 °C</translation>
    </message>
</context>
<context>
    <name>PropertiesMode</name>
    <message>
        <source> označené prvky jsou kapalné za normálních podmínek při 20°C, blikající mají bod tání při 28-30°C </source>
        <translation> označené prvky sú kvapalné za normálnych podmienok pri 20°C, blikajúce majú bod topenia pri 28-30°C </translation>
    </message>
    <message>
        <source>  %1: %2  </source>
        <translation>  %1: %2  </translation>
    </message>
</context>
<context>
    <name>PropertyClasses</name>
    <message>
        <source>plynné</source>
        <translation>plynné</translation>
    </message>
    <message>
        <source>kapalné</source>
        <translation>kvapalné</translation>
    </message>
    <message>
        <source>pevné</source>
        <translation>pevné</translation>
    </message>
    <message>
        <source>radioaktivní</source>
        <translation>rádioaktívne</translation>
    </message>
    <message>
        <source>umělé</source>
        <translation>umelé</translation>
    </message>
    <message>
        <source>do 1800</source>
        <translation>do 1800</translation>
    </message>
    <message>
        <source>od 1950</source>
        <translation>od 1950</translation>
    </message>
    <message>
        <source>neznámé</source>
        <translation>neznáme</translation>
    </message>
    <message>
        <source>Skupenství</source>
        <translation>Skupenstvo</translation>
    </message>
    <message>
        <source>Radioaktivita</source>
        <translation>Rádioaktivita</translation>
    </message>
    <message>
        <source>Doba objevu</source>
        <translation>Čas objavu</translation>
    </message>
</context>
<context>
    <name>SheetLink</name>
    <message>
        <source>&amp;Karta prvku…</source>
        <translation>&amp;Karta prvku…</translation>
    </message>
</context>
<context>
    <name>SheetText</name>
    <message>
        <source>%1 °C (%2 K)</source>
        <translation>%1 °C (%2 K)</translation>
    </message>
    <message>
        <source>%1 g/l (0 °C, %2 kPa)</source>
        <translation>%1 g/l (0 °C, %2 kPa)</translation>
    </message>
    <message>
        <source>%1 g/cm³ (20 °C)</source>
        <translation>%1 g/cm³ (20 °C)</translation>
    </message>
    <message>
        <source>%1 kJ/mol (%2 eV)</source>
        <translation>%1 kJ/mol (%2 eV)</translation>
    </message>
    <message>
        <source>%1 pm</source>
        <translation>%1 pm</translation>
    </message>
    <message>
        <source>alkalický kov</source>
        <translation>alkalický kov</translation>
    </message>
    <message>
        <source>kov alkalických zemin</source>
        <translation>kov alkalických zemín</translation>
    </message>
    <message>
        <source>přechodný kov</source>
        <translation>prechodný kov</translation>
    </message>
    <message>
        <source>lanthanoid</source>
        <translation>lantanoid</translation>
    </message>
    <message>
        <source>aktinoid</source>
        <translation>aktinoid</translation>
    </message>
    <message>
        <source>nepřechodný kov</source>
        <translation>neprechodný kov</translation>
    </message>
    <message>
        <source>polokov</source>
        <translation>polokov</translation>
    </message>
    <message>
        <source>nekov</source>
        <translation>nekov</translation>
    </message>
    <message>
        <source>halogen</source>
        <translation>halogén</translation>
    </message>
    <message>
        <source>vzácný plyn</source>
        <translation>vzácny plyn</translation>
    </message>
    <message>
        <source>pevné</source>
        <translation>pevné</translation>
    </message>
    <message>
        <source>kapalné</source>
        <translation>kvapalné</translation>
    </message>
    <message>
        <source>plynné</source>
        <translation>plynné</translation>
    </message>
    <message>
        <source>%1 a další</source>
        <translation>%1 a ďalší</translation>
    </message>
    <message>
        <source>neznámá</source>
        <translation>neznáma</translation>
    </message>
    <message>
        <source>Český název</source>
        <translation>Český názov</translation>
    </message>
    <message>
        <source>Slovenský název</source>
        <translation>Slovenský názov</translation>
    </message>
    <message>
        <source>Latinský název</source>
        <translation>Latinský názov</translation>
    </message>
    <message>
        <source>Anglický název</source>
        <translation>Anglický názov</translation>
    </message>
    <message>
        <source>Německý název</source>
        <translation>Nemecký názov</translation>
    </message>
    <message>
        <source>Relativní atomová hmotnost</source>
        <translation>Relatívna atómová hmotnosť</translation>
    </message>
    <message>
        <source>Elektronová konfigurace</source>
        <translation>Elektrónová konfigurácia</translation>
    </message>
    <message>
        <source>Oxidační čísla</source>
        <translation>Oxidačné čísla</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Skupina</translation>
    </message>
    <message>
        <source>Perioda</source>
        <translation>Perióda</translation>
    </message>
    <message>
        <source>Blok</source>
        <translation>Blok</translation>
    </message>
    <message>
        <source>Kategorie</source>
        <translation>Kategória</translation>
    </message>
    <message>
        <source>Skupenství při 20 °C</source>
        <translation>Skupenstvo pri 20 °C</translation>
    </message>
    <message>
        <source>Teplota tání</source>
        <translation>Teplota topenia</translation>
    </message>
    <message>
        <source>Teplota varu</source>
        <translation>Teplota varu</translation>
    </message>
    <message>
        <source>Hustota</source>
        <translation>Hustota</translation>
    </message>
    <message>
        <source>První ionizační energie</source>
        <translation>Prvá ionizačná energia</translation>
    </message>
    <message>
        <source>Elektronová afinita</source>
        <translation>Elektrónová afinita</translation>
    </message>
    <message>
        <source>záporná (stálý anion nevzniká)</source>
        <translation>záporná (stály anión nevzniká)</translation>
    </message>
    <message>
        <source>Kovalentní poloměr</source>
        <translation>Kovalentný polomer</translation>
    </message>
    <message>
        <source>Van der Waalsův poloměr</source>
        <translation>Van der Waalsov polomer</translation>
    </message>
    <message>
        <source>Elektronegativita</source>
        <translation>Elektronegativita</translation>
    </message>
    <message>
        <source>Elektronegativita podle Paulinga</source>
        <translation>Elektronegativita podľa Paulinga</translation>
    </message>
    <message>
        <source>známý od starověku</source>
        <translation>známy od staroveku</translation>
    </message>
    <message>
        <source>Objev</source>
        <translation>Objav</translation>
    </message>
    <message>
        <source>Objevitelé</source>
        <translation>Objavitelia</translation>
    </message>
    <message>
        <source>%1, protonové číslo %2</source>
        <translation>%1, protónové číslo %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>SheetWindow</name>
    <message>
        <source>Karta prvku</source>
        <translation>Karta prvku</translation>
    </message>
    <message>
        <source>Během testu karta prvku nic neukazuje.</source>
        <translation>Počas testu karta prvku nič neukazuje.</translation>
    </message>
    <message>
        <source>Údaje: Blue Obelisk Data Repository (balík bodr), opravené a doplněné podle citovaných zdrojů; hustoty podle příruček Lange&apos;s Handbook of Chemistry a CRC Handbook of Chemistry and Physics.</source>
        <translation>Údaje: Blue Obelisk Data Repository (balík bodr), opravené a doplnené podľa citovaných zdrojov; hustoty podľa príručiek Lange&apos;s Handbook of Chemistry a CRC Handbook of Chemistry and Physics.</translation>
    </message>
    <message>
        <source>Kopírovat kartu</source>
        <translation>Kopírovať kartu</translation>
    </message>
    <message>
        <source>Karta prvku – %1</source>
        <translation>Karta prvku – %1</translation>
    </message>
</context>
<context>
    <name>SpokenNames</name>
    <message>
        <source>, mimo test</source>
        <translation>, mimo testu</translation>
    </message>
    <message>
        <source>Lanthanoidy, %1. místo</source>
        <translation>Lantanoidy, %1. miesto</translation>
    </message>
    <message>
        <source>Aktinoidy, %1. místo</source>
        <translation>Aktinoidy, %1. miesto</translation>
    </message>
    <message>
        <source>perioda %1, sloupec %2</source>
        <translation>perióda %1, stĺpec %2</translation>
    </message>
    <message>
        <source>tečka hydrátu *</source>
        <translation>bodka hydrátu *</translation>
    </message>
    <message>
        <source>levá kulatá závorka</source>
        <translation>ľavá okrúhla zátvorka</translation>
    </message>
    <message>
        <source>pravá kulatá závorka</source>
        <translation>pravá okrúhla zátvorka</translation>
    </message>
    <message>
        <source>levá hranatá závorka</source>
        <translation>ľavá hranatá zátvorka</translation>
    </message>
    <message>
        <source>pravá hranatá závorka</source>
        <translation>pravá hranatá zátvorka</translation>
    </message>
    <message>
        <source>Vymazat vzorec</source>
        <translation>Vymazať vzorec</translation>
    </message>
</context>
<context>
    <name>SymbolSearch</name>
    <message>
        <source>Najít: %1</source>
        <translation>Nájsť: %1</translation>
    </message>
</context>
<context>
    <name>TableLayout</name>
    <message>
        <source> Alkalické kovy </source>
        <translation> Alkalické kovy </translation>
    </message>
    <message>
        <source> Kovy alkalických zemin </source>
        <translation> Kovy alkalických zemín </translation>
    </message>
    <message>
        <source> Skupina boru </source>
        <translation> Skupina bóru </translation>
    </message>
    <message>
        <source> Skupina uhlíku </source>
        <translation> Skupina uhlíka </translation>
    </message>
    <message>
        <source> Skupina dusíku </source>
        <translation> Skupina dusíka </translation>
    </message>
    <message>
        <source> Chalkogeny </source>
        <translation> Chalkogény </translation>
    </message>
    <message>
        <source> Halogeny </source>
        <translation> Halogény </translation>
    </message>
    <message>
        <source> Vzácné plyny </source>
        <translation> Vzácne plyny </translation>
    </message>
    <message>
        <source>Lanthanoidy</source>
        <translation>Lantanoidy</translation>
    </message>
    <message>
        <source> prvky následující za Lanthanem </source>
        <translation> prvky nasledujúce za lantánom </translation>
    </message>
    <message>
        <source>Aktinoidy</source>
        <translation>Aktinoidy</translation>
    </message>
    <message>
        <source> prvky následující za Aktiniem </source>
        <translation> prvky nasledujúce za aktíniom </translation>
    </message>
</context>
<context>
    <name>TrendLegend</name>
    <message>
        <source>Stupnice od %1 do %2, šedá neznámá</source>
        <translation>Stupnica od %1 do %2, sivá neznáma</translation>
    </message>
    <message>
        <source>Stupnice od %1 do %2 (%3), šedá neznámá</source>
        <translation>Stupnica od %1 do %2 (%3), sivá neznáma</translation>
    </message>
</context>
<context>
    <name>TrendPanel</name>
    <message>
        <source>Trendy…</source>
        <translation>Trendy…</translation>
    </message>
    <message>
        <source>Obarvit podle vlastnosti</source>
        <translation>Zafarbiť podľa vlastnosti</translation>
    </message>
    <message>
        <source>Teplota</source>
        <translation>Teplota</translation>
    </message>
    <message>
        <source>20 °C</source>
        <translation>20 °C</translation>
    </message>
    <message>
        <source> Zpět na 20 °C, na skupenství za normálních podmínek </source>
        <translation> Späť na 20 °C, na skupenstvo za normálnych podmienok </translation>
    </message>
    <message>
        <source>Zpět na 20 °C</source>
        <translation>Späť na 20 °C</translation>
    </message>
    <message>
        <source>Rok objevu</source>
        <translation>Rok objavu</translation>
    </message>
</context>
<context>
    <name>Trends</name>
    <message>
        <source>Elektronegativita</source>
        <translation>Elektronegativita</translation>
    </message>
    <message>
        <source>Kovalentní poloměr</source>
        <translation>Kovalentný polomer</translation>
    </message>
    <message>
        <source>1. ionizační energie</source>
        <translation>1. ionizačná energia</translation>
    </message>
    <message>
        <source>Elektronová afinita</source>
        <translation>Elektrónová afinita</translation>
    </message>
    <message>
        <source>Teplota tání</source>
        <translation>Teplota topenia</translation>
    </message>
    <message>
        <source>Teplota varu</source>
        <translation>Teplota varu</translation>
    </message>
    <message>
        <source>Hustota</source>
        <translation>Hustota</translation>
    </message>
    <message>
        <source>pm</source>
        <translation>pm</translation>
    </message>
    <message>
        <source>kJ/mol</source>
        <translation>kJ/mol</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>g/cm³</source>
        <translation>g/cm³</translation>
    </message>
    <message>
        <source>záporná (stálý anion netvoří)</source>
        <translation>záporná (stály anión netvorí)</translation>
    </message>
    <message>
        <source>%1 kJ/mol (%2 eV)</source>
        <translation>%1 kJ/mol (%2 eV)</translation>
    </message>
    <message>
        <source>%1 °C (%2 K)</source>
        <translation>%1 °C (%2 K)</translation>
    </message>
    <message>
        <source>%1 g/l (plyn)</source>
        <translation>%1 g/l (plyn)</translation>
    </message>
    <message>
        <source>≤ 0</source>
        <translation>≤ 0</translation>
    </message>
    <message>
        <source>Paulingova stupnice</source>
        <translation>Paulingova stupnica</translation>
    </message>
    <message>
        <source>logaritmická škála</source>
        <translation>logaritmická škála</translation>
    </message>
    <message>
        <source>neznámá</source>
        <translation>neznáma</translation>
    </message>
    <message>
        <source>starověk: %1 prvků</source>
        <translation>starovek: %1 prvkov</translation>
    </message>
    <message>
        <source>%1: %2 prvků</source>
        <translation>%1: %2 prvkov</translation>
    </message>
</context>
<context>
    <name>TruthSeries</name>
    <message>
        <source> pro uvedenou Ar doplňte název
  prvku, jeho značku a klikněte
  na jeho umístění v tabulce.</source>
        <translation> pre uvedenú Ar doplňte názov
  prvku, jeho značku a kliknite
  na jeho umiestnenie v tabuľke.</translation>
    </message>
    <message>
        <source>  musíte zadat název prvku</source>
        <translation>  musíte zadať názov prvku</translation>
    </message>
    <message>
        <source>  nejkratší název má 3 písmena</source>
        <translation>  najkratší názov má 3 písmená</translation>
    </message>
    <message>
        <source>  musíte zadat značku</source>
        <translation>  musíte zadať značku</translation>
    </message>
    <message>
        <source>  značka má nejvýše 2 písmena</source>
        <translation>  značka má najviac 2 písmená</translation>
    </message>
    <message>
        <source>  nesprávně:   %1 - %2</source>
        <translation>  nesprávne:   %1 - %2</translation>
    </message>
    <message>
        <source>  nesprávně:   %1</source>
        <translation>  nesprávne:   %1</translation>
    </message>
</context>
<context>
    <name>TruthTest</name>
    <message>
        <source> atomová relativní hmotnost (IUPAC 2024) </source>
        <translation> relatívna atómová hmotnosť (IUPAC 2024) </translation>
    </message>
    <message>
        <source> atomová relativní hmotnost (IUPAC 2001) </source>
        <translation> relatívna atómová hmotnosť (IUPAC 2001) </translation>
    </message>
    <message>
        <source> vložte název prvku </source>
        <translation> vložte názov prvku </translation>
    </message>
    <message>
        <source> vložte značku prvku </source>
        <translation> vložte značku prvku </translation>
    </message>
    <message>
        <source>název prvku</source>
        <translation>názov prvku</translation>
    </message>
    <message>
        <source>značka prvku</source>
        <translation>značka prvku</translation>
    </message>
    <message>
        <source> pokračovat </source>
        <translation> pokračovať </translation>
    </message>
    <message>
        <source>Televize</source>
        <translation>Televízia</translation>
    </message>
    <message>
        <source>START!</source>
        <translation>ŠTART!</translation>
    </message>
    <message>
        <source> Tak tenthle to přece být nemůže! </source>
        <translation> Tak tento to predsa nemôže byť! </translation>
    </message>
    <message>
        <source>STOP!</source>
        <translation>STOP!</translation>
    </message>
</context>
<context>
    <name>ZoomControl</name>
    <message>
        <source>Zvětš&amp;ení</source>
        <translation>Zväčš&amp;enie</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Přizpůsobit obrazovce</source>
        <translation>Prispôsobiť obrazovke</translation>
    </message>
    <message>
        <source>Zvětšit</source>
        <translation>Zväčšiť</translation>
    </message>
    <message>
        <source>Zmenšit</source>
        <translation>Zmenšiť</translation>
    </message>
    <message>
        <source>Celá obrazovka</source>
        <translation>Celá obrazovka</translation>
    </message>
</context>
<context>
    <name>Zorvan</name>
    <message>
        <source>zorvan: Upozornění: soubor s nastavením „%1“ nelze zapsat, nastavení nebylo uloženo.
</source>
        <translation>zorvan: Upozornenie: súbor s nastaveniami „%1“ nemožno zapísať, nastavenia neboli uložené.
</translation>
    </message>
    <message>
        <source>Upozornění</source>
        <translation>Upozornenie</translation>
    </message>
    <message>
        <source>Soubor s nastavením
%1
nelze zapsat. Nastavení nebylo uloženo.</source>
        <translation>Súbor s nastaveniami
%1
nemožno zapísať. Nastavenia neboli uložené.</translation>
    </message>
    <message>
        <source>Zorvan   verze %1.%2%3</source>
        <translation>Zorvan   verzia %1.%2%3</translation>
    </message>
</context>
</TS>
