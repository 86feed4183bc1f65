#include "about/aboutdialog.h"
#include "board/board.h"
#include "board/clicklabel.h"
#include "board/elementcell.h"
#include "board/spokennames.h"
#include "modes/orbitallabel.h"
#include "modes/propertiesmode.h"
#include "quizzes/placementtest.h"
#include "quizzes/truthtest.h"
#include "testsupport.h"
#include "window/zoomcontrol.h"
#include "window/zorvan.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <memory>

// What a screen reader hears, through Qt's accessibility interface: the names and roles of
// the cells and controls in every mode, that the tests give no answer away, and that every
// menu item is reachable from the keyboard.

namespace {

QAccessibleInterface *accessible(QObject *o)
{
    return o ? QAccessible::queryAccessibleInterface(o) : nullptr;
}

QString nameOf(QObject *o)
{
    QAccessibleInterface *i = accessible(o);
    return i ? i->text(QAccessible::Name) : QStringLiteral("<no interface>");
}

// "Z26" is cell 26, "Perioda4" the label of period 4; anything else an object name.
QWidget *control(Zorvan &w, const QString &path)
{
    if (path.startsWith(QLatin1String("Z")) && path.mid(1).toInt() > 0)
        return w.board().Z[size_t(path.mid(1).toInt())];
    if (path.startsWith(QLatin1String("Perioda")))
        return w.board().Perioda[size_t(path.mid(7).toInt())];
    return w.findChild<QWidget *>(path);
}

// A label that shows nothing: a reader has nothing to say and says nothing.
bool showsNothing(const QWidget *widget)
{
    if (const auto *l = qobject_cast<const QLabel *>(widget))
        return l->text().isEmpty() && l->pixmap().isNull();
    if (const auto *l = qobject_cast<const OrbitalLabel *>(widget))
        return l->text().isEmpty() && !l->isBox();
    return false;
}

// The parts of a cell's name: "Železo, 26" gives "Železo" and "26".
QStringList nameParts(const QString &name)
{
    return name.split(QStringLiteral(", "));
}

} // namespace

class TestAccessibility : public QObject, public WindowFixture
{
    Q_OBJECT

    std::unique_ptr<Zorvan> shownWindow()
    {
        auto w = std::make_unique<Zorvan>();
        w->show();
        if (!QTest::qWaitForWindowActive(w.get()))
            return nullptr;
        return w;
    }

    // Enters the mode; the hour-of-truth test past its picture, with a question asked.
    static void enter(Zorvan &w, ModeId id)
    {
        w.enterMode(id);
        if (id == ModeId::CT && w.panel<TruthTest>().pictureShown())
            QTest::mouseClick(w.panel<TruthTest>().CT_obr(), Qt::LeftButton);
    }

    // Every shown control of the window (but `skip`, plain containers) says what it is, a
    // role and never the bare "client" of an unnamed widget, and has a name unless it shows
    // nothing. `seen` counts the controls looked at.
    void sweepShown(QWidget *window, const QList<QWidget *> &skip, int &seen)
    {
        for (QWidget *c : window->findChildren<QWidget *>()) {
            if (c->isWindow() || !c->isVisible() || skip.contains(c))
                continue;
            QAccessibleInterface *i = accessible(c);
            const QString what
                = c->objectName() + QLatin1Char(' ') + QLatin1String(c->metaObject()->className());
            QVERIFY2(i, qPrintable(what));
            if (i->state().invisible)
                continue;
            ++seen;
            const QAccessible::Role role = i->role();
            QVERIFY2(role != QAccessible::NoRole && role != QAccessible::Client, qPrintable(what));
            if (role == QAccessible::MenuBar)
                continue; // its items are the menu test's
            QVERIFY2(!i->text(QAccessible::Name).isEmpty() || showsNothing(c), qPrintable(what));
        }
    }

private Q_SLOTS:
    void init()
    {
        setUp();
        QLocale::setDefault(QLocale::c());
    }

    void cleanup()
    {
        Desktop::setInstance(nullptr);
        tearDown();
    }

