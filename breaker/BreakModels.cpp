#include "BreakModels.h"

#include "BreakError.h"
#include "CellSymbols.h"
#include "LanguageGuess.h"
#include "ModelDirectory.h"

#include <future>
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
                              const BreakPlan& plan, const std::atomic<bool>* stop) {
    if (language != kAuto) {
        return load(directory, language, plan.withWordSpaces(), stop);
    }
    return load(directory, LanguageGuess::choose(directory, plan, stop), plan.withWordSpaces(),
                stop);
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
    // Letters only, the model with word spaces and the word pairs read the finalists when they
    // are installed: they are read beside the rest.
    auto spacedParts = std::async(std::launch::async, [&] {
        if (!withSpaces) {
            readSpacedParts(models, directory, stop);
        }
    });
    models.model = std::make_unique<LanguageModel>(file, withSpaces);
    models.judge = readJudge(directory, language, stop);
    spacedParts.get();
    return models;
}

void BreakModels::readSpacedParts(BreakModels& models, const std::filesystem::path& directory,
                                  const std::atomic<bool>* stop) {
    const auto stopped = [stop] { return stop != nullptr && stop->load(); };
    std::error_code error;
    const auto spaced = ModelDirectory::model(directory, models.language, true);
    if (!stopped() && std::filesystem::exists(spaced, error)) {
        models.spacedModel = std::make_unique<LanguageModel>(spaced, true);
        const auto pairs = ModelDirectory::wordPairs(directory, models.language);
        if (!stopped() && std::filesystem::exists(pairs, error)) {
            models.wordPairs = std::make_unique<WordPairModel>(pairs);
        }
    }
}

std::unique_ptr<RotationJudge> BreakModels::readJudge(const std::filesystem::path& directory,
                                                      const std::string& language,
                                                      const std::atomic<bool>* stop) {
    if (stop != nullptr && stop->load()) {
        return nullptr;
    }
    // The word lists are recommended, not required: without one the turns are told apart by
    // the model alone. One that is installed but cannot be read is an error. The table
    // prepared at build time is mapped as it lies; else Debian's list is read.
    std::error_code error;
    const auto table = ModelDirectory::wordTable(directory, language);
    if (std::filesystem::exists(table, error)) {
        return std::make_unique<RotationJudge>(WordSet::open(table));
    }
    const auto words = RotationJudge::wordListFor(language);
    if (words && std::filesystem::exists(*words, error)) {
        return loadJudge(*words, stop);
    }
    return nullptr;
}

} // namespace breaker
