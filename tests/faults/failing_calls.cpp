// Stands in front of the C library's calls that change files. A call on anything but the watched files and folder goes
// straight on to the C library; so does every call while the plan is to only count.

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

enum class Watched : unsigned char {
    no,
    database,  ///< the plan's file: the database's, unless the plan names another
    journal,   ///< a file whose name begins with that of the plan's file
    folder,
    draft,  ///< a new file that is to take the place of the plan's file
};

/// What each descriptor is open on.
std::array<std::atomic<Watched>, 65536> descriptors{};
/// Counts the changes of the file that the plan watches: a descriptor is watched only under the file that it was
/// opened on, so that the database's stay unwatched while a plan watches another file.
std::atomic<unsigned> file_generation = 0;
std::array<std::atomic<unsigned>, 65536> generations{};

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
    const std::string former_file = now.plan.file;
    now.plan = from_text(text);
    if (now.plan.file != former_file) ++file_generation;
    now.calls.clear();
    now.counted = 0;
    now.struck = false;
    now.unlocked_since = false;
}

/// The names that the plan watches.
struct Names {
    std::string file;
    std::string folder;
};

Names watched_names() {
    State& now = state();
    const std::lock_guard lock(now.mutex);
    read_plan_file(now);
    return {now.plan.file, now.plan.folder};
}

Watched file_kind(const char* path) {
    const Names names = watched_names();
    const std::string_view name = base_name(path);
    if (name == names.file) return Watched::database;
    if (name.starts_with(names.file)) return Watched::journal;
    return name.starts_with('.' + names.file + '.') ? Watched::draft : Watched::no;
}

bool is_watched_folder(const char* path) {
    std::string folder = path;
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return base_name(folder.c_str()) == watched_names().folder;
}

/// Notes what the descriptor that an open has returned is open on.
int watched_open(const char* path, int descriptor) {
    if (descriptor < 0 || static_cast<std::size_t>(descriptor) >= descriptors.size()) return descriptor;
    Watched kind = file_kind(path);
    struct stat status {};
    if (kind == Watched::no && is_watched_folder(path) && fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode)) {
        kind = Watched::folder;
    }
    generations[static_cast<std::size_t>(descriptor)] = file_generation.load();
    descriptors[static_cast<std::size_t>(descriptor)] = kind;
    return descriptor;
}

Watched watched(int descriptor) {
    if (descriptor < 0 || static_cast<std::size_t>(descriptor) >= descriptors.size()) return Watched::no;
    const auto at = static_cast<std::size_t>(descriptor);
    return generations[at] == file_generation ? descriptors[at].load() : Watched::no;
}

/// The name that the calls on a kind of file are listed under.
std::string label(Watched kind, const Plan& plan) {
    switch (kind) {
        case Watched::database: return plan.file;
        case Watched::journal: return plan.file + "-journal";
        case Watched::folder: return plan.folder + '/';
        case Watched::draft: return "new " + plan.file;
        case Watched::no: break;
    }
    return {};
}

enum class Step { go_on, fail, go_on_and_die };

