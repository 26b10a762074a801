/*
 * Pairs a storage root with a chain and a label for error texts, then runs the chain's pending
 * steps on that root. The stored version doubles as the index of the next step: with three steps
 * and a stored 1, steps 1 and 2 run and 3 is written.
 */
#include "migration/Migrator.h"

#include "core/StringFormat.h"

namespace KorvMigrator {

// The steps of each chain, in version order (a step's index is the version
// it migrates from).
const Migrator::Chain& Migrator::ForeverMigrators() {
    static const Chain chain{};
    return chain;
}

const Migrator::Chain& Migrator::DeviceMigrators() {
    static const Chain chain{};
    return chain;
}

const Migrator::Chain& Migrator::GameMigrators() {
    static const Chain chain{};
    return chain;
}

// Keeps a pointer to the chain, not a copy, so the chain must outlive the migrator; the factories
// pass function-local statics, which do.
Migrator::Migrator(std::string identifier, Korv::MapPtr storage, const Chain& migrators)
    : _identifier(std::move(identifier)), _storage(std::move(storage)), _migrators(&migrators) {}

Migrator Migrator::CreateForeverMigrator(Korv::MapPtr storage) {
    return Migrator("Forever", std::move(storage), ForeverMigrators());
}

Migrator Migrator::CreateDeviceMigrator(Korv::MapPtr storage) {
    return Migrator("Device", std::move(storage), DeviceMigrators());
}

Migrator Migrator::CreateGameMigrator(Korv::MapPtr storage) {
    return Migrator("Game", std::move(storage), GameMigrators());
}

int Migrator::CurrentMigrationVersion() const {
    const Korv::StoredValue* stored = _storage->Find(MigrationVersionKey);
    if (!stored) return 0;
    int count = static_cast<int>(_migrators->size());
    // The upper bound is inclusive, since a version equal to the chain's length means nothing is
    // pending. A higher one is refused, as no step here leads on from it.
    if (const std::int32_t* v = stored->As<std::int32_t>(); v && *v >= 0 && *v <= count) return *v;
    throw MigrationError(Korv::Fmt(
        "{0} Migration failed! MigrationVersion has been corrupted! Expected int between 0 and {1}, Found {2}",
        _identifier, count, Korv::ToDisplayString(*stored)));
}

void Migrator::SetCurrentMigrationVersion(int version) {
    _storage->Set(MigrationVersionKey, Korv::StoredValue(static_cast<std::int32_t>(version)));
}

void Migrator::Migrate() {
    int start = CurrentMigrationVersion();
    int count = static_cast<int>(_migrators->size());
    for (int i = start; i < count; ++i) {
        const IMigrator& step = *(*_migrators)[static_cast<size_t>(i)];
        try {
            // Steps edit the live root, so after a throw it keeps the earlier steps' changes under
            // the old version number.
            step.Migrate(_storage);
        } catch (...) {
            // Must be built inside the handler: that is where nested_exception captures the step's
            // own error.
            throw MigrationError(
                Korv::Fmt("{0} Migrator '{1}' failed! currentVersion={2}->{3}, MigrationVersion={4}, Migrators.Count={5}",
                          _identifier, step.Name(), i, i + 1, start, count));
        }
    }
    SetCurrentMigrationVersion(count);
}

}  // namespace KorvMigrator
