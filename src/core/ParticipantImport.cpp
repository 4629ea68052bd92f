/*
 * Reads a list of participants from separated text and merges it into the contest in two stages.
 * ParseImportText settles encoding, separator and header and yields rows of UTF-8 cells;
 * GuessColumns or ParseColumnList says which column feeds which field. PlanImport then decides for
 * each row whether to add, update, skip or refuse it, leaving the state untouched, and ApplyImport
 * carries the plan out. Field texts become Windows-1252 bytes while planning, whereas the problem
 * messages stay UTF-8. A plan refers to participants by position, so it belongs to the state it
 * was made from.
 */
#include "ParticipantImport.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

#include "ParticipantTable.h"
#include "Windows1252CodePage.h"

namespace qm7 {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
// How many records the separator is judged on.
constexpr int SeparatorSampleRecords = 10;

// True when the bytes are well-formed UTF-8 (no overlong forms, no surrogates).
bool IsUtf8(std::string_view bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b < 0x80) {
            ++i;
            continue;
        }
        int length = 0;
        // The range allowed for the second byte, narrowed after four lead bytes: E0 and F0 would
        // otherwise admit overlong forms, ED the surrogates, and F4 code points above U+10FFFF.
        // Later bytes use the full 80 to BF. C0 and C1 start only overlong forms and end in the
        // refusing branch.
        unsigned char low = 0x80, high = 0xBF;
        if (b >= 0xC2 && b <= 0xDF) {
            length = 2;
        } else if (b >= 0xE0 && b <= 0xEF) {
            length = 3;
            if (b == 0xE0)
                low = 0xA0;
            if (b == 0xED)
                high = 0x9F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            length = 4;
            if (b == 0xF0)
                low = 0x90;
            if (b == 0xF4)
                high = 0x8F;
        } else {
            return false;
        }
        // A character cut off at the end of the text makes the whole text count as not UTF-8.
        if (i + length > bytes.size())
            return false;
        for (int k = 1; k < length; ++k) {
            const auto c = static_cast<unsigned char>(bytes[i + k]);
            if (c < (k == 1 ? low : 0x80) || c > (k == 1 ? high : 0xBF))
                return false;
        }
        i += length;
    }
    return true;
}

// Line ends are not blanks, so Trimmed leaves a line end at the edge of a quoted cell in place.
bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string Trimmed(std::string_view text) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;
    return std::string(text.substr(begin, end - begin));
}

