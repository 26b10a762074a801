#pragma once
// The ordered consumers that grant a bought product: the first that can
// consume it does.
#include <utility>
#include <vector>

#include "shop/types/IProductConsumer.h"

namespace Korv {

class ProductConsumers {
public:
    explicit ProductConsumers(std::vector<IProductConsumer*> consumers) : _consumers(std::move(consumers)) {}

    const std::vector<IProductConsumer*>& Consumers() const { return _consumers; }
    // The first consumer that can consume the product, or null.
    IProductConsumer* GetProductConsumer(const Korv5StoreProduct& product) const {
        for (IProductConsumer* consumer : _consumers)
            if (consumer && consumer->CanConsumeProduct(product)) return consumer;
        return nullptr;
    }

private:
    std::vector<IProductConsumer*> _consumers;
};

}  // namespace Korv
