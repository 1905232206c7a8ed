/*
 * Command line entry point that runs up to three independent jobs: painting the PNG folder, the
 * contact sheet and the desktop icons. The first two share one catalog, built once. Jobs run in
 * that order, and the first failure ends the program, leaving what earlier jobs wrote in place.
 */
#include <CLI/CLI.hpp>

#include <chrono>
#include <iostream>
#include <string>

#include "art/paint/AppIcons.h"
#include "art/paint/Catalog.h"
#include "art/paint/ContactSheet.h"
#include "art/paint/Painter.h"

int main(int argc, char** argv)
{
    CLI::App app{"Paints every picture of Frostline into PNG files"};
    std::string outDir, sheetFile, iconsDir;
    app.add_option("--out", outDir, "folder that receives <name>.png and manifest.json");
    app.add_option("--icons", iconsDir, "folder that receives the desktop icons as hicolor/<size>/apps/<program>");
    app.add_option("--contact-sheet", sheetFile, "one PNG showing every picture, labelled, for review");
    // The macro returns from main by itself for --help or bad arguments, so nothing below runs
    // then.
    CLI11_PARSE(app, argc, argv);
    // Exit code 2 means no job was asked for; 1 means a job failed.
    if (outDir.empty() && sheetFile.empty() && iconsDir.empty()) {
        std::cerr << "frostline-art: give --out DIR, --contact-sheet FILE and/or --icons DIR\n";
        return 2;
    }

    const art::Catalog catalog = art::Catalog::Full();
    if (!outDir.empty()) {
        const auto start = std::chrono::steady_clock::now();
        // The jobs report through a string: empty is success, anything else is the message to
        // print.
        if (const std::string error = art::Painter::PaintAll(catalog, outDir); !error.empty()) {
            std::cerr << "frostline-art: " << error << '\n';
            return 1;
        }
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
        std::cout << "frostline-art: " << catalog.All().size() << " pictures in " << ms.count() << " ms -> " << outDir
                  << '\n';
    }
    if (!sheetFile.empty()) {
        if (const std::string error = art::ContactSheet::Write(catalog, sheetFile); !error.empty()) {
            std::cerr << "frostline-art: " << error << '\n';
            return 1;
        }
        std::cout << "frostline-art: contact sheet -> " << sheetFile << '\n';
    }
    if (!iconsDir.empty()) {
        if (const std::string error = art::WriteAppIcons(iconsDir); !error.empty()) {
            std::cerr << "frostline-art: " << error << '\n';
            return 1;
        }
        std::cout << "frostline-art: desktop icons -> " << iconsDir << '\n';
    }
    return 0;
}
