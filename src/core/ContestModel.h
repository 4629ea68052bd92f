// The contest in memory: participant records and table, working copy and snapshot,
// configuration, K-factor catalogues with multipliers, and the score sheet's input state.
#pragma once

#include <cstdint>
#include <string>

#include "OneBased.h"

namespace qm7 {

constexpr int MaxItems = 15;
constexpr int MaxJudges = 5;
constexpr int MaxRounds = 3;
constexpr int MaxExtraPoints = 3;
constexpr int MaxCatalogueEntries = 40;
constexpr int MaxBuildCatalogueEntries = 20;
constexpr int MaxParticipants = 50;
constexpr int MaxIdentityLength = 20;

template <typename T>
using PerItem = OneBased<T, MaxItems>;
template <typename T>
using PerJudge = OneBased<T, MaxJudges>;
template <typename T>
using PerRound = OneBased<T, MaxRounds>;
template <typename T>
using PerExtra = OneBased<T, MaxExtraPoints>;
template <typename T>
using PerEntry = OneBased<T, MaxCatalogueEntries>;

struct TParticipant {
    std::string Name;
    std::string Club;
    int32_t StartNumber = 0;
    std::string Model;
    int32_t Channel = 0;
    int32_t Noise = 0;

    PerItem<PerJudge<double>> BuildPoints;
    PerItem<PerJudge<PerRound<double>>> CompulsoryPoints;
    PerItem<PerJudge<PerRound<double>>> FreePoints;

    PerExtra<double> BuildExtraPoints;
    double BuildBonus = 0;
    bool BuildBonusFlag = false;
    PerItem<int32_t> BuildKIndex;
    double BuildExtraSum = 0;
    PerJudge<double> BuildJudgeSums;

    PerExtra<PerRound<double>> CompulsoryExtraPoints;
    PerRound<double> CompulsoryBonus;
    PerRound<bool> CompulsoryBonusFlag;
    PerItem<PerRound<int32_t>> CompulsoryKIndex;
    PerRound<double> CompulsoryExtraSum;
    PerJudge<PerRound<double>> CompulsoryJudgeSums;

    PerExtra<PerRound<double>> FreeExtraPoints;
    PerRound<double> FreeBonus;
    PerRound<bool> FreeBonusFlag;
    PerItem<PerRound<int32_t>> FreeKIndex;
    PerRound<double> FreeExtraSum;
    PerJudge<PerRound<double>> FreeJudgeSums;

    double BuildScore = 0;
    double BuildTotal = 0;
    double CompulsoryTotal = 0;
    double FreeTotal = 0;
    double FlightTotal = 0;
    PerRound<double> CompulsoryRoundScore;
    PerRound<double> FreeRoundScore;
    PerRound<double> CompulsoryRoundTotal;
    PerRound<double> FreeRoundTotal;
    double OverallTotal = 0;
    int32_t OverallPlace = 0;
    int32_t BuildPlace = 0;
    int32_t CompulsoryPlace = 0;
    int32_t FreePlace = 0;
    int32_t FlightPlace = 0;

    PerJudge<double> ShownJudgeSums;
    int32_t ShownLowJudge = 0;
    int32_t ShownHighJudge = 0;
    double ShownExtraSum = 0;

    bool operator==(const TParticipant&) const = default;
};

struct TContestConfig {
    int32_t BuildEnabled = 0;
    int32_t BuildItems = 0;
    int32_t BuildJudges = 0;
    int32_t BuildBonusPercent = 0;
    int32_t BuildExtraEnabled = 0;
    std::string BuildTitle;
    std::string BuildShortName;

    int32_t CompulsoryRounds = 0;
    int32_t CompulsoryItems = 0;
    int32_t CompulsoryJudges = 0;
    int32_t CompulsoryBonusPercent = 0;
    int32_t CompulsoryExtraEnabled = 0;
    std::string CompulsoryTitle;
    std::string CompulsoryShortName;

    int32_t FreeRounds = 0;
    int32_t FreeItems = 0;
    int32_t FreeJudges = 0;
    int32_t FreeBonusPercent = 0;
    int32_t FreeExtraEnabled = 0;
    std::string FreeTitle;
    std::string FreeShortName;

    PerItem<int32_t> BuildDefaultK;
    PerItem<int32_t> CompulsoryDefaultK;
    PerItem<int32_t> FreeDefaultK;

    bool operator==(const TContestConfig&) const = default;
};

using Tb_name = PerEntry<std::string>;

struct TKFactorCatalogue {
    PerEntry<int32_t> Numbers;
    PerEntry<double> KValues;
    Tb_name Names;
    int32_t Count = 0;

    // K value of an entry; an index outside 1..40 counts as 0.
    double KValueOf(int32_t index) const {
        return PerEntry<double>::InRange(index) ? KValues[index] : 0.0;
    }

    bool operator==(const TKFactorCatalogue&) const = default;
};

// Sections of the score sheet.
enum : int32_t { SectionBuild = 1, SectionCompulsory = 2, SectionFree = 3 };

struct TInput {
    int32_t Section = 0;
    int32_t Round = 1;
    int32_t CompulsoryRoundsFlown = 1;
    int32_t FreeRoundsFlown = 0;
    int32_t Judges = 0;
    int32_t Items = 0;
    int32_t BonusPercent = 0;
    int32_t ExtraEnabled = 0;
    PerEntry<int32_t> Numbers;
    Tb_name Names;
    PerEntry<double> KValues;
};

// What the display timer of the main window has to refresh.
enum : int32_t {
    RefreshNothing = 0,
    RefreshParticipantAdded = 1,
    RefreshCurrentChanged = 2,
    RefreshTableReloaded = 3,
};

// The program's whole shared state; created once and handed by reference.
struct ContestState {
    TContestConfig Config;

    TKFactorCatalogue BuildCatalogue;
    TKFactorCatalogue CompulsoryCatalogue;
    TKFactorCatalogue FreeCatalogue;
    double BuildMultiplier = 1.0;
    double CompulsoryMultiplier = 1.0;
    double FreeMultiplier = 1.0;
    double RoundMultiplier = 1.0;
    bool CataloguesLoaded = false;

    OneBased<TParticipant, MaxParticipants> Participants;
    int32_t ParticipantCount = 0;
    int32_t CurrentNumber = 0;
    TParticipant CurrentParticipant;
    TParticipant SavedParticipant;

    TInput SheetInput;

    std::string ContestFileName;  // full path, in the file system's own encoding
    bool ContestFileOpen = false;

    int32_t RefreshRequest = RefreshNothing;
    bool NameChanged = false;
};

// Creates the table, the working copy and the snapshot, all zero-filled.
void AllocateParticipants(ContestState& state);

// Fills the working copy with a new participant's record.
void SetDefaultParticipant(ContestState& state);

// Copies the selected participant into the working copy (nothing when none is selected).
void LoadCurrentParticipant(ContestState& state);

// True when two records hold the same entries of the score sheet: points, extra points,
// bonus flags and catalogue entry numbers (identity, sums, totals and placings are not
// compared).
bool SameSheetEntries(const TParticipant& a, const TParticipant& b);

// Cuts an identity text to the 20 characters a record holds.
std::string CutIdentity(const std::string& text);

}  // namespace qm7
