// The contest in memory: participant records and table, working copy and snapshot,
// configuration, K-factor catalogues with multipliers, and the score sheet's input state.
#pragma once

#include <algorithm>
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
// Points and extra points beyond this magnitude are errors, typed on the sheet or read
// from a file: far above any real score, and small enough that no sum of them alone
// can overflow.
constexpr double LargestPointValue = 1e6;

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

// Sections of the score sheet.
enum : int32_t { SectionBuild = 1, SectionCompulsory = 2, SectionFree = 3 };

// The sections in the order the program walks them.
inline constexpr int32_t Sections[] = {SectionBuild, SectionCompulsory, SectionFree};

// What the rules compute together for the build judging or for one compulsory or free
// round. A flat name of the rules maps onto it as CompulsoryJudgeSums[j][s] ->
// Compulsory[s].JudgeSums[j], CompulsoryPoints[i][j][s] -> Compulsory[s].Points[i][j],
// CompulsoryRoundScore[s] -> Compulsory[s].Score, CompulsoryRoundTotal[s] ->
// Compulsory[s].Result; the build judging's BuildTotal is Build.Result.
struct TJudgedUnit {
    PerItem<PerJudge<double>> Points;
    PerItem<int32_t> KIndex;
    bool BonusFlag = false;
    PerExtra<double> ExtraPoints;

    PerJudge<double> JudgeSums;  // dropped judges negated
    double Score = 0;
    double Bonus = 0;
    double ExtraSum = 0;
    double Result = 0;  // score, bonus and extra points (a round: times the round multiplier)

    bool operator==(const TJudgedUnit&) const = default;
};

struct TParticipant {
    std::string Name;
    std::string Club;
    int32_t StartNumber = 0;
    std::string Model;
    int32_t Channel = 0;
    int32_t Noise = 0;

    TJudgedUnit Build;
    PerRound<TJudgedUnit> Compulsory;
    PerRound<TJudgedUnit> Free;

    double CompulsoryTotal = 0;
    double FreeTotal = 0;
    double FlightTotal = 0;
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

    // The unit of a section and round: the build judging (any round), or the round
    // (1..3) of the compulsory or free section.
    TJudgedUnit& Unit(int32_t section, int32_t round) {
        if (section == SectionCompulsory || section == SectionFree)
            return (section == SectionCompulsory ? Compulsory : Free)[round];
        return Build;
    }
    const TJudgedUnit& Unit(int32_t section, int32_t round) const {
        return const_cast<TParticipant&>(*this).Unit(section, round);
    }
    // The section's total, what its ranking places by: the build judging's result, the
    // compulsory or free rounds' total.
    double SectionTotal(int32_t section) const {
        if (section == SectionCompulsory || section == SectionFree)
            return section == SectionCompulsory ? CompulsoryTotal : FreeTotal;
        return Build.Result;
    }

    bool operator==(const TParticipant&) const = default;
};

// How many units a record holds for a section: the build judging one, a flight section
// one per round.
constexpr int UnitsOf(int32_t section) {
    return section == SectionBuild ? 1 : MaxRounds;
}

// The configuration of one section.
struct TSectionConfig {
    int32_t Rounds = 0;  // the build judging: held when above 0; a flight section: its rounds
    int32_t Items = 0;
    int32_t Judges = 0;
    int32_t BonusPercent = 0;
    int32_t ExtraEnabled = 0;
    std::string Title;
    std::string ShortName;
    PerItem<int32_t> DefaultK;

    // The item and judge counts held to the record's ranges.
    int32_t ItemCount() const { return std::clamp(Items, 0, MaxItems); }
    int32_t JudgeCount() const { return std::clamp(Judges, 0, MaxJudges); }

    // The units the section holds: the build judging one when held, a flight section its
    // rounds.
    int32_t HeldUnits(int32_t section) const {
        return section == SectionBuild ? (Rounds > 0 ? 1 : 0) : Rounds;
    }

    bool operator==(const TSectionConfig&) const = default;
};

struct TContestConfig {
    std::string Description;  // the first line's free text, "Bezeichnung des Wettbewerbs"
    TSectionConfig Build;
    TSectionConfig Compulsory;
    TSectionConfig Free;

    // The configuration of a section; for no section (0) an empty one.
    const TSectionConfig& Section(int32_t section) const {
        static const TSectionConfig none;
        if (section == SectionBuild)
            return Build;
        if (section == SectionCompulsory)
            return Compulsory;
        return section == SectionFree ? Free : none;
    }
    // The configuration of a section (1..3) to change.
    TSectionConfig& WritableSection(int32_t section) {
        if (section == SectionCompulsory || section == SectionFree)
            return section == SectionCompulsory ? Compulsory : Free;
        return Build;
    }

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

    // The rounds of a flight section chosen to count, as set; 0 for the build judging.
    int32_t RoundsFlown(int32_t section) const {
        if (section == SectionCompulsory || section == SectionFree)
            return section == SectionCompulsory ? CompulsoryRoundsFlown : FreeRoundsFlown;
        return 0;
    }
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
    // The table holds changes that no save has brought to the file yet (the last save
    // failed); set by the contest file's saves, cleared by a save or load that succeeds.
    bool TableUnsaved = false;
    // What the last save of the contest file has to tell besides its own outcome (UTF-8):
    // the history could not be kept. Every save sets or clears it.
    std::string SaveNotice;

    int32_t RefreshRequest = RefreshNothing;
    bool NameChanged = false;
    // Counts the changes of the table that reached the contest file or came from it: every
    // save and every load that succeeds adds one. The results board follows it.
    int64_t FileVersion = 0;
};

// The K-factor catalogue of a section and the multiplier of its K values.
struct SectionCatalogue {
    const TKFactorCatalogue& Catalogue;
    double Multiplier;
};
SectionCatalogue CatalogueOf(const ContestState& state, int32_t section);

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
