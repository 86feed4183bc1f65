#include "about/aboutdialog.h"
#include "board/board.h"
#include "board/elementcell.h"
#include "modes/formulamode.h"
#include "modes/orbitallabel.h"
#include "modes/oxmode.h"
#include "platform/look.h"
#include "quizzes/truthtest.h"
#include "testsupport.h"
#include "window/zorvan.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

// The window under a dark desktop palette (what KDE's Breeze Dark, qt6ct's dark scheme or
// GTK's Adwaita dark give Qt): every mode looks exactly as under the default palette, whether
// the palette was there before the window or changes while it shows; and every text the
// window shows can be read against its background.
namespace {

QPalette darkPalette()
{
    QPalette p(QColor(0x31, 0x36, 0x3b), QColor(0x2a, 0x2e, 0x32)); // button, window
    p.setColor(QPalette::WindowText, QColor(0xfc, 0xfc, 0xfc));
    p.setColor(QPalette::Text, QColor(0xfc, 0xfc, 0xfc));
    p.setColor(QPalette::ButtonText, QColor(0xfc, 0xfc, 0xfc));
    p.setColor(QPalette::Base, QColor(0x1b, 0x1e, 0x20));
    p.setColor(QPalette::AlternateBase, QColor(0x23, 0x26, 0x29));
    p.setColor(QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
    p.setColor(QPalette::HighlightedText, QColor(0xfc, 0xfc, 0xfc));
    p.setColor(QPalette::Light, QColor(0x40, 0x46, 0x4c));
    p.setColor(QPalette::Mid, QColor(0x20, 0x23, 0x26));
    p.setColor(QPalette::Dark, QColor(0x10, 0x10, 0x10));
    p.setColor(QPalette::Shadow, Qt::black);
    p.setColor(QPalette::PlaceholderText, QColor(0xa1, 0xa9, 0xb1));
    return p;
}

// WCAG's relative luminance and contrast ratio.
double luminance(QColor c)
{
    const auto channel
        = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}
double contrast(QColor a, QColor b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour a control's text stands on where it does not fill its own face: the nearest
// control up the line that fills its background.
QColor groundOf(const QWidget *w)
{
    for (const QWidget *p = w; p; p = p->parentWidget()) {
        if (p->autoFillBackground() || p->isWindow())
            return p->palette().color(QPalette::Window);
    }
    return w->palette().color(QPalette::Window);
}

// The colours of the text a visible control shows, and of what it stands on; nothing for a
// control without text.
struct Shown
{
    QString text;
    QColor ink;
    QColor ground;
};
std::optional<Shown> shownText(const QWidget *w)
{
    const QPalette &p = w->palette();
    if (const auto *c = qobject_cast<const ElementCell *>(w)) {
        // A blanked test cell hides its symbol in its own background on purpose.
        if (c->text().isEmpty() || c->textColor() == c->background())
            return std::nullopt;
        return Shown {c->text(), toQColor(c->textColor()), toQColor(c->background())};
    }
    if (const auto *o = qobject_cast<const OrbitalLabel *>(w)) {
        if (o->text().isEmpty() || o->isArrowBox()) // the red arrows are a picture, not text
            return std::nullopt;
        return Shown {o->text(), toQColor(o->textColor()),
            o->isBox() ? p.color(QPalette::Base) : groundOf(w)};
    }
    if (const auto *l = qobject_cast<const QLabel *>(w)) {
        if (l->text().isEmpty())
            return std::nullopt;
        return Shown {l->text(), p.color(QPalette::WindowText), groundOf(w)};
    }
    if (const auto *e = qobject_cast<const QLineEdit *>(w))
        return Shown {e->text(), p.color(QPalette::Text), p.color(QPalette::Base)};
    if (qobject_cast<const QCheckBox *>(w) || qobject_cast<const QRadioButton *>(w)) {
        const auto *b = static_cast<const QAbstractButton *>(w);
        return Shown {b->text(), p.color(QPalette::WindowText), groundOf(w)};
    }
    if (const auto *b = qobject_cast<const QPushButton *>(w)) {
        if (b->text().isEmpty())
            return std::nullopt;
        return Shown {b->text(), p.color(QPalette::ButtonText), p.color(QPalette::Button)};
    }
    if (const auto *g = qobject_cast<const QGroupBox *>(w)) {
        if (g->title().isEmpty())
            return std::nullopt;
        return Shown {g->title(), p.color(QPalette::WindowText), groundOf(w)};
    }
    return std::nullopt;
}

} // namespace

class TestDarkTheme : public QObject, public WindowFixture
{
    Q_OBJECT
private:
    const QPalette m_default = QApplication::palette();

    // The window in `mode` as a pupil leaves it: an element chosen, a button pressed, the
    // hour-of-truth boxes typed into.
    void prepare(Zorvan &w, const QString &mode)
    {
        Board &b = w.board();
        if (mode == QLatin1String("names")) {
            w.ZClick(26);
        } else if (mode == QLatin1String("configuration")) {
            w.menu().mnuEln->trigger();
            w.ZClick(26);
        } else if (mode == QLatin1String("oxidation")) {
            w.menu().mnuOx->trigger();
            w.panel<OxMode>().Ox_Click(3);
            w.ZClick(26);
        } else if (mode == QLatin1String("Mr")) {
            w.menu().mnuMr->trigger();
            w.ZClick(1);
            QTest::mouseClick(w.panel<FormulaMode>().Zn()[2], Qt::LeftButton);
            w.ZClick(8);
        } else if (mode == QLatin1String("properties")) {
            w.menu().mnuVl->trigger();
        } else if (mode == QLatin1String("placement test")) {
            w.menu().mnuPoz->trigger();
        } else if (mode == QLatin1String("hour of truth")) {
            w.menu().mnuCT->trigger();
            TruthTest &t = w.panel<TruthTest>();
            t.CT_obr_Click();
            QTest::keyClicks(t.CT_nazev(), QStringLiteral("Zelezo")); // QTest types ASCII keys only
            QTest::keyClicks(t.CT_znacka(), QStringLiteral("Fe"));
        }
        b.Blank->setFocus(); // no caret, which blinks
        QCoreApplication::processEvents();
    }

    QImage shot(const QString &mode)
    {
        w = std::make_unique<Zorvan>();
        w->show();
        if (!QTest::qWaitForWindowExposed(w.get()))
            return {};
        prepare(*w, mode);
        return w->grab().toImage();
    }

private Q_SLOTS:
    void init() { setUp(); }
    void cleanup()
    {
        tearDown();
        QApplication::setPalette(m_default);
    }

    // The window's own palette is the one the desktop without a theme gives: pinning it
    // changes nothing on the default screens.
    void designPaletteIsTheDefaultOne()
    {
        const QPalette design = Look::designPalette();
        for (int g = 0; g < QPalette::NColorGroups; ++g) {
            for (int r = 0; r < QPalette::NColorRoles; ++r) {
                const auto group = QPalette::ColorGroup(g);
                const auto role = QPalette::ColorRole(r);
                // As painted: eight bits a channel.
                QVERIFY2(design.color(group, role).rgba() == m_default.color(group, role).rgba()
                        && design.brush(group, role).style()
                            == m_default.brush(group, role).style(),
                    qPrintable(QStringLiteral("group %1, role %2").arg(g).arg(r)));
            }
        }
    }

    void modes_data()
    {
        QTest::addColumn<QString>("mode");
        for (const char *mode : {"names", "configuration", "oxidation", "Mr", "properties",
                 "placement test", "hour of truth"})
            QTest::newRow(mode) << QString::fromLatin1(mode);
    }

    void darkPaletteChangesNothing_data() { modes_data(); }
    void darkPaletteChangesNothing()
    {
        QFETCH(QString, mode);
        const QImage light = shot(mode);
        QVERIFY(!light.isNull());

        // Switched while the window shows.
        QApplication::setPalette(darkPalette());
        QCoreApplication::processEvents();
        QVERIFY(w->grab().toImage() == light);

        // There before the window is made.
        w.reset();
        const QImage dark = shot(mode);
        QVERIFY(!dark.isNull());
        if (dark != light) {
            dark.save(QDir::temp().filePath("zorvan-dark-" + mode + ".png"));
            light.save(QDir::temp().filePath("zorvan-light-" + mode + ".png"));
        }
        QVERIFY2(dark == light, "pictures in the temporary folder: zorvan-dark-*.png");
    }

    void aboutDialogKeepsItsColours()
    {
        AboutDialog light(nullptr);
        light.show();
        QVERIFY(QTest::qWaitForWindowExposed(&light));
        const QImage before = light.grab().toImage();
        QApplication::setPalette(darkPalette());
        QCoreApplication::processEvents();
        QVERIFY(light.grab().toImage() == before);
        AboutDialog dark(nullptr);
        dark.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dark));
        QVERIFY(dark.grab().toImage() == before);
    }

