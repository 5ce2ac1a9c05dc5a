#pragma once

#include <functional>
#include <string>
#include <vector>

#include "action.h"

// The program's own connection, worked through SQLCipher's C interface alone. Since the statements are recorded and not
// written down a second time, the bare work is always exactly what the program asks of the database.
namespace perivane::bench {

/// Before the first connection is made. The functions below use the connection that was opened last.
void watch_connections();

/// Runs the statements and reads every cell that they give. Returns the milliseconds that this took.
double run_bare(const std::vector<std::string>& statements);

/// Times `work`, and then the statements that it ran. Those that write take effect a second time.
Sample time_against_its_statements(const std::function<void()>& work);

}  // namespace perivane::bench
