// Loading a contest file into the participant table, and the backup copy made on load.
#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "AtomicSave.h"
#include "ContestFile.h"
#include "ContestFileLayout.h"
#include "FileAccess.h"
#include "ScoreComputation.h"
#include "TextColumns.h"
#include "TextReader.h"
#include "Windows1252Text.h"

namespace qm7 {

namespace {

// Reads the values of a block through the shared text reader. A real is rounded to the
// decimals of its column as the writer writes it, so that the values held are those a
// save stores. After a malformed number, or a line holding more values than the block
// has room for, every further read is skipped and the block counts as failed.
class BlockReader {
public:
    enum class Fault { None, MalformedNumber, SurplusValues };

    explicit BlockReader(TextReader& reader) : reader_(reader) {}

    void Text(std::string& text) { text = reader_.ReadTextLine(MaxIdentityLength); }
    void Int(int32_t& value, int /*width*/) {
        lastReadStartedAtEnd_ = reader_.AtEnd();
        if (ok() && !reader_.ReadInt(value))
            fault_ = Fault::MalformedNumber;
    }
    void Real(double& value, RealField field) {
        lastReadStartedAtEnd_ = reader_.AtEnd();
        if (!ok())
            return;
        if (reader_.ReadReal(value)) {
            value = RoundedAsWritten(value, field.decimals);
        } else {
            fault_ = Fault::MalformedNumber;
        }
    }
    // The first character of the line; "T" or "t" sets the flag.
    void Flag(bool& flag) {
        const char c = reader_.ReadChar();
        flag = c == 'T' || c == 't';
    }
    void EndLine() {
        if (ok() && !reader_.RestOfLineBlank()) {
            fault_ = Fault::SurplusValues;
            faultLine_ = reader_.LineNumber();
        }
        reader_.SkipLine();
    }

