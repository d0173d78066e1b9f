// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/profile_file.h"
#include "fixtures/write_faults.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

// Saving a profile: a profile with passwords is readable by its owner only from the moment it
// exists, a failed save keeps the old profile whole and says why, naming the file.
class TestProfileFile : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder;
    // The umask belongs to the whole process, so the value found before a row is kept here until
    // cleanup() puts it back.
    mode_t m_savedMask = 0;

    QString path(const QString& name) const { return m_folder.filePath(name); }

    // The status starts zeroed, so a file that is not there reads as mode 0, which no row expects.
    static mode_t permissions(const QString& file) {
        struct stat status {};
        ::stat(QFile::encodeName(file).constData(), &status);
        // Drops the file type and keeps the permission bits: a regular file with st_mode 0100644
        // gives 0644.
        return status.st_mode & 07777;
    }

    static void writeOld(const QString& file, mode_t mode) {
        QFile old(file);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("{\"mode\": \"Video\"}");
        old.close();
        // The mode is set after the file exists because a mode given at creation is cut by the
        // umask, while chmod sets exactly what the row asks for.
        QCOMPARE(::chmod(QFile::encodeName(file).constData(), mode), 0);
    }

  private Q_SLOTS:
    // A fixed mask makes the expected modes the same on every machine: a file created with 0666
    // under 022 ends up as 0644, which the first row expects.
    void init() { m_savedMask = ::umask(022); }
    void cleanup() { ::umask(m_savedMask); }

    void permissions_data() {
        QTest::addColumn<bool>("ownerOnly");
        QTest::addColumn<int>("oldMode"); // 0: no old file
        QTest::addColumn<int>("mode");
        // The mode columns are octal: the leading zero matters, since 644 would be another number.
        QTest::newRow("new, without passwords") << false << 0 << 0644;
        QTest::newRow("new, with passwords") << true << 0 << 0600;
        QTest::newRow("with passwords over a readable profile") << true << 0644 << 0600;
        QTest::newRow("without passwords over a private profile") << false << 0600 << 0600;
        // An old file's mode is kept when no passwords are saved: 0640 stays 0640 here, where a
        // new file would get 0644.
        QTest::newRow("without passwords over a group's profile") << false << 0640 << 0640;
    }

    void permissions() {
#ifdef Q_OS_WIN
        QSKIP("needs POSIX permission bits (chmod, umask); Windows has none, and who may read a "
              "file there follows the folder's access rights");
#endif
        QFETCH(bool, ownerOnly);
        QFETCH(int, oldMode);
        QFETCH(int, mode);
        const QString file = path(QStringLiteral("camera 4.json"));
        // The rows share one folder and one file name, so the file of the row before must go, or a
        // row for a new file would find an old one.
        QFile::remove(file);
        if (oldMode != 0)
            writeOld(file, static_cast<mode_t>(oldMode));
        const QByteArray json = "{\"profile\": \"mms\", \"password\": \"s3cret\"}\n";
        const auto failure = saveProfileFile(LocalPath(file), json, ownerOnly);
        QVERIFY2(!failure, qPrintable(failure ? failure->english() : QString()));
        QCOMPARE(permissions(file), static_cast<mode_t>(mode));
        QFile saved(file);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), json);
    }

    void failedSaveKeepsTheOldProfile_data() {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("reason");
        QTest::newRow("device stops taking data") << "size limit"
                                                  << "does not allow a file of this size";
        QTest::newRow("a folder of that name") << "folder"
                                               << "could not be written";
        QTest::newRow("folder gone") << "missing folder"
                                     << "the folder is gone";
    }

    void failedSaveKeepsTheOldProfile() {
        QFETCH(QString, fault);
        QFETCH(QString, reason);
        if (fault == QLatin1String("size limit") && !FileSizeLimit::isAvailable())
            QSKIP(kNoFileSizeLimit);
        // A folder for each row, so that the listing at the end shows only what this save left
        // behind.
        QTemporaryDir folder;
        QString file = folder.filePath(QStringLiteral("profile.json"));
        if (fault == QLatin1String("folder"))
            QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("profile.json")));
        else if (fault == QLatin1String("missing folder"))
            file = folder.filePath(QStringLiteral("gone/profile.json"));
        else
            writeOld(file, 0644);
        // 18 bytes repeated 100 times make 1800, far beyond the limit of 100 set below, so the
        // save is stopped partway through its data.
        const QByteArray json = QByteArray("{\"mode\": \"Camera\"}").repeated(100);
        std::optional<Message> failure;
        {
            // The limit lives only in this block: it is gone before the checks below run, and is
            // set for the one row that needs it.
            std::optional<FileSizeLimit> limit;
            if (fault == QLatin1String("size limit"))
                limit.emplace(100);
            failure = saveProfileFile(LocalPath(file), json, false);
        }
        QVERIFY(failure);
        QVERIFY2(failure->english().contains(QDir::toNativeSeparators(file)),
                 qPrintable(failure->english()));
        QVERIFY2(failure->english().contains(reason), qPrintable(failure->english()));
        // Only this row began with an old profile; in the other two the name belongs to a folder
        // or lies in a folder that does not exist.
        if (fault == QLatin1String("size limit")) {
            QFile old(file);
            QVERIFY(old.open(QIODevice::ReadOnly));
            QCOMPARE(old.readAll(), QByteArray("{\"mode\": \"Video\"}"));
        }
        // Nothing is left over beside it.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::NoDotAndDotDot),
                 fault == QLatin1String("size limit") ? QStringList{QStringLiteral("profile.json")}
                                                      : QStringList());
    }
};

QTEST_GUILESS_MAIN(TestProfileFile)
#include "test_profile_file.moc"
