<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="cs">
<context>
    <name>AboutDialog</name>
    <message>
        <source> About Aplication</source>
        <translation> About Application</translation>
    </message>
    <message>
        <source>Webová stránka</source>
        <translation>Web page</translation>
    </message>
    <message>
        <source>O programu</source>
        <translation>About the program</translation>
    </message>
</context>
<context>
    <name>AboutInfo</name>
    <message>
        <source>Vytvořeno v C++17 s knihovnou Qt 6
pro 64bitový Linux</source>
        <translation>Made in C++17 with the Qt 6 library
for 64-bit Linux</translation>
    </message>
    <message>
        <source>Zdarma pro výuku ve školách i doma</source>
        <translation>Free for teaching at school and at home</translation>
    </message>
    <message>
        <source>© 2026 autoři programu Zorvan
%1Praha, Česká republika</source>
        <translation>© 2026 the authors of Zorvan
%1Prague, Czech Republic</translation>
    </message>
    <message>
        <source> Navštivte %1 </source>
        <translation> Visit %1 </translation>
    </message>
    <message>
        <source> Send Email to Author </source>
        <translation> Send Email to Author </translation>
    </message>
</context>
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Periodická tabulka</source>
        <translation>Periodic table</translation>
    </message>
    <message>
        <source>Napsaná značka vybere prvek</source>
        <translation>Typing a symbol selects the element</translation>
    </message>
    <message>
        <source>perioda %1</source>
        <translation>period %1</translation>
    </message>
    <message>
        <source>Český název</source>
        <translation>Czech name</translation>
    </message>
    <message>
        <source>Latinský název</source>
        <translation>Latin name</translation>
    </message>
    <message>
        <source>Anglický název</source>
        <translation>English name</translation>
    </message>
    <message>
        <source>Německý název</source>
        <translation>German name</translation>
    </message>
    <message>
        <source>Protonové číslo</source>
        <translation>Proton number</translation>
    </message>
    <message>
        <source>Atomová relativní hmotnost</source>
        <translation>Relative atomic mass</translation>
    </message>
    <message>
        <source>Elektronegativita</source>
        <translation>Electronegativity</translation>
    </message>
    <message>
        <source>Schránka</source>
        <translation>Clipboard</translation>
    </message>
    <message>
        <source>Kliknutím se zkopíruje do schránky</source>
        <translation>Click to copy to the clipboard</translation>
    </message>
</context>
<context>
    <name>AnswerLog</name>
    <message>
        <source>Upozornění</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Do souboru odpovědí
%1
nelze zapsat. Odpovědi se v něm nezaznamenávají.</source>
        <translation>The answer file
%1
cannot be written. Answers are not being recorded in it.</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>Schránka</source>
        <translation>Clipboard</translation>
    </message>
    <message>
        <source> Kliknutím zde se vymaže obsah schránky! </source>
        <translation> Click here to clear the clipboard! </translation>
    </message>
    <message>
        <source>© 2026 autoři programu Zorvan</source>
        <translation>© 2026 the authors of Zorvan</translation>
    </message>
    <message>
        <source> O programu </source>
        <translation> About this program </translation>
    </message>
    <message>
        <source>správné odpovědi</source>
        <translation>right answers</translation>
    </message>
    <message>
        <source>špatné odpovědi</source>
        <translation>wrong answers</translation>
    </message>
</context>
<context>
    <name>ConfigLayout</name>
    <message>
        <source>orbital s jedním elektronem</source>
        <translation>orbital with one electron</translation>
    </message>
    <message>
        <source>orbital se dvěma elektrony</source>
        <translation>orbital with two electrons</translation>
    </message>
    <message>
        <source>prázdný orbital</source>
        <translation>empty orbital</translation>
    </message>
</context>
<context>
    <name>FontChooser</name>
    <message>
        <source>Písmo</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>&amp;Písmo:</source>
        <translation>&amp;Font:</translation>
    </message>
    <message>
        <source>&amp;Velikost:</source>
        <translation>&amp;Size:</translation>
    </message>
    <message>
        <source>&amp;Tučné</source>
        <translation>&amp;Bold</translation>
    </message>
    <message>
        <source>&amp;Kurzíva</source>
        <translation>&amp;Italic</translation>
    </message>
    <message>
        <source>Ukázka</source>
        <translation>Sample</translation>
    </message>
    <message>
        <source>Příliš žluťoučký kůň úpěl ďábelské ódy
