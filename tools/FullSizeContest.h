// The largest contest the program holds, for the benchmark and the tests: 50 participants,
// 15 items, 5 judges, build judging, 3 compulsory and 3 free rounds, bonus and extra
// points everywhere. Points in halves from a fixed seed, so the same contest comes out
// every time. Also the texts of its qm7.ini and catalogue files, for a program started
// on it.
#pragma once

#include <random>
#include <string>

#include "ContestModel.h"

namespace qm7::fullsize {

inline void SetConfiguration(TContestConfig& c) {
    c.Build.Rounds = 1;
    c.Build.Items = MaxItems;
    c.Build.Judges = MaxJudges;
    c.Build.BonusPercent = 10;
    c.Build.ExtraEnabled = 1;
    c.Build.Title = "Baubewertung";
    c.Build.ShortName = "Bau";
    c.Compulsory.Rounds = MaxRounds;
    c.Compulsory.Items = MaxItems;
    c.Compulsory.Judges = MaxJudges;
    c.Compulsory.BonusPercent = 5;
    c.Compulsory.ExtraEnabled = 1;
    c.Compulsory.Title = "Pflicht";
    c.Compulsory.ShortName = "Pflicht";
    c.Free.Rounds = MaxRounds;
    c.Free.Items = MaxItems;
    c.Free.Judges = MaxJudges;
    c.Free.BonusPercent = 5;
    c.Free.ExtraEnabled = 1;
    c.Free.Title = "K\xFCr";
    c.Free.ShortName = "K\xFCr";
    for (int i = 1; i <= MaxItems; ++i) {
        c.Build.DefaultK[i] = 1 + (i - 1) % MaxBuildCatalogueEntries;
        c.Compulsory.DefaultK[i] = i;
        c.Free.DefaultK[i] = 15 + i;
    }
}

// qm7.ini of the configuration above (Windows-1252, line feeds).
inline std::string ConfigText() {
    std::string buildK, compulsoryK, freeK;
    for (int i = 1; i <= MaxItems; ++i) {
        const std::string blank = i > 1 ? " " : "";
        buildK += blank + std::to_string(1 + (i - 1) % MaxBuildCatalogueEntries);
        compulsoryK += blank + std::to_string(i);
        freeK += blank + std::to_string(15 + i);
    }
    return "Gro\xDF"
           "wettbewerb\nBaubewertung\n1 15 5 10 1 Bau\nPflicht\n3 15 5 5 1 Pflicht\n"
           "K\xFCr\n3 15 5 5 1 K\xFCr\n" +
           buildK + "\n" + compulsoryK + "\n" + freeK + "\n";
}

inline double KValueOf(int entry) {
    return 5 + entry % 11;
}

inline void SetCatalogues(ContestState& state) {
    for (TKFactorCatalogue* catalogue :
         {&state.BuildCatalogue, &state.CompulsoryCatalogue, &state.FreeCatalogue}) {
        catalogue->Count = MaxCatalogueEntries;
        for (int e = 1; e <= MaxCatalogueEntries; ++e) {
            catalogue->Numbers[e] = e;
            catalogue->KValues[e] = KValueOf(e);
            catalogue->Names[e] = "Figur " + std::to_string(e);
        }
    }
    state.BuildCatalogue.Count = MaxBuildCatalogueEntries;
    state.CataloguesLoaded = true;
}

// bau_koeff.ini (entries 1..20) or flug_koeff.ini (entries 1..40), multipliers 1.0.
inline std::string CatalogueText(bool build) {
    std::string text = build ? "Bau-Koeffizienten\n1.0\n" : "Flug-Koeffizienten\n1.0 1.0\n";
    const int count = build ? MaxBuildCatalogueEntries : MaxCatalogueEntries;
    for (int e = 1; e <= count; ++e) {
        text += std::to_string(e) + " " + std::to_string(static_cast<int>(KValueOf(e))) +
                " Figur " + std::to_string(e) + "\n";
    }
    return text;
}

inline double Point(std::mt19937& engine) {
    return 0.5 * static_cast<double>(engine() % 21);
}

inline void FillParticipant(TParticipant& p, int n, std::mt19937& engine) {
    p.Name = "Teilnehmer " + std::to_string(n) + " M\xFCller";
    p.Club = "MFC H\xFClben";
    p.StartNumber = n;
    p.Model = "Fieseler Storch";
    p.Channel = 60 + n % 20;
    p.Noise = 80;
    for (int i = 1; i <= MaxItems; ++i) {
        p.Build.KIndex[i] = 1 + (i - 1) % MaxBuildCatalogueEntries;
        for (int j = 1; j <= MaxJudges; ++j)
            p.Build.Points[i][j] = Point(engine);
        for (int s = 1; s <= MaxRounds; ++s) {
            p.Compulsory[s].KIndex[i] = i;
            p.Free[s].KIndex[i] = 15 + i;
            for (int j = 1; j <= MaxJudges; ++j) {
                p.Compulsory[s].Points[i][j] = Point(engine);
                p.Free[s].Points[i][j] = Point(engine);
            }
        }
    }
    p.Build.BonusFlag = n % 2 == 0;
    p.Build.ExtraPoints[1] = 1.5;
    for (int s = 1; s <= MaxRounds; ++s) {
        p.Compulsory[s].BonusFlag = n % 3 == 0;
        p.Free[s].BonusFlag = n % 3 != 0;
        p.Compulsory[s].ExtraPoints[2] = 0.5;
        p.Free[s].ExtraPoints[3] = 1.0;
    }
}

// Fills the table with the 50 participants and selects the first.
inline void FillParticipants(ContestState& state) {
    std::mt19937 engine(50);
    state.ParticipantCount = 0;
    for (int n = 1; n <= MaxParticipants; ++n)
        FillParticipant(state.Participants[++state.ParticipantCount], n, engine);
    state.CurrentNumber = 1;
}

// The whole full-size contest in a fresh state: configuration, catalogues, all three
// compulsory and free rounds counted, the 50 participants.
inline void MakeContest(ContestState& state) {
    AllocateParticipants(state);
    SetConfiguration(state.Config);
    SetCatalogues(state);
    state.SheetInput.CompulsoryRoundsFlown = 3;
    state.SheetInput.FreeRoundsFlown = 3;
    FillParticipants(state);
}

}  // namespace qm7::fullsize
