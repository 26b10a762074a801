#pragma once
// Base of objects that carry their own per-language texts in server data
// (feature announcements, downloaded asset texts): parallel arrays of culture
// identifiers and texts, turned into one table per text field on first use.
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Korv::Translation {

class JSONLocalization {
public:
    using Table = std::unordered_map<std::string, std::string>;

    virtual ~JSONLocalization() = 0;

    // Fills an empty table with locales[i] -> localizations[i] for every index
    // both arrays have (null: the array is absent). A locale named twice keeps
    // its first text.
    static void LoadLocalization(const std::vector<std::string>* locales,
                                 const std::vector<std::string>* localizations, Table& insertIntoDict);
    // The text for the current culture's identifier, else (when allowed) the
    // English one, else nothing.
    static std::optional<std::string> GetLocalization(const std::vector<std::string>* locales,
                                                      const std::vector<std::string>* localizations,
                                                      Table& insertIntoDict, bool canUseFallback);
};

}  // namespace Korv::Translation