H  He  Fe  Mt</source>
        <translation>The quick brown fox jumps over the lazy dog
H  He  Fe  Mt</translation>
    </message>
    <message>
        <source>Zrušit</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>FormulaMode</name>
    <message>
        <source>vzorec</source>
        <translation>formula</translation>
    </message>
    <message>
        <source>Upozornění</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source> Číslo nemůže být větší! </source>
        <translation> The number cannot be larger! </translation>
    </message>
    <message>
        <source> Sem číslo nepatří! </source>
        <translation> A number does not belong here! </translation>
    </message>
    <message>
        <source> Vzorec nemůže být delší! </source>
        <translation> The formula cannot be longer! </translation>
    </message>
</context>
<context>
    <name>Knowledge</name>
    <message>
        <source>%1: nezkoušeno</source>
        <translation>%1: not asked yet</translation>
    </message>
    <message>
        <source>%1: %2×, správně %3× (%4 %), naposledy %5</source>
        <translation>%1: %2×, right %3× (%4%), last %5</translation>
    </message>
    <message>
        <source>d. M. yyyy</source>
        <translation>d/M/yyyy</translation>
    </message>
    <message>
        <source>%1 řádek nešlo přečíst</source>
        <translation>%1 line could not be read</translation>
    </message>
    <message>
        <source>%1 řádky nešlo přečíst</source>
        <translation>%1 lines could not be read</translation>
    </message>
    <message>
        <source>%1 řádků nešlo přečíst</source>
        <translation>%1 lines could not be read</translation>
    </message>
</context>
<context>
    <name>KnowledgeOverview</name>
    <message>
        <source>umístění v tabulce</source>
        <translation>placement in the table</translation>
    </message>
    <message>
        <source>hodina pravdy</source>
        <translation>hour of truth</translation>
    </message>
    <message>
        <source>oba testy</source>
        <translation>both tests</translation>
    </message>
    <message>
        <source>Odpovědi testu</source>
        <translation>Test answers</translation>
    </message>
    <message>
        <source>Procvičit</source>
        <translation>Practise</translation>
    </message>
    <message>
        <source> Test umístění z prvků s nejmenším podílem správných odpovědí </source>
        <translation> Placement test of the elements with the lowest share of right answers </translation>
    </message>
    <message>
        <source>Otevřít výsledky třídy…</source>
        <translation>Open class results…</translation>
    </message>
    <message>
        <source> Soubory odpovědí žáků, nebo složka, v níž jsou </source>
        <translation> Pupils&apos; answer files, or the folder they are in </translation>
    </message>
    <message>
        <source>Moje výsledky</source>
        <translation>My results</translation>
    </message>
    <message>
        <source>Otevřít výsledky třídy</source>
        <translation>Open class results</translation>
    </message>
    <message>
        <source>Odpovědi (*.csv);;Všechny soubory (*)</source>
        <translation>Answers (*.csv);;All files (*)</translation>
    </message>
    <message>
        <source>Upozornění</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Soubor odpovědí
%1
nelze přečíst.</source>
        <translation>The answer file
%1
cannot be read.</translation>
    </message>
    <message>
        <source>Soubory odpovědí
%1
nelze přečíst.</source>
        <translation>The answer files