// Splits the text into records of cells: cells in double quotes may hold the separator,
// doubled quotes and line ends (kept as "\n"); CR LF, LF and CR end a record outside
// quotes. Stops after maxRecords records (0: all).
std::vector<ImportTable::Row> SplitRecords(std::string_view text, char separator,
                                           std::size_t maxRecords = 0) {
    std::vector<ImportTable::Row> records;
    ImportTable::Row record;
    std::string cell;
    bool quoted = false;       // inside a quoted part of the cell
    bool cellStarted = false;  // the cell holds more than blanks
    int32_t line = 1;
    record.line = 1;
    bool wasQuoted = false;  // the cell began with a quote
    // The apostrophe goes only when the cell was quoted and a formula character follows it: a
    // quoted '=A1 becomes =A1, while a quoted 'Abc and an unquoted '=A1 stay. This looks at the
    // first character of the cell, so it comes before the trimming. The flags are reset here for
    // the next cell.
    const auto endCell = [&] {
        // A quoted text that a spreadsheet would run as a formula, written with a leading
        // apostrophe (as the participant list export does), as typed.
        if (wasQuoted && cell.size() >= 2 && cell[0] == '\'' &&
            std::string_view("=+-@\t\r").find(cell[1]) != std::string_view::npos)
            cell.erase(0, 1);
        record.cells.push_back(Trimmed(cell));
        cell.clear();
        cellStarted = false;
        wasQuoted = false;
    };
    // Closes the open cell first, so a record has at least one cell, even on an empty line.
    // Resetting the record also clears its line number, which the caller must set again for the
    // next one.
    const auto endRecord = [&] {
        endCell();
        records.push_back(std::move(record));
        record = {};
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool lineEnd = c == '\n' || c == '\r';
        const bool crlf = c == '\r' && i + 1 < text.size() && text[i + 1] == '\n';
        if (quoted) {
            if (c == '"') {
                // Two quotes inside a quoted part stand for one: "a""b" is read as a"b. The second
                // one is skipped, or it would end the quoted part.
                if (i + 1 < text.size() && text[i + 1] == '"') {
                    cell += '"';
                    ++i;
                } else {
                    // Ends the quoted part but not the cell. Text up to the next separator is
                    // still appended, and as cellStarted stays true, a further quote there is an
                    // ordinary character.
                    quoted = false;
                }
            } else if (lineEnd) {
                cell += '\n';
                ++line;
                if (crlf)
                    ++i;
            } else {
                cell += c;
            }
            continue;
        }
        if (c == separator) {
            endCell();
        } else if (lineEnd) {
            if (crlf)
                ++i;
            endRecord();
            ++line;
            // Set only after endRecord, which has just replaced the record with an empty one.
            record.line = line;
            if (maxRecords != 0 && records.size() >= maxRecords)
                return records;
        } else if (c == '"' && !cellStarted) {
            quoted = true;
            wasQuoted = true;
            cellStarted = true;
            cell = Trimmed(cell);  // blanks before the opening quote do not count
        } else {
            cell += c;
            if (!IsBlank(c))
                cellStarted = true;
        }
    }
    // Takes in a last record without a line end, also one whose quote was never closed. After a
    // final line end nothing is pending, so no empty record is added. A text ending in "a;" still
    // gets its second, empty cell from the cells already present.
    if (cellStarted || !cell.empty() || !record.cells.empty())
        endRecord();
    return records;
}

bool EmptyRecord(const ImportTable::Row& row) {
    return std::all_of(row.cells.begin(), row.cells.end(),
                       [](const std::string& cell) { return cell.empty(); });
}

// The separator that splits the first records into the same number of cells most often;
// on a tie the earlier of ';', tab and ','. ';' when none splits the first record.
char DetectSeparator(std::string_view text) {
    char best = ';';
    std::size_t bestScore = 0;
    for (const char separator : {';', '\t', ','}) {
        std::vector<ImportTable::Row> sample;
        for (ImportTable::Row& row : SplitRecords(text, separator)) {
            // Empty records are left out of the sample, since blank lines would say nothing about
            // the separator and use up places.
            if (!EmptyRecord(row))
                sample.push_back(std::move(row));
            if (sample.size() >= SeparatorSampleRecords)
                break;
        }
        // A first record of one cell means the separator does not occur in it. Such a candidate
        // has to be passed over, because records that all have one cell would agree perfectly and
        // win.
        if (sample.empty() || sample.front().cells.size() < 2)
            continue;
        // The first record sets the width the others are compared with. If it splits into 3 cells
        // and 8 of 10 records do as well, the score is 8.
        const std::size_t width = sample.front().cells.size();
        const auto score = static_cast<std::size_t>(std::count_if(
            sample.begin(), sample.end(),
            [width](const ImportTable::Row& row) { return row.cells.size() == width; }));
        if (score > bestScore) {
            best = separator;
            bestScore = score;
        }
    }
    return best;
}

// OutOfRange is kept apart from NotWhole because such a cell is still a number: it gets its own
// message and still speaks against a header row.
enum class WholeNumber { Ok, NotWhole, OutOfRange };

