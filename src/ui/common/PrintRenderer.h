// Draws laid-out pages with QPainter on any paint device: a printer (also a PDF file
// chosen in the print dialog), a PDF writer, or an image in tests.
#pragma once

#include <functional>
#include <vector>

#include "PrintLayout.h"

class QPainter;
class QPaintDevice;

namespace qm7 {

// Draws all pages on device, in portrait, starting a new page between pages. The page
// items are in dots at 300 dots per inch and are scaled to the device's resolution. A
// device without pages (an image) receives the first page only. False when the device
// cannot be painted on (for example a PDF file that cannot be created).
bool RenderPages(const std::vector<PrintPage>& pages, QPaintDevice& device);

// The same for pages made one at a time: pageAt(i) gives page i of pageCount while the
// job runs, so a long printout never holds all its pages (and their pictures) at once.
bool RenderPages(int pageCount, const std::function<PrintPage(int)>& pageAt, QPaintDevice& device);

// Draws the items of one page with painter, whose coordinates are dots at 300 dpi.
void RenderPage(const PrintPage& page, QPainter& painter);

// Lets the designed font names find their metric-compatible faces where the original
// ones are not installed ("Courier New" -> "Liberation Mono", "Arial" -> "Liberation
// Sans"). Called by RenderPages; windows may call it once at start.
void InstallFontSubstitutes();

}  // namespace qm7
