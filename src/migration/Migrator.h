#pragma once
// Brings a stored root from an older save layout to the current one by an
// ordered chain of rewrite steps. Each root keeps the number of steps
// applied to it under "_migration_version_" (an int); Migrate() runs the
// steps from there to the end of the chain. The steps themselves are added
// to the chains in Migrator.cpp.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/storage/StoredValue.h"

namespace KorvMigrator {

// One rewrite step. Steps hold no per-run state; one instance serves every run.
class IMigrator {
public:
    virtual ~IMigrator() = default;
    // Rewrites the root in place; reports failure by throwing.
    virtual void Migrate(const Korv::MapPtr& storageRoot) const = 0;
    // The step's class name, as the failure message names it.
    virtual std::string Name() const = 0;
};

// A failed migration. For a failing step the step's error is nested inside.
class MigrationError : public std::runtime_error, public std::nested_exception {
public:
    using std::runtime_error::runtime_error;
};

class Migrator {
public:
    static constexpr const char* MigrationVersionKey = "_migration_version_";

    using Chain = std::vector<std::shared_ptr<const IMigrator>>;

    static Migrator CreateForeverMigrator(Korv::MapPtr storage);
    static Migrator CreateDeviceMigrator(Korv::MapPtr storage);
    static Migrator CreateGameMigrator(Korv::MapPtr storage);

    // The chains, built once on first use.
    static const Chain& ForeverMigrators();
    static const Chain& DeviceMigrators();
    static const Chain& GameMigrators();

    // Applies the pending steps and stores the new version. Raises
    // MigrationError for a corrupted version or a failing step; the version
    // key is only written after the last step.
    void Migrate();

    // The stored version, validated (raises MigrationError).
    int CurrentMigrationVersion() const;
    const std::string& Identifier() const { return _identifier; }

    // A runner over any chain; the factories above use the game's chains.
    Migrator(std::string identifier, Korv::MapPtr storage, const Chain& migrators);

private:
    void SetCurrentMigrationVersion(int version);

    std::string _identifier;
    Korv::MapPtr _storage;
    const Chain* _migrators;
};

}  // namespace KorvMigrator
