// Start-up benchmark: prints the wall-clock time (ns since the epoch) at which the window's
// first frame is on screen (its first expose handled, that is painted and flushed), then quits.
// On standard error it also marks the steps on the way ("step name ns minor-page-faults
// peak-resident-kB"):
// main entered, application object made, (Zorvan: Qt's Czech texts loaded, the font
// configuration read ahead,) window built,
// shown, exposed, first frame out.
// Built four times: with the real window, with an empty QMainWindow, with that window showing
// one line of text (the first text on screen makes Qt read the font configuration, which the
// empty window never does), and with a plain Qt window that shows what Zorvan's first screen
// shows (PLAIN_TABLE): the menu bar with the same titles, 110 framed cells with their symbols,
// the period and group captions, all in the table's fonts, made of stock labels. The plain
// window is the yardstick for time: it is what any Qt program showing that screen pays.
#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <sys/resource.h>

#ifdef TEXT_WINDOW
#define EMPTY_WINDOW
#include <QLabel>
#endif
#ifdef PLAIN_TABLE
#define EMPTY_WINDOW
#include "catalogue/elements.h"
#include "catalogue/tablelayout.h"
#include "platform/twips.h"
#include <QLabel>
#include <QMenuBar>
#endif
#ifndef EMPTY_WINDOW
#include "platform/fontwarmup.h"
#include "platform/qttranslation.h"
#include "window/zorvan.h"
#endif

namespace {
void step(const char *name)
{
    timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    std::fprintf(stderr, "step %s %lld %ld %ld\n", name,
        (long long)ts.tv_sec * 1000000000LL + ts.tv_nsec, usage.ru_minflt, usage.ru_maxrss);
}

class ExposeWatch : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Expose && !m_done) {
            m_done = true;
            step("exposed");
            // Queued: runs once the expose has been painted and flushed.
            QMetaObject::invokeMethod(
                qApp,
                [] {
                    step("frame");
                    // ZORVAN_BENCH_SMAPS=file keeps the memory map of the first frame, to see
                    // where the resident memory lies (library, heap, font cache).
                    if (const char *keep = std::getenv("ZORVAN_BENCH_SMAPS")) {
                        QFile in(QStringLiteral("/proc/self/smaps"));
                        QFile out(QString::fromLocal8Bit(keep));
                        if (in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly))
                            out.write(in.readAll());
                    }
                    timespec ts;
                    clock_gettime(CLOCK_REALTIME, &ts);
                    std::printf("%lld\n", (long long)ts.tv_sec * 1000000000LL + ts.tv_nsec);
                    std::fflush(stdout);
                    QCoreApplication::quit();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool m_done = false;
};
#ifdef PLAIN_TABLE
// The first screen of the table, from stock widgets; the design fonts by their installed names.
void buildPlainTable(QMainWindow &window)
{
    QMenuBar *bar = window.menuBar();
    bar->setFont(QFont(QStringLiteral("Liberation Sans"), 8));
    for (const char *title : {"&Názvy prvků", "&Elektronová konfigurace", "&Ox. čísla", "&Mr",
             "&Vlastnosti", "&Test", "Na&stavení", "-> SK", "O &autorovi"})
        bar->addAction(QString::fromUtf8(title));
    auto *surface = new QWidget(&window);
    window.setCentralWidget(surface);
    const QFont cellFont(QStringLiteral("Liberation Sans"), 10);
    for (int z = 0; z < TableLayout::CellCount; ++z) {
        auto *cell = new QLabel(z ? PrvkyData::symbol(z) : QString(), surface);
        cell->setGeometry(Twips::toRect(TableLayout::cellRect(z)));
        cell->setFrameStyle(QFrame::Box | QFrame::Plain);
        cell->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        cell->setFont(cellFont);
        cell->setAutoFillBackground(true);
        cell->setVisible(z != 0);
    }
    QFont periodFont(QStringLiteral("Liberation Sans"), 12);
    periodFont.setBold(true);
    for (int p = 1; p <= 7; ++p) {
        auto *l = new QLabel(QString::number(p), surface);
        l->setGeometry(Twips::toRect(TableLayout::periodLabelRect(p)));
        l->setFont(periodFont);
    }
    QFont groupFont(QStringLiteral("Liberation Sans"));
    groupFont.setPointSizeF(9.6);
    groupFont.setBold(true);
    for (int g = 1; g <= 18; ++g) {
        auto *l = new QLabel(TableLayout::groupLabelDesignCaption(g), surface);
        l->setGeometry(Twips::toRect(TableLayout::groupLabelRect(g)));
        l->setFont(groupFont);
    }
    QFont captionFont(QStringLiteral("Liberation Sans"));
    captionFont.setPointSizeF(9.6);
    for (const TableLayout::RowCaption &c : {TableLayout::popis1(), TableLayout::popis2()}) {
        auto *l = new QLabel(c.caption, surface);
        l->setGeometry(Twips::toRect(c.rect));
        l->setFont(captionFont);
    }
}
#endif

} // namespace

int main(int argc, char *argv[])
{
    step("main");
#ifndef EMPTY_WINDOW
    FontWarmUp fonts; // as main.cpp starts the program
#endif
    QApplication app(argc, argv);
    step("application");
#ifdef EMPTY_WINDOW
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("empty"));
    window.resize(606, 370);
#ifdef TEXT_WINDOW
    auto *label = new QLabel(QStringLiteral("Zorvan"), &window);
    label->move(20, 20);
#endif
#ifdef PLAIN_TABLE
    buildPlainTable(window);
#endif
#else
    QtTranslation::installCzech(app); // as main.cpp
    step("translated");
    fonts.wait();
    step("fonts");
    Zorvan window;
#endif
    step("built");
    window.winId();
    ExposeWatch watch;
    window.windowHandle()->installEventFilter(&watch);
    window.show();
    step("shown");
    return app.exec();
}
