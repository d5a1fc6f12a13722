// The main window as it is built and started: controls, tab order, menus, size, focus,
// colour themes and their storage, an anagram search from the button, store failures.
#include "app/MainWindow.h"
#include "fonts/Fonts.h"
#include "tests/support/FixtureStore.h"
#include "tests/support/DesignFont.h"
#include "tests/support/WindowTestSupport.h"

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QtTest>
#include <memory>
#include <optional>
#include <sys/stat.h>

using WindowTest::lines;
using WindowTest::items;

namespace {

// The first three words are made of the same letters, which is where the "3 anagrammes" of the
// search test comes from. They stand here in another order than the CHIEN, CHINE, NICHE that the
// test expects. Adding a word with those letters changes the expected lists, the count and the row
// numbers used for clicks.
const QStringList fixtureWords = {"NICHE", "CHIEN", "CHINE", "AI", "ARBRE", "BARRE", "MAISON", "PIERRE"};

// Opens the settings anew for each use. The temporary ends with the full expression that uses it,
// and its destructor writes pending changes out, so a value set or removed here is on disk before
// the next window is built. QSettings cannot be copied; returning it by value works because the
// object is built directly in the caller's place.
QSettings themeSettings()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Orlavi"), QStringLiteral("cpanel"));
}

} // namespace

// Qt Test runs initTestCase() once, then init() and cleanup() around each test function and around
// each row of its data. So every row gets its own window, started without a stored theme on the
// shared fixture store. Tests that need another start state set it up and then call restart() or
// build the window themselves.
class TestWindow : public QObject
{
    Q_OBJECT

    QTemporaryDir m_settings;
    // Filled in initTestCase(), after the locale and the settings place are set. Members are
    // destroyed in reverse order, so a window still alive at the end goes before the store it was
    // opened on.
    std::optional<FixtureStore> m_fixture;
    std::unique_ptr<MainWindow> m_window;

    // Looks a control up by object name at any depth below the window. A missing name, or one that
    // belongs to another type, gives null and a warning with the name; most callers use the result
    // at once, so that warning is the clue when a renamed control brings a test down. Actions and
    // menus need their type spelled out, since the default finds widgets and an action is not one.
    template <class T = QWidget>
    T *child(const QString &name) const
    {
        T *w = m_window->findChild<T *>(name);
        if (!w)
            qWarning("no control %s", qPrintable(name));
        return w;
    }

    // A fresh window on the fixture store, shown and active.
    void restart(const StoreConfig &store)
    {
        // Without this the new window would be built while the old one still lives, because
        // make_unique runs before the assignment lets the old one go.
        m_window.reset();
        m_window = std::make_unique<MainWindow>(store);
        // A failed QVERIFY returns from restart() only; the calling test runs on, already marked
        // as failed. When the call comes from init(), Qt Test skips the test function itself.
        QVERIFY(WindowTest::showActive(*m_window));
    }

private slots:
    void initTestCase()
    {
        // Code that uses a default QLocale then formats in French whatever the machine's own
        // language is. It has to be set before the first window is built.
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        // Comes before the first window and the first themeSettings() call, since init() deletes
        // the stored theme and the theme tests write new ones.
        WindowTest::useTemporarySettings(m_settings.path());
        m_fixture.emplace(fixtureWords);
    }

    void init()
    {
        // Removing the group removes the keys below it, "cdesk/asd" among them. Without this, a
        // theme stored by one row of themes() would be the start theme of the next test, and the
        // checks that expect item 3 would fail.
        themeSettings().remove(QStringLiteral("cdesk"));
        restart(m_fixture->config());
    }

    void cleanup()
    {
        m_window.reset();
    }

