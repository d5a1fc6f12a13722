// The input controls of the main window driven from the keyboard and the mouse: the letter
// boxes, the input history, the N+1 caption and the letter-count box, the panel toggle and
// the clearing.
#include "app/MainWindow.h"
#include "search/InputRules.h"
#include "tests/support/FixtureStore.h"
#include "tests/support/WindowTestSupport.h"

#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QtTest>
#include <memory>
#include <optional>

using WindowTest::lines;
using WindowTest::items;

// Plays a user at the keyboard and mouse of the main window and checks what each control then
// shows and where the focus goes. One small store, built in initTestCase(), serves the whole run,
// while init() and cleanup() give each test a window of its own, so boxes, history and layout
// start afresh. Focus is part of the behaviour under test: a filled letter box passes it on, and
// the input records its text on losing it. The order of setFocus(), typing and clicking in a test
// therefore matters.
class TestWindowInputs : public QObject
{
    Q_OBJECT

    QTemporaryDir m_settings;
    // Optional so that it can be built in initTestCase(), after the settings have been redirected,
    // and not together with the test object.
    std::optional<FixtureStore> m_fixture;
    std::unique_ptr<MainWindow> m_window;

    template <class T = QWidget>
    T *child(const QString &name) const
    {
        return m_window->findChild<T *>(name);
    }
    QLineEdit *box(const QString &name) const { return child<QLineEdit>(name); }

    // Types into whatever has the focus, as the user does.
    static void keyToFocus(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // The focus widget is looked up again at each call, so two keys in a row land in two boxes
        // when the first key moves the focus on.
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }

    // Joins the texts of the letter boxes with a bar after each one, so an empty box still leaves
    // its mark and a letter in the wrong box changes the result.
    QString allBoxes() const
    {
        QString texts;
        for (const char *prefix : {"_txtNumber_", "_oblig_", "_interdit_"}) {
            // The second character of the prefix tells the groups apart: "_interdit_" has 6 boxes,
            // the two others 9 each, 24 in all.
            for (int i = 0; i < (prefix[1] == 'i' ? 6 : 9); ++i)
                texts += box(QLatin1String(prefix) + QString::number(i))->text() + QLatin1Char('|');
        }
        return texts;
    }

private slots:
    void initTestCase()
    {
        // Set before the first window is built, so that text formatted with the default locale
        // does not depend on the machine.
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        WindowTest::useTemporarySettings(m_settings.path());
        // The expected results rest on these words: CHIEN and CHINE begin with CH, and four of the
        // six contain an E.
        m_fixture.emplace(QStringList{"AI", "CHIEN", "CHINE", "NICHE", "MAISON", "PIERRE"});
    }

    void init()
    {
        m_window = std::make_unique<MainWindow>(m_fixture->config());
        QVERIFY(WindowTest::showActive(*m_window));
    }

    void cleanup()
    {
        m_window.reset();
    }

    void lettersBecomeCapitalsAndTheFocusMovesOn()
    {
        box("_txtNumber_0")->setFocus();
        keyToFocus(Qt::Key_Q);
        // Goes to box 1, because the Q has already moved the focus there.
        keyToFocus(Qt::Key_U, Qt::ShiftModifier);
        QCOMPARE(box("_txtNumber_0")->text(), QStringLiteral("Q"));
        QCOMPARE(box("_txtNumber_1")->text(), QStringLiteral("U"));
        QCOMPARE(WindowTest::focusName(), QStringLiteral("_txtNumber_2"));
        QVERIFY(box("_txtNumber_2")->text().isEmpty()); // the box receiving the focus gets nothing

        // The letter a box already holds changes nothing: the focus stays.
        box("_txtNumber_1")->setFocus();
        // Box 1 holds a U already. Nothing changes in it, so nothing passes the focus on.
        keyToFocus(Qt::Key_U);
        QCOMPARE(WindowTest::focusName(), QStringLiteral("_txtNumber_1"));
        // Another letter replaces it.
        keyToFocus(Qt::Key_A, Qt::AltModifier);
        QCOMPARE(box("_txtNumber_1")->text(), QStringLiteral("A"));
        QCOMPARE(WindowTest::focusName(), QStringLiteral("_txtNumber_2"));
    }

