/*
 * Records drawing calls as items on the last page of a list, in the order in which they are to be
 * drawn. The canvas keeps a current font, which TextOut copies into its item, so a later font
 * change leaves earlier text as it was. DrawListingHeader builds on these calls and tells its
 * caller where to go on.
 */
#include "PrintLayout.h"

#include <QDateTime>
#include <QLocale>
#include <utility>

#include "DateTimeText.h"

namespace qm7 {

PrintCanvas::PrintCanvas(int pageWidth, int pageHeight)
    : pageWidth_(pageWidth), pageHeight_(pageHeight), font_{QStringLiteral("Arial"), 10} {
    // The drawing methods write to pages_.back(), so the list must never be empty.
    pages_.emplace_back();
}

void PrintCanvas::SetFont(const QString& family, int pointSize) {
    font_.family = family;
    font_.pointSize = pointSize;
}

void PrintCanvas::SetFontSize(int pointSize) {
    font_.pointSize = pointSize;
}

void PrintCanvas::TextOut(int x, int y, const QString& text) {
    pages_.back().items.push_back(PrintText{x, y, font_, text});
}

void PrintCanvas::StretchDraw(const DeviceRect& target, const QImage& picture) {
    pages_.back().items.push_back(PrintPicture{target, picture});
}

void PrintCanvas::FillRect(const DeviceRect& rect, const QColor& color) {
    pages_.back().items.push_back(PrintFilledRect{rect, color});
}

void PrintCanvas::CopyRect(const DeviceRect& target, const QImage& image,
                           const DeviceRect& source) {
    pages_.back().items.push_back(PrintImageCopy{target, image, source});
}

void PrintCanvas::NewPage() {
    pages_.emplace_back();
}

std::vector<PrintPage> PrintCanvas::TakePages() {
    std::vector<PrintPage> pages = std::move(pages_);
    // A moved-from vector has no certain content; one new page makes the canvas usable again, with
    // its font unchanged.
    pages_.assign(1, PrintPage{});
    return pages;
}

QString PrintDateTimeText(const QDateTime& when, const QLocale& locale) {
    return DateTimeText(when, locale);
}

int DrawListingHeader(PrintCanvas& canvas, const QImage& logo, const QString& dateTimeText) {
    canvas.SetFont(QString::fromLatin1(ListingFontFamily), ListingFontSize);
    if (!logo.isNull())
        canvas.StretchDraw(ListingPictureRect, logo);
    canvas.SetFontSize(ListingFontSize);
    // A long date text must not run into the picture: the header is cut before it.
    QString header = QString::fromLatin1(ListingHeaderPrefix) + dateTimeText;
    // The limit is 1700 / 30 = 56, less 1 = 55 characters, which end at 100 + 55 x 30 = 1750,
    // short of the picture at 1800. It also holds when there is no logo.
    header.truncate(ListingHeaderMaxCharacters);
    canvas.TextOut(ListingLeft, ListingTop, header);
    return ListingTop + 6 * canvas.Font().pointSize;
}

}  // namespace qm7
