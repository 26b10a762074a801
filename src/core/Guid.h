#pragma once
// Random globally unique identifiers in their standard 36-character text
// form ("xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx", lower case). The bits come
// from the shared Random, so a seeded test sees the same identifiers again.
#include <string>

namespace Korv {

class Guid {
public:
    static std::string NewGuid();
};

}  // namespace Korv
