/*
 * Checks the overall result file: JoinLinesCrLf must end every line, the last included, with CR
 * LF, and WriteGesamtFile must store exactly the joined GesamtFileLines of the state.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "GesamtFile.h"
#include "Rankings.h"
#include "TempDir.h"

using namespace qm7;

TEST(GesamtFile, HoldsTheOverallLinesEachEndedByCrLf) {
    const std::vector<std::string> file = {"Gesamtergebnis ( Bau )", "Platz Name",
                                           "  1. Huber            Bf 109         612.3"};
    EXPECT_EQ(JoinLinesCrLf(file), file[0] + "\r\n" + file[1] + "\r\n" + file[2] + "\r\n");

    ContestState state;
    state.Config.Build.Rounds = 1;
    state.Config.Build.ShortName = "Bau";
    state.ParticipantCount = 1;
    // Participants count from 1, so the single one sits at index 1.
    state.Participants[1].Name = "Huber";
    state.Participants[1].OverallPlace = 1;
    TempDir dir;
    ASSERT_TRUE(WriteGesamtFile(state, dir.path()));
    QFile written(dir.filePath(GesamtFileName));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll().toStdString(), JoinLinesCrLf(GesamtFileLines(state)));
}
