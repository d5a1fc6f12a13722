// The JSON form of an answer, written straight into bytes, against the same object built and
// written by Qt's JSON classes: the same bytes, members and escapes included.
#include "cli/AnswerWriters.h"
#include "cli/QueryAnswer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

// Registration with Qt's metatype system lets addColumn and QFETCH carry a whole answer through
// the test table. The macro has to stand outside the unnamed namespace below.
Q_DECLARE_METATYPE(QueryAnswer)

namespace {

// An absent text becomes an explicit JSON null, so its key stays in the object. An undefined value
// would make insert drop the key instead.
QJsonValue textOrNull(bool present, const QString &text)
{
    return present ? QJsonValue(text) : QJsonValue(QJsonValue::Null);
}

// Builds the reference form. QJsonObject keeps its keys sorted, so the order of the inserts below
// has no effect on the bytes: compte comes first, although saisie is inserted first.
QByteArray byQtJson(const QueryAnswer &answer, bool batch)
{
    const bool answered = answer.error.isEmpty();
    // A message takes the words away but not the lines. The "check refused" row ran and has a
    // message, so lignes is an array while mots and nombre are null.
    const bool listed = answered && answer.ran && answer.message.isEmpty();
    QJsonObject object;
    object.insert(QStringLiteral("saisie"), textOrNull(answered && answer.readsInputField, answer.cleaned));
    object.insert(QStringLiteral("lignes"), answer.ran ? QJsonValue(QJsonArray::fromStringList(answer.lines)) : QJsonValue());
    object.insert(QStringLiteral("compte"), textOrNull(answer.countShown, answer.count));
    object.insert(QStringLiteral("message"), textOrNull(!answer.message.isEmpty(), answer.message));
    object.insert(QStringLiteral("mots"), listed ? QJsonValue(QJsonArray::fromStringList(answer.words)) : QJsonValue());
    // nombre counts the words, whereas compte passes a ready text through: the "listing" row gives
    // the number 2 beside "3 anagrammes". A word check has no nombre, only null.
    object.insert(QStringLiteral("nombre"), listed && !answer.checksWord ? QJsonValue(int(answer.words.size())) : QJsonValue());
    // The key valable exists for word checks alone. It is null when isWord holds no value, which
    // is also why isWord is tested before it is dereferenced.
    if (answer.checksWord)
        object.insert(QStringLiteral("valable"), answer.isWord ? QJsonValue(*answer.isWord) : QJsonValue());
    if (batch || !answered) {
        object.insert(QStringLiteral("statut"), answer.status);
        object.insert(QStringLiteral("erreur"), textOrNull(!answered, answer.error));
    }
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

} // namespace

class TestAnswerJson : public QObject
{
    Q_OBJECT
private slots:
    void sameBytesAsQt_data();
    void sameBytesAsQt();
};

void TestAnswerJson::sameBytesAsQt_data()
{
    QTest::addColumn<QueryAnswer>("answer");

    QueryAnswer listing;
    listing.cleaned = QStringLiteral("chien");
    listing.ran = true;
    listing.lines = {QStringLiteral("CHIEN ="), QString(), QStringLiteral("CHINE"), QStringLiteral("NICHE")};
    listing.countShown = true;
    listing.count = QStringLiteral("3 anagrammes");
    listing.words = {QStringLiteral("CHINE"), QStringLiteral("NICHE")};
    QTest::newRow("listing") << listing;

    // Having run and found nothing differs from not having run: lignes and mots are empty arrays
    // here and nombre is 0, where "not run" gives null.
    QueryAnswer empty = listing;
    empty.lines.clear();
    empty.words.clear();
    empty.countShown = false;
    QTest::newRow("nothing found") << empty;

    QueryAnswer check;
    check.checksWord = true;
    check.ran = true;
    check.cleaned = QStringLiteral("maison");
    check.lines = {QStringLiteral("   mot valable")};
    check.isWord = true;
    QTest::newRow("valid word") << check;
    // Each row stores its own copy of the answer, so changing check after newRow leaves the rows
    // already added as they were.
    check.isWord = false;
    QTest::newRow("invalid word") << check;
    check.isWord.reset();
    check.message = QStringLiteral("La vérification de mot est impossible avec un joker");
    check.status = EndedOnMessage;
    QTest::newRow("check refused") << check;

    QueryAnswer shortInput;
    shortInput.cleaned = QStringLiteral("a");
    QTest::newRow("not run") << shortInput;

    QueryAnswer noField = listing;
    noField.readsInputField = false;
    QTest::newRow("no input field") << noField;

    QueryAnswer failed;
    failed.status = StoreFailure;
    failed.error = QStringLiteral("orlavi-mots : Le dictionnaire est vide : /tmp/d\u00e9j\u00e0 \"vu\"\\x.db");
    QTest::newRow("store failure") << failed;

    // Every escape: quotes, backslashes, the named and the numbered control characters, DEL,
    // two- three- and four-byte characters, lone and reversed surrogates.
    QueryAnswer odd = listing;
    QString controls;
    // The loop starts at zero and appends one QChar at a time, so the NUL becomes part of the text
    // instead of ending it.
    for (char16_t c = 0; c < 0x20; ++c)
        controls += QChar(c);
    odd.cleaned = QStringLiteral("a\"b\\c/d\x7f") + controls;
    // The last string ends on a high surrogate, where there is no following unit to pair it with.
    odd.lines = {QStringLiteral("\u0153uvre \u20ac \U0001F600"), QString(QChar(0xD800)) + QStringLiteral("x"),
                 QStringLiteral("y") + QChar(0xDC00), QString(QChar(0xDC00)) + QChar(0xD800), QString(QChar(0xD83D))};
    odd.message = QStringLiteral("deux\nlignes\tet\u00a0plus");
    odd.status = EndedOnMessage;
    QTest::newRow("escapes") << odd;
}

void TestAnswerJson::sameBytesAsQt()
{
    QFETCH(QueryAnswer, answer);
    for (const bool batch : {false, true})
        QCOMPARE(AnswerWriters::json(answer, batch), byQtJson(answer, batch));
}

QTEST_GUILESS_MAIN(TestAnswerJson)
#include "test_answer_json.moc"
