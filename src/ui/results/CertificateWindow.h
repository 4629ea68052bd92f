// The certificate window: one participant's name and overall placing on the template
// picture "urkunde.bmp", stepping through the table with "nächster" and "vorheriger",
// and printing the certificate shown or those of all participants, one per page; both
// can be previewed and saved as a PDF file.
#pragma once

#include <QDialog>
#include <QImage>
#include <QString>
#include <memory>
#include <optional>

#include "ContestModel.h"
#include "PrintJob.h"

class QLabel;
class QLineEdit;
class QMenuBar;
class QPrinter;
class QPushButton;
class QScrollArea;

namespace qm7 {

class Dialogs;
class PrintActions;

class CertificateWindow : public QDialog {
    Q_OBJECT
public:
    CertificateWindow(ContestState& state, Dialogs& dialogs, QWidget* parent = nullptr);
    ~CertificateWindow() override;

    // Where urkunde.bmp is read; empty (the default) means the current directory.
    void setTemplateDirectory(const QString& directory) { templateDirectory_ = directory; }

    // Reads the template anew (telling the user when it is missing or unreadable), shows
    // participant as table slot number and shows the window modally at 0, 0; returns
    // when it is closed.
    int openCertificate(const TParticipant& participant, int number);

    int number() const { return number_; }
    const QImage& templatePicture() const { return template_; }
    // The composed certificate shown and printed.
    const QImage& picture() const { return picture_; }
    // The printer of the print dialog and the preview; it keeps the user's choice.
    QPrinter& printer();

    // The printouts: the certificate shown, and those of every participant of the
    // table, one per page in overall placing order. Nothing to print (no picture, an
    // empty table) gives none.
    std::optional<PrintJob> shownCertificateJob() const;
    std::optional<PrintJob> allCertificatesJob() const;

    void nextClicked();      // "nächster"
    void previousClicked();  // "vorheriger"
    void printShownClicked();
    void printAllClicked();
    // The menus "Vorschau" and "Als PDF speichern" with the same two items.
    void previewShownClicked();
    void previewAllClicked();
    void savePdfShownClicked();
    void savePdfAllClicked();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Scrolls the picture so that the name and placing written on it are in the middle
    // of the view.
    void scrollToTexts();
    void createMenu();
    void createControls();
    void showSlot(int number);
    void showParticipant(const TParticipant& participant);
    void savePdf(const std::optional<PrintJob>& job);

    ContestState& state_;
    Dialogs& dialogs_;
    QMenuBar* menuBar_ = nullptr;
    QScrollArea* scrollArea_ = nullptr;
    QWidget* client_ = nullptr;
    QLineEdit* nameField_ = nullptr;
    QLineEdit* placingField_ = nullptr;
    QLineEdit* numberField_ = nullptr;
    QPushButton* nextButton_ = nullptr;
    QPushButton* previousButton_ = nullptr;
    QLabel* pictureLabel_ = nullptr;
    std::unique_ptr<PrintActions> printing_;
    QString templateDirectory_;
    QImage template_;
    QImage picture_;
    int number_ = 0;
    bool scrollPending_ = false;  // opened, not yet shown
};

}  // namespace qm7
