#include "runtime/core/disk.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <array>
#include <cerrno>

namespace perivane {
namespace {

constexpr auto disk_failure = "磁盘空间不足，或者磁盘出错。";
constexpr auto folder_refused = "文件夹不存在，或者没有写入的权限。";
constexpr auto doubtful_write = "文件已经写好，但是磁盘随后报告了错误，断电后它可能丢失，请尽快检查磁盘。";

/// Writes all of `bytes`, through interruptions and short writes.
bool write_all(int descriptor, const char* bytes, qint64 count) {
    while (count > 0) {
        const ssize_t written = ::write(descriptor, bytes, static_cast<size_t>(count));
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes += written;
        count -= written;
    }
    return true;
}

/// The process's mask of the modes of new files. umask() would set it to read it, and in that moment the files that
/// Qt's threads create would take the wrong mode, so it is read from what the kernel tells of the process. Where that
/// cannot be read, it keeps every other user out.
mode_t creation_mask() {
    QFile status("/proc/self/status");
    if (status.open(QIODevice::ReadOnly)) {
        for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
            if (!line.startsWith("Umask:")) continue;
            bool read = false;
            const uint mask = line.mid(6).trimmed().toUInt(&read, 8);
            if (read) return mask & 0777;
        }
    }
    return 077;
}

/// The mode of the file that is replaced, or the one that a new file gets.
mode_t mode_for(const QFileInfo& target, Access access) {
    if (access == Access::owner_only) return S_IRUSR | S_IWUSR;
    struct stat status {};
    if (::stat(QFile::encodeName(target.absoluteFilePath()).constData(), &status) == 0) return status.st_mode & 07777;
    return 0666 & ~creation_mask();
}

}  // namespace

bool sync_folder(const QString& folder) {
    const int descriptor = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return false;
    const bool synced = ::fsync(descriptor) == 0;
    return ::close(descriptor) == 0 && synced;
}

Replacement replace_file(const QString& path, QIODevice& source, Access access) {
    using enum Replacement::Outcome;
    const QFileInfo target(path);
    const QString folder = target.absolutePath();
    QByteArray name = QFile::encodeName(folder + "/." + target.fileName() + ".XXXXXX");
    const int descriptor = ::mkostemp(name.data(), O_CLOEXEC);
    if (descriptor < 0) {
        const bool refused = errno == EACCES || errno == EPERM || errno == EROFS || errno == ENOENT || errno == ENOTDIR;
        return {not_written, refused ? folder_refused : disk_failure};
    }

    std::array<char, 64 * 1024> buffer{};
    bool whole = true;
    for (qint64 read = 0; whole && (read = source.read(buffer.data(), buffer.size())) != 0;)
        whole = read > 0 && write_all(descriptor, buffer.data(), read);
    // The new file takes its mode before its bytes are synced, and the name only once every byte is on the disk.
    whole = whole && ::fchmod(descriptor, mode_for(target, access)) == 0;
    whole = whole && ::fsync(descriptor) == 0;
    whole = ::close(descriptor) == 0 && whole;
    whole = whole && ::rename(name.constData(), QFile::encodeName(target.absoluteFilePath()).constData()) == 0;
    if (!whole) {
        ::unlink(name.constData());
        return {not_written, disk_failure};
    }
    // The name is in place: a failed sync of the folder leaves it there, but not sure to last.
    return sync_folder(folder) ? Replacement() : Replacement{in_doubt, doubtful_write};
}

Replacement replace_file(const QString& path, const QByteArray& bytes, Access access) {
    QBuffer source;
    source.setData(bytes);
    source.open(QIODevice::ReadOnly);
    return replace_file(path, source, access);
}

SoleUse::SoleUse(const QString& path) : descriptor_(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC)) {
    if (descriptor_ < 0) return;
    outcome_ = ::flock(descriptor_, LOCK_EX | LOCK_NB) == 0 ? Outcome::held
               : errno == EWOULDBLOCK                       ? Outcome::taken
                                                            : Outcome::cannot_be_held;
}

SoleUse::~SoleUse() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

}  // namespace perivane
