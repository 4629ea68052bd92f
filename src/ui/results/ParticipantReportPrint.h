// The printed score reports of "Alle Teiln. einzeln": each participant's report starts on
// a page of its own under the listing header, its rows 48 dots apart (four times the
// 12-point font size) from Y = 172 at X = 100. A report longer than the page goes on at
// the top of a new page under the participant's name and "(Fortsetzung)".
#pragma once

#include <QImage>
#include <QString>
#include <string>
#include <vector>

#include "ContestModel.h"
#include "PrintLayout.h"

namespace qm7 {

// The distance of two report rows: four times the font's point size.
inline constexpr int ReportLineStep = 4 * ListingFontSize;

// The pages of one report; rows as PrintedReportRows gives them (Windows-1252), name the
// participant's name for the head of a continued page.
std::vector<PrintPage> LayOutParticipantReport(const std::vector<std::string>& rows,
                                               const std::string& name, const QImage& logo,
                                               const QString& dateTimeText, int pageWidth,
                                               int pageHeight);

// The pages of every participant's report in table order, each report starting on a
// new page; no page for an empty table. The table's records are read as stored.
std::vector<PrintPage> LayOutAllParticipantReports(const ContestState& state, const QImage& logo,
                                                   const QString& dateTimeText, int pageWidth,
                                                   int pageHeight);

}  // namespace qm7
