// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/card_file.h"
#include "common/languages.h"
#include "fixtures/write_faults.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {
// An input/output error of the device, as the system reports it.
#ifdef Q_OS_WIN
constexpr int kDeviceError = ERROR_IO_DEVICE;
#else
constexpr int kDeviceError = EIO;
#endif

// A file that cannot be opened gives the same empty array as an empty file. The tests compare the
// result with content that is not empty, so a missing file still fails them; a test that expects
// an empty file would need its own check that it exists.
QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// Opening with WriteOnly alone truncates, so whatever the file held before is gone. The file
// object closes on return, which hands the buffered bytes to the system before the caller goes on
// to writeCardFile.
bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A card that gives back `returned` when a written file is read again, or fails to.
class ReturningCard : public CardReadBack {
  public:
    ReturningCard(const QByteArray& returned, bool readable)
        : m_returned(returned), m_readable(readable) {}
    // Folder, name and size are ignored: the answer is fixed by the constructor, so a test decides
    // what the card seems to hold without touching the file that was really written.
    SmallFile read(const WriteFolder&, const QString&, qint64) const override {
        ++asked;
        SmallFile file;
        file.status = m_readable ? SmallFile::Status::Read : SmallFile::Status::Unreadable;
        file.bytes = m_returned;
        // The error is set for a readable card too, and the status alone tells the two apart. The
        // row "the bytes written" therefore also shows that an error value beside the status Read
        // makes no failure.
        file.error = SystemError{kDeviceError};
        return file;
    }
    // Mutable because read() is const in the interface, yet readBackFromTheCard has to count the
    // calls.
    mutable int asked = 0;

  private:
    QByteArray m_returned;
    bool m_readable;
};
} // namespace

// Runs writeCardFile on real folders and looks at three things: the result, which is empty on
// success and otherwise holds the message; the bytes then under the file's name; and, in many
// tests, the folder's whole listing, where a forgotten temporary file would show. init() gives
// each run a fresh folder, so the tests need no order among themselves. Conditions the system may
// not be able to stage, such as a full card or a file size limit, are asked for first and skipped
// where unavailable.
class TestCardFile : public QObject {
    Q_OBJECT

  private:
    // One root serves the whole test object and is removed with it. Files put directly into it,
    // such as elsewhere.txt, lie outside the folder under test and do not appear in its listing.
    QTemporaryDir m_root;
    QString m_folder;
    // Qt Test calls init() before each data row as well, and the rows of one function share its
    // name. The running number keeps their folders apart: the three rows of pathLimit get three
    // different ones.
    int m_run = 0;

  private Q_SLOTS:
    void init() {
        QVERIFY(m_root.isValid());
        m_folder = m_root.filePath(QString::fromLatin1(QTest::currentTestFunction()) +
                                   QString::number(++m_run));
        QVERIFY(QDir().mkpath(m_folder));
    }

    void writesTheFile() {
        const QByteArray bytes(60, '\x5A');
        // The returned optional is empty when the write succeeded, so the negation reads as "no
        // failure".
        QVERIFY(!writeCardFile(m_folder, QStringLiteral("menu.dat"), bytes));
        QCOMPARE(readFile(QDir(m_folder).filePath(QStringLiteral("menu.dat"))), bytes);
    }

    void secondWriteReplacesTheFirst() {
        QVERIFY(!writeCardFile(m_folder, QStringLiteral("menu.dat"), QByteArray(60, '1')));
        QVERIFY(!writeCardFile(m_folder, QStringLiteral("menu.dat"), QByteArray(60, '2')));
        // The listing must hold the one name only: a temporary file left beside it by either write
        // would make the lists differ.
        QCOMPARE(QDir(m_folder).entryList(QDir::Files), QStringList{QStringLiteral("menu.dat")});
        QCOMPARE(readFile(QDir(m_folder).filePath(QStringLiteral("menu.dat"))),
                 QByteArray(60, '2'));
    }

