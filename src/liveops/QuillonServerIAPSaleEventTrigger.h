#pragma once
// Starts a store sale the web service announces. No sale is announced yet.

namespace Korv {

class QuillonServerIAPSaleEventTrigger {
public:
    void Release() {}
};

}  // namespace Korv
