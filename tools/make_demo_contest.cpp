// Makes the demo contest "demo.dat": twelve participants of a club championship with the
// points of the build judging, three compulsory and two free rounds, written through the
// program's own writer with the catalogues loaded, so every derived value is consistent.
// The points come from a fixed seed, so the same file (apart from the trailer's date and
// time) comes out every time.
//
//   cmake --build build --target make_demo_contest
//   LANG=de_DE.UTF-8 build/tools/make_demo_contest examples/demo
//
// The directory must hold the demo's qm7.ini, bau_koeff.ini and flug_koeff.ini; the
// contest is written as demo.dat into it, computed with all rounds counted (3 and 2).
// The German locale gives the trailer line its German date.
#include <QDir>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "ContestConfigReader.h"
#include "ContestFile.h"
#include "KFactorCatalogueReader.h"
#include "ScoreComputation.h"

namespace {

using namespace qm7;

struct Person {
    const char* name;  // UTF-8 here, Windows-1252 in the file
    const char* club;
    int startNumber;
    const char* model;
    int channel;
    int noise;
    double flyingSkill;   // typical point of a manoeuvre
    double buildSkill;    // typical point of a build item
    bool builtFromPlans;  // build bonus
};

const Person People[] = {
    {"Jürgen Weiß", "MFC Hülben", 2, "Bücker Bü 131", 61, 81, 7.5, 8.0, true},
    {"Monika Hölzl", "LSV Schwäbisch Hall", 4, "Piper J-3 Cub", 63, 78, 6.5, 7.0, false},
    {"Klaus Schröder", "MSG Überlingen", 5, "Fieseler Storch", 65, 80, 8.0, 8.5, true},
    {"Stefan Krüger", "FMC Höchstädt", 7, "Spitfire Mk IX", 67, 84, 7.0, 6.5, false},
    {"Petra Vogt", "MFC Hülben", 8, "Klemm Kl 35", 69, 79, 6.0, 7.5, true},
    {"Andreas Maier", "MFV Kaufbeuren", 10, "Focke-Wulf Fw 190", 71, 86, 7.5, 7.0, false},
    {"Günter Böhm", "MSG Überlingen", 11, "Dornier Do 27", 73, 82, 5.5, 6.0, true},
    {"Sabine Fuchs", "LSV Schwäbisch Hall", 13, "de Havilland Beaver", 75, 80, 7.0, 8.0, false},
    {"Thomas Ländle", "MFV Kaufbeuren", 14, "Bölkow Bo 209 Monsun", 77, 83, 6.5, 6.5, true},
    {"Martin Groß", "FMC Höchstädt", 16, "Zlin Z-526", 79, 85, 8.5, 7.5, false},
    {"Heike Neumann", "MFC Hülben", 17, "Tiger Moth DH 82", 80, 77, 6.0, 8.5, true},
    {"Uwe Schäfer", "MSG Überlingen", 19, "Fokker Dr.I", 62, 81, 5.0, 7.0, false},
};

// The program's texts are Windows-1252; the letters used here all lie in Latin-1.
std::string Cp1252(const char* utf8) {
    return CutIdentity(QString::fromUtf8(utf8).toLatin1().toStdString());
}

class Dice {
public:
    explicit Dice(uint32_t seed) : engine_(seed) {}
    // 0..n-1 straight from the engine, the same on every platform.
    int Below(int n) { return static_cast<int>(engine_() % static_cast<uint32_t>(n)); }
    // A step of 0.5 between -steps/2 and +steps/2.
    double Jitter(int steps) { return 0.5 * (Below(2 * steps + 1) - steps); }

private:
    std::mt19937 engine_;
};

double Point(double value) {
    return std::clamp(std::round(value * 2.0) / 2.0, 0.0, 10.0);
}

// Judges differ a little: one is strict, one generous.
constexpr double JudgeBias[MaxJudges] = {0.0, -0.5, 0.5, 0.0, -0.5};

void ScoreBuild(const TContestConfig& c, const Person& person, Dice& dice, TParticipant& p) {
    for (int i = 1; i <= c.Build.Items; ++i) {
        p.Build.KIndex[i] = c.Build.DefaultK[i];
        const double item = person.buildSkill + dice.Jitter(2);
        for (int j = 1; j <= c.Build.Judges; ++j) {
            p.Build.Points[i][j] = Point(item + JudgeBias[j - 1] + dice.Jitter(1));
        }
    }
    p.Build.BonusFlag = person.builtFromPlans;
    // Extra point 1: documentation of the original.
    p.Build.ExtraPoints[1] = 0.5 * dice.Below(5);
}

// One flight round; the free rounds fly a program of the participant's own choice.
void ScoreRound(int items, int judges, const PerItem<int32_t>& kIndex, const Person& person,
                Dice& dice, TJudgedUnit& unit) {
    const double form = dice.Jitter(2);  // a good or a bad round
    for (int i = 1; i <= items; ++i) {
        unit.KIndex[i] = kIndex[i];
        double item = person.flyingSkill + form + dice.Jitter(2);
        if (dice.Below(40) == 0)
            item = 0.0;  // a manoeuvre not flown
        for (int j = 1; j <= judges; ++j) {
            unit.Points[i][j] = item == 0.0 ? 0.0 : Point(item + JudgeBias[j - 1] + dice.Jitter(1));
        }
    }
    // Extra point 1: a realistic touch the judges noticed.
    unit.ExtraPoints[1] = dice.Below(4) == 0 ? 0.5 * (1 + dice.Below(2)) : 0.0;
}

// A free program: start and landing, and eight manoeuvres of the participant's choice
// from the rest of the flight catalogue.
PerItem<int32_t> FreeProgram(const TContestConfig& c, const TKFactorCatalogue& catalogue,
                             Dice& dice) {
    PerItem<int32_t> k = c.Free.DefaultK;
    std::vector<int32_t> choices;
    for (int e = 11; e <= catalogue.Count; ++e)
        choices.push_back(e);
    for (std::size_t n = choices.size(); n > 1; --n) {
        std::swap(choices[n - 1],
                  choices[static_cast<std::size_t>(dice.Below(static_cast<int>(n)))]);
    }
    for (int i = 2; i < c.Free.Items && static_cast<std::size_t>(i - 2) < choices.size(); ++i) {
        k[i] = choices[static_cast<std::size_t>(i - 2)];
    }
    std::sort(&k[2], &k[c.Free.Items - 1] + 1);
    return k;
}

bool ConfigurationFits(const TContestConfig& c) {
    return c.Build.Rounds == 1 && c.Build.Items == 8 && c.Build.Judges == 5 &&
           c.Compulsory.Rounds == 3 && c.Compulsory.Items == 10 && c.Compulsory.Judges == 5 &&
           c.Free.Rounds == 2 && c.Free.Items == 10 && c.Free.Judges == 5;
}

}  // namespace

