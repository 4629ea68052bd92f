/*
 * Lays a print job out for the printable area of a page and draws it on a paint device or into a
 * PDF file. DrawPrintJob reads the page size from the device, has the job laid out for it and lets
 * RenderPages fetch the pages one by one. WritePdfFile takes the same path with a PDF writer on a
 * memory buffer and saves the bytes only when the drawing succeeded.
 */
#include "PrintJob.h"

#include <QBuffer>
#include <QDir>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <algorithm>
#include <memory>

#include "AtomicSave.h"
#include "PrintRenderer.h"

namespace qm7 {

std::vector<PrintPage> PrintJob::PagesFor(int pageWidth, int pageHeight) const {
    const PageSource source = layOut(pageWidth, pageHeight);
    std::vector<PrintPage> pages;
    // A negative count would turn into a huge size in the cast; taken as 0 it gives an empty
    // result, since the loop does not run either.
    pages.reserve(static_cast<std::size_t>(std::max(0, source.count)));
    for (int i = 0; i < source.count; ++i)
        pages.push_back(source.pageAt(i));
    return pages;
}

PrintJob MakePrintJob(QString title,
                      std::function<std::vector<PrintPage>(int pageWidth, int pageHeight)> layOut) {
    PrintJob job;
    job.title = std::move(title);
    job.layOut = [layOut = std::move(layOut)](int pageWidth, int pageHeight) {
        // The pages are held by a shared pointer because pageAt outlives this call and may be
        // copied; its copies then share one list.
        auto pages = std::make_shared<std::vector<PrintPage>>(layOut(pageWidth, pageHeight));
        return PageSource{static_cast<int>(pages->size()),
                          [pages](int i) { return (*pages)[static_cast<std::size_t>(i)]; }};
    };
    return job;
}

QSize PrintableDots(const QPageLayout& layout) {
    // Margins are left out: 8 x 10 inches with half-inch margins gives 7 x 300 = 2100 by 9 x 300 =
    // 2700 dots.
    return layout.paintRectPixels(PrinterDotsPerInch).size();
}

bool DrawPrintJob(const PrintJob& job, QPagedPaintDevice& device) {
    const QSize page = PrintableDots(device.pageLayout());
    const PageSource source = job.layOut(page.width(), page.height());
    return RenderPages(source.count, source.pageAt, device);
}

FileStatus WritePdfFile(const PrintJob& job, const QString& path, const QPageLayout& layout) {
    const std::string name = QDir::toNativeSeparators(path).toStdString();
    // Drawn into memory first, so that a failed drawing leaves any older file as it was.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    bool drawn = false;
    {
        QPdfWriter writer(&buffer);
        // With this resolution RenderPages scales by 300 / 300 = 1, so a layout dot is one unit of
        // the writer.
        writer.setResolution(PrinterDotsPerInch);
        writer.setPageLayout(layout);
        writer.setTitle(job.title);
        writer.setCreator(QStringLiteral("QM7"));
        drawn = DrawPrintJob(job, writer);
    }
    if (!drawn)
        return FileStatus::Failure(WriteErrorMessage(name));
    const QByteArray& bytes = buffer.data();
    return SaveFileAtomically(
        path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), name);
}

}  // namespace qm7