    void namesAndRoles_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("press"); // a button pressed first
        const auto row = [](const char *tag, ModeId mode, const char *path, const char *name,
                             QAccessible::Role role, const char *press = "") {
            QTest::newRow(tag) << int(mode) << QString::fromLatin1(path) << QString::fromUtf8(name)
                               << int(role) << QString::fromLatin1(press);
        };
        using A = QAccessible;
        row("iron", ModeId::Nazvy, "Z26", "Železo, 26", A::Button);
        row("hydrogen", ModeId::Nazvy, "Z1", "Vodík, 1", A::Button);
        row("meitnerium", ModeId::Nazvy, "Z109", "Meitnerium, 109", A::Button);
        row("cell in the Mr mode (mass in its tooltip)", ModeId::Mr, "Z8", "Kyslík, 8", A::Button);
        row("period label", ModeId::Nazvy, "Perioda4", "perioda 4", A::StaticText);
        row("name box", ModeId::Nazvy, "Text1", "Český název", A::EditableText);
        row("mass box", ModeId::Nazvy, "Text6", "Atomová relativní hmotnost", A::EditableText);
        row("clipboard box", ModeId::Mr, "Text8", "Schránka", A::EditableText);
        row("flag", ModeId::Nazvy, "Czech", "Česká vlajka", A::Graphic);
        row("value label", ModeId::Nazvy, "Data2", "Ar", A::StaticText);
        row("ownership notice", ModeId::Nazvy, "AboutBox", "© 2026 autoři programu Zorvan",
            A::Button);
        row("focus sink", ModeId::Nazvy, "Blank", "Periodická tabulka", A::Pane);
        row("keypad digit", ModeId::Mr, "Zn7", "7", A::Button);
        row("keypad hydrate dot", ModeId::Mr, "Zn10", "tečka hydrátu *", A::Button);
        row("keypad bracket", ModeId::Mr, "Zn13", "levá hranatá závorka", A::Button);
        row("keypad clear", ModeId::Mr, "MrCl", "Vymazat vzorec", A::Button);
        row("oxidation -4", ModeId::Ox, "Ox0", "oxidační číslo minus 4", A::Button);
        row("oxidation +8", ModeId::Ox, "Ox11", "oxidační číslo plus 8", A::Button);
        row("orbital subshell", ModeId::Eln, "Konf1", "1s", A::StaticText);
        row("orbital box", ModeId::Eln, "Konf2", "orbital s jedním elektronem", A::StaticText);
        row("properties button", ModeId::Vl, "btnVl0", "Skupenství", A::Button);
        row("clickable legend", ModeId::Vl, "lblVl5", "do 1800", A::Button, "btnVl2");
        row("legend that takes no click", ModeId::Vl, "lblVl1", "kapalné", A::StaticText, "btnVl0");
        row("series length", ModeId::Pozice, "PocetPr", "počet zkoušených prvků", A::EditableText);
        row("lanthanoid check box", ModeId::Pozice, "chbLant", "včetně Lanthanoidů ", A::CheckBox);
        row("television", ModeId::CT, "CT_obr", "Televize", A::Button);
        row("name answer", ModeId::CT, "CT_nazev", "název prvku", A::EditableText);
    }

    void namesAndRoles()
    {
        QFETCH(int, mode);
        QFETCH(QString, path);
        QFETCH(QString, name);
        QFETCH(int, role);
        QFETCH(QString, press);
        desktop->randoms = {0}; // the configuration mode starts at hydrogen
        auto w = shownWindow();
        QVERIFY(w);
        w->enterMode(ModeId(mode)); // the hour-of-truth test stays at its picture
        if (!press.isEmpty())
            QTest::mouseClick(control(*w, press), Qt::LeftButton);
        QWidget *c = control(*w, path);
        QVERIFY2(c, qPrintable(path));
        QVERIFY(c->isVisible());
        QAccessibleInterface *i = accessible(c);
        QVERIFY(i);
        QCOMPARE(i->text(QAccessible::Name), name);
        QCOMPARE(int(i->role()), role);
    }

    void hiddenHelpersAreNotShown()
    {
        // The "no element" cell is never seen, and a reader is told so.
        auto w = shownWindow();
        QVERIFY(w);
        QVERIFY(accessible(w->board().Z[0])->state().invisible);
        QVERIFY(!accessible(w->board().Z[26])->state().invisible);
    }

    // One pass over every control each mode shows: each says what it is and has a name, so
    // the next control made without one is caught here.
    void sweep_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("picture"); // the hour-of-truth test left at its picture
        // Named by the modes' keys in the settings file.
        static const char *const keys[ModeCount]
            = {"Nazvy", "Eln", "OxCisla", "Mr", "Vlastnosti", "Test Pozice", "Test ČT", "Prehled"};
        for (int i = 0; i < ModeCount; ++i)
            QTest::newRow(keys[i]) << i << false;
        QTest::newRow("Test ČT, its picture") << int(ModeId::CT) << true;
    }

    void sweep()
    {
        QFETCH(int, mode);
        QFETCH(bool, picture);
        auto w = shownWindow();
        QVERIFY(w);
        if (picture)
            w->enterMode(ModeId(mode));
        else
            enter(*w, ModeId(mode));
        QTest::mouseClick(w->board().Z[26], Qt::LeftButton); // the panels show an element
        if (ModeId(mode) == ModeId::Vl) // and the legends of a view
            QTest::mouseClick(w->panel<PropertiesMode>().btnVl()[0], Qt::LeftButton);
        int seen = 0;
        // The surface and the stage it lies on (centred on it in full screen).
        sweepShown(w.get(), {w->board().surface(), w->board().surface()->parentWidget()}, seen);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(seen > 109); // the cells at least were looked at
    }

    void sweepAboutDialog()
    {
        auto w = shownWindow();
        QVERIFY(w);
        AboutDialog dialog(w.get());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The atom turns while the dialog is active: one of its pictures shows.
        const auto shownAtom = [&dialog]() -> QLabel * {
            for (int i = 1; i <= 7; ++i)
                if (dialog.Atom[size_t(i)]->isVisible())
                    return dialog.Atom[size_t(i)];
            return nullptr;
        };
        QTRY_VERIFY(shownAtom());
        int seen = 0;
        sweepShown(&dialog, {}, seen);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(seen > 5);
        // A control in a frame without a name of its own takes the frame's caption: the
        // pictures and boxes are named here, not by the sweep.
        QCOMPARE(nameOf(shownAtom()), QStringLiteral("Atom"));
        QCOMPARE(nameOf(dialog.Email), QStringLiteral("E-mail"));
    }

    void panelValuesAreRead()
    {
        QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
        auto w = shownWindow();
        QVERIFY(w);
        QTest::mouseClick(w->board().Z[26], Qt::LeftButton);
        QCOMPARE(accessible(w->board().Text[1])->text(QAccessible::Value).trimmed(),
            QStringLiteral("Železo"));
        QCOMPARE(accessible(w->board().Text[5])->text(QAccessible::Value), QStringLiteral("26"));
        QCOMPARE(
            accessible(w->board().Text[6])->text(QAccessible::Value), QStringLiteral("55,845"));

        // The computed mass of water, as the clipboard box shows it.
        w->enterMode(ModeId::Mr);
        QTest::mouseClick(w->board().Z[1], Qt::LeftButton);
        QTest::mouseClick(w->findChild<QWidget *>(QStringLiteral("Zn2")), Qt::LeftButton);
        QTest::mouseClick(w->board().Z[8], Qt::LeftButton);
        const QString mass = accessible(w->board().Text[8])->text(QAccessible::Value);
        QVERIFY2(mass.startsWith(QLatin1String("18,01")), qPrintable(mass));
        QCOMPARE(mass, w->board().Text[8]->text());
    }

    // While a test asks, a cell is read as the pupil sees it: both tests blank the symbols and
    // take the names from the tooltips, so only the place is said, never the name, the symbol
    // or the proton number.
    void testsGiveNoAnswerAway_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("z");
        QTest::addColumn<QString>("name");
        const auto row = [](const char *tag, ModeId mode, int z, const char *name) {
            QTest::newRow(tag) << int(mode) << z << QString::fromUtf8(name);
        };
        row("placement: iron", ModeId::Pozice, 26, "perioda 4, sloupec 8");
        row("placement: hydrogen", ModeId::Pozice, 1, "perioda 1, sloupec 1");
        row("placement: lanthanum", ModeId::Pozice, 57, "perioda 6, sloupec 3");
        row("placement: cerium", ModeId::Pozice, 58, "Lanthanoidy, 1. místo, mimo test");
        row("placement: lawrencium", ModeId::Pozice, 103, "Aktinoidy, 14. místo, mimo test");
        row("hour of truth: iron", ModeId::CT, 26, "perioda 4, sloupec 8");
        row("hour of truth: thorium", ModeId::CT, 90, "Aktinoidy, 1. místo, mimo test");
    }

    void testsGiveNoAnswerAway()
    {
        QFETCH(int, mode);
        QFETCH(int, z);
        QFETCH(QString, name);
        auto w = shownWindow();
        QVERIFY(w);
        enter(*w, ModeId(mode));
        QVERIFY(w->board().T > 0);
        QCOMPARE(nameOf(w->board().Z[size_t(z)]), name);
        for (int c = 1; c <= 109; ++c) {
            QAccessibleInterface *i = accessible(w->board().Z[size_t(c)]);
            const QStringList parts = nameParts(i->text(QAccessible::Name));
            QVERIFY2(!parts.contains(w->board().NazevPrvku[size_t(c)].trimmed())
                    && !parts.contains(QString::number(c)),
                qPrintable(i->text(QAccessible::Name)));
            QVERIFY(i->text(QAccessible::Description).isEmpty());
            QVERIFY(!parts.contains(w->board().Z[size_t(c)]->text()));
        }

        // Leaving the test gives the names back.
        w->enterMode(ModeId::Nazvy);
        QCOMPARE(nameOf(w->board().Z[26]), QStringLiteral("Železo, 26"));
        QCOMPARE(nameOf(w->board().Z[58]), QStringLiteral("Cer, 58"));
    }

    void placementAnswerShowsTheSymbol()
    {
        // A right answer shows the symbol in its green cell, and the reader says it too.
        auto w = shownWindow();
        QVERIFY(w);
        enter(*w, ModeId::Pozice);
        const int asked = w->board().T;
        QVERIFY(asked > 0);
        QCOMPARE(nameOf(w->board().Z[size_t(asked)]), SpokenNames::placeName(asked));
        QTest::mouseClick(w->board().Z[size_t(asked)], Qt::LeftButton);
        QCOMPARE(nameOf(w->board().Z[size_t(asked)]),
            w->board().Z[size_t(asked)]->text() + QStringLiteral(", ")
                + SpokenNames::placeName(asked));
    }

    // Each menu's access letters are its own: no two items of the bar or of one drop-down
    // share a letter, and the items the program gives a letter have it.
    void accessLettersDoNotClash()
    {
        auto w = shownWindow();
        QVERIFY(w);
        QStringList withLetters;
        std::function<void(const QList<QAction *> &, const QString &)> check
            = [&](const QList<QAction *> &actions, const QString &where) {
                  QSet<QChar> letters;
                  for (QAction *a : actions) {
                      if (!a->isVisible() || a->isSeparator())
                          continue;
                      const QKeySequence key = QKeySequence::mnemonic(a->text());
                      if (!key.isEmpty()) {
                          const QChar letter = key.toString().back().toLower();
                          QVERIFY2(!letters.contains(letter), qPrintable(where + a->text()));
                          letters.insert(letter);
                          withLetters << a->text();
                      }
                      if (a->menu())
                          check(a->menu()->actions(), a->text() + QLatin1String(" > "));
                  }
              };
        check(w->menuBar()->actions(), QString());
        withLetters.sort();
        QStringList expected = {"&Názvy prvků", "&Elektronová konfigurace", "&Ox. čísla", "&Mr",
            "&Vlastnosti", "&Test", "Na&stavení", "O &autorovi", "&Log testu", "&Vymazat log",
            "O&značení skupin", "Ta&bulka 118 prvků (IUPAC 2024)", "Zvětš&ení", "&Tisk…",
            "&Uložit jako obrázek…", "&Karta prvku…"};
        expected.sort();
        QCOMPARE(withLetters, expected);
    }

    // Every visible item can be chosen with the keyboard alone: Alt and a letter opens a
    // drop-down or chooses a bar item, Alt alone and the arrows reach the bar items without a
    // letter, the arrows walk down to the item, Enter chooses it.
    void keyboardReachesEveryItem()
    {
        auto w = shownWindow();
        QVERIFY(w);
        QMenuBar *bar = w->menuBar();
        const QList<QAction *> top = bar->actions();
        // A modal dialog an item opens (the About dialog) is closed as soon as it shows.
        QTimer closer;
        closer.setInterval(20);
        connect(&closer, &QTimer::timeout, this, [] {
            if (QWidget *m = QApplication::activeModalWidget())
                m->close();
        });
        closer.start();

        struct Item
        {
            QAction *action;
            QList<QAction *> path; // from the bar's item down to the action
        };
        QList<Item> items;
        std::function<void(QAction *, QList<QAction *>)> collect
            = [&](QAction *a, QList<QAction *> path) {
                  if (!a->isVisible() || a->isSeparator())
                      return;
                  path << a;
                  if (a->menu()) {
                      for (QAction *sub : a->menu()->actions())
                          collect(sub, path);
                  } else {
                      items << Item {a, path};
                  }
              };
        for (QAction *a : top)
            collect(a, {});
        QVERIFY(items.size() > 20);

        const auto letterOf = [](QAction *a) {
            const QKeySequence key = QKeySequence::mnemonic(a->text());
            return key.isEmpty() ? 0 : int(key[0].key());
        };
        for (const Item &item : std::as_const(items)) {
            const QString what = item.action->text();
            // A state where the item is enabled: the names mode, or the configuration mode
            // for the names item; the hour-of-truth picture first clicked away.
            if (w->panel<TruthTest>().pictureShown())
                QTest::mouseClick(w->panel<TruthTest>().CT_obr(), Qt::LeftButton);
            w->enterMode(item.action == w->menu().mnuNazvy ? ModeId::Eln : ModeId::Nazvy);
            // A zoom step the screen has no room for is greyed out by design.
            const bool zoomItem = item.path.contains(w->zoom().menu()->menuAction());
            if (zoomItem && !item.action->isEnabled())
                continue;
            QVERIFY2(item.action->isEnabled(), qPrintable(what));
            QSignalSpy triggered(item.action, &QAction::triggered);

            QAction *head = item.path.first();
            const int at = int(top.indexOf(head));
            if (letterOf(head)) {
                QTest::keyClick(w.get(), Qt::Key(letterOf(head)), Qt::AltModifier);
            } else {
                // No letter of its own: Alt alone puts the keyboard on the bar's first item,
                // the arrows walk along the bar.
                QWidget *focus = QApplication::focusWidget();
                QVERIFY(focus);
                QTest::keyPress(focus, Qt::Key_Alt, Qt::AltModifier);
                QTest::keyRelease(focus, Qt::Key_Alt);
                QCOMPARE(bar->activeAction(), top.first());
                for (int k = 0; k < at; ++k)
                    QTest::keyClick(bar, Qt::Key_Right);
                QCOMPARE(bar->activeAction(), head);
                if (head->menu())
                    QTest::keyClick(bar, Qt::Key_Down);
            }
            // Down the drop-downs: the arrows walk to each step of the path.
            for (int step = 1; step < item.path.size(); ++step) {
                auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
                QVERIFY2(menu, qPrintable(what));
                for (int k = 0; k < 20 && menu->activeAction() != item.path[step]; ++k)
                    QTest::keyClick(menu, Qt::Key_Down);
                QVERIFY2(menu->activeAction() == item.path[step], qPrintable(what));
                if (step + 1 < item.path.size())
                    QTest::keyClick(menu, Qt::Key_Right);
            }
            if (item.path.size() > 1 || !letterOf(head)) {
                QWidget *target = QApplication::activePopupWidget();
                QTest::keyClick(target ? target : bar, Qt::Key_Return);
            }
            QTRY_COMPARE_WITH_TIMEOUT(triggered.count(), 1, 2000);
            QVERIFY2(!QApplication::activePopupWidget(), qPrintable(what));
            if (zoomItem) { // the next item at 100 % again
                w->zoom().setFullScreen(false);
                w->board().setZoom(ZoomChoice {});
            }
        }
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
