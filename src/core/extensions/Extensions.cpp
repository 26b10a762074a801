/*
 * Turns typed values into the text fields of an HTTP form and spells out where a scene object sits
 * in its hierarchy.
 */
#include "core/extensions/Extensions.h"

#include <vector>

#include "economy/money/Currency.h"
#include "engine/GameObject.h"

namespace Korv {

void Extensions::AddField(Http::FormFields& form, const std::string& key, std::int64_t value) {
    form.emplace_back(key, std::to_string(value));
}

void Extensions::AddField(Http::FormFields& form, const std::string& key, bool value) {
    form.emplace_back(key, value ? "True" : "False");
}

void Extensions::AddField(Http::FormFields& form, const std::string& key, const Currencies& value,
                          std::string_view currency) {
    AddField(form, key, value.GetValue(currency));
}

std::string Extensions::GetHierarchyName(const GameObject& transform) {
    std::vector<const GameObject*> chain;
    for (const GameObject* object = &transform; object; object = object->Parent()) chain.push_back(object);
    std::string name;
    // The chain was collected from the object up to its root, so it is read backwards: object C
    // under B under A gives "A -> B -> C", and a root gives just its own name.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (it != chain.rbegin()) name += " -> ";
        name += (*it)->Name();
    }
    return name;
}

}  // namespace Korv
