/*
 * Stores a grid's changes and tells the operator how that ended, with a separate path for results
 * that are neither a plain success nor a plain failure. `warned_of_doubt` is asked before a
 * success is told, so one save never gets both boxes.
 */
#include "sheets/saving.h"

#include "runtime/windows/message_box.h"

namespace perivane {

void warn_of_failed_save() {
    message_box("警告", "存储失败! ,请检查输入的关键数据是否正确");
}

bool warned_of_doubt(const SqlResult& stored) {
    if (!stored.is_in_doubt() && !stored.is_unconfirmed()) return false;
    message_box("警告", stored.error(), BoxIcon::exclamation);
    return true;
}

Told tell_outcome(const SqlResult& result, const QString& success, const QString& failure) {
    if (!warned_of_doubt(result)) message_box("提示", result ? success : failure + "\r\n" + result.error());
    // Asked before plain success or failure, so that the caller learns not to offer the same save
    // again.
    if (result.is_unconfirmed()) return Told::unconfirmed;
    return result ? Told::stored : Told::not_stored;
}

bool save_or_warn(Grid& grid, const QString& success, const FailureTeller& tell_failure) {
    if (!grid.accept_text()) return false;
    const SqlResult saved = grid.save();
    if (saved.is_unconfirmed()) {
        warned_of_doubt(saved);
        grid.retrieve();  // what the database holds, and nothing ready to be stored a second time
        return false;
    }
    if (!saved) {
        // An absent teller and one that returns false both lead to the generic box.
        if (!tell_failure || !tell_failure(saved)) warn_of_failed_save();
        return false;
    }
    // A save that is merely in doubt still returns true; its warning takes the place of the
    // success box.
    if (!warned_of_doubt(saved) && !success.isEmpty()) message_box("提示", success);
    return true;
}

bool ask_to_save(const std::function<bool()>& save) {
    const Answer answer = ask_yes_no_cancel("提示信息", "当前窗口中数据已经改变，是否存储?");
    return answer == Answer::no || (answer == Answer::yes && save());
}

bool save_before_closing(Grid& grid, const std::function<bool()>& save) {
    // Accepting the text first lets a value still being typed count as a change; a refused one
    // keeps the window open.
    return grid.accept_text() && (!grid.has_changes() || ask_to_save(save));
}

}  // namespace perivane
