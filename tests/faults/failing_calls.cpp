// Stands in front of the C library's calls that change files. A call on anything but the database's files and folder
// goes straight on to the C library; so does every call while the plan is to only count.

#undef _FORTIFY_SOURCE  // its inline wrappers of open would clash with the definitions here

#include "faults/failing_calls.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstring>
#include <mutex>
#include <sstream>
#include <utility>

namespace perivane::test::failing_calls {
namespace {

constexpr auto database_name = "calvessa.db";
constexpr auto folder_name = "db";

enum class Watched : unsigned char { no, database, journal, folder };

/// What each descriptor is open on.
std::array<std::atomic<Watched>, 65536> descriptors{};

/// The C library's own, found on first use: the interposed ones may be called before anything here is constructed.
template <class Function>
Function* real(Function* /*type*/, const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}
#define REAL(name)                                          \
    ([] {                                                   \
        static auto* const function = real(&::name, #name); \
        return function;                                    \
    }())

const char* base_name(const char* path) {
    const char* slash = std::strrchr(path, '/');
    return slash ? slash + 1 : path;
}

/// The database's own file, or one that the engine keeps beside it.
Watched file_kind(const char* path) {
    const char* name = base_name(path);
    if (std::strncmp(name, database_name, std::strlen(database_name)) != 0) return Watched::no;
    return name[std::strlen(database_name)] == '\0' ? Watched::database : Watched::journal;
}

bool is_database_folder(const char* path) {
    std::string folder = path;
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return std::strcmp(base_name(folder.c_str()), folder_name) == 0;
}

/// Notes what the descriptor that an open has returned is open on.
int watched_open(const char* path, int descriptor) {
    if (descriptor < 0 || static_cast<std::size_t>(descriptor) >= descriptors.size()) return descriptor;
    Watched kind = file_kind(path);
    struct stat status {};
    if (kind == Watched::no && is_database_folder(path) && fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode)) {
        kind = Watched::folder;
    }
    descriptors[static_cast<std::size_t>(descriptor)] = kind;
    return descriptor;
}

Watched watched(int descriptor) {
    if (descriptor < 0 || static_cast<std::size_t>(descriptor) >= descriptors.size()) return Watched::no;
    return descriptors[static_cast<std::size_t>(descriptor)];
}

struct State {
    std::mutex mutex;
    Plan plan;
    std::vector<std::string> calls;
    int counted = 0;  ///< of the calls that the plan counts
    bool struck = false;
    bool unlocked_since = false;  ///< whether the database's file has been left unlocked since the fault struck
    std::string plan_text;        ///< as last read from the file of PERIVANE_CALL_PLAN
};

State& state() {
    static State* const only = new State;  // never destroyed: calls come until the process ends
    return *only;
}

/// For a preloaded program: takes up the plan in the file, if it is new.
void read_plan_file(State& now) {
    static const char* const path = std::getenv("PERIVANE_CALL_PLAN");
    if (!path) return;
    const int descriptor = REAL(open)(path, O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return;
    std::array<char, 256> buffer{};
    const ssize_t length = read(descriptor, buffer.data(), buffer.size() - 1);
    REAL(close)(descriptor);
    const std::string text(buffer.data(), static_cast<std::size_t>(std::max<ssize_t>(length, 0)));
    if (text == now.plan_text) return;
    now.plan_text = text;
    now.plan = from_text(text);
    now.calls.clear();
    now.counted = 0;
    now.struck = false;
    now.unlocked_since = false;
}

enum class Step { go_on, fail, go_on_and_die };

/// Counts the call and tells what becomes of it. Sets errno when it fails.
Step take(const char* call, const char* file) {
    State& now = state();
    const std::lock_guard lock(now.mutex);
    read_plan_file(now);
    now.calls.push_back(std::string(call) + ' ' + file);
    const Plan& plan = now.plan;
    if (plan.counts.empty() || plan.counts == call) ++now.counted;
    const int count = now.counted;
    if (plan.fault == Fault::none || count < plan.call) return Step::go_on;
    if (count == plan.call) now.struck = true;

    switch (plan.fault) {
        case Fault::fail_once:
            if (count > plan.call) return Step::go_on;
            break;
        case Fault::fail_on: break;
        case Fault::kill_before:
            if (count == plan.call) kill(getpid(), SIGKILL);
            return Step::go_on;
        case Fault::kill_after: return count == plan.call ? Step::go_on_and_die : Step::go_on;
        case Fault::none: return Step::go_on;
    }
    errno = plan.error;
    return Step::fail;
}

/// Makes the call unless the plan fails it.
template <class Call>
auto made(const char* call, const char* file, Call&& make_call) -> decltype(make_call()) {
    const Step step = take(call, file);
    if (step == Step::fail) return -1;
    const auto result = make_call();
    if (step == Step::go_on_and_die) {
        const int error = errno;
        kill(getpid(), SIGKILL);
        errno = error;
    }
    return result;
}

bool is_file(int descriptor) {
    return watched(descriptor) == Watched::database || watched(descriptor) == Watched::journal;
}

/// The name that a descriptor's calls are listed under.
const char* file_of(int descriptor) {
    switch (watched(descriptor)) {
        case Watched::database: return database_name;
        case Watched::journal: return "calvessa.db-journal";
        case Watched::folder: return "db/";
        case Watched::no: break;
    }
    return "";
}

/// Runs the plan's pause if this lock of the database's file is the one that it waits for.
void watch_lock(int descriptor, int command, const void* argument) {
    if (watched(descriptor) != Watched::database || (command != F_SETLK && command != F_SETLKW)) return;
    const auto& lock = *static_cast<const struct flock*>(argument);
    std::function<void()> pause;
    {
        State& now = state();
        const std::lock_guard guard(now.mutex);
        if (!now.struck || !now.plan.then_before_next_lock) return;
        if (lock.l_type == F_UNLCK && lock.l_start == 0 && lock.l_len == 0) {
            now.unlocked_since = true;
        } else if (lock.l_type != F_UNLCK && now.unlocked_since) {
            pause = std::exchange(now.plan.then_before_next_lock, {});
        }
    }
    if (pause) pause();
}

bool takes_pointer(int command) {
    return command == F_SETLK || command == F_SETLKW || command == F_GETLK || command == F_OFD_SETLK ||
           command == F_OFD_SETLKW || command == F_OFD_GETLK;
}

mode_t mode_of(int flags, va_list arguments) {
    return (flags & (O_CREAT | O_TMPFILE)) != 0 ? static_cast<mode_t>(va_arg(arguments, int)) : 0;
}

}  // namespace

void make(const Plan& plan) {
    State& now = state();
    const std::lock_guard lock(now.mutex);
    now.plan = plan;
    now.calls.clear();
    now.counted = 0;
    now.struck = false;
    now.unlocked_since = false;
}

std::vector<std::string> calls() {
    State& now = state();
    const std::lock_guard lock(now.mutex);
    return now.calls;
}

bool struck() {
    State& now = state();
    const std::lock_guard lock(now.mutex);
    return now.struck;
}

namespace {

constexpr std::pair<Fault, const char*> fault_names[] = {
    {Fault::none, "none"},
    {Fault::fail_once, "fail-once"},
    {Fault::fail_on, "fail-on"},
    {Fault::kill_before, "kill-before"},
    {Fault::kill_after, "kill-after"},
};
constexpr std::pair<int, const char*> error_names[] = {{EIO, "EIO"}, {ENOSPC, "ENOSPC"}};

}  // namespace

std::string to_text(const Plan& plan) {
    std::ostringstream text;
    for (const auto& [fault, name] : fault_names) {
        if (fault == plan.fault) text << name;
    }
    text << ' ' << plan.call;
    for (const auto& [error, name] : error_names) {
        if (error == plan.error) text << ' ' << name;
    }
    if (!plan.counts.empty()) text << ' ' << plan.counts;
    return text.str();
}

Plan from_text(const std::string& text) {
    std::istringstream words(text);
    std::string fault;
    Plan plan;
    words >> fault >> plan.call;
    for (const auto& [value, name] : fault_names) {
        if (fault == name) plan.fault = value;
    }
    for (std::string word; words >> word;) {
        const auto* error = std::find_if(std::begin(error_names), std::end(error_names),
                                         [&](const auto& known) { return word == known.second; });
        if (error == std::end(error_names)) {
            plan.counts = word;
        } else {
            plan.error = error->first;
        }
    }
    return plan;
}

}  // namespace perivane::test::failing_calls

using namespace perivane::test::failing_calls;

// NOLINTBEGIN(readability-inconsistent-declaration-parameter-name, cert-dcl37-c, cert-dcl51-cpp,
// bugprone-reserved-identifier)
extern "C" {

int open(const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = mode_of(flags, arguments);
    va_end(arguments);
    return watched_open(path, REAL(open)(path, flags, mode));
}

int open64(const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = mode_of(flags, arguments);
    va_end(arguments);
    return watched_open(path, REAL(open64)(path, flags, mode));
}

int openat(int folder, const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = mode_of(flags, arguments);
    va_end(arguments);
    return watched_open(path, REAL(openat)(folder, path, flags, mode));
}

// The database engine locks through fcntl64; a program built for 64-bit offsets calls it by that name too.
int fcntl64(int descriptor, int command, ...) {
    va_list arguments;
    va_start(arguments, command);
    void* argument = va_arg(arguments, void*);  // an int or a pointer, passed on as the ABI passes either
    va_end(arguments);
    if (takes_pointer(command)) watch_lock(descriptor, command, argument);
    return REAL(fcntl64)(descriptor, command, argument);
}

int fcntl(int descriptor, int command, ...) {
    va_list arguments;
    va_start(arguments, command);
    void* argument = va_arg(arguments, void*);
    va_end(arguments);
    if (takes_pointer(command)) watch_lock(descriptor, command, argument);
    return REAL(fcntl)(descriptor, command, argument);
}

int close(int descriptor) {
    if (watched(descriptor) != Watched::no) descriptors[static_cast<std::size_t>(descriptor)] = Watched::no;
    return REAL(close)(descriptor);
}

ssize_t write(int descriptor, const void* bytes, size_t count) {
    if (!is_file(descriptor)) return REAL(write)(descriptor, bytes, count);
    return made("write", file_of(descriptor), [&] { return REAL(write)(descriptor, bytes, count); });
}

ssize_t pwrite(int descriptor, const void* bytes, size_t count, off_t offset) {
    if (!is_file(descriptor)) return REAL(pwrite)(descriptor, bytes, count, offset);
    return made("pwrite", file_of(descriptor), [&] { return REAL(pwrite)(descriptor, bytes, count, offset); });
}

ssize_t pwrite64(int descriptor, const void* bytes, size_t count, off64_t offset) {
    if (!is_file(descriptor)) return REAL(pwrite64)(descriptor, bytes, count, offset);
    return made("pwrite64", file_of(descriptor), [&] { return REAL(pwrite64)(descriptor, bytes, count, offset); });
}

int fsync(int descriptor) {
    if (watched(descriptor) == Watched::no) return REAL(fsync)(descriptor);
    return made("fsync", file_of(descriptor), [&] { return REAL(fsync)(descriptor); });
}

int fdatasync(int descriptor) {
    if (watched(descriptor) == Watched::no) return REAL(fdatasync)(descriptor);
    return made("fdatasync", file_of(descriptor), [&] { return REAL(fdatasync)(descriptor); });
}

int ftruncate(int descriptor, off_t length) {
    if (!is_file(descriptor)) return REAL(ftruncate)(descriptor, length);
    return made("ftruncate", file_of(descriptor), [&] { return REAL(ftruncate)(descriptor, length); });
}

int ftruncate64(int descriptor, off64_t length) {
    if (!is_file(descriptor)) return REAL(ftruncate64)(descriptor, length);
    return made("ftruncate64", file_of(descriptor), [&] { return REAL(ftruncate64)(descriptor, length); });
}

int unlink(const char* path) {
    if (file_kind(path) == Watched::no) return REAL(unlink)(path);
    return made("unlink", base_name(path), [&] { return REAL(unlink)(path); });
}

}  // extern "C"
// NOLINTEND(readability-inconsistent-declaration-parameter-name, cert-dcl37-c, cert-dcl51-cpp,
// bugprone-reserved-identifier)
