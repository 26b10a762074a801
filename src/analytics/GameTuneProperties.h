/*
 * Bundles the balancing objects of the four questions behind one object, so that a user such as
 * GameTuneManager takes one reference instead of four. The constructor receives the finished
 * objects as shared pointers, and the getters return those same pointers. The base keys and the
 * slot at the end tie the objects to the balancing registry.
 */
#pragma once
// Not a balancing object of its own: the four offer-decision questions, kept together.
// The registry builds it once.

#include <string_view>
#include "content/properties/FixedSlot.h"
#include <memory>
#include <vector>

namespace Korv {

// Forward declarations are enough to hold and pass shared pointers; code that reads a question's
// values must include that question's own header.
class GameTuneChestContentPopupProperties;
class GameTuneOneTimeOfferProperties;
class GameTuneShop2IAPStyleProperties;
class GameTuneTemporaryGoldSubscriptionProperties;

class GameTuneProperties {
public:
    // The four pointer types don't convert into each other, so arguments in the wrong order fail
    // to compile.
    GameTuneProperties(
        std::shared_ptr<Korv::GameTuneOneTimeOfferProperties> gameTuneOneTimeOfferProperties,
        std::shared_ptr<Korv::GameTuneShop2IAPStyleProperties> gameTuneShop2IAPStyleProperties,
        std::shared_ptr<Korv::GameTuneTemporaryGoldSubscriptionProperties> gameTuneTemporaryGoldSubscriptionProperties,
        std::shared_ptr<Korv::GameTuneChestContentPopupProperties> gameTuneChestContentPopupProperties);

    // Returns a reference to the member, valid while this object lives; copy the pointer to keep
    // the question's data longer. Korv:: is needed because the getter hides the type of the same
    // name.
    const std::shared_ptr<Korv::GameTuneOneTimeOfferProperties>& GameTuneOneTimeOfferProperties() const {
        return _gameTuneOneTimeOfferProperties;
    }
    const std::shared_ptr<Korv::GameTuneShop2IAPStyleProperties>& GameTuneShop2IAPStyleProperties() const {
        return _gameTuneShop2IAPStyleProperties;
    }
    const std::shared_ptr<Korv::GameTuneTemporaryGoldSubscriptionProperties>&
    GameTuneTemporaryGoldSubscriptionProperties() const {
        return _gameTuneTemporaryGoldSubscriptionProperties;
    }
    const std::shared_ptr<Korv::GameTuneChestContentPopupProperties>& GameTuneChestContentPopupProperties() const {
        return _gameTuneChestContentPopupProperties;
    }

private:
    std::shared_ptr<Korv::GameTuneOneTimeOfferProperties> _gameTuneOneTimeOfferProperties;
    std::shared_ptr<Korv::GameTuneShop2IAPStyleProperties> _gameTuneShop2IAPStyleProperties;
    std::shared_ptr<Korv::GameTuneTemporaryGoldSubscriptionProperties> _gameTuneTemporaryGoldSubscriptionProperties;
    std::shared_ptr<Korv::GameTuneChestContentPopupProperties> _gameTuneChestContentPopupProperties;
};

// Where the balancing table holds these objects (base keys) and which "type" values name them.
namespace BalancingKeys {
inline constexpr std::string_view GameTuneOneTimeOfferPropertiesBaseKey = "gameTuneOneTimeOffer";
inline constexpr std::string_view GameTuneShop2IAPStylePropertiesBaseKey = "gameTuneShop2IAPStyle";
// Unlike its three neighbours, this constant has no "Properties" in its name.
inline constexpr std::string_view GameTuneTemporaryGoldSubscriptionBaseKey = "gameTuneTemporaryGoldSubscription";
inline constexpr std::string_view GameTuneChestContentPopupPropertiesBaseKey = "gameTuneChestContentPopup";
}  // namespace BalancingKeys

// The fixed objects every session builds (Properties::Fixed).
namespace Slots {
// Without Korv:: the name would mean this slot struct itself, not the class it stands for.
struct GameTuneProperties : FixedSlot<Korv::GameTuneProperties> {};
}  // namespace Slots

}  // namespace Korv
