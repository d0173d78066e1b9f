// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/card_file.h"
#include "cards/card_volumes.h"
#include "common/languages.h"
#include "fixtures/fake_volumes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Starts from the fixture's card and overrides what decides the selection. Ready and writable
// default to true, so a row spells them out only when one is false. systemRoot is not a parameter;
// the rows that need it set it afterwards.
MountedVolume mounted(const QString& rootPath, const QString& type, bool removable,
                      bool ready = true, bool writable = true) {
    MountedVolume volume = mountedCard(rootPath, QStringLiteral("CAMERA"));
    volume.fileSystemType = type;
    volume.removable = removable;
    volume.ready = ready;
    volume.writable = writable;
    return volume;
}

// Comparing the count returned by write also catches a short write. The file is closed when the
// function returns, so its contents are on disk before the caller goes on.
bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
} // namespace

// Which mounted volumes are offered as the camera's card, what they are called, and the folder
// a dialog opens with.
class TestCardVolumes : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Read together, the rows give the rule: a FAT or exFAT type is enough by itself, any other
    // type needs a removable device, and a volume that is read-only, not ready or part of the
    // running system is refused whatever else it has.
    void selection_data() {
        QTest::addColumn<MountedVolume>("volume");
        QTest::addColumn<bool>("card");

        QTest::newRow("FAT USB stick") << mounted("/media/anna/CAMERA", "vfat", true) << true;
        QTest::newRow("FAT card in a built-in reader, not marked removable")
            << mounted("/media/anna/CAMERA", "vfat", false) << true;
        QTest::newRow("exFAT card") << mounted("/media/anna/CAMERA", "exfat", false) << true;
        QTest::newRow("FAT32 as Windows names it") << mounted("E:/", "FAT32", false) << true;
        QTest::newRow("exFAT as Windows names it") << mounted("F:/", "exFAT", false) << true;
        QTest::newRow("msdos as macOS names it")
            << mounted("/Volumes/CAMERA", "msdos", false) << true;
        QTest::newRow("removable ext4 stick") << mounted("/media/anna/stick", "ext4", true) << true;
        // "fuseblk" does not tell which file system lies behind it, so here the removable flag
        // decides. The "fuse.fusefat" and "fuse.exfat" rows name theirs and pass without the flag.
        QTest::newRow("exFAT through FUSE on a removable device")
            << mounted("/media/anna/CAMERA", "fuseblk", true) << true;
        QTest::newRow("FAT through the fusefat driver")
            << mounted("/media/anna/CAMERA", "fuse.fusefat", false) << true;
        QTest::newRow("exFAT through a FUSE driver on an image")
            << mounted("/media/anna/CAMERA", "fuse.exfat", false) << true;
        // A "fuse." prefix alone must not make a card. What follows it has to be a FAT or exFAT
        // driver.
        QTest::newRow("other FUSE file system")
            << mounted("/home/anna/server", "fuse.sshfs", false) << false;
        // The two trailing arguments are ready and writable: ready, but not writable. The next row
        // stops at ready = false and leaves writable at its default.
        QTest::newRow("read-only card (lock switch)")
            << mounted("/media/anna/CAMERA", "vfat", true, true, false) << false;
        QTest::newRow("card not ready")
            << mounted("/media/anna/CAMERA", "vfat", true, false) << false;
        // The counterpart of the removable ext4 stick above: same type, flag off, opposite answer.
        QTest::newRow("internal ext4 data disk") << mounted("/home", "ext4", false) << false;
        QTest::newRow("internal NTFS disk") << mounted("D:/", "NTFS", false) << false;
        QTest::newRow("tmpfs") << mounted("/run/user/1000", "tmpfs", false) << false;
        QTest::newRow("proc") << mounted("/proc", "proc", false) << false;
        QTest::newRow("network share") << mounted("/mnt/share", "cifs", false) << false;
        // The same type and flag as the built-in reader's card, which is accepted. In this row and
        // the two after it, the mount point alone rules the volume out.
        QTest::newRow("EFI system partition") << mounted("/boot/efi", "vfat", false) << false;
        QTest::newRow("FAT /boot") << mounted("/boot", "vfat", false) << false;
        QTest::newRow("FAT /efi") << mounted("/efi", "vfat", false) << false;
        // "/bootcamp/CAMERA" begins with the characters "/boot", so a plain prefix comparison
        // would lose this card. The boot folders have to match as whole path components.
        QTest::newRow("a card mounted under a folder named like /boot")
            << mounted("/bootcamp/CAMERA", "vfat", true) << true;

        MountedVolume root = mounted("/", "ext4", false);
        root.systemRoot = true;
        QTest::newRow("ext4 root") << root << false;
        // FAT and removable would each be enough to offer this stick. Holding the running system
        // outweighs both, since the stick is no camera card.
        MountedVolume liveStick = mounted("/", "vfat", true);
        liveStick.systemRoot = true;
        QTest::newRow("system running from a FAT USB stick") << liveStick << false;
    }
    void selection() {
        QFETCH(MountedVolume, volume);
        QFETCH(bool, card);
        const QList<CardVolume> cards = cardVolumes({volume});
        // Checked before first() is called below, which needs a non-empty list. QCOMPARE leaves
        // the function when it fails.
        QCOMPARE(cards.size(), card ? 1 : 0);
        if (card) {
            QCOMPARE(cards.first().rootPath, volume.rootPath);
            QCOMPARE(cards.first().label, volume.label);
            QCOMPARE(cards.first().bytesTotal, volume.bytesTotal);
        }
    }

    // The order does not depend on the order of the mount table, so the list a user sees does
    // not jump around between two readings.
    void sortedByPath() {
        // ZEBRA comes first and the ext4 root sits between the cards, so the expected result needs
        // both the filtering and the sorting.
        const QList<MountedVolume> mountedVolumes{
            mountedCard("/media/anna/ZEBRA", "ZEBRA"), mounted("/", "ext4", false),
            mountedCard("/media/anna/ALPHA", "ALPHA"), mountedCard("/media/anna/MIDDLE", "MIDDLE")};
        QStringList paths;
        for (const CardVolume& card : cardVolumes(mountedVolumes))
            paths << card.rootPath;
        // The extra parentheses are needed: the preprocessor does not treat braces as grouping and
        // would split the list at its commas into further macro arguments.
        QCOMPARE(paths,
                 (QStringList{"/media/anna/ALPHA", "/media/anna/MIDDLE", "/media/anna/ZEBRA"}));
    }

    void sameCardsInAnyOrderAreTheSameList() {
        const MountedVolume first = mountedCard("/media/anna/A", "A");
        const MountedVolume second = mountedCard("/media/anna/B", "B");
        // QList compares position by position, so the two results are equal only if both were put
        // into the same order.
        QCOMPARE(cardVolumes({first, second}), cardVolumes({second, first}));
    }

    void displayName_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("name");

        const int english = kLanguageEnglish;
        // The cast to qint64 matters: QtTest checks that a value has exactly the column's type,
        // and a literal this large is a plain long on 64-bit Linux, which is a different type from
        // qint64.
        QTest::newRow("label and size")
            << "CAMERA" << qint64(7'400'000'000) << english << "CAMERA (7.4 GB)";
        QTest::newRow("no label") << "" << qint64(7'400'000'000) << english << "7.4 GB Volume";
        // A label of nothing but blanks is treated as missing, so the name does not start with an
        // empty gap.
        QTest::newRow("blank label") << "  " << qint64(7'400'000'000) << english << "7.4 GB Volume";
        QTest::newRow("label with spaces")
            << "TRAIL CAM 2" << qint64(31'914'983'424) << english << "TRAIL CAM 2 (31.9 GB)";
        QTest::newRow("8 GB card as sold")
            << "CAMERA" << qint64(7'948'206'080) << english << "CAMERA (7.9 GB)";
        QTest::newRow("64 MB") << "OLD" << qint64(64'000'000) << english << "OLD (64.0 MB)";
        // 999,949,999 bytes are 999.949999 MB, which rounds to 999.9 and stays in MB. One byte
        // more, in the next row, gives 999.95, which would print as 1000.0 MB, so the unit moves
        // up to 1.0 GB. The unit must therefore be chosen with the rounding in mind.
        QTest::newRow("just under a rounding step")
            << "CAMERA" << qint64(999'949'999) << english << "CAMERA (999.9 MB)";
        QTest::newRow("rounds up to the next unit")
            << "CAMERA" << qint64(999'950'000) << english << "CAMERA (1.0 GB)";
        QTest::newRow("exactly 1 GB")
            << "CAMERA" << qint64(1'000'000'000) << english << "CAMERA (1.0 GB)";
        QTest::newRow("1 TB") << "" << qint64(1'000'000'000'000) << english << "1.0 TB Volume";
        // Below 1000 the count is exact, so it is shown without a decimal place.
        QTest::newRow("bytes") << "TINY" << qint64(999) << english << "TINY (999 bytes)";
        // A size of 0 means unknown, so the brackets disappear instead of showing "0 bytes".
        QTest::newRow("size unknown") << "CAMERA" << qint64(0) << english << "CAMERA";
        // The last resort is the mount point, which is the path that displayName() gives to each
        // card it builds.
        QTest::newRow("size and label unknown: the folder")
            << "" << qint64(0) << english << QDir::toNativeSeparators("/media/anna/disk");
        QTest::newRow("German decimal comma")
            << "KAMERA" << qint64(7'400'000'000) << kLanguageGerman << "KAMERA (7,4 GB)";
        QTest::newRow("German, no label")
            << "" << qint64(7'400'000'000) << kLanguageGerman << "7,4 GB Datenträger";
        QTest::newRow("Chinese, no label")
            << "" << qint64(7'400'000'000) << kLanguageChinese << "7.4 GB 卷";
        // The label must come through untouched. Filling in the label and then the size with
        // chained arg() calls would replace the "%1" inside the label.
        QTest::newRow("label holding a placeholder")
            << "%1 %2" << qint64(7'400'000'000) << english << "%1 %2 (7.4 GB)";
    }
    void displayName() {
        QFETCH(QString, label);
        QFETCH(qint64, bytes);
        QFETCH(int, language);
        QFETCH(QString, name);
        QCOMPARE(cardDisplayName(CardVolume{"/media/anna/disk", label, bytes}, language), name);
    }

    // With no card or with several, the expected folder is what defaultCardFolder() returns
    // without a list. A card's own folder is used when it is the sole one, and the internal /home
    // volume does not count against it.
    void defaultFolder_data() {
        QTest::addColumn<QList<MountedVolume>>("volumes");
        QTest::addColumn<QString>("folder");

        const MountedVolume card = mountedCard("/media/anna/CAMERA", "CAMERA");
        const MountedVolume other = mountedCard("/media/anna/OTHER", "OTHER");
        const MountedVolume system = mounted("/home", "ext4", false);
        QTest::newRow("no card") << QList<MountedVolume>{system} << defaultCardFolder();
        QTest::newRow("one card") << QList<MountedVolume>{system, card}
                                  << QDir::toNativeSeparators("/media/anna/CAMERA");
        QTest::newRow("two cards: no guess")
            << QList<MountedVolume>{card, other} << defaultCardFolder();
    }
    void defaultFolder() {
        QFETCH(QList<MountedVolume>, volumes);
        QFETCH(QString, folder);
        FakeVolumeSource source;
        source.mounted = volumes;
        QCOMPARE(defaultCardFolder(presentCards(source)), folder);
    }

    // Whether a folder is a card's top folder, as a window's success message and velltarn's
    // --eject both judge it. `folder` is relative to a scratch folder holding the card "card"
    // (with DCIM inside), a link to it, and a plain folder; "bytes" is a card whose mount point
    // the system spells in bytes that are no UTF-8.
    void topFolder_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<int>("card"); // index in the card list, -1: none

        QTest::newRow("the top folder as listed") << "card" << 0;
        QTest::newRow("written with a trailing separator") << "card/" << 0;
        QTest::newRow("written with a dot inside") << "./card" << 0;
        QTest::newRow("reached through a link") << "link" << 0;
        // The folder lies on the card but is not its top, so being somewhere below a mount point
        // is not enough.
        QTest::newRow("a folder inside the card") << "card/DCIM" << -1;
        QTest::newRow("a folder that is no card") << "plain" << -1;
        QTest::newRow("a folder that does not exist") << "gone" << -1;
        // Index 1 is the second entry of the list built in topFolder(), the card that carries its
        // mount point as bytes.
        QTest::newRow("mount point in non-UTF-8 bytes") << "bytes" << 1;
    }
    void topFolder() {
        QFETCH(QString, folder);
        QFETCH(int, card);
#ifdef Q_OS_WIN
        if (folder == QLatin1String("link"))
            QSKIP("needs a symbolic link to a folder; on Windows QFile::link makes a shortcut "
                  "(.lnk), which the file system does not follow");
#endif
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        QDir root(scratch.path());
        QVERIFY(root.mkpath("card/DCIM"));
        QVERIFY(root.mkpath("plain"));
        QVERIFY(QFile::link(root.filePath("card"), root.filePath("link")));
        // The trailing E9 begins a UTF-8 sequence that never continues. No folder is created under
        // this name, so the match cannot depend on the file system resolving the path.
        const QByteArray latin1Root = QFile::encodeName(root.path()) + "/caf\xE9";
        // fromUtf8 puts a replacement character where E9 stood, so the second card's text no
        // longer identifies its folder. Its fourth value keeps the real bytes. The first card
        // leaves that value out, as its path is plain text.
        const QList<CardVolume> cards{
            {root.filePath("card"), "CAMERA", 8'000'000'000},
            {QString::fromUtf8(latin1Root), "", 4'000'000'000, latin1Root},
        };
        // The folder is joined on as text, so "./card" and "card/" reach LocalPath as the row
        // wrote them. The "bytes" row is built from the raw bytes, as a QString could not carry
        // them.
        const LocalPath path = folder == QLatin1String("bytes")
                                   ? LocalPath::fromSystemBytes(latin1Root)
                                   : LocalPath(root.path() + QLatin1Char('/') + folder);
        const std::optional<CardVolume> found = cardWithTopFolder(cards, path);
        // Once this holds, a found card implies an index of 0 or more, so cards.at(card) below is
        // never asked for -1.
        QCOMPARE(found.has_value(), card >= 0);
        if (found)
            QCOMPARE(*found, cards.at(card));
    }

    // The kernel's device tree as /sys/class/block shows it: links to the device folders, a
    // partition inside its disk's folder, the flag in the disk's folder only.
    void removableFlag_data() {
        QTest::addColumn<QString>("device");
        QTest::addColumn<bool>("removable");

        // "sdb1" leads to .../sdb/sdb1, which has no flag file. The answer has to come from the
        // folder above it, where "removable" holds 1.
        QTest::newRow("partition of a card reader's disk") << "sdb1" << true;
        QTest::newRow("whole card reader disk") << "sdb" << true;
        QTest::newRow("partition of the internal disk") << "sda1" << false;
        QTest::newRow("internal disk") << "sda" << false;
        QTest::newRow("device the kernel does not list") << "sdz1" << false;
        // An empty name joined to the class folder gives the class folder itself, so it must not
        // be taken for a device.
        QTest::newRow("no device") << "" << false;
        QTest::newRow("a path, not a device name") << "../sdb" << false;
    }
    void removableFlag() {
        QFETCH(QString, device);
        QFETCH(bool, removable);
#ifdef Q_OS_WIN
        QSKIP("needs the Linux kernel's device tree (/sys/class/block) and symbolic links to "
              "its folders, which Windows does not have");
#endif
        QTemporaryDir sys;
        QVERIFY(sys.isValid());
        QDir root(sys.path());
        // The flags end in a newline, as the kernel writes them, so the reader has to cope with
        // "1\n" and not just "1".
        const struct {
            const char* disk;
            const char* flag;
        } disks[] = {{"sda", "0\n"}, {"sdb", "1\n"}};
        QVERIFY(root.mkpath("class/block"));
        // For sdb this makes devices/usb/block/sdb with its flag file, sdb1 inside it, and the
        // links class/block/sdb and class/block/sdb1. Both disks sit under the same "usb" folder,
        // so the path gives no hint and the flag is the one difference between them.
        for (const auto& [disk, flag] : disks) {
            const QString name = QString::fromLatin1(disk);
            const QString diskFolder = "devices/usb/block/" + name;
            const QString partition = diskFolder + "/" + name + "1";
            QVERIFY(root.mkpath(partition));
            QVERIFY(writeFile(root.filePath(diskFolder + "/removable"), flag));
            QVERIFY(writeFile(root.filePath(partition + "/partition"), "1\n"));
            // A partition has no flag of its own; a lookup that stopped there would answer no.
            QVERIFY(QFile::link(root.filePath(diskFolder), root.filePath("class/block/" + name)));
            QVERIFY(
                QFile::link(root.filePath(partition), root.filePath("class/block/" + name + "1")));
        }
        // The class folder is passed in, so the lookup reads the scratch tree and the result does
        // not depend on the disks of the machine running the test.
        QCOMPARE(blockDeviceRemovable(device, root.filePath("class/block")), removable);
    }
};

// Sets up a QCoreApplication and no GUI, so the test runs without a display.
QTEST_GUILESS_MAIN(TestCardVolumes)
#include "test_card_volumes.moc"
