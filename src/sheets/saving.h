#pragma once

#include <functional>

#include "contracts/shared_controls.h"
#include "runtime/grid/grid.h"

namespace perivane {

/// The box of a save that has failed and been rolled back.
void warn_of_failed_save();

/// Tells of a save that is stored but that the disk may not keep, in place of its success, and invites no retry.
/// True when it told.
bool warned_of_doubt(const SqlResult& stored);

/// Tells how a booking has ended, after a failure with the database's reason. True when it is stored.
bool tell_outcome(const SqlResult& result, const QString& success, const QString& failure);

/// Stores the grid's changes in one transaction, and tells `success` if given. When that fails the operator is warned,
/// the changes stay pending and the result is false.
bool save_or_warn(Grid& grid, const QString& success = {});

/// Asks whether to store a closing window's changes. True after No, and after Yes when `save` has succeeded.
bool ask_to_save(const std::function<bool()>& save);

/// The closing question: when the grid has changes, asks whether to store them and on Yes calls `save`, which tells the
/// operator of a failure itself. True when the window may close, which it may not after a failed save.
bool save_before_closing(Grid& grid, const std::function<bool()>& save);
/// The closing question of a sheet's grid, whose save first asks its `may_save` as the toolbar's save does.
inline bool save_before_closing(SheetGrid& grid) {
    return save_before_closing(grid, [&] { return (!grid.may_save || grid.may_save()) && save_or_warn(grid); });
}

}  // namespace perivane
