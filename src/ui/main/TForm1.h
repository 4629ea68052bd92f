// The main window: menus, score sheet, participant view, round menu and status bar.
// The class is one window, but its concerns live in files of their own:
//   TForm1.cpp               construction, activation and close events
//   MainMenu.cpp             the menu bar and the status bar
//   Startup.cpp              start-up sequence, qm7save.txt, section buttons, print menu
//   ContestFileCommands.cpp  "Alte Datei laden" and "Neue Datei erstellen"
//   SheetControls.cpp        the score sheet's controls, control tables and tab order
//   SheetLayout.cpp          BuildSheet
//   SheetDisplay.cpp         writing the working copy into the sheet
//   SheetReading.cpp         reading the sheet into the working copy, item numbers
//   SectionChoice.cpp        the seven section and round buttons
//   SheetButtons.cpp         Berechnen, Speichern, Abbruch, Löschen, Bonus
//   UnsavedPoints.cpp        asking to save unsaved points before they would be lost
//   ParticipantView.cpp      participant fields, RefreshParticipantView, status line
//   ParticipantList.cpp      the participant list ComboBox1
//   KeyboardEntry.cpp        Enter in the sheet, finding a participant by typing
//   StatusTimer.cpp          Timer1: refresh requests and the clock
//   Emblems.cpp              the two emblem pictures
//   RoundMenu.cpp            the menu "Einstellungen", round labels, menu "Ergebnis"
//   ResultMenus.cpp          the ranking commands of the menus "Ergebnis" and "Drucken"
//   ParticipantMenus.cpp     new, change and delete participant; SortParticipants
//   HelpMenu.cpp             the menu "Hilfe": user guide and program information
#pragma once

#include <QDateTime>
#include <QImage>
#include <QMainWindow>
#include <functional>
#include <memory>
#include <string>

#include "ContestModel.h"
#include "OneBased.h"

class QAction;
class QCheckBox;
class QComboBox;
class QCompleter;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QStandardItemModel;
class QTimer;

namespace qm7 {

class Dialogs;
class RankingCommands;
class ParticipantDialog;
class ResultListWindow;
class CertificateWindow;

// What a save of the score sheet came to.
enum class SheetSave { Saved, NoParticipant, FaultyData, NotWritten };

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    // Creates the window and runs the start-up sequence (FormCreate).
    TForm1(ContestState& state, Dialogs& dialogs, QWidget* parent = nullptr);
    ~TForm1() override;

    // The other windows, handed over once they exist; wires the menus that use them.
    void ConnectWindows(ParticipantDialog* form2, ResultListWindow* form3,
                        CertificateWindow* form4);

    // The main window's logo picture (Image1), printed in the header of the lists.
    QImage LogoPicture() const;

    // Start-up and shutdown.
    void FormCreate();
    void FormActivate();
    void FormClose();
    void Read_Savefile();
    void SetupRoundButtons();
    void SetupPrintMenu();
    void Datei();
    void NeueDateierstellen1Click();

    // Score sheet.
    void BuildControlTables();
    void ClearSheet();
    void BuildSheet();
    void ShowItemRows();
    void ShowRound(int section, int round);
    void ShowTotals(int section, int round);
    bool ReadSheet(int section, int round);  // true when a field could not be converted
    // The save of "&Speichern" (also run before a section or round choice).
    SheetSave SaveSheet();
    // True when the sheet or the working copy holds entries the table does not.
    bool HasUnsavedPoints() const;
    // Asks whether unsaved points are to be saved; false when the user stays where he is.
    bool KeepOrDropUnsaved();
    void ItemNumberExit(int row);
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void CheckBox1Click();
    void Button_BauClick();
    void Button_pflicht1Click();
    void Button_Pflicht2Click();
    void Button_Pflicht3Click();
    void Button_Kuer1Click();
    void Button_Kuer2Click();
    void Button_Kuer3Click();
    bool CalculationPending() const { return calculationPending_; }

