#include "BreakModels.h"

#include "BreakError.h"
#include "CellSymbols.h"
#include "LanguageGuess.h"
#include "ModelDirectory.h"

#include <new>
#include <system_error>

namespace breaker {

std::unique_ptr<RotationJudge> BreakModels::loadJudge(const std::filesystem::path& wordList,
                                                      const std::atomic<bool>* stop) {
    std::error_code error;
    const auto status = std::filesystem::status(wordList, error);
    if (error) {
        throw BreakError("cannot open the word list " + wordList.string() + ": " + error.message(),
                         BreakError::Kind::ModelUnusable);
    }
    if (!std::filesystem::is_regular_file(status)) {
        throw BreakError("the word list " + wordList.string() + " is not a regular file",
                         BreakError::Kind::ModelUnusable);
    }
    try {
        return std::make_unique<RotationJudge>(wordList, stop);
    } catch (const std::bad_alloc&) {
        throw BreakError("not enough memory to read the word list " + wordList.string(),
                         BreakError::Kind::ModelUnusable);
    }
}

BreakModels BreakModels::load(const std::filesystem::path& directory, const std::string& language,
                              bool withSpaces, const std::u32string& texts,
                              const std::atomic<bool>* stop) {
    if (language != kAuto) {
        return load(directory, language, withSpaces, stop);
    }
    return load(
        directory,
        LanguageGuess::choose(directory, CellSymbols::symbols(texts, withSpaces), withSpaces),
        withSpaces, stop);
}

BreakModels BreakModels::load(const std::filesystem::path& directory, const std::string& language,
                              bool withSpaces, const std::atomic<bool>* stop) {
    if (!ModelDirectory::isKnown(language)) {
        throw BreakError("unknown language '" + language +
                         "' (known: " + ModelDirectory::knownList() + ")");
    }
    try {
        return read(directory, language, withSpaces, stop);
    } catch (const BreakError& error) {
        if (error.kind() != BreakError::Kind::Other) {
            throw;
        }
        throw BreakError(error.what(), BreakError::Kind::ModelUnusable);
    }
}

BreakModels BreakModels::read(const std::filesystem::path& directory, const std::string& language,
                              bool withSpaces, const std::atomic<bool>* stop) {
    BreakModels models;
    models.language = language;
    const auto file = ModelDirectory::model(directory, language, withSpaces);
    std::error_code error;
    if (!std::filesystem::exists(file, error) && !error) {
        throw ModelDirectory::missing(file);
    }
    const auto stopped = [stop] { return stop != nullptr && stop->load(); };
    models.model = std::make_unique<LanguageModel>(file, withSpaces);
    // Letters only, the model with word spaces reads the finalists when it is installed.
    const auto spaced = ModelDirectory::model(directory, language, true);
    if (!withSpaces && !stopped() && std::filesystem::exists(spaced, error)) {
        models.spacedModel = std::make_unique<LanguageModel>(spaced, true);
        const auto pairs = ModelDirectory::wordPairs(directory, language);
        if (!stopped() && std::filesystem::exists(pairs, error)) {
            models.wordPairs = std::make_unique<WordPairModel>(pairs);
        }
    }
    // The word lists are recommended, not required: without one the turns are told apart by
    // the model alone. One that is installed but cannot be read is an error.
    const auto words = RotationJudge::wordListFor(language);
    if (words && !stopped() && std::filesystem::exists(*words, error)) {
        models.judge = loadJudge(*words, stop);
    }
    return models;
}

} // namespace breaker
