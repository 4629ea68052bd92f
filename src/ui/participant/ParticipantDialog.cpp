/*
 * Builds the modal participant dialog from controls at fixed pixel positions and adapts it to a
 * mode for new, changed or deleted participants. The mode has to be set before the dialog is
 * shown, because showing it is what fills the fields, either with defaults or from the selected
 * participant. Key presses in the fields pass through an event filter first, which turns arrows
 * into focus moves and Enter into a click on the default button. That click leads to okClicked,
 * which saves or deletes according to the same mode.
 */
#include "ParticipantDialog.h"

#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <algorithm>

#include "Windows1252.h"
#include "Zoom.h"

namespace qm7 {

namespace {

// A value outside the enum gets the heading for a new participant, as NewMode does.
QString HeadingOf(int mode) {
    switch (mode) {
        case ParticipantDialog::ChangeMode:
            return QStringLiteral("Teilnehmerdaten ändern");
        case ParticipantDialog::DeleteMode:
            return QStringLiteral("Teilnehmer löschen");
        default:
            return QStringLiteral("Neuer Teilnehmer");
    }
}

}  // namespace

// The order matters: the font is set before the controls exist so that adjustSize measures the
// labels in it, and setMode comes last because it writes to the heading and the default button.
ParticipantDialog::ParticipantDialog(ContestState& state, Dialogs& dialogs, QWidget* parent)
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
    createControls();
    setMode(NewMode);
}

void ParticipantDialog::createControls() {
    heading_ = new QLabel(this);
    heading_->setObjectName(QStringLiteral("Label1"));
    heading_->setGeometry(56, 16, 116, 16);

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
    for (int n = 1; n <= 6; ++n) {
        const auto& row = rows[n - 1];
        // Rows are 24 pixels apart: field 1 starts at 72 and field 6 at 72 + 24 * 5 = 192, so it
        // ends at 216, 8 pixels above the buttons.
        const int top = 72 + 24 * (n - 1);
        auto* label = new QLabel(QString::fromUtf8(row.caption), this);
        label->setObjectName(QString::fromLatin1(row.label));
        label->move(16, top);
        label->adjustSize();
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(row.edit));
        edit->setGeometry(88, top, row.width, 24);
        // Name, club and model take no more than the contest file keeps of them.
        if (n == 1 || n == 2 || n == 4)
            edit->setMaxLength(MaxIdentityLength);
        RefuseUnencodableInput(edit, dialogs_);
        // Lets eventFilter see the keys before the line edit does.
        edit->installEventFilter(this);
        fields_[n] = edit;
    }

    okButton_ = new QPushButton(this);
    okButton_->setObjectName(QStringLiteral("BitBtn1"));
    okButton_->setGeometry(32, 224, 97, 25);
    okButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, &ParticipantDialog::okClicked);

    cancelButton_ = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton),
                                    QStringLiteral("Abbruch"), this);
    cancelButton_->setObjectName(QStringLiteral("BitBtn2"));
    cancelButton_->setGeometry(184, 224, 97, 25);
    // Keeps the other button the default one even while "Abbruch" has the focus.
    cancelButton_->setAutoDefault(false);
    connect(cancelButton_, &QPushButton::clicked, this, &ParticipantDialog::cancelClicked);

    for (int n = 1; n < 6; ++n)
        setTabOrder(fields_[n], fields_[n + 1]);
    setTabOrder(fields_[6], okButton_);
    setTabOrder(okButton_, cancelButton_);
}

void ParticipantDialog::setMode(int mode) {
    mode_ = mode;
    showHeadingAndCaption();
}

void ParticipantDialog::showHeadingAndCaption() {
    heading_->setText(HeadingOf(mode_));
    // A heading wider than its designed frame grows to the right instead of being cut.
    const int zoom = ZoomOf(heading_);
    // Rounds up so that the last letter is not cut: a hint of 200 pixels at zoom 150 gives (20000
    // + 149) / 150 = 134, where plain division would give 133.
    const int needed = (heading_->sizeHint().width() * 100 + zoom - 1) / zoom;  // as designed
    const QRect designed = DesignedGeometry(heading_);
    PlaceDesigned(heading_, {designed.topLeft(), QSize(std::max(116, needed), 16)});
    showButtonCaption(mode_ == DeleteMode);
}

// Takes the caption as a parameter rather than from mode_, because deleteParticipant goes back to
// "Speichern" while the mode is still DeleteMode.
void ParticipantDialog::showButtonCaption(bool deleting) {
    okButton_->setText(deleting ? QStringLiteral("&Löschen") : QStringLiteral("&Speichern"));
    okButton_->setIcon(
        style()->standardIcon(deleting ? QStyle::SP_TrashIcon : QStyle::SP_DialogSaveButton));
}

void ParticipantDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimized window is
    // restored; filling the fields then would discard what the user has typed.
    if (!event->spontaneous())
        prepareFields();
}

void ParticipantDialog::prepareFields() {
    if (mode_ == NewMode)
        clearFields();
    else
        loadFields();
    // loadFields falls back to NewMode when there are no participants, so the heading and the
    // read-only state are settled only after loading.
    showHeadingAndCaption();
    // In delete mode the fields only show whom the question is about.
    for (QLineEdit* field : fields_)
        field->setReadOnly(mode_ == DeleteMode);
    fields_[1]->setFocus(Qt::TabFocusReason);
    fields_[1]->selectAll();
}

// True swallows the key; false lets the line edit handle it as usual.
bool ParticipantDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        for (int n = 1; n <= 6; ++n) {
            if (watched == fields_[n])
                return fieldKey(n, static_cast<QKeyEvent*>(event)->key());
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Down and up arrows walk through the fields and on to the default button; Enter
// presses the default button.
bool ParticipantDialog::fieldKey(int field, int key) {
    switch (key) {
        case Qt::Key_Down:
            if (field < 6)
                fields_[field + 1]->setFocus(Qt::TabFocusReason);
            else
                okButton_->setFocus(Qt::TabFocusReason);
            // Up in the first field is swallowed too, though the focus stays where it is.
            return true;
        case Qt::Key_Up:
            if (field > 1)
                fields_[field - 1]->setFocus(Qt::TabFocusReason);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            okButton_->click();
            // Swallowing Enter keeps the dialog from pressing its default button a second time.
            return true;
        default:
            return false;
    }
}

QString ParticipantDialog::missingNameMessage() {
    return QStringLiteral(" Fehler, es muss mindestens ein Name eingegeben werden!");
}

QString ParticipantDialog::tableFullMessage() {
    return QStringLiteral(
               " Es können höchstens %1 Teilnehmer erfasst werden, die Teilnehmerliste ist voll!")
        .arg(MaxParticipants);
}

QString ParticipantDialog::noParticipantSelectedMessage() {
    return QStringLiteral(" Bitte zuerst einen Teilnehmer in der Teilnehmerliste auswählen!");
}

}  // namespace qm7