    // Every text the window shows stands out from its background by at least 4.5 : 1 (WCAG's
    // level AA for ordinary text). A disabled control is left out, as WCAG leaves it.
    void textsAreReadable_data() { modes_data(); }
    void textsAreReadable()
    {
        QFETCH(QString, mode);
        QVERIFY(!shot(mode).isNull());
        int seen = 0;
        QStringList poor;
        for (QWidget *c : w->findChildren<QWidget *>()) {
            if (!c->isVisible() || !c->isEnabled() || c->window() != w.get())
                continue;
            if (qobject_cast<QMenuBar *>(c))
                continue; // its items are drawn by the style, in the palette pinned above
            const std::optional<Shown> s = shownText(c);
            if (!s)
                continue;
            ++seen;
            const double ratio = contrast(s->ink, s->ground);
            // The clipboard box's own dark red on the window's light blue is the design's
            // (3.78 : 1); changing it would change the default screens. It is held to WCAG's
            // 3 : 1, and a colour chosen in "Barvy" replaces it.
            const bool designed = c == w->board().Text[8]
                && fromQColor(s->ink) == VbColor(0x003333AA)
                && fromQColor(s->ground) == w->board().Bgr;
            if (ratio < (designed ? 3.0 : 4.5))
                poor << QStringLiteral("%1 \"%2\": %3 on %4, %5 : 1")
                            .arg(c->objectName().isEmpty()
                                    ? QString::fromLatin1(c->metaObject()->className())
                                    : c->objectName(),
                                s->text.left(30), s->ink.name(), s->ground.name())
                            .arg(ratio, 0, 'f', 2);
        }
        QVERIFY(seen > 10);
        QVERIFY2(poor.isEmpty(), qPrintable(poor.join(QLatin1String("\n"))));
    }
};

QTEST_MAIN(TestDarkTheme)
#include "tst_darktheme.moc"
