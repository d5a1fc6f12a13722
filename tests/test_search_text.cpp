// The small text rules every search applies to what was typed: accents folded, capitals one
// character at a time, numbers read from their leading part.
#include "search/SearchOutcome.h"
#include "search/SearchText.h"

#include <QtTest>

// Qt Test runs each slot that has a companion ending in _data once per row of the table the
// companion fills. A row must stream its values in the order and types of the addColumn calls, and
// the test slot fetches them by those same names and types.
class TestSearchText : public QObject
{
    Q_OBJECT

private slots:
    void foldings_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("letters"); // what the searches read, in capitals
        QTest::newRow("a with grave, circumflex, diaeresis") << "\u00e0\u00e2\u00e4" << "AAA";
        QTest::newRow("e with acute, grave, circumflex, diaeresis") << "\u00e9\u00e8\u00ea\u00eb" << "EEEE";
        QTest::newRow("i with circumflex, diaeresis") << "\u00ee\u00ef" << "II";
        QTest::newRow("o with circumflex, diaeresis") << "\u00f4\u00f6" << "OO";
        QTest::newRow("u with grave, circumflex, diaeresis") << "\u00f9\u00fb\u00fc" << "UUU";
        QTest::newRow("y with diaeresis, small and capital") << "\u00ff\u0178" << "YY";
        QTest::newRow("c with cedilla, small and capital") << "\u00e7\u00c7" << "CC";
        QTest::newRow("capitals with accents") << "\u00c0\u00c9\u00c8\u00ce\u00d4\u00d9" << "AEEIOU";
        QTest::newRow("oe ligature") << "c\u0153ur" << "COEUR";
        QTest::newRow("capital OE ligature") << "\u0152IL" << "OEIL";
        QTest::newRow("ae ligature, small and capital") << "\u00e6\u00c6" << "AEAE";
        // Folding can lengthen a text: the ligature is one character typed and two letters read,
        // so 9 becomes 10. A position in the typed text is therefore not a position in the folded
        // one.
        QTest::newRow("nine characters with oe give ten letters") << "man\u0153uvrer" << "MANOEUVRER";
        // Folding can shorten too: five characters typed, with U+0301 after each e, give three
        // letters.
        QTest::newRow("an accent typed apart from its letter") << "e\u0301te\u0301" << "ETE";
        // Full Unicode capitals would turn this into SS, two characters, so it is left as it is.
        QTest::newRow("sharp s stays one character") << "\u00df" << "\u00df";
        QTest::newRow("dotless i is one capital") << "\u0131" << "I";
        QTest::newRow("jokers, digits and signs stay") << "a?*%_1-" << "A?*%_1-";
        // These get their capitals but no plain base letter: the first becomes U+00D8, not O.
        QTest::newRow("other letters stay as they are") << "\u00f8\u00f0\u03b1" << "\u00d8\u00d0\u0391";
        // Both are surrogate pairs, so capitals have to be found by whole code point: U+1F600 has
        // none, U+10428 becomes U+10400.
        QTest::newRow("a character outside the first plane stays") << "\U0001F600\U00010428" << "\U0001F600\U00010400";
        // Built from a QChar because a literal may not name a surrogate. The letter after it must
        // still be read and capitalised.
        QTest::newRow("a lone surrogate stays") << QString(QChar(0xD800)) + "a" << QString(QChar(0xD800)) + "A";
    }
    void foldings()
    {
        QFETCH(QString, typed);
        QFETCH(QString, letters);
        QCOMPARE(SearchText::searchLetters(typed), letters);
    }

    // Each row holds a character whose full Unicode capital is longer than itself, such as the fi
    // ligature, which would become FI.
    void capitalsNeverChangeALength_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("sharp s") << "stra\u00dfe";
        QTest::newRow("ligature fi") << "\ufb01n";
        QTest::newRow("n preceded by apostrophe") << "\u0149";
        QTest::newRow("nine characters with sharp s") << "abcdefgh\u00df";
    }
    void capitalsNeverChangeALength()
    {
        QFETCH(QString, text);
        QCOMPARE(SearchText::capitals(text).size(), text.size());
        // True of these rows only; a text with an oe ligature does grow in searchLetters.
        QCOMPARE(SearchText::searchLetters(text).size(), text.size());
    }

    void searchesReadTheFoldedTextAndKeepTheTyped()
    {
        // The apostrophe becomes a space and the outer spaces go, leaving five characters, which
        // passes the minimum of 2.
        const SearchOutcome outcome = SearchOutcome::afterCleaning(QStringLiteral(" l'\u00e9t\u00e9 "), 2);
        QCOMPARE(outcome.cleaned, QString("l \u00e9t\u00e9"));
        QCOMPARE(outcome.text, QString("l ete")); // the letter case typed: the word check sends it so
        QVERIFY(outcome.ran);
        // Too short is judged on what the search reads: a letter and its separate accent are one letter.
        QVERIFY(!SearchOutcome::afterCleaning(QStringLiteral("e\u0301"), 2).ran);
        // The reverse case: one character typed is read as two letters, which is enough.
        QVERIFY(SearchOutcome::afterCleaning(QStringLiteral("\u0153"), 2).ran);
    }

    // Plain ASCII takes a shorter way than the rest: the same cleaning either way.
    void cleaning_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("cleaned");
        QTest::newRow("plain letters") << "chien" << "chien";
        QTest::newRow("outer spaces") << "  chien " << "chien";
        QTest::newRow("inner spaces stay") << "ch ien" << "ch ien";
        QTest::newRow("apostrophes become spaces, then trimmed") << "'l'arbre'" << "l arbre";
        QTest::newRow("spaces only") << "   " << "";
        QTest::newRow("empty") << "" << "";
        // Only the space character is trimmed, so QString::trimmed(), which also removes tabs,
        // could not replace this cleaning.
        QTest::newRow("a tab is no space") << "\tchien" << "\tchien";
        // The one row outside ASCII, so the one that takes the longer way; it needs both the
        // trimming and the composing.
        QTest::newRow("an accent apart is composed") << " e\u0301te\u0301 " << "\u00e9t\u00e9";
    }
    void cleaning()
    {
        QFETCH(QString, typed);
        QFETCH(QString, cleaned);
        QCOMPARE(SearchText::clean(typed), cleaned);
        // Holds because no row has a character with a longer capital. A row with a sharp s would
        // fail here, since toUpper() gives SS and capitals keeps the length.
        QCOMPARE(SearchText::capitals(cleaned), cleaned.toUpper());
    }

    void countText_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << 0 << "0 mot";
        QTest::newRow("one") << 1 << "1 mot";
        QTest::newRow("two") << 2 << "2 mots";
        QTest::newRow("a full list") << 32736 << "32736 mots";
        // The plural starts at 2; everything below takes the singular, negative numbers included.
        QTest::newRow("below zero") << -3 << "-3 mot";
    }
    void countText()
    {
        QFETCH(int, n);
        QFETCH(QString, text);
        // The plural form is passed before the singular.
        QCOMPARE(SearchText::countText(n, QStringLiteral("mots"), QStringLiteral("mot")), text);
    }

    void leadingNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("rounded");
        QTest::newRow("a whole number") << "7" << 7;
        // Leading blanks are skipped and reading stops at the first character that cannot continue
        // the number.
        QTest::newRow("blanks and a tail") << " 3 x" << 3;
        QTest::newRow("halves to even, down") << "2.5" << 2;
        QTest::newRow("halves to even, up") << "3.5" << 4;
        QTest::newRow("no digit") << "n" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("an exponent") << "0.5e1" << 5;
        // Beyond the range of a double, yet the result must be the nearest 16-bit limit, not 0 or
        // an error.
        QTest::newRow("too large to represent") << "1e400" << 32767;
        QTest::newRow("too large and negative") << "-1e400" << -32768;
        QTest::newRow("too small to represent") << "1e-400" << 0;
        QTest::newRow("too small and negative") << "-1e-400" << 0;
        QTest::newRow("too small without an exponent") << "0." + QString(400, '0') + "1" << 0;
        // The value is 1e390, still too large: a negative exponent alone must not make it count as
        // too small.
        QTest::newRow("many digits with a negative exponent") << "1" + QString(400, '0') + "e-10" << 32767;
        // The digits decide before the exponent does: zero stays 0 and is not taken for an
        // overflow.
        QTest::newRow("zero with a huge exponent") << "0e99999" << 0;
    }
    void leadingNumber()
    {
        QFETCH(QString, text);
        QFETCH(int, rounded);
        QCOMPARE(int(SearchText::roundHalfEven(SearchText::leadingNumber(text))), rounded);
    }
};

// The guiless main needs no display. The class is declared in this .cpp, so its moc output has to
// be included after it.
QTEST_GUILESS_MAIN(TestSearchText)
#include "test_search_text.moc"
