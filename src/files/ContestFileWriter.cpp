// Rewriting the contest file from the participant table, and creating a new one.
#include <QDate>
#include <QFile>
#include <QLocale>
#include <QTime>
#include <cmath>
#include <memory>

#include "ContestFile.h"
#include "ContestFileLayout.h"
#include "DateTimeText.h"
#include "FileAccess.h"
#include "ScoreComputation.h"
#include "TextColumns.h"

namespace qm7 {

namespace {

// The file's columns right-align the text written, so a value whose rounding adds a digit
// (9.95 -> "10.0") takes no more room than the text needs.
std::string RightAligned(const std::string& text, int width) {
    const auto w = static_cast<std::size_t>(width);
    return text.size() >= w ? text : std::string(w - text.size(), ' ') + text;
}

// Appends the values of a block in their columns. A value that is not the first of its
// line and fills its column (or more) gets one blank before it, so that two values
// never run together.
class BlockWriter {
public:
    explicit BlockWriter(std::string& out) : out_(out) {}

    // A text is a line of its own; line ends within it would break the file's lines.
    void Text(const std::string& text) {
        for (char c : text)
            out_ += (c == '\r' || c == '\n') ? ' ' : c;
        EndLine();
    }
    void Int(int32_t value, int width) { Append(IntToRight(value, width)); }
    void Real(double value, RealField field) {
        if (!std::isfinite(value))
            finite_ = false;
        Append(RightAligned(FormatFixed(value, field.decimals), field.width));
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
    void Append(const std::string& field) {
        if (!atLineStart_ && (field.empty() || field.front() != ' '))
            out_ += ' ';
        out_ += field;
        atLineStart_ = false;
    }

    std::string& out_;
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