/// Counts the call and tells what becomes of it. Sets errno when it fails.
Step take(const char* call, Watched kind) {
    State& now = state();
    const std::lock_guard lock(now.mutex);
    read_plan_file(now);
    const Plan& plan = now.plan;
    now.calls.push_back(std::string(call) + ' ' + label(kind, plan));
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
auto made(const char* call, Watched kind, Call&& make_call) -> decltype(make_call()) {
    const Step step = take(call, kind);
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
    const Watched kind = watched(descriptor);
    return kind == Watched::database || kind == Watched::journal || kind == Watched::draft;
}

/// The database engine's closes are left alone: it makes them only once all that it must know is known.
bool counts_close(Watched kind) {
    if (kind == Watched::draft) return true;
    if (kind != Watched::folder) return false;
    State& now = state();
    const std::lock_guard lock(now.mutex);
    return now.plan.file != database_name;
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
    if (plan.file != now.plan.file) ++file_generation;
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
    if (plan.file != Plan().file) text << " file:" << plan.file;
    if (plan.folder != Plan().folder) text << " folder:" << plan.folder;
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
        if (word.starts_with("file:")) {
            plan.file = word.substr(std::strlen("file:"));
        } else if (word.starts_with("folder:")) {
            plan.folder = word.substr(std::strlen("folder:"));
        } else if (error == std::end(error_names)) {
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

// Like a real close that fails, a failed one still frees the descriptor.
int close(int descriptor) {
    const Watched kind = watched(descriptor);
    if (kind != Watched::no) descriptors[static_cast<std::size_t>(descriptor)] = Watched::no;
    if (!counts_close(kind)) return REAL(close)(descriptor);
    const Step step = take("close", kind);
    const int error = errno;
    const int result = REAL(close)(descriptor);
    if (step == Step::go_on_and_die) kill(getpid(), SIGKILL);
    if (step != Step::fail) return result;
    errno = error;
    return -1;
}

int mkostemp(char* name, int flags) {
    if (file_kind(name) != Watched::draft) return REAL(mkostemp)(name, flags);
    return watched_open(name, made("open", Watched::draft, [&] { return REAL(mkostemp)(name, flags); }));
}

int mkostemp64(char* name, int flags) {
    if (file_kind(name) != Watched::draft) return REAL(mkostemp64)(name, flags);
    return watched_open(name, made("open", Watched::draft, [&] { return REAL(mkostemp64)(name, flags); }));
}

int rename(const char* from, const char* to) {
    const Watched kind = file_kind(from);
    if (kind == Watched::no) return REAL(rename)(from, to);
    return made("rename", kind, [&] { return REAL(rename)(from, to); });
}

ssize_t write(int descriptor, const void* bytes, size_t count) {
    if (!is_file(descriptor)) return REAL(write)(descriptor, bytes, count);
    return made("write", watched(descriptor), [&] { return REAL(write)(descriptor, bytes, count); });
}

ssize_t pwrite(int descriptor, const void* bytes, size_t count, off_t offset) {
    if (!is_file(descriptor)) return REAL(pwrite)(descriptor, bytes, count, offset);
    return made("pwrite", watched(descriptor), [&] { return REAL(pwrite)(descriptor, bytes, count, offset); });
}

ssize_t pwrite64(int descriptor, const void* bytes, size_t count, off64_t offset) {
    if (!is_file(descriptor)) return REAL(pwrite64)(descriptor, bytes, count, offset);
    return made("pwrite64", watched(descriptor), [&] { return REAL(pwrite64)(descriptor, bytes, count, offset); });
}

int fsync(int descriptor) {
    if (watched(descriptor) == Watched::no) return REAL(fsync)(descriptor);
    return made("fsync", watched(descriptor), [&] { return REAL(fsync)(descriptor); });
}

int fdatasync(int descriptor) {
    if (watched(descriptor) == Watched::no) return REAL(fdatasync)(descriptor);
    return made("fdatasync", watched(descriptor), [&] { return REAL(fdatasync)(descriptor); });
}

int ftruncate(int descriptor, off_t length) {
    if (!is_file(descriptor)) return REAL(ftruncate)(descriptor, length);
    return made("ftruncate", watched(descriptor), [&] { return REAL(ftruncate)(descriptor, length); });
}

int ftruncate64(int descriptor, off64_t length) {
    if (!is_file(descriptor)) return REAL(ftruncate64)(descriptor, length);
    return made("ftruncate64", watched(descriptor), [&] { return REAL(ftruncate64)(descriptor, length); });
}

int unlink(const char* path) {
    if (file_kind(path) == Watched::no) return REAL(unlink)(path);
    return made("unlink", file_kind(path), [&] { return REAL(unlink)(path); });
}

}  // extern "C"
// NOLINTEND(readability-inconsistent-declaration-parameter-name, cert-dcl37-c, cert-dcl51-cpp,
// bugprone-reserved-identifier)