// A whole number with an optional sign and blanks around it; empty is 0.
WholeNumber ParseWholeNumber(std::string_view cell, int32_t& value) {
    const std::string text = Trimmed(cell);
    value = 0;
    if (text.empty())
        return WholeNumber::Ok;
    std::size_t i = 0;
    const bool negative = text[0] == '-';
    if (text[0] == '-' || text[0] == '+')
        i = 1;
    if (i == text.size())
        return WholeNumber::NotWhole;
    int64_t magnitude = 0;
    bool tooLarge = false;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9')
            return WholeNumber::NotWhole;
        if (!tooLarge) {
            magnitude = magnitude * 10 + (text[i] - '0');
            // Allows one more than the largest int32_t, as the smallest one, -2147483648, has that
            // magnitude; the check after the loop refuses it without the minus. Once tooLarge is
            // set no digit is added, so magnitude cannot overflow, but the loop runs on to find
            // non-digits: 99999999999x is NotWhole, not OutOfRange.
            tooLarge = magnitude > int64_t{std::numeric_limits<int32_t>::max()} + 1;
        }
    }
    const int64_t signedValue = negative ? -magnitude : magnitude;
    if (tooLarge || signedValue > std::numeric_limits<int32_t>::max() ||
        signedValue < std::numeric_limits<int32_t>::min())
        return WholeNumber::OutOfRange;
    value = static_cast<int32_t>(signedValue);
    return WholeNumber::Ok;
}

bool IsNumberCell(const std::string& cell) {
    int32_t value = 0;
    // Empty cells are excluded first because ParseWholeNumber accepts them as 0.
    return !Trimmed(cell).empty() && ParseWholeNumber(cell, value) != WholeNumber::NotWhole;
}