%1
cannot be read.</translation>
    </message>
    <message>
        <source>Výsledky třídy – žáků: %1, odpovědí: %2</source>
        <translation>Class results – pupils: %1, answers: %2</translation>
    </message>
    <message>
        <source>Moje výsledky – odpovědí: %1</source>
        <translation>My results – answers: %1</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;Názvy prvků</source>
        <translation>Element &amp;names</translation>
    </message>
    <message>
        <source>&amp;Elektronová konfigurace</source>
        <translation>&amp;Electron configuration</translation>
    </message>
    <message>
        <source>&amp;Ox. čísla</source>
        <translation>&amp;Ox. numbers</translation>
    </message>
    <message>
        <source>&amp;Mr</source>
        <translation>&amp;Mr</translation>
    </message>
    <message>
        <source>&amp;Vlastnosti</source>
        <translation>&amp;Properties</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Test</translation>
    </message>
    <message>
        <source>umístění v tabulce</source>
        <translation>placement in the table</translation>
    </message>
    <message>
        <source>hodina pravdy (ČT)</source>
        <translation>hour of truth (ČT)</translation>
    </message>
    <message>
        <source>Na&amp;stavení</source>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <source>Písmo</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Barvy</source>
        <translation>Colours</translation>
    </message>
    <message>
        <source>Políčko pozadí</source>
        <translation>Cell background</translation>
    </message>
    <message>
        <source>Políčko po kliknutí</source>
        <translation>Cell after a click</translation>
    </message>
    <message>
        <source>Políčko průběžně</source>
        <translation>Cell under the pointer</translation>
    </message>
    <message>
        <source>Pozadí</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Písmo značky</source>
        <translation>Symbol text</translation>
    </message>
    <message>
        <source>Písmo ostatní</source>
        <translation>Other text</translation>
    </message>
    <message>
        <source>&amp;Log testu</source>
        <translation>Test &amp;log</translation>
    </message>
    <message>
        <source>&amp;Vymazat log</source>
        <translation>&amp;Clear log</translation>
    </message>
    <message>
        <source>O&amp;značení skupin</source>
        <translation>&amp;Group notation</translation>
    </message>
    <message>
        <source>IUPAC starý</source>
        <translation>old IUPAC</translation>
    </message>
    <message>
        <source>Ta&amp;bulka 118 prvků (IUPAC 2024)</source>
        <translation>&amp;Table of 118 elements (IUPAC 2024)</translation>
    </message>
    <message>
        <source>Slovenské názvy</source>
        <translation>Slovak names</translation>
    </message>
    <message>
        <source>O &amp;autorovi</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>Přehled znalostí</source>
        <translation>Knowledge overview</translation>
    </message>
</context>
<context>
    <name>NamesMode</name>
    <message>
        <source> Český název </source>
        <translation> Czech name </translation>
    </message>
    <message>
        <source>Česká vlajka</source>
        <translation>Czech flag</translation>
    </message>
    <message>
        <source> Slovenský název </source>
        <translation> Slovak name </translation>
    </message>
    <message>
        <source>Slovenská vlajka</source>
        <translation>Slovak flag</translation>
    </message>
    <message>
        <source> Latinský název </source>
        <translation> Latin name </translation>
    </message>
    <message>
        <source>Latina</source>
        <translation>Latin</translation>
    </message>
    <message>
        <source> Anglický název </source>
        <translation> English name </translation>
    </message>
    <message>
        <source>Britská vlajka</source>
        <translation>British flag</translation>
    </message>
    <message>
        <source> Německý název </source>
        <translation> German name </translation>
    </message>
    <message>
        <source>Německá vlajka</source>
        <translation>German flag</translation>
    </message>
    <message>
        <source> Protonové číslo </source>
        <translation> Proton number </translation>
    </message>
    <message>
        <source> Atomová relativní hmotnost (IUPAC 1995) </source>
        <translation> Relative atomic mass (IUPAC 1995) </translation>
    </message>
    <message>
        <source> Elektronegativita </source>
        <translation> Electronegativity </translation>
    </message>
    <message>
        <source> Atomová relativní hmotnost (IUPAC 2024) </source>
        <translation> Relative atomic mass (IUPAC 2024) </translation>
    </message>
    <message>
        <source>  Latinský název</source>
        <translation>  Latin name</translation>
    </message>
    <message>
        <source>  Anglický název</source>
        <translation>  English name</translation>
    </message>
    <message>
        <source>  Německý název</source>
        <translation>  German name</translation>
    </message>
    <message>
        <source> Kliknutím zde se vymaže obsah schránky! </source>
        <translation> Click here to clear the clipboard! </translation>
    </message>
    <message>
        <source>Slovenský název</source>
        <translation>Slovak name</translation>
    </message>
    <message>
        <source>Český název</source>
        <translation>Czech name</translation>
    </message>
</context>
<context>
    <name>NationalNames</name>
    <message>
        <source>  Slovenský název  </source>
        <translation>  Slovak name  </translation>
    </message>
    <message>
        <source>  Český název  </source>
        <translation>  Czech name  </translation>
    </message>
    <message>
        <source>  Slovenský název</source>
        <translation>  Slovak name</translation>
    </message>
    <message>
        <source>  Český název</source>
        <translation>  Czech name</translation>
    </message>
