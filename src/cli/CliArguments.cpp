/*
 * Turns the words of a qm7-cli call into CliArguments or into a German error text.
 * ParseCliArguments first walks through the words once, storing options with their values and
 * gathering the rest as operands. Only then does it read the first operand as the command, give
 * the other operands their meaning and refuse options that do not belong to that command, so
 * options may stand before or after it. The first error found ends the parse through Fail. No file
 * is opened here; whether a file or folder exists is left to the code that runs the command.
 */
#include "CliArguments.h"

#include <optional>
#include <utility>

#include "ContestModel.h"
#include "TextReader.h"

namespace qm7 {

namespace {

// Ties a list name as typed after ranking to the RankingKind it selects.
struct KindName {
    const char* name;
    RankingKind kind;
};
// UsageText repeats these spellings by hand (LISTE: gesamt, bau, pflicht, kuer, flug), so a list
// added here has to be added there too. With kuer in place of the umlaut all the names are plain
// ASCII.
constexpr KindName KindNames[] = {
    {"gesamt", RankingKind::Overall},     {"bau", RankingKind::Build},
    {"pflicht", RankingKind::Compulsory}, {"kuer", RankingKind::Free},
    {"flug", RankingKind::Flight},
};

// Goes through the table from the top and wants the exact spelling: "bau" gives Build, while "Bau"
// or an empty word gives nullopt, which the caller turns into the error for an unknown list.
std::optional<RankingKind> KindOf(const std::string& name) {
    for (const KindName& k : KindNames) {
        // Compares the characters, because name is a std::string; with two plain char pointers ==
        // would compare addresses.
        if (name == k.name)
            return k.kind;
    }
    return std::nullopt;
}

// Accepts a whole number from 0 to MaxRounds, both ends included. With the range 0 to 3 that the
// usage text states, "0" and "3" pass while "-1", "4" and "x" give nullopt.
std::optional<int32_t> RoundCount(const std::string& text) {
    int32_t value = 0;
    // ParseInt has to come first: value holds the number only once it has succeeded, and || skips
    // the range tests when it fails.
    if (!ParseInt(text, value) || value < 0 || value > MaxRounds)
        return std::nullopt;
    return value;
}

// Leaves ok at its default false. The arguments keep their defaults as well, so a failed result
// carries the command Help; a caller has to look at ok before using them.
CliParseResult Fail(std::string error) {
    CliParseResult result;
    result.error = std::move(error);
    return result;
}

}  // namespace

// Returns a string literal, which lives as long as the program and must not be freed. The text
// states by hand what the code decides elsewhere: the list names, the range and default of
// --rounds, the option names and the exit values 0, 1 and 2. A change to one of these needs a
// change here.
const char* UsageText() {
    return "Aufruf:\n"
           "  qm7-cli ranking LISTE WETTBEWERB [--dir VERZ] [--rounds P K]\n"
           "  qm7-cli participants WETTBEWERB [--dir VERZ]\n"
           "  qm7-cli rewrite WETTBEWERB ZIEL [--dir VERZ] [--rounds P K]\n"
           "  qm7-cli export WETTBEWERB --out ORDNER [--format html|csv] [--dir VERZ]\n"
           "                [--rounds P K]\n"
           "  qm7-cli report WETTBEWERB [--participant N] [--dir VERZ] [--rounds P K]\n"
           "  qm7-cli judges WETTBEWERB [--dir VERZ] [--rounds P K]\n"
           "  qm7-cli firmness WETTBEWERB [--dir VERZ] [--rounds P K]\n"
           "  qm7-cli check VERZ\n"
           "  qm7-cli import WETTBEWERB DATEI [--dir VERZ]\n"
           "                [--columns name,club,start,model,channel,noise] [--dry-run]\n"
           "  qm7-cli export-participants WETTBEWERB ZIEL [--dir VERZ]\n"
           "  qm7-cli check-state WETTBEWERB [--dir VERZ]\n"
           "  qm7-cli history WETTBEWERB [--restore ZEIT] [--dir VERZ]\n"
           "  qm7-cli cup [--rule CUP.ini] WETTBEWERB... [--format html|csv --out DATEI]\n"
           "  qm7-cli --help\n"
           "  qm7-cli --version\n"
           "\n"
           "ranking  gibt eine Ergebnisliste aus (Titel, Kopfzeile, Teilnehmer in\n"
           "         Platzierungsfolge). LISTE: gesamt, bau, pflicht, kuer, flug.\n"
           "         Mit gesamt wird auch VERZ/gesamt.txt geschrieben.\n"
           "participants\n"
           "         gibt die Teilnehmerliste aus (vier Kopfzeilen, dann die Teilnehmer\n"
           "         nach Startnummer).\n"
           "rewrite  liest WETTBEWERB und schreibt ihn neu berechnet nach ZIEL, wie das\n"
           "         Programm beim Speichern.\n"
           "export   schreibt die Ergebnislisten nach ORDNER: eine HTML-Seite mit einer\n"
           "         Tabelle je Liste und je Liste eine CSV-Datei (Semikolon, Dezimal-\n"
           "         komma, UTF-8). --format html oder csv schreibt nur diese Art.\n"
           "report   gibt den Wertungsbogen des Teilnehmers auf Tabellenplatz N aus, wie\n"
           "         \"Einzelner Teilnehmer\" ihn zeigt; ohne --participant die Bögen aller\n"
           "         Teilnehmer nacheinander, jeder gefolgt von einer Leerzeile.\n"
           "judges   gibt die Punktwerter-Auswertung aus: je Wertung und Punktwerter die\n"
           "         Abweichung vom Median der Punktwerter, wie oft seine Summe\n"
           "         gestrichen wurde, und die Rangkorrelation mit dem Ergebnis.\n"
           "firmness gibt die Liste \"Platzierungen prüfen\" aus: je Teilnehmer der\n"
           "         Gesamtplatz ohne die Punkte je eines Punktwerters, Vorsprung und\n"
           "         Abstand in Punkten, \"fest\" oder \"knapp (x.–y.)\".\n"
           "check    liest qm7.ini, bau_koeff.ini und flug_koeff.ini in VERZ und gibt aus,\n"
           "         was das Programm daraus macht: Wertungen, Durchgänge, Wertungspunkte\n"
           "         mit ihren Katalogeinträgen, Punktwerter, Bonus, Zusatzpunkte und die\n"
           "         Kataloge; danach jeden Wert, der auf seinen Bereich gesetzt wird, und\n"
           "         jede Datei oder Zeile, die nicht gelesen werden kann. Rückgabewert 1,\n"
           "         wenn es eine solche Zeile gibt.\n"
           "import   nimmt die Teilnehmer der Anmeldeliste DATEI (CSV oder Text,\n"
           "         Trennzeichen ; , oder Tab, UTF-8 oder Windows) in WETTBEWERB auf\n"
           "         und speichert ihn einmal. Je Zeile der Liste eine Zeile: übernommen,\n"
           "         übersprungen (schon im Wettbewerb) oder abgewiesen (mit Grund),\n"
           "         dann die Summe. Rückgabewert 1, wenn eine Zeile abgewiesen wurde.\n"
           "export-participants\n"
           "         schreibt die Teilnehmerliste als CSV-Datei nach ZIEL (Name, Verein,\n"
           "         Startnr., Modell, Kanal, Geräusch; Semikolon, UTF-8), wie import sie\n"
           "         liest.\n"
           "check-state\n"
           "         gibt den Prüfstand aus: je Teilnehmer und Wertung, ob sie geprüft,\n"
           "         offen (eingegeben, nicht geprüft) oder nicht eingegeben ist, nach\n"
           "         WETTBEWERB.pruefung neben der Wettbewerbsdatei.\n"
           "history  listet die früheren Stände von WETTBEWERB (Ordner WETTBEWERB.verlauf),\n"
           "         den neuesten zuerst: Zeit, Zahl der Teilnehmer und was sich bis heute\n"
           "         geändert hat. Mit --restore ZEIT (wie im Dateinamen des Stands, etwa\n"
           "         2026-06-14_10-30-00) wird dieser Stand wieder die Wettbewerbsdatei;\n"
           "         der bisherige Inhalt bleibt als neuer Stand im Verlauf.\n"
           "cup      gibt die Cup-Wertung der Saison aus: jeder WETTBEWERB wird mit den\n"
           "         Dateien neben ihm gelesen (qm7.ini, Kataloge, gewertete Durchgänge aus\n"
           "         qm7save.txt); je Pilot eine Zeile mit Platz, Name, Verein, den Punkten\n"
           "         je Wettbewerb (nicht gewertete in Klammern, – ohne Teilnahme) und der\n"
           "         Summe, darunter die Wettbewerbe der Spalten. --rule liest die Regel\n"
           "         (Titel, Wertung, Punkte je Platz, beste Ergebnisse, Aliase) aus\n"
           "         CUP.ini, sonst gilt die Grundregel (Gesamtwertung, 25 20 16 13 11 10\n"
           "         9 8 7 6 5 4 3 2 1, alle Ergebnisse). Mit --format und --out wird die\n"
           "         Tabelle als HTML-Seite oder CSV-Datei nach DATEI geschrieben.\n"
           "\n"
           "--dir VERZ     Verzeichnis mit qm7.ini, bau_koeff.ini, flug_koeff.ini und\n"
           "               qm7save.txt (Vorgabe: aktuelles Verzeichnis)\n"
           "--rounds P K   Anzahl der gewerteten Pflicht- und Kürdurchgänge (0 bis 3);\n"
           "               sonst aus qm7save.txt, ohne diese Datei 1 und 0\n"
           "--columns SPALTEN\n"
           "               wofür die Spalten der Anmeldeliste stehen, der Reihe nach:\n"
           "               name, club, start, model, channel, noise oder - (nicht\n"
           "               verwenden); sonst nach der Kopfzeile, ohne Kopfzeile in dieser\n"
           "               Reihenfolge\n"
           "--dry-run      import zeigt nur, was übernommen würde, und speichert nichts\n"
           "--rule CUP.ini die Regel der Cup-Wertung\n"
           "\n"
           "Außer mit import und history --restore wird die Wettbewerbsdatei nicht\n"
           "verändert; QM7.bak wird nicht angelegt.\n"
           "Rückgabewert: 0 Erfolg, 1 Dateifehler, 2 falscher Aufruf.\n";
}

// An option that takes a value may be given only once. Its value is the next word whatever that
// looks like, so in "--dir --help" the directory is "--help" and no help is shown.
CliParseResult ParseCliArguments(const std::vector<std::string>& args) {
    CliArguments parsed;
    std::vector<std::string> operands;
    // These three are needed only for the checks in this function; the other options that take a
    // value keep their flag in CliArguments.
    bool dirGiven = false;
    bool outGiven = false;
    bool formatGiven = false;
    // The body moves i on over the values of an option, in addition to the step of the loop, so a
    // value is never read as an operand or option of its own.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Ends the parse at once, so "ranking --help" shows the help although the operands are
        // missing. Words are read from left to right: an error in an earlier word still wins, and
        // later words are not looked at.
        if (arg == "--help" || arg == "-h") {
            CliParseResult help;
            help.ok = true;
            // Goes into a fresh result, so options already read are not carried along.
            help.arguments.command = CliCommand::Help;
            return help;
        }
        // Works like --help; if both are given, the one that comes first decides.
        if (arg == "--version") {
            CliParseResult version;
            version.ok = true;
            version.arguments.command = CliCommand::Version;
            return version;
        }
        if (arg == "--dir") {
            if (dirGiven)
                return Fail("--dir ist doppelt angegeben");
            // The size test has to stand before args[i + 1] is read. An empty value is refused
            // because an empty directory in CliArguments stands for the current folder, the
            // default without --dir.
            if (i + 1 >= args.size() || args[i + 1].empty())
                return Fail("--dir ohne Verzeichnis");
            parsed.directory = args[++i];
            dirGiven = true;
        } else if (arg == "--out") {
            if (outGiven)
                return Fail("--out ist doppelt angegeben");
            // For export the value is a folder, for cup a file; which one is known only when the
            // command has been read, so cup moves it to output further down.
            if (i + 1 >= args.size() || args[i + 1].empty())
                return Fail("--out ohne Ordner");
            parsed.outFolder = args[++i];
            outGiven = true;
        } else if (arg == "--format") {
            if (formatGiven)
                return Fail("--format ist doppelt angegeben");
            // Needs no test for an empty word, which ends as an unknown format below.
            if (i + 1 >= args.size())
                return Fail("--format ohne Angabe (html oder csv)");
            const std::string& format = args[++i];
            if (format == "html")
                parsed.format = ExportFormat::Html;
            else if (format == "csv")
                parsed.format = ExportFormat::Csv;
            else
                return Fail("unbekanntes Format " + format + " (html oder csv)");
            formatGiven = true;
        } else if (arg == "--rounds") {
            if (parsed.roundsGiven)
                return Fail("--rounds ist doppelt angegeben");
            // Both numbers have to be there: for "--rounds 2 1" at the start i + 2 is 2 and the
            // size 3, which passes; for "--rounds 2" alone the size is 2 and the call is refused.
            if (i + 2 >= args.size())
                return Fail("--rounds braucht zwei Zahlen");
            // Both words are converted before either is judged, so the message can show the pair
            // as typed: "--rounds 2 4" is refused with "2 4".
            const auto compulsory = RoundCount(args[i + 1]);
            const auto free = RoundCount(args[i + 2]);
            if (!compulsory || !free) {
                return Fail("--rounds braucht zwei ganze Zahlen von 0 bis 3: " + args[i + 1] + " " +
                            args[i + 2]);
            }
            // Set only after both numbers have passed, so the flag guarantees two counts in range
            // to whoever reads them.
            parsed.roundsGiven = true;
            parsed.compulsoryRoundsFlown = *compulsory;
            parsed.freeRoundsFlown = *free;
            // Steps over the two numbers; otherwise they would be gathered as operands and the
            // first could be taken for the command.
            i += 2;
        } else if (arg == "--participant") {
            if (parsed.participantGiven)
                return Fail("--participant ist doppelt angegeben");
            if (i + 1 >= args.size())
                return Fail("--participant braucht eine Zahl");
            // Checks only that it is a number. 0 and -1 pass here, because the upper limit is the
            // number of participants, known once the contest is loaded; RunReport checks the
            // range.
            if (!ParseInt(args[i + 1], parsed.participant))
                return Fail("--participant braucht eine ganze Zahl: " + args[i + 1]);
            parsed.participantGiven = true;
            ++i;
        } else if (arg == "--columns") {
            if (parsed.columnsGiven)
                return Fail("--columns ist doppelt angegeben");
            if (i + 1 >= args.size())
                return Fail("--columns ohne Spaltenliste");
            // Whatever a refused list leaves in parsed.columns does not matter, since Fail returns
            // a new result and parsed is dropped.
            if (!ParseColumnList(args[i + 1], parsed.columns)) {
                return Fail("--columns: unbekannte oder doppelte Spalte in " + args[i + 1] +
                            " (name, club, start, model, channel, noise, -)");
            }
            parsed.columnsGiven = true;
            ++i;
        } else if (arg == "--dry-run") {
            // A plain switch without a value; giving it twice changes nothing and is accepted.
            parsed.dryRun = true;
        } else if (arg == "--restore") {
            if (parsed.restoreGiven)
                return Fail("--restore ist doppelt angegeben");
            if (i + 1 >= args.size() || args[i + 1].empty())
                return Fail("--restore ohne Zeit");
            // Kept as text; the form of the time is not checked here.
            parsed.restoreStamp = args[++i];
            parsed.restoreGiven = true;
        } else if (arg == "--rule") {
            if (parsed.ruleGiven)
                return Fail("--rule ist doppelt angegeben");
            if (i + 1 >= args.size() || args[i + 1].empty())
                return Fail("--rule ohne Datei");
            parsed.ruleFile = args[++i];
            parsed.ruleGiven = true;
        } else if (arg.size() > 1 && arg[0] == '-') {
            // The length test lets a lone "-" through as an operand, and it keeps arg[0] from
            // being read on an empty word, which is an operand too. A file whose name starts with
            // a hyphen has to be written with a path, such as ./-name.
            return Fail("unbekannte Option " + arg);
        } else {
            operands.push_back(arg);
        }
    }

