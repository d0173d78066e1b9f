// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the real program in an X server, finds its main window by title, photographs it,
// closes it with the keyboard and checks that the program ends cleanly.

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

class TestRealWindow : public QObject {
    Q_OBJECT

    static QString xdotool(const QStringList& arguments) {
        // The result is empty both when xdotool finds nothing and when it cannot be started, so
        // the search loop simply tries again until its time is up.
        QProcess process;
        process.start(QStringLiteral("xdotool"), arguments);
        process.waitForFinished(5000);
        return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
    }

    static int distinctColours(const QImage& image) {
        QSet<QRgb> colours;
        // Every second pixel in both directions, about a quarter of the image, is enough to tell a
        // drawn window from a blank one.
        for (int y = 0; y < image.height(); y += 2) {
            for (int x = 0; x < image.width(); x += 2)
                colours.insert(image.pixel(x, y));
        }
        return int(colours.size());
    }

  private Q_SLOTS:
    void mainWindowOpensAndClosesCleanly() {
        QTemporaryDir home;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // A fresh configuration folder keeps the settings of the account running the test out of
        // the result.
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
        // xdotool sees only X windows, so the program must not pick another platform from the
        // inherited environment.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(VELLTARN_SETUP_PATH), {});
        QVERIFY2(program.waitForStarted(5000), qPrintable(program.errorString()));

        QString window;
        QElapsedTimer waited;
        waited.start();
        // Asks about every 200 ms for up to 20 seconds. The anchored pattern rejects longer
        // titles, and of several ids the first line is taken.
        while (window.isEmpty() && waited.elapsed() < 20000) {
            QTest::qWait(200);
            window = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                              QStringLiteral("--name"), QStringLiteral("^Vell Tarn$")})
                         .section(QLatin1Char('\n'), 0, 0);
        }
        QVERIFY2(!window.isEmpty(), "no window titled \"Vell Tarn\" appeared");
        // A visible window may not have painted its content yet, and the colour count below would
        // then see it blank.
        QTest::qWait(500);

        const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(window.toULongLong());
        const QImage image = shot.toImage();
        QVERIFY(image.width() > 100 && image.height() > 100);
        QVERIFY2(distinctColours(image) > 10, "the window looks blank");
        image.save(QDir::current().filePath(QStringLiteral("smoke-main-window.png")));

        // The key goes to whichever window has the focus, so --sync waits for the focus to arrive
        // before Escape is sent.
        xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
        xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
        QVERIFY2(program.waitForFinished(10000), "the program did not end after its window closed");
        // exitCode() means something only after a normal exit, so the status is checked first.
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
    }
};

// grabWindow() needs a screen, so this test takes the main that creates a GUI application.
QTEST_MAIN(TestRealWindow)
#include "test_real_window.moc"
