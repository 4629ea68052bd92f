/*
 * Turns report rows into pages by moving a Y position down a PrintCanvas. LayOutParticipantReport
 * handles one report with its page breaks, and LayOutAllParticipantReports calls it for each
 * stored participant and joins the results. Since every report gets a canvas of its own, no two
 * reports share a page.
 */
#include "ParticipantReportPrint.h"

#include <algorithm>
#include <iterator>

#include "ParticipantReport.h"
#include "Windows1252.h"

namespace qm7 {

std::vector<PrintPage> LayOutParticipantReport(const std::vector<std::string>& rows,
                                               const std::string& name, const QImage& logo,
                                               const QString& dateTimeText, int pageWidth,
                                               int pageHeight) {
    PrintCanvas canvas(pageWidth, pageHeight);
    int y = DrawListingHeader(canvas, logo, dateTimeText);
    bool rowOnPage = false;
    for (const std::string& row : rows) {
        // An empty row draws nothing and starts no page, but still takes its 48 dots: with rows
        // "A", "" and "B" from Y = 172, "B" is drawn at 268.
        if (!row.empty()) {
            // A row that would reach past the page's end goes to a new page, whose head
            // tells whose report goes on there.
            if (rowOnPage && y + canvas.Font().HeightInDots() > canvas.PageHeight()) {
                canvas.NewPage();
                canvas.SetFont(QString::fromLatin1(ListingFontFamily), ListingFontSize);
                canvas.TextOut(ListingLeft, ListingTop,
                               FromWindows1252(name) + QStringLiteral(" (Fortsetzung)"));
                // Two steps are 96 dots, which leaves one blank row between the heading and the
                // row that goes on.
                y = ListingTop + 2 * ReportLineStep;
            }
            canvas.TextOut(ListingLeft, y, FromWindows1252(row));
            rowOnPage = true;
        }
        y += ReportLineStep;
    }
    return canvas.TakePages();
}

std::vector<PrintPage> LayOutAllParticipantReports(const ContestState& state, const QImage& logo,
                                                   const QString& dateTimeText, int pageWidth,
                                                   int pageHeight) {
    std::vector<PrintPage> pages;
    // The participants are numbered from 1. The clamp keeps the index between 1 and
    // MaxParticipants whatever the count says, and a negative count gives no pages.
    const int count = std::clamp(state.ParticipantCount, 0, MaxParticipants);
    for (int k = 1; k <= count; ++k) {
        const TParticipant& p = state.Participants[k];
        std::vector<PrintPage> report = LayOutParticipantReport(
            PrintedReportRows(state, p), p.Name, logo, dateTimeText, pageWidth, pageHeight);
        // The pages are moved, not copied, as the single report is not used again.
        pages.insert(pages.end(), std::make_move_iterator(report.begin()),
                     std::make_move_iterator(report.end()));
    }
    return pages;
}

}  // namespace qm7
