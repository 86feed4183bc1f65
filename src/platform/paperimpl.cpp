// The module zorvan_paper.so (and, linked, the tests' Paper): Qt Print Support and Qt SVG's
// generator behind the Paper interface. Uses nothing of the program but what it is handed.

#include "platform/desktop.h"
#include "platform/paper.h"

#include <QBuffer>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSvgGenerator>
#include <QSvgRenderer>

namespace {

class QtPaper : public Paper
{
public:
    Printout print(Desktop &desktop, QWidget *parent, const QPageLayout &layout,
        const QString &docName,
        const std::function<void(QPainter &, const QRect &)> &paintPage) override
    {
        if (!m_printer) {
            // Kept for the session: the printer, the page and the copies the user chose.
            m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
            m_printer->setPageLayout(layout);
            m_printer->setDocName(docName);
            m_printer->setCreator(docName);
        }
        QPrinter &printer = *m_printer;
        Printout r;
        if (!desktop.setUpPrinter(parent, printer))
            return r;
        r.layout = printer.pageLayout();
        r.resolution = printer.resolution();
        r.printerName = printer.printerName();
        if (printer.outputFormat() == QPrinter::PdfFormat) {
            r.outcome = Printout::Outcome::ToPdfFile;
            r.pdfFile = printer.outputFileName();
            return r;
        }
        QPainter p;
        bool printed = p.begin(&printer);
        if (printed) {
            paintPage(p, QRect(QPoint(), r.layout.paintRectPixels(r.resolution).size()));
            printed = p.end() && printer.printerState() != QPrinter::Error;
        }
        r.outcome = printed ? Printout::Outcome::Printed : Printout::Outcome::Failed;
        return r;
    }

    bool printDialog(QWidget *parent, QPrinter &printer) override
    {
        QPrintDialog dialog(&printer, parent);
        // One page: no page range to ask for.
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
        dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
        dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
        return dialog.exec() == QDialog::Accepted;
    }

    QByteArray svg(QSize size, int dpi, const QString &title,
        const std::function<void(QPainter &)> &paint) override
    {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        generator.setSize(size);
        generator.setViewBox(QRect(QPoint(), size));
        generator.setResolution(dpi);
        generator.setTitle(title);
        QPainter p;
        if (!p.begin(&generator))
            return QByteArray();
        paint(p);
        if (!p.end())
            return QByteArray();
        return bytes;
    }

    bool drawSvg(QPainter &p, const QByteArray &source, const QRectF &target) override
    {
        QSvgRenderer renderer(source);
        if (!renderer.isValid())
            return false;
        renderer.render(&p, target); // stretched to the place, as the build draws it
        return true;
    }

private:
    std::unique_ptr<QPrinter> m_printer;
};

} // namespace

Paper *createPaper()
{
    return new QtPaper;
}

extern "C" Q_DECL_EXPORT Paper *zorvan_paper()
{
    return createPaper();
}
