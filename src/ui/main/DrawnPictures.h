// The pictures the build draws: pixels premultiplied ARGB, one 32-bit word per pixel, row
// by row, written by draw_pictures. Each emblem comes whole (the grey one is also the
// lists' logo) and as painted into its frame in the main window, at one device pixel per
// pixel; the buttons' pictures come in the order of ButtonPicture.
#pragma once

#include <QSize>
#include <cstdint>

#include "ButtonIconDrawing.h"

namespace qm7 {

inline constexpr QSize GreyEmblemSize(299, 300);
inline constexpr QSize ColouredEmblemSize(149, 150);
inline constexpr QSize GreyEmblemFrame(137, 121);
inline constexpr QSize ColouredEmblemFrame(129, 121);

extern const std::uint32_t GreyEmblemPixels[];
extern const std::uint32_t ColouredEmblemPixels[];
extern const std::uint32_t GreyEmblemInFramePixels[];
extern const std::uint32_t ColouredEmblemInFramePixels[];
extern const std::uint32_t
    ButtonPicturePixels[ButtonPictureCount][ButtonPictureSize.width() * ButtonPictureSize.height()];

}  // namespace qm7