    bool ok() const { return fault_ == Fault::None; }
    Fault fault() const { return fault_; }
    // The line of surplus values.
    int faultLine() const { return faultLine_; }
    // True when the last number was read at the end of the file: the file ended before it.
    bool lastReadStartedAtEnd() const { return lastReadStartedAtEnd_; }

private:
    TextReader& reader_;
    Fault fault_ = Fault::None;
    int faultLine_ = 0;
    bool lastReadStartedAtEnd_ = false;
};

// The totals of sections not held are not in the file; they follow from the others.
void DeriveMissingTotals(TParticipant& p, const ContestFileShape& shape) {
    if (shape.Rounds(SectionCompulsory) == 0)
        p.CompulsoryTotal = 0.0;
    if (shape.Rounds(SectionFree) == 0)
        p.FreeTotal = 0.0;
    if (shape.Rounds(SectionCompulsory) == 0 || shape.Rounds(SectionFree) == 0) {
        p.FlightTotal = p.CompulsoryTotal + p.FreeTotal;
    }
}

// Reads the file at path and parses it; bytes receives what was read. The file is
// parsed where it was read, without a second copy.
FileStatus LoadContestBytes(ContestState& state, const std::string& path, QByteArray& bytes) {
    FileRead read = ReadRegularFile(LocalPath(path));
    if (read.outcome != ReadOutcome::Read)
        return FileStatus::Failure(ReadOutcomeMessage(read.outcome, path));
    bytes = std::move(read.bytes);
    return ParseContestFile(
        state, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

// Looks among the values a participant block holds for one without a number's text in
// the file's syntax (infinite or not a number) or beyond the largest its column takes.
class ValueCheck {
public:
    void Text(const std::string&) {}
    void Int(int32_t, int) {}
    void Real(double value, RealField field) {
        fits_ = fits_ && std::isfinite(value) && std::fabs(value) <= field.largest;
    }
    void Flag(bool) {}
    void EndLine() {}
    bool fits() const { return fits_; }

private:
    bool fits_ = true;
};

// The first slot (1-based) of the table whose values, once computed as the program will
// compute them, are not all finite and within their bounds, or whose totals would not be
// finite under some choice of counted rounds; 0 when there is none.
int FirstFaultyParticipant(const ContestState& state, const std::vector<TParticipant>& table,
                           const ContestFileShape& shape) {
    auto scratch = std::make_unique<TParticipant>();
    for (std::size_t n = 0; n < table.size(); ++n) {
        *scratch = table[n];
        if (state.CataloguesLoaded)
            ComputeRecord(state, *scratch);
        ValueCheck check;
        VisitParticipantBlock(check, *scratch, shape);
        if (!check.fits() || !TotalsFiniteUnderEveryRoundChoice(state.Config, *scratch))
            return static_cast<int>(n) + 1;
    }
    return 0;
}

// The trailer line's beginning, as the writer writes it.
constexpr std::string_view TrailerStart = " QM7 - ";

// Counts the complete participant blocks that follow the last counted one, also after a
// trailer line and after the count line of another contest file joined on behind it; a
// cut-off block, notes or a trailer line are none.
int CountBlocksBeyond(TextReader& reader, const ContestFileShape& shape) {
    int extra = 0;
    bool afterTrailer = false;
    auto scratch = std::make_unique<TParticipant>();
    for (;;) {
        TextReader attempt = reader;
        BlockReader blocks(attempt);
        VisitParticipantBlock(blocks, *scratch, shape);
        if (blocks.ok() && !blocks.lastReadStartedAtEnd()) {
            reader = attempt;
            afterTrailer = false;
            ++extra;
            continue;
        }
        if (reader.RestOfLineStartsWith(TrailerStart)) {
            reader.SkipLine();
            afterTrailer = true;
            continue;
        }
        // A count line: one number alone on its line.
        TextReader countLine = reader;
        int32_t count = 0;
        if (!afterTrailer || countLine.RestOfLineBlank() || !countLine.ReadInt(count) ||
            !countLine.RestOfLineBlank())
            return extra;
        reader.SkipLine();
        afterTrailer = false;
    }
}

// The notice of a file read as UTF-8, naming the characters Windows-1252 lacks.
std::string Utf8Notice(const Utf8InWindows1252& read) {
    std::string notice =
        " Die Datei ist in UTF-8 geschrieben und wurde so gelesen; beim Speichern wird sie in "
        "Windows-1252 geschrieben.";
    if (read.lacking.empty())
        return notice;
    const bool one = read.lacking.size() == 1 && !read.moreLacking;
    notice += one ? " Windows-1252 kennt das Zeichen " : " Windows-1252 kennt die Zeichen ";
    for (std::size_t k = 0; k < read.lacking.size(); ++k) {
        notice += (k > 0 ? ", „" : "„") + read.lacking[k] + "“";
    }
    if (read.moreLacking)
        notice += " und weitere";
    notice +=
        one ? " nicht; es wird als „?“ gespeichert." : " nicht; sie werden als „?“ gespeichert.";
    return notice;
}

std::string IdentityForMessage(int slot, const std::string& name) {
    return std::to_string(slot) + " (" + Windows1252ToUtf8(name) + ")";
}

bool IsSameFile(const QString& a, const QString& b) {
    const QString canonicalA = QFileInfo(a).canonicalFilePath();
    return !canonicalA.isEmpty() && canonicalA == QFileInfo(b).canonicalFilePath();
}

}  // namespace

// Parses the Windows-1252 bytes of a contest file into the table; a parse that fails
// changes nothing.
FileStatus ParseWindows1252(ContestState& state, std::string_view bytes) {
    TextReader reader(bytes);
    int32_t count = 0;
    if (!reader.ReadInt(count))
        return FileStatus::Failure(InvalidNumberMessage);
    reader.SkipLine();
    if (count > MaxParticipants) {
        return FileStatus::Failure(" Die Datei enthält mehr als 50 Teilnehmer!");
    }
    count = std::max(count, 0);

    // Read into records of their own (on the heap, only as many as the file holds),
    // taken over only when the whole file was read.
    const ContestFileShape shape = ContestFileShape::Of(state.Config);
    std::vector<TParticipant> table(static_cast<std::size_t>(count));
    BlockReader blocks(reader);
    for (TParticipant& p : table) {
        VisitParticipantBlock(blocks, p, shape);
        if (blocks.fault() == BlockReader::Fault::SurplusValues) {
            // Fewer judges, items or rounds in qm7.ini than the file was written with: a
            // save would drop the values beyond.
            return FileStatus::Failure(
                " Die Datei passt nicht zu den Einstellungen in qm7.ini: Zeile " +
                std::to_string(blocks.faultLine()) +
                " enthält mehr Werte, als diese vorsehen. Die Datei wurde nicht geladen!");
        }
        if (!blocks.ok())
            return FileStatus::Failure(InvalidNumberMessage);
        DeriveMissingTotals(p, shape);
    }
    if (count > 0 && blocks.lastReadStartedAtEnd()) {
        return FileStatus::Failure(" Die Datei ist unvollständig und wurde nicht geladen!");
    }
    // More blocks than the count line says: loading would drop them at the next save.
    if (const int extra = CountBlocksBeyond(reader, shape); extra > 0) {
        return FileStatus::Failure(" Die erste Zeile nennt " + std::to_string(count) +
                                   " Teilnehmer, die Datei enthält aber " +
                                   std::to_string(count + extra) +
                                   ". Die Datei wurde nicht geladen!");
    }
    if (const int slot = FirstFaultyParticipant(state, table, shape); slot > 0) {
        return FileStatus::Failure(
            " Teilnehmer " +
            IdentityForMessage(slot, table[static_cast<std::size_t>(slot - 1)].Name) +
            ": ein Wert ist zu groß oder ungültig. Die Datei wurde nicht geladen!");
    }

    // Slots above the count keep nothing of an earlier contest.
    for (int n = 1; n <= MaxParticipants; ++n) {
        if (n <= count) {
            state.Participants[n] = std::move(table[static_cast<std::size_t>(n - 1)]);
        } else {
            state.Participants[n] = TParticipant{};
        }
    }
    state.ParticipantCount = count;
    state.CurrentNumber = std::clamp(state.CurrentNumber, 0, count);
    if (state.CurrentNumber >= 1) {
        state.CurrentParticipant = state.Participants[state.CurrentNumber];
    }
    if (count > 0)
        state.RefreshRequest = RefreshTableReloaded;
    ++state.FileVersion;
    return FileStatus::Success();
}

FileStatus ParseContestFile(ContestState& state, std::string_view bytes) {
    // A file written in UTF-8 by an editor is read as such, and said so.
    const std::optional<Utf8InWindows1252> utf8 = ReadUtf8AsWindows1252(bytes);
    if (!utf8)
        return ParseWindows1252(state, bytes);
    FileStatus status = ParseWindows1252(state, utf8->text);
    if (status)
        status.message = Utf8Notice(*utf8);
    return status;
}

FileStatus LoadContestFile(ContestState& state, const std::string& path) {
    QByteArray bytes;
    return LoadContestBytes(state, path, bytes);
}

ContestFileOpening ReadContestFile(ContestState& state, const QString& backupDirectory) {
    QByteArray bytes;
    ContestFileOpening opening;
    opening.load = LoadContestBytes(state, state.ContestFileName, bytes);
    if (!opening.load)
        return opening;
    state.ContestFileOpen = true;

    // The backup holds the file as it was loaded; a failed backup fails no load.
    const QString backupPath = PathIn(backupDirectory, QString::fromLatin1(BackupFileName));
    if (!IsSameFile(LocalPath(state.ContestFileName), backupPath)) {
        opening.backup = SaveFileIfChanged(
            backupPath, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
            BackupFileName);
    }
    return opening;
}

}  // namespace qm7
