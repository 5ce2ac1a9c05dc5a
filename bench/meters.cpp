#include "meters.h"

#include <malloc.h>
#include <valgrind/callgrind.h>

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>

#include "runtime/core/script.h"

namespace perivane::bench {
namespace {

/// The number that follows "`name`:" in a file of the kernel's.
double kernel_figure(const QString& path, const QString& name) {
    QFile file(path);
    const QString text = file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
    const auto match = QRegularExpression(name + R"(:\s*(\d+))").match(text);
    if (!match.hasMatch()) throw ScriptError(path + " does not tell " + name);
    return match.captured(1).toDouble();
}

double heap_bytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

double reads_so_far() {
    return kernel_figure("/proc/thread-self/io", "syscr");
}

}  // namespace

double milliseconds_of(const std::function<void()>& work) {
    // Under callgrind started with --instr-atstart=no, each timed piece of work is counted, and written out, alone.
    CALLGRIND_START_INSTRUMENTATION;
    QElapsedTimer timer;
    timer.start();
    work();
    const qint64 elapsed = timer.nsecsElapsed();
    CALLGRIND_STOP_INSTRUMENTATION;
    CALLGRIND_DUMP_STATS;
    return static_cast<double>(elapsed) / 1e6;
}

double resident_megabytes(const QString& process) {
    return kernel_figure("/proc/" + process + "/status", "VmRSS") * 1024 / 1e6;
}

double bytes_freed_by(const std::function<void()>& work) {
    const double before = heap_bytes();
    work();
    return before - heap_bytes();
}

double reads_of(const std::function<void()>& work) {
    // Asking is reading too, so the first two looks tell what one look costs.
    const double first = reads_so_far();
    const double before = reads_so_far();
    work();
    return reads_so_far() - before - (before - first);
}

}  // namespace perivane::bench
