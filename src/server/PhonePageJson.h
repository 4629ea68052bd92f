// A judge's page state as the page reads it (JSON, UTF-8).
#pragma once

#include <QJsonObject>

#include "PhoneJudging.h"

namespace qm7 {

// {"punktwerter": 2, "einheit": {"startnummer": 7, "teil": 2, "durchgang": 1},
//  "name": "…", "durchgangName": "Pflicht 1", "positionen": [{"nummer": 1, "name": "…"}],
//  "empfangen": {"1": 7.5}}; without a unit flying for this judge, "einheit" is null.
QJsonObject PhonePageJson(const PhonePage& page);

}  // namespace qm7
