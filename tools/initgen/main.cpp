// Writes the start-up data files of both programs into the given folder:
// ZR512H_0.dat .. ZR512H_5.dat and ZR512L_0.dat .. ZR512L_4.dat.

#include "data/startupfile.h"
#include "variants/variant.h"

#include <QDir>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: zr_initgen <folder>\n");
        // Exit code 2 marks a usage error, and 1 marks a folder or file that could not be made.
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "zr_initgen: cannot create %s\n", argv[1]);
        return 1;
    }
    // Each variant writes one file per band text entry. The first write that fails stops the run,
    // so no later files are written.
    for (const Variant* v : {&UhfVariant(), &VhfVariant()}) {
        for (int band = 0; band < v->bandTexts.size(); ++band) {
            const QString path = QDir(folder).filePath(StartupDataFileName(*v, band));
            if (!GenerateStartupDataFile(*v, band, path)) {
                std::fprintf(stderr, "zr_initgen: cannot write %s\n", qPrintable(path));
                return 1;
            }
        }
    }
    return 0;
}