    void lastBoxSendsTheFocusBackToTheFirst_data()
    {
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("first");
        QTest::newRow("structure") << "_txtNumber_8" << "_txtNumber_0";
        QTest::newRow("required") << "_oblig_8" << "_oblig_0";
        // This group ends at index 5, the two others at 8.
        QTest::newRow("forbidden") << "_interdit_5" << "_interdit_0";
    }
    void lastBoxSendsTheFocusBackToTheFirst()
    {
        QFETCH(QString, last);
        QFETCH(QString, first);
        box(last)->setFocus();
        keyToFocus(Qt::Key_Z);
        QCOMPARE(box(last)->text(), QStringLiteral("Z"));
        // The focus wraps within its own group and does not run on into the next one.
        QCOMPARE(WindowTest::focusName(), first);
        QVERIFY(box(first)->text().isEmpty());
    }

    void keysGiveTheirCharacter_data()
    {
        // Key and modifiers travel as plain integers and are cast back to their Qt types when the
        // key is sent.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::newRow("Ctrl+V gives V") << "_oblig_3" << int(Qt::Key_V) << int(Qt::ControlModifier) << "V";
        QTest::newRow("Ctrl+X gives X") << "_txtNumber_3" << int(Qt::Key_X) << int(Qt::ControlModifier) << "X";
        QTest::newRow("keypad multiply in a structure box") << "_txtNumber_3" << int(Qt::Key_Asterisk)
                                                            << int(Qt::KeypadModifier) << "*";
        QTest::newRow("keypad multiply in a required box") << "_oblig_3" << int(Qt::Key_Asterisk) << int(Qt::KeypadModifier)
                                                           << "*";
        // The same comma becomes a question mark in a structure box but stays a comma in a
        // forbidden one, as a later row shows.
        QTest::newRow("comma in a structure box") << "_txtNumber_3" << int(Qt::Key_Comma) << 0 << "?";
        QTest::newRow("Shift+comma (French ?) in a structure box") << "_txtNumber_3" << int(Qt::Key_Question)
                                                                   << int(Qt::ShiftModifier) << "?";
        QTest::newRow("comma in a forbidden box") << "_interdit_3" << int(Qt::Key_Comma) << 0 << ",";
        QTest::newRow("digit stays as typed") << "_interdit_3" << int(Qt::Key_7) << 0 << "7";
    }
    void keysGiveTheirCharacter()
    {
        QFETCH(QString, name);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        // Makes a paste visible: if Ctrl+V still pasted, the box would show text from the
        // clipboard instead of the V.
        QGuiApplication::clipboard()->setText(QStringLiteral("PAS"));
        box(name)->setFocus();
        QTest::keyClick(box(name), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(box(name)->text(), text);
        QString next = name;
        // Works out the box that should have the focus next. The rows all use box 3, so "_oblig_3"
        // loses its last character and becomes "_oblig_4".
        next.chop(1);
        QCOMPARE(WindowTest::focusName(), next + QLatin1Char('4'));
    }

    void enterInALetterBoxRunsTheStructureSearch()
    {
        // C, H and a star ask for the words that begin with CH, which leaves CHIEN and CHINE out
        // of the six.
        for (auto [name, letter] : {std::pair{"_txtNumber_0", "C"}, std::pair{"_txtNumber_1", "H"}, std::pair{"_txtNumber_2", "*"}})
            box(QLatin1String(name))->setText(QLatin1String(letter));
        // The search is started from a box of another group than the ones filled in, so Enter need
        // not be pressed in a structure box.
        box("_interdit_0")->setFocus();
        keyToFocus(Qt::Key_Return);
        QCOMPARE(lines(child<QListView>("result")), (QStringList{"CHIEN", "CHINE"}));
        QCOMPARE(child<QLabel>("nb_anag")->text(), QStringLiteral("2 mots"));
        QVERIFY(!child("Label8")->isVisible());
        // Enter starts the search and is not itself taken as the box's character.
        QVERIFY(box("_interdit_0")->text().isEmpty());
    }

    void requiredLettersAloneWriteTheStarIntoTheFirstBox()
    {
        box("_oblig_0")->setText(QStringLiteral("E"));
        // Text set by the program moves the focus just as a typed letter does.
        QCOMPARE(WindowTest::focusName(), QStringLiteral("_oblig_1"));
        // Qt reports the keypad's Enter as a key distinct from Return; the test above covers the
        // other one.
        QTest::keyClick(box("_oblig_1"), Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(box("_txtNumber_0")->text(), QStringLiteral("*"));
        // Writing the star into box 0 counts as filling it, so the focus passes to box 1.
        QCOMPARE(WindowTest::focusName(), QStringLiteral("_txtNumber_1"));
        // The words with an E; AI and MAISON have none.
        QCOMPARE(lines(child<QListView>("result")), (QStringList{"CHIEN", "CHINE", "NICHE", "PIERRE"}));
        QCOMPARE(child<QLabel>("nb_anag")->text(), QStringLiteral("4 mots"));
        // The button runs the same search; the star now stands as if typed.
        QTest::mouseClick(child("RCommand2"), Qt::LeftButton);
        QCOMPARE(lines(child<QListView>("result")).size(), 4);
    }

    void emptiedBoxSendsTheFocusToTheBoxRecordedLast()
    {
        QLineEdit *box3 = box("_txtNumber_3");
        box3->setText(QStringLiteral("A"));
        // Setting the A sent the focus on to the next box. The click comes back to box 3 and makes
        // it the one recorded last.
        QTest::mouseClick(box3, Qt::LeftButton);
        // Puts the cursor after the letter, so that Backspace has something to remove.
        QTest::keyClick(box3, Qt::Key_End);
        QTest::keyClick(box3, Qt::Key_Backspace);
        QVERIFY(box3->text().isEmpty());
        QCOMPARE(WindowTest::focusName(), QStringLiteral("_txtNumber_3"));

        // Box 5 reached with Tab, without a click: the focus goes to the box recorded last.
        box("_txtNumber_5")->setText(QStringLiteral("B"));
        // Setting the B recorded box 6. Starting from box 4, Tab then reaches box 5 without
        // recording it, which a click would have done.
        box("_txtNumber_4")->setFocus();
        keyToFocus(Qt::Key_Tab);
        QCOMPARE(WindowTest::focusName(), QStringLiteral("_txtNumber_5"));
        keyToFocus(Qt::Key_Delete);
        // Between them the two keys empty the box wherever the cursor stands: Delete takes the
        // letter after it, Backspace the one before it.
        keyToFocus(Qt::Key_Backspace);
        QVERIFY(box("_txtNumber_5")->text().isEmpty());
        QCOMPARE(WindowTest::focusName(), QStringLiteral("_txtNumber_6")); // recorded when B was set
    }

    void historyRecordsTheInputWhenItLosesTheFocus()
    {
        auto *input = child<QComboBox>("SaisieCBox");
        QWidget *anagrams = child("RCommand7");
        // The input needs the focus first, because it is the click on the button that takes it
        // away and so records the word.
        auto searchFor = [&](const QString &word) {
            input->setFocus();
            input->setEditText(word);
            QTest::mouseClick(anagrams, Qt::LeftButton);
        };
        searchFor(QStringLiteral("maison"));
        QCOMPARE(items(input), QStringList{"maison"});
        searchFor(QStringLiteral("maison"));
        QCOMPARE(items(input), QStringList{"maison"});
        searchFor(QStringLiteral("pierre"));
        searchFor(QStringLiteral("maison"));
        // A word equal to the one recorded just before is not entered twice, but "maison" is
        // entered again once "pierre" has come between.
        QCOMPARE(items(input), (QStringList{"maison", "pierre", "maison"}));
        // An empty input is not recorded.
        searchFor(QString());
        QCOMPARE(input->count(), 3);
    }

    void inputLengthDrivesTheN1CaptionAndTheLetterCount_data()
    {
        QTest::addColumn<QString>("source"); // the control typed into
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QStringList>("list");
        // Six letters give the caption " 6 + 1" and the lengths from 5 down to 2, with the largest
        // one shown.
        QTest::newRow("maison") << "SaisieCBox" << "maison" << " 6 + 1" << "5" << QStringList{"5", "4", "3", "2"};
        QTest::newRow("four letters") << "SaisieCBox" << "abri" << " 4 + 1" << "3" << QStringList{"3", "2"};
        // With three letters only the length 2 is left: it is shown, with a leading space, while
        // the list stays empty. With two letters there is no shorter length to offer and the box
        // shows "n".
        QTest::newRow("three letters") << "SaisieCBox" << "abc" << " 3 + 1" << " 2" << QStringList{};
        QTest::newRow("two letters") << "SaisieCBox" << "ab" << " 2 + 1" << "n" << QStringList{};
        QTest::newRow("nine") << "SaisieCBox" << "abcdefghi" << " 9 + 1" << "8"
                              << QStringList{"8", "7", "6", "5", "4", "3", "2"};
        // The letter count is then checked against the input field, which is empty.
        QTest::newRow("the hidden text box too") << "saisie" << "maison" << " 6 + 1" << "n" << QStringList{"5", "4", "3", "2"};
    }
    void inputLengthDrivesTheN1CaptionAndTheLetterCount()
    {
        QFETCH(QString, source);
        QFETCH(QString, typed);
        QFETCH(QString, caption);
        QFETCH(QString, count);
        QFETCH(QStringList, list);
        QWidget *target = child(source);
        target->setFocus();
        QTest::keyClicks(target, typed);
        auto *n1 = child<QPushButton>("RCommand5");
        auto *nblettre = child<QComboBox>("nblettre");
        QCOMPARE(n1->text(), caption);
        QCOMPARE(nblettre->currentText(), count);
        QCOMPARE(items(nblettre), list);
        // Only the visible field is emptied here; its caption and count must then return to their
        // neutral texts.
        if (source == QLatin1String("SaisieCBox")) {
            child<QComboBox>("SaisieCBox")->setEditText(QString());
            QCOMPARE(n1->text(), QStringLiteral("N + 1"));
            QCOMPARE(nblettre->currentText(), QStringLiteral("n"));
        }
    }

    // The field holds 9 UTF-16 units: a character of two that the cut would split is dropped whole.
    void inputFieldNeverKeepsHalfACharacter_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("kept");
        // Eight letters and a character of two units make 10. A cut at 9 would keep half of the
        // last character, so 8 units remain.
        QTest::newRow("a character of two at the ninth place") << QString::fromUtf8("abcdefgh\U0001F600") << "abcdefgh";
        // Seven letters and two units fill the 9 places exactly; the x would be the tenth and is
        // cut off.
        QTest::newRow("a character of two that fits") << QString::fromUtf8("abcdefg\U0001F600x") << QString::fromUtf8("abcdefg\U0001F600");
        // Ten units again: the cut falls inside the fifth character, so four are kept, which is 8
        // units.
        QTest::newRow("five characters of two") << QString::fromUtf8("\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600")
                                                << QString::fromUtf8("\U0001F600\U0001F600\U0001F600\U0001F600");
        QTest::newRow("nine letters") << "abcdefghij" << "abcdefghi";
    }
    void inputFieldNeverKeepsHalfACharacter()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, kept);
        auto *input = child<QComboBox>("SaisieCBox");
        input->setFocus();
        input->lineEdit()->insert(pasted); // as a paste: the field's length applies
        QCOMPARE(input->currentText(), kept);
        // size() counts UTF-16 units, so four characters of two give the caption for 8 and not for
        // 4.
        QCOMPARE(child<QPushButton>("RCommand5")->text(), InputRules::n1Caption(int(kept.size())));
    }

    void letterCountStaysWithinTheInput_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("too large") << "7" << "5";
        QTest::newRow("below 2") << "1" << "n";
        QTest::newRow("a letter") << "x" << "n";
        QTest::newRow("in range") << "3" << "3";
        // The leading number is what counts: 3 is in range, so the letter after it is left
        // standing.
        QTest::newRow("in range with a tail") << "3x" << "3x";
    }
    void letterCountStaysWithinTheInput()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        // Must come before the typing, as the limits follow from the input: six letters allow 2 to
        // 5. A 7 is therefore brought down to 5, and a 1 becomes "n".
        child<QComboBox>("SaisieCBox")->setEditText(QStringLiteral("maison"));
        auto *nblettre = child<QComboBox>("nblettre");
        nblettre->setFocus();
        // Setting the word has already put a 5 in the box; selecting it makes the typed text
        // replace it instead of following it.
        nblettre->lineEdit()->selectAll();
        QTest::keyClicks(nblettre, typed);
        QCOMPARE(nblettre->currentText(), shown);
    }

    void toggleCyclesThroughTheThreeLayouts()
    {
        auto *toggle = child<QPushButton>("RCommand1");
        struct Layout
        {
            QSize client; // the frame comes on top, whatever it is
            const char *caption;
            const char *focus;
            // Places of four controls spread over the panel, enough to show that it moves as one
            // block.
            QPoint label7, txt0, interdit5, go;
        };
        const QPoint compactLabel7 = child("Label7")->pos(); // built place, left alone
        const Layout wide{{543, 255}, "Moins <<", "_txtNumber_0", {328, 35}, {332, 80}, {442, 181}, {332, 222}};
        // Each place of the panel differs from the wide layout by the same step, 288 to the left
        // and 244 down: Label7 goes from (328,35) to (40,279).
        const Layout tall{{291, 497}, "Moins <<", "_txtNumber_0", {40, 279}, {44, 324}, {154, 425}, {44, 466}};
        // Going back to compact does not move the panel. It keeps its tall places, from y 279
        // down, and is out of view because the client area is only 255 high.
        const Layout compact{{290, 255}, "Plus >>", "SaisieCBox", tall.label7, tall.txt0, tall.interdit5, tall.go};

        QCOMPARE(m_window->size(), QSize(290, 255));
        QCOMPARE(toggle->text(), QStringLiteral("Plus >>"));
        QCOMPARE(child("Label7")->pos(), compactLabel7);
        // The window starts compact and each round clicks before it checks, so this order must be
        // the order of the toggle.
        for (const Layout &expected : {wide, tall, compact}) {
            QTest::mouseClick(toggle, Qt::LeftButton);
            QCOMPARE(m_window->size(), expected.client);
            QCOMPARE(m_window->minimumSize(), m_window->maximumSize()); // not resizable
            QCOMPARE(toggle->text(), QLatin1String(expected.caption));
            QCOMPARE(WindowTest::focusName(), QLatin1String(expected.focus));
            QCOMPARE(child("Label7")->pos(), expected.label7);
            QCOMPARE(child("_txtNumber_0")->pos(), expected.txt0);
            QCOMPARE(child("_interdit_5")->pos(), expected.interdit5);
            QCOMPARE(child("RCommand2")->pos(), expected.go);
            QCOMPARE(child("_interdit_5")->size(), QSize(23, 23)); // only places change
        }
        // The separators never move.
        QCOMPARE(child("Label13")->pos(), QPoint(293, 8));
        // Their places alone decide when they show: x 293 lies beyond the widths 290 and 291 but
        // inside 543, and y 257 lies below the height 255 but inside 497.
        QCOMPARE(child("Line2")->pos(), QPoint(-1, 257));
    }

    // In each layout the client area holds the left block whole and the panel when it is in
    // view, and leaves out the separator that the layout does not uncover.
    void everyLayoutShowsItsControlsAndHidesTheSeparators()
    {
        struct Layout
        {
            const char *name;
            QStringList inside;
            QStringList outside;
        };
        const QStringList leftBlock = {"SaisieCBox", "RCommand7", "result", "nblettre", "RCommand9", "RImp",
                                       "RCommand1", "PictureSite", "nb_anag", "Label8"};
        const QStringList panel = {"Label7", "Combo2", "_txtNumber_8", "_oblig_8", "_interdit_5", "PictureAide",
                                   "RCommand2", "RCommand3"};
        // "saisie" and "Button1" are in the outside list of all three layouts: they are controls
        // that the user is not meant to reach.
        const Layout compact{"compact", leftBlock, QStringList{"Label13", "Line2", "saisie", "Button1"} + panel};
        const Layout wide{"wide", leftBlock + panel + QStringList{"Label13"}, {"Line2", "saisie", "Button1"}};
        const Layout tall{"tall", leftBlock + panel + QStringList{"Line2"}, {"Label13", "saisie", "Button1"}};
        const QRect menu = child("MainMenu1")->geometry();
        for (const Layout &layout : {compact, wide, tall, compact}) {
            // Read again in each round, since the toggle changes the size. The geometries compared
            // with it are relative to the parent, so the controls named must be direct children of
            // the window.
            const QRect client = m_window->rect();
            for (const QString &name : layout.inside) {
                const QRect place = child(name)->geometry();
                // A separator may be longer than the client area, so only the part below the menu
                // and inside the window is tested; other controls must fit whole.
                const QRect shown = name == QLatin1String("Label13") || name == QLatin1String("Line2")
                                        ? place.intersected(client.adjusted(0, menu.height(), 0, 0)) // a length of it
                                        : place;
                // The test for emptiness catches a separator with no part in view.
                QVERIFY2(!shown.isEmpty() && client.contains(shown), qPrintable(name + QLatin1Char(' ') + layout.name));
            }
            for (const QString &name : layout.outside)
                QVERIFY2(!client.intersects(child(name)->geometry()), qPrintable(name + QLatin1Char(' ') + layout.name));
            // Clicked after the checks, so the list of layouts begins with the one the window
            // opens in. Its fourth entry verifies compact once more after a full cycle.
            QTest::mouseClick(child("RCommand1"), Qt::LeftButton);
        }
        // The separators stand between the blocks they part.
        QVERIFY(child("Label13")->geometry().left() > child("result")->geometry().right());
        QVERIFY(child("Line2")->geometry().top() > child("Label8")->geometry().bottom());
    }

    void clearingEmptiesTheResultsAndEveryBox()
    {
        auto *input = child<QComboBox>("SaisieCBox");
        input->setEditText(QStringLiteral("chien"));
        QTest::mouseClick(child("RCommand7"), Qt::LeftButton);
        // Taken after the search, so that a word recorded by the search is on both sides of the
        // later comparison.
        const QStringList history = items(input);
        for (QLineEdit *b : m_window->findChildren<QLineEdit *>()) {
            // The search also returns line edits inside other controls, such as the one of the
            // input; a maximum length of 1 picks out the letter boxes.
            if (b->maxLength() == 1)
                b->setText(QStringLiteral("E"));
        }
        QVERIFY(child("nb_anag")->isVisible());

        QTest::mouseClick(child("RCommand3"), Qt::LeftButton);
        // Nine, nine and six empty boxes leave 24 bars and nothing else.
        QCOMPARE(allBoxes(), QString(24, QLatin1Char('|')));
        QCOMPARE(child<QListView>("result")->model()->rowCount(), 0);
        QCOMPARE(child<QListView>("hidelist")->model()->rowCount(), 0);
        QVERIFY(child<QLabel>("nb_anag")->text().isEmpty());
        QVERIFY(child("nb_anag")->isVisible()); // its visibility does not change
        QCOMPARE(WindowTest::focusName(), QStringLiteral("_txtNumber_0"));
        QCOMPARE(input->currentText(), QStringLiteral("chien"));
        // Clearing spares the input and its history; it concerns the results and the letter boxes.
        QCOMPARE(items(input), history);

        // With nothing to clear, only the focus changes.
        child("RCommand1")->setFocus();
        // The focus was put on another button just before, so finding it in the first box proves
        // that this click moved it.
        QTest::mouseClick(child("RCommand3"), Qt::LeftButton);
        QCOMPARE(allBoxes(), QString(24, QLatin1Char('|')));
        QCOMPARE(WindowTest::focusName(), QStringLiteral("_txtNumber_0"));
    }
};

// QtTest runs the private slots as tests in the order of declaration, and a slot whose name ends
// in _data fills the rows for the test it is named after.
QTEST_MAIN(TestWindowInputs)
#include "test_window_inputs.moc"
