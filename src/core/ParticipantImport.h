// Participants taken from a registration list as spreadsheets write it (CSV or text):
// the cells read from the file's bytes, each column assigned to a participant field,
// every row checked against the contest, and the rows taken added to the table.
// No Qt and no files here; reading the file and saving the contest is the caller's.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ContestModel.h"

namespace qm7 {

// What a column of the list is used for.
enum class ImportColumn { Unused, Name, Club, StartNumber, Model, Channel, Noise };

// The list read into cells (all UTF-8, blanks at either end of a cell removed).
struct ImportTable {
    char separator = ';';             // ';', ',' or '\t', as detected
    bool utf8 = true;                 // false: the bytes were read as Windows-1252
    std::vector<std::string> header;  // the header row's cells; empty when the file has none
    struct Row {
        int32_t line = 0;  // the row's first line in the file (1-based), for messages
        std::vector<std::string> cells;
    };
    std::vector<Row> rows;    // the data rows; empty lines are left out
    int32_t columnCount = 0;  // the most cells of any row (header included)
};

// Reads the bytes of a CSV or text file: UTF-8 with or without byte-order mark, else
// Windows-1252; CR LF, LF or CR line ends; the separator that splits the first lines most
// consistently (';', then tab, then ','); cells in double quotes may hold separators,
// doubled quotes and line ends. The first row is a header when one of its cells names a
// field (see GuessColumns) and none of those cells is a number.
ImportTable ParseImportText(std::string_view bytes);

// The column assignment guessed from the header's words (case ignored, "-", "." and blanks
// ignored): "Name"/"Pilot" Name, "Verein"/"Club" Club, "Start-Nr"/"Startnr"/"Startnummer"
// StartNumber, "Modell" Model, "Kanal"/"Frequenz" Channel, "Lärm"/"Geräusch" Noise; each
// field at most once (the first column that names it), every other column Unused.
// Without a header: Name, Club, StartNumber, Model, Channel, Noise in this order, as the
// contest file and the participant list export hold them.
std::vector<ImportColumn> GuessColumns(const ImportTable& table);

// What happens to a participant of the list that is already in the contest (same name
// and club, ignoring case, or the same start number other than 0).
enum class KnownParticipant { Skip, Update };

// What becomes of one row.
enum class ImportAction {
    Add,     // added as a new participant
    Update,  // replaces name, club, start number, model, channel and noise of `existing`
    Skip,    // already in the contest (or earlier in the list), left out
    Refuse,  // cannot be taken (empty name, bad number, unencodable text, no place left)
};

struct ImportRow {
    int32_t line = 0;          // as in ImportTable::Row
    TParticipant participant;  // the fields as they will be stored (Windows-1252, cut to
                               // MaxIdentityLength); points all zero
    ImportAction action = ImportAction::Add;
    int32_t existing = 0;  // Update/Skip: the table slot of the participant it repeats
                           // (0: it repeats an earlier row of the list)
    // What is wrong or notable about the row, German, UTF-8, one text each, e.g.
    // "Name zu lang, gespeichert als „Hans-Joachim Müller-L“", "Startnr. „4a“ ist keine
    // ganze Zahl", "Name fehlt", "schon im Wettbewerb (Startnr. 4)", "kein Platz mehr
    // frei (höchstens 50 Teilnehmer)". Empty for a row taken as it is.
    std::vector<std::string> problems;
};

struct ImportPlan {
    std::vector<ImportRow> rows;  // one per row of the table, in file order
    int32_t added = 0, updated = 0, skipped = 0, refused = 0;
};

// Checks every row of the table with the columns' assignment against the contest as it
// stands. Empty number cells are 0. Rows beyond the places left (MaxParticipants minus
// ParticipantCount, counting the rows added before) are refused.
ImportPlan PlanImport(const ContestState& state, const ImportTable& table,
                      const std::vector<ImportColumn>& columns, KnownParticipant known);

// Brings the plan's Add and Update rows into the table: updates in place, adds after the
// last participant, then orders the table by start number as the participant dialog does
// (SortByStartNumber). The selected participant stays selected (the first one when none
// was). The caller saves the contest file once.
void ApplyImport(ContestState& state, const ImportPlan& plan);

// The field names of the command line's --columns list: "name", "club", "start", "model",
// "channel", "noise", and "-" for a column not used; false on an unknown name or a field
// named twice.
bool ParseColumnList(std::string_view list, std::vector<ImportColumn>& columns);

// The caption a column's assignment has in the preview: "Name", "Verein", "Startnr.",
// "Modell", "Kanal", "Geräusch", "nicht verwenden" (UTF-8).
const char* ImportColumnCaption(ImportColumn column);

}  // namespace qm7
