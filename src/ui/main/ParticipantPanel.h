// The left column of the main window: the selected participant's data and placings, the
// participant list that picks a participant (also by typing part of a name or a start
// number), and the two emblems.
#pragma once

#include <QImage>
#include <QList>
#include <QObject>

#include "ContestModel.h"
#include "OneBased.h"

class QAbstractItemView;
class QComboBox;
class QCompleter;
class QLabel;
class QLineEdit;
class QStandardItemModel;
class QWidget;

namespace qm7 {

class EmblemPicture;

class ParticipantPanel : public QObject {
    Q_OBJECT
public:
    ParticipantPanel(const ContestState& state, QWidget* client);
    ~ParticipantPanel() override;

    // "Teilnehmer Nr. n" above the fields.
    void showHeading(int number);
    // Name, club, start number, model, channel and noise of the participant.
    void showParticipant(const TParticipant& participant);
    // The placings field ("G:1 B:2 F:1"); an empty text clears it.
    void showPlaces(const QString& places);
    // Every field blank, for nobody selected.
    void clearFields();

    // The list: an entry appended, all entries anew from the table, or anew with the
    // given entry selected (after the table was sorted).
    void appendListEntry(const QString& name);
    void fillList();
    void refillList(int selectedIndex);
    // Selects the selected participant's entry (none when nobody is selected).
    void showCurrentInList();

    // The grey emblem, the logo of the printed lists.
    QImage logoPicture() const;

    QList<QWidget*> focusChain() const;

signals:
    // The user picked entry index of the list (0-based); it may lie outside the table.
    void entryPicked(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createFields();
    void createList();
    void createEmblems();
    // The list entries the typed text finds: those whose name or start number begins with
    // it, or when there are none, those whose name or start number holds it.
    QList<int> entriesFound(const QString& typed) const;
    // The suggestions: "name, Startnr. n" of each entry found.
    void fillFinder(const QString& typed);
    // Marks the first suggestion without writing it into the field.
    void markFirstSuggestion();
    void pickEntry(int index);
    // Picks the suggestion marked, or else the first entry the typed text finds; false
    // when nobody was picked.
    bool pickTyped();
    // The completer's list of suggestions, made when the user first types (not at
    // start-up) and from then on watched for Enter.
    QAbstractItemView* suggestions();

    const ContestState& state_;
    QWidget* client_;
    QLabel* heading_ = nullptr;
    QLabel* listCaption_ = nullptr;
    OneBased<QLineEdit*, 7> fields_{};  // name, club, start number, model, channel, noise, places
    QComboBox* list_ = nullptr;
    QStandardItemModel* search_ = nullptr;  // "name, Startnr. n" per list entry
    QCompleter* finder_ = nullptr;          // goes before the list's field
    QAbstractItemView* suggestions_ = nullptr;
    EmblemPicture* greyEmblem_ = nullptr;
    EmblemPicture* colouredEmblem_ = nullptr;
};

}  // namespace qm7
