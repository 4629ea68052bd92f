// The result list window: shows ready-made text lines (ranking lists, a participant's
// score report, the participant list) and prints them under the listing header, shows
// their print preview or saves them as a PDF file. The window computes nothing; its
// callers fill it and show it modally.
#pragma once

#include <QDateTime>
#include <QDialog>
#include <QImage>
#include <QStringList>
#include <functional>
#include <memory>
#include <string>

#include "ContestModel.h"
#include "PrintJob.h"

class QLabel;
class QListWidget;
class QPrinter;
class QPushButton;

namespace qm7 {

class Dialogs;
class PrintActions;

class TForm3 : public QDialog {
    Q_OBJECT
public:
    // state: the contest whose lists are shown; the window itself computes nothing.
    TForm3(ContestState& state, Dialogs& dialogs, QWidget* parent = nullptr);
    ~TForm3() override;

    // What the callers use. Texts are Windows-1252 bytes, as the contest holds them.
    // The caption also names the printout (its PDF file): see PrintTitleFromCaption.
    void SetCaption(const std::string& caption);
    void SetPosition(int x, int y);
    void ClearList();
    // 1: the lines run down a column as wide as the list and continue in a further
    // column to the right (horizontal scrolling); 0: a plain list scrolling vertically.
    void SetColumns(int columns);
    void AppendLine(const std::string& line);
    // The picture printed in the header (the main window's logo).
    void SetPrintPicture(const QImage& picture);
    // Shows the window modally; returns when it is closed.
    int ShowModal();

    QStringList Lines() const;
    int Columns() const { return columns_; }
    const QImage& PrintPicture() const { return printPicture_; }
    // The printer of the print dialog and the preview; it keeps the user's choice.
    QPrinter& Printer();
    // What "Drucken", "Vorschau" and "Als PDF speichern…" draw: the lines under the
    // listing header, with the date and time of now.
    PrintJob ListPrintJob() const;
    // The clock of the printed header (tests set a fixed one).
    void SetClock(std::function<QDateTime()> clock) { clock_ = std::move(clock); }

    void Button1Click();  // "Drucken"
    void Button2Click();  // "Schliessen"
    void previewClicked();
    void savePdfClicked();

private:
    void CreateControls();
    void ApplyColumns();

    ContestState& state_;
    Dialogs& dialogs_;
    QListWidget* ListBox1 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* previewButton_ = nullptr;
    QPushButton* pdfButton_ = nullptr;
    QLabel* Image1 = nullptr;
    std::unique_ptr<PrintActions> printing_;
    QImage printPicture_;
    int columns_ = 0;
    std::function<QDateTime()> clock_;
};

}  // namespace qm7