    // Has to stand before operands[0] is read; a call with options only, or with no words, ends
    // here.
    if (operands.empty())
        return Fail("kein Befehl angegeben");
    // A reference into operands, which is not changed from here on.
    const std::string& command = operands[0];
    if (command == "ranking") {
        // The counts include the command itself: ranking, LISTE and WETTBEWERB make 3. The message
        // for too many names the first surplus word.
        if (operands.size() < 3)
            return Fail("ranking braucht LISTE und WETTBEWERB");
        if (operands.size() > 3)
            return Fail("zu viele Angaben: " + operands[3]);
        const auto kind = KindOf(operands[1]);
        if (!kind)
            return Fail("unbekannte Liste " + operands[1]);
        parsed.command = CliCommand::Ranking;
        parsed.kind = *kind;
        parsed.contest = operands[2];
    } else if (command == "participants") {
        if (operands.size() < 2)
            return Fail("participants braucht WETTBEWERB");
        if (operands.size() > 2)
            return Fail("zu viele Angaben: " + operands[2]);
        parsed.command = CliCommand::Participants;
        parsed.contest = operands[1];
    } else if (command == "rewrite") {
        if (operands.size() < 3)
            return Fail("rewrite braucht WETTBEWERB und ZIEL");
        if (operands.size() > 3)
            return Fail("zu viele Angaben: " + operands[3]);
        parsed.command = CliCommand::Rewrite;
        parsed.contest = operands[1];
        // That the target is not the contest file itself is checked by RunRewrite, not here.
        parsed.output = operands[2];
    } else if (command == "export") {
        if (operands.size() < 2)
            return Fail("export braucht WETTBEWERB");
        if (operands.size() > 2)
            return Fail("zu viele Angaben: " + operands[2]);
        // Only --out is required; without --format the default Both stays and both kinds are
        // written.
        if (!outGiven)
            return Fail("export braucht --out ORDNER");
        parsed.command = CliCommand::Export;
        parsed.contest = operands[1];
    } else if (command == "judges" || command == "firmness") {
        // Both commands take the same single operand, so they share the checks, and the message
        // uses the word typed.
        if (operands.size() < 2)
            return Fail(command + " braucht WETTBEWERB");
        if (operands.size() > 2)
            return Fail("zu viele Angaben: " + operands[2]);
        parsed.command = command == "judges" ? CliCommand::Judges : CliCommand::Firmness;
        parsed.contest = operands[1];
    } else if (command == "check") {
        if (operands.size() < 2)
            return Fail("check braucht VERZ");
        if (operands.size() > 2)
            return Fail("zu viele Angaben: " + operands[2]);
        // The folder is the operand here and goes into directory below, so a --dir would be lost
        // without notice. If both options are given, the message names --dir.
        if (dirGiven || parsed.roundsGiven)
            return Fail(std::string(dirGiven ? "--dir" : "--rounds") + " gilt nicht für check");
        parsed.command = CliCommand::Check;
        parsed.directory = operands[1];
    } else if (command == "check-state") {
        if (operands.size() < 2)
            return Fail("check-state braucht WETTBEWERB");
        if (operands.size() > 2)
            return Fail("zu viele Angaben: " + operands[2]);
        if (parsed.roundsGiven)
            return Fail("--rounds gilt nicht für check-state");
        parsed.command = CliCommand::CheckStateList;
        parsed.contest = operands[1];
    } else if (command == "report") {
        if (operands.size() < 2)
            return Fail("report braucht WETTBEWERB");
        if (operands.size() > 2)
            return Fail("zu viele Angaben: " + operands[2]);
        parsed.command = CliCommand::Report;
        parsed.contest = operands[1];
    } else if (command == "import") {
        if (operands.size() < 3)
            return Fail("import braucht WETTBEWERB und DATEI");
        if (operands.size() > 3)
            return Fail("zu viele Angaben: " + operands[3]);
        // The columns stay empty unless --columns was given; RunImport then guesses them from the
        // list, so it goes by columnsGiven.
        parsed.command = CliCommand::Import;
        parsed.contest = operands[1];
        parsed.importFile = operands[2];
    } else if (command == "export-participants") {
        if (operands.size() < 3)
            return Fail("export-participants braucht WETTBEWERB und ZIEL");
        if (operands.size() > 3)
            return Fail("zu viele Angaben: " + operands[3]);
        parsed.command = CliCommand::ExportParticipants;
        parsed.contest = operands[1];
        parsed.output = operands[2];
    } else if (command == "history") {
        if (operands.size() < 2)
            return Fail("history braucht WETTBEWERB");
        if (operands.size() > 2)
            return Fail("zu viele Angaben: " + operands[2]);
        if (parsed.roundsGiven)
            return Fail("--rounds gilt nicht für history");
        // Without --restore the command only lists; restoreGiven tells the two uses apart.
        parsed.command = CliCommand::History;
        parsed.contest = operands[1];
    } else if (command == "cup") {
        // Has no upper limit: each further operand is one more contest.
        if (operands.size() < 2)
            return Fail("cup braucht mindestens einen WETTBEWERB");
        if (dirGiven || parsed.roundsGiven) {
            return Fail(std::string(dirGiven ? "--dir" : "--rounds") +
                        " gilt nicht für cup (jeder Wettbewerb mit den Dateien neben ihm)");
        }
        // Unequal means that exactly one of the two was given. Neither prints the table, both
        // write it to a file.
        if (outGiven != formatGiven)
            return Fail("cup braucht --format und --out zusammen");
        parsed.command = CliCommand::Cup;
        // Keeps the order typed: "cup a.txt b.txt" gives contests a.txt and b.txt, and contest is
        // a.txt.
        parsed.contests.assign(operands.begin() + 1, operands.end());
        // Lets the shared test for an empty contest name at the end hold for cup as well.
        parsed.contest = parsed.contests.front();
        // Moves the value of --out to output, since it names a file here, and leaves outFolder
        // empty. Without --out both are empty.
        parsed.output = std::exchange(parsed.outFolder, {});
        // The test at the end sees only the first contest, so the names of the others have to be
        // checked here.
        for (const std::string& contest : parsed.contests) {
            if (contest.empty())
                return Fail("leerer Dateiname");
        }
    } else {
        return Fail("unbekannter Befehl " + command);
    }
    // The options are matched with the command only now, because an option may stand before it: in
    // "--rule x.ini ranking ..." the command is not yet known when --rule is read.
    if (parsed.ruleGiven && parsed.command != CliCommand::Cup)
        return Fail("--rule gilt nur für cup");
    if (parsed.restoreGiven && parsed.command != CliCommand::History)
        return Fail("--restore gilt nur für history");
    // If both options are given, the message names --out.
    if (parsed.command != CliCommand::Export && parsed.command != CliCommand::Cup &&
        (outGiven || formatGiven))
        return Fail(std::string(outGiven ? "--out" : "--format") + " gilt nur für export und cup");
    if (parsed.participantGiven && parsed.command != CliCommand::Report)
        return Fail("--participant gilt nur für report");
    if (parsed.command != CliCommand::Import && (parsed.columnsGiven || parsed.dryRun))
        return Fail(std::string(parsed.columnsGiven ? "--columns" : "--dry-run") +
                    " gilt nur für import");
    // check has no contest file, so its folder is tested instead; the other commands need a
    // contest name, and some a second file.
    if (parsed.command == CliCommand::Check) {
        if (parsed.directory.empty())
            return Fail("leerer Verzeichnisname");
    } else if (parsed.contest.empty() ||
               ((parsed.command == CliCommand::Rewrite ||
                 parsed.command == CliCommand::ExportParticipants) &&
                parsed.output.empty()) ||
               (parsed.command == CliCommand::Import && parsed.importFile.empty())) {
        // An empty word counts as an operand, so rewrite a.txt "" passes the count above and is
        // caught here.
        return Fail("leerer Dateiname");
    }
    // Reached only when every check has passed; apart from help and version this is the one place
    // that sets ok.
    CliParseResult result;
    result.ok = true;
    result.arguments = std::move(parsed);
    return result;
}

}  // namespace qm7
