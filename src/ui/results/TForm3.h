// The result list window: shows ready-made text lines (ranking lists, a participant's
// score report, the participant list) and prints them under the listing header. The
// window computes nothing; its callers fill it and show it modally.
#pragma once

#include <QDateTime>
#include <QDialog>
#include <QImage>
#include <QStringList>
#include <functional>
#include <memory>
#include <string>

#include "ContestModel.h"

class QLabel;
class QListWidget;
class QPrinter;
class QPushButton;

namespace qm7 {

class Dialogs;

class TForm3 : public QDialog {
    Q_OBJECT
public:
    // state: the contest whose lists are shown; the window itself computes nothing.
    TForm3(ContestState& state, Dialogs& dialogs, QWidget* parent = nullptr);
    ~TForm3() override;

    // What the callers use. Texts are Windows-1252 bytes, as the contest holds them.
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
    // The printer of the print dialog; it keeps the user's choice between prints.
    QPrinter& Printer();
    // The clock of the printed header (tests set a fixed one).
    void SetClock(std::function<QDateTime()> clock) { clock_ = std::move(clock); }

    void Button1Click();  // "Drucken"
    void Button2Click();  // "Schliessen"

private:
    void CreateControls();
    void ApplyColumns();

    ContestState& state_;
    Dialogs& dialogs_;
    QListWidget* ListBox1 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QLabel* Image1 = nullptr;
    std::unique_ptr<QPrinter> printer_;
    QImage printPicture_;
    int columns_ = 0;
    std::function<QDateTime()> clock_;
};

}  // namespace qm7
