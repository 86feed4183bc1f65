#include "mainwin/board.h"
#include "mainwin/elementcell.h"
#include "mainwin/printout.h"
#include "mainwin/sharedtimer.h"
#include "mainwin/zorvan.h"
#include "modes/propertiesmode.h"
#include "platform/paper.h"
#include "readonlyfolder.h"
#include "testsupport.h"

#include <QAction>
#include <QLibrary>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QXmlStreamReader>

// The printout and the saved pictures, read back as a person would see them: a PDF page drawn
// to pixels by pdftoppm, a PNG loaded, an SVG's texts. Dialogs answer from the recording
// desktop's script.

namespace {

enum class Scene { NamesIron, StateViewLit, DiscoveryView, PlacementBlank };
enum class Route { PrintToPdf, SavePdf, SavePng };

// The colour at `at` is `want`, within what antialiasing leaves at a field's middle.
bool near(QColor got, QColor want)
{
    return qAbs(got.red() - want.red()) <= 3 && qAbs(got.green() - want.green()) <= 3
        && qAbs(got.blue() - want.blue()) <= 3;
}

// The bounding box of the pixels in `colour`: where the window's background lies on the page.
QRect areaOf(const QImage &image, QColor colour)
{
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (near(QColor(line[x]), colour)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace

class TestPrintout : public QObject, public WindowFixture
{
    Q_OBJECT

    QString m_pdftoppm;

    Printout &printout() const { return *w->findChild<Printout *>(); }
    Board &board() const { return w->board(); }

    void setScene(Scene scene)
    {
        switch (scene) {
        case Scene::NamesIron:
            w->menu().mnuNazvy->trigger();
            board().ZClick(26);
            break;
        case Scene::StateViewLit:
            w->menu().mnuVl->trigger();
            w->panel<PropertiesMode>().btnVl_Click(0);
            board().CT_Timer->tick(); // gallium, caesium and francium lit: the blink's first phase
            break;
        case Scene::DiscoveryView:
            w->menu().mnuVl->trigger();
            w->panel<PropertiesMode>().btnVl_Click(2);
            break;
        case Scene::PlacementBlank:
            w->menu().mnuPoz->trigger();
            break;
        }
    }

    // Each cell's colour as the page must show it: as on screen, a blink at rest.
    QList<VbColor> expectedCells(Scene scene) const
    {
        QList<VbColor> colours(110);
        for (int z = 1; z < 110; ++z)
            colours[z] = board().Z[z]->background();
        if (scene == Scene::StateViewLit)
            for (int z : {31, 55, 87})
                colours[z] = board().BgrS;
        return colours;
    }

    // The PDF's one page as pixels at `dpi`.
    QImage pageOf(const QString &pdf, int dpi)
    {
        const QString prefix = cwd->file(QStringLiteral("page"));
        QProcess::execute(m_pdftoppm,
            {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
                QStringLiteral("-singlefile"), pdf, prefix});
        return QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
    }

    // A click as the window system delivers it: a right one brings a context menu event.
    void clickAt(QWidget *widget, Qt::MouseButton button, QPoint at)
    {
        QTest::mouseClick(w->windowHandle(), button, {}, widget->mapTo(w.get(), at));
    }

    // What the window's state is made of, to see that a printout leaves it alone.
    QString windowState() const
    {
        QString s = QStringLiteral("mode %1 timer %2/%3 faze %4 prubeh %5:")
                        .arg(int(w->activeMode().value_or(ModeId(-1))))
                        .arg(board().CT_Timer->isEnabled())
                        .arg(board().CT_Timer->interval())
                        .arg(board().nFaze)
                        .arg(board().nPrubeh);
        for (int z = 1; z < 110; ++z)
            s += QStringLiteral(" %1/%2")
                     .arg(board().Z[z]->background(), 0, 16)
                     .arg(board().Z[z]->textColor(), 0, 16);
        return s;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
        m_pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    }
    void init()
    {
        Paper::setInstance(createPaper()); // the module's code, linked
        setUp();
        QVERIFY(showActiveWindow());
    }
    void cleanup() { tearDown(); }

    void cellsOnThePage_data()
    {
        QTest::addColumn<Scene>("scene");
        QTest::addColumn<Route>("route");
        const std::pair<const char *, Scene> scenes[] = {{"names, iron selected", Scene::NamesIron},
            {"state view in its blink", Scene::StateViewLit},
            {"discovery view", Scene::DiscoveryView},
            {"blank placement test", Scene::PlacementBlank}};
        const std::pair<const char *, Route> routes[] = {{"printed to PDF", Route::PrintToPdf},
            {"saved as PDF", Route::SavePdf}, {"saved as PNG", Route::SavePng}};
        for (const auto &[sceneName, scene] : scenes)
            for (const auto &[routeName, route] : routes)
                QTest::addRow("%s, %s", sceneName, routeName) << scene << route;
    }
    // Every cell shows on the page in the colour it has on screen (a blink at rest), at its
    // place; the page is A4 landscape and the table fills its width, its proportions kept; the
    // window, the mode and the timer are as they were.
    void cellsOnThePage()
    {
        QFETCH(Scene, scene);
        QFETCH(Route, route);
        if (route != Route::SavePng && m_pdftoppm.isEmpty())
            QSKIP("pdftoppm (Debian package poppler-utils, installed by scripts/setup) is missing");
        setScene(scene);
        const QString before = windowState();
        const QList<VbColor> expected = expectedCells(scene);

        const QString file = cwd->file(
            route == Route::SavePng ? QStringLiteral("table.png") : QStringLiteral("table.pdf"));
        if (route == Route::PrintToPdf) {
            desktop->printAnswers << file;
            QTest::keyClick(w.get(), Qt::Key_P, Qt::ControlModifier);
            QCOMPARE(desktop->printRequests.size(), 1);
            QCOMPARE(desktop->printRequests[0].pageSize().id(), QPageSize::A4);
            QCOMPARE(desktop->printRequests[0].orientation(), QPageLayout::Landscape);
        } else {
            desktop->saveAnswers << file;
            QTest::keyClick(w.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
            QCOMPARE(desktop->saveRequests.size(), 1);
        }
        QVERIFY2(desktop->messages.isEmpty(), qPrintable(desktop->messages.value(0).text));
        QCOMPARE(windowState(), before);

        QWidget *surface = board().surface();
        QImage image;
        QRect shown;
        if (route == Route::SavePng) {
            image = QImage(file).convertToFormat(QImage::Format_RGB32);
            QCOMPARE(image.size(), surface->size() * 2);
            shown = image.rect();
        } else {
            constexpr int dpi = 100;
            image = pageOf(file, dpi);
            // A4 landscape: 1169.3 by 826.8 pixels, rounded either way.
            QVERIFY2(qAbs(image.width() - 1169) <= 1 && qAbs(image.height() - 827) <= 1,
                qPrintable(QStringLiteral("%1 x %2").arg(image.width()).arg(image.height())));
            shown = areaOf(image, toQColor(board().Bgr));
            // Within the 10 mm margins, as wide as they leave, and in the window's proportions.
            const double printable = (297 - 20) / 25.4 * dpi;
            QVERIFY2(
                qAbs(shown.width() - printable) < 4, qPrintable(QString::number(shown.width())));
            const double aspect = double(surface->width()) / surface->height();
            QVERIFY(qAbs(double(shown.width()) / shown.height() - aspect) < 0.01);
        }
        const double scale = double(shown.width()) / surface->width();
        for (int z = 1; z < 110; ++z) {
            const ElementCell *cell = board().Z[z];
            // The field's middle below the symbol.
            const QPointF at = QPointF(cell->mapTo(surface, QPoint(0, 0)))
                + QPointF(cell->width() / 2.0, cell->height() * 0.8);
            const QPoint px = (at * scale).toPoint() + shown.topLeft();
            const QColor got = image.pixelColor(px);
            QVERIFY2(near(got, toQColor(expected[z])),
                qPrintable(QStringLiteral("cell %1 at %2,%3: %4, expected %5")
                               .arg(z)
                               .arg(px.x())
                               .arg(px.y())
                               .arg(got.name(), toQColor(expected[z]).name())));
        }
    }

    // The SVG names every symbol as text.
    void svgNamesTheSymbols()
    {
        const QString file = cwd->file(QStringLiteral("table.svg"));
        desktop->saveAnswers << file;
        printout().saveAction()->trigger();
        QVERIFY(desktop->messages.isEmpty());
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&f);
        QStringList texts;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("text"))
                texts << xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
        }
        QVERIFY(!xml.hasError());
        for (int z = 1; z < 110; ++z)
            QVERIFY2(texts.contains(board().Z[z]->text()), qPrintable(board().Z[z]->text()));
    }

    // The module the program loads exports its Paper, and that Paper draws.
    void moduleLoads()
    {
        QLibrary module(QStringLiteral(ZORVAN_PAPER_MODULE));
        using Entry = Paper *(*)();
        const auto entry = reinterpret_cast<Entry>(module.resolve("zorvan_paper"));
        QVERIFY2(entry, qPrintable(module.errorString()));
        const std::unique_ptr<Paper> paper(entry());
        const QByteArray svg = paper->svg(QSize(20, 10), 96, QStringLiteral("t"),
            [](QPainter &p) { p.drawText(QPoint(2, 8), QStringLiteral("Fe")); });
        QVERIFY(svg.contains(">Fe</text>"));
    }

    // Without the module: a warning naming it for printing and SVG; PNG and PDF need none.
    void withoutTheModule()
    {
        Paper::setInstance(nullptr);
        desktop->printAnswers << cwd->file(QStringLiteral("a.pdf"));
        desktop->saveAnswers << cwd->file(QStringLiteral("a.svg"))
                             << cwd->file(QStringLiteral("a.png"))
                             << cwd->file(QStringLiteral("a.pdf"));
        printout().print();
        for (int i = 0; i < 3; ++i)
            printout().saveAsPicture();
        QVERIFY(desktop->printRequests.isEmpty());
        QCOMPARE(desktop->messages.size(), 2);
        for (const auto &m : std::as_const(desktop->messages))
            QVERIFY2(m.text.contains(QStringLiteral("zorvan_paper.so\nnelze načíst.")),
                qPrintable(m.text));
        QCOMPARE(QDir(cwd->path()).entryList(QDir::Files),
            QStringList({QStringLiteral("a.pdf"), QStringLiteral("a.png")}));
    }

    void nothingWhileAModalMessageIsOpen()
    {
        QMessageBox box(QMessageBox::Information, QStringLiteral("Výsledek"), QStringLiteral("…"),
            QMessageBox::Ok, w.get());
        box.setWindowModality(Qt::ApplicationModal);
        box.open();
        QVERIFY(QTest::qWaitForWindowActive(&box));
        desktop->printAnswers << cwd->file(QStringLiteral("a.pdf"));
        desktop->saveAnswers << cwd->file(QStringLiteral("a.png"));
        QTest::keyClick(w.get(), Qt::Key_P, Qt::ControlModifier);
        QTest::keyClick(w.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        printout().printAction()->trigger();
        printout().saveAction()->trigger();
        clickAt(board().surface(), Qt::RightButton, QPoint(2, 2));
        QVERIFY(desktop->printRequests.isEmpty());
        QVERIFY(desktop->saveRequests.isEmpty());
        QVERIFY(!printout().contextMenu() || !printout().contextMenu()->isVisible());
        QCOMPARE(QDir(cwd->path()).entryList(QDir::Files), QStringList());
    }

    // A right-click on the background offers the two commands; on a cell it does not; the
    // left click on the background still returns the selected cell to BgrS.
    void contextMenuOnTheBackground()
    {
        QWidget *surface = board().surface();
        QVERIFY(!surface->childAt(QPoint(2, 2)));
        board().ZClick(26);
        QCOMPARE(board().Z[26]->background(), board().BgrA);

        clickAt(board().Z[26], Qt::RightButton, QPoint(5, 5));
        QVERIFY(!printout().contextMenu() || !printout().contextMenu()->isVisible());
        clickAt(surface, Qt::RightButton, QPoint(2, 2));
        QMenu *menu = printout().contextMenu();
        QVERIFY(menu);
        QTRY_VERIFY(menu->isVisible());
        QCOMPARE(menu->actions().size(), 2);
        QCOMPARE(menu->actions()[0]->text(), QStringLiteral("Tisk…"));
        QCOMPARE(menu->actions()[0]->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
        QCOMPARE(menu->actions()[1]->text(), QStringLiteral("Uložit jako obrázek…"));
        QCOMPARE(menu->actions()[1]->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+S")));
        menu->close();
        QCOMPARE(board().Z[26]->background(), board().BgrA); // the right click is no click

        clickAt(surface, Qt::LeftButton, QPoint(2, 2));
        QCOMPARE(board().Z[26]->background(), board().BgrS);
    }

    // Cancelled dialogs do nothing; a folder that takes no file, or a type that is no picture,
    // gets a Czech warning naming the file, and no file is left behind. The folder chosen is
    // offered again next time, also after a failure.
    void failures_data()
    {
        QTest::addColumn<bool>("print");
        QTest::addColumn<QString>("name"); // empty: cancelled
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QString>("warning"); // empty: none
        QTest::newRow("save cancelled") << false << QString() << false << QString();
        QTest::newRow("print cancelled") << true << QString() << false << QString();
        QTest::newRow("no picture type")
            << false << "table.jpg" << false << "nemá příponu .png, .pdf ani .svg";
        QTest::newRow("PNG, folder takes no file")
            << false << "table.png" << true << "nelze zapsat. Obrázek nebyl uložen.";
        QTest::newRow("SVG, folder takes no file")
            << false << "table.svg" << true << "nelze zapsat. Obrázek nebyl uložen.";
        QTest::newRow("printed to a PDF in a folder that takes no file")
            << true << "table.pdf" << true << "nelze zapsat. Tabulka nebyla vytištěna.";
    }
    void failures()
    {
        QFETCH(bool, print);
        QFETCH(QString, name);
        QFETCH(bool, readOnly);
        QFETCH(QString, warning);
        ReadOnlyFolder locked("");
        QTemporaryDir open;
        const QString folder = readOnly ? locked.path() : open.path();
        const QString file = name.isEmpty() ? QString() : QDir(folder).filePath(name);
        const QStringList before = QDir(folder).entryList(QDir::Files);
        {
            OrdinaryUser user;
            if (readOnly && !locked.usable())
                QSKIP(ReadOnlyFolder::unusableReason());
            if (print) {
                desktop->printAnswers << file;
                printout().print();
            } else {
                desktop->saveAnswers << file;
                printout().saveAsPicture();
            }
        }
        QCOMPARE(QDir(folder).entryList(QDir::Files), before);
        if (warning.isEmpty()) {
            QVERIFY(desktop->messages.isEmpty());
        } else {
            QCOMPARE(desktop->messages.size(), 1);
            QCOMPARE(desktop->messages[0].icon, Desktop::Icon::Warning);
            QCOMPARE(desktop->messages[0].title, QStringLiteral("Upozornění"));
            QVERIFY2(
                desktop->messages[0].text.contains(warning), qPrintable(desktop->messages[0].text));
            QVERIFY(desktop->messages[0].text.contains(QDir::toNativeSeparators(file)));
        }
        if (!print && !name.isEmpty()) {
            printout().saveAsPicture();
            QCOMPARE(QFileInfo(desktop->saveRequests.last().proposed).absolutePath(), folder);
        }
    }
};

QTEST_MAIN(TestPrintout)
#include "tst_printout.moc"
