// The emblems' pixels, premultiplied ARGB, one 32-bit word per pixel, row by row: written
// at build time by draw_emblem_pixels.
#pragma once

#include <QSize>
#include <cstdint>

namespace qm7 {

inline constexpr QSize GreyEmblemSize(299, 300);
inline constexpr QSize ColouredEmblemSize(149, 150);

extern const std::uint32_t GreyEmblemPixels[];
extern const std::uint32_t ColouredEmblemPixels[];

}  // namespace qm7
