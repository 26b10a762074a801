#pragma once
// Errors raised for malformed stored values and misuse of the storage
// facade. Loading catches them per file; the facade itself never logs.
#include <stdexcept>
#include <string>
#include <utility>

namespace Korv {

// A value of the wrong kind at a key, or a null where a value is required.
class InvalidOperationError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// A stored value of another kind than a read asked for: damage in a save,
// not a fault of the code. It names the map the value sits in (by identity)
// and its key, so a caller can tell which entry of a root holds the damage.
class StoredKindError : public InvalidOperationError {
public:
    StoredKindError(const std::string& message, const void* map, std::string key)
        : InvalidOperationError(message), _map(map), _key(std::move(key)) {}
    const void* Map() const { return _map; }
    const std::string& Key() const { return _key; }

private:
    const void* _map;
    std::string _key;
};

// A stored value that cannot be read as the type a model needs.
class InvalidCastError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Malformed text or bytes: the save encoding, the currency text forms.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A bad argument; names the parameter.
class ArgumentError : public std::invalid_argument {
public:
    ArgumentError(const std::string& message, std::string paramName = {})
        : std::invalid_argument(message), paramName_(std::move(paramName)) {}
    const std::string& ParamName() const { return paramName_; }

private:
    std::string paramName_;
};

}  // namespace Korv
