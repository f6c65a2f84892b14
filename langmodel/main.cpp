// morvalit-langmodel LANG OUT-DIR HELD-OUT-FILE [OPTION]... SOURCE...
// Builds LANG-spaces.lm, LANG-letters.lm and LANG-pairs.wp in OUT-DIR from the training part of
// the texts of the sources (see Corpus), writes the held-out texts, separated by lines "%", to
// HELD-OUT-FILE, and prints each source's share of the training text. Options:
//   --skip NAME        leave files named NAME in a folder out
//   --unused NAME      number the fortunes of files named NAME for the hold-out, use none
//   --english SOURCE   English pages whose paragraphs, left untranslated, a page of LANG drops
//   --max-share PART   no source makes up more than PART (0 to 1) of the training text
// Unless LANG is en, page paragraphs that read as English or hold only ASCII are left out.
#include "Corpus.h"
#include "ModelFormat.h"
#include "NgramModel.h"
#include "TextNormaliser.h"
#include "UntranslatedFilter.h"
#include "WordPairCounter.h"
#include "WordPairFormat.h"

#include <cstdio>
#include <exception>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <vector>

namespace {

struct Arguments {
    std::string language;
    std::filesystem::path outDir;
    std::filesystem::path heldOutFile;
    std::vector<std::filesystem::path> sources;
    std::vector<std::filesystem::path> english;
    langmodel::CorpusOptions options;
};

bool parse(int argc, char** argv, Arguments& arguments) {
    if (argc < 5) {
        return false;
    }
    arguments.language = argv[1];
    arguments.outDir = argv[2];
    arguments.heldOutFile = argv[3];
    for (int i = 4; i < argc; ++i) {
        const std::string name = argv[i];
        const bool valued = i + 1 < argc;
        if (name == "--skip" && valued) {
            arguments.options.skip.insert(argv[++i]);
        } else if (name == "--unused" && valued) {
            arguments.options.unused.insert(argv[++i]);
        } else if (name == "--english" && valued) {
            arguments.english.emplace_back(argv[++i]);
        } else if (name == "--max-share" && valued) {
            const double share = std::atof(argv[++i]);
            if (!(share > 0 && share <= 1)) {
                return false;
            }
            arguments.options.maxShare = share;
        } else {
            arguments.sources.emplace_back(name);
        }
    }
    return !arguments.sources.empty();
}

// The English paragraphs of the pages of the sources given.
langmodel::UntranslatedFilter englishOf(const std::vector<std::filesystem::path>& sources) {
    langmodel::UntranslatedFilter filter;
    if (sources.empty()) {
        return filter;
    }
    const langmodel::Corpus english(sources, {});
    for (const auto& text : english.training()) {
        filter.addEnglish(text.substr(0, text.size() - 1)); // without the corpus's "\n"
    }
    for (const auto& text : english.heldOut()) {
        filter.addEnglish(text.substr(0, text.size() - 1));
    }
    return filter;
}

void train(const langmodel::Corpus& corpus, const Arguments& arguments) {
    langmodel::NgramModel spaced(langmodel::symbolCount(true));
    langmodel::NgramModel letters(langmodel::symbolCount(false));
    langmodel::WordPairCounter pairs;
    for (const auto& text : corpus.training()) {
        // texts with word spaces hold Ä in one cell or spell it AE: learn both
        using Umlauts = langmodel::TextNormaliser::Umlauts;
        const auto inCells = langmodel::TextNormaliser::withSpaces(text, Umlauts::InCells);
        const auto spelled = langmodel::TextNormaliser::withSpaces(text, Umlauts::Spelled);
        spaced.add(inCells);
        if (spelled != inCells) {
            spaced.add(spelled);
        }
        letters.add(langmodel::TextNormaliser::lettersOnly(text));
        pairs.add(text);
    }
    const std::string& language = arguments.language;
    std::filesystem::create_directories(arguments.outDir);
    spaced.write(arguments.outDir / (language + langmodel::kSpacesSuffix));
    letters.write(arguments.outDir / (language + langmodel::kLettersSuffix));
    pairs.write(arguments.outDir / (language + langmodel::kWordPairsSuffix));
}

void printShares(const langmodel::Corpus& corpus, const std::string& language) {
    std::size_t total = 0;
    for (const auto& share : corpus.shares()) {
        total += share.trainingBytes;
    }
    for (const auto& share : corpus.shares()) {
        std::printf("%s: %5.1f %% of %zu kB  %s (%zu documents, %zu of %zu kB trained on, %zu kB "
                    "held out)\n",
                    language.c_str(),
                    100.0 * static_cast<double>(share.trainingBytes) / static_cast<double>(total),
                    total / 1000, share.source.c_str(), share.documents, share.trainingBytes / 1000,
                    share.readBytes / 1000, share.heldOutBytes / 1000);
    }
}

} // namespace

int main(int argc, char** argv) {
    Arguments arguments;
    if (!parse(argc, argv, arguments)) {
        std::cerr << "usage: morvalit-langmodel LANG OUT-DIR HELD-OUT-FILE [--skip NAME] "
                     "[--unused NAME] [--english SOURCE] [--max-share PART]... SOURCE...\n";
        return 2;
    }
    try {
        const auto english = englishOf(arguments.english);
        if (arguments.language != "en") {
            arguments.options.untranslated = &english;
        }
        const langmodel::Corpus corpus(arguments.sources, arguments.options);
        train(corpus, arguments);

        std::ofstream heldOut(arguments.heldOutFile);
        for (const auto& text : corpus.heldOut()) {
            heldOut << text << "%\n";
        }
        heldOut.close();
        if (!heldOut) {
            std::cerr << "morvalit-langmodel: cannot write " << arguments.heldOutFile.string()
                      << '\n';
            return 1;
        }
        printShares(corpus, arguments.language);
    } catch (const std::exception& error) {
        std::cerr << "morvalit-langmodel: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
