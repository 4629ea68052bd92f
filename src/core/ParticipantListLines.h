// The participant list: the result window's caption, its four heading lines and one
// line per participant (start number, name, club, model, channel), ordered by start
// number. A pure function of the table; texts are Windows-1252 bytes.
#pragma once

#include <string>
#include <vector>

#include "ContestModel.h"

namespace qm7 {

inline constexpr const char* ParticipantListCaption = "Teilnehmerliste..";

// One participant's line: start number right-aligned in 3, three blanks, name in 20,
// a blank, club in 15, a blank, model in 15, a blank, channel right-aligned in 3.
// A wider number takes the room it needs and shifts the rest of the line.
std::string ParticipantListLine(const TParticipant& p);

// The heading lines, then the participants: negative start numbers first, then start
// number 0, then 1 up to the participant count, then the greater ones; each group in
// table order, so equal numbers keep their table order.
std::vector<std::string> ParticipantListLines(const ContestState& state);

}  // namespace qm7