    // Positions are relative to each control's parent. The window starts 290 wide and 255 high, so
    // rows with x from 293 on, or y from 257 on, describe controls that exist but lie outside the
    // compact view.
    void controlsAtTheirPlaces_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("family"); // the family asked for first
        QTest::addColumn<double>("points");
        QTest::addColumn<bool>("bold");
        // Compared for push buttons, labels and combo boxes only; for a list such as "result" the
        // empty string is just a filler.
        QTest::addColumn<QString>("text");
        QTest::newRow("SaisieCBox") << "SaisieCBox" << QRect(6, 28, 106, 26) << "Arial" << 12.0 << false << "";
        QTest::newRow("Rverifier") << "Rverifier" << QRect(6, 58, 106, 23) << "Verdana" << 9.75 << false << "Vérifier";
        QTest::newRow("RCommand7") << "RCommand7" << QRect(6, 85, 106, 24) << "Verdana" << 9.75 << false << "Anagrammes";
        QTest::newRow("RCommand5") << "RCommand5" << QRect(6, 112, 106, 23) << "Verdana" << 9.75 << false << "N+1";
        QTest::newRow("RCommand11") << "RCommand11" << QRect(6, 139, 106, 24) << "Verdana" << 9.75 << false << "Rallonges";
        QTest::newRow("RCommand10") << "RCommand10" << QRect(6, 167, 106, 23) << "Verdana" << 9.75 << false << "Pivots";
        QTest::newRow("result") << "result" << QRect(118, 28, 168, 162) << "Courier New" << 12.0 << false << "";
        QTest::newRow("hidelist") << "hidelist" << QRect(236, 89, 19, 4) << "Verdana" << 9.75 << false << "";
        QTest::newRow("nblettre") << "nblettre" << QRect(6, 197, 41, 21) << "Verdana" << 8.25 << false << "n";
        QTest::newRow("RCommand9") << "RCommand9" << QRect(50, 196, 61, 23) << "Verdana" << 9.75 << false << "lettres";
        QTest::newRow("RImp") << "RImp" << QRect(118, 196, 77, 23) << "Verdana" << 9.75 << false << "Imprimer";
        QTest::newRow("RCommand1") << "RCommand1" << QRect(201, 196, 85, 23) << "Verdana" << 9.75 << false << "Plus >>";
        QTest::newRow("PictureSite") << "PictureSite" << QRect(13, 222, 29, 29) << "Verdana" << 9.75 << false << "";
        QTest::newRow("nb_anag") << "nb_anag" << QRect(53, 229, 233, 20) << "Verdana" << 9.0 << true << "nb_anag";
        // This label and "nb_anag" occupy the same strip: x 56 to 286 here and 53 to 286 there,
        // with overlapping heights. Both start hidden, and after a search only the count is
        // expected to show.
        QTest::newRow("Label8") << "Label8" << QRect(56, 224, 230, 28) << "Verdana" << 8.0 << false
                                << "Recherche en cours...veuillez patienter SVP";
        QTest::newRow("Label7") << "Label7" << QRect(321, 34, 86, 18) << "Verdana" << 9.0 << true << "Nb lettres  :";
        QTest::newRow("Label5") << "Label5" << QRect(403, 34, 59, 20) << "Verdana" << 9.0 << false << "Mini";
        QTest::newRow("Combo1") << "Combo1" << QRect(432, 30, 33, 22) << "Verdana" << 9.0 << false << "2";
        QTest::newRow("Label6") << "Label6" << QRect(467, 34, 38, 17) << "Verdana" << 9.0 << false << "Maxi";
        QTest::newRow("Combo2") << "Combo2" << QRect(499, 30, 33, 22) << "Verdana" << 9.0 << false << "9";
        QTest::newRow("Label2") << "Label2" << QRect(325, 63, 147, 17) << "Verdana" << 9.0 << true << "Structure";
        QTest::newRow("Label3") << "Label3" << QRect(325, 113, 147, 17) << "Verdana" << 9.0 << true << "Lettres obligatoires";
        QTest::newRow("Label4") << "Label4" << QRect(323, 163, 147, 17) << "Verdana" << 9.0 << true << "Lettres interdites";
        QTest::newRow("PictureAide") << "PictureAide" << QRect(485, 177, 38, 35) << "Verdana" << 9.75 << false << "";
        QTest::newRow("RCommand2") << "RCommand2" << QRect(325, 221, 112, 23) << "Verdana" << 9.75 << false << "Go !";
        QTest::newRow("RCommand3") << "RCommand3" << QRect(457, 221, 72, 23) << "Verdana" << 9.75 << false << "Effacer";
        QTest::newRow("Label13") << "Label13" << QRect(293, 8, 4, 523) << "Verdana" << 9.75 << false << "";
        QTest::newRow("Line2") << "Line2" << QRect(-1, 257, 900, 4) << "Verdana" << 9.75 << false << "";
        QTest::newRow("saisie") << "saisie" << QRect(365, 375, 105, 26) << "Arial" << 12.0 << false << "";
        QTest::newRow("Button1") << "Button1" << QRect(391, 326, 61, 13) << "Verdana" << 9.75 << false << "Button1";
    }
    void controlsAtTheirPlaces()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, family);
        QFETCH(double, points);
        QFETCH(bool, bold);
        QFETCH(QString, text);
        QWidget *w = child(name);
        QVERIFY(w);
        QCOMPARE(w->geometry(), geometry);
        // This is the family the font asks for, not the one the system found for it, which
        // fontsFallBackToFreeFamilies() checks. value(0) gives an empty string when no family is
        // set, so that case fails the comparison instead of reading past the list.
        QCOMPARE(w->font().families().value(0), designFamily(family));
        // The fractional size is needed for values such as 9.75 and 8.25. A font sized in pixels
        // reports -1 here, so this also requires sizes set in points.
        QCOMPARE(w->font().pointSizeF(), points);
        QCOMPARE(w->font().bold(), bold);
        if (auto *b = qobject_cast<QPushButton *>(w))
            QCOMPARE(b->text(), text);
        else if (auto *l = qobject_cast<QLabel *>(w))
            QCOMPARE(l->text(), text);
        else if (auto *c = qobject_cast<QComboBox *>(w))
            QCOMPARE(c->currentText(), text);
    }

    // QFontInfo tells which font was really matched, where QFont only tells what was asked for.
    // The three free families must therefore be installed on the machine that runs the test.
    void fontsFallBackToFreeFamilies()
    {
        QCOMPARE(QFontInfo(child("RCommand7")->font()).family(), QStringLiteral("DejaVu Sans"));
        QCOMPARE(QFontInfo(child("SaisieCBox")->font()).family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(QFontInfo(child("result")->font()).family(), QStringLiteral("Liberation Mono"));
    }

    void letterBoxesAtTheirPlaces()
    {
        struct Array { const char *prefix; int count; int x0; int y; };
        // Boxes are 23 wide but 22 apart, so neighbours share a one-pixel border. For example
        // "_oblig_2" stands at x = 325 + 2 * 22 = 369, and the last of the six "_interdit_" boxes
        // at 326 + 5 * 22 = 436.
        for (const Array &a : {Array{"_txtNumber_", 9, 325, 79}, Array{"_oblig_", 9, 325, 129}, Array{"_interdit_", 6, 326, 180}}) {
            for (int i = 0; i < a.count; ++i) {
                auto *box = child<QLineEdit>(QLatin1String(a.prefix) + QString::number(i));
                QVERIFY(box);
                QCOMPARE(box->geometry(), QRect(a.x0 + 22 * i, a.y, 23, 23));
                QCOMPARE(box->maxLength(), 1);
                // alignment() also holds the vertical flag, so only the horizontal part is
                // compared.
                QCOMPARE(box->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
                QCOMPARE(box->palette().color(QPalette::Text), QColor(128, 0, 0));
                QVERIFY(box->text().isEmpty());
            }
        }
    }

    void startsCompactWithOnlyTheLeftBlockInView()
    {
        QCOMPARE(m_window->size(), QSize(290, 255)); // the client area; the frame comes on top
        QVERIFY(!m_window->isMaximized());
        QCOMPARE(m_window->minimumSize(), m_window->maximumSize()); // fixed size
        QVERIFY(m_window->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(!(m_window->windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Orlavi"));
        QTRY_VERIFY(!m_window->windowIcon().availableSizes().isEmpty()); // set once the window is painted
        // The rectangle starts at (0, 0) and is compared with geometries in the window's own
        // coordinates. "Label7" is out of view because it starts at x 321, beyond 290; "saisie"
        // because it starts at y 375, beyond 255.
        const QRect client = m_window->rect();
        for (const char *name : {"Label7", "Combo1", "Combo2", "_txtNumber_0", "_interdit_5", "RCommand2", "RCommand3",
                                 "PictureAide", "saisie", "Button1"})
            QVERIFY2(!client.intersects(child(QLatin1String(name))->geometry()), name);
        QVERIFY(!child("nb_anag")->isVisible());
        QVERIFY(!child("Label8")->isVisible());
        // The work list is a real control, under the visible list.
        QWidget *hidelist = child("hidelist");
        // isVisible() means shown, not unobscured: it stays true for a widget completely covered
        // by a sibling, as this one is.
        QVERIFY(hidelist->isVisible());
        QCOMPARE(hidelist->focusPolicy(), Qt::StrongFocus);
        // Qt keeps sibling widgets in stacking order in children(), the lowest first. A smaller
        // index for "hidelist" thus means that "result" is painted over it, and the geometry check
        // below makes sure that it covers it entirely.
        const QObjectList siblings = m_window->children();
        QVERIFY(siblings.indexOf(hidelist) < siblings.indexOf(child("result")));
        QVERIFY(child("result")->geometry().contains(hidelist->geometry()));
    }

    // "Anagrammes" is drawn at the top of its button, centred across it; the other captions
    // are centred both ways.
    void anagramCaptionStandsAtTheTop()
    {
        // The rows of a button's picture that hold caption pixels (darker than its frame).
        auto captionRows = [](QWidget *button) {
            // The grabbed picture is in device pixels, so on a scaled screen it has more rows than
            // the button has units. The scan works on the raw rows, and the results are divided by
            // the ratio at the end.
            const QImage picture = button->grab().toImage();
            const qreal ratio = picture.devicePixelRatio();
            int first = -1;
            int last = -1;
            // Two rows and four columns are left out at each edge to keep the frame out of the
            // scan. A pixel counts as caption when its grey value is below 100.
            for (int y = 2; y < picture.height() - 2; ++y) {
                for (int x = 4; x < picture.width() - 4; ++x) {
                    if (qGray(picture.pixel(x, y)) < 100) {
                        // The first dark row is kept once, while the last is overwritten by each
                        // later one. One dark pixel settles a row, hence the break.
                        if (first < 0)
                            first = y;
                        last = y;
                        break;
                    }
                }
            }
            // Gives the free rows above and below the caption. At ratio 1, a picture 24 high with
            // caption rows 3 to 14 gives 3 above and 24 - 1 - 14 = 9 below. If no dark pixel was
            // found, the first value is -1, which the check for a top of at least 0 turns into a
            // failure.
            return std::pair{qRound(first / ratio), qRound((picture.height() - 1 - last) / ratio)};
        };
        const auto [anagramTop, anagramBottom] = captionRows(child("RCommand7"));
        QVERIFY2(anagramTop >= 0 && anagramBottom - anagramTop >= 3,
                 qPrintable(QStringLiteral("%1 above, %2 below").arg(anagramTop).arg(anagramBottom)));
        // The second button is the control sample: its caption may be off centre by two units at
        // most, where the raised one must have at least three more below than above. The two
        // limits do not overlap, so one layout cannot satisfy both.
        const auto [checkTop, checkBottom] = captionRows(child("Rverifier"));
        QVERIFY2(qAbs(checkBottom - checkTop) <= 2, qPrintable(QStringLiteral("%1 above, %2 below").arg(checkTop).arg(checkBottom)));
        // The caption is raised by the drawing alone; its text holds no added line break or space,
        // which would also reach a screen reader.
        QCOMPARE(child<QPushButton>("RCommand7")->text(), QStringLiteral("Anagrammes"));
    }

    // Screen readers get a French name for every control: its caption or its role.
    void everyControlHasAFrenchAccessibleName_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::newRow("input") << "SaisieCBox" << "Mot ou lettres à chercher";
        QTest::newRow("button by its caption") << "RCommand7" << "Anagrammes";
        // This button shows "Plus >>", which says little when read aloud, so its name describes
        // what it does instead of repeating the caption.
        QTest::newRow("toggle by its role") << "RCommand1" << "Afficher ou cacher le panneau de structure";
        QTest::newRow("result list") << "result" << "Liste des résultats";
        // Object names count from 0 and spoken names from 1, so "_oblig_2" is box 3.
        QTest::newRow("letter box") << "_oblig_2" << "Lettre obligatoire 3";
        QTest::newRow("globe") << "PictureSite" << "Site web d'Orlavi";
    }
    void everyControlHasAFrenchAccessibleName()
    {
        QFETCH(QString, control);
        QFETCH(QString, name);
        // Asks through the accessibility interface, as a screen reader would. A widget without
        // such an interface gives an empty name and so counts as unnamed below.
        auto spoken = [](QWidget *w) {
            QAccessibleInterface *face = QAccessible::queryAccessibleInterface(w);
            return face ? face->text(QAccessible::Name) : QString();
        };
        QCOMPARE(spoken(child(control)), name);
        QStringList unnamed;
        // Direct children only, which leaves out the inner parts of compound controls, such as the
        // line edit within a combo box. Offenders are gathered first so that one failure lists
        // them all.
        for (QWidget *w : m_window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            const QString said = spoken(w);
            // A name equal to the object name counts as none. This matters for "Button1" and
            // "nb_anag", whose captions at the start are their own object names: falling back on
            // the caption is not enough for them.
            if (said.isEmpty() || said == w->objectName())
                unnamed.append(w->objectName());
        }
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1String(", "))));
    }

    void lengthListsAndFocusAfterStart()
    {
        QCOMPARE(WindowTest::focusName(), QStringLiteral("SaisieCBox"));
        const QStringList lengths = {"2", "3", "4", "5", "6", "7", "8", "9"};
        QCOMPARE(items(child<QComboBox>("Combo1")), lengths);
        QCOMPARE(items(child<QComboBox>("Combo2")), lengths);
        QCOMPARE(child<QComboBox>("Combo1")->currentText(), QStringLiteral("2"));
        QCOMPARE(child<QComboBox>("Combo2")->currentText(), QStringLiteral("9"));
        // Nine is also the longest length the two lists offer.
        QCOMPARE(child<QComboBox>("SaisieCBox")->lineEdit()->maxLength(), 9);
        QCOMPARE(child<QLineEdit>("saisie")->maxLength(), 9);
    }

    void focusComesBackWhenTheWindowIsActivatedAgain()
    {
        // The focus is moved off the input first. Qt by itself gives a reactivated window its last
        // focus widget back, so without this step the test would pass even if the window did
        // nothing to return the focus to the input.
        child("RCommand1")->setFocus();
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        QCOMPARE(WindowTest::focusName(), QStringLiteral("SaisieCBox"));
    }

    void tabVisitsEveryControlInOrder()
    {
        // The chain is a ring written out in full, beginning and ending with "saisie": 43 names,
        // so 42 presses of Tab. It includes controls outside the compact view, which means that
        // Tab reaches them even while they cannot be seen.
        QStringList expected = {"saisie", "nblettre", "Combo1", "Combo2"};
        for (int i = 0; i < 9; ++i)
            expected << QStringLiteral("_txtNumber_%1").arg(i);
        for (int i = 0; i < 9; ++i)
            expected << QStringLiteral("_oblig_%1").arg(i);
        for (int i = 0; i < 6; ++i)
            expected << QStringLiteral("_interdit_%1").arg(i);
        expected << "hidelist" << "result" << "Rverifier" << "RCommand7" << "RCommand5" << "RCommand11" << "RCommand10"
                 << "RCommand9" << "RImp" << "RCommand1" << "RCommand2" << "RCommand3" << "SaisieCBox" << "Button1"
                 << "saisie";
        child("saisie")->setFocus();
        QStringList visited = {WindowTest::focusName()};
        for (int i = 1; i < expected.size(); ++i) {
            // Each press goes to the widget that has the focus at that moment, because a key sent
            // to a fixed widget would not follow the chain.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << WindowTest::focusName();
        }
        QCOMPARE(visited, expected);
    }

    // Where the bold heading is wider than the room the panel leaves it, its letters are drawn
    // closer once the panel comes into the window, so that "Mini" does not cover its colon.
    void panelHeadingEndsBeforeMini()
    {
        auto *heading = child<QLabel>("Label7");
        QTest::mouseClick(child("RCommand1"), Qt::LeftButton);
        // Checks the premise: at the normal letter spacing the heading must be too wide, or the
        // last check would pass without any tightening. By the places listed in
        // controlsAtTheirPlaces_data(), the room is 403 - 321 = 82.
        QVERIFY(child("Label5")->x() < heading->x() + QFontMetrics(Fonts::verdana(9, true)).horizontalAdvance(heading->text()));
        const int room = child("Label5")->x() - heading->x();
        QVERIFY(QFontMetrics(heading->font()).horizontalAdvance(heading->text()) <= room);
    }

    void menuTree()
    {
        auto *bar = child<QMenuBar>("MainMenu1");
        QVERIFY(bar);
        QCOMPARE(bar->geometry().topLeft(), QPoint(0, 0));
        QCOMPARE(bar->height(), 22);
        QCOMPARE(bar->palette().color(QPalette::Window), QColor(Qt::white));
        const QList<QAction *> top = bar->actions();
        // text() keeps the "&" that marks the access key, so these comparisons fix the keys as
        // well as the wording.
        QCOMPARE(top.size(), 2);
        QCOMPARE(top.at(0)->text(), QStringLiteral("&Options"));
        QCOMPARE(top.at(1)->text(), QStringLiteral("&?"));

        auto *options = child<QMenu>("options");
        QCOMPARE(options->actions().size(), 1);
        QAction *couleur = options->actions().at(0);
        QCOMPARE(couleur->text(), QStringLiteral("&Couleur"));
        // An icon is not scaled up beyond its picture, so asking for 64 by 64 gives back the
        // picture's own size.
        QCOMPARE(couleur->icon().actualSize(QSize(64, 64)), QSize(32, 32));

        // Each letter after "&" is used once in this menu. "B&leu gris" takes L because B belongs
        // to "&Bois"; with two items on the same key, a press would only move between them instead
        // of choosing one, and accessKeysPickATheme() relies on B choosing at once.
        const QStringList themes = {"&Saumon", "&Marron", "&Bois", "&Gris", "B&leu gris"};
        const QList<QAction *> themeItems = couleur->menu()->actions();
        QCOMPARE(themeItems.size(), 5);
        for (int i = 0; i < 5; ++i) {
            // The number in the object name is also the number stored in the settings, so the
            // order of the items must not change without regard to choices already stored.
            QCOMPARE(themeItems.at(i)->objectName(), QStringLiteral("_aaa_%1").arg(i));
            QCOMPARE(themeItems.at(i)->text(), themes.at(i));
            QVERIFY(themeItems.at(i)->isCheckable());
            QVERIFY(themeItems.at(i)->shortcut().isEmpty());
            // Item 3 is the default, in force here because init() removed the stored theme.
            QCOMPARE(themeItems.at(i)->isChecked(), i == 3);
        }

        const QList<QAction *> help = child<QMenu>("inte")->actions();
        QCOMPARE(help.size(), 3);
        QCOMPARE(help.at(0)->objectName(), QStringLiteral("aide"));
        QCOMPARE(help.at(0)->text(), QStringLiteral("&Aide"));
        QCOMPARE(help.at(0)->icon().actualSize(QSize(64, 64)), QSize(25, 25));
        QVERIFY(help.at(1)->isSeparator());
        QCOMPARE(help.at(2)->objectName(), QStringLiteral("apropos"));
        QCOMPARE(help.at(2)->text(), QStringLiteral("A &propos"));
        QCOMPARE(help.at(2)->icon().actualSize(QSize(64, 64)), QSize(22, 27));
    }

    void accessKeysPickATheme()
    {
        auto *options = child<QMenu>("options");
        QTest::keyClick(m_window.get(), Qt::Key_O, Qt::AltModifier);
        // Waits while the event loop runs, since the next key is sent to this menu and it has to
        // be open to take it. The same holds for the submenu below.
        QTRY_VERIFY(options->isVisible());
        QTest::keyClick(options, Qt::Key_C);
        QMenu *couleur = child<QMenu>("couleur");
        QTRY_VERIFY(couleur->isVisible());
        QTest::keyClick(couleur, Qt::Key_B);
        QTRY_VERIFY(!couleur->isVisible());
        QVERIFY(child<QAction>("_aaa_2")->isChecked());
        QCOMPARE(m_window->palette().color(QPalette::Window), QColor(210, 180, 140));
    }

    void themes_data()
    {
        QTest::addColumn<int>("theme");
        QTest::addColumn<QColor>("window");
        QTest::addColumn<QColor>("buttons");
        QTest::addColumn<QColor>("captionBackground"); // invalid: transparent
        QTest::addColumn<QColor>("label7");
        QTest::addColumn<QColor>("label2");
        QTest::addColumn<QColor>("label4");
        QTest::addColumn<QColor>("busyAndCount");
        // An invalid colour stands for captions that paint no background. In the other three
        // themes the caption background equals the window colour.
        const QColor none;
        const QColor parchment(237, 213, 180);
        QTest::newRow("0 Saumon") << 0 << QColor(197, 135, 129) << QColor(250, 250, 210) << QColor(197, 135, 129)
                                  << QColor(Qt::white) << QColor(Qt::white) << QColor(Qt::white) << QColor(Qt::white);
        QTest::newRow("1 Marron") << 1 << QColor(124, 114, 90) << QColor(250, 250, 169) << QColor(124, 114, 90) << parchment
                                  << parchment << parchment << parchment;
        QTest::newRow("2 Bois") << 2 << QColor(210, 180, 140) << QColor(250, 250, 210) << none << QColor(105, 105, 105)
                                << QColor(105, 105, 105) << QColor(105, 105, 105) << QColor(105, 105, 105);
        // The only row in which the label colours differ from one another. A mix-up between the
        // label columns would show here and go unnoticed in the other rows.
        QTest::newRow("3 Gris") << 3 << QColor(234, 234, 234) << QColor(253, 251, 244) << none << QColor(34, 139, 34)
                                << QColor(123, 104, 238) << QColor(210, 105, 30) << QColor(139, 0, 139);
        QTest::newRow("4 Bleu gris") << 4 << QColor(134, 153, 142) << QColor(250, 250, 210) << QColor(134, 153, 142)
                                     << parchment << parchment << parchment << parchment;
    }
    void themes()
    {
        QFETCH(int, theme);
        QFETCH(QColor, window);
        QFETCH(QColor, buttons);
        QFETCH(QColor, captionBackground);
        QFETCH(QColor, label7);
        QFETCH(QColor, label2);
        QFETCH(QColor, label4);
        QFETCH(QColor, busyAndCount);

        // Triggering works without opening the menu. In the row for theme 3 the item is already
        // checked, and the trigger must neither uncheck it nor skip the storing that is checked
        // further down.
        m_window->findChild<QAction *>(QStringLiteral("_aaa_%1").arg(theme))->trigger();

        for (int i = 0; i < 5; ++i)
            QCOMPARE(m_window->findChild<QAction *>(QStringLiteral("_aaa_%1").arg(i))->isChecked(), i == theme);
        QCOMPARE(m_window->palette().color(QPalette::Window), window);
        for (const char *b : {"Rverifier", "RCommand7", "RCommand5", "RCommand11", "RCommand10", "RCommand9", "RImp",
                              "RCommand1", "RCommand2", "RCommand3"})
            QCOMPARE(child(QLatin1String(b))->palette().color(QPalette::Button), buttons);
        for (const char *c : {"Label7", "Label5", "Label6", "Label2", "Label3", "Label4"}) {
            QWidget *caption = child(QLatin1String(c));
            // The fill flag is compared in both directions, so a caption that should be
            // transparent fails if it still fills its background. Only a filled one has its colour
            // compared.
            QCOMPARE(caption->autoFillBackground(), captionBackground.isValid());
            if (captionBackground.isValid())
                QCOMPARE(caption->palette().color(QPalette::Window), captionBackground);
        }
        QCOMPARE(child("Label7")->palette().color(QPalette::WindowText), label7);
        QCOMPARE(child("Label6")->palette().color(QPalette::WindowText), label7);
        QCOMPARE(child("Label2")->palette().color(QPalette::WindowText), label2);
        QCOMPARE(child("Label4")->palette().color(QPalette::WindowText), label4);
        QCOMPARE(child("Label8")->palette().color(QPalette::WindowText), busyAndCount);
        QCOMPARE(child("nb_anag")->palette().color(QPalette::WindowText), busyAndCount);
        // What the themes leave alone.
        QCOMPARE(child("_oblig_0")->palette().color(QPalette::Text), QColor(128, 0, 0));
        QCOMPARE(child("result")->palette().color(QPalette::Text), QColor(64, 0, 0));
        QCOMPARE(child("MainMenu1")->palette().color(QPalette::Window), QColor(Qt::white));

        // Read while the window is still open, so the choice must be stored when it is made and
        // not at closing. The restart then shows that a new window takes it up.
        QCOMPARE(themeSettings().value(QStringLiteral("cdesk/asd")).toString(), QString::number(theme));
        restart(m_fixture->config());
        QVERIFY(m_window->findChild<QAction *>(QStringLiteral("_aaa_%1").arg(theme))->isChecked());
        QCOMPARE(m_window->palette().color(QPalette::Window), window);
    }

    void noStoredThemeGivesGris()
    {
        // Checks the premise that init() left nothing stored and that opening the window did not
        // write the default.
        QVERIFY(!themeSettings().contains(QStringLiteral("cdesk/asd")));
        QVERIFY(child<QAction>("_aaa_3")->isChecked());
        QCOMPARE(m_window->palette().color(QPalette::Window), QColor(234, 234, 234));
        QCOMPARE(child("Label2")->palette().color(QPalette::WindowText), QColor(123, 104, 238));
    }

    void unknownStoredThemeGivesGrisAndStays()
    {
        // The themes run from 0 to 4, so "7" matches none. The window falls back to theme 3, and
        // the last check requires it to leave the stored value alone: only a choice by the user
        // writes.
        themeSettings().setValue(QStringLiteral("cdesk/asd"), QStringLiteral("7"));
        restart(m_fixture->config());
        QVERIFY(child<QAction>("_aaa_3")->isChecked());
        QCOMPARE(m_window->palette().color(QPalette::Window), QColor(234, 234, 234));
        QCOMPARE(themeSettings().value(QStringLiteral("cdesk/asd")).toString(), QStringLiteral("7"));
    }

    // Whatever stands at the place of the settings file, the window opens at once with the
    // default theme unless a real settings file says otherwise; a theme that cannot be stored
    // is told once and stays for the session.
    void hostileSettingsFile_data()
    {
        QTest::addColumn<QString>("place"); // what stands where the settings file goes
        QTest::addColumn<int>("startTheme");
        // Whether a newly chosen theme can be written. It is separate from the start theme because
        // the immutable file can be read, giving theme 2, yet not written.
        QTest::addColumn<bool>("stored");
        QTest::newRow("settings file") << "file" << 2 << true;
        QTest::newRow("FIFO") << "fifo" << 3 << false;
        QTest::newRow("200 MB file") << "huge" << 3 << false;
        QTest::newRow("folder") << "folder" << 3 << false;
        QTest::newRow("dangling link") << "dangling" << 3 << false;
        QTest::newRow("configuration folder is a file") << "config-file" << 3 << false;
        QTest::newRow("immutable file") << "immutable" << 2 << false;
    }
    void hostileSettingsFile()
    {
        QFETCH(QString, place);
        QFETCH(int, startTheme);
        QFETCH(bool, stored);
        // The window that init() opened on the ordinary settings has to go before the settings
        // place changes under it.
        m_window.reset();
        QTemporaryDir home;
        QString config = home.filePath(QStringLiteral("config"));
        QVERIFY(QDir().mkpath(config + QStringLiteral("/Orlavi")));
        const QString file = config + QStringLiteral("/Orlavi/cpanel.ini");
        const QByteArray bois = "[cdesk]\nasd=2\n";
        auto writeFile = [&](qint64 size) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bois);
            // Size 0 keeps the 14 bytes just written, because the larger of the two sizes is
            // taken. The 200 MB file therefore begins with a valid theme 2, and its expected start
            // theme of 3 means that the content was not used.
            QVERIFY(f.resize(qMax(size, qint64(bois.size())))); // sparse: cheap to make
        };
        if (place == QLatin1String("file") || place == QLatin1String("immutable")) {
            writeFile(0);
        } else if (place == QLatin1String("fifo")) {
            // Opening a FIFO for reading normally blocks until something opens it for writing,
            // which nothing does here. A start that opened it that way would hang and not even
            // reach the time check below.
            QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
        } else if (place == QLatin1String("huge")) {
            writeFile(200LL * 1024 * 1024);
        } else if (place == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(file));
        } else if (place == QLatin1String("dangling")) {
            // The folder of the link's target is missing too, so writing through the link cannot
            // create the file either.
            QVERIFY(QFile::link(home.filePath(QStringLiteral("missing/cpanel.ini")), file));
        } else if (place == QLatin1String("config-file")) {
            // From here on the configuration path names an empty regular file, so no folder can be
            // made below it.
            config = home.filePath(QStringLiteral("not-a-folder"));
            QFile f(config);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        // Setting the flag needs privileges and a file system that supports it. The skip comes
        // before the environment is changed, so there is nothing to restore when it is taken.
        if (place == QLatin1String("immutable")
            && QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), file}) != 0)
            QSKIP("this file system or user cannot make a file immutable");
        // A failed check returns from the function at once, so the restoring is tied to the scope.
        // The guard is declared after the temporary folder and runs before it is deleted; a file
        // still immutable at that point could not be removed. The environment is put back for the
        // tests that follow.
        auto restore = qScopeGuard([&] {
            if (place == QLatin1String("immutable"))
                QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), file});
            qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_settings.path()));
        });
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));

        QElapsedTimer clock;
        clock.start();
        restart(m_fixture->config());
        // The clock covers building, showing and activating the window, so the limit is wide; it
        // is there to catch a start held up by what stands at the settings place.
        QVERIFY2(clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(child<QAction>(QStringLiteral("_aaa_%1").arg(startTheme))->isChecked());

        {
            // The catcher stands before the trigger, because caught() is read as soon as trigger()
            // returns: the box has to come up within that call.
            ModalBoxCatcher box;
            child<QAction>("_aaa_0")->trigger();
            QCOMPARE(box.caught(), !stored);
            if (!stored) {
                QCOMPARE(box.caption(), QStringLiteral("Orlavi"));
                QVERIFY2(box.text().contains(QStringLiteral("n'a pas pu être enregistré")), qPrintable(box.text()));
                QVERIFY2(box.text().contains(QStringLiteral("cpanel.ini")), qPrintable(box.text()));
            }
        }
        QCOMPARE(m_window->palette().color(QPalette::Window), QColor(197, 135, 129)); // kept for the session
        {
            ModalBoxCatcher none; // told once
            child<QAction>("_aaa_1")->trigger();
            // Gives a box that comes late the time to appear, so that the check below does not
            // pass merely for being early.
            QTest::qWait(50);
            QVERIFY(!none.caught());
        }
        QCOMPARE(m_window->palette().color(QPalette::Window), QColor(124, 114, 90));
        // Only here can a new start show the theme chosen last. The other branches check instead
        // that the failed attempts left what stood there as it was.
        if (stored) {
            restart(m_fixture->config());
            QVERIFY(child<QAction>("_aaa_1")->isChecked()); // the next start
        } else if (place == QLatin1String("huge")) {
            QCOMPARE(QFileInfo(file).size(), 200LL * 1024 * 1024); // left as it was
        } else if (place == QLatin1String("immutable")) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), bois);
        } else {
            // isFile() follows links, so for the dangling link it would turn true if the target
            // had been created. For the FIFO and the folder it would turn true if a regular file
            // had replaced them.
            QVERIFY(!QFileInfo(file).isFile());
        }
    }

    void anagramSearchFromAClick()
    {
        auto *input = child<QComboBox>("SaisieCBox");
        QTest::keyClicks(input, QStringLiteral(" chien"));
        QTest::mouseClick(child("RCommand7"), Qt::LeftButton);
        // The visible list has a header and an empty line before the words, so the first word is
        // at row 2, while the work list holds the words alone. The searched word is itself among
        // the results and is counted.
        QCOMPARE(lines(child<QListView>("result")), (QStringList{"CHIEN =", "", "CHIEN", "CHINE", "NICHE"}));
        QCOMPARE(lines(child<QListView>("hidelist")), (QStringList{"CHIEN", "CHINE", "NICHE"}));
        auto *result = child<QListView>("result");
        // The list is 162 high, and 162 / 18 = 9.
        QCOMPARE(result->visualRect(result->model()->index(2, 0)).height(), 18); // nine lines in view
        QVERIFY(child("nb_anag")->isVisible());
        QCOMPARE(child<QLabel>("nb_anag")->text(), QStringLiteral("3 anagrammes"));
        QVERIFY(!child("Label8")->isVisible());
        QCOMPARE(input->currentText(), QStringLiteral("chien")); // cleaned
        QCOMPARE(items(input), QStringList{" chien"});          // recorded as typed, before the search

        // A theme change leaves the result alone.
        child<QAction>("_aaa_0")->trigger();
        QCOMPARE(lines(child<QListView>("result")).size(), 5);
        QCOMPARE(child<QLabel>("nb_anag")->text(), QStringLiteral("3 anagrammes"));
    }

    void pickedLineGoesBackToTheInput()
    {
        auto *input = child<QComboBox>("SaisieCBox");
        QTest::keyClicks(input, QStringLiteral("niche"));
        QTest::mouseClick(child("RCommand7"), Qt::LeftButton);
        auto *result = child<QListView>("result");
        // The rows are 0 "NICHE =", 1 empty, 2 CHIEN, 3 CHINE, 4 NICHE. Picking a line only fills
        // the input and starts no new search, so these row numbers hold for all the clicks below.
        const QModelIndex chine = result->model()->index(3, 0);
        QCOMPARE(chine.data().toString(), QStringLiteral("CHINE"));
        // The click goes to the viewport because visualRect() gives viewport coordinates and that
        // inner widget receives the mouse events.
        QTest::mouseClick(result->viewport(), Qt::LeftButton, {}, result->visualRect(chine).center());
        QCOMPARE(input->currentText(), QStringLiteral("chine"));
        // A picked word goes into the input in lower case and to the head of the history, above
        // the typed one.
        QCOMPARE(items(input), (QStringList{"chine", "niche"}));
        // The header gives the word before its "=".
        QTest::mouseClick(result->viewport(), Qt::LeftButton, {}, result->visualRect(result->model()->index(0, 0)).center());
        QCOMPARE(input->currentText(), QStringLiteral("niche"));
        // "niche" now stands twice: a word is left out only when it already heads the history, not
        // when it occurs further down. The next click picks it again and the count stays at 3.
        QCOMPARE(items(input), (QStringList{"niche", "chine", "niche"}));
        // Picking the word that heads the history adds nothing.
        QTest::mouseClick(result->viewport(), Qt::LeftButton, {}, result->visualRect(result->model()->index(4, 0)).center());
        QCOMPARE(input->currentText(), QStringLiteral("niche"));
        QCOMPARE(input->count(), 3);
        // A line without letters empties the input and adds nothing.
        const QModelIndex blank = result->model()->index(1, 0);
        QTest::mouseClick(result->viewport(), Qt::LeftButton, {}, result->visualRect(blank).center());
        QVERIFY(input->currentText().isEmpty());
        QCOMPARE(input->count(), 3);
    }

    void storeFailureDuringASearchIsToldAndTheWindowGoesOn()
    {
        // The test deletes its store file, so it uses a store of its own; the shared one is still
        // needed by the other tests.
        FixtureStore vanishing(fixtureWords);
        restart(vanishing.config());
        // Removed only after the window has started, so that the startup check passes and the
        // search is the first to find the file missing.
        QVERIFY(QFile::remove(vanishing.path()));

        QTest::keyClicks(child("SaisieCBox"), QStringLiteral("chien"));
        ModalBoxCatcher box;
        QTest::mouseClick(child("RCommand7"), Qt::LeftButton);
        QVERIFY(box.caught());
        QCOMPARE(box.caption(), QStringLiteral("Orlavi"));
        QVERIFY2(box.text().contains(QStringLiteral("introuvable")), qPrintable(box.text()));
        QCOMPARE(box.buttons(), QStringList{"OK"});
        // The busy label must be gone after a failed search too, not just after one that ends
        // normally.
        QVERIFY(!child("Label8")->isVisible());
        // The focus may come back only when later events are handled, hence the wait.
        QTRY_COMPARE(WindowTest::focusName(), QStringLiteral("SaisieCBox"));

        // The window goes on working.
        QTest::mouseClick(child("RCommand1"), Qt::LeftButton);
        // The panel opens to 543, from 290 at the start.
        QCOMPARE(m_window->width(), 543);
    }

    void failedStartupCheckIsToldAndTheWindowOpens()
    {
        m_window.reset();
        QTemporaryDir empty;
        ModalBoxCatcher box;
        // Built by hand rather than through restart(), which requires the window to become active,
        // while here a modal box comes up in front of it. The catcher is already in place, and the
        // empty folder gives the startup check no store to find.
        m_window = std::make_unique<MainWindow>(StoreConfig::inDirectory(empty.path()));
        m_window->show();
        // The box may come up after show() has returned, so it is waited for, unlike the boxes
        // above that appear within a trigger or a click.
        QVERIFY(box.wait());
        QCOMPARE(box.caption(), QStringLiteral("Orlavi"));
        QVERIFY2(box.text().contains(QStringLiteral("dictionnaire")), qPrintable(box.text()));
        QVERIFY2(box.text().contains(empty.path()), qPrintable(box.text()));
        // What happens next: the searches report the problem.
        QVERIFY2(box.text().contains(QStringLiteral("chaque recherche signalera ce problème")), qPrintable(box.text()));
        QVERIFY(m_window->isVisible());
        QCOMPARE(m_window->size(), QSize(290, 255));
        QTRY_COMPARE(WindowTest::focusName(), QStringLiteral("SaisieCBox"));
    }
};

// Creates a QApplication, which the widgets, fonts and focus used here need. The include after it
// brings in the meta-object code, which has to be compiled with this file because the class is
// declared in it and not in a header.
QTEST_MAIN(TestWindow)
#include "test_window.moc"
