#pragma once

#include <QString>
#include <array>
#include <cstdint>

namespace perivane::frame {

/// What a socket library tells of itself when it starts. The spelling of the fields is established.
struct s_wsadata {
    std::uint16_t version = 0;
    std::uint16_t highversion = 0;
    std::array<char, 257> desciption{};
    std::array<char, 129> systemstatus{};
    std::uint16_t maxscokets = 0;
    std::uint16_t maxupddg = 0;  ///< the size of the largest datagram
    QString vendorinfo;
};

}  // namespace perivane::frame
