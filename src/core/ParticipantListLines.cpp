#include "ParticipantListLines.h"

#include <algorithm>
#include <functional>

#include "TextColumns.h"

namespace qm7 {

namespace {

// The heading's columns do not line up with the participant columns; that is the list's
// known look and is kept.
constexpr const char* HeadingLines[] = {
    " Teilnehmerliste",
    " ",
    " St.Nr.     Name            Verein          Modell           Kanal",
    "------------------------------------------------------------------",
};

}  // namespace

std::string ParticipantListLine(const TParticipant& p) {
    return IntToRight(p.StartNumber, 3) + "   " + PadToWidth(p.Name, 20) + " " +
           PadToWidth(p.Club, 15) + " " + PadToWidth(p.Model, 15) + " " + IntToRight(p.Channel, 3);
}

std::vector<std::string> ParticipantListLines(const ContestState& state) {
    std::vector<std::string> lines(std::begin(HeadingLines), std::end(HeadingLines));
    const int count = std::clamp(state.ParticipantCount, 0, MaxParticipants);
    const auto appendWhere = [&](const std::function<bool(int32_t)>& listed) {
        for (int k = 1; k <= count; ++k) {
            const TParticipant& p = state.Participants[k];
            if (listed(p.StartNumber))
                lines.push_back(ParticipantListLine(p));
        }
    };
    // A negative start number would otherwise be in no group and vanish from the list.
    appendWhere([](int32_t n) { return n < 0; });
    appendWhere([](int32_t n) { return n == 0; });
    for (int32_t number = 1; number <= count; ++number)
        appendWhere([number](int32_t n) { return n == number; });
    appendWhere([count](int32_t n) { return n > count; });
    return lines;
}

}  // namespace qm7
