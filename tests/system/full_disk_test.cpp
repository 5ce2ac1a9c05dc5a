// Every save on a real full disk: the database's folder is a small file system of its own, filled up to leave each of
// several amounts of room, from none to more than a save needs.

#include <sys/mount.h>
#include <sys/statvfs.h>

#include <QFileInfo>
#include <QPointer>
#include <cstring>
#include <iostream>

#include "contracts/shop_folder.h"
#include "system/save_sweep.h"

namespace perivane::test {
namespace {

constexpr qint64 page = 4096;
/// A little more than the journal and the growth of the largest save.
constexpr qint64 most_room = 64 * 1024;
constexpr qint64 room_beside_the_database = 1024 * 1024;
constexpr auto filler = "db/filler";

class FullDisk : public SaveSweep, public testing::WithParamInterface<Save> {
protected:
    FullDisk() : SaveSweep(GetParam()) {
        stop();
        database().disconnect();
        const QString folder = QFileInfo(shop_folder::database_file).path();
        const QString size =
            QString("size=%1").arg(QFileInfo(shop_folder::database_file).size() + room_beside_the_database);
        mounted_ =
            mount("tmpfs", folder.toUtf8().constData(), "tmpfs", MS_NOSUID | MS_NODEV, size.toUtf8().constData()) == 0;
        if (!mounted_) reason_ = std::strerror(errno);
    }

    ~FullDisk() override {
        stop();
        database().disconnect();
        if (mounted_) umount2(QFileInfo(shop_folder::database_file).path().toUtf8().constData(), MNT_DETACH);
    }

    /// Fills the disk to leave `room` bytes.
    static void leave(qint64 room) {
        struct statvfs disk {};
        ASSERT_EQ(statvfs("db", &disk), 0);
        const qint64 free = static_cast<qint64>(disk.f_bavail) * static_cast<qint64>(disk.f_frsize);
        QFile file(filler);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        const QByteArray block(page, '\0');
        for (qint64 left = free - room; left > 0; left -= page) file.write(block.left(std::min(left, page)));
    }

    bool mounted_ = false;
    std::string reason_;
};

TEST_P(FullDisk, IsToldTrulyAndTheRetryStoresOnce) {
    if (!mounted_) GTEST_SKIP() << "no small file system can be mounted here: " << reason_;
    int levels = 0;
    for (qint64 room = 0; room <= most_room && !HasFailure(); room += page) {
        SCOPED_TRACE(std::to_string(room) + " bytes free");
        start_over();
        leave(room);
        const QPointer button = &GetParam().enter();
        const QStringList boxes = press(*button);
        QFile::remove(filler);
        expect_told_truly_and_retry(button, boxes);
        ++levels;
    }
    EXPECT_GT(told_failed(), 0) << "the disk was never full enough";
    EXPECT_GT(told_stored(), 0) << "the disk never had room enough";
    std::cout << levels << " levels of room: " << outcomes() << '\n';
}

INSTANTIATE_TEST_SUITE_P(Saves, FullDisk, testing::ValuesIn(all_saves()),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

}  // namespace
}  // namespace perivane::test
