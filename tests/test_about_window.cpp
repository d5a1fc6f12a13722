/*
 * Checks the about window: its texts, year rule, layout, pictures, ways of closing and links. A
 * RecordingLauncher stands in for the real one, so a clicked link leaves a line of text instead of
 * starting a program. Properties are read from a window that is built or merely shown. Modal
 * behaviour is checked by code queued before exec(), which runs once the dialog's own event loop
 * has started.
 */
#include "extras/AboutTexts.h"
#include "extras/AboutWindow.h"
#include "extras/ProgramInfo.h"
#include "tests/support/DesignFont.h"
#include "tests/support/RecordingLauncher.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {
// Runs the check once the modal loop of the dialog is running, then closes it with "Fermer".
void whileModal(AboutWindow &form, const std::function<void()> &check)
{
    // Must be called before exec(): the zero timer waits for the event loop that exec() starts.
    // `check` is copied, but what it captures by reference must live until exec() returns.
    QTimer::singleShot(0, &form, [&form, check] {
        check();
        // The check may have closed the window itself. Otherwise this click ends exec(), even
        // after a failed check, since a failure leaves only the lambda.
        if (form.isVisible())
            QTest::mouseClick(form.findChild<QPushButton *>("Command1"), Qt::LeftButton);
    });
}

// Finds a label by its object name; where assertions are enabled, a wrong name stops the program
// here.
QLabel *label(AboutWindow &form, const char *name)
{
    auto *found = form.findChild<QLabel *>(name);
    Q_ASSERT(found);
    return found;
}
} // namespace

