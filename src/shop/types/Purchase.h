#pragma once
// The record of one store purchase: its product, the platform store's
// transaction and receipt, and whether it is consumed (every kind but a
// subscription). Immutable; passed through spend callbacks unchanged.
#include <memory>
#include <string>

namespace Korv {

template <typename TProduct>
class Purchase {
public:
    Purchase(std::shared_ptr<const TProduct> product, std::string transactionId, bool shouldBeConsumed = true,
             std::string receipt = std::string())
        : _product(std::move(product)),
          _transactionId(std::move(transactionId)),
          _shouldBeConsumed(shouldBeConsumed),
          _receipt(std::move(receipt)) {}

    const std::shared_ptr<const TProduct>& Product() const { return _product; }
    const std::string& TransactionId() const { return _transactionId; }
    bool ShouldBeConsumed() const { return _shouldBeConsumed; }
    const std::string& Receipt() const { return _receipt; }

    std::string ToString() const {
        return "[Purchase: TransactionID: " + _transactionId + "; Product: " + (_product ? _product->ToString() : "null") +
               "; ShouldBeConsumed: " + (_shouldBeConsumed ? "True" : "False") + "]";
    }

private:
    std::shared_ptr<const TProduct> _product;
    std::string _transactionId;
    bool _shouldBeConsumed = true;
    std::string _receipt;
};

}  // namespace Korv