int main(int argc, char** argv) {
    const QString directory = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    auto state = std::make_unique<ContestState>();
    AllocateParticipants(*state);
    state->Config = ReadContestConfig(directory);
    ReadKFactorCatalogues(*state, directory);
    const TContestConfig& c = state->Config;
    if (!ConfigurationFits(c) || !state->CataloguesLoaded ||
        state->CompulsoryCatalogue.Count < 20) {
        std::fprintf(stderr, "%s: qm7.ini or the catalogues are not the demo's\n",
                     qPrintable(directory));
        return 1;
    }

    Dice dice(19980614);
    for (const Person& person : People) {
        TParticipant& p = state->Participants[++state->ParticipantCount];
        p.Name = Cp1252(person.name);
        p.Club = Cp1252(person.club);
        p.StartNumber = person.startNumber;
        p.Model = Cp1252(person.model);
        p.Channel = person.channel;
        p.Noise = person.noise;

        ScoreBuild(c, person, dice, p);
        for (int s = 1; s <= c.Compulsory.Rounds; ++s) {
            ScoreRound(c.Compulsory.Items, c.Compulsory.Judges, c.Compulsory.DefaultK, person, dice,
                       p.Compulsory[s]);
        }
        const PerItem<int32_t> program = FreeProgram(c, state->FreeCatalogue, dice);
        for (int s = 1; s <= c.Free.Rounds; ++s) {
            ScoreRound(c.Free.Items, c.Free.Judges, program, person, dice, p.Free[s]);
            p.Free[s].BonusFlag = person.flyingSkill >= 7.0;  // a demanding program
        }
    }

    state->SheetInput.CompulsoryRoundsFlown = c.Compulsory.Rounds;
    state->SheetInput.FreeRoundsFlown = c.Free.Rounds;
    state->CurrentNumber = 1;
    RecomputeAllParticipants(*state);
    state->ContestFileName = QDir(directory).filePath("demo.dat").toLocal8Bit().toStdString();
    state->ContestFileOpen = true;
    const FileStatus written = SaveContestFile(*state);
    if (!written) {
        std::fprintf(stderr, "%s\n", written.message.c_str());
        return 1;
    }
    return 0;
}
