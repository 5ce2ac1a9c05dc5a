#pragma once

#include <sys/resource.h>

#include <csignal>

namespace perivane::test {

/// Lets no file grow beyond `bytes` for as long as it lives, as a full disk would.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &former_);
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, former_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &former_); }

private:
    rlimit former_{};
};

}  // namespace perivane::test