// Each test builds its own window and launcher, so no clicks or texts carry over from one to the
// next.
class TestAboutWindow : public QObject
{
    Q_OBJECT

private slots:
    // The shown year is held between 2023 and 2024: 2000 gives 2023, 2024 stays as it is and 2099
    // gives 2024.
    void yearRule_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<QString>("shown");
        QTest::newRow("2000") << 2000 << "2023";
        QTest::newRow("2022") << 2022 << "2023";
        QTest::newRow("2023") << 2023 << "2023";
        QTest::newRow("2024") << 2024 << "2024";
        QTest::newRow("2025") << 2025 << "2024";
        QTest::newRow("2099") << 2099 << "2024";
    }
    // Checks the rule twice: as a plain function, then through a window whose clock returns a day
    // in that year.
    void yearRule()
    {
        QFETCH(int, year);
        QFETCH(QString, shown);
        QCOMPARE(AboutTexts::yearText(year), shown);

        RecordingLauncher launcher;
        AboutWindow form("5.00", launcher);
        form.setClock([year] { return QDate(year, 6, 15); });
        form.show();
        QCOMPARE(label(form, "Label8")->text(), shown);
        QCOMPARE(label(form, "Label9")->text(), QStringLiteral("v 5.00"));
    }

    // Before the first showing, the version and year labels hold placeholders, "v x.xx" and
    // "2020"; showing the window replaces them.
    void textsBeforeAndAfterOpening()
    {
        RecordingLauncher launcher;
        AboutWindow form("5.00", launcher);
        QCOMPARE(form.windowTitle(), QStringLiteral("A propos..."));
        QCOMPARE(label(form, "Label9")->text(), QStringLiteral("v x.xx"));
        QCOMPARE(label(form, "Label8")->text(), QStringLiteral("2020"));
        QCOMPARE(label(form, "Label1")->text(), QStringLiteral("Orlavi"));
        QCOMPARE(label(form, "Label2")->text(), QStringLiteral("Tavernel"));
        QCOMPARE(label(form, "Label4")->text(), ProgramInfo::ADRESSE_CONTACT);
        QCOMPARE(label(form, "Label5")->text(), ProgramInfo::ADRESSE_SITE);
        QCOMPARE(form.findChild<QPushButton *>("Command1")->text(), QStringLiteral("Fermer"));

        // Each opening sets the texts again, with the clock of that moment.
        form.setClock([] { return QDate(2022, 1, 1); });
        form.show();
        QCOMPARE(label(form, "Label9")->text(), QStringLiteral("v 5.00"));
        QCOMPARE(label(form, "Label8")->text(), QStringLiteral("2023"));
        form.hide();
        form.setClock([] { return QDate(2030, 1, 1); });
        // The same window shown a second time moves from 2023 to 2024, which proves that the year
        // is not fixed at the first showing.
        form.show();
        QCOMPARE(label(form, "Label8")->text(), QStringLiteral("2024"));
    }

    // The rows give position and size in the window, font size in points, underlining and text
    // colour.
    void layoutFontsAndColours_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<qreal>("points");
        QTest::addColumn<bool>("underlined");
        QTest::addColumn<QColor>("colour");
        const QColor saddleBrown(139, 69, 19), maroon(128, 0, 0), darkGreen(0, 100, 0);
        // Wider than the window on purpose of centring: from x = -10 with a width of 288, the
        // middle falls at 134, close to 135.5, the middle of the 271-pixel window.
        QTest::newRow("Label1") << "Label1" << QRect(-10, 0, 288, 38) << 24.0 << false << saddleBrown;
        QTest::newRow("Label9") << "Label9" << QRect(203, 17, 68, 14) << 9.0 << false << saddleBrown;
        QTest::newRow("Label2") << "Label2" << QRect(-4, 146, 277, 12) << 9.0 << false << maroon;
        QTest::newRow("Label8") << "Label8" << QRect(-4, 163, 279, 16) << 9.0 << false << maroon;
        QTest::newRow("Label4") << "Label4" << QRect(-3, 182, 274, 15) << 9.0 << true << darkGreen;
        QTest::newRow("Label5") << "Label5" << QRect(-4, 206, 277, 14) << 9.0 << true << darkGreen;
    }
    // The window is never shown here, so these values must already be in place after construction.
    void layoutFontsAndColours()
    {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        QFETCH(qreal, points);
        QFETCH(bool, underlined);
        QFETCH(QColor, colour);
        RecordingLauncher launcher;
        AboutWindow form("5.00", launcher);
        QLabel *l = label(form, qPrintable(name));
        QCOMPARE(l->geometry(), place);
        QCOMPARE(l->font().families().value(0), designFamily(QStringLiteral("Verdana")));
        QCOMPARE(l->font().pointSizeF(), points);
        QCOMPARE(l->font().underline(), underlined);
        QCOMPARE(l->palette().color(QPalette::WindowText), colour);
        QCOMPARE(l->alignment(), Qt::AlignHCenter | Qt::AlignTop);
        QVERIFY(!l->autoFillBackground()); // transparent: the window's colour shows through
        // Underlining marks the two links, so the same flag decides which cursor is expected.
        QCOMPARE(l->cursor().shape(), underlined ? Qt::PointingHandCursor : Qt::ArrowCursor);
        QCOMPARE(l->focusPolicy(), Qt::NoFocus);
    }

    void windowAndPictures()
    {
        RecordingLauncher launcher;
        AboutWindow form("5.00", launcher);
        QCOMPARE(form.size(), QSize(271, 263));
        // Equal smallest and largest sizes mean that the user cannot resize the window.
        QCOMPARE(form.minimumSize(), form.maximumSize());
        QCOMPARE(form.palette().color(QPalette::Window), QColor(234, 223, 202));
        QVERIFY(form.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(!(form.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(!form.windowIcon().isNull());

        auto *tiles = label(form, "PictureBox1");
        QCOMPARE(tiles->geometry(), QRect(57, 55, 161, 88));
        QVERIFY(tiles->hasScaledContents());
        // The size is compared after division by the pixel ratio, so a picture with more pixels
        // for a dense screen passes too.
        QCOMPARE(tiles->pixmap().deviceIndependentSize().toSize(), QSize(161, 88));
        auto *globe = label(form, "PictureBox2");
        QCOMPARE(globe->geometry(), QRect(12, 183, 39, 37));
        QCOMPARE(globe->pixmap().deviceIndependentSize().toSize(), QSize(35, 36));
        // A picture is not blank: it has opaque pixels.
        const QImage image = tiles->pixmap().toImage();
        // One opaque point out of two is enough, because the picture may be transparent at either
        // place.
        QVERIFY(image.pixelColor(image.width() / 2, image.height() / 2).alpha() > 0
                || image.pixelColor(image.width() / 4, image.height() / 2).alpha() > 0);

        auto *close = form.findChild<QPushButton *>("Command1");
        QCOMPARE(close->geometry(), QRect(149, 230, 118, 23));
        QCOMPARE(close->palette().color(QPalette::ButtonText), QColor(64, 0, 0));
        QVERIFY(!close->isDefault());

        // Overlaps: the globe lies above the two links, the version above the title.
        const QObjectList order = form.children();
        // Among sibling widgets, a later child is drawn above an earlier one. The globe spans y
        // 183 to 219 and so meets both links, which start at y 182 and 206.
        QVERIFY(order.indexOf(globe) > order.indexOf(form.findChild<QLabel *>("Label4")));
        QVERIFY(order.indexOf(globe) > order.indexOf(form.findChild<QLabel *>("Label5")));
        QVERIFY(order.indexOf(form.findChild<QLabel *>("Label9")) > order.indexOf(form.findChild<QLabel *>("Label1")));
    }

    void opensModallyCentredAndFermerCloses()
    {
        QWidget owner;
        owner.setGeometry(200, 150, 600, 500);
        owner.show();
        RecordingLauncher launcher;
        AboutWindow form("5.00", launcher, &owner);
        // A failed check inside the lambda returns from the lambda alone. This flag then stays
        // false, and the test fails after exec(); the same happens if the lambda never runs.
        bool checked = false;
        whileModal(form, [&] {
            QCOMPARE(QApplication::activeModalWidget(), &form);
            QVERIFY(form.isModal());
            // The centres may differ by 2 pixels across and by 20 down.
            QVERIFY(qAbs(form.frameGeometry().center().x() - owner.frameGeometry().center().x()) <= 2);
            QVERIFY(qAbs(form.frameGeometry().center().y() - owner.frameGeometry().center().y()) <= 20);
            QCOMPARE(form.focusWidget(), form.findChild<QPushButton *>("Command1"));
            checked = true;
        });
        form.exec();
        QVERIFY(checked);
        QVERIFY(!form.isVisible());
        QVERIFY(launcher.calls.isEmpty());
    }

    // The two ways out differ in their result: Escape accepts, as the button does, while the close
    // box rejects.
    void escapeAndCloseBoxCloseTheWindow_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::addColumn<int>("result");
        QTest::newRow("Escape, as Fermer") << true << int(QDialog::Accepted);
        QTest::newRow("the title-bar close box") << false << int(QDialog::Rejected);
    }
    void escapeAndCloseBoxCloseTheWindow()
    {
        QFETCH(bool, escape);
        QFETCH(int, result);
        RecordingLauncher launcher;
        AboutWindow form("5.00", launcher);
        // Queued before exec(), which blocks until one of these two actions closes the dialog.
        QTimer::singleShot(0, &form, [&form, escape] {
            if (escape)
                QTest::keyClick(&form, Qt::Key_Escape);
            else
                form.close();
        });
        QCOMPARE(form.exec(), result);
        QVERIFY(!form.isVisible());
    }

    // Clicks both links and both pictures in one opening; the window must stay open until
    // whileModal() presses the button.
    void linksStartMailAndSiteAndLeaveTheWindowOpen()
    {
        RecordingLauncher launcher;
        AboutWindow form("5.00", launcher);
        whileModal(form, [&] {
            QTest::mouseClick(label(form, "Label4"), Qt::LeftButton);
            QTest::mouseClick(label(form, "Label5"), Qt::LeftButton);
            QVERIFY(form.isVisible());
            // The pictures do nothing when clicked.
            QTest::mouseClick(label(form, "PictureBox1"), Qt::LeftButton);
            QTest::mouseClick(label(form, "PictureBox2"), Qt::LeftButton, {}, QPoint(5, 5));
            QVERIFY(form.isVisible());
        });
        form.exec();
        // The exact list also proves that the pictures added no call. The mail link goes through
        // startDetached() with xdg-open, the site link through openUrl().
        QCOMPARE(launcher.calls, (QStringList{"xdg-open mailto:" + ProgramInfo::ADRESSE_CONTACT + "?Subject=Orlavi",
                                              "openUrl https://" + ProgramInfo::ADRESSE_SITE}));
    }
};

// Widgets need a QApplication, which this macro creates before it runs the tests.
QTEST_MAIN(TestAboutWindow)
#include "test_about_window.moc"