    void aLongerOldFileIsReplacedWhole() {
        const QString path = QDir(m_folder).filePath(QStringLiteral("menu.dat"));
        // The old file is longer on purpose. Writing 60 bytes over 500 without truncating would
        // leave 440 old ones at the end, which a test with equal sizes could not notice.
        QVERIFY(writeFile(path, QByteArray(500, 'x')));
        QVERIFY(!writeCardFile(m_folder, QStringLiteral("menu.dat"), QByteArray(60, 'y')));
        QCOMPARE(readFile(path), QByteArray(60, 'y'));
    }

    // A drive root comes back from the folder browser with its separator at the end.
    void folderEndingInASeparator() {
        QVERIFY(!writeCardFile(m_folder + QLatin1Char('/'), QStringLiteral("menu.dat"), "abc"));
        QCOMPARE(readFile(QDir(m_folder).filePath(QStringLiteral("menu.dat"))), QByteArray("abc"));
    }

    void refusals_data() {
        QTest::addColumn<QString>("subfolder");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing folder")
            << QStringLiteral("no/such/card") << QStringLiteral("does not exist");
        QTest::newRow("a file, not a folder")
            << QStringLiteral("plain-file") << QStringLiteral("is a file, not a folder");
    }
    void refusals() {
        QFETCH(QString, subfolder);
        QFETCH(QString, reason);
        // The file is made for both rows though only the second names it. In that row the folder
        // passed on is the path of this file.
        QVERIFY(writeFile(QDir(m_folder).filePath(QStringLiteral("plain-file")), "x"));
        const QString folder = QDir(m_folder).filePath(subfolder);
        const auto message = writeCardFile(folder, QStringLiteral("menu.dat"), "abc");
        QVERIFY(message);
        // Messages show paths with the system's own separators, so the folder has to be converted
        // before it is searched for; on Windows the forward slashes of Qt's paths would not match.
        QVERIFY2(message->english().contains(QDir::toNativeSeparators(folder)),
                 qPrintable(message->english()));
        QVERIFY2(message->english().contains(reason), qPrintable(message->english()));
        QVERIFY(message->forLanguage(kLanguageChinese).contains(QDir::toNativeSeparators(folder)));
        QVERIFY(!QFile::exists(QDir(folder).filePath(QStringLiteral("menu.dat"))));
    }

    void noFolderChosen() {
        // The folder is two blanks rather than an empty string, so a check for emptiness without
        // trimming would take it for a folder name.
        const auto message = writeCardFile(QStringLiteral("  "), QStringLiteral("menu.dat"), "abc");
        QVERIFY(message);
        QVERIFY(!message->english().isEmpty());
        QVERIFY(!message->forLanguage(kLanguageChinese).isEmpty());
    }

