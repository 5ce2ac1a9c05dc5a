#pragma once

#include "contracts/globals.h"

namespace perivane::app {

/// The application object: connects to the shop's database and opens the login window, or says why it cannot.
class calvessa final : public ShopApplication {
public:
    void on_open() override;

private:
    SqlResult connect();
};

}  // namespace perivane::app
