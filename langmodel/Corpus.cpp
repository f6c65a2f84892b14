#include "Corpus.h"

#include "HtmlProse.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace langmodel {
namespace {

bool isFortuneFile(const std::filesystem::directory_entry& entry,
                   const std::set<std::string>& skip) {
    static const std::set<std::string> pictures = {"art", "ascii-art", "asciiart"};
    const auto name = entry.path().filename().string();
    return entry.is_regular_file() && !entry.is_symlink() && entry.path().extension() != ".dat" &&
           entry.path().extension() != ".u8" && !pictures.contains(name) && !skip.contains(name);
}

bool isAttribution(const std::string& line) {
    const auto first = line.find_first_not_of(" \t");
    return first != std::string::npos && line.compare(first, 2, "--") == 0;
}

bool isPage(const std::filesystem::path& file) {
    return file.extension() == ".html";
}

std::vector<std::filesystem::path> filesOf(const std::vector<std::filesystem::path>& sources,
                                           const std::set<std::string>& skip) {
    std::vector<std::filesystem::path> files;
    for (const auto& source : sources) {
        if (!std::filesystem::is_directory(source)) {
            files.push_back(source);
            continue;
        }
        for (const auto& entry : std::filesystem::directory_iterator(source)) {
            if (isFortuneFile(entry, skip)) {
                files.push_back(entry.path());
            }
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::ifstream openText(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        throw std::runtime_error("cannot read " + file.string());
    }
    return in;
}

} // namespace

Corpus::Corpus(const std::vector<std::filesystem::path>& sources,
               const std::set<std::string>& skip) {
    const auto files = filesOf(sources, skip);
    if (files.empty()) {
        throw std::runtime_error("no texts in the sources given");
    }
    for (const auto& file : files) {
        if (isPage(file)) {
            addPage(file);
        } else {
            addFortunes(file);
        }
    }
}

void Corpus::addText(const std::string& text) {
    if (text.find_first_not_of(" \t\n") == std::string::npos) {
        return;
    }
    auto& part = (number_ % kHoldOutEvery == kHoldOutEvery - 1) ? heldOut_ : training_;
    part.push_back(text);
    ++number_;
}

void Corpus::addFortunes(const std::filesystem::path& file) {
    auto in = openText(file);
    std::string fortune;
    std::string line;
    while (std::getline(in, line)) {
        if (line == "%") {
            addText(fortune);
            fortune.clear();
        } else if (!isAttribution(line)) {
            fortune += line;
            fortune += '\n';
        }
    }
    if (in.bad()) {
        throw std::runtime_error("cannot read " + file.string());
    }
    addText(fortune);
}

void Corpus::addPage(const std::filesystem::path& file) {
    auto in = openText(file);
    std::ostringstream page;
    page << in.rdbuf();
    if (in.bad() || !page) {
        throw std::runtime_error("cannot read " + file.string());
    }
    for (const auto& paragraph : HtmlProse::paragraphs(page.str())) {
        const bool beyondAscii =
            std::any_of(paragraph.begin(), paragraph.end(), [](char c) { return (c & 0x80) != 0; });
        if (beyondAscii) {
            addText(paragraph + "\n");
        }
    }
}

} // namespace langmodel
