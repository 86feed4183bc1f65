#include "artwork/artwork.h"
#include "board/board.h"
#include "board/elementcell.h"
#include "board/sharedtimer.h"
#include "modes/propertiesmode.h"
#include "platform/paper.h"
#include "readonlyfolder.h"
#include "testsupport.h"
#include "window/printout.h"
#include "window/zorvan.h"

#include <QAction>
#include <QFileDialog>
#include <QLabel>
#include <QLibrary>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTimer>
#include <QXmlStreamReader>
#include <cerrno>
#include <optional>
#include <sys/mount.h>
#include <unistd.h>

// The printout and the saved pictures, read back as a person would see them: a PDF page drawn
// to pixels by pdftoppm, a PNG loaded, an SVG's texts. Dialogs answer from the recording
// desktop's script.

namespace {

enum class Scene {
    NamesIron,
    StateViewLit,
    DiscoveryView,
    PlacementBlank,
    LanthanoidsLit, // lanthanum in its blink's lit phase
    TruthAtom, // the hour-of-truth television with a frame of the atom over it
};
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
    QString m_pdftotext;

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
        case Scene::LanthanoidsLit:
            w->menu().mnuNazvy->trigger();
            QTest::mouseMove(board().Popis1); // starts the blink
            board().CT_Timer->tick(); // its lit phase
            QCOMPARE(board().Z[57]->background(), board().BgrT);
            break;
        case Scene::TruthAtom:
            w->menu().mnuCT->trigger();
            board().CT_Timer->tick(); // the test's tick paints a frame of the atom
            QVERIFY(board().CT_Timer->paintedFrame() >= 0);
            break;
        }
    }

    // Writes the scene's page through `route` to a file in the current folder.
    QString printScene(Route route)
    {
        const QString file = cwd->file(
            route == Route::SavePng ? QStringLiteral("table.png") : QStringLiteral("table.pdf"));
        if (route == Route::PrintToPdf) {
            desktop->printAnswers << file;
            printout().print();
        } else {
            desktop->saveAnswers << file;
            printout().saveAsPicture();
        }
        return file;
    }

    // The words of a PDF page with their boxes, in points, as pdftotext -bbox gives them.
    struct Word
    {
        QString text;
        QRectF box;
    };
    QList<Word> wordsOf(const QString &pdf)
    {
        const QString html = cwd->file(QStringLiteral("words.html"));
        QProcess::execute(m_pdftotext, {QStringLiteral("-bbox"), pdf, html});
        QFile f(html);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QList<Word> words;
        QXmlStreamReader xml(&f);
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"word")
                continue;
            const auto at = [&xml](const char *name) {
                return xml.attributes().value(QLatin1String(name)).toDouble();
            };
            const QRectF box(QPointF(at("xMin"), at("yMin")), QPointF(at("xMax"), at("yMax")));
            words.append({xml.readElementText(), box});
        }
        return words;
    }

    // Each cell's colour as the page must show it: as on screen, a blink at rest.
    QList<VbColor> expectedCells(Scene scene) const
    {
        QList<VbColor> colours(110);
        for (int z = 1; z < 110; ++z)
            colours[z] = board().Z[z]->background();
        if (scene == Scene::StateViewLit)
            for (int z : {31, 55, 87})
                colours[z] = board().BgrS; // below the corner that shows the liquid colour
        if (scene == Scene::LanthanoidsLit)
            colours[57] = board().BgrS;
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
        m_pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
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
            {"blank placement test", Scene::PlacementBlank},
            {"lanthanum in its blink", Scene::LanthanoidsLit}};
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
        // The three that melt near body temperature keep both colours of their blink: the
        // liquid one in the top left half.
        if (scene == Scene::StateViewLit) {
            const QColor liquid = toQColor(w->panel<PropertiesMode>().legendColor(1));
            for (int z : {31, 55, 87}) {
                const ElementCell *cell = board().Z[z];
                const QPointF at = QPointF(cell->mapTo(surface, QPoint(0, 0)))
                    + QPointF(cell->width() * 0.12, cell->height() * 0.5);
                const QColor got = image.pixelColor((at * scale).toPoint() + shown.topLeft());
                QVERIFY2(near(got, liquid), qPrintable(QString::number(z) + got.name()));
            }
        }
    }

    // The note under the state view's legend stands beside its labels, never on them: in the
    // 118-element table "neznámé" is as wide as "radioaktivní" and reaches under "kapalné".
    void meltingNoteBesideTheLegends_data()
    {
        QTest::addColumn<bool>("today");
        QTest::newRow("classic table") << false;
        QTest::newRow("118-element table") << true;
    }
    void meltingNoteBesideTheLegends()
    {
        QFETCH(bool, today);
        if (today)
            w->menu().mnuPrvky->trigger();
        setScene(Scene::StateViewLit);
        const QImage png = QImage(printScene(Route::SavePng)).convertToFormat(QImage::Format_RGB32);
        QVERIFY(desktop->messages.isEmpty());
        const auto &panel = w->panel<PropertiesMode>();
        const QColor liquid = toQColor(panel.legendColor(PropertyClasses::LiquidLegend));
        QWidget *surface = board().surface();
        int labels = 0;
        for (const QLabel *label : panel.lblVl()) {
            if (!label || !label->isVisible()
                || label == panel.lblVl()[PropertyClasses::LiquidLegend])
                continue;
            ++labels;
            const QRect place(label->mapTo(surface, QPoint()) * 2, label->size() * 2);
            for (int y = place.top(); y <= place.bottom(); ++y)
                for (int x = place.left(); x <= place.right(); ++x)
                    QVERIFY2(png.pixelColor(x, y) != liquid,
                        qPrintable(QStringLiteral("%1 at %2,%3").arg(label->text()).arg(x).arg(y)));
        }
        QCOMPARE(labels, today ? 3 : 2);
    }

    void symbolsOnceAtTheirSize_data()
    {
        QTest::addColumn<Scene>("scene");
        QTest::addColumn<Route>("route");
        for (const Route route : {Route::PrintToPdf, Route::SavePdf}) {
            const char *how = route == Route::PrintToPdf ? "printed" : "saved";
            QTest::addRow("state view, %s", how) << Scene::StateViewLit << route;
            QTest::addRow("lanthanum blinking, %s", how) << Scene::LanthanoidsLit << route;
            QTest::addRow("names mode, %s", how) << Scene::NamesIron << route;
        }
    }
    // A PDF holds every symbol of the table once, at a cell's size, also of a blinking cell;
    // the state view says in words what its split cells mean.
    void symbolsOnceAtTheirSize()
    {
        QFETCH(Scene, scene);
        QFETCH(Route, route);
        if (m_pdftotext.isEmpty())
            QSKIP(
                "pdftotext (Debian package poppler-utils, installed by scripts/setup) is missing");
        setScene(scene);
        const QList<Word> words = wordsOf(printScene(route));
        QVERIFY(desktop->messages.isEmpty());
        QVERIFY(!words.isEmpty());
        for (const Word &word : words)
            QVERIFY2(word.box.height() < 30, qPrintable(word.text));
        QStringList texts;
        for (const Word &word : words)
            texts << word.text;
        // Other texts may name a symbol too (the caption "Ar").
        QStringList others;
        for (const QLabel *label : board().surface()->findChildren<QLabel *>()) {
            if (label->isVisible())
                others << label->text().split(QLatin1Char(' '));
        }
        for (int z = 1; z < 110; ++z) {
            const QString symbol = board().Z[z]->text();
            QVERIFY2(texts.count(symbol) == 1 + others.count(symbol),
                qPrintable(QStringLiteral("%1: %2 times").arg(symbol).arg(texts.count(symbol))));
        }
        const QString note = texts.join(QLatin1Char(' '));
        QCOMPARE(note.contains(QStringLiteral("bod tání 28–30 °C")), scene == Scene::StateViewLit);
    }

    void footerAndSymbolsAsText_data()
    {
        QTest::addColumn<bool>("today");
        QTest::addColumn<Route>("route");
        for (const bool today : {false, true})
            for (const Route route : {Route::PrintToPdf, Route::SavePdf})
                QTest::addRow("%s, %s", today ? "118-element table" : "classic table",
                    route == Route::PrintToPdf ? "printed" : "saved")
                    << today << route;
    }
    // The page says when and by what it was made, in a line at its foot under the table, and
    // its every symbol is text (a page drawn as one picture would give no words at all).
    void footerAndSymbolsAsText()
    {
        QFETCH(bool, today);
        QFETCH(Route, route);
        if (m_pdftotext.isEmpty())
            QSKIP(
                "pdftotext (Debian package poppler-utils, installed by scripts/setup) is missing");
        if (today)
            w->menu().mnuPrvky->trigger();
        setScene(Scene::NamesIron);
        const QList<Word> words = wordsOf(printScene(route));
        QVERIFY(desktop->messages.isEmpty());

        QStringList texts;
        qreal tableBottom = 0;
        for (const Word &word : words)
            texts << word.text;
        for (int z = 1; z <= board().elementCount(); ++z) {
            const QString symbol = board().Z[z]->text();
            const int at = texts.indexOf(symbol);
            QVERIFY2(at >= 0, qPrintable(symbol));
            tableBottom = std::max(tableBottom, words[at].box.bottom());
        }

        // The date as the desktop's clock gives it, in the user's short form, at the left end
        // of one line with "Zorvan" at its right end.
        const QString date = QLocale().toString(desktop->clock.date(), QLocale::ShortFormat);
        QVERIFY(!date.contains(u' ')); // one word
        const int dateAt = texts.indexOf(date);
        const int zorvanAt = texts.lastIndexOf(QStringLiteral("Zorvan"));
        QVERIFY2(dateAt >= 0 && zorvanAt >= 0, qPrintable(texts.join(u' ')));
        const QRectF left = words[dateAt].box;
        const QRectF right = words[zorvanAt].box;
        QVERIFY(left.top() > tableBottom && right.top() > tableBottom);
        QVERIFY(qAbs(left.center().y() - right.center().y()) < 1);
        QVERIFY(left.right() < right.left());
    }

    void picturesAsShapes_data()
    {
        QTest::addColumn<Scene>("scene");
        QTest::addColumn<Route>("route");
        QTest::newRow("flags, printed") << Scene::NamesIron << Route::PrintToPdf;
        QTest::newRow("flags, saved as PDF") << Scene::NamesIron << Route::SavePdf;
        QTest::newRow("television and atom, printed") << Scene::TruthAtom << Route::PrintToPdf;
        QTest::newRow("television and atom, saved as PDF") << Scene::TruthAtom << Route::SavePdf;
    }
    // The pictures go on the page as shapes, never as bitmaps: the PDF holds no image.
    void picturesAsShapes()
    {
        QFETCH(Scene, scene);
        QFETCH(Route, route);
        setScene(scene);
        QFile pdf(printScene(route));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        const QByteArray bytes = pdf.readAll();
        QVERIFY(bytes.startsWith("%PDF"));
        QVERIFY(!bytes.contains("/Subtype /Image"));
    }

    // An SVG holds the pictures as shapes too; a PNG has them drawn for its own pixels, as the
    // build draws them for a screen of twice the density.
    void picturesAtTheOutputsScale()
    {
        setScene(Scene::NamesIron);
        const QImage png(printScene(Route::SavePng));
        QVERIFY(desktop->messages.isEmpty());
        QWidget *surface = board().surface();
        for (const char *name : {"Czech", "Latin", "English", "German"}) {
            auto *flag = surface->findChild<QLabel *>(QLatin1String(name));
            QVERIFY(flag && flag->isVisible());
            const QString artwork = flag->property("artwork").toString();
            QImage drawing = Artwork::picture(artwork, flag->size(), 2).toImage();
            drawing.setDevicePixelRatio(1); // pixel for pixel
            QImage want(drawing.size(), QImage::Format_RGB32); // on the window's colour
            want.fill(toQColor(board().Bgr));
            QPainter(&want).drawImage(0, 0, drawing);
            const QImage got = png.copy(QRect(flag->mapTo(surface, QPoint()) * 2, want.size()))
                                   .convertToFormat(QImage::Format_RGB32);
            QVERIFY2(got == want, name);
        }

        setScene(Scene::TruthAtom);
        const QString svgFile = cwd->file(QStringLiteral("table.svg"));
        desktop->saveAnswers << svgFile;
        printout().saveAsPicture();
        QFile svg(svgFile);
        QVERIFY(svg.open(QIODevice::ReadOnly));
        QVERIFY(!svg.readAll().contains("<image"));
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

    // Without the module: a warning naming every place it was looked for, for printing and
    // SVG; PNG and PDF need none.
    void withoutTheModule()
    {
        // This test's program lies in another folder than the module: it finds none.
        Paper::lookAgain();
        QVERIFY(!Paper::instance());
        const QString here = QCoreApplication::applicationDirPath();
        const QStringList places = {QDir::cleanPath(here + QStringLiteral("/zorvan_paper.so")),
            QDir::cleanPath(here + QStringLiteral("/../lib/zorvan/zorvan_paper.so"))};
        desktop->printAnswers << cwd->file(QStringLiteral("a.pdf"));
        desktop->saveAnswers << cwd->file(QStringLiteral("a.svg"))
                             << cwd->file(QStringLiteral("a.png"))
                             << cwd->file(QStringLiteral("a.pdf"));
        printout().print();
        for (int i = 0; i < 3; ++i)
            printout().saveAsPicture();
        QVERIFY(desktop->printRequests.isEmpty());
        QCOMPARE(desktop->messages.size(), 2);
        for (const auto &m : std::as_const(desktop->messages)) {
            QVERIFY2(m.text.startsWith(QStringLiteral("Knihovnu pro tisk a obrázky SVG nelze "
                                                      "načíst. Hledána byla zde:\n")),
                qPrintable(m.text));
            for (const QString &place : places)
                QVERIFY2(m.text.contains(QLatin1Char('\n') + place), qPrintable(m.text));
        }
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

    // The menu key while no visible control has the focus: the hidden box that holds it shows
    // the window's menu on the table, not its own out of sight.
    void menuKeyOpensTheWindowsMenu()
    {
        QLineEdit *blank = board().Blank;
        blank->setFocus();
        QContextMenuEvent key(
            QContextMenuEvent::Keyboard, QPoint(1, 1), blank->mapToGlobal(QPoint(1, 1)));
        QApplication::sendEvent(blank, &key);
        QMenu *menu = printout().contextMenu();
        QVERIFY(menu);
        QTRY_VERIFY(menu->isVisible());
        QCOMPARE(QApplication::activePopupWidget(), menu);
        const QRect table(board().surface()->mapToGlobal(QPoint()), board().surface()->size());
        QVERIFY(table.contains(menu->pos()));
        menu->close();
    }

    void contextMenuAnywhere_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<bool>("offered");
        QTest::newRow("background") << "surface" << true;
        QTest::newRow("cell") << "cell" << true;
        QTest::newRow("flag") << "Czech" << true;
        QTest::newRow("caption Ar") << "Data2" << true;
        QTest::newRow("row caption") << "Popis1" << true;
        QTest::newRow("legend of the properties") << "lblVl1" << true;
        QTest::newRow("button of the properties") << "btnVl0" << true;
        QTest::newRow("menu bar") << "menubar" << true;
        QTest::newRow("text box: its own menu") << "Text1" << false;
    }
    // A right-click anywhere on the window offers the two commands, but a text box keeps its
    // own menu; the right click is no click (the selected cell stays), and the left click on
    // the background still returns the selected cell to BgrS.
    void contextMenuAnywhere()
    {
        QFETCH(QString, place);
        QFETCH(bool, offered);
        QWidget *surface = board().surface();
        if (place.startsWith(QLatin1String("lblVl")) || place.startsWith(QLatin1String("btnVl"))) {
            w->menu().mnuVl->trigger();
            w->panel<PropertiesMode>().btnVl_Click(0);
        } else
            board().ZClick(26);
        QWidget *target = place == QLatin1String("surface") ? surface
            : place == QLatin1String("cell")                ? board().Z[26]
            : place == QLatin1String("menubar")             ? w->menuBar()
            : place == QLatin1String("Text1")  ? static_cast<QWidget *>(board().Text[1])
            : place == QLatin1String("Popis1") ? board().Popis1
                                               : surface->findChild<QWidget *>(place);
        QVERIFY(target && target->isVisible());
        const QPoint at = target == surface ? QPoint(2, 2) : QPoint(3, 3);
        QVERIFY(target != surface || !surface->childAt(at));
        const VbColor iron = board().Z[26]->background();

        clickAt(target, Qt::RightButton, at);
        // A cell's menu is its own, with the data sheet first and the two commands after it.
        const bool cell = place == QLatin1String("cell");
        QMenu *menu
            = cell ? w->findChild<QMenu *>(QStringLiteral("cellMenu")) : printout().contextMenu();
        if (!offered) {
            QVERIFY(!menu || !menu->isVisible());
            if (QWidget *own = QApplication::activePopupWidget())
                own->close(); // the text box's menu
            return;
        }
        QVERIFY(menu);
        QTRY_VERIFY(menu->isVisible());
        QCOMPARE(menu->actions().size(), cell ? 4 : 2);
        const QList<QAction *> commands = menu->actions().mid(cell ? 2 : 0);
        QCOMPARE(commands[0]->text(), QStringLiteral("&Tisk…"));
        QCOMPARE(commands[0]->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
        QCOMPARE(commands[1]->text(), QStringLiteral("&Uložit jako obrázek…"));
        QCOMPARE(commands[1]->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+S")));
        menu->close();
        QCOMPARE(board().Z[26]->background(), iron); // the right click is no click

        if (place == QLatin1String("surface")) {
            clickAt(surface, Qt::LeftButton, at);
            QCOMPARE(board().Z[26]->background(), board().BgrS);
        }
    }

    // Cancelled dialogs do nothing; a file that cannot be written gets a Czech warning naming
    // it and why, and no file is left behind. The name, folder and type chosen are offered
    // again next time, also after a failure.
    void failures_data()
    {
        QTest::addColumn<bool>("print");
        QTest::addColumn<QString>("name"); // empty: cancelled
        QTest::addColumn<QString>("folder"); // "locked", "missing", "full" or "open"
        QTest::addColumn<QString>("warning"); // empty: none
        const QString refused
            = QStringLiteral("nelze zapsat: přístup odepřen (chybí právo zápisu).");
        const QString missing = QStringLiteral("nelze zapsat: složka neexistuje.");
        const QString full = QStringLiteral("nelze zapsat: disk je plný.");
        const QString saved = QStringLiteral("\nObrázek nebyl uložen.");
        const QString printed = QStringLiteral("\nTabulka nebyla vytištěna.");
        QTest::newRow("save cancelled") << false << QString() << "open" << QString();
        QTest::newRow("print cancelled") << true << QString() << "open" << QString();
        QTest::newRow("PNG, folder takes no file") << false << "table.png"
                                                   << "locked" << refused + saved;
        QTest::newRow("SVG, folder takes no file") << false << "table.svg"
                                                   << "locked" << refused + saved;
        QTest::newRow("printed to a PDF in a folder that takes no file")
            << true << "table.pdf"
            << "locked" << refused + printed;
        QTest::newRow("PNG, no such folder") << false << "table.png"
                                             << "missing" << missing + saved;
        QTest::newRow("printed to a PDF in no such folder") << true << "table.pdf"
                                                            << "missing" << missing + printed;
        QTest::newRow("PDF, disk full") << false << "table.pdf"
                                        << "full" << full + saved;
        QTest::newRow("printed to a PDF, disk full") << true << "table.pdf"
                                                     << "full" << full + printed;
    }
    void failures()
    {
        QFETCH(bool, print);
        QFETCH(QString, name);
        QFETCH(QString, folder);
        QFETCH(QString, warning);
        ReadOnlyFolder locked("");
        QTemporaryDir open;
        // A disk of 16 kB, smaller than any page: only root may mount it.
        QTemporaryDir small;
        const bool mounted = folder == QLatin1String("full") && geteuid() == 0
            && ::mount("tmpfs", QFile::encodeName(small.path()).constData(), "tmpfs", 0, "size=16k")
                == 0;
        const auto unmount = qScopeGuard([&] {
            if (mounted)
                ::umount2(QFile::encodeName(small.path()).constData(), MNT_DETACH);
        });
        if (folder == QLatin1String("full") && !mounted)
            QSKIP("a small tmpfs needs root (CI runs as root)");
        const QString dir = folder == QLatin1String("locked") ? locked.path()
            : folder == QLatin1String("missing") ? open.filePath(QStringLiteral("gone"))
            : folder == QLatin1String("full")    ? small.path()
                                                 : open.path();
        const QString file = name.isEmpty() ? QString() : QDir(dir).filePath(name);
        const QStringList before = QDir(dir).entryList(QDir::Files);
        {
            // The locked folder locks out everyone but root: the test acts as another user.
            std::optional<OrdinaryUser> user;
            if (folder == QLatin1String("locked"))
                user.emplace();
            if (folder == QLatin1String("locked") && !locked.usable())
                QSKIP(ReadOnlyFolder::unusableReason());
            if (print) {
                desktop->printAnswers << file;
                printout().print();
            } else {
                desktop->saveAnswers << file;
                printout().saveAsPicture();
            }
        }
        QCOMPARE(QDir(dir).entryList(QDir::Files), before);
        if (warning.isEmpty()) {
            QVERIFY(desktop->messages.isEmpty());
        } else {
            QCOMPARE(desktop->messages.size(), 1);
            QCOMPARE(desktop->messages[0].icon, Desktop::Icon::Warning);
            QCOMPARE(desktop->messages[0].title, QStringLiteral("Upozornění"));
            QCOMPARE(desktop->messages[0].text,
                QStringLiteral("Soubor\n%1\n").arg(QDir::toNativeSeparators(file)) + warning);
        }
        if (!print && !name.isEmpty()) {
            printout().saveAsPicture();
            QCOMPARE(desktop->saveRequests.last().proposed, file);
        }
    }

    // Every reason a write fails for is told in Czech; the kernel's own words only for a
    // failure no user meets.
    void failureReasons()
    {
        for (const int error : {0, ENOENT, ENOTDIR, EACCES, EPERM, EROFS, ENOSPC, EDQUOT, EFBIG,
                 EISDIR, EINVAL, ENXIO, ENAMETOOLONG, ELOOP, EIO}) {
            const QString reason = Printout::reason(error);
            const bool czech = !reason.contains(QLatin1String("chyba systému"));
            QVERIFY2(czech && reason.endsWith(QLatin1Char('.')), qPrintable(reason));
        }
        QCOMPARE(Printout::reason(ENOSPC), QStringLiteral("disk je plný."));
        QVERIFY(
            Printout::reason(EBADF).startsWith(QStringLiteral("chyba systému %1 (").arg(EBADF)));
    }

    // The chooser comes back with the name, folder and type saved last; a name with another
    // extension brings it back at once, the name kept, until a picture's name or a cancel.
    void chooserKeepsNameAndType()
    {
        const QString jpg = cwd->file(QStringLiteral("tabulka.jpg"));
        const QString pdf = cwd->file(QStringLiteral("tabulka.pdf"));
        desktop->saveAnswers << jpg << pdf;
        printout().saveAsPicture();
        QCOMPARE(desktop->saveRequests.size(), 2);
        QCOMPARE(
            QFileInfo(desktop->saveRequests[0].proposed).fileName(), QStringLiteral("Zorvan.png"));
        QCOMPARE(desktop->saveRequests[0].filter, QStringLiteral("Obrázek PNG (*.png)"));
        QCOMPARE(desktop->saveRequests[1].proposed, jpg);
        QCOMPARE(desktop->messages.size(), 1);
        QCOMPARE(desktop->messages[0].text,
            QStringLiteral("Soubor\n%1\nnemá příponu .png, .pdf ani .svg. Zvolte jiný název "
                           "nebo typ.")
                .arg(QDir::toNativeSeparators(jpg)));
        QVERIFY(QFile::exists(pdf));
        QVERIFY(!QFile::exists(jpg));

        printout().saveAsPicture(); // cancelled
        QCOMPARE(desktop->saveRequests.size(), 3);
        QCOMPARE(desktop->saveRequests[2].proposed, pdf);
        QCOMPARE(desktop->saveRequests[2].filter, QStringLiteral("Dokument PDF (*.pdf)"));
        printout().saveAsPicture(); // a cancel forgets nothing
        QCOMPARE(desktop->saveRequests[3].proposed, pdf);
        QCOMPARE(desktop->saveRequests[3].filter, QStringLiteral("Dokument PDF (*.pdf)"));
    }

    // The desktop's chooser opens with the name and the type it is given, and says which type
    // the user left.
    void desktopChooserOpensAtNameAndType()
    {
        Desktop real;
        const QString proposed = cwd->file(QStringLiteral("tabulka.pdf"));
        QString shown;
        QString filter = QStringLiteral("Dokument PDF (*.pdf)");
        QTimer::singleShot(0, this, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            shown = dialog->selectedNameFilter();
            const QStringList files = dialog->selectedFiles();
            QCOMPARE(files.value(0), proposed);
            dialog->selectNameFilter(QStringLiteral("Obrázek SVG (*.svg)"));
            dialog->reject();
        });
        QVERIFY(real.chooseSaveFile(w.get(), QStringLiteral("Uložit jako obrázek"), proposed,
                        QStringLiteral("Obrázek PNG (*.png);;Dokument PDF (*.pdf);;Obrázek SVG "
                                       "(*.svg)"),
                        &filter)
                    .isEmpty());
        QCOMPARE(shown, QStringLiteral("Dokument PDF (*.pdf)"));
        QCOMPARE(filter, QStringLiteral("Obrázek SVG (*.svg)"));
    }
};

QTEST_MAIN(TestPrintout)
#include "tst_printout.moc"
