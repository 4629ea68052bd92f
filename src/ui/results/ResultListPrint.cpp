/*
 * Draws the lines one below the other on a PrintCanvas and breaks to a new page when the next line
 * would not fit.
 */
#include "ResultListPrint.h"

namespace qm7 {

std::vector<PrintPage> LayOutResultList(const QStringList& lines, const QImage& picture,
                                        const QString& dateTimeText, int pageWidth, int pageHeight,
                                        const QString& continuedHeading) {
    PrintCanvas canvas(pageWidth, pageHeight);
    int y = DrawListingHeader(canvas, picture, dateTimeText);
    const int x = ListingLeft;
    const int s = ResultWindowFontSize;
    // The header ends at Y = 172, and 6 * 10 dots more put the title at 232.
    y += 6 * s;
    bool lineOnPage = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // A line that would reach past the page's end starts a new page instead.
        if (lineOnPage && y + canvas.Font().HeightInDots() > canvas.PageHeight()) {
            canvas.NewPage();
            y = ListingTop;
            if (!continuedHeading.isEmpty()) {
                canvas.TextOut(x, y, continuedHeading);
                y += 2 * 5 * s;
            }
            lineOnPage = false;
        }
        canvas.TextOut(x, y, lines[i]);
        lineOnPage = true;
        // Only the title gets the extra 200 dots: the second line stands at 232 + 200 + 50 = 482,
        // the third at 532.
        if (i == 0)
            y += 20 * s;
        y += 5 * s;
    }
    return canvas.TakePages();
}

}  // namespace qm7