</context>
<context>
    <name>OverviewLegend</name>
    <message>
        <source>Podíl správných odpovědí od 0 % (červená) do 100 % (modrá), šedá nezkoušeno</source>
        <translation>Share of right answers from 0% (red) to 100% (blue), grey not asked yet</translation>
    </message>
    <message>
        <source>nezkoušeno</source>
        <translation>not asked</translation>
    </message>
    <message>
        <source>podíl správných odpovědí</source>
        <translation>share of right answers</translation>
    </message>
</context>
<context>
    <name>OxMode</name>
    <message>
        <source> v závorce neběžná oxidační čísla </source>
        <translation> uncommon oxidation numbers in brackets </translation>
    </message>
</context>
<context>
    <name>OxidationTable</name>
    <message>
        <source>oxidační číslo minus %1</source>
        <translation>oxidation number minus %1</translation>
    </message>
    <message>
        <source>oxidační číslo plus %1</source>
        <translation>oxidation number plus %1</translation>
    </message>
</context>
<context>
    <name>PlacementSeries</name>
    <message>
        <source>%1 % správně
%2 sec.
Skóre: %3</source>
        <translation>%1 % right
%2 s
Score: %3</translation>
    </message>
</context>
<context>
    <name>PlacementTest</name>
    <message>
        <source>Upozornění</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Log testu
%1
nelze vymazat ani vytvořit.</source>
        <translation>The test log
%1
cannot be cleared or created.</translation>
    </message>
    <message>
        <source>počet zkoušených prvků</source>
        <translation>number of elements</translation>
    </message>
    <message>
        <source>včetně Lanthanoidů </source>
        <translation>with lanthanoids </translation>
    </message>
    <message>
        <source>včetně Aktinoidů</source>
        <translation>with actinoids</translation>
    </message>
    <message>
        <source>Vynechány jsou všechny prvky ležící za Aktiniem! (navíc tedy i Rutherdfordium až Oganesson)</source>
        <translation>All elements after actinium are left out! (so also rutherfordium to oganesson)</translation>
    </message>
    <message>
        <source>Vynechány jsou všechny prvky ležící za Aktiniem! (navíc tedy i Rutherdfordium až Meitnerium)</source>
        <translation>All elements after actinium are left out! (so also rutherfordium to meitnerium)</translation>
    </message>
    <message>
        <source>Počet musí být číslo!</source>
        <translation>The count must be a number!</translation>
    </message>
    <message>
        <source>Přepnutí tabulky</source>
        <translation>Switching the table</translation>
    </message>
    <message>
        <source>Přepnutím tabulky skončí rozehraná série testu (zodpovězeno %1 z %2). Přepnout tabulku?</source>
        <translation>Switching the table ends the test series in progress (%1 of %2 answered). Switch the table?</translation>
    </message>
    <message>
        <source> Tak tenthle to přece být nemůže! </source>
        <translation> Surely it cannot be this one! </translation>
    </message>
    <message>
        <source>Výsledek</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Do logu testu
%1
nelze zapsat. Výsledek této série v něm chybí.</source>
        <translation>The test log
%1
cannot be written. This series&apos; result is missing from it.</translation>
    </message>
    <message>
        <source>Soubor odpovědí
%1
nelze vymazat.</source>
        <translation>The answer file
%1
cannot be cleared.</translation>
    </message>