// A header word as compared: lower case (also Ä, Ö, Ü), without '-', '.' and blanks.
std::string HeaderWord(std::string_view cell) {
    std::string word;
    for (std::size_t i = 0; i < cell.size(); ++i) {
        const char c = cell[i];
        if (c == '-' || c == '.' || IsBlank(c) || c == '\n')
            continue;
        if (c >= 'A' && c <= 'Z') {
            word += static_cast<char>(c - 'A' + 'a');
        } else if (static_cast<unsigned char>(c) == 0xC3 && i + 1 < cell.size() &&
                   static_cast<unsigned char>(cell[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(cell[i + 1]) <= 0x9E &&
                   static_cast<unsigned char>(cell[i + 1]) != 0x97) {
            // In UTF-8 the capitals from À to Þ are C3 80 to C3 9E, with the small letter 20 (hex)
            // higher in the second byte: Ä is C3 84, ä is C3 A4. C3 97 is the multiplication sign
            // and has no small form.
            word += c;
            word += static_cast<char>(static_cast<unsigned char>(cell[i + 1]) + 0x20);
            ++i;
        } else {
            word += c;
        }
    }
    return word;
}

// The field a header cell names, Unused when none.
ImportColumn FieldNamedBy(std::string_view cell) {
    static const std::array<std::pair<std::string_view, ImportColumn>, 13> words = {{
        {"name", ImportColumn::Name},
        {"pilot", ImportColumn::Name},
        {"verein", ImportColumn::Club},
        {"club", ImportColumn::Club},
        {"startnr", ImportColumn::StartNumber},
        {"startnummer", ImportColumn::StartNumber},
        {"modell", ImportColumn::Model},
        {"kanal", ImportColumn::Channel},
        {"frequenz", ImportColumn::Channel},
        {"l\xC3\xA4rm", ImportColumn::Noise},
        {"laerm", ImportColumn::Noise},
        {"ger\xC3\xA4usch", ImportColumn::Noise},
        {"geraeusch", ImportColumn::Noise},
    }};
    // The whole normalised cell must equal an entry, so "Start-Nr." matches as startnr but "Name
    // des Piloten" matches nothing. New entries must be written the way HeaderWord returns them,
    // in lower case and without hyphens, dots or blanks, or they are never found.
    const std::string word = HeaderWord(cell);
    for (const auto& [name, column] : words) {
        if (word == name)
            return column;
    }
    return ImportColumn::Unused;
}

// The Windows-1252 byte of a code point, none when the code page lacks it.
std::optional<char> Windows1252Byte(char32_t c) {
    // In these ranges Windows-1252 and Unicode have the same numbers. Only the block from 80 to 9F
    // (hex) differs and needs the table, whose entry k belongs to the byte 80 + k.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    for (std::size_t k = 0; k < Windows1252HighBlock.size(); ++k) {
        if (Windows1252HighBlock[k] == c)
            return static_cast<char>(0x80 + k);
    }
    return std::nullopt;
}

// A cell's UTF-8 text as Windows-1252 bytes, line ends, tabs and other control characters
// as blanks; on failure `refused` holds the first character the code page lacks (UTF-8).
std::optional<std::string> ToWindows1252(std::string_view utf8, std::string& refused) {
    std::string bytes;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        // The lead byte alone gives the length, which relies on well-formed UTF-8 as
        // ParseImportText delivers it.
        const int length = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        // The mask keeps the payload bits of the lead byte: 5, 4 or 3 for lengths 2, 3 and 4. For
        // ä (C3 A4) this gives 3, and the next byte makes it 3 * 64 + 36 = 228, which is E4.
        char32_t c = length == 1 ? b : b & (0x3F >> (length - 1));
        for (int k = 1; k < length && i + k < utf8.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        const std::string_view character = utf8.substr(i, length);
        i += length;
        if (c < 0x20 || c == 0x7F) {
            bytes += ' ';
            continue;
        }
        const std::optional<char> byte = Windows1252Byte(c);
        if (!byte) {
            refused = std::string(character);
            return std::nullopt;
        }
        bytes += *byte;
    }
    return bytes;
}

// Windows-1252 lower case of one byte, for comparing names and clubs.
unsigned char FoldCase(unsigned char b) {
    // Capital letters lie 20 (hex) below their small forms; D7 is the multiplication sign and is
    // left alone. Š, Œ and Ž lie 10 (hex) below theirs, and Ÿ has its small form at FF, so both
    // need cases of their own.
    if ((b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDE && b != 0xD7))
        return static_cast<unsigned char>(b + 0x20);
    if (b == 0x8A || b == 0x8C || b == 0x8E)
        return static_cast<unsigned char>(b + 0x10);
    if (b == 0x9F)
        return 0xFF;
    return b;
}

bool SameText(const std::string& a, const std::string& b) {
    const std::string x = Trimmed(a), y = Trimmed(b);
    // The sizes must be compared first, as std::equal with three iterators reads as many
    // characters from y as x has.
    return x.size() == y.size() && std::equal(x.begin(), x.end(), y.begin(), [](char p, char q) {
               return FoldCase(static_cast<unsigned char>(p)) ==
                      FoldCase(static_cast<unsigned char>(q));
           });
}

// The same participant: same name and club (case ignored), or the same start number
// other than 0.
bool SameParticipant(const TParticipant& a, const TParticipant& b) {
    // An equal start number is enough even if the names differ. Two rows without a number are
    // compared by name and club only.
    if (a.StartNumber != 0 && a.StartNumber == b.StartNumber)
        return true;
    return SameText(a.Name, b.Name) && SameText(a.Club, b.Club);
}

std::string Quoted(std::string_view utf8) {
    return "\xE2\x80\x9E" + std::string(utf8) + "\xE2\x80\x9C";
}

// Reads one text field into target; false when a character cannot be stored.
bool ReadTextField(const std::string& cell, const char* caption, std::string& target,
                   std::vector<std::string>& problems) {
    std::string refused;
    const std::optional<std::string> bytes = ToWindows1252(cell, refused);
    if (!bytes) {
        problems.push_back(std::string(caption) + ": das Zeichen " + Quoted(refused) +
                           " kann nicht gespeichert werden (nicht in Windows-1252)");
        return false;
    }
    // A text that is too long is no failure: the shortened form is stored, the loss is noted in
    // problems and the row stays importable. Comparing the lengths before and after shows whether
    // anything was cut.
    target = CutIdentity(Trimmed(*bytes));
    if (target.size() < Trimmed(*bytes).size()) {
        problems.push_back(std::string(caption) + " zu lang, gespeichert als " +
                           Quoted(Windows1252BytesToUtf8(target)));
    }
    return true;
}

// An empty cell passes with 0, so a missing column or number does not refuse the row. On failure
// the target is 0 as well, and the message quotes the cell as read.
bool ReadNumberField(const std::string& cell, const char* caption, int32_t& target,
                     std::vector<std::string>& problems) {
    switch (ParseWholeNumber(cell, target)) {
        case WholeNumber::Ok:
            return true;
        case WholeNumber::NotWhole:
            problems.push_back(std::string(caption) + " " + Quoted(cell) + " ist keine ganze Zahl");
            return false;
        case WholeNumber::OutOfRange:
            problems.push_back(std::string(caption) + " " + Quoted(cell) +
                               " liegt au\xC3\x9F"
                               "erhalb des Zahlenbereichs");
            return false;
    }
    return false;
}

}  // namespace

