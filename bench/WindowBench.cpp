// The windows' actions on the largest contest (50 participants, 15 items, 5 judges, build
// judging, 3 compulsory and 3 free rounds), offscreen, each beside its floor where one
// exists: saving beside an atomic write of the same bytes, switching the section beside
// its save, the printed overall ranking and the printed score reports beside plain
// QPainter text of the same lines. The output ends with the ratios, named.
// Controls are found by their object names, as a user finds them by their captions.
//   cmake --build build-release --target qm7_window_bench
//   build-release/bench/qm7_window_bench --benchmark_repetitions=9
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "ApplicationSetup.h"
#include "AtomicSave.h"
#include "BenchRatios.h"
#include "CertificateWindow.h"
#include "ContestFile.h"
#include "ContestModel.h"
#include "FileAccess.h"
#include "FullSizeContest.h"
#include "MainWindow.h"
#include "MemorySetup.h"
#include "ParticipantDialog.h"
#include "ParticipantReport.h"
#include "ParticipantReportCommand.h"
#include "ResultListWindow.h"
#include "ScriptedDialogs.h"
#include "Windows1252Text.h"

namespace {

using namespace qm7;

void WriteText(const QString& path, const std::string& text) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(text.data(), static_cast<qint64>(text.size())) !=
            static_cast<qint64>(text.size())) {
        qFatal("cannot write %s", qPrintable(path));
    }
}

// The program's windows on the full-size contest in a folder of their own, opened at
// start through the open dialog as a user does.
struct Program {
    QTemporaryDir dir;
    QString contestPath;
    std::unique_ptr<ContestState> state = std::make_unique<ContestState>();
    ScriptedDialogs dialogs;
    std::unique_ptr<MainWindow> form1;
    std::unique_ptr<ParticipantDialog> form2;
    std::unique_ptr<ResultListWindow> form3;
    std::unique_ptr<CertificateWindow> form4;

    Program() {
        QDir::setCurrent(dir.path());
        WriteText(dir.filePath("qm7.ini"), fullsize::ConfigText());
        WriteText(dir.filePath("bau_koeff.ini"), fullsize::CatalogueText(true));
        WriteText(dir.filePath("flug_koeff.ini"), fullsize::CatalogueText(false));
        WriteText(dir.filePath("qm7save.txt"), "   1   1   3   3   1\r\n");
        contestPath = dir.filePath("voll.dat");
        WriteContest();

        form1 = std::make_unique<MainWindow>(*state, dialogs);
        form2 = std::make_unique<ParticipantDialog>(*state, dialogs);
        form3 = std::make_unique<ResultListWindow>(*state, dialogs);
        form4 = std::make_unique<CertificateWindow>(*state, dialogs);
        form1->connectWindows(form2.get(), form3.get(), form4.get());
        dialogs.QueueOpenFile(contestPath);
        form1->show();
        while (!state->ContestFileOpen)
            QCoreApplication::processEvents();
        Settle();
    }

    void WriteContest() {
        auto full = std::make_unique<ContestState>();
        fullsize::MakeContest(*full);
        full->ContestFileName = QFile::encodeName(contestPath).toStdString();
        full->ContestFileOpen = true;
        if (!SaveContestFile(*full))
            qFatal("cannot write the contest");
    }

    // Lets the window apply what the last action asked for (its refresh tick included).
    void Settle() {
        form1->refreshTick();
        QCoreApplication::processEvents();
    }

    template <typename T>
    T* Get(const char* name) {
        T* child = form1->findChild<T*>(QString::fromLatin1(name));
        if (child == nullptr)
            qFatal("no control %s", name);
        return child;
    }
    void Trigger(const char* action) { Get<QAction>(action)->trigger(); }
    void Click(const char* button) { Get<QAbstractButton>(button)->click(); }
    void Pick(int index) {
        auto* list = Get<QComboBox>("ComboBox1");
        list->setCurrentIndex(index);
        emit list->activated(index);
    }
};

// Made at the first benchmark, removed before the application object goes.
std::unique_ptr<Program> program;

Program& TheProgram() {
    if (!program)
        program = std::make_unique<Program>();
    return *program;
}