    void readOnlyFolder() {
#ifdef Q_OS_WIN
        QSKIP("needs folder rights that refuse new files: Windows ignores a folder's read-only "
              "attribute, and Wine keeps no access rights (ACLs); a read-only drive is tested "
              "in writeProtectedCard");
#else
        if (geteuid() == 0)
            QSKIP("Running as root: folder permissions do not stop root from writing.");
#endif
        // Only the right to write is taken away. The owner can still list and enter the folder, so
        // the failure comes from creating a file in it and not from reaching it.
        QVERIFY(QFile::setPermissions(m_folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        const auto message = writeCardFile(m_folder, QStringLiteral("menu.dat"), "abc");
        // The rights come back before the first check, because a failed QVERIFY returns from the
        // function at once and would leave the folder read-only.
        QFile::setPermissions(m_folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                            QFileDevice::ExeOwner);
        QVERIFY(message);
        QVERIFY2(message->english().contains(QDir::toNativeSeparators(m_folder)),
                 qPrintable(message->english()));
        QVERIFY2(message->english().contains(QStringLiteral("read-only")),
                 qPrintable(message->english()));
        QVERIFY(!QFile::exists(QDir(m_folder).filePath(QStringLiteral("menu.dat"))));
    }

    // A card whose lock switch is on mounts read-only; even root cannot write to it.
    void writeProtectedCard() {
        FullCard card;
        if (!card.isAvailable())
            QSKIP(FullCard::kUnavailable);
        const QString path = QDir(card.folder()).filePath(QStringLiteral("menu.dat"));
        // The old file has to be in place before the card turns read-only, since nothing can be
        // put there afterwards. Its 60 bytes are compared at the end to show that the refused
        // write changed nothing.
        QVERIFY(writeFile(path, QByteArray(60, 'o')));
        QVERIFY(card.makeReadOnly());
        const auto message = writeCardFile(card.folder(), QStringLiteral("menu.dat"), "abc");
        QVERIFY(message);
        QVERIFY2(message->english().contains(QStringLiteral("read-only")),
                 qPrintable(message->english()));
        QCOMPARE(readFile(path), QByteArray(60, 'o'));
    }

    void pathLimit_data() {
        QTest::addColumn<int>("limitMinusPath"); // the limit less the joined path's length
        QTest::addColumn<bool>("accepted");
        QTest::newRow("path one over the limit") << -1 << false;
        QTest::newRow("path at the limit") << 0 << true;
        QTest::newRow("path under the limit") << 5 << true;
    }
    void pathLimit() {
        QFETCH(int, limitMinusPath);
        QFETCH(bool, accepted);
        const QString path = QDir(m_folder).filePath(QStringLiteral("menu.dat"));
        // The limit is derived from the real path, whose length depends on the temporary folder.
        // With a path of 40 characters the rows give limits of 39, 40 and 45: the first is
        // refused, the other two accepted, so a path exactly as long as the limit still passes.
        const int limit = int(path.size()) + limitMinusPath;
        const auto message = writeCardFile(m_folder, QStringLiteral("menu.dat"), "abc", limit);
        QCOMPARE(!message, accepted);
        QCOMPARE(QFile::exists(path), accepted);
        if (!accepted) {
            QVERIFY2(message->english().contains(QDir::toNativeSeparators(m_folder)),
                     qPrintable(message->english()));
            QVERIFY2(message->english().contains(QStringLiteral("too long")),
                     qPrintable(message->english()));
        }
    }

    // A folder whose name holds "%1" is named as it is, not filled in with the limit or the
    // file name.
    void pathLimitMessageNamesTheFolderAsItIs() {
        // QString::arg fills the lowest numbered place it finds, also inside text put in earlier.
        // If the folder were inserted first and the limit after it, the "%1" in the folder's name
        // would be replaced by the limit.
        const QString folder = QDir(m_folder).filePath(QStringLiteral("mnt%1%2"));
        QVERIFY(QDir().mkpath(folder));
        // A limit of 10 is below the length of any path here, as "menu.dat" alone takes 8
        // characters and the folder lies deep in the temporary directory. The refusal is therefore
        // certain on each system.
        const auto message = writeCardFile(folder, QStringLiteral("menu.dat"), "abc", 10);
        QVERIFY(message);
        // The closing quotation mark is part of the search, so the name must end in "%1%2" exactly
        // as the folder does.
        QVERIFY2(message->english().contains(QDir::toNativeSeparators(folder) + QLatin1Char('"')),
                 qPrintable(message->english()));
        QVERIFY2(
            message->english().contains(QStringLiteral("at most 10 characters with \"menu.dat\"")),
            qPrintable(message->english()));
    }

    // The device stops taking data: at once (a full card) or part way through the file. The
    // old file must come through byte for byte, and nothing else may be left in the folder.
    void failingWriteKeepsTheOldFile_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("withOldFile");
        QTest::addColumn<int>("bytesTaken");
        // Two sizes, with and without an old file, and three points of failure make 12 rows. For
        // 60 bytes the device takes 0, 30 or 59 of them, for 720 bytes 0, 360 or 719; the last
        // point catches a writer that overlooks a short final write.
        for (const int size : {60, 720}) {
            for (const bool withOldFile : {true, false}) {
                const char* old = withOldFile ? "old file" : "no old file";
                QTest::addRow("%d bytes, %s, nothing taken", size, old) << size << withOldFile << 0;
                QTest::addRow("%d bytes, %s, half taken", size, old)
                    << size << withOldFile << size / 2;
                QTest::addRow("%d bytes, %s, all but one taken", size, old)
                    << size << withOldFile << size - 1;
            }
        }
    }
    void failingWriteKeepsTheOldFile() {
        QFETCH(int, size);
        QFETCH(bool, withOldFile);
        QFETCH(int, bytesTaken);
        if (!FileSizeLimit::isAvailable())
            QSKIP(kNoFileSizeLimit);
        const QString path = QDir(m_folder).filePath(QStringLiteral("setup.dat"));
        const QByteArray old(size, 'o');
        if (withOldFile)
            QVERIFY(writeFile(path, old));
        // Declared outside the inner block, so that the message outlives the limit. The limit
        // object is destroyed as soon as the write returns, before the checks read files or print
        // anything.
        std::optional<Message> message;
        {
            const FileSizeLimit limit(bytesTaken);
            message = writeCardFile(m_folder, QStringLiteral("setup.dat"), QByteArray(size, 'n'));
        }
        QVERIFY(message);
        QVERIFY2(message->english().contains(QDir::toNativeSeparators(path)),
                 qPrintable(message->english()));
        QVERIFY2(message->english().contains(QStringLiteral("does not allow a file of this size")),
                 qPrintable(message->english()));
        QVERIFY(message->forLanguage(kLanguageChinese).contains(QDir::toNativeSeparators(path)));
        const QStringList expected =
            withOldFile ? QStringList{QStringLiteral("setup.dat")} : QStringList();
        // Hidden entries are listed too, because a temporary file whose name begins with a dot
        // would otherwise go unnoticed. Without an old file the folder must be empty again.
        QCOMPARE(QDir(m_folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 expected);
        if (withOldFile)
            QCOMPARE(readFile(path), old);
    }

    void fullCardKeepsTheOldFile_data() {
        QTest::addColumn<int>("size");
        QTest::newRow("menu.dat") << 60;
        QTest::newRow("setup.dat") << 720;
    }
    void fullCardKeepsTheOldFile() {
        QFETCH(int, size);
        const FullCard card;
        if (!card.isAvailable())
            QSKIP(FullCard::kUnavailable);
        const QString path = QDir(card.folder()).filePath(QStringLiteral("card.dat"));
        const QByteArray old(size, 'o');
        QVERIFY(writeFile(path, old));
        // The order matters: the old file is written while there is still room, and only then is
        // the card filled, so the new version cannot find space beside the old one.
        QVERIFY(card.fill());
        const auto message =
            writeCardFile(card.folder(), QStringLiteral("card.dat"), QByteArray(size, 'n'));
        QVERIFY(message);
        QVERIFY2(message->english().contains(QStringLiteral("the card is full")),
                 qPrintable(message->english()));
        QVERIFY2(message->forLanguage(kLanguageChinese).contains(QStringLiteral("存储卡已满")),
                 qPrintable(message->forLanguage(kLanguageChinese)));
        QCOMPARE(readFile(path), old);
        // The filler must still be there as well: room for the new file may not be made by
        // removing other files from the card.
        QCOMPARE(QDir(card.folder()).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{QStringLiteral("card.dat"), QStringLiteral("filler.jpg")}));
    }

    // A write killed half way leaves its temporary file; the next write of that file clears
    // it, whatever it holds, and follows no link planted under its name.
    void leftoverTemporaryIsCleared_data() {
        QTest::addColumn<QString>("leftover");
        QTest::addColumn<bool>("asLink");
        QTest::newRow("left-over file of an earlier version") << "smtp.dat.tmp" << false;
        QTest::newRow("link planted under the earlier name") << "smtp.dat.tmp" << true;
        QTest::newRow("left-over file of a writer that died")
            << "smtp.dat.0123456789abcdef.tmp" << false;
        QTest::newRow("link planted under a drawn name") << "smtp.dat.fedcba9876543210.tmp" << true;
    }
    void leftoverTemporaryIsCleared() {
        QFETCH(QString, leftover);
        QFETCH(bool, asLink);
        const QString temporary = QDir(m_folder).filePath(leftover);
        const QString elsewhere = m_root.filePath(QStringLiteral("elsewhere.txt"));
        // The target of the planted link lies outside the folder under test and is written anew
        // for each row. A writer that opened the link instead of removing it would put its bytes
        // here, which the last check of this test would show.
        QVERIFY(writeFile(elsewhere, "untouched"));
        if (asLink)
            QVERIFY(QFile::link(elsewhere, temporary));
        else
            QVERIFY(writeFile(temporary, QByteArray(700, 'p')));
        // Files that only look alike are the user's, and stay.
        const QStringList others{"menu.dat.0123456789abcdef.tmp", "smtp.dat.notes.tmp",
                                 "smtp.dat.0123456789abcde.tmp"};
        // The three lookalikes each miss by one trait: the first belongs to menu.dat, the second
        // has a word where the digits go, and the third has 15 digits instead of 16.
        for (const QString& other : others)
            QVERIFY(writeFile(QDir(m_folder).filePath(other), "keep"));
        QVERIFY(!writeCardFile(m_folder, QStringLiteral("smtp.dat"), QByteArray(720, 'n')));
        QStringList expected = others;
        expected << QStringLiteral("smtp.dat");
        // Sorted because the folder is listed by name; both lists must have the same order to
        // compare equal.
        expected.sort();
        QCOMPARE(QDir(m_folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                          QDir::Name),
                 expected);
        QCOMPARE(readFile(QDir(m_folder).filePath(QStringLiteral("smtp.dat"))),
                 QByteArray(720, 'n'));
        QCOMPARE(readFile(elsewhere), QByteArray("untouched"));
    }

    void temporaryNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("temporary");
        // The pattern has three parts: the file's name, exactly 16 hexadecimal digits and ".tmp",
        // with the form without digits also accepted. The rows below change one part at a time, so
        // 15 or 17 digits, a "g" or another file's name each fail.
        QTest::newRow("drawn name") << "menu.dat.0123456789abcdef.tmp" << true;
        QTest::newRow("drawn name in capitals, as FAT may show it")
            << "MENU.DAT.0123456789ABCDEF.TMP" << true;
        QTest::newRow("the earlier fixed name") << "menu.dat.tmp" << true;
        QTest::newRow("the file itself") << "menu.dat" << false;
        QTest::newRow("fifteen digits") << "menu.dat.0123456789abcde.tmp" << false;
        QTest::newRow("seventeen digits") << "menu.dat.0123456789abcdef0.tmp" << false;
        QTest::newRow("not hexadecimal") << "menu.dat.0123456789abcdeg.tmp" << false;
        QTest::newRow("another file's") << "setup.dat.0123456789abcdef.tmp" << false;
        QTest::newRow("a name of the user's") << "menu.dat.backup.tmp" << false;
    }
    void temporaryNames() {
        QFETCH(QString, name);
        QFETCH(bool, temporary);
        QCOMPARE(isTemporaryOf(name, QStringLiteral("menu.dat")), temporary);
    }

