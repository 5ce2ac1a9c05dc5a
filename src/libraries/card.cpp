// VIP cards: issue, lookup, top-up, maintenance and birthdays.

#include "runtime/core/registry.h"

using namespace perivane;

void perivane_register(Registry& /*registry*/) {}