    // Participant view and status line.
    void ClearParticipantView();
    void ShowStatusLine();
    void RefreshParticipantView();
    void ComboBox1Change();
    void ReplaceSelectedName();
    // Picks the participant whose name or start number holds the typed text (the first
    // one found); false when nobody was picked.
    bool PickTypedParticipant();
    // Selects the selected participant's entry in the list (none when nobody is selected).
    void ShowCurrentInList();
    // Empty fields and sheet for a table in which nobody is selected.
    void ShowNoParticipant();
    void Timer1Timer();
    void Image1Click();
    void Image2Click();
    // The clock that Panel4 shows; tests set a fixed one.
    void SetClock(std::function<QDateTime()> clock) { clock_ = std::move(clock); }

    // Participant dialog commands of the menu "Datei/Teilnehmer" (ParticipantMenus.cpp).
    void Neu1Click();
    void ndern1Click();
    void Lschen1Click();
    void SortParticipants();

    // Round menu.
    void PFL_1Click();
    void PFL_2Click();
    void PFL_3Click();
    void PFL_1_Kuer_1Click();
    void PFL_2_Kuer_1Click();
    void PFL_2_Kuer_2Click();
    void PFL_3_Kuer_1Click();
    void PFL_3_Kuer_2Click();
    void MenueItemEinst(int choice);
    void SelectRoundChoice(int compulsory, int free);
    void Label_Durchgang();
    void MenueItemEinstInit();
    void MenueItemErgebnisInit();

    // The menu "Hilfe" (HelpMenu.cpp).
    void ShowGuide();
    void ShowInfo();
    QString InfoText() const;

    const QString& StartDirectory() const { return startDirectory_; }
    const QString& DataDirectory() const { return dataDirectory_; }