ImportTable ParseImportText(std::string_view bytes) {
    ImportTable table;
    // The mark must go before splitting, or it would stick to the first cell and a header "Name"
    // there would not be recognised.
    if (bytes.substr(0, ByteOrderMark.size()) == ByteOrderMark)
        bytes.remove_prefix(ByteOrderMark.size());
    // Declared outside the condition because text may be a view into it and has to stay valid
    // until the rows are split.
    std::string converted;
    // Pure ASCII counts as UTF-8. Windows-1252 text with umlauts normally fails the check, as a
    // lone byte such as E4 before an ordinary letter is not well-formed.
    table.utf8 = IsUtf8(bytes);
    if (!table.utf8)
        converted = Windows1252BytesToUtf8(bytes);
    const std::string_view text = table.utf8 ? bytes : std::string_view(converted);

    table.separator = DetectSeparator(text);
    for (ImportTable::Row& row : SplitRecords(text, table.separator)) {
        if (EmptyRecord(row))
            continue;
        // The widest row sets the count, the header row included. Shorter rows are not filled up,
        // so readers of the cells must check the index.
        table.columnCount = std::max(table.columnCount, static_cast<int32_t>(row.cells.size()));
        table.rows.push_back(std::move(row));
    }
    if (!table.rows.empty()) {
        const std::vector<std::string>& first = table.rows.front().cells;
        const bool namesField = std::any_of(first.begin(), first.end(), [](const std::string& c) {
            return FieldNamedBy(c) != ImportColumn::Unused;
        });
        // The first row is a header if some cell names a field and no cell is a number.
        // "Name;Verein;Startnr." is one, but "Pilot;Aachen;12" is data because of the 12.
        if (namesField && std::none_of(first.begin(), first.end(), IsNumberCell)) {
            table.header = first;
            table.rows.erase(table.rows.begin());
        }
    }
    return table;
}

std::vector<ImportColumn> GuessColumns(const ImportTable& table) {
    std::vector<ImportColumn> columns(static_cast<std::size_t>(std::max(table.columnCount, 0)),
                                      ImportColumn::Unused);
    if (table.header.empty()) {
        constexpr std::array order = {ImportColumn::Name,        ImportColumn::Club,
                                      ImportColumn::StartNumber, ImportColumn::Model,
                                      ImportColumn::Channel,     ImportColumn::Noise};
        // Without a header the columns are taken in this fixed order; those beyond the sixth stay
        // Unused.
        for (std::size_t k = 0; k < columns.size() && k < order.size(); ++k)
            columns[k] = order[k];
        return columns;
    }
    for (std::size_t k = 0; k < columns.size() && k < table.header.size(); ++k) {
        const ImportColumn field = FieldNamedBy(table.header[k]);
        // The first column naming a field gets it: with "Name;Pilot" the second stays Unused. A
        // cell that names no field changes nothing, as columns[k] is still Unused itself and is
        // found.
        if (std::find(columns.begin(), columns.end(), field) == columns.end())
            columns[k] = field;
    }
    return columns;
}

