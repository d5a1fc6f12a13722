// The program's style and its icons made on first use: the same pictures as the icons they
// stand for, at every size, scale and mode, made once and only when asked for.
#include "app/LazyIcon.h"
#include "app/WindowStyle.h"

#include <QApplication>
#include <QPixmap>
#include <QStyleFactory>
#include <QtTest>
#include <memory>

namespace {

QPixmap filled(int side, const QColor &colour)
{
    // A QPixmap made from a size alone holds undefined pixels, so it is filled whole before it is
    // handed out.
    QPixmap p(side, side);
    p.fill(colour);
    return p;
}

// An icon with two pictures of different colours, so that a wrong pick shows.
QIcon twoSizes()
{
    QIcon icon;
    icon.addPixmap(filled(16, Qt::red));
    icon.addPixmap(filled(32, Qt::blue));
    return icon;
}

} // namespace

class TestWindowStyle : public QObject
{
    Q_OBJECT

private slots:
    void lazyIconIsMadeOnFirstUseOnly()
    {
        int made = 0;
        // The maker counts its own runs through a reference to the local counter, which is
        // declared before both icons and so outlives them.
        const QIcon icon = LazyIcon::make([&made] {
            ++made;
            return twoSizes();
        });
        // The copy is taken before anything is drawn. If it kept a maker of its own, the questions
        // put to it below would run that maker too and raise the count to 2.
        const QIcon copy = icon;
        QCOMPARE(made, 0);
        QVERIFY(!icon.pixmap(16).isNull());
        QCOMPARE(made, 1);
        // The larger picture has 32 pixels and an icon made of pixmaps is not scaled up, so a
        // request for 64 is answered with 32.
        QCOMPARE(copy.actualSize(QSize(64, 64)), QSize(32, 32));
        QCOMPARE(copy.availableSizes(), (QList<QSize>{QSize(16, 16), QSize(32, 32)}));
        QCOMPARE(made, 1);
    }

    void lazyIconDrawsAsTheIconItStandsFor_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QIcon::Mode>("mode");
        QTest::newRow("small, scale 1") << 16 << 1.0 << QIcon::Normal;
        // No picture has 24 pixels, so one of the two must be picked. With a scale it is the
        // product that counts: 16 at 1.5 asks for 24 pixels again, 16 at 2 for 32, and 32 at 2 for
        // 64, more than the larger picture has.
        QTest::newRow("between the sizes, scale 1") << 24 << 1.0 << QIcon::Normal;
        QTest::newRow("small, scale 1.5") << 16 << 1.5 << QIcon::Normal;
        QTest::newRow("small, scale 2") << 16 << 2.0 << QIcon::Normal;
        QTest::newRow("large, scale 2") << 32 << 2.0 << QIcon::Normal;
        QTest::newRow("disabled") << 16 << 1.0 << QIcon::Disabled;
        QTest::newRow("selected, scale 1.5") << 32 << 1.5 << QIcon::Selected;
    }
    void lazyIconDrawsAsTheIconItStandsFor()
    {
        QFETCH(int, side);
        QFETCH(double, scale);
        QFETCH(QIcon::Mode, mode);
        const QIcon direct = twoSizes();
        const QIcon lazy = LazyIcon::make(twoSizes);
        const QPixmap expected = direct.pixmap(QSize(side, side), scale, mode);
        const QPixmap got = lazy.pixmap(QSize(side, side), scale, mode);
        QCOMPARE(got.size(), expected.size());
        // Compared by itself, since the pixels alone do not tell at which scale the picture is
        // meant to be shown.
        QCOMPARE(got.devicePixelRatio(), expected.devicePixelRatio());
        QCOMPARE(got.toImage(), expected.toImage());
    }

    void overflowButtonPicturesAreFusions_data()
    {
        QTest::addColumn<QStyle::StandardPixmap>("picture");
        QTest::newRow("horizontal") << QStyle::SP_ToolBarHorizontalExtensionButton;
        QTest::newRow("vertical") << QStyle::SP_ToolBarVerticalExtensionButton;
    }
    void overflowButtonPicturesAreFusions()
    {
        QFETCH(QStyle::StandardPixmap, picture);
        WindowStyle style;
        // The factory gives the new style to its caller, who has to delete it.
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        const QIcon got = style.standardIcon(picture);
        const QIcon expected = fusion->standardIcon(picture);
        // Two empty icons would have equal lists of sizes, and the loop below would then compare
        // nothing and pass.
        QVERIFY(!got.isNull());
        QCOMPARE(got.availableSizes(), expected.availableSizes());
        for (const QSize &size : expected.availableSizes())
            QCOMPARE(got.pixmap(size).toImage(), expected.pixmap(size).toImage());
    }

    void otherPicturesAreFusions()
    {
        WindowStyle style;
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        QCOMPARE(style.standardIcon(QStyle::SP_DialogOkButton).pixmap(16).toImage(),
                 fusion->standardIcon(QStyle::SP_DialogOkButton).pixmap(16).toImage());
        // One equal picture does not show where the rest of the style comes from; the name of the
        // base style does.
        QCOMPARE(style.baseStyle()->name(), fusion->name());
    }
};

QTEST_MAIN(TestWindowStyle)
#include "test_window_style.moc"
