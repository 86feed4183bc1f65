// The interface in Czech, Slovak and English: the language a start takes, the texts each
// language shows, a switch in every mode that keeps what the user did, and every text in its
// control in each language and mode.
#include "board/board.h"
#include "board/elementcell.h"
#include "modes/formulamode.h"
#include "modes/namesmode.h"
#include "platform/qttranslation.h"
#include "platform/uilanguage.h"
#include "quizzes/placementseries.h"
#include "quizzes/placementtest.h"
#include "quizzes/truthseries.h"
#include "quizzes/truthtest.h"
#include "sheet/sheetwindow.h"
#include "testsupport.h"
#include "window/zorvan.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <functional>

using UiLanguage::Language;

Q_DECLARE_METATYPE(UiLanguage::Language)

namespace {

// What a switch of language must not lose.
struct State
{
    std::optional<ModeId> mode;
    int selected = 0;
    int lookedUp = 0;
    QString formula;
    QString boxes; // Text(1…8) as shown
    bool slovakNames = false;
    PrvkyData::Edition edition = PrvkyData::Edition::Classic109;
    QList<VbColor> cells;

    bool operator==(const State &o) const
    {
        return mode == o.mode && selected == o.selected && lookedUp == o.lookedUp
            && formula == o.formula && boxes == o.boxes && slovakNames == o.slovakNames
            && edition == o.edition && cells == o.cells;
    }
};

char *toString(const State &s)
{
    return qstrdup(qPrintable(QStringLiteral("mode %1, selected %2, looked up %3, formula \"%4\", "
                                             "boxes \"%5\", Slovak names %6, %7 cells")
                                  .arg(s.mode ? int(*s.mode) : -1)
                                  .arg(s.selected)
                                  .arg(s.lookedUp)
                                  .arg(s.formula, s.boxes)
                                  .arg(s.slovakNames)
                                  .arg(s.cells.size())));
}

State state(const Zorvan &w, bool withBoxes)
{
    const Board &b = w.board();
    State s;
    s.mode = w.activeMode();
    s.selected = b.selectedElement();
    s.lookedUp = b.element.ProtonC;
    if (w.isActive(ModeId::Mr))
        s.formula = w.panel<FormulaMode>().Vzorec()->text() + QLatin1Char('=') + b.Text[8]->text();
    for (int i = 1; withBoxes && i <= 7; ++i) {
        if (b.Text[i]->isVisible())
            s.boxes += b.Text[i]->text() + QLatin1Char('|');
    }
    s.slovakNames = b.slovakNames();
    s.edition = b.edition();
    for (int z = 1; z < b.cellCount(); ++z)
        s.cells << b.Z[z]->background();
    return s;
}

// The text a control shows and whether it has room for it, on one line or wrapped.
struct Shown
{
    QString text;
    bool fits = true;
};

// The text as far as it shows: blanks at its end take room but show nothing.
QString inked(QString text)
{
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}

std::optional<Shown> shown(const QWidget *c)
{
    const QFontMetrics fm = c->fontMetrics();
    const auto fitsIn = [&](const QString &text, const QRect &room, bool wrap) {
        if (text.isEmpty())
            return true;
        if (wrap) {
            const QRect need = fm.boundingRect(room, Qt::TextWordWrap, text);
            return need.height() <= room.height() && need.width() <= room.width();
        }
        // A text on several lines (the box Výsledek's three) is measured line by line.
        const QStringList lines = text.split(QLatin1Char('\n'));
        int widest = 0;
        for (const QString &l : lines)
            widest = std::max(widest, fm.horizontalAdvance(inked(l)));
        return widest <= room.width() && fm.height() * int(lines.size()) <= room.height() + 1;
    };
    if (const auto *l = qobject_cast<const QLabel *>(c)) {
        if (l->text().isEmpty() || !l->pixmap().isNull())
            return std::nullopt;
        return Shown {l->text(), fitsIn(l->text(), l->contentsRect(), l->wordWrap())};
    }
    if (const auto *e = qobject_cast<const QLineEdit *>(c)) {
        // A read-only box shows its start; what it holds beyond is selected and copied whole.
        const QString text = e->text().isEmpty() ? e->placeholderText() : e->text();
        if (text.isEmpty())
            return std::nullopt;
        return Shown {text, fitsIn(text, e->contentsRect(), false)};
    }
    if (const auto *bt = qobject_cast<const QAbstractButton *>(c)) {
        if (bt->text().isEmpty())
            return std::nullopt;
        // A check box's text stands beside its indicator; a push button's inside its bevel.
        // The room the style leaves the text: beside a check box's indicator, inside a push
        // button's bevel.
        QStyleOptionButton option;
        option.initFrom(bt);
        option.text = bt->text();
        const bool box = qobject_cast<const QCheckBox *>(bt) != nullptr;
        const QRect room = bt->style()->subElementRect(
            box ? QStyle::SE_CheckBoxContents : QStyle::SE_PushButtonContents, &option, bt);
        return Shown {bt->text(), fm.horizontalAdvance(inked(bt->text())) <= room.width()};
    }
    if (const auto *g = qobject_cast<const QGroupBox *>(c)) {
        return Shown {g->title(), fm.horizontalAdvance(g->title()) + 8 <= g->width()};
    }
    return std::nullopt;
}

} // namespace