ImportPlan PlanImport(const ContestState& state, const ImportTable& table,
                      const std::vector<ImportColumn>& columns, KnownParticipant known) {
    ImportPlan plan;
    const int32_t places = MaxParticipants - std::clamp(state.ParticipantCount, 0, MaxParticipants);
    const int32_t count = std::clamp(state.ParticipantCount, 0, MaxParticipants);
    for (const ImportTable::Row& source : table.rows) {
        ImportRow row;
        row.line = source.line;
        // Gives an empty text when no column is assigned to the field or the row is too short for
        // it.
        const auto cellOf = [&](ImportColumn field) -> std::string {
            const auto at = std::find(columns.begin(), columns.end(), field);
            const auto k = static_cast<std::size_t>(at - columns.begin());
            return at != columns.end() && k < source.cells.size() ? source.cells[k] : std::string();
        };
        TParticipant& p = row.participant;
        bool good = ReadTextField(cellOf(ImportColumn::Name), "Name", p.Name, row.problems);
        // Reported only if the name could be read; otherwise a name with an unsuitable character
        // would also be called missing.
        if (good && p.Name.empty()) {
            row.problems.push_back("Name fehlt");
            good = false;
        }
        // &= evaluates its right side in any case, unlike &&, so the remaining fields are read and
        // the user sees all problems of a row at once.
        good &= ReadTextField(cellOf(ImportColumn::Club), "Verein", p.Club, row.problems);
        good &= ReadNumberField(cellOf(ImportColumn::StartNumber), "Startnr.", p.StartNumber,
                                row.problems);
        good &= ReadTextField(cellOf(ImportColumn::Model), "Modell", p.Model, row.problems);
        good &= ReadNumberField(cellOf(ImportColumn::Channel), "Kanal", p.Channel, row.problems);
        good &=
            ReadNumberField(cellOf(ImportColumn::Noise), "Ger\xC3\xA4usch", p.Noise, row.problems);

        if (!good) {
            row.action = ImportAction::Refuse;
        } else if (const auto earlier =
                       std::find_if(plan.rows.begin(), plan.rows.end(),
                                    [&](const ImportRow& r) {
                                        // Only rows that will enter the contest count as earlier
                                        // ones. A row repeating a refused one is therefore judged
                                        // on its own and may still be added.
                                        return (r.action == ImportAction::Add ||
                                                r.action == ImportAction::Update) &&
                                               SameParticipant(r.participant, p);
                                    });
                   earlier != plan.rows.end()) {
            row.action = ImportAction::Skip;
            row.problems.push_back("wiederholt Zeile " + std::to_string(earlier->line));
        } else {
            int32_t existing = 0;
            // Name and club are searched through the whole list before start numbers. If slot 2
            // has the row's number and slot 5 its name and club, slot 5 is taken. 0 means not
            // found, as the slots count from 1.
            for (int32_t k = 1; k <= count && existing == 0; ++k) {
                const TParticipant& q = state.Participants[k];
                if (SameText(q.Name, p.Name) && SameText(q.Club, p.Club))
                    existing = k;
            }
            for (int32_t k = 1; k <= count && existing == 0; ++k) {
                if (p.StartNumber != 0 && state.Participants[k].StartNumber == p.StartNumber)
                    existing = k;
            }
            if (existing != 0) {
                row.action =
                    known == KnownParticipant::Update ? ImportAction::Update : ImportAction::Skip;
                row.existing = existing;
                row.problems.push_back("schon im Wettbewerb (Startnr. " +
                                       std::to_string(state.Participants[existing].StartNumber) +
                                       ")");
            } else if (plan.added >= places) {
                // plan.added counts the new participants of earlier rows, so with 2 places free
                // the third new row is refused. Updates need no place and are still accepted after
                // that.
                row.action = ImportAction::Refuse;
                row.problems.push_back(
                    "kein Platz mehr frei (h\xC3\xB6"
                    "chstens " +
                    std::to_string(MaxParticipants) + " Teilnehmer)");
            } else {
                row.action = ImportAction::Add;
            }
        }
        switch (row.action) {
            case ImportAction::Add:
                ++plan.added;
                break;
            case ImportAction::Update:
                ++plan.updated;
                break;
            case ImportAction::Skip:
                ++plan.skipped;
                break;
            case ImportAction::Refuse:
                ++plan.refused;
                break;
        }
        plan.rows.push_back(std::move(row));
    }
    return plan;
}

