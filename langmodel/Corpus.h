// The fortunes of a fortune directory, split into a training part and a held-out part.
// Hold-out rule: fortunes are numbered from 0 across the files in name order; every tenth
// one (number % 10 == 9) is held out, the others are for training. Picture files (art,
// ascii-art, asciiart) and attribution lines ("-- Name") are left out.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace langmodel {

class Corpus {
public:
    static constexpr std::size_t kHoldOutEvery = 10;

    // Reads the regular fortune files directly in directory (no subfolders, no .dat files).
    explicit Corpus(const std::filesystem::path& directory);

    const std::vector<std::string>& training() const { return training_; }
    const std::vector<std::string>& heldOut() const { return heldOut_; }

private:
    void addFile(const std::filesystem::path& file, std::size_t& number);

    std::vector<std::string> training_;
    std::vector<std::string> heldOut_;
};

} // namespace langmodel
