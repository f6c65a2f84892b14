#include "Corpus.h"

#include "DocBookProse.h"
#include "HtmlProse.h"
#include "ShareCap.h"

#include <algorithm>
#include <fstream>
#include <numeric>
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
    return file.extension() == ".html" || file.extension() == ".page";
}

bool isBlank(const std::string& text) {
    return text.find_first_not_of(" \t\n") == std::string::npos;
}

bool beyondAscii(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return (c & 0x80) != 0; });
}

// The files of a folder that end in suffix, links left out.
std::vector<std::filesystem::path> filesEndingIn(const std::filesystem::path& folder,
                                                 const std::string& suffix) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const auto name = entry.path().filename().string();
        if (entry.is_regular_file() && !entry.is_symlink() && name.size() > suffix.size() &&
            name.ends_with(suffix)) {
            files.push_back(entry.path());
        }
    }
    return files;
}

std::vector<std::filesystem::path> filesOf(const std::filesystem::path& source,
                                           const std::set<std::string>& skip) {
    std::vector<std::filesystem::path> files;
    const auto name = source.filename().string();
    if (name.starts_with("*") && !std::filesystem::exists(source)) {
        files = filesEndingIn(source.parent_path(), name.substr(1));
    } else if (!std::filesystem::is_directory(source)) {
        files.push_back(source);
    } else {
        for (const auto& entry : std::filesystem::directory_iterator(source)) {
            if (isFortuneFile(entry, skip)) {
                files.push_back(entry.path());
            }
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    if (!in || !(text << in.rdbuf()) || in.bad()) {
        throw std::runtime_error("cannot read " + file.string());
    }
    return text.str();
}

std::size_t bytesOf(const std::vector<std::vector<std::string>>& documents) {
    std::size_t bytes = 0;
    for (const auto& document : documents) {
        for (const auto& text : document) {
            bytes += text.size();
        }
    }
    return bytes;
}

// Appends the texts of the documents, keeping about the given part of them evenly spread (a
// lone document whenever the part is at least a half).
void appendSpread(const std::vector<std::vector<std::string>>& documents, double part,
                  std::vector<std::string>& texts) {
    auto rounded = [part](std::size_t i) {
        return static_cast<std::size_t>(static_cast<double>(i) * part + 0.5);
    };
    for (std::size_t i = 0; i < documents.size(); ++i) {
        if (rounded(i + 1) > rounded(i)) {
            texts.insert(texts.end(), documents[i].begin(), documents[i].end());
        }
    }
}

} // namespace

Corpus::Corpus(const std::vector<std::filesystem::path>& sources, const CorpusOptions& options)
    : options_(options) {
    std::vector<Source> read;
    for (const auto& source : sources) {
        read.push_back(this->read(source));
    }
    keep(read, sources);
    if (training_.empty()) {
        throw std::runtime_error("no texts in the sources given");
    }
}

std::vector<std::string> Corpus::pageParagraphs(const std::filesystem::path& file) {
    const std::string page = readFile(file);
    auto paragraphs = HtmlProse::paragraphs(page);
    if (file.extension() == ".html") {
        const auto docBook = DocBookProse::paragraphs(page);
        paragraphs.insert(paragraphs.end(), docBook.begin(), docBook.end());
    }
    return paragraphs;
}

Corpus::Source Corpus::read(const std::filesystem::path& path) const {
    Source source;
    for (const auto& file : filesOf(path, options_.skip)) {
        if (isPage(file)) {
            addPage(file, source);
        } else {
            addFortunes(file, !options_.unused.contains(file.filename().string()), source);
        }
    }
    return source;
}

void Corpus::addDocument(Document document, bool used, Source& source) {
    const bool heldOut = source.documents % kHoldOutEvery == kHoldOutEvery - 1;
    ++source.documents;
    if (used && !document.empty()) {
        (heldOut ? source.heldOut : source.training).push_back(std::move(document));
    }
}

void Corpus::addFortunes(const std::filesystem::path& file, bool used, Source& source) const {
    std::istringstream in(readFile(file));
    std::string fortune;
    std::string line;
    while (std::getline(in, line)) {
        if (line == "%") {
            if (!isBlank(fortune)) {
                addDocument({fortune}, used, source);
            }
            fortune.clear();
        } else if (!isAttribution(line)) {
            fortune += line;
            fortune += '\n';
        }
    }
    if (!isBlank(fortune)) {
        addDocument({fortune}, used, source);
    }
}

void Corpus::addPage(const std::filesystem::path& file, Source& source) const {
    Document document;
    for (const auto& paragraph : pageParagraphs(file)) {
        const bool foreign =
            options_.untranslated != nullptr &&
            (!beyondAscii(paragraph) || options_.untranslated->untranslated(paragraph));
        if (!foreign) {
            document.push_back(paragraph + "\n");
        }
    }
    addDocument(std::move(document), true, source);
}

void Corpus::keep(const std::vector<Source>& sources,
                  const std::vector<std::filesystem::path>& names) {
    std::vector<std::size_t> sizes;
    for (const auto& source : sources) {
        sizes.push_back(bytesOf(source.training));
    }
    const auto kept = ShareCap::kept(sizes, options_.maxShare);
    for (std::size_t i = 0; i < sources.size(); ++i) {
        const double part =
            sizes[i] == 0 ? 1.0 : static_cast<double>(kept[i]) / static_cast<double>(sizes[i]);
        const std::size_t trainingBefore = training_.size();
        const std::size_t heldOutBefore = heldOut_.size();
        appendSpread(sources[i].training, part, training_);
        appendSpread(sources[i].heldOut, part, heldOut_);
        auto bytes = [](auto begin, auto end) {
            return std::accumulate(
                begin, end, std::size_t{0},
                [](std::size_t sum, const std::string& text) { return sum + text.size(); });
        };
        shares_.push_back(
            {names[i].string(), sources[i].documents,
             bytes(training_.begin() + static_cast<std::ptrdiff_t>(trainingBefore),
                   training_.end()),
             sizes[i],
             bytes(heldOut_.begin() + static_cast<std::ptrdiff_t>(heldOutBefore), heldOut_.end())});
    }
}

} // namespace langmodel
