// The texts of a language, split into a training part and a held-out part. A source is a
// folder of fortune files, one fortune file, or an HTML page whose paragraphs are the texts.
// Hold-out rule: texts are numbered from 0 across the files in name order; every tenth one
// (number % 10 == 9) is held out, the others are for training. In a folder, links, picture
// files (art, ascii-art, asciiart), .dat and .u8 files and the names to skip are left out;
// attribution lines ("-- Name") of fortunes are left out, and so are the paragraphs of a page
// without any character beyond ASCII (left untranslated, in English, in a page of another
// language).
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace langmodel {

class Corpus {
public:
    static constexpr std::size_t kHoldOutEvery = 10;

    Corpus(const std::vector<std::filesystem::path>& sources, const std::set<std::string>& skip);

    const std::vector<std::string>& training() const { return training_; }
    const std::vector<std::string>& heldOut() const { return heldOut_; }

private:
    void addFortunes(const std::filesystem::path& file);
    void addPage(const std::filesystem::path& file);
    void addText(const std::string& text);

    std::vector<std::string> training_;
    std::vector<std::string> heldOut_;
    std::size_t number_ = 0;
};

} // namespace langmodel
