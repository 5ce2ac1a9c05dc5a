#pragma once

#include <functional>

#include "contracts/shared_controls.h"
#include "runtime/grid/grid.h"

namespace perivane {

/// The box of a save that has failed and been rolled back.
void warn_of_failed_save();

/// Tells of a save in doubt in a box of its own, in place of its success or its failure, and invites no retry: one that
/// is stored but that the disk may not keep, or one of which nothing tells whether it is stored. True when it told.
bool warned_of_doubt(const SqlResult& stored);

/// What the operator has been told of a save.
enum class Told {
    stored,
    not_stored,
    /// Maybe stored: the form must not stay ready for the same save.
    unconfirmed,
};

/// Tells how a booking has ended, after a failure with the database's reason.
Told tell_outcome(const SqlResult& result, const QString& success, const QString& failure);

/// Tells a failed save in place of the generic box, or returns false to leave it to that.
using FailureTeller = std::function<bool(const SqlResult& failure)>;

/// Stores the grid's changes in one transaction, and tells `success` if given. When that fails the operator is warned,
/// the changes stay pending and the result is false. When nothing tells whether they are stored, the grid reads its
/// rows again, and the result is false too.
bool save_or_warn(Grid& grid, const QString& success = {}, const FailureTeller& tell_failure = {});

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
