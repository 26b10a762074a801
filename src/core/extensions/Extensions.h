#pragma once
// Small extensions: typed fields of an HTTP form in a fixed text form,
// counting into a dictionary, and the path of a scene object.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/http/WebRequest.h"

namespace Korv {

class Currencies;
class GameObject;

class Extensions {
public:
    // The decimal text in the invariant culture: digits and a leading "-".
    static void AddField(Http::FormFields& form, const std::string& key, std::int64_t value);
    // "True" or "False".
    static void AddField(Http::FormFields& form, const std::string& key, bool value);
    // The set's amount of that currency, as the 64-bit form.
    static void AddField(Http::FormFields& form, const std::string& key, const Currencies& value,
                         std::string_view currency);

    // The counter of the key plus one, or 1 when the key is absent.
    template <typename Dictionary, typename TKey>
    static void Increment(Dictionary& dictionary, const TKey& key) {
        auto it = dictionary.find(key);
        if (it == dictionary.end()) {
            dictionary.emplace(key, 1);
        } else {
            it->second = it->second + 1;
        }
    }

    // The names of the object and its ancestors, from the root down, joined
    // by " -> ".
    static std::string GetHierarchyName(const GameObject& transform);
};

}  // namespace Korv