class TestInterfaceLanguage : public QObject, public WindowFixture
{
    Q_OBJECT

    // A window built in `l` (as --language does), shown.
    bool showIn(Language l)
    {
        Zorvan::setStartLanguage(l);
        const bool ok = showWindow();
        Zorvan::setStartLanguage(std::nullopt);
        return ok;
    }
    // The language chosen in the menu, and the window built anew as the program does it.
    void choose(Language l)
    {
        bool asked = false;
        connect(w.get(), &Zorvan::rebuildRequested, this, [&asked] { asked = true; });
        QAction *item = l == Language::Czech ? w->menu().mnuCestina
            : l == Language::Slovak          ? w->menu().mnuSlovencina
                                             : w->menu().mnuEnglish;
        item->trigger();
        QVERIFY(asked);
        w = w->rebuilt();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    }

private Q_SLOTS:
    void init()
    {
        setUp();
        QLocale::setDefault(QLocale(QLocale::Czech)); // the decimal comma of the texts below
    }
    void cleanup()
    {
        tearDown();
        QLocale::setDefault(QLocale::c());
        QtTranslation::install(*QCoreApplication::instance(), Language::Czech);
    }

    // The first start (no settings file) follows the desktop; a file's line decides after that,
    // and a file without the line is Czech whatever the desktop speaks.
    void startLanguage_data()
    {
        QTest::addColumn<bool>("fileRead");
        QTest::addColumn<QString>("jazyk");
        QTest::addColumn<QString>("system");
        QTest::addColumn<Language>("expected");
        QTest::newRow("first start, sk_SK") << false << QString() << "sk_SK" << Language::Slovak;
        QTest::newRow("first start, en_GB") << false << QString() << "en_GB" << Language::English;
        QTest::newRow("first start, cs_CZ") << false << QString() << "cs_CZ" << Language::Czech;
        QTest::newRow("first start, de_DE") << false << QString() << "de_DE" << Language::Czech;
        QTest::newRow("first start, C") << false << QString() << "C" << Language::Czech;
        QTest::newRow("first start, none") << false << QString() << QString() << Language::Czech;
        QTest::newRow("file without the line, sk_SK")
            << true << QString() << "sk_SK" << Language::Czech;
        QTest::newRow("file says en, cs_CZ") << true << "en"
                                             << "cs_CZ" << Language::English;
        QTest::newRow("file says sk, en_GB") << true << "sk"
                                             << "en_GB" << Language::Slovak;
    }
    void startLanguage()
    {
        QFETCH(bool, fileRead);
        QFETCH(QString, jazyk);
        QFETCH(QString, system);
        QFETCH(Language, expected);
        const QStringList ui = system.isEmpty() ? QStringList() : QStringList {system};
        QCOMPARE(UiLanguage::saved(fileRead, jazyk, ui), expected);
    }

