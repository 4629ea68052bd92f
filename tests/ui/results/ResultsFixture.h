// A small contest for the result tests: every section has one item judged by one
// judge with K value 1, so each total equals the points given and the ranking
// commands must compute them (the records start with no totals and no placings).
#pragma once

#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include "ContestModel.h"

namespace qm7::testing {

struct Entrant {
    const char* name;
    const char* model;
    double build;
    double compulsory;
    double free;
};

inline void LoadOneEntryCatalogue(TKFactorCatalogue& catalogue) {
    catalogue.Count = 1;
    catalogue.Numbers[1] = 1;
    catalogue.KValues[1] = 1.0;
    catalogue.Names[1] = "Eintrag";
}

// Sections present as asked; short names "Bau", "Pflicht" and "Kür" (Windows-1252).
inline void MakeContest(ContestState& state, bool build, bool compulsory, bool free) {
    AllocateParticipants(state);
    TContestConfig& c = state.Config;
    c.Build.Rounds = build ? 1 : 0;
    c.Compulsory.Rounds = compulsory ? 1 : 0;
    c.Free.Rounds = free ? 1 : 0;
    c.Build.Items = c.Compulsory.Items = c.Free.Items = 1;
    c.Build.Judges = c.Compulsory.Judges = c.Free.Judges = 1;
    c.Build.ShortName = "Bau";
    c.Compulsory.ShortName = "Pflicht";
    c.Free.ShortName = "K\xFCr";
    LoadOneEntryCatalogue(state.BuildCatalogue);
    LoadOneEntryCatalogue(state.CompulsoryCatalogue);
    LoadOneEntryCatalogue(state.FreeCatalogue);
    state.CataloguesLoaded = true;
    state.SheetInput.CompulsoryRoundsFlown = 1;
    state.SheetInput.FreeRoundsFlown = 1;
}

inline void AddEntrant(ContestState& state, const Entrant& e) {
    TParticipant& p = state.Participants[++state.ParticipantCount];
    p.Name = e.name;
    p.Model = e.model;
    p.StartNumber = state.ParticipantCount;
    p.Build.KIndex[1] = 1;
    p.Compulsory[1].KIndex[1] = 1;
    p.Free[1].KIndex[1] = 1;
    p.Build.Points[1][1] = e.build;
    p.Compulsory[1].Points[1][1] = e.compulsory;
    p.Free[1].Points[1][1] = e.free;
}

template <typename T>
T* FindChild(QObject& parent, const char* name) {
    T* child = parent.findChild<T*>(QString::fromLatin1(name));
    if (child == nullptr)
        qFatal("control %s is missing", name);
    return child;
}

inline QStringList ListLines(QObject& form3) {
    auto* list = FindChild<QListWidget>(form3, "ListBox1");
    QStringList lines;
    for (int i = 0; i < list->count(); ++i)
        lines.append(list->item(i)->text());
    return lines;
}

// A logo for the printed header: a red square.
inline QImage RedLogo() {
    QImage logo(40, 40, QImage::Format_RGB32);
    logo.fill(Qt::red);
    return logo;
}

}  // namespace qm7::testing
