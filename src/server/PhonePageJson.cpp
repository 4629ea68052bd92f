/*
 * Builds a judge's page state as a JSON object, turning the Windows-1252 names into Unicode
 * strings on the way; without a flying unit it stops after the null entry.
 */
#include "PhonePageJson.h"

#include <QJsonArray>

#include "Windows1252Text.h"

namespace qm7 {

QJsonObject PhonePageJson(const PhonePage& page) {
    QJsonObject json{{QStringLiteral("punktwerter"), page.Judge}};
    if (!page.Flying) {
        json.insert(QStringLiteral("einheit"), QJsonValue::Null);
        return json;
    }
    json.insert(QStringLiteral("einheit"),
                QJsonObject{{QStringLiteral("startnummer"), page.Unit.StartNumber},
                            {QStringLiteral("teil"), page.Unit.Section},
                            {QStringLiteral("durchgang"), page.Unit.Round}});
    json.insert(QStringLiteral("name"), FromWindows1252(page.Name));
    json.insert(QStringLiteral("durchgangName"), FromWindows1252(page.UnitTitle));
    QJsonArray items;
    // An array keeps the order of page.Items, which object keys would not.
    for (const auto& [number, name] : page.Items)
        items.append(QJsonObject{{QStringLiteral("nummer"), number},
                                 {QStringLiteral("name"), FromWindows1252(name)}});
    json.insert(QStringLiteral("positionen"), items);
    // JSON keys are strings, so item 1 becomes "1", the same form ReadPhoneEntry turns back into a
    // number.
    QJsonObject arrived;
    for (const auto& [item, points] : page.Arrived)
        arrived.insert(QString::number(item), points);
    json.insert(QStringLiteral("empfangen"), arrived);
    return json;
}

}  // namespace qm7
