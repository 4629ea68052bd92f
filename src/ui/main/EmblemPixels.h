// The emblems' pixels, premultiplied ARGB, one 32-bit word per pixel, row by row: written
// at build time by draw_emblem_pixels. Each emblem comes whole (the grey one is also the
// lists' logo) and as painted into its frame in the main window, at one device pixel per
// pixel.
#pragma once

#include <QSize>
#include <cstdint>

namespace qm7 {

inline constexpr QSize GreyEmblemSize(299, 300);
inline constexpr QSize ColouredEmblemSize(149, 150);
inline constexpr QSize GreyEmblemFrame(137, 121);
inline constexpr QSize ColouredEmblemFrame(129, 121);

extern const std::uint32_t GreyEmblemPixels[];
extern const std::uint32_t ColouredEmblemPixels[];
extern const std::uint32_t GreyEmblemInFramePixels[];
extern const std::uint32_t ColouredEmblemInFramePixels[];

}  // namespace qm7
