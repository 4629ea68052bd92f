// Rewriting the contest file from the participant table, and creating a new one.
#include <QDate>
#include <QFile>
#include <QLocale>
#include <QTime>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

#include "ContestFile.h"
#include "ContestFileLayout.h"
#include "DateTimeText.h"
#include "FileAccess.h"
#include "SaveHistory.h"
#include "ScoreComputation.h"
#include "TextColumns.h"

namespace qm7 {

namespace {

// Writes the values of a block in their columns, right-aligned; a value whose rounding
// adds a digit (9.95 -> "10.0") takes no more room than its text needs. A value that is
// not the first of its line and fills its column (or more) gets one blank before it, so
// that two values never run together.
//
// The text goes through a pointer straight into the output string, which is sized ahead
// and grown when a value needs more room; Finish cuts it to the text written.
class BlockWriter {
public:
    BlockWriter(std::string& out, std::size_t expectedSize) : out_(out) {
        out_.resize(expectedSize + Slack);
        at_ = out_.data();
        end_ = at_ + out_.size();
    }

    // A text is a line of its own; line ends within it would break the file's lines.
    void Text(const std::string& text) {
        Room(text.size() + 2);
        for (char c : text)
            *at_++ = (c == '\r' || c == '\n') ? ' ' : c;
        EndLine();
    }
    Q_ALWAYS_INLINE void Int(int32_t value, int width) {
        // The usual small number (an index, a channel) without a conversion.
        const int size = value < 10 ? 1 : 2;
        if (value >= 0 && value < 100 && width <= 8 &&
            (size < width || (size == width && atLineStart_))) {
            Room(8);
            std::memset(at_, ' ', 8);
            at_ += std::max(width, size);
            at_[-1] = static_cast<char>('0' + value % 10);
            if (size == 2)
                at_[-2] = static_cast<char>('0' + value / 10);
            atLineStart_ = false;
            return;
        }
        char buffer[16];
        auto [last, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
        (void)error;  // 16 characters hold every 32-bit value
        Place(buffer, last, width);
    }
    Q_ALWAYS_INLINE void Real(double value, RealField field) {
        Room(ColumnCopy);
        if (field.decimals == 1 && WriteTenthsColumn(at_, value, field.width)) {
            at_ += field.width;
            atLineStart_ = false;
            return;
        }
        RealInGeneral(value, field);
    }
    void Flag(bool flag) {
        Room(1);
        *at_++ = flag ? 'T' : 'F';
        atLineStart_ = false;
    }
    void EndLine() {
        Room(2);
        *at_++ = '\r';
        *at_++ = '\n';
        atLineStart_ = true;
    }

    bool allFinite() const { return finite_; }
    void Finish() { out_.resize(static_cast<std::size_t>(at_ - out_.data())); }

private:
    // Room kept beyond every write, so that a fixed-length copy may run past the end of
    // its text: what it wrote there is overwritten or cut off by Finish.
    static constexpr std::size_t Slack = 64;
    static constexpr int ColumnCopy = 16;

    // Makes sure that n characters and the slack fit behind the write position.
    Q_ALWAYS_INLINE void Room(std::size_t n) {
        if (static_cast<std::size_t>(end_ - at_) < n + Slack)
            Grow(n);
    }
    Q_NEVER_INLINE void Grow(std::size_t n) {
        const auto written = static_cast<std::size_t>(at_ - out_.data());
        out_.resize(std::max(2 * out_.size(), written + n + Slack));
        at_ = out_.data() + written;
        end_ = out_.data() + out_.size();
    }

    Q_NEVER_INLINE void RealInGeneral(double value, RealField field) {
        // The usual value: its digits behind blanks in a small buffer, of which the
        // column's last characters go out in one copy of fixed length.
        char buffer[3 * ColumnCopy];
        char* const end = buffer + 2 * ColumnCopy;
        std::memset(buffer + ColumnCopy, ' ', 2 * ColumnCopy);
        if (const char* first = WriteShortFixed(end, value, field.decimals);
            first && end - first < field.width && field.width <= ColumnCopy) {
            Room(ColumnCopy);
            std::memcpy(at_, end - field.width, ColumnCopy);
            at_ += field.width;
            atLineStart_ = false;
            return;
        } else if (first) {
            Place(first, end, field.width);
            return;
        }
        if (!std::isfinite(value))
            finite_ = false;
        std::string text;
        AppendFixed(text, value, field.decimals);
        Place(text.data(), text.data() + text.size(), field.width);
    }

    // Writes the text [first, last) right-aligned in width characters.
    void Place(const char* first, const char* last, int width) {
        const auto size = static_cast<std::size_t>(last - first);
        const std::size_t w = width > 0 ? static_cast<std::size_t>(width) : 0;
        const std::size_t blanks = size < w ? w - size : 0;
        Room(size + blanks + 1);
        if (!atLineStart_ && blanks == 0)
            *at_++ = ' ';
        std::memset(at_, ' ', blanks);
        at_ += blanks;
        std::memcpy(at_, first, size);
        at_ += size;
        atLineStart_ = false;
    }

    std::string& out_;
    char* at_ = nullptr;   // where the next character goes
    char* end_ = nullptr;  // the end of the room sized so far
    bool atLineStart_ = true;
    bool finite_ = true;
};

// The size of the usual block of this shape: values in their columns, texts up to
// their field lengths. A guess to size the output once, not a limit.
std::size_t ExpectedBlockSize(const ContestFileShape& shape) {
    std::size_t size = 3 * 22 + 40;  // name, club, model and the numbers beside them
    for (const int32_t section : Sections) {
        const ContestFileShape::Section& held = shape.sections[section];
        const auto items = static_cast<std::size_t>(held.items);
        const auto judges = static_cast<std::size_t>(held.judges);
        const std::size_t itemLines = items * (KIndexWidth + judges * PointField.width + 2);
        const std::size_t sumLine = (judges + 1) * JudgeSumField.width + 2;
        const std::size_t bonusLine =
            1 + BonusField.width + MaxExtraPoints * ExtraField.width + 2 * JudgeSumField.width + 2;
        size += static_cast<std::size_t>(held.units) * (itemLines + sumLine + bonusLine);
    }
    return size + 5 * TotalField.width + 2;
}

// Keeps the file as it is on disk in the contest's history before a save replaces it; a
// failure only leaves its message in state.SaveNotice. A read-only file is not replaced,
// so nothing of it is kept.
void KeepReplacedVersion(ContestState& state, const QString& path, const std::string& newBytes) {
    if (IsReadOnlyFile(path))
        return;
    const FileRead old = ReadRegularFile(path);
    if (old.outcome != ReadOutcome::Read)
        return;
    const FileStatus kept = KeepVersion(
        state.ContestFileName,
        std::string_view(old.bytes.constData(), static_cast<std::size_t>(old.bytes.size())),
        newBytes, QDateTime::currentDateTime());
    if (!kept)
        state.SaveNotice = kept.message;
}

}  // namespace

std::string ContestFileTrailer() {
    const QString stamp = DateTimeText(QDateTime::currentDateTime(), SystemDateLocale());
    // The file is Windows-1252; a date needs no characters beyond Latin-1.
    return " QM7 - " + stamp.toLatin1().toStdString();
}

FileStatus FormatContestFile(const ContestState& state, const std::string& trailer,
                             std::string& bytes) {
    bytes.clear();
    const int count = std::clamp(state.ParticipantCount, 0, MaxParticipants);
    if (count == 0)
        return FileStatus::Success();

    const ContestFileShape shape = ContestFileShape::Of(state.Config);
    BlockWriter writer(
        bytes, static_cast<std::size_t>(count) * ExpectedBlockSize(shape) + trailer.size() + 16);
    writer.Int(count, 0);
    writer.EndLine();
    for (int n = 1; n <= count; ++n)
        VisitParticipantBlock(writer, state.Participants[n], shape);
    writer.Text(trailer);
    writer.Finish();
    if (!writer.allFinite()) {
        bytes.clear();
        return FileStatus::Failure(" Ungültiger Zahlenwert, die Datei wurde nicht gespeichert!");
    }
    return FileStatus::Success();
}

FileStatus WriteContestFile(const ContestState& state, const SaveDeviceFilter& filter) {
    if (!state.ContestFileOpen)
        return FileStatus::Failure(" Bitte Datei auswaehlen!");
    std::string bytes;
    FileStatus status = FormatContestFile(state, ContestFileTrailer(), bytes);
    if (status) {
        status = SaveFileAtomically(LocalPath(state.ContestFileName), bytes, state.ContestFileName,
                                    filter);
    }
    return status;
}

FileStatus SaveContestFile(ContestState& state, const SaveDeviceFilter& filter,
                           ContestHistory history) {
    FileStatus status = FileStatus::Failure(" Bitte Datei auswaehlen!");
    state.SaveNotice.clear();
    if (state.ContestFileOpen) {
        RecomputeForSave(state);
        std::string bytes;
        status = FormatContestFile(state, ContestFileTrailer(), bytes);
        if (state.RefreshRequest == RefreshNothing)
            state.RefreshRequest = RefreshCurrentChanged;
        const QString path = LocalPath(state.ContestFileName);
        if (status && history == ContestHistory::Keep) {
            KeepReplacedVersion(state, path, bytes);
        }
        if (status) {
            status = SaveFileAtomically(path, bytes, state.ContestFileName, filter);
        }
    }
    state.TableUnsaved = !status;
    if (status)
        ++state.FileVersion;
    return status;
}

FileStatus CreateContestFile(ContestState& state, const std::string& path) {
    if (!SaveFileAtomically(LocalPath(path), {}, path)) {
        return FileStatus::Failure(CreateErrorMessage(path));
    }
    state.ContestFileName = path;
    state.ContestFileOpen = true;
    return FileStatus::Success();
}

}  // namespace qm7
