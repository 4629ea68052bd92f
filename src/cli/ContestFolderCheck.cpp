/*
 * Reads a folder's settings file and its two catalogues and words the outcome as two lists: lines
 * tells what is in force, problems what is missing, clamped or left unread. The readers do the
 * parsing and hand back their values together with clamped values and faults; the helpers here
 * turn these into German text and append it to the list they are given. Texts taken from the files
 * are Windows-1252 and pass through Quoted, while the wording written here goes out as it stands.
 */
#include "ContestFolderCheck.h"

#include <QFileInfo>
#include <charconv>

#include "ContestConfigReader.h"
#include "ContestModel.h"
#include "FileAccess.h"
#include "KFactorCatalogueReader.h"
#include "Windows1252Text.h"

namespace qm7 {

namespace {

// The shortest text that reads back as value, for the reader's eye; a multiplier with a
// decimal ("1.0") as its file writes it.
std::string ValueText(double value, bool withDecimal = false) {
    // The shortest form of a double takes at most 24 characters, so the buffer is large enough;
    // should the conversion fail, the text is empty.
    char digits[64];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
    std::string text(digits, error == std::errc{} ? end : digits);
    // With withDecimal 1 comes out of to_chars as "1" and becomes "1.0"; 1.25 and 1e+20 stay,
    // having a point or an exponent already.
    if (withDecimal && text.find_first_of(".e") == std::string::npos)
        text += ".0";
    return text;
}

// Expects Windows-1252 and returns UTF-8; a text already converted would have its umlauts garbled
// by a second conversion.
std::string Quoted(const std::string& windows1252) {
    return "„" + Windows1252ToUtf8(windows1252) + "“";
}

// Any value other than the building and compulsory sections is named "Kür".
const char* SectionName(int32_t section) {
    return section == SectionBuild        ? "Baubewertung"
           : section == SectionCompulsory ? "Pflicht"
                                          : "Kür";
}

// A catalogue's read result together with whether its file exists, so that a missing file can be
// told apart from one with a faulty line. The name is held as a bare pointer and must outlive the
// struct.
struct CheckedCatalogue {
    const char* fileName;
    CatalogueRead read;
    bool present = false;
};

CheckedCatalogue ReadChecked(const QString& directory, const char* fileName) {
    CheckedCatalogue c{fileName, ReadCatalogue(directory, fileName)};
    c.present = QFileInfo::exists(PathIn(directory, QString::fromLatin1(fileName)));
    return c;
}

// The line of one item: its default entry with number, name and K value from the catalogue.
std::string ItemLine(int item, int32_t entry, const CheckedCatalogue& catalogue) {
    std::string line =
        "    Wertungspunkt " + std::to_string(item) + ": Eintrag " + std::to_string(entry);
    // Entries count from 1 to Count, and the range must be tested before the arrays are indexed.
    // With 12 entries, 0 and 13 both end in "steht nicht in ... (12 Einträge)", while 12 is still
    // looked up.
    const TKFactorCatalogue& c = catalogue.read.Catalogue;
    if (entry < 1 || entry > c.Count)
        return line + " steht nicht in " + catalogue.fileName + " (" + std::to_string(c.Count) +
               " Einträge)";
    return line + " – Nr. " + std::to_string(c.Numbers[entry]) + " " + Quoted(c.Names[entry]) +
           ", K " + ValueText(c.KValues[entry]);
}

void DescribeSection(std::vector<std::string>& lines, int32_t section, const TSectionConfig& s,
                     const CheckedCatalogue& catalogue) {
    // For the building section Rounds works as a yes or no, so its heading gives no number; the
    // flight sections show the count, with the singular for exactly 1.
    std::string head = std::string(SectionName(section)) + ": ";
    if (section == SectionBuild)
        head += s.Rounds > 0 ? "wird gewertet" : "wird nicht gewertet";
    else if (s.Rounds == 0)
        head += "keine Durchgänge";
    else
        head += std::to_string(s.Rounds) + (s.Rounds == 1 ? " Durchgang" : " Durchgänge");
    lines.push_back(head);
    // A flight section without rounds is not read further.
    if (section != SectionBuild && s.Rounds == 0)
        return;
    // The building section gets here even when it is not counted, so its title, judges and items
    // are listed in either case.
    lines.push_back("  Titel " + Quoted(s.Title) + ", Kurzname " + Quoted(s.ShortName));
    lines.push_back("  " + std::to_string(s.Judges) + " Punktwerter, Bonus " +
                    std::to_string(s.BonusPercent) + " %, Zusatzpunkte " +
                    (s.ExtraEnabled > 0 ? "ein" : "aus"));
    lines.push_back("  " + std::to_string(s.Items) + " Wertungspunkte (Katalog " +
                    catalogue.fileName + "):");
    for (int i = 1; i <= s.ItemCount(); ++i)
        lines.push_back(ItemLine(i, s.DefaultK[i], catalogue));
}

void DescribeCatalogue(std::vector<std::string>& lines, const CheckedCatalogue& c, bool flight) {
    // Of a missing catalogue nothing the reader returned is shown, since title, multiplier and
    // count would not come from a file.
    if (!c.present) {
        lines.push_back(std::string(c.fileName) + ": fehlt");
        return;
    }
    std::string line = std::string(c.fileName) + ": " + Quoted(c.read.Title) + ", Multiplikator " +
                       ValueText(c.read.Multiplier, true);
    // The round multiplier is shown for the flight catalogue alone; the caller says which one it
    // is by flight.
    if (flight)
        line += ", Durchgangsmultiplikator " + ValueText(c.read.RoundMultiplier, true);
    line += ", " + std::to_string(c.read.Catalogue.Count) + " Einträge";
    lines.push_back(line);
}

// Joins the place and reason of a fault with its consequence, which the caller supplies because it
// differs: after a fault the settings fall back to default values, whereas a catalogue lacks the
// rest of its entries.
std::string FaultLine(const IncompleteRead& fault, const char* consequence) {
    return fault.FileName + ", Zeile " + std::to_string(fault.Line) + ": " + fault.Reason + "; " +
           consequence;
}

}  // namespace

ContestFolderCheck CheckContestFolder(const QString& directory) {
    ContestFolderCheck check;
    const bool configPresent =
        QFileInfo::exists(PathIn(directory, QString::fromLatin1(ContestConfigFileName)));
    const ContestConfigRead config = ReadContestConfigFile(directory);
    const CheckedCatalogue build = ReadChecked(directory, BuildCatalogueFileName);
    const CheckedCatalogue flight = ReadChecked(directory, FlightCatalogueFileName);

    std::vector<std::string>& lines = check.lines;
    lines.push_back(std::string(ContestConfigFileName) + ": " +
                    (configPresent ? "Bezeichnung " + Quoted(config.Config.Description)
                                   : std::string("fehlt, es gilt die Grundeinstellung")));
    // The building section takes its items from the building catalogue, the two flight sections
    // share the other one; a wrong pairing would print names and K values of unrelated entries.
    for (const int32_t section : Sections)
        DescribeSection(lines, section, config.Config.Section(section),
                        section == SectionBuild ? build : flight);
    DescribeCatalogue(lines, build, false);
    DescribeCatalogue(lines, flight, true);

    std::vector<std::string>& problems = check.problems;
    if (!configPresent)
        problems.push_back(std::string(ContestConfigFileName) + " fehlt.");
    // The values clamped stand on lines before the first one not read.
    for (const ClampedValue& c : config.Clamped) {
        problems.push_back(std::string(ContestConfigFileName) + ", Zeile " +
                           std::to_string(c.Line) + ": " + SectionName(c.Section) + ", " + c.What +
                           " " + std::to_string(c.Read) + " wird als " + std::to_string(c.Taken) +
                           " genommen.");
    }
    if (config.Fault)
        problems.push_back(FaultLine(*config.Fault, "ab dieser Zeile gelten die Standardwerte."));
    // The list holds pointers because an initializer list of values would copy both catalogues. A
    // missing file is reported as missing and its read fault, if there is one, is passed over, so
    // each catalogue adds at most one problem.
    for (const CheckedCatalogue* c : {&build, &flight}) {
        if (!c->present)
            problems.push_back(std::string(c->fileName) + " fehlt.");
        else if (c->read.Fault)
            problems.push_back(
                FaultLine(*c->read.Fault, "was ab dieser Zeile steht, fehlt in der Wertung."));
    }
    return check;
}

}  // namespace qm7
