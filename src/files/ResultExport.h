// Publishing the ranking lists: one self-contained HTML page with a table per list,
// and one CSV file per list in the form German spreadsheet programs open directly
// (semicolon separated, decimal comma, UTF-8 with byte-order mark, a heading row).
// The texts are built as plain UTF-8 bytes; writing replaces each file atomically.
#pragma once

#include <QString>
#include <string>
#include <string_view>
#include <vector>

#include "ContestModel.h"
#include "FileStatus.h"
#include "RankingTables.h"

namespace qm7 {

// The heading of the page, as on every printout.
inline constexpr const char* PublishedContestHeading = "Semi Scale Wettbewerb QM7-B der HVRB";

// The screen and print styles of every published page.
const char* PublishedPageStyle();

// The text as HTML content: UTF-8 in, with & < > " ' written as references and
// control characters (which no HTML page may hold) as U+FFFD.
std::string HtmlEscaped(std::string_view utf8);

// One CSV field: quoted, with inner quotes doubled, when it holds a semicolon, a quote,
// a line end or leading or trailing blanks; otherwise as it is.
std::string CsvField(std::string_view utf8);

// A text cell (name, club, model, heading): as CsvField, but a text that a spreadsheet
// would run as a formula (beginning with =, +, -, @, a tab or a carriage return) gets a
// leading apostrophe and is quoted, so that it shows as typed.
std::string CsvTextField(std::string_view utf8);

// A value as the tables show it: one decimal with a decimal comma ("123,5").
std::string GermanDecimal(double value);

// The whole HTML page (UTF-8). contestName and dateTimeText are UTF-8; the tables'
// texts Windows-1252. With reloadSeconds above 0 a browser loads the page anew that often.
std::string ResultsHtml(const std::vector<RankingTable>& tables, const std::string& contestName,
                        const std::string& dateTimeText, int reloadSeconds = 0);

// The CSV file of one list (UTF-8 with byte-order mark, CR LF line ends).
std::string RankingCsv(const RankingTable& table);

// The participant list for the registration desk, in table order: the heading row
// "Name;Verein;Startnr.;Modell;Kanal;Geräusch" and one row per participant (UTF-8 with
// byte-order mark, CR LF line ends); the participant import reads it back.
std::string ParticipantListCsv(const ContestState& state);

struct PublishedFile {
    QString fileName;  // inside the chosen folder
    std::string bytes;
};

struct PublishFormats {
    bool html = true;
    bool csv = true;
};

// The contest's name as the files are named after it: the contest file's name without
// its folder and extension ("demo" for /data/demo.dat); empty when no file is open.
QString ContestNameOf(const std::string& contestFileName);

// "<contest> - <title>.<extension>", or "<title>.<extension>" without a contest name.
QString PublishedFileName(const QString& contestName, const QString& title,
                          const QString& extension);

// The files of every list the contest has; the caller recomputes the totals and
// placings first. dateTimeText: when the results were published.
std::vector<PublishedFile> MakePublishedFiles(const ContestState& state,
                                              const QString& dateTimeText,
                                              PublishFormats formats = {});

// The results board as a web page: the export's page of every list, reloading itself.
inline constexpr const char* BoardWebPageName = "anzeige.html";
inline constexpr int BoardWebPageReloadSeconds = 30;

// Writes BoardWebPageName into folder, replacing the one there atomically; the caller
// recomputes the totals and placings first. dateTimeText: the time of the standings.
FileStatus WriteBoardWebPage(const ContestState& state, const QString& folder,
                             const QString& dateTimeText);

// Writes the files into folder, each replacing an older one atomically; stops at the
// first file that cannot be written and returns its message.
FileStatus WritePublishedFiles(const std::vector<PublishedFile>& files, const QString& folder);

}  // namespace qm7
