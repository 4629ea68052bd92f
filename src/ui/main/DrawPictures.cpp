// Draws the main window's two emblems with DrawEmblem, whole and as painted into their
// frames, and the sheet's button pictures with DrawButtonPicture, and writes their pixels
// as a C++ source, so that the program shows them without drawing or scaling them at
// every start.
//
//   draw_pictures OUT.cpp
#include <QImage>
#include <cstdint>
#include <cstdio>
#include <string>

#include "ButtonIconDrawing.h"
#include "DrawnPictures.h"
#include "EmblemDrawing.h"

namespace {

// A picture the program seldom reads is kept apart: it starts and ends on a boundary of
// 64 KiB, so that the system, which maps a file's pages in blocks of that size when one of
// them is read, maps none of it along with its neighbours.
constexpr int ApartWords = 65536 / 4;

// The picture's pixels, eight to a line.
std::string Words(const QImage& picture) {
    std::string text;
    char word[24];
    int n = 0;
    for (int y = 0; y < picture.height(); ++y) {
        const auto* line = reinterpret_cast<const std::uint32_t*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x, ++n) {
            std::snprintf(word, sizeof word, "%s0x%08x,", n % 8 == 0 ? "\n    " : " ",
                          static_cast<unsigned>(line[x]));
            text += word;
        }
    }
    return text;
}

std::string PixelArray(const char* name, const QImage& picture, bool apart) {
    const int words = picture.width() * picture.height();
    std::string text =
        apart ? "alignas(65536) const std::uint32_t " : "alignas(16) const std::uint32_t ";
    text += name;
    text += "[";
    text += std::to_string(apart ? (words + ApartWords - 1) / ApartWords * ApartWords : words);
    text += "] = {";
    text += Words(picture);
    text += "\n};\n";
    return text;
}

std::string ButtonPictureArray() {
    std::string text =
        "alignas(16) const std::uint32_t ButtonPicturePixels[ButtonPictureCount]\n"
        "    [ButtonPictureSize.width() * ButtonPictureSize.height()] = {";
    for (int n = 0; n < qm7::ButtonPictureCount; ++n) {
        text += "{";
        text += Words(qm7::DrawButtonPicture(static_cast<qm7::ButtonPicture>(n)));
        text += "},";
    }
    text += "\n};\n";
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_pictures OUT.cpp\n");
        return 2;
    }
    const QSize greySize = qm7::GreyEmblemSize;
    const QSize colouredSize = qm7::ColouredEmblemSize;
    const QImage grey = qm7::DrawEmblem(greySize.width(), greySize.height(), true);
    const QImage coloured = qm7::DrawEmblem(colouredSize.width(), colouredSize.height(), false);
    std::string text =
        "// Written by draw_pictures from DrawEmblem and DrawButtonPicture; not to be edited.\n"
        "#include \"DrawnPictures.h\"\n\nnamespace qm7 {\n\n";
    // The whole pictures are read only for the printed lists and on unusual screens.
    text += PixelArray("GreyEmblemPixels", grey, true);
    text += "\n";
    text += PixelArray("ColouredEmblemPixels", coloured, true);
    text += "\n";
    text += PixelArray("GreyEmblemInFramePixels", qm7::EmblemInFrame(grey, qm7::GreyEmblemFrame),
                       false);
    text += "\n";
    text += PixelArray("ColouredEmblemInFramePixels",
                       qm7::EmblemInFrame(coloured, qm7::ColouredEmblemFrame), false);
    text += "\n";
    text += ButtonPictureArray();
    text += "\n}  // namespace qm7\n";
    std::FILE* out = std::fopen(argv[1], "wb");
    if (out == nullptr) {
        std::fprintf(stderr, "draw_pictures: cannot write %s\n", argv[1]);
        return 1;
    }
    const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
    return std::fclose(out) == 0 && written ? 0 : 1;
}
