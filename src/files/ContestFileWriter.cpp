// Rewriting the contest file from the participant table, and creating a new one.
#include <QDate>
#include <QFile>
#include <QLocale>
#include <QTime>
#include <cmath>
#include <cstring>
#include <memory>

#include "ContestFile.h"
#include "ContestFileLayout.h"
#include "DateTimeText.h"
#include "FileAccess.h"
#include "ScoreComputation.h"
#include "TextColumns.h"

namespace qm7 {

namespace {

// Appends the values of a block in their columns, right-aligned; a value whose rounding
// adds a digit (9.95 -> "10.0") takes no more room than its text needs. A value that is
// not the first of its line and fills its column (or more) gets one blank before it, so
// that two values never run together.
class BlockWriter {
public:
    explicit BlockWriter(std::string& out) : out_(out) { field_.reserve(64); }

    // A text is a line of its own; line ends within it would break the file's lines.
    void Text(const std::string& text) {
        for (char c : text)
            out_ += (c == '\r' || c == '\n') ? ' ' : c;
        EndLine();
    }
    void Int(int32_t value, int width) {
        field_.clear();
        AppendIntToRight(field_, value, width);
        Append(width);
    }
    void Real(double value, RealField field) {
        if (!std::isfinite(value))
            finite_ = false;
        // The usual value goes from one buffer into the file in one piece, its blanks
        // and separating blank in front.
        char buffer[ShortFixedCapacity + 16];
        char* const end = buffer + sizeof buffer;
        if (char* first = WriteShortFixed(end, value, field.decimals);
            first && field.width >= 0 && field.width <= 15) {
            char* const fieldStart = end - field.width;
            if (first > fieldStart) {
                std::memset(fieldStart, ' ', static_cast<std::size_t>(first - fieldStart));
                first = fieldStart;
            } else if (!atLineStart_) {
                *--first = ' ';
            }
            out_.append(first, static_cast<std::size_t>(end - first));
            atLineStart_ = false;
            return;
        }
        field_.clear();
        AppendFixed(field_, value, field.decimals);
        Append(field.width);
    }
    void Flag(bool flag) {
        out_ += flag ? 'T' : 'F';
        atLineStart_ = false;
    }
    void EndLine() {
        out_ += "\r\n";
        atLineStart_ = true;
    }

    bool allFinite() const { return finite_; }

private:
    // Appends the text in field_ right-aligned in width characters.
    void Append(int width) {
        const std::size_t w = width > 0 ? static_cast<std::size_t>(width) : 0;
        const std::size_t blanks = field_.size() < w ? w - field_.size() : 0;
        if (!atLineStart_ && blanks == 0 && (field_.empty() || field_.front() != ' '))
            out_ += ' ';
        out_.append(blanks, ' ');
        out_ += field_;
        atLineStart_ = false;
    }

    std::string& out_;
    std::string field_;  // the value being written, reused for every field
    bool atLineStart_ = true;
    bool finite_ = true;
};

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
    // A full block is at most about 7 KB; reserve once for the whole file.
    bytes.reserve(static_cast<std::size_t>(count) * 8192 + 64);
    BlockWriter writer(bytes);
    writer.Int(count, 0);
    writer.EndLine();
    for (int n = 1; n <= count; ++n)
        VisitParticipantBlock(writer, state.Participants[n], shape);
    writer.Text(trailer);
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

FileStatus SaveContestFile(ContestState& state, const SaveDeviceFilter& filter) {
    if (!state.ContestFileOpen)
        return FileStatus::Failure(" Bitte Datei auswaehlen!");
    RecomputeForSave(state);
    const FileStatus status = WriteContestFile(state, filter);
    if (state.RefreshRequest == RefreshNothing)
        state.RefreshRequest = RefreshCurrentChanged;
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
