// morvalit-langmodel LANG OUT-DIR HELD-OUT-FILE [--skip NAME]... SOURCE...
// Builds LANG-spaces.lm, LANG-letters.lm and LANG-pairs.wp in OUT-DIR from the training part of
// the texts of the sources (fortune folders or files, HTML pages; files named NAME in a folder
// left out), and writes the held-out texts, separated by lines "%", to HELD-OUT-FILE.
#include "Corpus.h"
#include "ModelFormat.h"
#include "NgramModel.h"
#include "TextNormaliser.h"
#include "WordPairCounter.h"
#include "WordPairFormat.h"

#include <exception>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::vector<std::filesystem::path> sources;
    std::set<std::string> skip;
    for (int i = 4; i < argc; ++i) {
        if (std::string(argv[i]) == "--skip" && i + 1 < argc) {
            skip.insert(argv[++i]);
        } else {
            sources.emplace_back(argv[i]);
        }
    }
    if (argc < 5 || sources.empty()) {
        std::cerr << "usage: morvalit-langmodel LANG OUT-DIR HELD-OUT-FILE [--skip NAME]... "
                     "SOURCE...\n";
        return 2;
    }
    try {
        const langmodel::Corpus corpus(sources, skip);
        const std::string language = argv[1];
        const std::filesystem::path outDir = argv[2];
        std::filesystem::create_directories(outDir);

        langmodel::NgramModel spaced(langmodel::symbolCount(true));
        langmodel::NgramModel letters(langmodel::symbolCount(false));
        langmodel::WordPairCounter pairs;
        for (const auto& fortune : corpus.training()) {
            // texts with word spaces hold Ä in one cell or spell it AE: learn both
            using Umlauts = langmodel::TextNormaliser::Umlauts;
            const auto inCells = langmodel::TextNormaliser::withSpaces(fortune, Umlauts::InCells);
            const auto spelled = langmodel::TextNormaliser::withSpaces(fortune, Umlauts::Spelled);
            spaced.add(inCells);
            if (spelled != inCells) {
                spaced.add(spelled);
            }
            letters.add(langmodel::TextNormaliser::lettersOnly(fortune));
            pairs.add(fortune);
        }
        spaced.write(outDir / (language + langmodel::kSpacesSuffix));
        letters.write(outDir / (language + langmodel::kLettersSuffix));
        pairs.write(outDir / (language + langmodel::kWordPairsSuffix));

        std::ofstream heldOut(argv[3]);
        for (const auto& fortune : corpus.heldOut()) {
            heldOut << fortune << "%\n";
        }
        heldOut.close();
        if (!heldOut) {
            std::cerr << "morvalit-langmodel: cannot write " << argv[3] << '\n';
            return 1;
        }
    } catch (const std::exception& error) {
        std::cerr << "morvalit-langmodel: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
