// A small contest for the judges' analysis and the firmness of placings: every section
// with the given judges and items, K value 1 everywhere, one counted round of each
// flight section, and participants whose points are set judge by judge.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>

#include "ContestModel.h"

namespace qm7::testing {

inline std::unique_ptr<ContestState> MakePanel(int judges, int items, bool flights = false) {
    auto state = std::make_unique<ContestState>();
    AllocateParticipants(*state);
    TContestConfig& c = state->Config;
    for (TSectionConfig* s : {&c.Build, &c.Compulsory, &c.Free}) {
        s->Rounds = 1;
        s->Items = items;
        s->Judges = judges;
    }
    if (!flights)
        c.Compulsory.Rounds = c.Free.Rounds = 0;
    c.Build.ShortName = "Bau";
    c.Compulsory.ShortName = "Pflicht";
    c.Free.ShortName = "K\xFCr";
    for (TKFactorCatalogue* k :
         {&state->BuildCatalogue, &state->CompulsoryCatalogue, &state->FreeCatalogue}) {
        k->KValues.Fill(1.0);
        k->Count = MaxCatalogueEntries;
    }
    state->CataloguesLoaded = true;
    state->SheetInput.CompulsoryRoundsFlown = 1;
    state->SheetInput.FreeRoundsFlown = 1;
    return state;
}

// Adds a participant whose judges give these points to every item of the build judging
// (and of the first compulsory and free round); returns it.
inline TParticipant& AddJudged(ContestState& state, const std::string& name,
                               std::initializer_list<double> judgePoints) {
    TParticipant& p = state.Participants[++state.ParticipantCount];
    p.Name = name;
    p.Club = "MFC " + name;
    p.Model = "Modell";
    for (const int32_t section : Sections) {
        TJudgedUnit& u = p.Unit(section, 1);
        for (int i = 1; i <= MaxItems; ++i) {
            u.KIndex[i] = 1;
            int j = 1;
            for (const double points : judgePoints)
                u.Points[i][j++] = points;
        }
    }
    return p;
}

}  // namespace qm7::testing
