#pragma once

// Qt Print Support and Qt SVG's generator, kept out of the program's start: they are loaded with
// a small module of their own at the first printout or SVG picture.
//
//   zorvan ─── Paper::instance() ──(first use)──► zorvan_paper.so ─► Qt Print Support, Qt SVG
//                 │                                 beside the program (the build tree), or in
//                 │                                 ../lib/zorvan/ of it (installed)
//                 ├─ print()         the session's printer, the print dialog through the
//                 │                  Desktop given, one page painted by the caller
//                 ├─ printDialog()   the real desktop's print dialog
//                 ├─ svg()           one drawing painted by the caller, as an SVG document
//                 └─ drawSvg()       a picture's SVG source drawn as shapes (the printout's
//                                    flags and television)
//
// Linked into the program, the two libraries cost every start about 5 ms and 0.8 MB, for a
// command most starts never use. The module uses nothing of the program's but what it is handed
// (the interface below is all inline, so the module needs no symbol of the program); tests
// link its code and install it with setInstance().

#include <QPageLayout>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class Desktop;
class QByteArray;
class QPainter;
class QPrinter;
class QRect;
class QRectF;
class QWidget;

class Paper
{
public:
    virtual ~Paper() = default;

    struct Printout
    {
        enum class Outcome { Cancelled, Printed, ToPdfFile, Failed } outcome = Outcome::Cancelled;
        QString pdfFile; // ToPdfFile: where the user asked the PDF to go; the caller writes it
        QPageLayout layout; // the page the user chose
        int resolution = 0;
        QString printerName;
    };
    // One page on the session's printer (made at the first call at `layout`, named `docName`):
    // `desktop` asks the user (Desktop::setUpPrinter), then `paintPage` paints the printable
    // area, its corner at the painter's origin. A printer set to write a PDF file is not
    // painted on: the caller writes that file whole itself.
    virtual Printout print(Desktop &desktop, QWidget *parent, const QPageLayout &layout,
        const QString &docName, const std::function<void(QPainter &, const QRect &)> &paintPage)
        = 0;
    // Qt's print dialog, modal to `parent`; false on a cancel.
    virtual bool printDialog(QWidget *parent, QPrinter &printer) = 0;
    // A drawing of `size` at `dpi` painted by `paint`, as an SVG document; empty on failure.
    virtual QByteArray svg(
        QSize size, int dpi, const QString &title, const std::function<void(QPainter &)> &paint)
        = 0;
    // The SVG document `source` drawn into `target` as shapes (on paper, in a PDF or an SVG
    // they stay shapes at any size); false when it is no drawing.
    virtual bool drawSvg(QPainter &p, const QByteArray &source, const QRectF &target) = 0;

    // The module, loaded at the first call; nullptr when it cannot be (missing() names it).
    static Paper *instance();
    // Every place the module was looked for, as the user writes it, each followed by the
    // loader's reason where a file was there but did not load.
    static QStringList missing();
    // Takes ownership; for the tests, which link the module's code.
    static void setInstance(Paper *paper);
    // Forgets the module: the next instance() looks for it anew. For the tests.
    static void lookAgain();
};

// The module's entry: a new Paper (the module exports it as "zorvan_paper").
Paper *createPaper();
