#include "Corpus.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <stdexcept>

namespace langmodel {
namespace {

bool isFortuneFile(const std::filesystem::directory_entry& entry) {
    static const std::set<std::string> pictures = {"art", "ascii-art", "asciiart"};
    const auto name = entry.path().filename().string();
    return entry.is_regular_file() && !entry.is_symlink() && entry.path().extension() != ".dat" &&
           entry.path().extension() != ".u8" && !pictures.contains(name);
}

bool isAttribution(const std::string& line) {
    const auto first = line.find_first_not_of(" \t");
    return first != std::string::npos && line.compare(first, 2, "--") == 0;
}

} // namespace

Corpus::Corpus(const std::filesystem::path& directory) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        if (isFortuneFile(entry)) {
            files.push_back(entry.path());
        }
    }
    if (files.empty()) {
        throw std::runtime_error("no fortune files in " + directory.string());
    }
    std::sort(files.begin(), files.end());
    std::size_t number = 0;
    for (const auto& file : files) {
        addFile(file, number);
    }
}

void Corpus::addFile(const std::filesystem::path& file, std::size_t& number) {
    std::ifstream in(file);
    if (!in) {
        throw std::runtime_error("cannot read " + file.string());
    }
    std::string fortune;
    std::string line;
    auto finish = [&] {
        if (fortune.find_first_not_of(" \t\n") != std::string::npos) {
            auto& part = (number % kHoldOutEvery == kHoldOutEvery - 1) ? heldOut_ : training_;
            part.push_back(fortune);
            ++number;
        }
        fortune.clear();
    };
    while (std::getline(in, line)) {
        if (line == "%") {
            finish();
        } else if (!isAttribution(line)) {
            fortune += line;
            fortune += '\n';
        }
    }
    if (in.bad()) {
        throw std::runtime_error("cannot read " + file.string());
    }
    finish();
}

} // namespace langmodel
