// Starts as the program does on the full-size contest in the current folder (the open
// dialog answered with its file) and ends as soon as the window is idle with the contest
// loaded. With --floor, shows instead what any Qt program with text in the program's font
// costs: the same font set-up, an empty main window of the main window's size and one
// line of text in the sheet's font, painted, then idle; none of the program's windows
// and none of its work. Prints the moment it became idle (microseconds since the epoch,
// which startup.sh takes from the moment it started the probe: the start-up time, with
// the closing down left out) and the peak resident memory in KiB. With --write-contest,
// writes the full-size contest into the current folder first. QM7_PROBE_GRAB=FILE saves
// the window as it stood when idle, so that a change made for speed can be shown to leave
// the look unchanged.
#include <sys/resource.h>

#include <QApplication>
#include <QMainWindow>
#include <QPainter>
#include <QTimer>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>

#include <QFile>
#include <string>

#include "ApplicationSetup.h"
#include "ContestFile.h"
#include "ContestModel.h"
#include "FullSizeContest.h"
#include "MainWindow.h"
#include "MemorySetup.h"
#include "OtherWindowsOnDemand.h"
#include "PrintRenderer.h"
#include "ScriptedDialogs.h"
#include "SheetGeometry.h"

namespace {

// The main window's outer size on the offscreen platform: its 780 x 485 client area with
// the menu bar and the status bar.
constexpr QSize MainWindowSize(780, 524);

// The floor's only content: one line of text in the sheet's font.
class TextLine : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setFont(qm7::SheetFont());
        painter.drawText(16, 24,
                         QStringLiteral("Teilnehmerdaten: Name, Verein, Startnr., Geräusch"));
    }
};

// When the window became idle, in microseconds since the epoch.
long long idleAt = 0;

// Ends once the window is on the screen and painted (its exposure paints it), and every
// event posted so far has been handled (a zero timer fires after them): the updates of
// what changed since are painted too. Nothing forces a second, whole paint, which the
// program never does either.
void QuitWhenPainted(QWidget& window) {
    QWindow* handle = window.windowHandle();
    while (handle == nullptr || !handle->isExposed()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        handle = window.windowHandle();
    }
    QTimer::singleShot(0, [] {
        idleAt = std::chrono::duration_cast<std::chrono::microseconds>(
                     std::chrono::system_clock::now().time_since_epoch())
                     .count();
        QCoreApplication::quit();
    });
}

bool WriteText(const char* name, const std::string& text) {
    QFile file(QString::fromLatin1(name));
    return file.open(QIODevice::WriteOnly) &&
           file.write(text.data(), static_cast<qint64>(text.size())) ==
               static_cast<qint64>(text.size());
}

bool WriteFullSizeContest() {
    if (!WriteText("qm7.ini", qm7::fullsize::ConfigText()) ||
        !WriteText("bau_koeff.ini", qm7::fullsize::CatalogueText(true)) ||
        !WriteText("flug_koeff.ini", qm7::fullsize::CatalogueText(false)) ||
        !WriteText("qm7save.txt", "   1   1   3   3   1\r\n")) {
        return false;
    }
    auto state = std::make_unique<qm7::ContestState>();
    qm7::fullsize::MakeContest(*state);
    state->ContestFileName = "voll.dat";
    state->ContestFileOpen = true;
    return static_cast<bool>(qm7::SaveContestFile(*state));
}

long PeakMemoryKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc > 1 && std::strcmp(argv[1], "--write-contest") == 0)
        return WriteFullSizeContest() ? 0 : 1;
    const bool floor = argc > 1 && std::strcmp(argv[1], "--floor") == 0;
    if (!floor)
        qm7::KeepLargeBuffersOnTheHeap();  // first thing, as the program's main does
    QApplication application(argc, argv);
    int result = 0;
    if (floor) {
        // The program's font set-up (the substitutes of its designed font names).
        qm7::InstallFontSubstitutes();
        QMainWindow window;
        window.setCentralWidget(new TextLine);
        window.resize(MainWindowSize);
        window.show();
        QuitWhenPainted(window);
        result = QApplication::exec();
    } else {
        qm7::SetUpApplication(application);
        auto state = std::make_unique<qm7::ContestState>();
        qm7::ScriptedDialogs dialogs;
        dialogs.QueueOpenFile(QStringLiteral("voll.dat"));
        qm7::MainWindow form1(*state, dialogs);
        qm7::OtherWindowsOnDemand otherWindows(*state, dialogs);
        form1.connectWindows(otherWindows.windows());
        form1.show();
        // The contest is opened on the first activation, posted by the show.
        QTimer::singleShot(0, [&] {
            if (!state->ContestFileOpen)
                std::fprintf(stderr, "the contest was not opened\n");
            // The refresh the window's timer serves within a second: list and fields.
            form1.refreshTick();
            if (form1.size() != MainWindowSize)
                std::fprintf(stderr, "the floor is %dx%d, the main window %dx%d\n",
                             MainWindowSize.width(), MainWindowSize.height(), form1.width(),
                             form1.height());
            QuitWhenPainted(form1);
        });
        result = QApplication::exec();
        if (qEnvironmentVariableIsSet("QM7_PROBE_GRAB"))
            form1.grab().save(qEnvironmentVariable("QM7_PROBE_GRAB"));
        if (!state->ContestFileOpen)
            result = 1;
    }
    // Where the memory is, for a closer look: QM7_PROBE_MAPS=1 lists the mappings' sizes.
    if (qEnvironmentVariableIsSet("QM7_PROBE_MAPS")) {
        QFile maps(QStringLiteral("/proc/self/smaps"));
        if (maps.open(QIODevice::ReadOnly)) {
            const QByteArray text = maps.readAll();
            std::fwrite(text.constData(), 1, static_cast<size_t>(text.size()), stderr);
        }
    }
    std::printf("%lld %ld\n", idleAt, PeakMemoryKiB());
    return result;
}
