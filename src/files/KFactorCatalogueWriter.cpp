/*
 * Checks a catalogue, lays it out as the text its parser takes and saves it. WriteCatalogue drives
 * the rest: it parses the file already in place and stops when that reads the same, then asks
 * CatalogueProblem for a reason to refuse, and last hands FormatCatalogue's text to the atomic
 * save. The file name alone selects the rules: any name but FlightCatalogueFileName gets the build
 * catalogue's entry limit and no round multiplier.
 */
#include "KFactorCatalogueWriter.h"

#include <charconv>
#include <cmath>

#include "AtomicSave.h"
#include "FileAccess.h"
#include "TextReader.h"

namespace qm7 {

namespace {

constexpr const char* LineEnd = "\r\n";

bool IsFlightCatalogue(const std::string& fileName) {
    return fileName == FlightCatalogueFileName;
}

int MaxEntriesOf(const std::string& fileName) {
    return IsFlightCatalogue(fileName) ? MaxCatalogueEntries : MaxBuildCatalogueEntries;
}

// The shortest plain decimal text that reads back as value; minDecimals 1 writes "1.0"
// for a whole number.
std::string NumberText(double value, int minDecimals) {
    // Fixed notation can be long: the largest double has 309 digits before the point, the smallest
    // more than 320 decimals.
    char digits[400];
    // Without a precision to_chars yields the shortest text that reads back exactly, with a point
    // whatever the locale.
    const auto [end, error] =
        std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed);
    std::string text(digits, error == std::errc{} ? end : digits);
    if (minDecimals > 0 && text.find('.') == std::string::npos)
        text += ".0";
    return text;
}

bool SameContent(const CatalogueRead& a, const CatalogueRead& b, bool withRoundMultiplier) {
    // Exact comparison is enough because NumberText loses nothing. NaN differs from itself, so it
    // goes on to CatalogueProblem.
    return a.Title == b.Title && a.Catalogue == b.Catalogue && a.Multiplier == b.Multiplier &&
           (!withRoundMultiplier || a.RoundMultiplier == b.RoundMultiplier);
}

}  // namespace

std::optional<std::string> CatalogueProblem(const CatalogueRead& catalogue,
                                            const std::string& fileName) {
    const std::string where = " Koeffizienten, " + fileName + ": ";
    if (TextReader::HoldsLineEnd(catalogue.Title))
        return where + "Der Titel darf keinen Zeilenumbruch enthalten.";
    const bool flight = IsFlightCatalogue(fileName);
    // For the build catalogue 1.0 stands in for the unused round multiplier and passes the check.
    for (double multiplier : {catalogue.Multiplier, flight ? catalogue.RoundMultiplier : 1.0}) {
        if (!std::isfinite(multiplier) || multiplier < 0)
            return where + "Ein Multiplikator muss eine Zahl ab 0 sein.";
    }
    const TKFactorCatalogue& c = catalogue.Catalogue;
    // Checked before the loop, as Count bounds the indexes used there.
    if (c.Count < 0 || c.Count > MaxEntriesOf(fileName))
        return where + "Die Liste fasst höchstens " + std::to_string(MaxEntriesOf(fileName)) +
               " Einträge.";
    for (int k = 1; k <= c.Count; ++k) {
        const std::string entry = "Eintrag " + std::to_string(k) + ": ";
        if (c.Numbers[k] < 0)
            return where + entry + "Die Nummer darf nicht negativ sein.";
        if (!std::isfinite(c.KValues[k]) || c.KValues[k] < 0)
            return where + entry + "Der K-Faktor muss eine Zahl ab 0 sein.";
        // A line end inside a name would split the entry into two lines.
        if (TextReader::HoldsLineEnd(c.Names[k]))
            return where + entry + "Der Name darf keinen Zeilenumbruch enthalten.";
    }
    return std::nullopt;
}

std::string FormatCatalogue(const CatalogueRead& catalogue, const std::string& fileName) {
    std::string out = catalogue.Title + LineEnd;
    out += NumberText(catalogue.Multiplier, 1);
    if (IsFlightCatalogue(fileName))
        out += ' ' + NumberText(catalogue.RoundMultiplier, 1);
    out += LineEnd;
    const TKFactorCatalogue& c = catalogue.Catalogue;
    for (int k = 1; k <= c.Count; ++k) {
        // Number 3, K value 2.0 and name "Rolle" give "3 2 Rolle".
        out += std::to_string(c.Numbers[k]) + ' ' + NumberText(c.KValues[k], 0) + ' ' + c.Names[k] +
               LineEnd;
    }
    return out;
}

FileStatus WriteCatalogue(const CatalogueRead& catalogue, const QString& directory,
                          const std::string& fileName) {
    const bool flight = IsFlightCatalogue(fileName);
    const QString path = PathIn(directory, QString::fromStdString(fileName));
    const FileRead present = ReadRegularFile(path);
    if (present.outcome == ReadOutcome::Read) {
        const CatalogueRead read =
            ParseCatalogue(present.bytes.toStdString(), MaxEntriesOf(fileName), flight);
        // A file with a Fault is written anew even if its values match.
        if (read.Complete && !read.Fault && SameContent(read, catalogue, flight))
            return FileStatus::Success();  // it already says this, in its own spacing
    }
    if (const std::optional<std::string> problem = CatalogueProblem(catalogue, fileName))
        return FileStatus::Failure(*problem);
    return SaveFileAtomically(path, FormatCatalogue(catalogue, fileName), fileName);
}

}  // namespace qm7
