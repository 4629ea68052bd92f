// The print of the result list window: the listing header, the list's title at
// Y = 232, its second line 250 dots lower and every further line 50 dots below the one
// before, at X = 100, in courier new 12 points.
#pragma once

#include <QImage>
#include <QStringList>
#include <vector>

#include "PrintLayout.h"

namespace qm7 {

// The point size of the window's own font, which sets the spacing of the lines.
inline constexpr int ResultWindowFontSize = 10;

// Lays out the lines under the header with picture and date and time. A list that
// does not fit on the page (pageHeight dots high) continues at the top of a new page,
// so no line is lost; every ranking list (at most 52 lines) fits on one A4 page.
// With a continuedHeading (a score report's "<name> (Fortsetzung)") every further page
// starts with it and goes on two lines below.
std::vector<PrintPage> LayOutResultList(const QStringList& lines, const QImage& picture,
                                        const QString& dateTimeText, int pageWidth, int pageHeight,
                                        const QString& continuedHeading = QString());

}  // namespace qm7
