#pragma once

#include <optional>

#include "runtime/core/object.h"

namespace perivane {

/// The root of a running program. There is one at a time; the launcher creates it by name and opens it.
class Application : public Object {
public:
    Application();
    ~Application() override;

    static Application& current();

    /// The start-up: it opens the first window or halts.
    virtual void on_open() = 0;

    /// Ends the program once the running handler has returned. Closing the last window does this with the code 0.
    void halt(int exit_code);
    /// Nothing while the program is running.
    std::optional<int> exit_code() const { return exit_code_; }

    Script<void(int exit_code)> on_halt;

private:
    std::optional<int> exit_code_;
};

}  // namespace perivane
