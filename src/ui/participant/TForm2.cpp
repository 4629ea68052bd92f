/*
 * Sets up a modal dialog of six labelled line edits and two buttons, and fits its heading, button
 * caption and write access to DialogMode. The constructor starts in NewMode; a caller picks
 * another mode before showing, and each showing that the program itself causes runs FormShow to
 * fill the fields anew. Keys typed in a field reach FieldKey through the event filter before the
 * field itself sees them.
 */
#include "TForm2.h"

#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <algorithm>

#include "Windows1252.h"

namespace qm7 {

namespace {

// The default branch serves NewMode and every value the enum does not name.
QString HeadingOf(int mode) {
    switch (mode) {
        case TForm2::ChangeMode:
            return QStringLiteral("Teilnehmerdaten ändern");
        case TForm2::DeleteMode:
            return QStringLiteral("Teilnehmer löschen");
        default:
            return QStringLiteral("Neuer Teilnehmer");
    }
}

}  // namespace

// CreateControls has to come before SetDialogMode, which uses Label1 and BitBtn1, and after
// setFont, since the labels take their size from the inherited font when they are created.
TForm2::TForm2(ContestState& state, Dialogs& dialogs, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      state_(state),
      dialogs_(dialogs) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Teilnehmerdaten eingeben/ändern"));
    setModal(true);
    // The designed "System" face exists on Windows only; elsewhere the house face
    // Arial keeps the labels within their room (a substitute "System" is far wider).
    const QString system = QStringLiteral("System");
    QFont font(QFontDatabase::hasFamily(system) ? system : QStringLiteral("Arial"));
    font.setPixelSize(13);
    font.setBold(true);
    setFont(font);
    setFixedSize(322, 273);
    move(200, 99);
    CreateControls();
    SetDialogMode(NewMode);
}

void TForm2::CreateControls() {
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(56, 16, 116, 16);

    // The captions are decoded as UTF-8 because "Geräusch" has an umlaut; the object names are
    // plain ASCII.
    const struct {
        const char* label;
        const char* edit;
        const char* caption;
        int width;
    } rows[6] = {
        {"Label25", "Edit1", "Name", 217},    {"Label26", "Edit2", "Verein", 217},
        {"Label27", "Edit3", "Startnr.", 33}, {"Label28", "Edit4", "Modell", 217},
        {"Label29", "Edit5", "Kanal", 33},    {"Label30", "Edit6", "Geräusch", 33},
    };
    // n counts from 1 as Fields does, while rows counts from 0. The tops run from 72 for n = 1 to
    // 192 for n = 6.
    for (int n = 1; n <= 6; ++n) {
        const auto& row = rows[n - 1];
        const int top = 72 + 24 * (n - 1);
        auto* label = new QLabel(QString::fromUtf8(row.caption), this);
        label->setObjectName(QString::fromLatin1(row.label));
        label->move(16, top);
        label->adjustSize();
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(row.edit));
        edit->setGeometry(88, top, row.width, 24);
        RefuseUnencodableInput(edit, dialogs_);
        edit->installEventFilter(this);
        Fields[n] = edit;
    }

    BitBtn1 = new QPushButton(this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(32, 224, 97, 25);
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm2::BitBtn1Click);

    BitBtn2 = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton),
                              QStringLiteral("Abbruch"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setGeometry(184, 224, 97, 25);
    // A push button in a dialog is otherwise auto-default and would take over the default role
    // from BitBtn1 on getting the focus.
    BitBtn2->setAutoDefault(false);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm2::BitBtn2Click);

    // Tab follows the same sequence as the arrow keys, then goes on to the two buttons.
    for (int n = 1; n < 6; ++n)
        setTabOrder(Fields[n], Fields[n + 1]);
    setTabOrder(Fields[6], BitBtn1);
    setTabOrder(BitBtn1, BitBtn2);
}

void TForm2::SetDialogMode(int mode) {
    DialogMode = mode;
    ShowHeadingAndCaption();
}

// The label is at least 116 pixels wide: a hint of 90 gives 116, a hint of 150 gives 150. A short
// heading thus shrinks the label again after a long one.
void TForm2::ShowHeadingAndCaption() {
    Label1->setText(HeadingOf(DialogMode));
    // A heading wider than its designed frame grows to the right instead of being cut.
    Label1->resize(std::max(116, Label1->sizeHint().width()), 16);
    ShowButtonCaption(DialogMode == DeleteMode);
}

// The ampersand marks the shortcut letter, so Alt+L or Alt+S presses the button depending on the
// caption.
void TForm2::ShowButtonCaption(bool deleting) {
    BitBtn1->setText(deleting ? QStringLiteral("&Löschen") : QStringLiteral("&Speichern"));
    BitBtn1->setIcon(
        style()->standardIcon(deleting ? QStyle::SP_TrashIcon : QStyle::SP_DialogSaveButton));
}

void TForm2::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Only a showing by the program fills the fields; when the window system shows the window
    // again, typed text has to survive.
    if (!event->spontaneous())
        FormShow();
}

void TForm2::FormShow() {
    if (DialogMode == NewMode)
        ClearFields();
    else
        LoadFields();
    // DialogMode is public and can be set without SetDialogMode, so the heading and caption are
    // matched to it once more here.
    ShowHeadingAndCaption();
    // In delete mode the fields only show whom the question is about.
    for (QLineEdit* field : Fields)
        field->setReadOnly(DialogMode == DeleteMode);
    Fields[1]->setFocus(Qt::TabFocusReason);
    // With the name selected, typing replaces it at once.
    Fields[1]->selectAll();
}

// A key press in one of the six fields is decided by FieldKey alone; other events take the base
// class's way.
bool TForm2::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        for (int n = 1; n <= 6; ++n) {
            if (watched == Fields[n])
                return FieldKey(n, static_cast<QKeyEvent*>(event)->key());
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Down and up arrows walk through the fields and on to the default button; Enter
// presses the default button.
bool TForm2::FieldKey(int field, int key) {
    // The arrows do not wrap around: Down in field 6 goes to BitBtn1, and Up in field 1 does
    // nothing but is still consumed.
    switch (key) {
        case Qt::Key_Down:
            if (field < 6)
                Fields[field + 1]->setFocus(Qt::TabFocusReason);
            else
                BitBtn1->setFocus(Qt::TabFocusReason);
            return true;
        case Qt::Key_Up:
            if (field > 1)
                Fields[field - 1]->setFocus(Qt::TabFocusReason);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // The click runs the slot connected to BitBtn1, so Enter and the mouse take the same
            // path.
            BitBtn1->click();
            return true;
        default:
            return false;
    }
}

QString TForm2::MissingNameMessage() {
    return QStringLiteral(" Fehler, es muss mindestens ein Name eingegeben werden!");
}

QString TForm2::TableFullMessage() {
    return QStringLiteral(
               " Es können höchstens %1 Teilnehmer erfasst werden, die Teilnehmerliste ist voll!")
        .arg(MaxParticipants);
}

QString TForm2::NoParticipantSelectedMessage() {
    return QStringLiteral(" Bitte zuerst einen Teilnehmer in der Teilnehmerliste auswählen!");
}

}  // namespace qm7
