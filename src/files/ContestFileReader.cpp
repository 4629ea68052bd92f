// Loading a contest file into the participant table, and the backup copy made on load.
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <cmath>
#include <memory>
#include <vector>

#include "AtomicSave.h"
#include "ContestFile.h"
#include "ContestFileLayout.h"
#include "FileAccess.h"
#include "ScoreComputation.h"
#include "TextReader.h"

namespace qm7 {

namespace {

// Reads the values of a block through the shared text reader. After a malformed
// number every further read is skipped and the block counts as failed.
class BlockReader {
public:
    explicit BlockReader(TextReader& reader) : reader_(reader) {}

    void Text(std::string& text) { text = reader_.ReadTextLine(MaxIdentityLength); }
    void Int(int32_t& value, int /*width*/) {
        lastReadStartedAtEnd_ = reader_.AtEnd();
        if (ok_ && !reader_.ReadInt(value))
            ok_ = false;
    }
    void Real(double& value, RealField /*field*/) {
        lastReadStartedAtEnd_ = reader_.AtEnd();
        if (ok_ && !reader_.ReadReal(value))
            ok_ = false;
    }
    // The first character of the line; "T" or "t" sets the flag.
    void Flag(bool& flag) {
        const char c = reader_.ReadChar();
        flag = c == 'T' || c == 't';
    }
    void EndLine() { reader_.SkipLine(); }

    bool ok() const { return ok_; }
    // True when the last number was read at the end of the file: the file ended before it.
    bool lastReadStartedAtEnd() const { return lastReadStartedAtEnd_; }

private:
    TextReader& reader_;
    bool ok_ = true;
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
    const ReadOutcome outcome = ReadRegularFile(LocalPath(path), bytes);
    if (outcome != ReadOutcome::Read)
        return FileStatus::Failure(ReadOutcomeMessage(outcome, path));
    return ParseContestFile(
        state, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

// Looks for a value without a number's text in the file's syntax (infinite or not a
// number) among the values a participant block holds.
class FiniteCheck {
public:
    void Text(const std::string&) {}
    void Int(int32_t, int) {}
    void Real(double value, RealField) { finite_ = finite_ && std::isfinite(value); }
    void Flag(bool) {}
    void EndLine() {}
    bool finite() const { return finite_; }

private:
    bool finite_ = true;
};

// The first slot (1-based) of the table whose values, once computed as the program will
// compute them, are not all finite; 0 when there is none.
int FirstNonFiniteParticipant(const ContestState& state, const std::vector<TParticipant>& table,
                              const ContestFileShape& shape) {
    auto scratch = std::make_unique<TParticipant>();
    for (std::size_t n = 0; n < table.size(); ++n) {
        *scratch = table[n];
        if (state.CataloguesLoaded)
            ComputeRecord(state, *scratch);
        FiniteCheck check;
        VisitParticipantBlock(check, *scratch, shape);
        if (!check.finite())
            return static_cast<int>(n) + 1;
    }
    return 0;
}

// Counts complete participant blocks that follow the last counted one; a trailer line
// or a cut-off block is not one.
int CountBlocksBeyond(TextReader& reader, const ContestFileShape& shape) {
    int extra = 0;
    auto scratch = std::make_unique<TParticipant>();
    for (;;) {
        BlockReader blocks(reader);
        VisitParticipantBlock(blocks, *scratch, shape);
        if (!blocks.ok() || blocks.lastReadStartedAtEnd())
            return extra;
        ++extra;
    }
}

std::string IdentityForMessage(int slot, const std::string& name) {
    QStringDecoder fromWindows1252("windows-1252");
    const QString decoded = fromWindows1252(QByteArray::fromStdString(name));
    return std::to_string(slot) + " (" + decoded.toStdString() + ")";
}

bool IsSameFile(const QString& a, const QString& b) {
    const QString canonicalA = QFileInfo(a).canonicalFilePath();
    return !canonicalA.isEmpty() && canonicalA == QFileInfo(b).canonicalFilePath();
}

}  // namespace

FileStatus ParseContestFile(ContestState& state, std::string_view bytes) {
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
    if (const int slot = FirstNonFiniteParticipant(state, table, shape); slot > 0) {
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
    return FileStatus::Success();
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
