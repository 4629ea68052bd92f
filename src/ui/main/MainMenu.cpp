// The menu bar with every menu and item in the designed order, and the status bar.
#include <QActionGroup>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <algorithm>

#include "ElidedLabel.h"
#include "TForm1.h"

namespace qm7 {

namespace {

// Appends to the end of the menu, so the order of the calls is the order on screen. The menu owns
// the action. The object name is the handle for code that has no pointer to the item, so renaming
// one breaks any search for it.
QAction* AddItem(QMenu* menu, const char* name, const QString& caption) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

// A menu consists of two objects, the QMenu and the action that stands for it in the bar. Each
// gets its own name, for example Drucken1 and Drucken1Action, so a search by name cannot take one
// for the other.
QMenu* AddMenu(QMenuBar* bar, const char* name, const QString& caption) {
    QMenu* menu = bar->addMenu(caption);
    menu->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setObjectName(QString::fromLatin1(name) + QStringLiteral("Action"));
    return menu;
}

}  // namespace

// Builds the bar from left to right and each menu from top to bottom, since each call appends;
// moving a line moves the item. Only the two file items and the eight round choices are connected
// in this method. The others are just created here, and their pointers or object names let other
// code connect them.
void TForm1::CreateMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));

    QMenu* file = AddMenu(bar, "DateiTeilnehmer1", QStringLiteral("Datei/Teilnehmer"));
    Neu1 = AddItem(file, "Neu1", QStringLiteral("Neuer Teilnehmer"));
    ndern1 = AddItem(file, "ndern1", QStringLiteral("Teilnehmerdaten ändern"));
    Lschen1 = AddItem(file, "Lschen1", QStringLiteral("Teilnehmerdaten löschen"));
    file->addSeparator();
    AlteDateiladen1 = AddItem(file, "AlteDateiladen1", QStringLiteral("Alte Datei laden"));
    NeueDateierstellen1 =
        AddItem(file, "NeueDateierstellen1", QStringLiteral("Neue Datei erstellen"));
    connect(AlteDateiladen1, &QAction::triggered, this, [this] {
        // Another contest replaces the sheet: unsaved points are saved or dropped first.
        if (KeepOrDropUnsaved())
            Datei();
    });
    connect(NeueDateierstellen1, &QAction::triggered, this, &TForm1::NeueDateierstellen1Click);

    QMenu* print = AddMenu(bar, "Drucken1", QStringLiteral("Drucken"));
    Teilnehmerliste1 = AddItem(print, "Teilnehmerliste1", QStringLiteral("Teilnehmerliste"));
    EinzelnerTeilmehmer1 =
        AddItem(print, "EinzelnerTeilmehmer1", QStringLiteral("Einzelner Teilnehmer"));
    AlleTeilneinzeln1 = AddItem(print, "AlleTeilneinzeln1", QStringLiteral("Alle Teiln. einzeln"));
    print->addSeparator();
    Gesamtergnis1 = AddItem(print, "Gesamtergnis1", QStringLiteral("Gesamtergebnis"));
    NurBaubwertung1 = AddItem(print, "NurBaubwertung1", QStringLiteral("Nur Baubewertung"));
    NurFlugbewertung1 = AddItem(print, "NurFlugbewertung1", QStringLiteral("Gesamtflugbewertung"));
    Pflichtwertung1 = AddItem(print, "Pflichtwertung1", QStringLiteral("Pflichtwertung"));
    Kuerwertung1 = AddItem(print, "Kuerwertung1", QStringLiteral("Kuerwertung"));
    // Every participant's report seen before printing, or as a PDF file.
    print->addSeparator();
    AlleTeilnVorschau =
        AddItem(print, "AlleTeilnVorschau", QStringLiteral("Alle Teiln. einzeln – Vorschau"));
    AlleTeilnPdf =
        AddItem(print, "AlleTeilnPdf", QStringLiteral("Alle Teiln. einzeln als PDF speichern…"));

    Durchgnge1 = AddMenu(bar, "Durchgnge1", QStringLiteral("Einstellungen"));
    // Each row joins an item's name, its caption and the method it runs, so the loop below treats
    // all choices alike. The position of a row matters: it becomes the index in RoundChoices, so
    // inserting or moving a row renumbers the ones after it.
    const struct {
        const char* name;
        const char* caption;
        void (TForm1::*handler)();
    } choices[8] = {
        {"PFL_1", "1 Pflichtdurchgang", &TForm1::PFL_1Click},
        {"PFL_2", "2 Pflichtdurchgänge", &TForm1::PFL_2Click},
        {"PFL_3", "3 Pflichtdurchgänge", &TForm1::PFL_3Click},
        {"PFL_1_Kuer_1", "1 Pflicht-, 1 Kürdurchgang", &TForm1::PFL_1_Kuer_1Click},
        {"PFL_2_Kuer_1", "2 Pflicht-, 1 Kürdurchgang", &TForm1::PFL_2_Kuer_1Click},
        {"PFL_2_Kuer_2", "2 Pflicht-, 2 Kürdurchgänge", &TForm1::PFL_2_Kuer_2Click},
        {"PFL_3_Kuer_1", "3 Pflicht-, 1 Kürdurchgang", &TForm1::PFL_3_Kuer_1Click},
        {"PFL_3_Kuer_2", "3 Plicht-, 2 Kürdurchgänge", &TForm1::PFL_3_Kuer_2Click},
    };
    // One choice of eight: radio marks.
    auto* roundGroup = new QActionGroup(Durchgnge1);
    roundGroup->setObjectName(QStringLiteral("RoundChoiceGroup"));
    // Checking one item unchecks the previous one, and a click on the checked item cannot clear
    // it. Nothing is checked here, so the group has no mark until a choice is picked or set by
    // code.
    roundGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    // The choices count from 1, the table from 0: n = 1 takes choices[0], PFL_1, and n = 8 takes
    // choices[7], PFL_3_Kuer_2. RoundChoices therefore needs an index 8, and its element 0 is not
    // set here.
    for (int n = 1; n <= 8; ++n) {
        const auto& choice = choices[n - 1];
        QAction* item = AddItem(Durchgnge1, choice.name, QString::fromUtf8(choice.caption));
        item->setCheckable(true);
        roundGroup->addAction(item);
        // triggered follows a pick by the user but not setChecked(), so code can move the radio
        // mark to match the state without running the handler.
        connect(item, &QAction::triggered, this, choice.handler);
        RoundChoices[n] = item;
    }

    QMenu* results = AddMenu(bar, "Ergebnis1", QStringLiteral("Ergebnis"));
    Baubewertung1 = AddItem(results, "Baubewertung1", QStringLiteral("Baubewertung"));
    Pflichtwertung = AddItem(results, "Pflichtwertung", QStringLiteral("Flugwertung Pflicht"));
    Kuerwertung = AddItem(results, "Kuerwertung", QStringLiteral("Flugwertung Kür"));
    Fluggesamtwertung =
        AddItem(results, "Fluggesamtwertung", QStringLiteral("Flugbewertung gesamt"));
    Gesamtergebnis1 = AddItem(results, "Gesamtergebnis1", QStringLiteral("Gesamtergebnis"));
    results->addSeparator();
    // Connected with the result lists (ResultMenus.cpp).
    AddItem(results, "PunktrichterAuswertung1", QStringLiteral("Punktrichter-Auswertung"));
    AddItem(results, "PlatzierungenPruefen1", QStringLiteral("Platzierungen prüfen"));
    results->addSeparator();
    Exportieren1 = AddItem(results, "Exportieren1", QStringLiteral("Exportieren…"));

    // An action placed directly on the bar opens no submenu; a click triggers it at once.
    Urkunde1 = bar->addAction(QStringLiteral("Urkunde"));
    Urkunde1->setObjectName(QStringLiteral("Urkunde1"));

    CreateHelpMenu();
}

