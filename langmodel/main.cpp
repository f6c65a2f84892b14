// morvalit-langmodel CORPUS-DIR LANG OUT-DIR HELD-OUT-FILE
// Builds LANG-spaces.lm and LANG-letters.lm in OUT-DIR from the training part of the fortunes
// in CORPUS-DIR, and writes the held-out fortunes, separated by lines "%", to HELD-OUT-FILE.
#include "Corpus.h"
#include "ModelFormat.h"
#include "NgramModel.h"
#include "TextNormaliser.h"

#include <exception>
#include <fstream>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "usage: morvalit-langmodel CORPUS-DIR LANG OUT-DIR HELD-OUT-FILE\n";
        return 2;
    }
    try {
        const langmodel::Corpus corpus(argv[1]);
        const std::string language = argv[2];
        const std::filesystem::path outDir = argv[3];
        std::filesystem::create_directories(outDir);

        langmodel::NgramModel spaced(langmodel::symbolCount(true));
        langmodel::NgramModel letters(langmodel::symbolCount(false));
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
        }
        spaced.write(outDir / (language + langmodel::kSpacesSuffix));
        letters.write(outDir / (language + langmodel::kLettersSuffix));

        std::ofstream heldOut(argv[4]);
        for (const auto& fortune : corpus.heldOut()) {
            heldOut << fortune << "%\n";
        }
        heldOut.close();
        if (!heldOut) {
            std::cerr << "morvalit-langmodel: cannot write " << argv[4] << '\n';
            return 1;
        }
    } catch (const std::exception& error) {
        std::cerr << "morvalit-langmodel: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
