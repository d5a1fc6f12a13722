// The programs load no library from the folder they are started in: each is run from a folder
// holding a file named as one of its libraries, with the loader telling what it looks at.
#include "tests/support/FixtureStore.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class TestRunPath : public QObject
{
    Q_OBJECT

private slots:
    void noLibraryIsLookedForInTheCurrentFolder_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("orlavi") << "orlavi" << QStringList{"--version"};
        QTest::newRow("orlavi-mots") << "orlavi-mots" << QStringList{"--help"};
        QTest::newRow("orlavi-dico") << "orlavi-dico" << QStringList{"--version"};
        QTest::newRow("orlavi-entrainement") << "orlavi-entrainement" << QStringList{"--version"};
    }
    void noLibraryIsLookedForInTheCurrentFolder()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QTemporaryDir folder;
        for (const char *name : {"libQt6Core.so.6", "libsqlcipher.so.0", "libstdc++.so.6"}) {
            QFile planted(folder.filePath(name));
            QVERIFY(planted.open(QIODevice::WriteOnly));
            planted.write("not a library\n");
        }
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("LD_DEBUG", "libs");
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(folder.path());
        process.start(buildProgram(program), arguments);
        QVERIFY(process.waitForFinished(60000));
        const QString log = QString::fromLocal8Bit(process.readAllStandardError());
        QVERIFY2(log.contains("trying file="), "the loader said nothing: LD_DEBUG had no effect");
        // An empty or relative entry of the run path is tried relative to the current folder.
        const QString trying = QStringLiteral("trying file=");
        for (const QString &line : log.split('\n')) {
            const qsizetype at = line.indexOf(trying);
            QVERIFY2(at < 0 || line.mid(at + trying.size()).startsWith('/'), qPrintable(line));
            QVERIFY2(!line.contains(folder.path()), qPrintable(line));
        }
        QVERIFY2(!log.contains("error while loading shared libraries"), qPrintable(log.right(300)));
    }
};

QTEST_GUILESS_MAIN(TestRunPath)
#include "test_run_path.moc"
