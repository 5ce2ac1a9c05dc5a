#pragma once

#include <QString>
#include <functional>

namespace perivane::bench {

double milliseconds_of(const std::function<void()>& work);

/// Of this process, or of the one with that number.
double resident_megabytes(const QString& process = "self");
/// How many bytes of the heap `work` gives back.
double bytes_freed_by(const std::function<void()>& work);
/// How often `work` asks the system to read from a file.
double reads_of(const std::function<void()>& work);

}  // namespace perivane::bench
