/*
 * Reads the contests one after another and reduces each to its placings in the wanted ranking.
 * Notices gather in season.notices, which ReadContestWithSettings is given as well; ok is set only
 * after the last contest has been read. An empty list of files gives a successful season without
 * contests.
 */
#include "CupSeason.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <memory>

#include "ContestLoading.h"
#include "ContestModel.h"
#include "FileAccess.h"
#include "RankingTables.h"
#include "Windows1252Text.h"

namespace qm7 {

std::string CupContestTitle(const std::string& contestFile) {
    const QFileInfo info(LocalPath(contestFile));
    const QString title = info.absoluteDir().dirName() + QLatin1Char('/') + info.fileName();
    // A title that has no Windows-1252 form falls back to Latin-1, where characters outside that
    // set are lost.
    return ToWindows1252(title).value_or(title.toLatin1().toStdString());
}

CupSeasonRead ReadCupSeason(const std::vector<std::string>& contestFiles, RankingKind kind) {
    CupSeasonRead season;
    for (const std::string& contest : contestFiles) {
        const QFileInfo info(LocalPath(contest));
        const std::unique_ptr<ContestState> state =
            ReadContestWithSettings(info.absolutePath(), contest, std::nullopt, season.notices);
        if (!state) {
            season.notices.push_back(" Die Cup-Wertung braucht jeden Wettbewerb; " + contest +
                                     " konnte nicht gelesen werden.");
            // Drops the contests read so far, so that a caller cannot rank a partial season.
            season.contests.clear();
            return season;
        }
        const std::vector<RankingKind> held = HeldRankings(state->Config);
        // A contest without the ranking is no failure: it adds a notice and stays in the season.
        if (std::find(held.begin(), held.end(), kind) == held.end()) {
            season.notices.push_back(" Hinweis: " + contest + " hat keine " +
                                     Windows1252ToUtf8(RankingFileTitle(kind)) +
                                     "; dort bekommt niemand Punkte.");
        }
        season.contests.push_back(CupContestOf(*state, kind, CupContestTitle(contest)));
    }
    season.ok = true;
    return season;
}

}  // namespace qm7
