#pragma once
// The balancing factory table: which class builds a balancing object of a
// given "type". Each feature adds its own classes from its registration
// function (<feature>/<Feature>Registration.cpp); the composition root
// calls them all, in the one list in game/Features.cpp, and owns the table.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "content/properties/BaseProperties.h"

namespace Korv {

class Properties;
class PropertiesDictionary;

class BalancingFactory {
public:
    using Function = std::shared_ptr<BaseProperties> (*)(const PropertiesDictionary&, Properties&, const std::string&);

    // A type registered twice is a programming fault: the first class stays.
    void Add(std::string_view typeKey, Function make) { _table.emplace(std::string(typeKey), make); }
    Function Find(std::string_view typeKey) const {
        auto it = _table.find(std::string(typeKey));
        return it == _table.end() ? nullptr : it->second;
    }
    std::size_t Count() const { return _table.size(); }

    // The usual builders: T(dictionary, baseKey) and T(dictionary, baseKey, registry).
    template <typename T>
    static std::shared_ptr<BaseProperties> Make(const PropertiesDictionary& dict, Properties&, const std::string& key) {
        return std::make_shared<T>(dict, key);
    }
    template <typename T>
    static std::shared_ptr<BaseProperties> MakeWithRegistry(const PropertiesDictionary& dict, Properties& registry,
                                                            const std::string& key) {
        return std::make_shared<T>(dict, key, registry);
    }

private:
    std::unordered_map<std::string, Function> _table;
};

// The game's table, filled once by the composition root on first use.
const BalancingFactory& BalancingFactoryTable();

}  // namespace Korv
