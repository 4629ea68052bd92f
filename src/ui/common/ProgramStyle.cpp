/*
 * Wraps a style and puts off loading two of its icons until they are needed. For these,
 * standardIcon returns an icon whose engine knows only the base style and which icon to ask for;
 * the first call that paints, measures or tests it for null fetches the real icon, and later calls
 * use the one kept. Other requests go to the wrapped style at once.
 */
#include "ProgramStyle.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

namespace qm7 {

namespace {

// A style's standard icon, asked of the style when it is first used; then everything is
// the style's own icon's.
class StandardIconOnDemand : public QIconEngine {
public:
    StandardIconOnDemand(const QStyle* style, QStyle::StandardPixmap which)
        : style_(style), which_(which) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        // The size is already in device pixels; the ratio 1.0 keeps QIcon from multiplying it by
        // the application's own.
        return icon().pixmap(size, 1.0, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    QString key() const override { return QStringLiteral("qm7.StandardIconOnDemand"); }
    // The copy takes over the loaded icon, or loads its own later if there is none yet.
    QIconEngine* clone() const override { return new StandardIconOnDemand(*this); }
    void virtual_hook(int id, void* data) override {
        if (id == ScaledPixmapHook) {
            auto* argument = static_cast<ScaledPixmapArgument*>(data);
            // QIcon multiplies the size by the scale again, hence the division: 32 x 32 at scale 2
            // is asked for as 16 x 16 at 2.
            argument->pixmap = icon().pixmap(argument->size / argument->scale, argument->scale,
                                             argument->mode, argument->state);
            return;
        }
        // Only the real icon can tell whether the style has one, so this question loads it too.
        if (id == IsNullHook) {
            *static_cast<bool*>(data) = icon().isNull();
            return;
        }
        QIconEngine::virtual_hook(id, data);
    }

private:
    const QIcon& icon() {
        // A flag rather than a null test, so that a style without this icon is asked only once.
        if (!loaded_) {
            icon_ = style_->standardIcon(which_);
            loaded_ = true;
        }
        return icon_;
    }

    // Not owned; the style must still exist when the icon is first loaded.
    const QStyle* style_;
    QStyle::StandardPixmap which_;
    QIcon icon_;
    bool loaded_ = false;
};

}  // namespace

ProgramStyle::ProgramStyle(const QString& key) : QProxyStyle(key) {}

QIcon ProgramStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                 const QWidget* widget) const {
    // The engine asks later without an option, so a request that brings one is answered directly.
    // It must ask baseStyle(): this style would return another such engine, without end.
    if (option == nullptr && (standardIcon == SP_ToolBarHorizontalExtensionButton ||
                              standardIcon == SP_ToolBarVerticalExtensionButton))
        return QIcon(new StandardIconOnDemand(baseStyle(), standardIcon));
    return QProxyStyle::standardIcon(standardIcon, option, widget);
}

}  // namespace qm7
