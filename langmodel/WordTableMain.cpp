// morvalit-wordtable WORD-LIST OUT-FILE
// Prepares a word list (one word a line, e.g. /usr/share/dict/ngerman) as the word table that
// the breaker maps: each word in the spellings it judges by.
#include "WordSpellings.h"
#include "WordTableFormat.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: morvalit-wordtable WORD-LIST OUT-FILE\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    std::vector<std::string> words;
    for (std::string line; in && std::getline(in, line);) {
        for (auto& spelling : breaker::WordSpellings::of(std::move(line))) {
            words.push_back(std::move(spelling));
        }
    }
    if (!in.eof()) {
        std::cerr << "morvalit-wordtable: cannot read " << argv[1] << '\n';
        return 1;
    }
    try {
        const auto table = langmodel::buildWordTable(words);
        const std::filesystem::path file = argv[2];
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(table.data()),
                  static_cast<std::streamsize>(table.size()));
        out.close();
        if (!out) {
            std::cerr << "morvalit-wordtable: cannot write " << argv[2] << '\n';
            return 1;
        }
    } catch (const std::exception& error) {
        std::cerr << "morvalit-wordtable: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