    // A second writer on the same card waits for the first and, when the first does not finish
    // in time, stops with a message that says so, leaving the card as it was.
    void anotherWriterHoldsTheCard() {
        QVERIFY(writeFile(QDir(m_folder).filePath(QStringLiteral("menu.dat")), "old"));
        // Once it lets go: on Windows its lock is a file of its own while it holds the lock.
        std::optional<WriteFolder> other(std::in_place, m_folder);
        SystemError error;
        // A wait of 0 is enough, as nobody else holds the folder yet. The holder lives in the same
        // process as the writer tested, so the lock has to work between two holders of one
        // process; a lock owned by the process, as POSIX record locks are, would let the second
        // one through.
        QCOMPARE(other->lock(0, error), WriteFolder::Lock::Held);
        QElapsedTimer waited;
        waited.start();
        const auto failure = writeCardFile(m_folder, QStringLiteral("menu.dat"), "new");
        // The writer must have waited its full time before giving up. The 100 ms of slack keep a
        // coarse timer from failing the test.
        QVERIFY(waited.elapsed() >= kCardLockWaitMilliseconds - 100);
        QVERIFY(failure);
        QCOMPARE(failure->cardState, CardWriteFailure::CardState::Unchanged);
        QVERIFY2(failure->english().contains("Another program is writing to the card"),
                 qPrintable(failure->english()));
        QVERIFY(failure->english().contains("menu.dat"));
        // The first holder lets go before the folder is listed, or its lock file would appear in
        // the listing on Windows.
        other.reset();
        QCOMPARE(QDir(m_folder).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("menu.dat")});
        QCOMPARE(readFile(QDir(m_folder).filePath(QStringLiteral("menu.dat"))), QByteArray("old"));
    }

    // The lock ends with the writer that held it; the next write goes through at once.
    void theLockEndsWithItsWriter() {
        {
            WriteFolder other(m_folder);
            SystemError error;
            QCOMPARE(other.lock(0, error), WriteFolder::Lock::Held);
        }
        QElapsedTimer waited;
        waited.start();
        QVERIFY(!writeCardFile(m_folder, QStringLiteral("menu.dat"), "new"));
        // Staying below the full waiting time shows that the lock was free at once; a lock left
        // behind would have used up the whole wait.
        QVERIFY(waited.elapsed() < kCardLockWaitMilliseconds);
    }

    // A card chosen carries its file system: the write refuses a folder that is on another one
    // by now, and takes the folder that is still on it.
    void theChosenCardMustStillBeThere_data() {
        QTest::addColumn<int>("volumeShift");
        QTest::addColumn<bool>("written");
        QTest::newRow("the card listed") << 0 << true;
        QTest::newRow("another file system by now") << 1 << false;
    }
    void theChosenCardMustStillBeThere() {
        QFETCH(int, volumeShift);
        QFETCH(bool, written);
        const std::optional<VolumeId> volume = volumeOf(LocalPath(m_folder));
        QVERIFY(volume);
        CardVolume card{m_folder, QStringLiteral("CAMERA"), 1000};
        // A shift of 0 keeps the folder's real file system. A shift of 1 gives a different id
        // while the path stays the same, as if another card had been put in under the same drive
        // name.
        card.volume = *volume + VolumeId(volumeShift);
        const auto failure = writeCardFile(CardDestination(LocalPath(m_folder), card),
                                           QStringLiteral("menu.dat"), QByteArray(60, 'n'));
        QCOMPARE(!failure, written);
        if (failure) {
            QCOMPARE(failure->cardState, CardWriteFailure::CardState::Unchanged);
            QVERIFY2(failure->english().contains("no longer in the card reader"),
                     qPrintable(failure->english()));
        }
        QCOMPARE(QFile::exists(QDir(m_folder).filePath(QStringLiteral("menu.dat"))), written);
    }

    // What the card gives back is compared with what was meant: other bytes, or none, are a
    // failure of their own, with the new file in place.
    void readBackFromTheCard_data() {
        QTest::addColumn<QByteArray>("returned");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<QString>("said");
        QTest::newRow("the bytes written") << QByteArray(60, 'n') << true << QString();
        // The length stays at 60 and only the last byte differs, so comparing lengths, or all but
        // the end, would not find it.
        QTest::newRow("one byte differs")
            << QByteArray(59, 'n').append('m') << true << "gave back different bytes";
        QTest::newRow("shorter") << QByteArray(59, 'n') << true << "gave back different bytes";
        QTest::newRow("a read error") << QByteArray() << false
                                      << "could not be read back from the card to check it: the "
                                         "card reported an error";
    }
    void readBackFromTheCard() {
        QFETCH(QByteArray, returned);
        QFETCH(bool, readable);
        QFETCH(QString, said);
        const ReturningCard card(returned, readable);
        const auto failure =
            writeCardFile(m_folder, QStringLiteral("menu.dat"), QByteArray(60, 'n'), 0, card);
        QCOMPARE(card.asked, 1);
        // Checked before the rows part ways, since it holds for failures too: a bad read-back does
        // not bring the old state back. That is why the card state is ReadBackFailed here and not
        // Unchanged.
        QCOMPARE(readFile(QDir(m_folder).filePath(QStringLiteral("menu.dat"))),
                 QByteArray(60, 'n'));
        if (said.isEmpty()) {
            QVERIFY(!failure);
            return;
        }
        QVERIFY(failure);
        QCOMPARE(failure->cardState, CardWriteFailure::CardState::ReadBackFailed);
        QVERIFY2(failure->english().contains(said), qPrintable(failure->english()));
        QVERIFY(failure->english().contains("try another card"));
    }

    // The real read-back reads what the card holds.
    void theSystemReadsTheFileBack() {
        QVERIFY(writeFile(QDir(m_folder).filePath(QStringLiteral("menu.dat")), "on the card"));
        const WriteFolder folder(m_folder);
        // The file holds 11 bytes although 60 are passed as the size. The reader hands over what
        // is there; judging the length is left to the comparison with the bytes meant.
        const SmallFile read = systemCardReadBack().read(folder, QStringLiteral("menu.dat"), 60);
        QCOMPARE(read.status, SmallFile::Status::Read);
        QCOMPARE(read.bytes, QByteArray("on the card"));
    }

    // A folder whose name is not valid text in the system's encoding is written byte for byte,
    // not through a decoded (and so different) name.
    void folderNamedInAnotherEncoding() {
#ifdef Q_OS_WIN
        QSKIP("needs a folder name in raw bytes; Windows file names are UTF-16 text, never "
              "bytes in another encoding");
#else
        // "Karte-ü" in Latin-1: the 0xFC byte alone is no valid UTF-8.
        const QByteArray latin1Folder = QFile::encodeName(m_folder) + "/Karte-\xfc";
        // Made with the system call, because a path given to QDir passes through a QString, where
        // the byte 0xFC would not survive in a UTF-8 system.
        QVERIFY(::mkdir(latin1Folder.constData(), 0755) == 0);
        QVERIFY(!writeCardFile(LocalPath::fromSystemBytes(latin1Folder), QStringLiteral("menu.dat"),
                               QByteArray(60, 'm')));
        QFile written;
        const QByteArray rawPath = latin1Folder + "/menu.dat";
        // The descriptor is opened from the raw bytes and then handed to QFile, which closes it
        // because of AutoCloseHandle.
        QVERIFY(written.open(::open(rawPath.constData(), O_RDONLY), QIODevice::ReadOnly,
                             QFileDevice::AutoCloseHandle));
        QCOMPARE(written.readAll(), QByteArray(60, 'm'));
        // Nothing went to a folder of the decoded name.
        QVERIFY(!QFileInfo::exists(QFile::decodeName(latin1Folder)));
        // The file goes first, as rmdir refuses a folder that is not empty. Both are removed by
        // their raw names here, before the temporary directory is cleaned up through decoded ones.
        QVERIFY(::unlink(rawPath.constData()) == 0 && ::rmdir(latin1Folder.constData()) == 0);
#endif
    }
};

// Needs an application object without a GUI only. The moc file is included after the class because
// Q_OBJECT stands in a .cpp file.
QTEST_GUILESS_MAIN(TestCardFile)
#include "test_card_file.moc"
