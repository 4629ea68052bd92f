// A printout as one value that the print, its preview and its PDF file all draw: a
// title and the pages, laid out for the printable area of whatever page they go to.
// A new printout (for example the score reports) is a function returning a PrintJob;
// PrintActions then prints, previews and saves it as PDF.
#pragma once

#include <QSize>
#include <QString>
#include <functional>
#include <vector>

#include "FileStatus.h"
#include "PrintLayout.h"

class QPageLayout;
class QPagedPaintDevice;

namespace qm7 {

// The pages of a job, made one at a time while it is drawn, so that a long printout
// never holds all its pages (and their pictures) at once.
struct PageSource {
    int count = 0;
    std::function<PrintPage(int)> pageAt;
};

struct PrintJob {
    // Names the printout: the preview's caption, the PDF's title and file name.
    QString title;
    // The pages for a printable area of pageWidth x pageHeight dots (300 per inch).
    std::function<PageSource(int pageWidth, int pageHeight)> layOut;

    // All pages at once, for a printable area of pageWidth x pageHeight dots.
    std::vector<PrintPage> PagesFor(int pageWidth, int pageHeight) const;
};

// A job whose pages are laid out all at once.
PrintJob MakePrintJob(QString title,
                      std::function<std::vector<PrintPage>(int pageWidth, int pageHeight)> layOut);

// The printable area of a page layout in dots at 300 per inch.
QSize PrintableDots(const QPageLayout& layout);

// Lays the job out for the printable area of device (a printer, the preview's printer,
// a PDF writer) and draws it there. False when the device cannot be painted on.
bool DrawPrintJob(const PrintJob& job, QPagedPaintDevice& device);

// Writes the job as a PDF file at path with the given page layout, without any printer.
// The file is replaced atomically; on failure the message names the file.
FileStatus WritePdfFile(const PrintJob& job, const QString& path, const QPageLayout& layout);

}  // namespace qm7
