// Five judges' phones sending points for the full-size contest on the loopback address
// while the scorer works: every judge sends UNITS units of 15 items, evenly spread over
// SECONDS, each from a thread of its own, as separate connections. Meanwhile the window
// picks another participant every half second and a timer measures how late the event
// loop answers. At the end every sent point must be kept for its own unit and judge.
//   qm7_phone_load [--units UNITS] [--seconds SECONDS] [--frame MS]  (default 100, 60, 16)
// Prints the figures and "N passed, N failed" (lost points, points in a wrong unit, the
// window's median action above one frame of MS milliseconds).
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "ContestFile.h"
#include "ContestModel.h"
#include "FullSizeContest.h"
#include "MainWindow.h"
#include "PhoneJudgingCommands.h"
#include "ScriptedDialogs.h"

using namespace qm7;

namespace {

constexpr int Judges = 5;
constexpr int Items = 15;

// The unit a judge's k-th sending is for: every participant's compulsory, then free
// round 1, 2, 3 in turn.
FlownUnit UnitOf(int k) {
    return {1 + k % MaxParticipants, SectionCompulsory + (k / MaxParticipants) % 2,
            1 + (k / (2 * MaxParticipants)) % MaxRounds};
}

double PointOf(int k, int judge, int item) {
    return 0.5 * ((k * 7 + judge * 5 + item * 3) % 21);
}

// One request on a connection of its own; true when the program said it received it.
bool Send(quint16 port, const std::string& path, const std::string& body) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::string answer;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0) {
        const std::string request = "POST " + path + " HTTP/1.1\r\nHost: x\r\nContent-Length: " +
                                    std::to_string(body.size()) + "\r\n\r\n" + body;
        if (::send(fd, request.data(), request.size(), 0) == static_cast<ssize_t>(request.size())) {
            char buffer[4096];
            ssize_t n = 0;
            while ((n = ::recv(fd, buffer, sizeof(buffer), 0)) > 0)
                answer.append(buffer, static_cast<size_t>(n));
        }
    }
    ::close(fd);
    return answer.rfind("HTTP/1.1 200", 0) == 0 &&
           answer.find("\"empfangen\":true") != std::string::npos;
}

