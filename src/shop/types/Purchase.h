#pragma once
// The record of one store purchase: its product and transaction. Passed
// through spend callbacks unchanged.
#include <memory>
#include <string>

namespace Korv {

template <typename TProduct>
class Purchase {
public:
    Purchase(std::shared_ptr<const TProduct> product, std::string transactionId)
        : _product(std::move(product)), _transactionId(std::move(transactionId)) {}

    const std::shared_ptr<const TProduct>& Product() const { return _product; }
    const std::string& TransactionId() const { return _transactionId; }

private:
    std::shared_ptr<const TProduct> _product;
    std::string _transactionId;
};

}  // namespace Korv