    // The file's line names the language the window starts in; a Czech window writes the
    // fourteen lines, a Slovak or English one one more line after Prvky and Zoom; --language
    // rules the run but leaves the file's choice.
    void settingsLine()
    {
        QLocale::setDefault(QLocale::c()); // the file's words True and False
        const QByteArray fourteen = "Stav: Mr\r\nFont: Arial\r\nSize: 10\r\nBold: False\r\n"
                                    "Italic: False\r\nBgrS: 8454143\r\nBgrA: 8421631\r\n"
                                    "BgrT: 12632319\r\nBgr: 16761024\r\nFontColor: 0\r\n"
                                    "FontColorZn: 0\r\nLog: False\r\nSkupiny: CAS\r\n"
                                    "Lang: cz\r\n";
        writeIni(fourteen + "Prvky: 118\r\nZoom: 125\r\nJazyk: en\r\n");
        QVERIFY(showWindow());
        QCOMPARE(w->board().interfaceLanguage(), Language::English);
        QCOMPARE(w->menu().mnuMr->text(), QStringLiteral("&Mr"));
        QCOMPARE(w->menu().mnuNazvy->text(), QStringLiteral("Element &names"));
        QVERIFY(w->menu().mnuEnglish->isChecked() && !w->menu().mnuCestina->isChecked());
        w->close();
        QCOMPARE(readIni(), fourteen + "Prvky: 118\r\nZoom: 125\r\nJazyk: en\r\n");

        writeIni(fourteen + "Jazyk: sk\r\n");
        Zorvan::setStartLanguage(Language::Czech);
        QVERIFY(showWindow());
        Zorvan::setStartLanguage(std::nullopt);
        QCOMPARE(w->menu().mnuNazvy->text(), QStringLiteral("&Názvy prvků"));
        w->close();
        QCOMPARE(readIni(), fourteen + "Jazyk: sk\r\n"); // --language leaves the choice kept

        QVERIFY(showWindow());
        QCOMPARE(w->board().interfaceLanguage(), Language::Slovak);
        QVERIFY(!w->board().slovakNames()); // the file's names stay Czech
        choose(Language::Czech);
        w->close();
        QCOMPARE(readIni(), fourteen);
    }

