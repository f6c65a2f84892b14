// The texts of a language, split by document into a training part and a held-out part.
// A source is a folder of fortune files, one fortune file, a page (DocBook HTML .html or
// Mallard .page, whose paragraphs are the texts), or "FOLDER/*SUFFIX": the files of the folder
// whose names end in SUFFIX. A document is one fortune or one page.
// Hold-out rule: the documents of each source are numbered from 0 across its files in name
// order; every tenth one (number % 10 == 9) is held out, the others are for training. In a
// folder, links, picture files (art, ascii-art, asciiart), .dat and .u8 files and the names to
// skip are left out; the unused names are numbered but neither trained on nor held out.
// Attribution lines ("-- Name") of fortunes are left out. With an untranslated-text filter,
// the paragraphs of pages that it tells as English are left out, and so are those without any
// character beyond ASCII. A source that would make up more than the largest share of the
// training text keeps only evenly spread documents (training and held out alike).
#pragma once

#include "UntranslatedFilter.h"

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace langmodel {

struct CorpusOptions {
    std::set<std::string> skip;
    std::set<std::string> unused;
    const UntranslatedFilter* untranslated = nullptr;
    double maxShare = 1.0;
};

class Corpus {
public:
    static constexpr std::size_t kHoldOutEvery = 10;

    // What a source gave, in bytes of text.
    struct SourceShare {
        std::string source;
        std::size_t documents = 0;
        std::size_t trainingBytes = 0; // kept for training, after the cap
        std::size_t readBytes = 0;     // for training before the cap
        std::size_t heldOutBytes = 0;
    };

    Corpus(const std::vector<std::filesystem::path>& sources, const CorpusOptions& options);

    const std::vector<std::string>& training() const { return training_; }
    const std::vector<std::string>& heldOut() const { return heldOut_; }
    const std::vector<SourceShare>& shares() const { return shares_; }

    // The paragraphs of a page (.html or .page), as the corpus reads them before filtering.
    static std::vector<std::string> pageParagraphs(const std::filesystem::path& file);

private:
    using Document = std::vector<std::string>;
    struct Source {
        std::vector<Document> training;
        std::vector<Document> heldOut;
        std::size_t documents = 0;
    };

    Source read(const std::filesystem::path& source) const;
    void addFortunes(const std::filesystem::path& file, bool used, Source& source) const;
    void addPage(const std::filesystem::path& file, Source& source) const;
    static void addDocument(Document document, bool used, Source& source);
    void keep(const std::vector<Source>& sources, const std::vector<std::filesystem::path>& names);

    CorpusOptions options_;
    std::vector<std::string> training_;
    std::vector<std::string> heldOut_;
    std::vector<SourceShare> shares_;
};

} // namespace langmodel
