/*
 * Checks what leaves the program when it opens a mail or a web page: the text of the mailto
 * address, which programs are tried and in what order, and the forms of the home page address and
 * the version text. The mail and browser code is given a launcher that notes each call, and the
 * tests compare those notes with the expected list. Making chosen launches fail is how the tests
 * walk down the chain of fallbacks.
 */
#include "extras/MailLink.h"
#include "extras/ProgramInfo.h"
#include "extras/WebBrowser.h"
#include "tests/support/RecordingLauncher.h"
#include "Version.h"

#include <QtTest>

class TestOutsideLinks : public QObject
{
    Q_OBJECT

private slots:
    void mailAddress_data()
    {
        QTest::addColumn<QStringList>("texts"); // CC, BCC, subject, body
        QTest::addColumn<QString>("address");
        QTest::newRow("all four empty: no question mark") << QStringList{"", "", "", ""} << "mailto:ami@exemple.fr";
        QTest::newRow("body only") << QStringList{"", "", "", "Bonjour"} << "mailto:ami@exemple.fr?Body=Bonjour";
        // An empty text leaves no parameter behind. BCC and body are empty here, so CC follows the
        // question mark and Subject follows CC with a single ampersand.
        QTest::newRow("CC and subject") << QStringList{"copie@exemple.fr", "", "Orlavi", ""}
                                        << "mailto:ami@exemple.fr?CC=copie@exemple.fr&Subject=Orlavi";
        QTest::newRow("all four in order") << QStringList{"c@x.fr", "b@x.fr", "Sujet", "Texte"}
                                           << "mailto:ami@exemple.fr?CC=c@x.fr&BCC=b@x.fr&Subject=Sujet&Body=Texte";
        QTest::newRow("values not percent-encoded") << QStringList{"", "", "Jeu de mots & lettres", "à bientôt ?"}
                                                    << "mailto:ami@exemple.fr?Subject=Jeu de mots & lettres&Body=à bientôt ?";
    }
    void mailAddress()
    {
        QFETCH(QStringList, texts);
        QFETCH(QString, address);
        QCOMPARE(MailLink::mailAddress("ami@exemple.fr", texts[0], texts[1], texts[2], texts[3]), address);
    }

    void aboutWindowMailGoesToTheGenericOpener()
    {
        RecordingLauncher launcher;
        MailLink(launcher).SendMail(ProgramInfo::ADRESSE_CONTACT, "", "", "Orlavi", "");
        QCOMPARE(launcher.calls, QStringList{"xdg-open mailto:" + ProgramInfo::ADRESSE_CONTACT + "?Subject=Orlavi"});
    }

    void mailFailureIsSilent()
    {
        RecordingLauncher launcher;
        // A refused launch is still noted in calls, so the one entry expected below means one
        // attempt and no second try.
        launcher.refused = {"xdg-open"};
        MailLink(launcher).SendMail("ami@exemple.fr", "", "", "", "");
        QCOMPARE(launcher.calls, QStringList{"xdg-open mailto:ami@exemple.fr"});
    }

    void browserAttempts_data()
    {
        QTest::addColumn<QStringList>("refused");
        QTest::addColumn<QStringList>("calls");
        const QString a = "https://orlavi.example.org";
        QTest::newRow("default handler works: stop there") << QStringList{} << QStringList{"openUrl " + a};
        QTest::newRow("no default handler: chrome with the address alone")
            << QStringList{"openUrl"} << QStringList{"openUrl " + a, "chrome " + a};
        QTest::newRow("no chrome either: the generic opener")
            << QStringList{"openUrl", "chrome"} << QStringList{"openUrl " + a, "chrome " + a, "xdg-open " + a};
        // Same three calls as the row above: the generic opener is the last resort, and its
        // failure adds no retry.
        QTest::newRow("everything fails: nothing more")
            << QStringList{"openUrl", "chrome", "xdg-open"} << QStringList{"openUrl " + a, "chrome " + a, "xdg-open " + a};
    }
    void browserAttempts()
    {
        QFETCH(QStringList, refused);
        QFETCH(QStringList, calls);
        RecordingLauncher launcher;
        // Membership is all that counts here, so the order of names in a row has no effect. The
        // order of attempts is checked through calls.
        launcher.refused = QSet<QString>(refused.begin(), refused.end());
        LancerPageWeb3(launcher, "https://orlavi.example.org");
        QCOMPARE(launcher.calls, calls);
    }

    void addressReachesChromeAsOneArgument()
    {
        // An address with spaces or shell signs stays one argument: nothing goes through a shell.
        struct Arguments final : Launcher {
            // Failing here pushes the address on to startDetached, the call under test.
            bool openUrl(const QString &) override { return false; }
            bool startDetached(const QString &program, const QStringList &arguments) override
            {
                // The argument count sits between program and arguments. An address split at its
                // space would give "2" and two entries instead of "1" and one.
                seen << program << QString::number(arguments.size()) << arguments;
                return true;
            }
            QStringList seen;
        } launcher;
        LancerPageWeb3(launcher, "https://orlavi.example.org/a b;c");
        // The extra parentheses keep the commas inside the braces from being read as separate
        // macro arguments.
        QCOMPARE(launcher.seen, (QStringList{"chrome", "1", "https://orlavi.example.org/a b;c"}));
    }

    void homePageForms()
    {
        QCOMPARE(homePageAddress("http"), "http://" + ProgramInfo::ADRESSE_SITE);
        QCOMPARE(homePageAddress("https"), "https://" + ProgramInfo::ADRESSE_SITE);
    }

    // The pattern is anchored at both ends and wants digits, one dot, then at least two digits:
    // "5.00" and "5.012" pass, "5.0" and "5." do not.
    void versionIsMajorDotMinorAndPatch()
    {
        // 5.0.0 reads "5.00"; a template left unfilled or an empty part would not match.
        QVERIFY2(QRegularExpression(QStringLiteral("^[0-9]+\\.[0-9]{2,}$")).match(QLatin1String(Version::Text)).hasMatch(),
                 Version::Text);
    }
};

QTEST_GUILESS_MAIN(TestOutsideLinks)
#include "test_outside_links.moc"
