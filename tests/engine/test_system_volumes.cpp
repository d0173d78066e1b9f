// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/system_cards.h"
#include "common/file_access.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// The system's own card listing and Eject, on a real removable drive. On Windows the test runner
// maps one (under Wine, a drive whose type is set to "floppy"), names its top folder in
// VELLTARN_TEST_CARD and its label in VELLTARN_TEST_CARD_LABEL; the test makes a folder there.
class TestSystemVolumes : public QObject {
    Q_OBJECT

    static QString cardRoot() { return qEnvironmentVariable("VELLTARN_TEST_CARD"); }

    static std::optional<CardVolume> listedCard(const QString& root) {
        for (const CardVolume& card : presentCards(SystemVolumeSource())) {
            if (cardFolder(card).text() == root)
                return card;
        }
        return std::nullopt;
    }

  private Q_SLOTS:
    void init() {
#ifndef Q_OS_WIN
        QSKIP("Windows drives only; the Linux listing is tested against a mock UDisks2 "
              "(engine_test_card_udisks) and private mount tables (cli_test_card_mount_points)");
#endif
        if (cardRoot().isEmpty())
            QSKIP("VELLTARN_TEST_CARD names no removable drive (\"E:\\\") this test may write to");
    }

    void theDriveIsACard() {
        const std::optional<CardVolume> card = listedCard(cardRoot());
        QVERIFY2(card, qPrintable(cardRoot()));
        QCOMPARE(card->rootPath, QDir::fromNativeSeparators(cardRoot()));
        QVERIFY(card->bytesTotal > 0);
        QVERIFY(card->volume);
        QCOMPARE(card->volume, volumeOf(LocalPath(cardRoot())));
    }

    void theDrivesLabelIsShown() {
        const QString label = qEnvironmentVariable("VELLTARN_TEST_CARD_LABEL");
        if (label.isEmpty())
            QSKIP("VELLTARN_TEST_CARD_LABEL gives no label the drive was given");
        const std::optional<CardVolume> card = listedCard(cardRoot());
        QVERIFY(card);
        QCOMPARE(card->label, label);
    }

    // `--out card` and the window write to the drive's top folder; a folder inside it is no
    // card's top folder, nor is the system drive.
    void topFolder_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("isCard");
        QTest::addColumn<bool>("ejectable");
        const QString root = cardRoot();
        QTest::newRow("the drive") << root << true << true;
        QTest::newRow("with forward slashes") << QDir::fromNativeSeparators(root) << true << true;
        QTest::newRow("a folder on it") << root + QStringLiteral("DCIM") << false << false;
        QTest::newRow("the system drive")
            << QDir::toNativeSeparators(QDir::rootPath()) << false << false;
    }
    void topFolder() {
        QFETCH(QString, folder);
        QFETCH(bool, isCard);
        QFETCH(bool, ejectable);
        QVERIFY(QDir().mkpath(cardRoot() + QStringLiteral("DCIM")));
        const QList<CardVolume> cards = presentCards(SystemVolumeSource());
        QCOMPARE(cardWithTopFolder(cards, LocalPath(folder)).has_value(), isCard);
        QCOMPARE(systemCardEjector()->canEject(LocalPath(folder)), ejectable);
    }

    // What is no card is refused before anything is asked of a drive, and says so.
    void ejectRefusesAFolderThatIsNoCard() {
        const QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const LocalPath path(QDir::toNativeSeparators(folder.path()));
        const EjectResult result = systemCardEjector()->eject(path);
        QVERIFY(!result.ejected);
        QVERIFY2(result.error.contains(QStringLiteral("not the top folder")),
                 qPrintable(result.error));
        QVERIFY2(result.text.contains(path.shown()), qPrintable(result.text));
    }

    // Ejected, or told why not in the system's words, never silently.
    void ejectAnswers() {
        const EjectResult result = systemCardEjector()->eject(LocalPath(cardRoot()));
        QVERIFY2(result.ejected == result.error.isEmpty(), qPrintable(result.text));
        QVERIFY(!result.text.isEmpty());
        if (!result.ejected) {
            QVERIFY2(result.text.contains(cardRoot()), qPrintable(result.text));
            QVERIFY2(!result.text.contains(QStringLiteral("..")), qPrintable(result.text));
        }
    }
};

QTEST_GUILESS_MAIN(TestSystemVolumes)
#include "test_system_volumes.moc"
