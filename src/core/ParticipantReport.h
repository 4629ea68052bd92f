// A participant's score report: identity, every item of the build judging and of the
// counted compulsory and free rounds with each judge's points, the judges' sums, bonus,
// extra points, round results, section totals, overall total and placings. Two forms:
// the lines of the result list window and the rows of the printed page. Pure functions
// of the state; texts are Windows-1252 bytes.
#pragma once

#include <string>
#include <vector>

#include "ContestModel.h"

namespace qm7 {

// The result list window's caption over the report: "Ergebnis von <Name>...".
std::string ParticipantReportCaption(const TParticipant& p);

// The report as lines of the result list window, built from p as it is (nothing is
// computed); the configuration, catalogues and counted rounds come from state.
std::vector<std::string> ParticipantReportLines(const ContestState& state, const TParticipant& p);

// The report as rows of the printed page, the first under the page header: row k lies
// k line steps below the first. An empty text is an empty row.
std::vector<std::string> PrintedReportRows(const ContestState& state, const TParticipant& p);

}  // namespace qm7
