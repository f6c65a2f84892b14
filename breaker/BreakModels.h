// What a break reads besides the ciphertext: the language model of the text's kind and the
// word judge of the language. The one way to load them, for every program that breaks.
#pragma once

#include "BreakPlan.h"
#include "LanguageModel.h"
#include "RotationJudge.h"
#include "WordPairModel.h"

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>

namespace breaker {

class BreakModels {
public:
    // Stands for the language that LanguageGuess finds in the ciphertext.
    static constexpr const char* kAuto = "auto";

    // The model of the language (a code of ModelDirectory::kLanguages) and kind from the folder
    // (letters only, also the one with word spaces when it is there), and the judge from the
    // language's word table prepared beside the models, else from its word list when one is
    // installed. Throws BreakError, one line naming the file, when
    // the language is unknown, of kind ModelMissing or ModelNotBuilt when the model is not there
    // (see ModelDirectory::missing), or ModelUnusable when a file is unreadable or damaged.
    // stop (Ctrl+C, say) ends the load early, between the files and while reading the word list
    // (see RotationJudge): what was not read stays empty.
    static BreakModels load(const std::filesystem::path& directory, const std::string& language,
                            bool withSpaces, const std::atomic<bool>* stop = nullptr);
    // The same with the language kAuto or a code, kAuto guessed from the texts' letters.
    static BreakModels load(const std::filesystem::path& directory, const std::string& language,
                            bool withSpaces, const std::u32string& texts,
                            const std::atomic<bool>* stop = nullptr);
    // The same for the plan's texts, kAuto guessed as LanguageGuess guesses a plan's.
    static BreakModels load(const std::filesystem::path& directory, const std::string& language,
                            const BreakPlan& plan, const std::atomic<bool>* stop = nullptr);
    // The judge of a word list; a file that is missing, not regular or unreadable is a
    // BreakError of kind ModelUnusable naming it.
    static std::unique_ptr<RotationJudge> loadJudge(const std::filesystem::path& wordList,
                                                    const std::atomic<bool>* stop = nullptr);

    std::string language; // the code loaded, also when it was guessed
    std::unique_ptr<LanguageModel> model;
    // Letters only, when installed: the language's model with word spaces, for judging (see
    // MessageJudge).
    std::unique_ptr<LanguageModel> spacedModel;
    // Beside it, when installed: the language's word pairs.
    std::unique_ptr<WordPairModel> wordPairs;
    std::unique_ptr<RotationJudge> judge;

private:
    static BreakModels read(const std::filesystem::path& directory, const std::string& language,
                            bool withSpaces, const std::atomic<bool>* stop);
    // Letters only: the model with word spaces and the word pairs of models.language.
    static void readSpacedParts(BreakModels& models, const std::filesystem::path& directory,
                                const std::atomic<bool>* stop);
    static std::unique_ptr<RotationJudge> readJudge(const std::filesystem::path& directory,
                                                    const std::string& language,
                                                    const std::atomic<bool>* stop);
};

} // namespace breaker
