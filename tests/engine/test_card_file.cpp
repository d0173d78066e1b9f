// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/card_file.h"
#include "fixtures/write_faults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// A file that cannot be opened reads as empty, just like an empty file. The tests therefore
// compare the result with contents that are not empty, so that a missing file cannot pass.
QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// Opening with WriteOnly cuts an existing file to nothing first, and && keeps the write from
// running on a file that did not open.
bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class TestCardFile : public QObject {
    Q_OBJECT

  private:
    // Holds all the test folders and is deleted with its contents when the test object goes away.
    QTemporaryDir m_root;
    QString m_folder;
    // Counts the calls of init. Rows of one data-driven test share the function name, so this
    // number is what keeps their folders apart.
    int m_run = 0;

  private Q_SLOTS:
    // Qt Test calls this before each test function and again before each data row, so every run
    // starts with an empty folder. When a check fails in here, the test itself is not run.
    void init() {
        QVERIFY(m_root.isValid());
        m_folder = m_root.filePath(QString::fromLatin1(QTest::currentTestFunction()) +
                                   QString::number(++m_run));
        QVERIFY(QDir().mkpath(m_folder));
    }

    void writesTheFile() {
        const QByteArray bytes(60, '\x5A');
        // writeCardFile returns nothing on success and a message on failure, so the negation reads
        // as "no complaint".
        QVERIFY(!writeCardFile(m_folder, QStringLiteral("menu.dat"), bytes));
        QCOMPARE(readFile(QDir(m_folder).filePath(QStringLiteral("menu.dat"))), bytes);
    }

    void secondWriteReplacesTheFirst() {
        QVERIFY(!writeCardFile(m_folder, QStringLiteral("menu.dat"), QByteArray(60, '1')));
        QVERIFY(!writeCardFile(m_folder, QStringLiteral("menu.dat"), QByteArray(60, '2')));
        // Comparing the whole listing, not just looking for the name, also catches a second copy
        // or a working file left beside it.
        QCOMPARE(QDir(m_folder).entryList(QDir::Files), QStringList{QStringLiteral("menu.dat")});
        QCOMPARE(readFile(QDir(m_folder).filePath(QStringLiteral("menu.dat"))),
                 QByteArray(60, '2'));
    }

    void aLongerOldFileIsReplacedWhole() {
        const QString path = QDir(m_folder).filePath(QStringLiteral("menu.dat"));
        // The old file is longer on purpose: if the new 60 bytes were merely laid over it, 440 old
        // bytes would follow them and the comparison below would fail.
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
        // Created for both rows although only the second one aims at it; the first aims at a path
        // of which no level exists.
        QVERIFY(writeFile(QDir(m_folder).filePath(QStringLiteral("plain-file")), "x"));
        const QString folder = QDir(m_folder).filePath(subfolder);
        const auto message = writeCardFile(folder, QStringLiteral("menu.dat"), "abc");
        QVERIFY(message);
        QVERIFY2(message->english().contains(QDir::toNativeSeparators(folder)),
                 qPrintable(message->english()));
        QVERIFY2(message->english().contains(reason), qPrintable(message->english()));
        QVERIFY(message->chinese().contains(QDir::toNativeSeparators(folder)));
        // For the missing folder this also shows that the refused write did not create the path on
        // its own.
        QVERIFY(!QFile::exists(QDir(folder).filePath(QStringLiteral("menu.dat"))));
    }

    void noFolderChosen() {
        // A name made of spaces alone must count as no choice. There is no path to quote in this
        // case, so the test asks only that both languages have some text.
        const auto message = writeCardFile(QStringLiteral("  "), QStringLiteral("menu.dat"), "abc");
        QVERIFY(message);
        QVERIFY(!message->english().isEmpty());
        QVERIFY(!message->chinese().isEmpty());
    }

    void readOnlyFolder() {
        if (geteuid() == 0)
            QSKIP("Running as root: folder permissions do not stop root from writing.");
        // Without write permission no entry can be created in the folder, while the execute bit
        // still lets paths through it be looked up.
        QVERIFY(QFile::setPermissions(m_folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        const auto message = writeCardFile(m_folder, QStringLiteral("menu.dat"), "abc");
        // Write permission comes back before the checks, since a failing check leaves the function
        // at once and would skip it.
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
        const FullCard card;
        if (!card.isAvailable())
            QSKIP("A write-protected card needs a RAM file system, which only root may mount.");
        const QString path = QDir(card.folder()).filePath(QStringLiteral("menu.dat"));
        // The old file has to be written before the card turns read-only; afterwards the test
        // could not place it either.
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
        // The limit is worked out from the real path because the temporary root differs between
        // runs. With a path of 40 characters, -1 gives a limit of 39 and a refusal, while 0 gives
        // 40 and 5 gives 45, which are both accepted.
        const int limit = int(path.size()) + limitMinusPath;
        const auto message = writeCardFile(m_folder, QStringLiteral("menu.dat"), "abc", limit);
        QCOMPARE(!message, accepted);
        // The file must exist exactly when the write was accepted, so a refusal that still leaves
        // a file fails here.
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
        const QString folder = QDir(m_folder).filePath(QStringLiteral("mnt%1%2"));
        QVERIFY(QDir().mkpath(folder));
        // The file name alone takes 8 characters, so with its folder in front the path is sure to
        // exceed a limit of 10.
        const auto message = writeCardFile(folder, QStringLiteral("menu.dat"), "abc", 10);
        QVERIFY(message);
        // The quote mark right behind the folder proves that the name was printed to its end with
        // %1%2 still in it.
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
        // Two sizes, with and without an old file, and three stopping points give twelve rows. For
        // 60 bytes the device takes 0, 30 or 59, for 720 bytes 0, 360 or 719.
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
        const QString path = QDir(m_folder).filePath(QStringLiteral("setup.dat"));
        // Has the same length as the new data and differs only in its bytes, so a file that was
        // partly overwritten cannot pass by its size.
        const QByteArray old(size, 'o');
        // Written before the limit is set, which would otherwise stop this write too.
        if (withOldFile)
            QVERIFY(writeFile(path, old));
        // Declared outside the block below, so that the message outlives the limit, which is meant
        // to cover the one call and not the checks after it.
        std::optional<Message> message;
        {
            const FileSizeLimit limit(static_cast<rlim_t>(bytesTaken));
            message = writeCardFile(m_folder, QStringLiteral("setup.dat"), QByteArray(size, 'n'));
        }
        QVERIFY(message);
        QVERIFY2(message->english().contains(QDir::toNativeSeparators(path)),
                 qPrintable(message->english()));
        QVERIFY2(message->english().contains(QStringLiteral("does not allow a file of this size")),
                 qPrintable(message->english()));
        QVERIFY(message->chinese().contains(QDir::toNativeSeparators(path)));
        const QStringList expected =
            withOldFile ? QStringList{QStringLiteral("setup.dat")} : QStringList();
        // Hidden entries are listed too, so a working file with a leading dot would also be
        // noticed.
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
            QSKIP("A full card needs a RAM file system, which only root may mount.");
        const QString path = QDir(card.folder()).filePath(QStringLiteral("card.dat"));
        const QByteArray old(size, 'o');
        // Must come before fill(), which leaves no room for the old file.
        QVERIFY(writeFile(path, old));
        QVERIFY(card.fill());
        const auto message =
            writeCardFile(card.folder(), QStringLiteral("card.dat"), QByteArray(size, 'n'));
        QVERIFY(message);
        QVERIFY2(message->english().contains(QStringLiteral("the card is full")),
                 qPrintable(message->english()));
        QVERIFY2(message->chinese().contains(QStringLiteral("存储卡已满")),
                 qPrintable(message->chinese()));
        QCOMPARE(readFile(path), old);
        // The filler file is expected beside the old one. entryList sorts by name, so the expected
        // names have to stand in that order.
        QCOMPARE(QDir(card.folder()).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{QStringLiteral("card.dat"), QStringLiteral("filler.jpg")}));
    }

    // A write killed half way leaves its temporary file; the next write of that file clears
    // it, whatever it holds, and follows no link planted under its name.
    void leftoverTemporaryIsCleared_data() {
        QTest::addColumn<bool>("asLink");
        QTest::newRow("left-over file") << false;
        QTest::newRow("link planted under the name") << true;
    }
    void leftoverTemporaryIsCleared() {
        QFETCH(bool, asLink);
        // The name has to be the one writeCardFile uses for its temporary file. With any other
        // name the planted entry would survive the write and the listing below would fail.
        const QString temporary = QDir(m_folder).filePath(QStringLiteral("smtp.dat.tmp"));
        // Lies in the root, outside the card folder, so it does not appear in the listing.
        const QString elsewhere = m_root.filePath(QStringLiteral("elsewhere.txt"));
        QVERIFY(writeFile(elsewhere, "untouched"));
        if (asLink)
            QVERIFY(QFile::link(elsewhere, temporary));
        else
            QVERIFY(writeFile(temporary, QByteArray(700, 'p')));
        QVERIFY(!writeCardFile(m_folder, QStringLiteral("smtp.dat"), QByteArray(720, 'n')));
        QCOMPARE(QDir(m_folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("smtp.dat")});
        QCOMPARE(readFile(QDir(m_folder).filePath(QStringLiteral("smtp.dat"))),
                 QByteArray(720, 'n'));
        // A write that went through the link would have put the 720 new bytes here.
        QCOMPARE(readFile(elsewhere), QByteArray("untouched"));
    }

    // A folder whose name is not valid text in the system's encoding is written byte for byte,
    // not through a decoded (and so different) name.
    void folderNamedInAnotherEncoding() {
        // "Karte-ü" in Latin-1: the 0xFC byte alone is no valid UTF-8.
        const QByteArray latin1Folder = QFile::encodeName(m_folder) + "/Karte-\xfc";
        // Uses the system call because it takes the raw bytes; a QString path would be encoded
        // again and could name another folder.
        QVERIFY(::mkdir(latin1Folder.constData(), 0755) == 0);
        QVERIFY(!writeCardFile(LocalPath::fromSystemBytes(latin1Folder), QStringLiteral("menu.dat"),
                               QByteArray(60, 'm')));
        QFile written;
        const QByteArray rawPath = latin1Folder + "/menu.dat";
        // The file is opened by its raw name and QFile gets the descriptor, so no decoding comes
        // between. AutoCloseHandle makes QFile close it.
        QVERIFY(written.open(::open(rawPath.constData(), O_RDONLY), QIODevice::ReadOnly,
                             QFileDevice::AutoCloseHandle));
        QCOMPARE(written.readAll(), QByteArray(60, 'm'));
        // Nothing went to a folder of the decoded name.
        QVERIFY(!QFileInfo::exists(QFile::decodeName(latin1Folder)));
        // Removed through the same raw bytes, the file first, because rmdir takes only an empty
        // folder.
        QVERIFY(::unlink(rawPath.constData()) == 0 && ::rmdir(latin1Folder.constData()) == 0);
    }
};

// Provides a core application without a window system, so these tests also run where there is no
// display.
QTEST_GUILESS_MAIN(TestCardFile)
#include "test_card_file.moc"
