// The K-factor catalogues written: read back as written, in the reader's format, an
// unchanged file left as it is, a refused or failed write keeping the old file.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <cmath>

#include "KFactorCatalogueReader.h"
#include "KFactorCatalogueWriter.h"
#include "TempDir.h"

using namespace qm7;

namespace {

const std::string Build = BuildCatalogueFileName;
const std::string Flight = FlightCatalogueFileName;

// Only the flight file has a second multiplier and the larger cap, 40 entries against 20, so the
// parser must be told which format the bytes are in; here the file name decides, and every name
// other than Flight counts as build.
CatalogueRead ReadBack(const std::string& bytes, const std::string& fileName) {
    return ParseCatalogue(bytes,
                          fileName == Flight ? MaxCatalogueEntries : MaxBuildCatalogueEntries,
                          fileName == Flight);
}

// A catalogue made in memory, with its entries in slots 1 to count. Every third K value is a
// fraction, as 3.5 for k = 3 next to 4 for k = 4, so that both whole and fractional numbers are
// written.
CatalogueRead Catalogue(const std::string& title, int count, double multiplier,
                        double roundMultiplier) {
    CatalogueRead c;
    c.Title = title;
    c.Multiplier = multiplier;
    c.RoundMultiplier = roundMultiplier;
    c.Catalogue.Count = count;
    for (int k = 1; k <= count; ++k) {
        c.Catalogue.Numbers[k] = k;
        c.Catalogue.KValues[k] = k % 3 == 0 ? k + 0.5 : k;
        c.Catalogue.Names[k] = "Eintrag " + std::to_string(k);
    }
    return c;
}

void ExpectSameContent(const CatalogueRead& read, const CatalogueRead& written) {
    EXPECT_EQ(read.Title, written.Title);
    EXPECT_EQ(read.Catalogue, written.Catalogue);
    EXPECT_EQ(read.Multiplier, written.Multiplier);
    EXPECT_EQ(read.RoundMultiplier, written.RoundMultiplier);
}

}  // namespace

