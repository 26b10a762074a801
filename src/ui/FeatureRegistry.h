#pragma once
// What a feature folder hands the game when it registers itself: its
// balancing classes (into the factory table), its popups' builders and its
// island tile kinds. Each feature has one registration function,
// void Register<Feature>(FeatureRegistry&),
// declared in <feature>/<Feature>Registration.h and called from the single
// list in game/Features.cpp. It sits at the ui layer because popup builders
// are ui types. Enum names need no registration: each name table sits next
// to its enum (core/EnumNames.h).
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "content/properties/BalancingFactory.h"
#include "ui/popups/PopupBuilders.h"

namespace Korv {

struct FeatureRegistry {
    BalancingFactory balancing;
    PopupBuilders popups;

    // A table of a layer above this one (the island's tile kinds), by its
    // type: made empty on first use, so this header need not name it.
    template <typename Table>
    Table& Get() {
        std::shared_ptr<void>& slot = _tables[std::type_index(typeid(Table))];
        if (!slot) slot = std::make_shared<Table>();
        return *std::static_pointer_cast<Table>(slot);
    }
    template <typename Table>
    const Table& Get() const {
        auto found = _tables.find(std::type_index(typeid(Table)));
        if (found != _tables.end()) return *std::static_pointer_cast<Table>(found->second);
        static const Table empty;
        return empty;
    }

private:
    std::unordered_map<std::type_index, std::shared_ptr<void>> _tables;
};

}  // namespace Korv