// Makes four sunken panels of fixed width, so a changing text does not push its neighbours aside.
// The numbers in the names are not the order on screen: from the left come Panel2, Panel3 and
// Panel5, with Panel4 at the right end.
void TForm1::CreateStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setSizeGripEnabled(false);
    QFont font(QStringLiteral("Arial"));
    // A size in pixels, like the panel widths, so the text does not outgrow its panel on a screen
    // with another font resolution.
    font.setPixelSize(11);
    const auto makePanel = [&](const char* name, int width, Qt::Alignment alignment) {
        // A text too long for its panel ends in "…" instead of being cut silently.
        auto* panel = new ElidedLabel(bar);
        panel->setObjectName(QString::fromLatin1(name));
        panel->setFixedWidth(width);
        panel->setFont(font);
        panel->setAlignment(alignment | Qt::AlignVCenter);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        QPalette palette = panel->palette();
        palette.setColor(QPalette::WindowText, Qt::black);
        panel->setPalette(palette);
        return panel;
    };
    ElidedLabel* path = makePanel("Panel2", 129, Qt::AlignLeft);
    path->setElideMode(Qt::ElideMiddle);  // keeps the file name in sight
    Panel2 = path;
    Panel3 = makePanel("Panel3", 159, Qt::AlignHCenter);
    // The status line is as wide as its longest text (five-digit totals, placings up to
    // 50) needs, taking room from the free part of the bar.
    const QString longestStatus =
        QStringLiteral(" akt. Punkte: 99999.9 - 99999.9 - 99999.9 G:50 B:50 F:50");
    // Measured in the font the panels use, so a change of font adapts the width. With 265 as the
    // least width, a text of 300 pixels gives a panel of 308, while one of 250 gives 258 and the
    // panel stays at 265.
    const int statusWidth = QFontMetrics(font).horizontalAdvance(longestStatus) + 8;
    Panel5 = makePanel("Panel5", std::max(265, statusWidth), Qt::AlignLeft);
    Panel4 = makePanel("Panel4", 127, Qt::AlignHCenter);
    bar->addWidget(Panel2);
    bar->addWidget(Panel3);
    bar->addWidget(Panel5);
    // A permanent widget sits at the right and stays visible while the bar shows a temporary
    // message, which hides the ordinary ones.
    bar->addPermanentWidget(Panel4);
}

}  // namespace qm7
