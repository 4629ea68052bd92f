// The contest configuration written: read back as written, in the reader's format, an
// unchanged file left as it is, a refused or failed write keeping the old file.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "ContestConfigReader.h"
#include "ContestConfigWriter.h"
#include "TempDir.h"

using namespace qm7;

namespace {

TSectionConfig Section(int rounds, int items, int judges, int bonus, int extra,
                       const std::string& title, const std::string& shortName) {
    TSectionConfig s;
    s.Rounds = rounds;
    s.Items = items;
    s.Judges = judges;
    s.BonusPercent = bonus;
    s.ExtraEnabled = extra;
    s.Title = title;
    s.ShortName = shortName;
    for (int i = 1; i <= items; ++i)
        s.DefaultK[i] = i + 10;
    return s;
}

TContestConfig Config(const std::string& description, TSectionConfig build,
                      TSectionConfig compulsory, TSectionConfig free) {
    TContestConfig c;
    c.Description = description;
    c.Build = std::move(build);
    c.Compulsory = std::move(compulsory);
    c.Free = std::move(free);
    return c;
}

const QString IniFile = QStringLiteral("qm7.ini");

}  // namespace

// Every configuration of the table reads back as it was written, from CR LF lines of
// Windows-1252 text.
TEST(ContestConfigWriter, WrittenConfigurationsReadBackUnchanged) {
    const struct {
        const char* name;
        TContestConfig config;
    } cases[] = {
        {"all held, largest",
         Config("Semi-Scale Vereinsmeisterschaft", Section(1, 15, 5, 10, 1, "Baubewertung", "Bau"),
                Section(3, 15, 5, 0, 1, "Pflicht", "Pflicht"),
                Section(3, 15, 5, 5, 1, "K\xFCr", "K\xFCr"))},
        {"smallest, build judging off",
         Config("", Section(0, 1, 1, 0, 0, "Baubewertung", "Bau"),
                Section(1, 1, 1, 0, 0, "Pflicht", "P"), Section(1, 1, 1, 0, 0, "K\xFCr", "K"))},
        {"no compulsory rounds, umlauts and blanks in the texts",
         Config("Gro\xDF"
                "er Preis \xC4rzte-Cup",
                Section(1, 8, 3, 0, 1, "Baubewertung \xD6sterreich", "  B\xE4u"),
                Section(0, 10, 5, 0, 0, "Pflicht", ""),
                Section(2, 9, 4, 100, 0, "K\xFCr \x80 Wertung", "K\xFCr"))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(ContestConfigProblem(c.config), std::nullopt);
        const std::string bytes = FormatContestConfig(c.config);
        EXPECT_EQ(bytes.find('\n'), bytes.find("\r\n") + 1);
        for (std::size_t at = bytes.find('\n'); at != std::string::npos;
             at = bytes.find('\n', at + 1))
            EXPECT_EQ(bytes[at - 1], '\r') << "a line ends in LF alone at " << at;
        const ContestConfigRead read = ParseContestConfigFile(bytes);
        EXPECT_EQ(read.Fault, std::nullopt);
        EXPECT_EQ(read.Config, c.config);

        TempDir dir;
        ASSERT_TRUE(WriteContestConfig(c.config, dir.path()));
        EXPECT_EQ(FileBytes(dir.filePath(IniFile)), bytes);
        EXPECT_EQ(ReadContestConfig(dir.path()), c.config);
    }
}

// What the file does not hold (the default entries of a free section without rounds and
// those beyond a section's items) comes back as the reader leaves it, and the
// configuration as stored says so before anything is written.
TEST(ContestConfigWriter, WhatTheFileDoesNotHoldIsNotKept) {
    TContestConfig c = Config("Nur Pflicht", Section(1, 2, 2, 0, 0, "Baubewertung", "Bau"),
                              Section(2, 3, 2, 0, 0, "Pflicht", "Pflicht"),
                              Section(0, 4, 2, 0, 0, "K\xFCr", "K\xFCr"));
    c.Build.DefaultK[5] = 7;
    const TContestConfig stored = StoredContestConfig(c);
    TempDir dir;
    ASSERT_TRUE(WriteContestConfig(c, dir.path()));
    EXPECT_EQ(ReadContestConfig(dir.path()), stored);
    EXPECT_EQ(stored.Free.DefaultK, PerItem<int32_t>{});
    EXPECT_EQ(stored.Build.DefaultK[5], 0);
    TContestConfig rest = stored;
    rest.Free.DefaultK = c.Free.DefaultK;
    rest.Build.DefaultK[5] = 7;
    EXPECT_EQ(rest, c);
}

// Formatting the configuration the demo's file gives yields its very bytes; every file,
// whatever its spacing or what follows line 10, is left alone when written unchanged.
TEST(ContestConfigWriter, UnchangedFilesKeepTheirBytes) {
    const QString demo = QDir(QStringLiteral(QM7_DEMO_DIR)).filePath(IniFile);
    const std::string demoBytes = FileBytes(demo);
    EXPECT_EQ(FormatContestConfig(ParseContestConfig(demoBytes)), demoBytes);

    const QString fixtures = QStringLiteral(QM7_FIXTURES) + QStringLiteral("/cli/");
    for (const QString& original : {demo, fixtures + QStringLiteral("club/qm7.ini"),
                                    fixtures + QStringLiteral("example/qm7.ini"),
                                    fixtures + QStringLiteral("panel/qm7.ini")}) {
        SCOPED_TRACE(original.toStdString());
        TempDir dir;
        const std::string bytes = FileBytes(original);
        dir.writeBytes(IniFile, bytes);
        ASSERT_TRUE(WriteContestConfig(ReadContestConfig(dir.path()), dir.path()));
        EXPECT_EQ(FileBytes(dir.filePath(IniFile)), bytes);
    }

    TempDir spaced;
    const std::string oddSpacing =
        "Titel\r\nBaubewertung\r\n1  8 5 10 1 Bau\r\nPflicht\r\n3 10 5 0 1 Pflicht\r\n"
        "K\xFCr\r\n2 9 4 5 0 K\xFCr\r\n1 2 3 4 5 6 7 8   \r\n1 2 3 4 5 6 7 8 9 10\r\n"
        "11 12 13 14 15 16 17 18 19\r\nNotizen nach Zeile 10\r\n";
    spaced.writeBytes(IniFile, oddSpacing);
    ASSERT_TRUE(WriteContestConfig(ReadContestConfig(spaced.path()), spaced.path()));
    EXPECT_EQ(FileBytes(spaced.filePath(IniFile)), oddSpacing);

    // A bonus the program takes as it stands but would not let be typed: unchanged, the
    // file stays.
    TempDir large;
    std::string largeBonus = oddSpacing;
    largeBonus.replace(largeBonus.find("2 9 4 5 0"), 9, "2 9 4 150 0");
    large.writeBytes(IniFile, largeBonus);
    ASSERT_TRUE(WriteContestConfig(ReadContestConfig(large.path()), large.path()));
    EXPECT_EQ(FileBytes(large.filePath(IniFile)), largeBonus);

    // A changed value writes the file anew, in the reader's format.
    TContestConfig changed = ReadContestConfig(spaced.path());
    changed.Compulsory.BonusPercent = 7;
    ASSERT_TRUE(WriteContestConfig(changed, spaced.path()));
    EXPECT_EQ(FileBytes(spaced.filePath(IniFile)), FormatContestConfig(changed));
    EXPECT_EQ(ReadContestConfig(spaced.path()), changed);
}

// A configuration the file cannot hold is refused with its message; a write that fails
// keeps the old file whole.
TEST(ContestConfigWriter, RefusedOrFailedWritesKeepTheOldFile) {
    const TContestConfig good = Config("Titel", Section(1, 8, 5, 10, 1, "Baubewertung", "Bau"),
                                       Section(3, 10, 5, 0, 1, "Pflicht", "Pflicht"),
                                       Section(2, 9, 4, 5, 0, "K\xFCr", "K\xFCr"));
    const struct {
        const char* name;
        void (*change)(TContestConfig&);
        const char* message;
    } cases[] = {
        {"items 0", [](TContestConfig& c) { c.Compulsory.Items = 0; },
         " Wettbewerb einrichten, Pflicht: Anzahl der Wertungspunkte 0 liegt nicht zwischen 1 "
         "und 15."},
        {"judges 6", [](TContestConfig& c) { c.Free.Judges = 6; },
         " Wettbewerb einrichten, Kür: Anzahl der Punktwerter 6 liegt nicht zwischen 1 und 5."},
        {"build rounds 2", [](TContestConfig& c) { c.Build.Rounds = 2; },
         " Wettbewerb einrichten, Baubewertung: Durchgänge 2 liegt nicht zwischen 0 und 1."},
        {"free rounds 4", [](TContestConfig& c) { c.Free.Rounds = 4; },
         " Wettbewerb einrichten, Kür: Durchgänge 4 liegt nicht zwischen 0 und 3."},
        {"bonus 101", [](TContestConfig& c) { c.Build.BonusPercent = 101; },
         " Wettbewerb einrichten, Baubewertung: Bonus (Prozent) 101 liegt nicht zwischen 0 und "
         "100."},
        {"line break in a title", [](TContestConfig& c) { c.Free.Title = "K\xFCr\r\n2"; },
         " Wettbewerb einrichten, Kür: Titel und Kurzname dürfen keinen Zeilenumbruch "
         "enthalten."},
        {"line break in the description", [](TContestConfig& c) { c.Description = "a\nb"; },
         " Wettbewerb einrichten: Die Bezeichnung des Wettbewerbs darf keinen Zeilenumbruch "
         "enthalten."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        dir.writeBytes(IniFile, "old bytes\r\n");
        TContestConfig bad = good;
        c.change(bad);
        const FileStatus status = WriteContestConfig(bad, dir.path());
        EXPECT_FALSE(status);
        EXPECT_EQ(status.message, c.message);
        EXPECT_EQ(FileBytes(dir.filePath(IniFile)), "old bytes\r\n");
    }

    // A read-only file and a missing folder: refused, the old file as it was.
    TempDir dir;
    dir.writeBytes(IniFile, "old bytes\r\n");
    QFile(dir.filePath(IniFile)).setPermissions(QFileDevice::ReadOwner);
    const FileStatus readOnly = WriteContestConfig(good, dir.path());
    EXPECT_FALSE(readOnly);
    EXPECT_NE(readOnly.message.find("qm7.ini"), std::string::npos) << readOnly.message;
    EXPECT_EQ(FileBytes(dir.filePath(IniFile)), "old bytes\r\n");
    EXPECT_FALSE(WriteContestConfig(good, dir.filePath(QStringLiteral("fehlt"))));
}