// Every catalogue of the table reads back whole as it was written.
TEST(KFactorCatalogueWriter, WrittenCataloguesReadBackUnchanged) {
    // The bytes \xC4 and \x80 are not valid UTF-8 as they stand here, so they come back only if
    // nothing converts the text on the way.
    CatalogueRead texts = Catalogue("Flugbewertung \xC4nderung \x80", 4, 1.25, 0.5);
    // Split after \xFC because the b of "ber" would otherwise be taken as a further hex digit.
    texts.Catalogue.Names[1] =
        "Landeanflug \xFC"
        "ber Grund";
    // The reader takes one blank as the separator, so three must be written for these two to come
    // back.
    texts.Catalogue.Names[2] = "  zwei Blanks vorn";
    texts.Catalogue.Names[3] = "";
    // 0.1 has no exact binary form and the comparison is exact, so enough digits must be written
    // to give the same double again.
    texts.Catalogue.KValues[4] = 0.1;
    const struct {
        const char* name;
        std::string fileName;
        CatalogueRead catalogue;
    } cases[] = {
        {"build, largest", Build, Catalogue("Baubewertung", MaxBuildCatalogueEntries, 1.0, 1.0)},
        {"flight, largest", Flight, Catalogue("Flug", MaxCatalogueEntries, 1.0, 1.0)},
        {"flight, texts and fractions", Flight, texts},
        {"build, empty", Build, Catalogue("", 0, 2.0, 1.0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(CatalogueProblem(c.catalogue, c.fileName), std::nullopt);
        const std::string bytes = FormatCatalogue(c.catalogue, c.fileName);
        // The reader also accepts LF alone, so reading back would not notice a missing CR; hence
        // this look at the bytes.
        for (std::size_t at = bytes.find('\n'); at != std::string::npos;
             at = bytes.find('\n', at + 1))
            EXPECT_EQ(bytes[at - 1], '\r') << "a line ends in LF alone at " << at;
        const CatalogueRead read = ReadBack(bytes, c.fileName);
        EXPECT_TRUE(read.Complete);
        EXPECT_FALSE(read.Fault.has_value());
        ExpectSameContent(read, c.catalogue);

        TempDir dir;
        ASSERT_TRUE(WriteCatalogue(c.catalogue, dir.path(), c.fileName));
        EXPECT_EQ(FileBytes(dir.filePath(QString::fromStdString(c.fileName))), bytes);
    }
}

// The demo's catalogues format to their very bytes; a file of any spacing is left alone
// when written unchanged, and written anew in the reader's format once a value changed.
TEST(KFactorCatalogueWriter, UnchangedFilesKeepTheirBytes) {
    for (const std::string& fileName : {Build, Flight}) {
        SCOPED_TRACE(fileName);
        const std::string demo = FileBytes(
            QDir(QStringLiteral(QM7_DEMO_DIR)).filePath(QString::fromStdString(fileName)));
        EXPECT_EQ(FormatCatalogue(ReadBack(demo, fileName), fileName), demo);
    }

    TempDir dir;
    const QString name = QString::fromStdString(Flight);
    // Two blanks between the multipliers, padded decimals and an empty last line are all readable
    // but not what FormatCatalogue writes, so any rewriting would show.
    const std::string spaced = "Flug\r\n1  1.00\r\n1 11 Start\r\n2   6.50 Steigflug\r\n\r\n";
    dir.writeBytes(name, spaced);
    CatalogueRead read = ReadBack(spaced, Flight);
    ASSERT_TRUE(WriteCatalogue(read, dir.path(), Flight));
    EXPECT_EQ(FileBytes(dir.filePath(name)), spaced);

    // One changed value makes the whole file anew: the multipliers "1  1.00" become "1.0 1.0", the
    // 6.50 changed to 7 is written as "7", and the empty line, read as an entry of zeros, becomes
    // "0 0 " with its separating blank.
    read.Catalogue.KValues[2] = 7.0;
    ASSERT_TRUE(WriteCatalogue(read, dir.path(), Flight));
    EXPECT_EQ(FileBytes(dir.filePath(name)),
              "Flug\r\n1.0 1.0\r\n1 11 Start\r\n2 7 Steigflug\r\n0 0 \r\n");
    ExpectSameContent(ReadBack(FileBytes(dir.filePath(name)), Flight), read);
}

// The fixtures' catalogues, read from their folders and written unchanged, keep every byte.
TEST(KFactorCatalogueWriter, FixtureCataloguesKeepTheirBytes) {
    for (const char* folder : {"club", "example", "panel"}) {
        for (const std::string& fileName : {Build, Flight}) {
            SCOPED_TRACE(std::string(folder) + "/" + fileName);
            const QString name = QString::fromStdString(fileName);
            const std::string bytes =
                FileBytes(QStringLiteral(QM7_FIXTURES) + QStringLiteral("/cli/") +
                          QLatin1String(folder) + QLatin1Char('/') + name);
            // The write goes to a copy in a temporary folder, so the fixture itself is not
            // touched.
            TempDir dir;
            dir.writeBytes(name, bytes);
            const CatalogueRead read = ReadBack(bytes, fileName);
            ASSERT_TRUE(read.Complete);
            ASSERT_TRUE(WriteCatalogue(read, dir.path(), fileName));
            EXPECT_EQ(FileBytes(dir.filePath(name)), bytes);
        }
    }
}

// A catalogue the file cannot hold is refused with its message; a write that fails keeps
// the old file whole.
TEST(KFactorCatalogueWriter, RefusedOrFailedWritesKeepTheOldFile) {
    // Each change spoils one thing in an otherwise valid catalogue, so the message can come only
    // from that. NaN is not less than 0, so a plain test for negative numbers would let it pass.
    // The line break in the name would put "4 9 b" on a line of its own, to be read back as
    // another entry.
    const struct {
        const char* name;
        std::string fileName;
        void (*change)(CatalogueRead&);
        const char* message;
    } cases[] = {
        {"too many build entries", Build,
         [](CatalogueRead& c) { c.Catalogue.Count = MaxBuildCatalogueEntries + 1; },
         " Koeffizienten, bau_koeff.ini: Die Liste fasst höchstens 20 Einträge."},
        {"negative K value", Flight, [](CatalogueRead& c) { c.Catalogue.KValues[2] = -1; },
         " Koeffizienten, flug_koeff.ini: Eintrag 2: Der K-Faktor muss eine Zahl ab 0 sein."},
        {"round multiplier not a number", Flight,
         [](CatalogueRead& c) { c.RoundMultiplier = std::nan(""); },
         " Koeffizienten, flug_koeff.ini: Ein Multiplikator muss eine Zahl ab 0 sein."},
        {"line break in a name", Build,
         [](CatalogueRead& c) { c.Catalogue.Names[3] = "a\r\n4 9 b"; },
         " Koeffizienten, bau_koeff.ini: Eintrag 3: Der Name darf keinen Zeilenumbruch "
         "enthalten."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const QString name = QString::fromStdString(c.fileName);
        dir.writeBytes(name, "old bytes\r\n");
        CatalogueRead bad = Catalogue("Titel", 10, 1.0, 1.0);
        c.change(bad);
        const FileStatus status = WriteCatalogue(bad, dir.path(), c.fileName);
        EXPECT_FALSE(status);
        EXPECT_EQ(status.message, c.message);
        EXPECT_EQ(FileBytes(dir.filePath(name)), "old bytes\r\n");
    }

    TempDir dir;
    const QString name = QString::fromStdString(Build);
    dir.writeBytes(name, "old bytes\r\n");
    QFile(dir.filePath(name)).setPermissions(QFileDevice::ReadOwner);
    // The catalogue is valid here, so the failure comes from the read-only file and not from a
    // check of the content.
    const FileStatus readOnly = WriteCatalogue(Catalogue("Titel", 3, 1.0, 1.0), dir.path(), Build);
    EXPECT_FALSE(readOnly);
    EXPECT_NE(readOnly.message.find(Build), std::string::npos) << readOnly.message;
    EXPECT_EQ(FileBytes(dir.filePath(name)), "old bytes\r\n");
    // The writer does not create a folder that is missing; it fails.
    EXPECT_FALSE(WriteCatalogue(Catalogue("Titel", 3, 1.0, 1.0),
                                dir.filePath(QStringLiteral("fehlt")), Build));
}
