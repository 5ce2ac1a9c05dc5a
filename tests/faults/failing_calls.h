#pragma once

#include <functional>
#include <string>
#include <vector>

// The operating system's calls that change the database's files or its folder, or another file that the program
// writes, made to fail or to end the process. The database's locks are watched too, for a pause after the fault.
//
// The library that defines these stands in front of the C library: linked into a program, or preloaded into one with
// LD_PRELOAD, it sees the very calls that the database engine makes, the sync of the folder after a journal is deleted
// included. The calls watched are write, pwrite, pwrite64, fsync, fdatasync, ftruncate, unlink and rename on the files
// whose name begins with the plan's file ("calvessa.db" unless it names another), and the sync of the plan's folder
// ("db"). A file that the program writes in place of the plan's file, under the name "." + the file's name + ".XXXXXX",
// is watched from its making (mkostemp, counted as "open") to its close; the close of the folder is watched too, unless
// the plan watches the database. Every other call passes untouched.
//
// A preloaded program is steered by a file: set PERIVANE_CALL_PLAN to its path, and write a plan into it, such as
// "kill-after 3", "fail-on 5 ENOSPC", "kill-before 1 unlink" or "fail-once 2 EIO file:perivane.ini folder:shop". The
// program reads it before each call that is watched, and a new plan counts from zero.
namespace perivane::test::failing_calls {

enum class Fault {
    none,         ///< only counts
    fail_once,    ///< the chosen call fails with the error, and the later ones go through
    fail_on,      ///< the chosen call and every later one fail with the error, as a disk that stays full
    kill_before,  ///< SIGKILL instead of the chosen call
    kill_after,   ///< SIGKILL once the chosen call has been made
};

struct Plan {
    Fault fault = Fault::none;
    int call = 0;        ///< from 1, counted from the moment the plan is made
    int error = 0;       ///< errno, for the faults that fail
    std::string counts;  ///< the only call that is counted, such as "unlink"; none counts them all
    /// Run once the chosen call has come and the database's file is no longer locked, just before it is locked
    /// again: there another program may write, as if the process had been slow. Not in the text of a plan.
    std::function<void()> then_before_next_lock;
    std::string file = "calvessa.db";  ///< the name of the file watched
    std::string folder = "db";         ///< the name of the folder whose syncs are watched
};

/// Replaces the plan and starts counting again. The default plan makes nothing fail.
void make(const Plan& plan);
/// The calls watched since the plan was made, such as "pwrite calvessa.db-journal", "fsync db/" or "rename new
/// perivane.ini".
std::vector<std::string> calls();
/// Whether the chosen call has come.
bool struck();

/// "fail-once 3 EIO", "kill-after 1 unlink", and back.
std::string to_text(const Plan& plan);
Plan from_text(const std::string& text);

}  // namespace perivane::test::failing_calls
