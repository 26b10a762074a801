#pragma once
// A text the player sees: a small immutable object that produces its text in
// the current culture only when asked, so a text built before a language
// change shows the new language when it is shown again.
#include <memory>
#include <string>

namespace Korv::Translation {

class ILocalizedString {
public:
    virtual ~ILocalizedString() = default;
    virtual std::string Translate() const = 0;
    // Appends the translation to `out`. Kinds that a counter shows every
    // frame write straight into `out`, so a reused buffer allocates nothing.
    virtual void AppendTranslation(std::string& out) const { out += Translate(); }
    // The stored values, for logs.
    virtual std::string ToString() const = 0;
};

using ILocalizedStringPtr = std::shared_ptr<const ILocalizedString>;

}  // namespace Korv::Translation
