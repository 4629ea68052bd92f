// "Ergebnis → Exportieren…": brings totals and placings up to date and writes, into a
// folder the user picks, the HTML page and the CSV files of every ranking list.
// "Ergebnis → Teilnehmerliste exportieren…": the participants as a CSV file for the
// registration desk.
#pragma once

#include <QDateTime>
#include <QString>

#include "ContestModel.h"

class QWidget;

namespace qm7 {

class Dialogs;

// The folder dialog's caption.
QString ExportFolderCaption();

// when: the time of publishing, written on the page. The user is told which files went
// where, or why they could not be written; a cancelled folder dialog writes nothing.
void ExportResults(ContestState& state, Dialogs& dialogs, QWidget* parent, const QDateTime& when);

// The filter of CSV files in the save dialog.
QString CsvFileFilter();

// Writes the participant list to a file the user names, proposed as
// "<contest> - Teilnehmerliste.csv"; the user is told where it went, or why it could not
// be written. A cancelled save dialog writes nothing.
void ExportParticipantList(const ContestState& state, Dialogs& dialogs, QWidget* parent);

}  // namespace qm7
