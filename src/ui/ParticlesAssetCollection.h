#pragma once
// The particle effect templates by ParticleType.
#include "content/assets/DictionaryAssetCollection.h"
#include "content/assets/SerializableDictionaryEntry.h"
#include "economy/money/Currency.h"
#include "engine/WeakRef.h"
#include "ui/ParticleType.h"
#include "ui/SpawnedParticles.h"

namespace Korv {

class Particles : public SerializableDictionaryEntry<ParticleType, WeakRef<SpawnedParticles>> {
public:
    using SerializableDictionaryEntry::SerializableDictionaryEntry;
};

class ParticlesAssetCollection
    : public DictionaryAssetCollection<Particles, ParticleType, WeakRef<SpawnedParticles>, ParticlesAssetCollection> {
public:
    using DictionaryAssetCollection::DictionaryAssetCollection;

    // The reward effect of the currency's type; none for a type without one.
    SpawnedParticles* GetCurrencyRewardParticles(const Currency& currency) const;
    static std::optional<ParticleType> RewardParticleType(CurrencyType type);
};

}  // namespace Korv
