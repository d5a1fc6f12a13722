// The window's rules that need no window: panel places, pixel conversion, layout steps and
// colour themes.
#include "app/ColourThemes.h"
#include "app/PanelLayout.h"

#include <QtTest>

namespace {
// Checks the layout and theme functions against tables of known results, with no window and no
// application object. Each slot ending in _data fills rows that Qt Test hands one at a time to the
// slot named without that ending, which makes its calls and compares. Places are found by control
// name in the list that PanelLayout returns; a name not in it gives (-1, -1), which no row
// expects, so a lost control shows as a failed comparison.
QPoint placeOf(const std::vector<PanelLayout::Placement> &all, const QString &name)
{
    for (const auto &p : all) {
        if (p.name == name)
            return {p.x, p.y};
    }
    return {-1, -1};
}
} // namespace

class TestWindowRules : public QObject
{
    Q_OBJECT

private slots:
    void panelPlaces_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("wide");
        QTest::addColumn<QPoint>("tall");
        // In every row tall is wide moved by (-288, +244), as here from (328, 35) to (40, 279):
        // the panel moves as one block, so a control moved inside it changes both columns alike.
        QTest::newRow("Label7") << "Label7" << QPoint(328, 35) << QPoint(40, 279);
        QTest::newRow("Label5") << "Label5" << QPoint(403, 35) << QPoint(115, 279);
        QTest::newRow("Label6") << "Label6" << QPoint(468, 35) << QPoint(180, 279);
        QTest::newRow("Combo1") << "Combo1" << QPoint(431, 31) << QPoint(143, 275);
        QTest::newRow("Combo2") << "Combo2" << QPoint(499, 31) << QPoint(211, 275);
        QTest::newRow("Label2") << "Label2" << QPoint(332, 64) << QPoint(44, 308);
        QTest::newRow("txtNumber 0") << "_txtNumber_0" << QPoint(332, 80) << QPoint(44, 324);
        // Boxes of one line stand 22 units apart: box 8 is at 332 + 8 * 22 = 508, and the same
        // step gives 420 for _oblig_4 and 442 for _interdit_5.
        QTest::newRow("txtNumber 8") << "_txtNumber_8" << QPoint(508, 80) << QPoint(220, 324);
        QTest::newRow("Label3") << "Label3" << QPoint(332, 114) << QPoint(44, 358);
        QTest::newRow("oblig 4") << "_oblig_4" << QPoint(420, 130) << QPoint(132, 374);
        QTest::newRow("Label4") << "Label4" << QPoint(332, 164) << QPoint(44, 408);
        QTest::newRow("interdit 5") << "_interdit_5" << QPoint(442, 181) << QPoint(154, 425);
        QTest::newRow("PictureAide") << "PictureAide" << QPoint(490, 178) << QPoint(202, 422);
        QTest::newRow("RCommand2") << "RCommand2" << QPoint(332, 222) << QPoint(44, 466);
        QTest::newRow("RCommand3") << "RCommand3" << QPoint(464, 222) << QPoint(176, 466);
    }
    void panelPlaces()
    {
        QFETCH(QString, name);
        QFETCH(QPoint, wide);
        QFETCH(QPoint, tall);
        QCOMPARE(placeOf(PanelLayout::placements(PanelLayout::WideOriginX, PanelLayout::WideOriginY), name), wide);
        QCOMPARE(placeOf(PanelLayout::placements(PanelLayout::TallOriginX, PanelLayout::TallOriginY), name), tall);
    }

    void everyPanelControlIsPlaced()
    {
        // The terms add up to 35 and follow the order of the rows above, the three lines of boxes
        // being the 9, 9 and 6. The origin has no part in the count.
        QCOMPARE(PanelLayout::placements(0, 0).size(), std::size_t(5 + 1 + 9 + 1 + 9 + 1 + 6 + 3));
    }

    void pixels_data()
    {
        QTest::addColumn<int>("units");
        QTest::addColumn<float>("unit");
        QTest::addColumn<int>("pixels");
        QTest::newRow("one pixel per unit") << 559 << 1.0f << 559;
        QTest::newRow("Label7 top, unit 44/29") << 35 << 44.0f / 29.0f << 53;
        QTest::newRow("compact width at 1.5") << 302 << 1.5f << 453;
        // 5 * 0.5 = 2.5 gives 2, and in the next row 3 * 0.5 = 1.5 gives 2 as well: a tie goes to
        // the even neighbour, where rounding half up would give 3 here.
        QTest::newRow("half goes to even, down") << 5 << 0.5f << 2;
        QTest::newRow("half goes to even, up") << 3 << 0.5f << 2;
        QTest::newRow("1.25 scale") << 287 << 1.25f << 359;
    }
    void pixels()
    {
        QFETCH(int, units);
        QFETCH(float, unit);
        QFETCH(int, pixels);
        QCOMPARE(PanelLayout::toPixels(units, unit), pixels);
    }

    void toggleStep_data()
    {
        using PanelLayout::Step;
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<float>("unit");
        QTest::addColumn<int>("step");
        QTest::newRow("compact") << 290 << 255 << 1.0f << int(Step::ToWide);
        QTest::newRow("wide") << 543 << 255 << 1.0f << int(Step::ToTall);
        QTest::newRow("tall") << 291 << 497 << 1.0f << int(Step::ToCompact);
        QTest::newRow("compact at 1.5") << 435 << 383 << 1.5f << int(Step::ToWide);
        QTest::newRow("wide at 1.5") << 815 << 383 << 1.5f << int(Step::ToTall);
        QTest::newRow("tall at 1.5") << 437 << 746 << 1.5f << int(Step::ToCompact);
        // Both limits are strict: at unit 1 a width of exactly 500, or a narrow window exactly 480
        // high, fits none of the three layouts and gives no step.
        QTest::newRow("width exactly on the limit") << 500 << 255 << 1.0f << int(Step::Nothing);
        QTest::newRow("narrow, height on the limit") << 290 << 480 << 1.0f << int(Step::Nothing);
    }
    void toggleStep()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(float, unit);
        QFETCH(int, step);
        QCOMPARE(int(PanelLayout::stepFrom(width, height, unit, unit)), step);
    }

    // Text other than an exact theme number falls back to 3, even " 2" with its leading space. No
    // row stores "3", because its result could not be told from the fallback.
    void storedTheme_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("theme");
        QTest::newRow("0") << "0" << 0;
        QTest::newRow("2") << "2" << 2;
        QTest::newRow("4") << "4" << 4;
        QTest::newRow("missing") << "" << 3;
        QTest::newRow("5") << "5" << 3;
        QTest::newRow("-1") << "-1" << 3;
        QTest::newRow("padded") << " 2" << 3;
        QTest::newRow("word") << "bois" << 3;
    }
    void storedTheme()
    {
        QFETCH(QString, stored);
        QFETCH(int, theme);
        QCOMPARE(ColourThemes::fromStored(stored), theme);
    }
};

QTEST_APPLESS_MAIN(TestWindowRules)
#include "test_window_rules.moc"