    // Control tables of the score sheet, indexed from 1.
    OneBased<QLineEdit*, MaxItems> ItemNumberEdits{};
    OneBased<QLabel*, MaxItems> ItemNameLabels{};
    OneBased<QLabel*, MaxItems> KFactorLabels{};
    OneBased<QLabel*, MaxJudges> JudgeSumLabels{};
    OneBased<QLabel*, MaxJudges> JudgeHeaderLabels{};
    OneBased<OneBased<QLineEdit*, MaxJudges>, MaxItems> PointEdits{};
    OneBased<QLineEdit*, MaxExtraPoints> ExtraPointEdits{};

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Construction of the controls (MainMenu.cpp, SheetControls.cpp, ParticipantView.cpp,
    // RoundMenu.cpp).
    void CreateMenus();
    void CreateStatusBar();
    void CreateSheetControls();
    void CreateSheetButtons();
    void CreateSectionButtons();
    void SetSheetTabOrder();
    void CreateParticipantView();
    void CreateEmblems();
    void CreateTimer();
    void FillParticipantList();
    void CreateRoundLabels();
    void ConnectResultMenus();
    void ConnectParticipantMenus();
    void CreateParticipantFinder();
    void CreateHelpMenu();

    // Keyboard entry (KeyboardEntry.cpp).
    bool KeyboardEntryKey(QObject* watched, QKeyEvent* key);  // true when handled
    bool EnterInSheet(QObject* field);
    void FillParticipantFinder();
    void PickListEntry(int index);

    // Helpers of the sheet.
    void ChooseSection(int section, int round);
    void OnSectionButtonToggled(QRadioButton* button, bool checked);
    QRadioButton* SectionButton(int section, int round) const;
    void CheckSectionButton(int section, int round);  // without running its handler
    void Compute();
    // Reads the shown unit's fields into record; returns the first faulty field (and its
    // place in words) or nullptr.
    QLineEdit* ReadSheetInto(TParticipant& record, int section, int round, QString& place) const;
    void SetItemRow(int row, int entry);
    // Tells the rows' name labels which beginnings they share, so that cut texts differ.
    void DistinguishItemRows();
    void ShadeDroppedJudges(int judges, int low, int high);
    void ShowFileStatusMessage(const std::string& message);

    ContestState& state_;
    Dialogs& dialogs_;
    QWidget* client_ = nullptr;  // the client area, parent of every control
    ParticipantDialog* form2_ = nullptr;
    ResultListWindow* form3_ = nullptr;
    CertificateWindow* form4_ = nullptr;
    std::unique_ptr<RankingCommands> rankings_;
    QStandardItemModel* participantSearch_ = nullptr;  // "name, Startnr. n" per list entry
    std::unique_ptr<QCompleter> participantFinder_;    // goes before the list's field

    QString startDirectory_;
    QString dataDirectory_;
    QWidget* guideWindow_ = nullptr;  // the user guide, made when first asked for
    bool calculationPending_ = false;
    bool inDatei_ = false;                  // the open command is running
    bool fileDialogOpen_ = false;           // our own file dialog is up
    bool deactivatedByFileDialog_ = false;  // the last deactivation came from it
    bool everActivated_ = false;
    bool inTimer_ = false;  // a tick is running (a message box of it runs its own loop)
    std::function<QDateTime()> clock_ = [] { return QDateTime::currentDateTime(); };

public:
    // Controls addressed by the code (all others are found by objectName).
    QLabel* Summe_t = nullptr;
    QLabel* Summe_s = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QLabel* Bonus_Label = nullptr;
    QLabel* Zusatzpunkte_t = nullptr;
    QLabel* Zusatzpunkte_s = nullptr;
    QLabel* Gesamtsumme_t = nullptr;
    QLabel* Gesamtsumme_s = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QPushButton* BitBtn3 = nullptr;
    QPushButton* BitBtn4 = nullptr;
    QGroupBox* RadioGroup1 = nullptr;
    QRadioButton* Button_Bau = nullptr;
    QRadioButton* Button_pflicht1 = nullptr;
    QRadioButton* Button_Pflicht2 = nullptr;
    QRadioButton* Button_Pflicht3 = nullptr;
    QRadioButton* Button_Kuer1 = nullptr;
    QRadioButton* Button_Kuer2 = nullptr;
    QRadioButton* Button_Kuer3 = nullptr;

    QLabel* Panel2 = nullptr;
    QLabel* Panel3 = nullptr;
    QLabel* Panel5 = nullptr;
    QLabel* Panel4 = nullptr;

    QLabel* Label24 = nullptr;
    OneBased<QLineEdit*, 7> ParticipantFields{};  // Edit142..Edit148
    QComboBox* ComboBox1 = nullptr;
    QLabel* Image1 = nullptr;  // grey emblem, the logo of the printed lists
    QLabel* Image2 = nullptr;  // coloured emblem, in front
    QTimer* Timer1 = nullptr;

    QLabel* Label32 = nullptr;
    QLabel* Label41 = nullptr;
    QLabel* Label47 = nullptr;

    // Menu items.
    QAction* Neu1 = nullptr;
    QAction* ndern1 = nullptr;
    QAction* Lschen1 = nullptr;
    QAction* AlteDateiladen1 = nullptr;
    QAction* NeueDateierstellen1 = nullptr;
    QAction* Teilnehmerliste1 = nullptr;
    QAction* EinzelnerTeilmehmer1 = nullptr;
    QAction* AlleTeilneinzeln1 = nullptr;
    QAction* AlleTeilnVorschau = nullptr;
    QAction* AlleTeilnPdf = nullptr;
    QAction* Gesamtergnis1 = nullptr;
    QAction* NurBaubwertung1 = nullptr;
    QAction* NurFlugbewertung1 = nullptr;
    QAction* Pflichtwertung1 = nullptr;
    QAction* Kuerwertung1 = nullptr;
    QMenu* Durchgnge1 = nullptr;
    OneBased<QAction*, 8> RoundChoices{};  // PFL_1 .. PFL_3_Kuer_2
    QAction* Baubewertung1 = nullptr;
    QAction* Pflichtwertung = nullptr;
    QAction* Kuerwertung = nullptr;
    QAction* Fluggesamtwertung = nullptr;
    QAction* Gesamtergebnis1 = nullptr;
    QAction* Exportieren1 = nullptr;  // the results as HTML and CSV files
    QAction* Urkunde1 = nullptr;
};

}  // namespace qm7
