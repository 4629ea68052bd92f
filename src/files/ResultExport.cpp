/*
 * Turns ranking tables and the participant list into HTML and CSV bytes and writes finished files
 * into a folder. MakePublishedFiles and WriteBoardWebPage get their tables from HeldRankingTables
 * and pass them to ResultsHtml; RankingCsv takes the same tables one at a time. Texts from the
 * tables and participants are converted from Windows-1252 before they are escaped or quoted,
 * whereas the contest name and time already arrive as UTF-8. The bytes of all files are complete
 * before WritePublishedFiles touches the folder.
 */
#include "ResultExport.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <utility>

#include "AtomicSave.h"
#include "FileAccess.h"
#include "TextColumns.h"
#include "Windows1252Text.h"

namespace qm7 {

namespace {

constexpr std::string_view ReplacementCharacter = "\xEF\xBF\xBD";
// Spreadsheet programs recognise a CSV file as UTF-8 by this mark; without it umlauts may be shown
// wrongly.
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// Screen and print styles of the page: readable tables, numbers right-aligned, and on
// paper no colours, no contents list and no table split across its heading.
constexpr const char* PageStyle =
    R"(body { font-family: Arial, "Liberation Sans", Helvetica, sans-serif; margin: 1.5em 2em; color: #000; background: #fff; }
h1 { font-size: 1.5em; margin: 0 0 0.2em 0; }
p.stand { margin: 0 0 1em 0; color: #333; }
ul.inhalt { margin: 0 0 1.5em 0; padding-left: 1.2em; }
table { border-collapse: collapse; margin: 0 0 2em 0; }
caption { text-align: left; font-weight: bold; font-size: 1.2em; padding: 0.3em 0; }
th, td { border: 1px solid #9aa; padding: 0.25em 0.7em; text-align: left; vertical-align: top; }
th { background: #d8f0f0; }
.zahl { text-align: right; white-space: nowrap; font-variant-numeric: tabular-nums; }
tbody tr:nth-child(even) { background: #f2f6f6; }
@media print {
  body { margin: 0; font-size: 10pt; }
  ul.inhalt { display: none; }
  th, tbody tr:nth-child(even) { background: none; }
  th, td { border-color: #000; }
  table { page-break-inside: auto; }
  thead { display: table-header-group; }
  tr { page-break-inside: avoid; }
  caption { page-break-after: avoid; }
}
)";

// The conversion has to come first, because HtmlEscaped recognises C1 controls by their UTF-8 byte
// pairs.
std::string Html(const std::string& windows1252) {
    return HtmlEscaped(Windows1252ToUtf8(windows1252));
}

std::string PlaceText(int32_t place) {
    return std::to_string(place) + ".";
}

// The table's id is the target of the contents link that ResultsHtml writes, so both must use
// RankingId. The four fixed headings go in unescaped and therefore must hold no markup characters;
// the table's own texts pass through Html.
void AppendTable(std::string& page, const RankingTable& table) {
    page += "<table id=\"";
    page += RankingId(table.kind);
    page += "\">\n<caption>" + Html(table.title) + "</caption>\n";
    page += "<thead><tr><th class=\"zahl\">" + std::string(PlaceHeading) + "</th><th>" +
            NameHeading + "</th><th>" + ClubHeading + "</th><th>" + ModelHeading + "</th>";
    for (const std::string& heading : table.valueHeadings)
        page += "<th class=\"zahl\">" + Html(heading) + "</th>";
    page += "</tr></thead>\n<tbody>\n";
    for (const RankingRow& row : table.rows) {
        page += "<tr><td class=\"zahl\">" + PlaceText(row.place) + "</td><td>" + Html(row.name) +
                "</td><td>" + Html(row.club) + "</td><td>" + Html(row.model) + "</td>";
        for (double value : row.values)
            page += "<td class=\"zahl\">" + GermanDecimal(value) + "</td>";
        page += "</tr>\n";
    }
    if (table.rows.empty()) {
        // The row spans the place, name, club and model columns plus the value columns: with three
        // value headings colspan is 7.
        page += "<tr><td colspan=\"" + std::to_string(4 + table.valueHeadings.size()) +
                "\">keine Teilnehmer</td></tr>\n";
    }
    page += "</tbody>\n</table>\n";
}

// The texts first, then the numbers, each as its kind of field.
void AppendCsvLine(std::string& out, const std::vector<std::string>& texts,
                   const std::vector<std::string>& numbers = {}) {
    // Empty for the first field, then a semicolon. Both loops share it, so the first number is
    // also separated from the last text.
    const char* separator = "";
    for (const std::string& text : texts) {
        out += std::exchange(separator, ";");
        out += CsvTextField(text);
    }
    for (const std::string& number : numbers) {
        out += std::exchange(separator, ";");
        // Numbers skip CsvTextField, whose apostrophe would turn a negative value such as -3,5
        // into text.
        out += CsvField(number);
    }
    out += "\r\n";
}

QString PublishedTitle(RankingKind kind) {
    return QString::fromStdString(Windows1252ToUtf8(RankingFileTitle(kind)));
}

}  // namespace

const char* PublishedPageStyle() {
    return PageStyle;
}

// Works byte by byte. The bytes of a multi-byte UTF-8 character are all 0x80 or above, so they
// cannot be mistaken for markup and are copied unchanged, apart from the C1 pairs handled below.
std::string HtmlEscaped(std::string_view utf8) {
    std::string out;
    // An eighth more leaves room for some references; a text with many of them merely grows the
    // string.
    out.reserve(utf8.size() + utf8.size() / 8);
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        switch (b) {
            case '&':
                out += "&amp;";
                // This continues the loop over the text, not the switch, so the control character
                // check below is skipped.
                continue;
            case '<':
                out += "&lt;";
                continue;
            case '>':
                out += "&gt;";
                continue;
            case '"':
                out += "&quot;";
                continue;
            case '\'':
                out += "&#39;";
                continue;
            default:
                break;
        }
        // C0 controls, DEL and the C1 controls (U+0080..U+009F, two bytes C2 80..C2 9F).
        if (b < 0x20 || b == 0x7F) {
            // Tabs and line ends are below 0x20 as well and are replaced too.
            out += ReplacementCharacter;
        } else if (b == 0xC2 && i + 1 < utf8.size() &&
                   static_cast<unsigned char>(utf8[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(utf8[i + 1]) <= 0x9F) {
            // The pair C2 85 becomes one replacement character, while C2 A0, the no-break space,
            // lies outside the range and is kept.
            out += ReplacementCharacter;
            // Steps over the second byte of the pair, which would otherwise be copied as a stray
            // byte.
            ++i;
        } else {
            out += static_cast<char>(b);
        }
    }
    return out;
}

namespace {

// The cell in double quotes, each quote doubled, after `lead` (nothing or an apostrophe).
std::string QuotedCsvField(std::string_view lead, std::string_view utf8) {
    // The text say "hi" becomes "say ""hi""" including the outer quotes. The lead goes inside the
    // quotes and is not doubled, so it must not hold a quote itself.
    std::string field = "\"";
    field += lead;
    for (char c : utf8) {
        if (c == '"')
            field += '"';
        field += c;
    }
    field += '"';
    return field;
}

}  // namespace

std::string CsvField(std::string_view utf8) {
    // The test for an empty text guards front() and back(), which are undefined on one; an empty
    // field is written as nothing.
    const bool quoted = utf8.find_first_of(";\"\r\n") != std::string_view::npos ||
                        (!utf8.empty() && (utf8.front() == ' ' || utf8.back() == ' '));
    if (!quoted)
        return std::string(utf8);
    return QuotedCsvField({}, utf8);
}

std::string CsvTextField(std::string_view utf8) {
    // The first character alone decides: =1+1 becomes "'=1+1" with its quotes, while a=b is left
    // to CsvField. The empty test again protects front().
    if (utf8.empty() || std::string_view("=+-@\t\r").find(utf8.front()) == std::string_view::npos)
        return CsvField(utf8);
    return QuotedCsvField("'", utf8);
}

std::string GermanDecimal(double value) {
    // The value 12.5 gives "12.5" here and "12,5" after the loop. The comma needs no quoting, as
    // the fields are separated by semicolons.
    std::string text = FormatFixed(value, 1);
    for (char& c : text) {
        if (c == '.')
            c = ',';
    }
    return text;
}

std::string ResultsHtml(const std::vector<RankingTable>& tables, const std::string& contestName,
                        const std::string& dateTimeText, int reloadSeconds) {
    const std::string heading = PublishedContestHeading;
    // Escaped once here and then used in both the title and the line below the heading; escaping
    // it again would show "&amp;" on the page.
    const std::string name = HtmlEscaped(contestName);
    std::string page =
        "<!DOCTYPE html>\n<html lang=\"de\">\n<head>\n<meta charset=\"utf-8\" />\n"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\" />\n"
        "<meta name=\"generator\" content=\"QM7\" />\n";
    // With 0, the default used for exported pages, the page has no refresh tag and stays as
    // loaded.
    if (reloadSeconds > 0)
        page +=
            "<meta http-equiv=\"refresh\" content=\"" + std::to_string(reloadSeconds) + "\" />\n";
    page += "<title>";
    page += name.empty() ? "Ergebnisse" : "Ergebnisse " + name;
    page += "</title>\n<style>\n";
    page += PageStyle;
    page += "</style>\n</head>\n<body>\n<h1>" + HtmlEscaped(heading) + "</h1>\n<p class=\"stand\">";
    if (!name.empty())
        page += "Wettbewerb " + name + ", ";
    page += "Stand " + HtmlEscaped(dateTimeText) + "</p>\n";
    page += "<ul class=\"inhalt\">\n";
    for (const RankingTable& table : tables) {
        // Links to the id AppendTable gives the table of the same kind; two tables of one kind
        // would share an id, and the link would lead to the first.
        page += "<li><a href=\"#" + std::string(RankingId(table.kind)) + "\">" + Html(table.title) +
                "</a></li>\n";
    }
    page += "</ul>\n";
    for (const RankingTable& table : tables)
        AppendTable(page, table);
    page += "</body>\n</html>\n";
    return page;
}

std::string RankingCsv(const RankingTable& table) {
    // The mark must be the first bytes of the file, ahead of the heading row.
    std::string out(ByteOrderMark);
    std::vector<std::string> headings = {PlaceHeading, NameHeading, ClubHeading, ModelHeading};
    for (const std::string& heading : table.valueHeadings)
        headings.push_back(Windows1252ToUtf8(heading));
    AppendCsvLine(out, headings);
    for (const RankingRow& row : table.rows) {
        // AppendCsvLine puts texts before numbers, but the place is a number in the first column,
        // so it is written ahead with its own separator. A row then reads 1;name;club;model;123,5.
        out += std::to_string(row.place) + ';';
        std::vector<std::string> values;
        for (double value : row.values)
            values.push_back(GermanDecimal(value));
        AppendCsvLine(out,
                      {Windows1252ToUtf8(row.name), Windows1252ToUtf8(row.club),
                       Windows1252ToUtf8(row.model)},
                      values);
    }
    return out;
}

std::string ParticipantListCsv(const ContestState& state) {
    std::string out(ByteOrderMark);
    AppendCsvLine(out, {"Name", "Verein", "Startnr.", "Modell", "Kanal", "Geräusch"});
    // Participants are held from 1 on; the clamp keeps the loop inside the table whatever the
    // count says.
    const int32_t count = std::clamp(state.ParticipantCount, 0, MaxParticipants);
    for (int32_t k = 1; k <= count; ++k) {
        const TParticipant& p = state.Participants[k];
        const std::string name = CsvTextField(Windows1252ToUtf8(p.Name));
        const std::string club = CsvTextField(Windows1252ToUtf8(p.Club));
        const std::string model = CsvTextField(Windows1252ToUtf8(p.Model));
        // Numbers stand between the texts in this list, so the row is put together here instead of
        // by AppendCsvLine, with each text already made a field.
        out += name + ';' + club + ';' + std::to_string(p.StartNumber) + ';' + model + ';' +
               std::to_string(p.Channel) + ';' + std::to_string(p.Noise) + "\r\n";
    }
    return out;
}

QString ContestNameOf(const std::string& contestFileName) {
    if (contestFileName.empty())
        return {};
    // Only the last extension is cut: "cup.2.dat" gives "cup.2".
    return QFileInfo(LocalPath(contestFileName)).completeBaseName();
}

QString PublishedFileName(const QString& contestName, const QString& title,
                          const QString& extension) {
    const QString file = title + QLatin1Char('.') + extension;
    if (contestName.isEmpty())
        return file;
    return contestName + QStringLiteral(" - ") + file;
}

namespace {

// One table per list that the configuration holds, in the order HeldRankings gives; this is also
// the order on the page.
std::vector<RankingTable> HeldRankingTables(const ContestState& state) {
    std::vector<RankingTable> tables;
    for (RankingKind kind : HeldRankings(state.Config))
        tables.push_back(MakeRankingTable(state, kind));
    return tables;
}

}  // namespace

std::vector<PublishedFile> MakePublishedFiles(const ContestState& state,
                                              const QString& dateTimeText, PublishFormats formats) {
    const QString contest = ContestNameOf(state.ContestFileName);
    // Built once, so that the page and the CSV files show the same standings.
    const std::vector<RankingTable> tables = HeldRankingTables(state);

    std::vector<PublishedFile> files;
    if (formats.html) {
        files.push_back(
            {PublishedFileName(contest, QStringLiteral("Ergebnisse"), QStringLiteral("html")),
             ResultsHtml(tables, contest.toStdString(), dateTimeText.toStdString())});
    }
    if (formats.csv) {
        for (const RankingTable& table : tables) {
            files.push_back(
                {PublishedFileName(contest, PublishedTitle(table.kind), QStringLiteral("csv")),
                 RankingCsv(table)});
        }
    }
    return files;
}

FileStatus WriteBoardWebPage(const ContestState& state, const QString& folder,
                             const QString& dateTimeText) {
    const QString contest = ContestNameOf(state.ContestFileName);
    // The file name is fixed and leaves out the contest, so each writing replaces the page before
    // it and a browser that reloads stays on the same address.
    const std::vector<PublishedFile> page = {
        {QString::fromLatin1(BoardWebPageName),
         ResultsHtml(HeldRankingTables(state), contest.toStdString(), dateTimeText.toStdString(),
                     BoardWebPageReloadSeconds)}};
    return WritePublishedFiles(page, folder);
}

FileStatus WritePublishedFiles(const std::vector<PublishedFile>& files, const QString& folder) {
    // The folder must exist already; it is not created here.
    if (!QFileInfo(folder).isDir()) {
        return FileStatus::Failure(
            " Verzeichnis " + QDir::toNativeSeparators(folder).toStdString() + " nicht gefunden!");
    }
    for (const PublishedFile& file : files) {
        const FileStatus written = SaveFileAtomically(PathIn(folder, file.fileName), file.bytes,
                                                      file.fileName.toStdString());
        // Each file is replaced atomically, but the set is not: files written before the failing
        // one keep their new content.
        if (!written)
            return written;
    }
    return FileStatus::Success();
}

}  // namespace qm7