double Median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char* argv[]) {
    int units = 100;
    int seconds = 60;
    double frame = 16.0;
    for (int n = 1; n + 1 < argc; n += 2) {
        if (std::strcmp(argv[n], "--units") == 0)
            units = std::max(1, std::atoi(argv[n + 1]));
        else if (std::strcmp(argv[n], "--seconds") == 0)
            seconds = std::max(1, std::atoi(argv[n + 1]));
        else if (std::strcmp(argv[n], "--frame") == 0)
            frame = std::max(1.0, std::atof(argv[n + 1]));
    }
    QApplication application(argc, argv);
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    const auto write = [&](const char* name, const std::string& text) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        return file.open(QIODevice::WriteOnly) &&
               file.write(text.data(), static_cast<qint64>(text.size())) ==
                   static_cast<qint64>(text.size());
    };
    auto full = std::make_unique<ContestState>();
    fullsize::MakeContest(*full);
    full->ContestFileName = QFile::encodeName(dir.filePath("voll.dat")).toStdString();
    full->ContestFileOpen = true;
    if (!write("qm7.ini", fullsize::ConfigText()) ||
        !write("bau_koeff.ini", fullsize::CatalogueText(true)) ||
        !write("flug_koeff.ini", fullsize::CatalogueText(false)) ||
        !write("qm7save.txt", "   1   2   3   3   1\r\n") || !SaveContestFile(*full)) {
        std::fprintf(stderr, "cannot write the full-size contest\n");
        return 1;
    }

    auto state = std::make_unique<ContestState>();
    ScriptedDialogs dialogs;
    MainWindow window(*state, dialogs);
    dialogs.QueueOpenFile(dir.filePath("voll.dat"));
    window.show();
    while (!state->ContestFileOpen)
        QCoreApplication::processEvents();
    window.refreshTick();
    auto* phone = window.findChild<PhoneJudgingCommands*>(QStringLiteral("PhoneJudgingCommands"));
    if (phone == nullptr || !phone->switchOn(QHostAddress(QHostAddress::LocalHost), 0)) {
        std::fprintf(stderr, "the server did not start\n");
        return 1;
    }
    phone->setFlying();
    std::vector<std::string> paths;
    quint16 port = 0;
    for (int judge = 1; judge <= Judges; ++judge) {
        const QUrl page(phone->pageAddress(judge));
        port = static_cast<quint16>(page.port());
        paths.push_back(page.path().toStdString() + "/punkte");
    }

    // The phones: each judge a thread, its sendings spread evenly over the time.
    std::atomic<int> acknowledged{0};
    std::atomic<int> running{Judges};
    std::vector<std::thread> phones;
    for (int judge = 1; judge <= Judges; ++judge) {
        phones.emplace_back([&, judge] {
            const auto start = std::chrono::steady_clock::now();
            for (int k = 0; k < units; ++k) {
                std::this_thread::sleep_until(
                    start + std::chrono::milliseconds((seconds * 1000LL * k) / units));
                const FlownUnit unit = UnitOf(k);
                std::string body = "{\"startnummer\":" + std::to_string(unit.StartNumber) +
                                   ",\"teil\":" + std::to_string(unit.Section) +
                                   ",\"durchgang\":" + std::to_string(unit.Round) + ",\"punkte\":{";
                for (int item = 1; item <= Items; ++item) {
                    char point[32];
                    std::snprintf(point, sizeof(point), "%s\"%d\":%.1f", item > 1 ? "," : "", item,
                                  PointOf(k, judge, item));
                    body += point;
                }
                body += "}}";
                if (Send(port, paths[static_cast<size_t>(judge - 1)], body))
                    ++acknowledged;
            }
            --running;
        });
    }

    // The scorer: another participant every half second, timed; a timer every 20 ms
    // measures how late the event loop gets to it.
    std::vector<double> actions;
    std::vector<double> lateness;
    auto* list = window.findChild<QComboBox*>(QStringLiteral("ComboBox1"));
    QElapsedTimer sinceTick;
    sinceTick.start();
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        lateness.push_back(
            std::max<double>(0.0, static_cast<double>(sinceTick.nsecsElapsed()) / 1e6 - 20.0));
        sinceTick.restart();
    });
    ticker.start(20);
    QTimer scorer;
    int picked = 0;
    QObject::connect(&scorer, &QTimer::timeout, [&] {
        picked = (picked + 1) % list->count();
        QElapsedTimer clock;
        clock.start();
        list->setCurrentIndex(picked);
        emit list->activated(picked);
        window.refreshTick();
        QCoreApplication::processEvents();
        actions.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
    });
    scorer.start(500);
    QTimer done;
    QObject::connect(&done, &QTimer::timeout, [&] {
        if (running == 0)
            QCoreApplication::quit();
    });
    done.start(100);
    QApplication::exec();
    for (std::thread& t : phones)
        t.join();

    // Every point kept for its own unit and judge.
    int lost = 0;
    int wrong = 0;
    for (int judge = 1; judge <= Judges; ++judge) {
        for (int k = 0; k < units; ++k) {
            const auto kept = phone->arrived().PointsOf(UnitOf(k), judge);
            for (int item = 1; item <= Items; ++item) {
                const auto point = kept.find(item);
                if (point == kept.end())
                    ++lost;
                else if (point->second != PointOf(k, judge, item))
                    ++wrong;
            }
        }
    }
    const double medianAction = Median(actions);
    std::printf("sent %d units (%d points) in %d s, %d acknowledged\n", Judges * units,
                Judges * units * Items, seconds, acknowledged.load());
    std::printf("points lost: %d, points in a wrong unit: %d\n", lost, wrong);
    std::printf(
        "pick a participant meanwhile: median %.2f ms, max %.2f ms (%zu picks)\n", medianAction,
        actions.empty() ? 0.0 : *std::max_element(actions.begin(), actions.end()), actions.size());
    std::printf("event loop late: median %.2f ms, max %.2f ms\n", Median(lateness),
                lateness.empty() ? 0.0 : *std::max_element(lateness.begin(), lateness.end()));
    const int failed =
        (lost > 0) + (wrong > 0) + (acknowledged != Judges * units) + (medianAction > frame);
    std::printf("%d passed, %d failed\n", 4 - failed, failed);
    return failed == 0 ? 0 : 1;
}