</context>
<context>
    <name>Printout</name>
    <message>
        <source>Obrázek PNG (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>Dokument PDF (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>Obrázek SVG (*.svg)</source>
        <translation>SVG image (*.svg)</translation>
    </message>
    <message>
        <source>&amp;Tisk…</source>
        <translation>&amp;Print…</translation>
    </message>
    <message>
        <source>&amp;Uložit jako obrázek…</source>
        <translation>&amp;Save as picture…</translation>
    </message>
    <message>
        <source>obsah souboru se nepodařilo vytvořit.</source>
        <translation>the file&apos;s content could not be created.</translation>
    </message>
    <message>
        <source>složka neexistuje.</source>
        <translation>the folder does not exist.</translation>
    </message>
    <message>
        <source>přístup odepřen (chybí právo zápisu).</source>
        <translation>access denied (no write permission).</translation>
    </message>
    <message>
        <source>disk je jen pro čtení.</source>
        <translation>the disk is read-only.</translation>
    </message>
    <message>
        <source>disk je plný.</source>
        <translation>the disk is full.</translation>
    </message>
    <message>
        <source>je vyčerpána kvóta na disku.</source>
        <translation>the disk quota is used up.</translation>
    </message>
    <message>
        <source>soubor by byl větší, než systém dovoluje.</source>
        <translation>the file would be larger than the system allows.</translation>
    </message>
    <message>
        <source>pod tímto názvem je složka.</source>
        <translation>a folder has this name.</translation>
    </message>
    <message>
        <source>pod tímto názvem není obyčejný soubor.</source>
        <translation>this name is not an ordinary file.</translation>
    </message>
    <message>
        <source>název je příliš dlouhý.</source>
        <translation>the name is too long.</translation>
    </message>
    <message>
        <source>pod tímto názvem je odkaz, kterým se nezapisuje.</source>
        <translation>this name is a link that is not written through.</translation>
    </message>
    <message>
        <source>chyba zápisu na disk.</source>
        <translation>disk write error.</translation>
    </message>
    <message>
        <source>chyba systému %1 (%2).</source>
        <translation>system error %1 (%2).</translation>
    </message>
    <message>
        <source>Upozornění</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Soubor
%1
nelze zapsat: %2
%3</source>
        <translation>The file
%1
cannot be written: %2
%3</translation>
    </message>
    <message>
        <source>Tabulka nebyla vytištěna.</source>
        <translation>The table was not printed.</translation>
    </message>
    <message>
        <source>Tabulku se nepodařilo vytisknout na tiskárně %1.</source>
        <translation>The table could not be printed on the printer %1.</translation>
    </message>
    <message>
        <source>Knihovnu pro tisk a obrázky SVG nelze načíst. Hledána byla zde:
%1</source>
        <translation>The library for printing and SVG images cannot be loaded. It was looked for here:
%1</translation>
    </message>
    <message>
        <source>Uložit jako obrázek</source>
        <translation>Save as picture</translation>
    </message>
    <message>
        <source>Soubor
%1
nemá příponu .png, .pdf ani .svg. Zvolte jiný název nebo typ.</source>
        <translation>The file
%1
has no .png, .pdf or .svg extension. Choose another name or type.</translation>
    </message>
    <message>
        <source>Obrázek nebyl uložen.</source>
        <translation>The picture was not saved.</translation>
    </message>
    <message>
        <source>bod tání 28–30 °C</source>
        <translation>melting point 28–30 °C</translation>
    </message>
</context>
<context>
    <name>PropertiesMode</name>
    <message>
        <source> označené prvky jsou kapalné za normálních podmínek při 20°C, blikající mají bod tání při 28-30°C </source>
        <translation> marked elements are liquid under normal conditions at 20°C, blinking ones melt at 28-30°C </translation>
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
        <translation>gas</translation>
    </message>
    <message>
        <source>kapalné</source>
        <translation>liquid</translation>
    </message>
    <message>
        <source>pevné</source>
        <translation>solid</translation>
    </message>
    <message>
        <source>radioaktivní</source>
        <translation>radioactive</translation>
    </message>
    <message>
        <source>umělé</source>
        <translation>synthetic</translation>
    </message>
    <message>
        <source>do 1800</source>
        <translation>before 1800</translation>
    </message>
    <message>
        <source>od 1950</source>
        <translation>from 1950</translation>
    </message>
    <message>
        <source>neznámé</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>Skupenství</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Radioaktivita</source>
        <translation>Radioactivity</translation>
    </message>
    <message>
        <source>Doba objevu</source>
        <translation>Discovery</translation>
    </message>
</context>
<context>
    <name>SheetLink</name>
    <message>
        <source>&amp;Karta prvku…</source>
        <translation>Element &amp;data sheet…</translation>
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
        <translation>alkali metal</translation>
    </message>
    <message>
        <source>kov alkalických zemin</source>
        <translation>alkaline earth metal</translation>
    </message>
    <message>
        <source>přechodný kov</source>
        <translation>transition metal</translation>
    </message>
    <message>
        <source>lanthanoid</source>
        <translation>lanthanoid</translation>
    </message>
    <message>
        <source>aktinoid</source>
        <translation>actinoid</translation>
    </message>
    <message>
        <source>nepřechodný kov</source>
        <translation>post-transition metal</translation>
    </message>
    <message>
        <source>polokov</source>
        <translation>metalloid</translation>
    </message>
    <message>
        <source>nekov</source>
        <translation>non-metal</translation>
    </message>
    <message>
        <source>halogen</source>
        <translation>halogen</translation>
    </message>
    <message>
        <source>vzácný plyn</source>
        <translation>noble gas</translation>
    </message>
    <message>
        <source>pevné</source>
        <translation>solid</translation>
    </message>
    <message>
        <source>kapalné</source>
        <translation>liquid</translation>
    </message>
    <message>
        <source>plynné</source>
        <translation>gas</translation>
    </message>
    <message>
        <source>%1 a další</source>
        <translation>%1 and others</translation>
    </message>
    <message>
        <source>neznámá</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>Český název</source>
        <translation>Czech name</translation>
    </message>
    <message>
        <source>Slovenský název</source>
        <translation>Slovak name</translation>
    </message>
    <message>
        <source>Latinský název</source>
        <translation>Latin name</translation>
    </message>
    <message>
        <source>Anglický název</source>
        <translation>English name</translation>
    </message>
    <message>
        <source>Německý název</source>
        <translation>German name</translation>
    </message>
    <message>
        <source>Relativní atomová hmotnost</source>
        <translation>Relative atomic mass</translation>
    </message>
    <message>
        <source>Elektronová konfigurace</source>
        <translation>Electron configuration</translation>
    </message>
    <message>
        <source>Oxidační čísla</source>
        <translation>Oxidation numbers</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Perioda</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Blok</source>
        <translation>Block</translation>
    </message>
    <message>
        <source>Kategorie</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Skupenství při 20 °C</source>
        <translation>State at 20 °C</translation>
    </message>
    <message>
        <source>Teplota tání</source>
        <translation>Melting point</translation>
    </message>
    <message>
        <source>Teplota varu</source>
        <translation>Boiling point</translation>
    </message>
    <message>
        <source>Hustota</source>
        <translation>Density</translation>
    </message>
    <message>
        <source>První ionizační energie</source>
        <translation>First ionisation energy</translation>
    </message>
    <message>
        <source>Elektronová afinita</source>
        <translation>Electron affinity</translation>
    </message>
    <message>
        <source>záporná (stálý anion nevzniká)</source>
        <translation>negative (no stable anion forms)</translation>
    </message>
    <message>
        <source>Kovalentní poloměr</source>
        <translation>Covalent radius</translation>
    </message>
    <message>
        <source>Van der Waalsův poloměr</source>
        <translation>Van der Waals radius</translation>
    </message>
    <message>
        <source>Elektronegativita</source>
        <translation>Electronegativity</translation>
    </message>
    <message>
        <source>Elektronegativita podle Paulinga</source>
        <translation>Pauling electronegativity</translation>
    </message>
    <message>
        <source>známý od starověku</source>
        <translation>known since antiquity</translation>
    </message>
    <message>
        <source>Objev</source>
        <translation>Discovery</translation>
    </message>
    <message>
        <source>Objevitelé</source>
        <translation>Discoverers</translation>
    </message>
    <message>
        <source>%1, protonové číslo %2</source>
        <translation>%1, proton number %2</translation>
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
        <translation>Element data sheet</translation>
    </message>
    <message>
        <source>Během testu karta prvku nic neukazuje.</source>
        <translation>During a test the data sheet shows nothing.</translation>
    </message>
    <message>
        <source>Údaje: Blue Obelisk Data Repository (balík bodr), opravené a doplněné podle citovaných zdrojů; hustoty podle příruček Lange&apos;s Handbook of Chemistry a CRC Handbook of Chemistry and Physics.</source>
        <translation>Data: Blue Obelisk Data Repository (the bodr package), corrected and completed from the sources cited; densities from Lange&apos;s Handbook of Chemistry and the CRC Handbook of Chemistry and Physics.</translation>
    </message>
    <message>
        <source>Kopírovat kartu</source>
        <translation>Copy the sheet</translation>
    </message>
    <message>
        <source>Karta prvku – %1</source>
        <translation>Element data sheet – %1</translation>
    </message>
</context>
<context>
    <name>SpokenNames</name>
    <message>
        <source>, mimo test</source>
        <translation>, not in the test</translation>
    </message>
    <message>
        <source>Lanthanoidy, %1. místo</source>
        <translation>Lanthanoids, place %1</translation>
    </message>
    <message>
        <source>Aktinoidy, %1. místo</source>
        <translation>Actinoids, place %1</translation>
    </message>
    <message>
        <source>perioda %1, sloupec %2</source>
        <translation>period %1, column %2</translation>
    </message>
    <message>
        <source>tečka hydrátu *</source>
        <translation>hydrate dot *</translation>
    </message>
    <message>
        <source>levá kulatá závorka</source>
        <translation>left round bracket</translation>
    </message>
    <message>
        <source>pravá kulatá závorka</source>
        <translation>right round bracket</translation>
    </message>
    <message>
        <source>levá hranatá závorka</source>
        <translation>left square bracket</translation>
    </message>
    <message>
        <source>pravá hranatá závorka</source>
        <translation>right square bracket</translation>
    </message>
    <message>
        <source>Vymazat vzorec</source>
        <translation>Clear the formula</translation>
    </message>
</context>
<context>
    <name>SymbolSearch</name>
    <message>
        <source>Najít: %1</source>
        <translation>Find: %1</translation>
    </message>
</context>
<context>
    <name>TableLayout</name>
    <message>
        <source> Alkalické kovy </source>
        <translation> Alkali metals </translation>
    </message>
    <message>
        <source> Kovy alkalických zemin </source>
        <translation> Alkaline earth metals </translation>
    </message>
    <message>
        <source> Skupina boru </source>
        <translation> Boron group </translation>
    </message>
    <message>
        <source> Skupina uhlíku </source>
        <translation> Carbon group </translation>
    </message>
    <message>
        <source> Skupina dusíku </source>
        <translation> Nitrogen group </translation>
    </message>
    <message>
        <source> Chalkogeny </source>
        <translation> Chalcogens </translation>
    </message>
    <message>
        <source> Halogeny </source>
        <translation> Halogens </translation>
    </message>
    <message>
        <source> Vzácné plyny </source>
        <translation> Noble gases </translation>
    </message>
    <message>
        <source>Lanthanoidy</source>
        <translation>Lanthanoids</translation>
    </message>
    <message>
        <source> prvky následující za Lanthanem </source>
        <translation> elements following lanthanum </translation>
    </message>
    <message>
        <source>Aktinoidy</source>
        <translation>Actinoids</translation>
    </message>
    <message>
        <source> prvky následující za Aktiniem </source>
        <translation> elements following actinium </translation>
    </message>
</context>
<context>
    <name>TrendLegend</name>
    <message>
        <source>Stupnice od %1 do %2, šedá neznámá</source>
        <translation>Scale from %1 to %2, grey unknown</translation>
    </message>
    <message>
        <source>Stupnice od %1 do %2 (%3), šedá neznámá</source>
        <translation>Scale from %1 to %2 (%3), grey unknown</translation>
    </message>
</context>
<context>
    <name>TrendPanel</name>
    <message>
        <source>Trendy…</source>
        <translation>Trends…</translation>
    </message>
    <message>
        <source>Obarvit podle vlastnosti</source>
        <translation>Colour by property</translation>
    </message>
    <message>
        <source>Teplota</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>20 °C</source>
        <translation>20 °C</translation>
    </message>
    <message>
        <source> Zpět na 20 °C, na skupenství za normálních podmínek </source>
        <translation> Back to 20 °C, to the state under normal conditions </translation>
    </message>
    <message>
        <source>Zpět na 20 °C</source>
        <translation>Back to 20 °C</translation>
    </message>
    <message>
        <source>Rok objevu</source>
        <translation>Year of discovery</translation>
    </message>
</context>
<context>
    <name>Trends</name>
    <message>
        <source>Elektronegativita</source>
        <translation>Electronegativity</translation>
    </message>
    <message>
        <source>Kovalentní poloměr</source>
        <translation>Covalent radius</translation>
    </message>
    <message>
        <source>1. ionizační energie</source>
        <translation>1st ionisation energy</translation>
    </message>
    <message>
        <source>Elektronová afinita</source>
        <translation>Electron affinity</translation>
    </message>
    <message>
        <source>Teplota tání</source>
        <translation>Melting point</translation>
    </message>
    <message>
        <source>Teplota varu</source>
        <translation>Boiling point</translation>
    </message>
    <message>
        <source>Hustota</source>
        <translation>Density</translation>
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
        <translation>negative (forms no stable anion)</translation>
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
        <translation>%1 g/l (gas)</translation>
    </message>
    <message>
        <source>≤ 0</source>
        <translation>≤ 0</translation>
    </message>
    <message>
        <source>Paulingova stupnice</source>
        <translation>Pauling scale</translation>
    </message>
    <message>
        <source>logaritmická škála</source>
        <translation>logarithmic scale</translation>
    </message>
    <message>
        <source>neznámá</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>starověk: %1 prvků</source>
        <translation>antiquity: %1 elements</translation>
    </message>
    <message>
        <source>%1: %2 prvků</source>
        <translation>%1: %2 elements</translation>
    </message>
</context>
<context>
    <name>TruthSeries</name>
    <message>
        <source> pro uvedenou Ar doplňte název
  prvku, jeho značku a klikněte
  na jeho umístění v tabulce.</source>
        <translation> type the name and symbol of
  the element with this Ar and
  click its place in the table.</translation>
    </message>
    <message>
        <source>  musíte zadat název prvku</source>
        <translation>  type the element&apos;s name</translation>
    </message>
    <message>
        <source>  nejkratší název má 3 písmena</source>
        <translation>  the shortest name has 3 letters</translation>
    </message>
    <message>
        <source>  musíte zadat značku</source>
        <translation>  you must enter the symbol</translation>
    </message>
    <message>
        <source>  značka má nejvýše 2 písmena</source>
        <translation>  a symbol has at most 2 letters</translation>
    </message>
    <message>
        <source>  nesprávně:   %1 - %2</source>
        <translation>  wrong:   %1 - %2</translation>
    </message>
    <message>
        <source>  nesprávně:   %1</source>
        <translation>  wrong:   %1</translation>
    </message>
</context>
<context>
    <name>TruthTest</name>
    <message>
        <source> atomová relativní hmotnost (IUPAC 2024) </source>
        <translation> relative atomic mass (IUPAC 2024) </translation>
    </message>
    <message>
        <source> atomová relativní hmotnost (IUPAC 2001) </source>
        <translation> relative atomic mass (IUPAC 2001) </translation>
    </message>
    <message>
        <source> vložte název prvku </source>
        <translation> enter the element&apos;s name </translation>
    </message>
    <message>
        <source> vložte značku prvku </source>
        <translation> enter the element&apos;s symbol </translation>
    </message>
    <message>
        <source>název prvku</source>
        <translation>element name</translation>
    </message>
    <message>
        <source>značka prvku</source>
        <translation>element symbol</translation>
    </message>
    <message>
        <source> pokračovat </source>
        <translation> continue </translation>
    </message>
    <message>
        <source>Televize</source>
        <translation>Television</translation>
    </message>
    <message>
        <source>START!</source>
        <translation>START!</translation>
    </message>
    <message>
        <source> Tak tenthle to přece být nemůže! </source>
        <translation> Surely it cannot be this one! </translation>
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
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Přizpůsobit obrazovce</source>
        <translation>Fit to screen</translation>
    </message>
    <message>
        <source>Zvětšit</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Zmenšit</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Celá obrazovka</source>
        <translation>Full screen</translation>
    </message>
</context>
<context>
    <name>Zorvan</name>
    <message>
        <source>zorvan: Upozornění: soubor s nastavením „%1“ nelze zapsat, nastavení nebylo uloženo.
</source>
        <translation>zorvan: Warning: the settings file &quot;%1&quot; cannot be written, the settings were not saved.
</translation>
    </message>
    <message>
        <source>Upozornění</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Soubor s nastavením
%1
nelze zapsat. Nastavení nebylo uloženo.</source>
        <translation>The settings file
%1
cannot be written. The settings were not saved.</translation>
    </message>
    <message>
        <source>Zorvan   verze %1.%2%3</source>
        <translation>Zorvan   version %1.%2%3</translation>
    </message>
</context>
</TS>
