// A small contest for the result tests: every section has one item judged by one
// judge with K value 1, so each total equals the points given and the ranking
// commands must compute them (the records start with no totals and no placings).
#pragma once

#include <QCryptographicHash>
#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>
#include <variant>
#include <vector>

#include "ContestModel.h"
#include "PrintLayout.h"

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

// Every item of every page as a line of text, pictures by their content, so that two
// sets of pages compare equal exactly when they draw the same.
inline QString ImageKey(const QImage& image) {
    const QByteArray bits(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
    return QStringLiteral("%1x%2 %3")
        .arg(image.width())
        .arg(image.height())
        .arg(QString::fromLatin1(QCryptographicHash::hash(bits, QCryptographicHash::Md5).toHex()));
}
inline QString RectText(const DeviceRect& r) {
    return QStringLiteral("%1,%2,%3,%4").arg(r.left).arg(r.top).arg(r.right).arg(r.bottom);
}
inline QStringList DescribePages(const std::vector<PrintPage>& pages) {
    QStringList lines;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        lines << QStringLiteral("page %1").arg(i + 1);
        for (const PrintItem& item : pages[i].items) {
            if (const auto* text = std::get_if<PrintText>(&item)) {
                lines << QStringLiteral("text %1,%2 %3 %4 %5")
                             .arg(text->x)
                             .arg(text->y)
                             .arg(text->font.family)
                             .arg(text->font.pointSize)
                             .arg(text->text);
            } else if (const auto* picture = std::get_if<PrintPicture>(&item)) {
                lines << "picture " + RectText(picture->target) + " " + ImageKey(picture->picture);
            } else if (const auto* fill = std::get_if<PrintFilledRect>(&item)) {
                lines << "fill " + RectText(fill->rect) + " " + fill->color.name();
            } else if (const auto* copy = std::get_if<PrintImageCopy>(&item)) {
                lines << "copy " + RectText(copy->target) + " " + RectText(copy->source) + " " +
                             ImageKey(copy->image);
            }
        }
    }
    return lines;
}

// The texts of the pages in order, blanks simplified, as pdftotext reads them back.
inline QStringList PageTexts(const std::vector<PrintPage>& pages) {
    QStringList texts;
    for (const PrintPage& page : pages) {
        for (const PrintItem& item : page.items) {
            if (const auto* text = std::get_if<PrintText>(&item)) {
                if (!text->text.simplified().isEmpty())
                    texts << text->text.simplified();
            }
        }
    }
    return texts;
}

}  // namespace qm7::testing
