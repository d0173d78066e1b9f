// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/languages.h"
#include "common/profile_file.h"
#include "fixtures/write_faults.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// A profile is saved among the user's own files: its temporary file never takes a name a file
// there already has, and a failed save is told in words for the computer's disk, not for a
// memory card with a lock switch.
class TestProfileSave : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Qt Test runs each function ending in _data first, then calls the slot of the same name once
    // for every row it added.
    void userFilesBesideTheProfileStay_data();
    void userFilesBesideTheProfileStay();
    void failureSpeaksOfTheDisk_data();
    void failureSpeaksOfTheDisk();
};

namespace {
// These 47 bytes have to come back from the disk unchanged, line breaks and indentation included.
const QByteArray kJson("{\n    \"mode\": \"video\",\n    \"profile\": \"menu\"\n}\n");

// A failed check in here leaves only this helper: the test is marked as failed, but its caller
// goes on with the next line. The file is closed, and so flushed, when it goes out of scope.
void putFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A file that can't be opened reads as empty, so a lost profile fails the comparison with its
// expected, non-empty content.
QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

void TestProfileSave::userFilesBesideTheProfileStay_data() {
    QTest::addColumn<QString>("ownFile");
    QTest::addColumn<bool>("withOldProfile");
    // Three names for the user's file times two starting states make six rows.
    for (const bool old : {false, true}) {
        const char* state = old ? "over an old profile" : "a new profile";
        QTest::addRow("<profile>.tmp, %s", state) << "stand.json.tmp" << old;
        QTest::addRow("<profile>.json.tmp's neighbour, %s", state) << "stand.tmp" << old;
        QTest::addRow("a hidden file, %s", state) << ".stand.json.swp" << old;
    }
}

void TestProfileSave::userFilesBesideTheProfileStay() {
    QFETCH(QString, ownFile);
    QFETCH(bool, withOldProfile);
    QTemporaryDir folder;
    const QString profile = folder.filePath(QStringLiteral("stand.json"));
    const QByteArray own("the user's own notes");
    putFile(folder.filePath(ownFile), own);
    if (withOldProfile)
        putFile(profile, "{}");
    // The second round always replaces the profile the first one wrote, so the rows without an old
    // profile cover overwriting too, this time with ownerOnly set.
    for (const bool ownerOnly : {false, true}) {
        const auto failure = saveProfileFile(LocalPath(profile), kJson, ownerOnly);
        QVERIFY2(!failure, failure ? qPrintable(failure->english()) : "");
    }
    QCOMPARE(contentOf(profile), kJson);
    QCOMPARE(contentOf(folder.filePath(ownFile)), own);
    // The folder may hold these two files and nothing else; a temporary file left behind, even a
    // hidden one, makes the lists differ. Both are in name order, so ".stand.json.swp" comes
    // before "stand.json".
    QStringList expected{QStringLiteral("stand.json"), ownFile};
    expected.sort();
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
}

void TestProfileSave::failureSpeaksOfTheDisk_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("reason");
    QTest::newRow("disk full") << "full"
                               << "the disk is full";
    QTest::newRow("read-only file system") << "read-only"
                                           << "the file system is read-only";
    QTest::newRow("folder gone") << "missing"
                                 << "the folder is gone";
}

void TestProfileSave::failureSpeaksOfTheDisk() {
    QFETCH(QString, fault);
    QFETCH(QString, reason);
#ifdef Q_OS_WIN
    if (fault == QLatin1String("read-only"))
        QSKIP("needs a read-only file system that reports ERROR_WRITE_PROTECT: Wine reports a "
              "read-only mount as ERROR_ACCESS_DENIED, and Windows makes a volume read-only "
              "for an administrator only");
#endif
    FullCard disk;
    if (!disk.isAvailable())
        QSKIP(FullCard::kUnavailable);
    QString profile = QDir(disk.folder()).filePath(QStringLiteral("stand.json"));
    if (fault == QLatin1String("full")) {
        // The old profile has to be in place before the disk is filled, since the last check of
        // this test needs its content.
        putFile(profile, "{}");
        QVERIFY(disk.fill());
    } else if (fault == QLatin1String("read-only")) {
        putFile(profile, "{}");
        QVERIFY(disk.makeReadOnly());
    } else {
        // Nothing creates the folder "gone", so this row needs no fault from the fixture.
        profile = QDir(disk.folder()).filePath(QStringLiteral("gone/stand.json"));
    }
    // The 47 bytes repeated 100 times make 4700, far more than the two bytes of the old profile.
    const auto failure = saveProfileFile(LocalPath(profile), kJson.repeated(100), false);
    QVERIFY(failure);
    // The message has to name the profile in the platform's own spelling, with backslashes on
    // Windows, while the path built here has forward slashes.
    QVERIFY2(failure->english().contains(QDir::toNativeSeparators(profile)),
             qPrintable(failure->english()));
    QVERIFY2(failure->english().contains(reason), qPrintable(failure->english()));
    QVERIFY2(!failure->english().contains(QStringLiteral("card")), qPrintable(failure->english()));
    QVERIFY2(!failure->forLanguage(kLanguageChinese).contains(QStringLiteral("存储卡")),
             qPrintable(failure->forLanguage(kLanguageChinese)));
    // A failed save must leave the old profile as it was. The row with the missing folder never
    // had one.
    if (fault != QLatin1String("missing"))
        QCOMPARE(contentOf(profile), QByteArray("{}"));
}

QTEST_GUILESS_MAIN(TestProfileSave)
#include "test_profile_save.moc"
