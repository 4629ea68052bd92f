// Draws the program's icon, the emblem of the main window, in the given sizes as
// DIR/NxN/apps/qm7.png, the layout of an icon theme folder.
//
//   make_icons DIR 16 32 48
#include <QDir>
#include <QImage>
#include <cstdio>
#include <cstdlib>

#include "Emblems.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: make_icons DIR SIZE...\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    for (int n = 2; n < argc; ++n) {
        const int size = std::atoi(argv[n]);
        if (size < 8 || size > 1024) {
            std::fprintf(stderr, "make_icons: size %s out of range\n", argv[n]);
            return 2;
        }
        const QString folder = QStringLiteral("%1x%1/apps").arg(size);
        const QString path = out.filePath(folder + QStringLiteral("/qm7.png"));
        if (!out.mkpath(folder) || !qm7::DrawEmblem(size, size, false).save(path, "PNG")) {
            std::fprintf(stderr, "make_icons: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