void BM_OpenContest(benchmark::State& bench) {
    Program& p = TheProgram();
    for (auto _ : bench) {
        p.dialogs.QueueOpenFile(p.contestPath);
        p.Trigger("AlteDateiladen1");
        p.Settle();
    }
}
BENCHMARK(BM_OpenContest)->Unit(benchmark::kMillisecond);

void BM_PickParticipant(benchmark::State& bench) {
    Program& p = TheProgram();
    int index = 0;
    for (auto _ : bench) {
        index = (index + 17) % 50;
        p.Pick(index);
        p.Settle();
    }
}
BENCHMARK(BM_PickParticipant)->Unit(benchmark::kMillisecond);

void BM_Compute(benchmark::State& bench) {
    Program& p = TheProgram();
    for (auto _ : bench) {
        p.Click("BitBtn4");
        p.Settle();
    }
}
BENCHMARK(BM_Compute)->Unit(benchmark::kMillisecond);

void BM_SaveSheet(benchmark::State& bench) {
    Program& p = TheProgram();
    for (auto _ : bench) {
        p.Click("BitBtn2");
        p.Settle();
    }
}
BENCHMARK(BM_SaveSheet)->Unit(benchmark::kMillisecond);

// Floor of saving: the bytes of the contest file through the atomic save alone.
void BM_SaveFloor_AtomicWriteOfTheSameBytes(benchmark::State& bench) {
    Program& p = TheProgram();
    const std::string bytes = ReadWholeFile(p.contestPath).value_or("");
    const QString target = p.dir.filePath("sicher.dat");
    for (auto _ : bench) {
        if (!SaveFileAtomically(target, bytes, "sicher.dat"))
            bench.SkipWithError("atomic write failed");
    }
}
BENCHMARK(BM_SaveFloor_AtomicWriteOfTheSameBytes)->Unit(benchmark::kMillisecond);

// Build judging and the first compulsory round in turn: each switch saves, then shows
// the other section's sheet.
void BM_SwitchSection(benchmark::State& bench) {
    Program& p = TheProgram();
    bool build = false;
    for (auto _ : bench) {
        build = !build;
        p.Click(build ? "Button_Bau" : "Button_pflicht1");
        p.Settle();
    }
}
BENCHMARK(BM_SwitchSection)->Unit(benchmark::kMillisecond);

// The sheet's part of the switch alone: with no contest file open nothing is saved.
void BM_SwitchSectionSheetOnly(benchmark::State& bench) {
    Program& p = TheProgram();
    p.state->ContestFileOpen = false;
    bool build = false;
    for (auto _ : bench) {
        build = !build;
        p.Click(build ? "Button_Bau" : "Button_pflicht1");
        p.Settle();
    }
    p.state->ContestFileOpen = true;
}
BENCHMARK(BM_SwitchSectionSheetOnly)->Unit(benchmark::kMillisecond);

// The sheet's work of the switch without the repaint that follows it (which the screen
// does once per frame, whatever changed).
void BM_SwitchSectionSheetWorkWithoutPainting(benchmark::State& bench) {
    Program& p = TheProgram();
    p.state->ContestFileOpen = false;
    bool build = false;
    for (auto _ : bench) {
        build = !build;
        p.Click(build ? "Button_Bau" : "Button_pflicht1");
        bench.PauseTiming();
        p.Settle();
        bench.ResumeTiming();
    }
    p.state->ContestFileOpen = true;
}
BENCHMARK(BM_SwitchSectionSheetWorkWithoutPainting)->Unit(benchmark::kMillisecond);

void Ranking(benchmark::State& bench, const char* action) {
    Program& p = TheProgram();
    for (auto _ : bench) {
        p.Trigger(action);
        QCoreApplication::processEvents();
    }
    p.form3->hide();
}
BENCHMARK_CAPTURE(Ranking, Gesamtergebnis, "Gesamtergebnis1")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Ranking, Baubewertung, "Baubewertung1")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Ranking, Pflichtwertung, "Pflichtwertung")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Ranking, Kuerwertung, "Kuerwertung")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Ranking, Fluggesamtwertung, "Fluggesamtwertung")->Unit(benchmark::kMillisecond);

