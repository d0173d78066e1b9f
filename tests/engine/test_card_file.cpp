#include "common/card_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

namespace {
QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A card that takes the first half of the file and then fails.
qint64 failHalfWay(QIODevice& device, const QByteArray& bytes) {
    device.write(bytes.left(bytes.size() / 2));
    return -1;
}

// A full card: the write stops short without an error of its own.
qint64 stopShort(QIODevice& device, const QByteArray& bytes) {
    return device.write(bytes.left(bytes.size() - 1));
}
} // namespace

class TestCardFile : public QObject {
    Q_OBJECT

  private:
    QTemporaryDir m_root;
    QString m_folder;

  private Q_SLOTS:
    void init() {
        QVERIFY(m_root.isValid());
        m_folder = m_root.filePath(QString::fromLatin1(QTest::currentTestFunction()));
        QVERIFY(QDir().mkpath(m_folder));
    }

    void writesTheFile() {
        const QByteArray bytes(60, '\x5A');
        QVERIFY(!writeCardFile(m_folder, QStringLiteral("menu.dat"), bytes));
        QCOMPARE(readFile(QDir(m_folder).filePath(QStringLiteral("menu.dat"))), bytes);
    }

    void secondWriteReplacesTheFirst() {
        QVERIFY(!writeCardFile(m_folder, QStringLiteral("menu.dat"), QByteArray(60, '1')));
        QVERIFY(!writeCardFile(m_folder, QStringLiteral("menu.dat"), QByteArray(60, '2')));
        QCOMPARE(QDir(m_folder).entryList(QDir::Files), QStringList{QStringLiteral("menu.dat")});
        QCOMPARE(readFile(QDir(m_folder).filePath(QStringLiteral("menu.dat"))),
                 QByteArray(60, '2'));
    }

    void aLongerOldFileIsReplacedWhole() {
        const QString path = QDir(m_folder).filePath(QStringLiteral("menu.dat"));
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
            << QStringLiteral("plain-file") << QStringLiteral("does not exist");
    }
    void refusals() {
        QFETCH(QString, subfolder);
        QFETCH(QString, reason);
        QVERIFY(writeFile(QDir(m_folder).filePath(QStringLiteral("plain-file")), "x"));
        const QString folder = QDir(m_folder).filePath(subfolder);
        const auto message = writeCardFile(folder, QStringLiteral("menu.dat"), "abc");
        QVERIFY(message);
        QVERIFY2(message->english.contains(QDir::toNativeSeparators(folder)),
                 qPrintable(message->english));
        QVERIFY2(message->english.contains(reason), qPrintable(message->english));
        QVERIFY(message->chinese.contains(QDir::toNativeSeparators(folder)));
        QVERIFY(!QFile::exists(QDir(folder).filePath(QStringLiteral("menu.dat"))));
    }

    void noFolderChosen() {
        const auto message = writeCardFile(QStringLiteral("  "), QStringLiteral("menu.dat"), "abc");
        QVERIFY(message);
        QVERIFY(!message->english.isEmpty());
        QVERIFY(!message->chinese.isEmpty());
    }

    void readOnlyFolder() {
        if (geteuid() == 0)
            QSKIP("Running as root: folder permissions do not stop root from writing.");
        QVERIFY(QFile::setPermissions(m_folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        const auto message = writeCardFile(m_folder, QStringLiteral("menu.dat"), "abc");
        QFile::setPermissions(m_folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                            QFileDevice::ExeOwner);
        QVERIFY(message);
        QVERIFY2(message->english.contains(QDir::toNativeSeparators(m_folder)),
                 qPrintable(message->english));
        QVERIFY2(message->english.contains(QStringLiteral("read-only")),
                 qPrintable(message->english));
        QVERIFY(!QFile::exists(QDir(m_folder).filePath(QStringLiteral("menu.dat"))));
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
        const int limit = int(path.size()) + limitMinusPath;
        const auto message = writeCardFile(m_folder, QStringLiteral("menu.dat"), "abc", limit);
        QCOMPARE(!message, accepted);
        QCOMPARE(QFile::exists(path), accepted);
        if (!accepted) {
            QVERIFY2(message->english.contains(QDir::toNativeSeparators(m_folder)),
                     qPrintable(message->english));
            QVERIFY2(message->english.contains(QStringLiteral("too long")),
                     qPrintable(message->english));
        }
    }

    void failingWriteKeepsTheOldFile_data() {
        QTest::addColumn<bool>("withError");
        QTest::newRow("fails half way") << true;
        QTest::newRow("stops short") << false;
    }
    void failingWriteKeepsTheOldFile() {
        QFETCH(bool, withError);
        const QString path = QDir(m_folder).filePath(QStringLiteral("menu.dat"));
        const QByteArray old(60, 'o');
        QVERIFY(writeFile(path, old));
        const ByteWriter writer = withError ? ByteWriter(failHalfWay) : ByteWriter(stopShort);
        const auto message =
            writeCardFile(m_folder, QStringLiteral("menu.dat"), QByteArray(60, 'n'), 0, writer);
        QVERIFY(message);
        QVERIFY2(message->english.contains(QDir::toNativeSeparators(path)),
                 qPrintable(message->english));
        QVERIFY2(!message->english.contains(QStringLiteral("Unknown error")),
                 qPrintable(message->english));
        QCOMPARE(readFile(path), old);
        QCOMPARE(QDir(m_folder).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("menu.dat")});
    }

    void failingFirstWriteLeavesNoFile() {
        const auto message = writeCardFile(m_folder, QStringLiteral("menu.dat"),
                                           QByteArray(60, 'n'), 0, failHalfWay);
        QVERIFY(message);
        QVERIFY(QDir(m_folder).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestCardFile)
#include "test_card_file.moc"
