#pragma once

#include <optional>

#include "contracts/globals.h"
#include "runtime/core/disk.h"

namespace perivane::app {

/// The application object: connects to the shop's database and opens the login window, or says why it cannot.
class calvessa final : public ShopApplication {
public:
    void on_open() override;

private:
    SqlResult connect();

    std::optional<SoleUse> shop_in_use_;  // held while this copy of the program works in the shop
};

}  // namespace perivane::app
