#pragma once
// What the store needs of the maker's web API: the server's price points and
// the fire-and-forget purchase intent. The web service implements it, so
// the store does not depend on the backend.
#include <functional>
#include <memory>
#include <string>

namespace Korv {

class IStoreWebService {
public:
    struct Answer {
        bool ok = false;     // no transport or HTTP error
        std::string error;   // the error text when not ok
        std::string body;    // the response body (also on an HTTP error)
    };
    // A request in flight; dropping it disposes the request and its answer
    // is never delivered.
    class Pending {
    public:
        virtual ~Pending() = default;
    };

    virtual ~IStoreWebService() = default;
    // Sends "getallpricepoints"; done runs once, later, with the answer.
    virtual std::unique_ptr<Pending> RequestPricePoints(int timeoutSeconds, std::function<void(const Answer&)> done) = 0;
    // Sends "purchase_intent" for a product; its answer is not read.
    virtual void SendPurchaseIntent(const std::string& identifier) = 0;
};

}  // namespace Korv
