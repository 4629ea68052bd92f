// Printouts as plain data: pages of items placed in printer device units, with the
// printer taken at 300 dots per inch. Layout code fills a PrintCanvas the way one draws
// on a printer canvas (font, text at a point, stretched pictures, filled rectangles, new
// page); RenderPages (PrintRenderer.h) draws the pages. Nothing here paints.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <variant>
#include <vector>

class QDateTime;
class QLocale;

namespace qm7 {

inline constexpr int PrinterDotsPerInch = 300;

// A rectangle as the printer canvas takes it: right and bottom lie just outside it, so
// (1800, 50, 2200, 450) is 400 x 400 dots.
struct DeviceRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool operator==(const DeviceRect&) const = default;
};

struct PrintFont {
    QString family;
    int pointSize = 0;

    // The font's height in dots at 300 dots per inch (12 points: 50 dots).
    int HeightInDots() const { return (pointSize * PrinterDotsPerInch + 36) / 72; }
    bool operator==(const PrintFont&) const = default;
};

// Text whose top-left corner lies at (x, y), as a printer canvas writes text.
struct PrintText {
    int x = 0;
    int y = 0;
    PrintFont font;
    QString text;
};

// A whole picture stretched into a rectangle.
struct PrintPicture {
    DeviceRect target;
    QImage picture;
};

struct PrintFilledRect {
    DeviceRect rect;
    QColor color;
};

// The part `source` of an image, stretched into `target`.
struct PrintImageCopy {
    DeviceRect target;
    QImage image;
    DeviceRect source;
};

using PrintItem = std::variant<PrintText, PrintPicture, PrintFilledRect, PrintImageCopy>;

struct PrintPage {
    std::vector<PrintItem> items;
};

// Collects what a printout draws, page by page. A job starts on its first page; NewPage
// begins the next one (an empty page stays a page).
class PrintCanvas {
public:
    // The printable area of the page in dots.
    PrintCanvas(int pageWidth, int pageHeight);

    int PageWidth() const { return pageWidth_; }
    int PageHeight() const { return pageHeight_; }

    void SetFont(const QString& family, int pointSize);
    void SetFontSize(int pointSize);
    const PrintFont& Font() const { return font_; }

    void TextOut(int x, int y, const QString& text);
    void StretchDraw(const DeviceRect& target, const QImage& picture);
    void FillRect(const DeviceRect& rect, const QColor& color);
    void CopyRect(const DeviceRect& target, const QImage& image, const DeviceRect& source);
    void NewPage();

    const std::vector<PrintPage>& Pages() const { return pages_; }
    std::vector<PrintPage> TakePages();

private:
    int pageWidth_;
    int pageHeight_;
    PrintFont font_;
    std::vector<PrintPage> pages_;
};

// The printed header of the listings (result list, score report): the logo and the
// contest line with date and time.
inline constexpr const char* ListingFontFamily = "courier new";
inline constexpr int ListingFontSize = 12;
inline constexpr int ListingLeft = 100;
inline constexpr int ListingTop = 100;
inline constexpr DeviceRect ListingPictureRect{1800, 50, 2200, 450};
inline constexpr const char* ListingHeaderPrefix = "Semi Scale Wettbewerb QM7-B der HVRB ";
// The listing font is fixed-pitch, 30 dots a character at 12 points: so many characters
// of the header line stay clear of the picture, with a character's gap.
inline constexpr int ListingCharacterWidth = 30;
inline constexpr int ListingHeaderMaxCharacters =
    (ListingPictureRect.left - ListingLeft) / ListingCharacterWidth - 1;

// The date and time of a printout as the system writes them: short date, a blank, and
// the time with seconds (the long time format without its time zone).
QString PrintDateTimeText(const QDateTime& when, const QLocale& locale);

// Sets the listing font, draws the logo (nothing when it is null) and the header line
// at (100, 100), cut where it would reach the picture. Returns the line position below the header:
// 100 + 6 x 12 = 172.
int DrawListingHeader(PrintCanvas& canvas, const QImage& logo, const QString& dateTimeText);

}  // namespace qm7
