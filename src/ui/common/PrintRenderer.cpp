#include "PrintRenderer.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QRectF>
#include <algorithm>
#include <variant>

namespace qm7 {

namespace {

QRectF ToRectF(const DeviceRect& r) {
    return QRectF(r.left, r.top, r.Width(), r.Height());
}

// The font at its height in dots; text is drawn unhinted so that it keeps the same
// width on paper, in a PDF and in an image.
QFont FontInDots(const PrintFont& printFont) {
    QFont font(printFont.family);
    font.setPixelSize(std::max(1, printFont.HeightInDots()));
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleHint(QFont::AnyStyle, QFont::PreferOutline);
    return font;
}

void Draw(QPainter& painter, const PrintText& item) {
    const QFont font = FontInDots(item.font);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // The item's point is the text's top-left corner; QPainter writes on the baseline.
    const qreal ascent = QFontMetricsF(font, painter.device()).ascent();
    painter.drawText(QPointF(item.x, item.y + ascent), item.text);
}

void Draw(QPainter& painter, const PrintPicture& item) {
    if (item.picture.isNull() || item.target.Width() <= 0 || item.target.Height() <= 0)
        return;
    painter.drawImage(ToRectF(item.target), item.picture);
}

void Draw(QPainter& painter, const PrintFilledRect& item) {
    painter.fillRect(ToRectF(item.rect), item.color);
}

void Draw(QPainter& painter, const PrintImageCopy& item) {
    if (item.image.isNull() || item.target.Width() <= 0 || item.target.Height() <= 0)
        return;
    painter.drawImage(ToRectF(item.target), item.image, ToRectF(item.source));
}

}  // namespace

void InstallFontSubstitutes() {
    // A substitute is only tried when its family is not installed, so no look at the
    // font database (which would read every installed font) is needed here.
    static const bool installed = [] {
        QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
        QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
        return true;
    }();
    (void)installed;
}

void RenderPage(const PrintPage& page, QPainter& painter) {
    for (const PrintItem& item : page.items) {
        std::visit([&painter](const auto& concrete) { Draw(painter, concrete); }, item);
    }
}

bool RenderPages(const std::vector<PrintPage>& pages, QPaintDevice& device) {
    return RenderPages(
        static_cast<int>(pages.size()),
        [&pages](int i) { return pages[static_cast<std::size_t>(i)]; }, device);
}

bool RenderPages(int pageCount, const std::function<PrintPage(int)>& pageAt, QPaintDevice& device) {
    InstallFontSubstitutes();
    auto* paged = dynamic_cast<QPagedPaintDevice*>(&device);
    if (paged != nullptr)
        paged->setPageOrientation(QPageLayout::Portrait);

    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const qreal scaleX = device.logicalDpiX() / qreal(PrinterDotsPerInch);
    const qreal scaleY = device.logicalDpiY() / qreal(PrinterDotsPerInch);

    for (int i = 0; i < pageCount; ++i) {
        if (i > 0) {
            if (paged == nullptr)
                break;
            if (!paged->newPage()) {
                painter.end();
                return false;
            }
        }
        painter.resetTransform();
        painter.scale(scaleX, scaleY);
        RenderPage(pageAt(i), painter);
    }
    return painter.end();
}

}  // namespace qm7