void ApplyImport(ContestState& state, const ImportPlan& plan) {
    // Returns before anything is touched, so a plan without changes neither sorts the list nor
    // moves the selection.
    if (plan.added == 0 && plan.updated == 0)
        return;
    // Copies only these six fields, so whatever else an existing participant holds, such as
    // points, survives an update.
    const auto copyIdentity = [](const TParticipant& from, TParticipant& to) {
        to.Name = from.Name;
        to.Club = from.Club;
        to.StartNumber = from.StartNumber;
        to.Model = from.Model;
        to.Channel = from.Channel;
        to.Noise = from.Noise;
    };
    // Remembered because adding works through the state's current participant, which is
    // overwritten for each new row.
    const int32_t selected = ParticipantSelected(state) ? state.CurrentNumber : 0;
    for (const ImportRow& row : plan.rows) {
        // Updates come before the sorting below, which may move participants away from the
        // positions noted in the plan. The bounds guard against a position that the state does not
        // have.
        if (row.action == ImportAction::Update && row.existing >= 1 &&
            row.existing <= state.ParticipantCount && row.existing <= MaxParticipants)
            copyIdentity(row.participant, state.Participants[row.existing]);
    }
    for (const ImportRow& row : plan.rows) {
        if (row.action != ImportAction::Add)
            continue;
        // A new participant as the participant dialog makes one, with the list's fields.
        SetDefaultParticipant(state);
        copyIdentity(row.participant, state.CurrentParticipant);
        // When appending fails the remaining additions are dropped; those already made stay and
        // are sorted in below.
        if (!AppendCurrentParticipant(state))
            break;
    }
    state.CurrentNumber = selected;
    SortByStartNumber(state);
    // With nothing selected the first participant of the sorted list becomes the current one;
    // number and working copy are set together so that they agree.
    if (!ParticipantSelected(state) && state.ParticipantCount > 0) {
        state.CurrentNumber = 1;
        state.CurrentParticipant = state.Participants[1];
    }
}

bool ParseColumnList(std::string_view list, std::vector<ImportColumn>& columns) {
    static const std::array<std::pair<std::string_view, ImportColumn>, 7> names = {{
        {"name", ImportColumn::Name},
        {"club", ImportColumn::Club},
        {"start", ImportColumn::StartNumber},
        {"model", ImportColumn::Model},
        {"channel", ImportColumn::Channel},
        {"noise", ImportColumn::Noise},
        {"-", ImportColumn::Unused},
    }};
    // Collected separately, so that columns keeps its old content when the list is refused.
    std::vector<ImportColumn> parsed;
    std::size_t begin = 0;
    while (true) {
        // find returns npos when no comma is left; min turns that into the end of the list, which
        // also ends the loop.
        const std::size_t end = std::min(list.find(',', begin), list.size());
        const std::string name = Trimmed(list.substr(begin, end - begin));
        const auto at = std::find_if(names.begin(), names.end(),
                                     [&](const auto& entry) { return entry.first == name; });
        // An empty entry matches no name, so an empty list and a trailing comma are refused. Names
        // must be in lower case.
        if (at == names.end())
            return false;
        // A field may appear once, while "-" may be repeated: "name,-,-,club" is accepted,
        // "name,club,name" is not.
        if (at->second != ImportColumn::Unused &&
            std::find(parsed.begin(), parsed.end(), at->second) != parsed.end())
            return false;
        parsed.push_back(at->second);
        if (end == list.size())
            break;
        begin = end + 1;
    }
    columns = std::move(parsed);
    return true;
}

// UTF-8 like the problem messages, unlike the stored participant texts.
const char* ImportColumnCaption(ImportColumn column) {
    switch (column) {
        case ImportColumn::Name:
            return "Name";
        case ImportColumn::Club:
            return "Verein";
        case ImportColumn::StartNumber:
            return "Startnr.";
        case ImportColumn::Model:
            return "Modell";
        case ImportColumn::Channel:
            return "Kanal";
        case ImportColumn::Noise:
            return "Ger\xC3\xA4usch";
        case ImportColumn::Unused:
            break;
    }
    return "nicht verwenden";
}

}  // namespace qm7