    // The key texts of each language: the menu, the names mode's captions, a placement result,
    // an hour-of-truth explanation and a formula error.
    void keyTexts_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("Czech") << Language::Czech
                               << QStringList {"&Názvy prvků", "Na&stavení", "hodina pravdy (ČT)",
                                      " Latinský název ", "  Latinský název",
                                      "83,3 % správně\r\n123 sec.\r\nSkóre: 3,65",
                                      "  nesprávně:   chlr - Cx", " Vzorec nemůže být delší! ",
                                      " Číslo nemůže být větší! "};
        QTest::newRow("Slovak") << Language::Slovak
                                << QStringList {"&Názvy prvkov", "Na&stavenia",
                                       "hodina pravdy (ČT)", " Latinský názov ", "  Latinský názov",
                                       "83,3 % správne\r\n123 s\r\nSkóre: 3,65",
                                       "  nesprávne:   chlr - Cx", " Vzorec nemôže byť dlhší! ",
                                       " Číslo nemôže byť väčšie! "};
        QTest::newRow("English") << Language::English
                                 << QStringList {"Element &names", "&Settings",
                                        "hour of truth (ČT)", " Latin name ", "  Latin name",
                                        "83,3 % right\r\n123 s\r\nScore: 3,65",
                                        "  wrong:   chlr - Cx", " The formula cannot be longer! ",
                                        " The number cannot be larger! "};
    }
    void keyTexts()
    {
        QFETCH(Language, language);
        QFETCH(QStringList, expected);
        QVERIFY(showIn(language));
        const Menu &m = w->menu();
        const NamesMode &names = w->panel<NamesMode>();
        const QString latinBox = w->board().Text[2]->text(); // its heading: nothing looked up

        PlacementSeries::Result result;
        result.seconds = 123;
        result.percentTenths = 833;
        result.score = QStringLiteral("3,65");
        const QString explanation
            = TruthSeries::explanation(false, false, QStringLiteral("Chlr"), QStringLiteral("Cx"),
                QStringLiteral("35,453"), QStringLiteral("  Chlor  "), QStringLiteral("Cl"));

        // A 21st position, then a count that passes its bound.
        w->modeAction(ModeId::Mr)->trigger();
        for (int i = 0; i < 21; ++i)
            QTest::mouseClick(w->board().Z[size_t(1 + i % 2)], Qt::LeftButton);
        w->panel<FormulaMode>().MrCl_Click();
        QTest::mouseClick(w->board().Z[1], Qt::LeftButton);
        for (int i = 0; i < 5; ++i)
            w->panel<FormulaMode>().Zn_Click(9);
        QCOMPARE(desktop->messages.size(), 2);

        const QStringList texts {m.mnuNazvy->text(), m.mnuOptions->title(), m.mnuCT->text(),
            names.Latin()->toolTip(), latinBox, result.message(),
            explanation.section(QStringLiteral("\r\n"), 1, 1), desktop->messages[0].text,
            desktop->messages[1].text};
        QCOMPARE(texts, expected);
        // The choice is named the same in every language.
        QCOMPARE(m.mnuJazyk->title(), QStringLiteral("Jazyk / Language"));
        QCOMPARE(m.mnuSlovencina->text(), QStringLiteral("Slovenčina"));
    }

    // In each language no two items of the bar or of one drop-down share an access letter.
    void accessLetters_data()
    {
        QTest::addColumn<Language>("language");
        QTest::newRow("Slovak") << Language::Slovak;
        QTest::newRow("English") << Language::English;
    }
    void accessLetters()
    {
        QFETCH(Language, language);
        QVERIFY(showIn(language));
        int lettered = 0;
        std::function<void(const QList<QAction *> &)> check = [&](const QList<QAction *> &items) {
            QSet<QChar> letters;
            for (QAction *a : items) {
                if (!a->isVisible() || a->isSeparator())
                    continue;
                const QKeySequence key = QKeySequence::mnemonic(a->text());
                if (!key.isEmpty()) {
                    const QChar letter = key.toString().back().toLower();
                    QVERIFY2(!letters.contains(letter), qPrintable(a->text()));
                    letters.insert(letter);
                    ++lettered;
                }
                if (a->menu())
                    check(a->menu()->actions());
            }
        };
        check(w->menuBar()->actions());
        QCOMPARE(lettered, 16); // as many as in Czech
    }

    // Qt's own texts (here a message box's button) follow the interface's language.
    void qtTextsFollow()
    {
        if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath)
                + QStringLiteral("/qtbase_sk.qm")))
            QSKIP("Qt's Slovak translation is not installed (qt6-translations-l10n)");
        QVERIFY(showIn(Language::Slovak));
        QCOMPARE(QMessageBox::tr("Show Details..."), QStringLiteral("Zobraziť detaily…"));
        choose(Language::English);
        QCOMPARE(QMessageBox::tr("Show Details..."), QStringLiteral("Show Details..."));
        QCOMPARE(w->menu().mnuNazvy->text(), QStringLiteral("Element &names"));
        choose(Language::Czech);
        QCOMPARE(w->menu().mnuNazvy->text(), QStringLiteral("&Názvy prvků"));
    }

    // A switch of language in every mode keeps the mode, the element selected, a formula, the
    // names language and the table; the Slovak interface brings the Slovak names with it.
    void switchKeepsState_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<Language>("to");
        for (int i = 0; i < ModeCount; ++i) {
            QTest::addRow("mode %d to English", i) << i << Language::English;
            QTest::addRow("mode %d to Slovak", i) << i << Language::Slovak;
        }
    }
    void switchKeepsState()
    {
        QFETCH(int, mode);
        QFETCH(Language, to);
        QVERIFY(showWindow());
        const auto id = ModeId(mode);
        w->setEdition(PrvkyData::Edition::Iupac2024);
        w->modeAction(id)->trigger();
        Board &b = w->board();
        const bool quiz = id == ModeId::Pozice || id == ModeId::CT;
        if (!quiz && id != ModeId::Vl) {
            QTest::mouseClick(b.Z[26], Qt::LeftButton);
            if (id == ModeId::Mr) {
                QTest::mouseClick(b.Z[8], Qt::LeftButton);
                w->panel<FormulaMode>().Zn_Click(2);
            }
        }
        // The data sheet, open beside the names, opens again in the new language.
        const bool sheet = id == ModeId::Nazvy;
        if (sheet)
            w->findChild<QAction *>(QStringLiteral("actSheet"))->trigger();
        // Names and configuration show names: Slovak ones after a switch to Slovak.
        State before = state(*w, id != ModeId::Nazvy || to != Language::Slovak);
        const bool namesBefore = before.slovakNames;
        choose(to);
        QCOMPARE(w->board().interfaceLanguage(), to);
        if (to == Language::Slovak)
            before.slovakNames = true;
        State after = state(*w, id != ModeId::Nazvy || to != Language::Slovak);
        if (quiz) // a test series starts anew: its cells are drawn again
            after.cells = before.cells = {};
        QCOMPARE(after, before);
        if (sheet) {
            const auto *s = w->findChild<SheetWindow *>();
            QVERIFY(s && s->isVisible());
            QCOMPARE(s->element(), 26);
            QVERIFY(s->windowTitle().startsWith(
                to == Language::English ? "Element data sheet" : "Karta prvku"));
        }
        // Back to Czech: the state again, the texts Czech, the names as the Slovak switch left
        // them.
        choose(Language::Czech);
        QCOMPARE(w->menu().mnuVl->text(), QStringLiteral("&Vlastnosti"));
        QCOMPARE(w->activeMode(), id);
        QCOMPARE(w->board().slovakNames(), to == Language::Slovak || namesBefore);
    }

    // Every text on the surface has room in its control in Slovak and English wherever it has
    // room in Czech (a few are cut off by design, in Czech as well), in every mode and both
    // tables; the menu bar holds its items on one row.
    void layout_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("full");
        for (int i = 0; i < ModeCount; ++i) {
            QTest::addRow("mode %d, 109", i) << i << false;
            QTest::addRow("mode %d, 118", i) << i << true;
        }
    }
    void layout()
    {
        QFETCH(int, mode);
        QFETCH(bool, full);
        const auto id = ModeId(mode);
        // Fits in Czech, by control and the state it was seen in.
        QHash<QString, bool> czechFits;
        for (const Language l : {Language::Czech, Language::Slovak, Language::English}) {
            QVERIFY(showIn(l));
            if (full)
                w->setEdition(PrvkyData::Edition::Iupac2024);
            w->modeAction(id)->trigger();
            Board &b = w->board();
            int checked = 0;
            const auto check = [&](const QString &when) {
                for (const QWidget *c : b.surface()->findChildren<QWidget *>()) {
                    if (!c->isVisible() || c->objectName().isEmpty())
                        continue;
                    const std::optional<Shown> s = shown(c);
                    if (!s)
                        continue;
                    ++checked;
                    const QString key = when + QLatin1Char('/') + c->objectName();
                    if (l == Language::Czech)
                        czechFits.insert(key, s->fits);
                    else if (czechFits.value(key, true))
                        QVERIFY2(
                            s->fits, qPrintable(QStringLiteral("%1: \"%2\"").arg(key, s->text)));
                }
            };
            check(QStringLiteral("entered"));
            if (id == ModeId::CT) {
                // The instructions, each complaint about the boxes, a wrong answer explained.
                TruthTest &t = w->panel<TruthTest>();
                QTest::mouseClick(t.CT_obr(), Qt::LeftButton);
                check(QStringLiteral("started"));
                const QStringList typed[]
                    = {{"", ""}, {"Fe", ""}, {"Železo", ""}, {"Železo", "Fex"}, {"Chlr", "Cx"}};
                for (const QStringList &input : typed) {
                    t.CT_nazev()->setText(input[0]);
                    t.CT_znacka()->setText(input[1]);
                    QTest::mouseClick(b.Z[26], Qt::LeftButton);
                    check(input.join(QLatin1Char(',')));
                }
            } else if (id != ModeId::Pozice && id != ModeId::Vl) {
                QTest::mouseClick(b.Z[26], Qt::LeftButton);
                check(QStringLiteral("iron"));
            }
            QVERIFY(checked > 0);
            const QMenuBar *bar = w->menuBar();
            for (QAction *a : bar->actions()) {
                if (!a->isVisible())
                    continue;
                const QRect r = bar->actionGeometry(a);
                QVERIFY2(r.top() == bar->actionGeometry(bar->actions().first()).top()
                        && r.right() < bar->width(),
                    qPrintable(a->text()));
            }
            QCOMPARE(w->height() - b.surface()->height(), bar->height());
            w.reset();
        }
    }
};

QTEST_MAIN(TestInterfaceLanguage)
#include "tst_interfacelanguage.moc"
