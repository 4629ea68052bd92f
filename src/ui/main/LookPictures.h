// Pictures of widgets' looks, shared by all widgets of one kind: a widget that shows what
// many others show (the score sheet's fields and labels) draws the picture of its look,
// made once, instead of laying out and drawing its text and frame again. Look is a value
// that holds everything the look depends on, with == and a qHash.
#pragma once

#include <QCache>
#include <QCoreApplication>
#include <QPixmap>
#include <QWidget>

namespace qm7 {

// What a picture costs in the cache, in kilobytes.
inline int PictureKilobytes(const QPixmap& picture) {
    return static_cast<int>(static_cast<qint64>(picture.width()) * picture.height() * 4 / 1024 + 1);
}

// Picture is a QPixmap, or a type that holds one and has a PictureKilobytes overload.
template <typename Look, typename Picture = QPixmap>
class LookPictures {
public:
    // The kept picture of look, or nullptr.
    static const Picture* find(const Look& look) { return cache().object(look); }

    // Keeps a new picture of look; nullptr when it is larger than all pictures may be.
    static const Picture* keep(const Look& look, Picture* picture) {
        return cache().insert(look, picture, PictureKilobytes(*picture)) ? picture : nullptr;
    }

    // The kept picture of look, else the one make() draws, kept; nullptr when there is
    // none to be had.
    template <typename Make>
    static const Picture* findOrMake(const Look& look, Make make) {
        if (const Picture* kept = find(look))
            return kept;
        Picture* made = make();
        return made == nullptr ? nullptr : keep(look, made);
    }

private:
    static QCache<Look, Picture>& cache() {
        static QCache<Look, Picture> pictures(2048);  // kilobytes: hundreds of small pictures
        static const bool clearedAtExit = [] {
            // The pixmaps go while the application still exists.
            qAddPostRoutine([] { cache().clear(); });
            return true;
        }();
        Q_UNUSED(clearedAtExit);
        return pictures;
    }
};

// Pictures only where the screen's pixels are whole multiples of the widget's: at a
// fractional scale (150 %) a widget's edges fall between pixels, and Qt draws them there
// other than into a picture of whole pixels.
inline bool DrawnInWholePixels(const QWidget& widget) {
    const qreal ratio = widget.devicePixelRatioF();
    return ratio == static_cast<int>(ratio);
}

// A hidden widget uses its palette's active colours when it draws: a drawer of another
// widget's picture takes that widget's current colours as its active ones.
inline QPalette ColoursAsShown(const QPalette& shown) {
    QPalette colours = shown;
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto which = static_cast<QPalette::ColorRole>(role);
        colours.setBrush(QPalette::Active, which, shown.brush(which));
    }
    return colours;
}

// The colour a widget lies on: its own when it fills its background, else that of the
// first widget behind it that fills its background, or of its window. Invalid when that
// is no plain colour. (Widgets that overlap others are not asked.)
inline QColor PlainBackground(const QWidget& widget) {
    for (const QWidget* at = &widget; at != nullptr; at = at->parentWidget()) {
        if (at->autoFillBackground() || at->isWindow() ||
            at->testAttribute(Qt::WA_StyledBackground)) {
            const QBrush brush = at->palette().brush(at->backgroundRole());
            const bool plain = brush.style() == Qt::SolidPattern && brush.isOpaque() &&
                               !at->testAttribute(Qt::WA_StyledBackground);
            return plain ? brush.color() : QColor();
        }
    }
    return QColor();
}

}  // namespace qm7
