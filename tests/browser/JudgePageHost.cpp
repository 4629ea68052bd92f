// Serves the judges' pages of a small contest on the loopback address for the browser
// test, with the program's own server, page and rules. Prints "port N" and one line
// "judge J URL" per judge, then takes commands on standard input, one a line:
//   fly N     the participant with start number N flies (build judging)
//   stop      stops listening (the judges' phones lose the connection)
//   start     listens again on the same port, with the same tokens
//   points    prints the points kept, "points START SECTION ROUND JUDGE ITEM=VALUE ..."
//   quit
// and answers each command with a line "ok".
#include <QCoreApplication>
#include <QSocketNotifier>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

#include "ContestModel.h"
#include "JudgeServer.h"
#include "PhoneJudging.h"
#include "PhonePageJson.h"

using namespace qm7;

namespace {

// Anna (1) and Bernd (2); build judging of 3 items by 3 judges.
std::unique_ptr<ContestState> SmallContest() {
    auto state = std::make_unique<ContestState>();
    AllocateParticipants(*state);
    state->Config.Build = {1, 3, 3, 0, 0, "Baubewertung", "Bau", {}};
    state->ParticipantCount = 2;
    state->Participants[1].Name = "Anna M\xfcller";
    state->Participants[1].StartNumber = 1;
    state->Participants[2].Name = "Bernd";
    state->Participants[2].StartNumber = 2;
    const char* names[] = {"Gesamteindruck", "Farbgebung", "Detailtreue"};
    for (int item = 1; item <= 3; ++item) {
        state->BuildCatalogue.Names[item] = names[item - 1];
        for (int n = 1; n <= 2; ++n)
            state->Participants[n].Build.KIndex[item] = item;
    }
    return state;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const std::unique_ptr<ContestState> state = SmallContest();
    ArrivedPoints arrived;
    JudgeServer server(
        [&](int32_t judge) { return PhonePageJson(PhonePageFor(*state, arrived, judge)); },
        [&](const PhoneEntry& entry) -> std::variant<EntryTaken, QString> {
            if (const auto problem = PhoneEntryProblem(*state, entry))
                return QString::fromLatin1(problem->c_str());
            return arrived.Take(entry);
        });
    QString error;
    if (!server.start(QHostAddress::LocalHost, 0, &error)) {
        std::cerr << error.toStdString() << "\n";
        return 1;
    }
    const quint16 port = server.port();
    std::map<int32_t, QByteArray> tokens;
    for (int32_t judge = 1; judge <= 3; ++judge)
        tokens[judge] = NewJudgeToken();
    server.setTokens(tokens);
    std::cout << "port " << port << "\n";
    for (int32_t judge = 1; judge <= 3; ++judge)
        std::cout << "judge " << judge << " " << server.pageAddress(judge).toString().toStdString()
                  << "\n";
    std::cout.flush();

    QSocketNotifier input(0, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        std::string line;
        if (!std::getline(std::cin, line) || line == "quit") {
            QCoreApplication::quit();
            return;
        }
        if (line.rfind("fly ", 0) == 0) {
            arrived.SetFlying({std::stoi(line.substr(4)), SectionBuild, 1});
        } else if (line == "stop") {
            server.stop();
        } else if (line == "start") {
            if (!server.start(QHostAddress::LocalHost, port, &error))
                std::cout << "error " << error.toStdString() << "\n";
            server.setTokens(tokens);
        } else if (line == "points") {
            for (int n = 1; n <= 2; ++n) {
                const FlownUnit unit{n, SectionBuild, 1};
                for (int32_t judge = 1; judge <= 3; ++judge) {
                    const auto points = arrived.PointsOf(unit, judge);
                    if (points.empty())
                        continue;
                    std::cout << "points " << n << " 1 1 " << judge;
                    for (const auto& [item, value] : points)
                        std::cout << " " << item << "=" << value;
                    std::cout << "\n";
                }
            }
        }
        std::cout << "ok" << std::endl;
    });
    return QCoreApplication::exec();
}