// The overall ranking laid out and printed into a PDF file through the window's print.
void BM_PrintOverallRankingToPdf(benchmark::State& bench) {
    Program& p = TheProgram();
    p.Trigger("Gesamtergebnis1");
    QPrinter& printer = p.form3->printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(p.dir.filePath("gesamt.pdf"));
    for (auto _ : bench) {
        p.dialogs.QueuePrint(true);
        p.form3->printClicked();
    }
    p.form3->hide();
}
BENCHMARK(BM_PrintOverallRankingToPdf)->Unit(benchmark::kMillisecond);

// Plain text of the given lines into a PDF file, one below the other: the floor of a
// printed list.
void PrintPlainLines(const QString& path, const QStringList& lines) {
    QPdfWriter writer(path);
    writer.setResolution(300);
    QPainter painter(&writer);
    painter.setFont(QFont(QStringLiteral("Courier New"), 10));
    int y = 300;
    for (const QString& line : lines) {
        if (y > 3200) {
            writer.newPage();
            y = 300;
        }
        painter.drawText(150, y, line);
        y += 50;
    }
}

// Floor of printing: the same lines as plain text, one below the other, into a PDF.
void BM_PrintFloor_PlainTextOfTheSameLines(benchmark::State& bench) {
    Program& p = TheProgram();
    p.Trigger("Gesamtergebnis1");
    auto* list = p.form3->findChild<QListWidget*>(QStringLiteral("ListBox1"));
    QStringList lines;
    for (int i = 0; i < list->count(); ++i)
        lines.append(list->item(i)->text());
    p.form3->hide();
    for (auto _ : bench)
        PrintPlainLines(p.dir.filePath("roh.pdf"), lines);
}
BENCHMARK(BM_PrintFloor_PlainTextOfTheSameLines)->Unit(benchmark::kMillisecond);

// "Alle Teiln. einzeln": every participant's score report printed into a PDF file.
void BM_PrintAllScoreReportsToPdf(benchmark::State& bench) {
    Program& p = TheProgram();
    ParticipantReportPrinter reports(*p.state, p.dialogs);
    reports.setLogo(p.form1->logoPicture());
    reports.printer().setOutputFormat(QPrinter::PdfFormat);
    reports.printer().setOutputFileName(p.dir.filePath("berichte.pdf"));
    for (auto _ : bench) {
        p.dialogs.QueuePrint(true);
        reports.printAll();
    }
}
BENCHMARK(BM_PrintAllScoreReportsToPdf)->Unit(benchmark::kMillisecond);

// Floor of the score reports: their lines as plain text, one page after another.
void BM_PrintFloor_PlainTextOfTheReports(benchmark::State& bench) {
    Program& p = TheProgram();
    QStringList lines;
    for (int n = 1; n <= p.state->ParticipantCount; ++n) {
        for (const std::string& line : ParticipantReportLines(*p.state, p.state->Participants[n]))
            lines.append(FromWindows1252(line));
    }
    for (auto _ : bench)
        PrintPlainLines(p.dir.filePath("roh-berichte.pdf"), lines);
}
BENCHMARK(BM_PrintFloor_PlainTextOfTheReports)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qm7::KeepLargeBuffersOnTheHeap();  // as the program does
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    qm7::SetUpApplication(application);  // the program's style and fonts
    const int result = qm7::bench::RunWithRatios(
        argc, argv,
        {{"save in the window / atomic write of the same bytes", "BM_SaveSheet",
          "BM_SaveFloor_AtomicWriteOfTheSameBytes", 0},
         {"switch section / its save", "BM_SwitchSection", "BM_SaveSheet", 1.5},
         {"overall ranking to PDF / plain text of the same lines", "BM_PrintOverallRankingToPdf",
          "BM_PrintFloor_PlainTextOfTheSameLines", 0},
         {"all score reports to PDF / plain text of their lines", "BM_PrintAllScoreReportsToPdf",
          "BM_PrintFloor_PlainTextOfTheReports", 0}},
        {{"the sheet's work of a switch", "BM_SwitchSectionSheetWorkWithoutPainting", 1.0},
         {"the sheet's part of a switch, repaint included", "BM_SwitchSectionSheetOnly", 0}});
    program.reset();
    return result;
}
