#pragma once

#include <QProcess>
#include <functional>

namespace perivane::test {

/// Returns as soon as `condition` holds. Throws when it has not for so long that no busy machine explains it.
void wait_until(const QString& awaited, const std::function<bool()>& condition);

/// A program that runs beside the test and never outlives it.
class Child final : public QProcess {
public:
    Child();
    ~Child() override;

    bool is_running();
    /// Waits for its end. Throws when that is a crash.
    int wait_for_exit_code();
};

}  // namespace perivane::test
