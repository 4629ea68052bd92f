// The result list window: holds and shows ready-made text lines (ranking lists, a
// participant's score report, the participant list) and prints the lines it holds under
// the listing header, shows their print preview or saves them as a PDF file. The window
// computes nothing; its callers fill it and show it modally.
#pragma once

#include <QDateTime>
#include <QDialog>
#include <QImage>
#include <QStringList>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ContestModel.h"
#include "PrintJob.h"

class QLabel;
class QListWidget;
class QPrinter;
class QPushButton;

namespace qm7 {

class Dialogs;
class PrintActions;

class ResultListWindow : public QDialog {
    Q_OBJECT
public:
    // state: the contest whose lists are shown; the window itself computes nothing.
    ResultListWindow(ContestState& state, Dialogs& dialogs, QWidget* parent = nullptr);
    ~ResultListWindow() override;

    // What the callers use. Texts are Windows-1252 bytes, as the contest holds them.
    // The caption also names the printout (its PDF file): see PrintTitleFromCaption.
    void setCaption(const std::string& caption);
    void setPosition(int x, int y);
    void clearList();
    // 1: the lines run down a column as wide as the list and continue in a further
    // column to the right (horizontal scrolling); 0: a plain list scrolling vertically.
    void setColumns(int columns);
    void appendLine(const std::string& line);
    // The list's lines in place of those it held.
    void setLines(const std::vector<std::string>& lines);
    // The head of every further page of the printout, e.g. "<name> (Fortsetzung)" for a
    // score report; clearList and setLines take it away again.
    void setContinuedHeading(const std::string& heading);
    const QString& continuedHeading() const { return continuedHeading_; }
    // The picture printed in the header (the main window's logo).
    void setPrintPicture(const QImage& picture);
    // Shows the window modally; returns when it is closed.
    int showModal();

    // The lines the window holds, shown and printed.
    QStringList lines() const;
    int columns() const { return columns_; }
    const QImage& printPicture() const { return printPicture_; }
    // The printer of the print dialog and the preview; it keeps the user's choice.
    QPrinter& printer();
    // What "Drucken", "Vorschau" and "Als PDF speichern…" draw: the lines under the
    // listing header, with the date and time of now.
    PrintJob listPrintJob() const;
    // The clock of the printed header (tests set a fixed one).
    void setClock(std::function<QDateTime()> clock) { clock_ = std::move(clock); }

    void printClicked();  // "Drucken"
    void closeClicked();  // "Schliessen"
    void previewClicked();
    void savePdfClicked();

private:
    void createControls();
    void applyColumns();

    ContestState& state_;
    Dialogs& dialogs_;
    QListWidget* list_ = nullptr;
    QPushButton* printButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
    QPushButton* previewButton_ = nullptr;
    QPushButton* pdfButton_ = nullptr;
    QLabel* pictureHolder_ = nullptr;
    std::unique_ptr<PrintActions> printing_;
    QImage printPicture_;
    QString continuedHeading_;
    std::vector<std::string> lines_;  // Windows-1252, as given
    int columns_ = 0;
    std::function<QDateTime()> clock_;
};

}  // namespace qm7
