/*
 * Turns a CupTable into finished text in one pass, appending to a single string: headings, one
 * line per row in the table's order, then the end. Texts from the table are Windows-1252 and are
 * converted to UTF-8 before they are escaped or quoted for their format. Nothing is sorted or
 * computed here; places and totals are taken as the table holds them.
 */
#include "CupExport.h"

#include "CupLines.h"
#include "RankingTables.h"
#include "ResultExport.h"
#include "Windows1252Text.h"

namespace qm7 {

namespace {

std::string Html(const std::string& windows1252) {
    return HtmlEscaped(Windows1252ToUtf8(windows1252));
}

std::string PlaceText(int32_t place) {
    return std::to_string(place) + ".";
}

}  // namespace

std::string CupHtml(const CupTable& table, const std::string& dateTimeText) {
    const std::string title = Html(table.title);
    std::string page =
        "<!DOCTYPE html>\n<html lang=\"de\">\n<head>\n<meta charset=\"utf-8\" />\n"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\" />\n"
        "<meta name=\"generator\" content=\"QM7\" />\n<title>" +
        title + "</title>\n<style>\n" + PublishedPageStyle() + "</style>\n</head>\n<body>\n<h1>" +
        title + "</h1>\n";
    // dateTimeText is already UTF-8, so it is escaped without Html(), which would convert it a
    // second time and garble umlauts.
    if (!dateTimeText.empty())
        page += "<p class=\"stand\">Stand " + HtmlEscaped(dateTimeText) + "</p>\n";
    page += "<table id=\"cup\">\n<thead><tr><th class=\"zahl\">" + std::string(PlaceHeading) +
            "</th><th>" + NameHeading + "</th><th>" + ClubHeading + "</th>";
    for (const std::string& contest : table.contestTitles)
        page += "<th class=\"zahl\">" + Html(contest) + "</th>";
    page += "<th class=\"zahl\">Gesamt</th></tr></thead>\n<tbody>\n";
    for (const CupRow& row : table.rows) {
        page += "<tr><td class=\"zahl\">" + PlaceText(row.place) + "</td><td>" + Html(row.name) +
                "</td><td>" + Html(row.club) + "</td>";
        // Empty results get a cell too, so the cells stay under their headings as long as results
        // runs parallel to contestTitles.
        for (const auto& result : row.results)
            page += "<td class=\"zahl\">" + Html(CupResultText(result)) + "</td>";
        page += "<td class=\"zahl\">" + std::to_string(row.total) + "</td></tr>\n";
    }
    if (table.rows.empty()) {
        // The 4 are place, name, club and total; with 3 contests the cell spans 7 columns.
        page += "<tr><td colspan=\"" + std::to_string(4 + table.contestTitles.size()) +
                "\">keine Teilnehmer</td></tr>\n";
    }
    page += "</tbody>\n</table>\n</body>\n</html>\n";
    return page;
}

std::string CupCsv(const CupTable& table) {
    std::string out = "\xEF\xBB\xBF";
    out += std::string(PlaceHeading) + ";" + NameHeading + ";" + ClubHeading;
    for (const std::string& contest : table.contestTitles)
        out += ";" + CsvTextField(Windows1252ToUtf8(contest));
    out += ";Gesamt\r\n";
    for (const CupRow& row : table.rows) {
        out += std::to_string(row.place) + ";" + CsvTextField(Windows1252ToUtf8(row.name)) + ";" +
               CsvTextField(Windows1252ToUtf8(row.club));
        // A contest without a result still writes its semicolon, or the total would slip into a
        // contest's column.
        for (const auto& result : row.results)
            out += ";" + (result ? Windows1252ToUtf8(CupResultText(result)) : std::string());
        out += ";" + std::to_string(row.total) + "\r\n";
    }
    return out;
}

}  // namespace qm7
