// Rewriting the contest file from the participant table, and creating a new one.
#include <QDate>
#include <QFile>
#include <QLocale>
#include <QTime>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "ContestFile.h"
#include "ContestFileLayout.h"
#include "DateTimeText.h"
#include "FileAccess.h"
#include "ScoreComputation.h"
#include "TextColumns.h"
#include "WriterThread.h"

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

    // A block written before, copied as it stands.
    void Block(std::string_view text) {
        Room(text.size());
        std::memcpy(at_, text.data(), text.size());
        at_ += text.size();
        atLineStart_ = true;
    }
    // Where the next character goes, counted from the start of the output.
    std::size_t Position() const { return static_cast<std::size_t>(at_ - out_.data()); }
    // The text written since position.
    std::string_view Since(std::size_t position) const {
        return {out_.data() + position, Position() - position};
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

// The blocks of the file written last, each with the record it was written from. A save
// copies the block of every participant whose record is unchanged instead of formatting
// it again: equal values give the same text, so the bytes are the same. Units are
// compared whole, values beyond the file's shape included, which can only cost a block
// written anew.
class LastBlocks {
public:
    // Forgets every block when the shape of the file differs from the last one.
    void Expect(const ContestFileShape& shape) {
        if (!SameShape(shape, shape_)) {
            blocks_.clear();
            shape_ = shape;
        }
    }
    const std::string* Find(int number, const TParticipant& record) const {
        const auto n = static_cast<std::size_t>(number);
        if (n >= blocks_.size() || !blocks_[n].valid || !SameBlockValues(blocks_[n].record, record))
            return nullptr;
        return &blocks_[n].text;
    }
    void Keep(int number, const TParticipant& record, std::string_view text) {
        const auto n = static_cast<std::size_t>(number);
        if (n >= blocks_.size())
            blocks_.resize(n + 1);
        Entry& entry = blocks_[n];
        entry.valid = false;  // a copy that throws leaves no half-kept block
        entry.record = record;
        entry.text.assign(text);
        entry.valid = true;
    }
    void Forget(int number) {
        const auto n = static_cast<std::size_t>(number);
        if (n < blocks_.size())
            blocks_[n].valid = false;
    }

private:
    struct Entry {
        bool valid = false;
        TParticipant record;
        std::string text;
    };
    static bool SameShape(const ContestFileShape& a, const ContestFileShape& b) {
        for (const int32_t section : Sections) {
            const ContestFileShape::Section& x = a.sections[section];
            const ContestFileShape::Section& y = b.sections[section];
            if (x.units != y.units || x.items != y.items || x.judges != y.judges)
                return false;
        }
        return true;
    }

    ContestFileShape shape_;
    std::vector<Entry> blocks_;
};

LastBlocks& TheLastBlocks() {
    thread_local LastBlocks blocks;
    return blocks;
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
    LastBlocks& last = TheLastBlocks();
    last.Expect(shape);
    for (int n = 1; n <= count; ++n) {
        const TParticipant& record = state.Participants[n];
        if (const std::string* block = last.Find(n, record)) {
            writer.Block(*block);
            continue;
        }
        const bool finiteBefore = writer.allFinite();
        const std::size_t start = writer.Position();
        VisitParticipantBlock(writer, record, shape);
        if (finiteBefore && writer.allFinite())
            last.Keep(n, record, writer.Since(start));
        else
            last.Forget(n);
    }
    writer.Text(trailer);
    writer.Finish();
    if (!writer.allFinite()) {
        bytes.clear();
        return FileStatus::Failure(" Ungültiger Zahlenwert, die Datei wurde nicht gespeichert!");
    }
    return FileStatus::Success();
}

namespace {

// What a save does before the write: the table recomputed, the text formatted and the
// window asked to show the working copy again.
FileStatus PrepareSave(ContestState& state, std::string& bytes) {
    if (!state.ContestFileOpen)
        return FileStatus::Failure(" Bitte Datei auswaehlen!");
    RecomputeForSave(state);
    const FileStatus formatted = FormatContestFile(state, ContestFileTrailer(), bytes);
    if (state.RefreshRequest == RefreshNothing)
        state.RefreshRequest = RefreshCurrentChanged;
    return formatted;
}

}  // namespace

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

FileStatus SaveContestFile(ContestState& state, const SaveDeviceFilter& filter) {
    std::string bytes;
    FileStatus status = PrepareSave(state, bytes);
    if (status) {
        status = SaveFileAtomically(LocalPath(state.ContestFileName), bytes, state.ContestFileName,
                                    filter);
    }
    state.TableUnsaved = !status;
    return status;
}

ContestFileSaving StartSavingContestFile(ContestState& state) {
    // Unsaved until the write is known to have succeeded.
    state.TableUnsaved = true;
    std::string bytes;
    FileStatus prepared = PrepareSave(state, bytes);
    if (!prepared)
        return ContestFileSaving(std::move(prepared));
    // The writing thread gets its own copies: the table may change while it writes.
    return ContestFileSaving(
        RunOnWriterThread(
            [path = LocalPath(state.ContestFileName), name = state.ContestFileName,
             bytes = std::move(bytes)]() { return SaveFileAtomically(path, bytes, name); }),
        state.TableUnsaved);
}

ContestFileSaving::ContestFileSaving(ContestFileSaving&& other) noexcept
    : outcome_(std::move(other.outcome_)),
      writing_(std::move(other.writing_)),
      unsaved_(std::exchange(other.unsaved_, nullptr)) {}

ContestFileSaving& ContestFileSaving::operator=(ContestFileSaving&& other) {
    if (this != &other) {
        if (writing_.valid())
            writing_.wait();
        outcome_ = std::move(other.outcome_);
        writing_ = std::move(other.writing_);
        unsaved_ = std::exchange(other.unsaved_, nullptr);
    }
    return *this;
}

ContestFileSaving::~ContestFileSaving() {
    if (writing_.valid())
        writing_.wait();
}

FileStatus ContestFileSaving::finish() {
    if (writing_.valid())
        outcome_ = writing_.get();
    if (unsaved_ != nullptr)
        *unsaved_ = !outcome_;
    return outcome_;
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
