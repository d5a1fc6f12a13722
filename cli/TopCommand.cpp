/*
 * Answers the `top` command: the arguments, or one line of standard input at a time, become a
 * Question, which answer() turns into a TopAnswer and the board it was computed on, to be written
 * as text or JSON. A refused position or draw travels as a thrown Failure, caught at the end of a
 * single question or inside the batch loop, so that one bad line does not stop the next ones. The
 * lexicon is opened once, after the arguments are checked and before the first question, and
 * serves them all.
 */
#include "cli/TopCommand.h"

#include "board/Lexicon.h"
#include "board/LexiconPath.h"
#include "board/MoveGenerator.h"
#include "board/Position.h"
#include "board/PositionError.h"
#include "board/Rack.h"
#include "cli/BatchInput.h"
#include "cli/TopAnswer.h"
#include "dictionary/StoreConfig.h"

#include <QFile>
#include <QJsonDocument>
#include <QTextStream>

namespace TopCommand {

namespace {

// The values rise with gravity because a batch returns the highest one met: lines ending in 0, 2
// and 1 make it return 2.
enum Status { Ran = 0, Message = 1, UsageError = 2, LexiconFailure = 3 };

// Guess comes only from batch lines, which have no option to tell a grid from a move list;
// readPosition() settles it from the content.
enum class PositionKind { Empty, Grid, Moves, Guess };

struct Question
{
    PositionKind kind = PositionKind::Empty;
    QString file;
    QString rack;
};

// A failure of one question: its status and its French message.
struct Failure
{
    int status;
    QString message;
};

// A file read as a grid or a move list; a batch line's file is a move list when its first line
// that holds something holds a space ("H8 MOT"), a grid otherwise.
Position readPosition(const Question &q, const Lexicon &lexicon)
{
    if (q.kind == PositionKind::Empty)
        return Position{};
    QFile file(q.file);
    if (!file.open(QIODevice::ReadOnly))
        throw Failure{Message, QStringLiteral("impossible de lire %1 : %2")
                                   .arg(q.file, file.exists() ? QStringLiteral("fichier illisible") : QStringLiteral("fichier introuvable"))};
    const QByteArray bytes = file.read(1 << 20);
    PositionKind kind = q.kind;
    if (kind == PositionKind::Guess) {
        const QList<QByteArray> lines = bytes.split('\n');
        // This stands when the file holds nothing but blank lines.
        kind = PositionKind::Grid;
        for (const QByteArray &line : lines) {
            if (line.trimmed().isEmpty())
                continue;
            // Trimming first keeps indentation and a trailing carriage return out of the test, so
            // only a space inside the text makes a move list.
            kind = line.trimmed().contains(' ') ? PositionKind::Moves : PositionKind::Grid;
            break;
        }
    }
    const std::string text = bytes.toStdString();
    try {
        return kind == PositionKind::Grid ? Position::fromGrid(text, lexicon) : Position::fromMoves(text, lexicon);
    } catch (const PositionError &error) {
        // The file name is put in front here because fromGrid() and fromMoves() receive only the
        // text.
        throw Failure{Message, QStringLiteral("%1 : %2").arg(q.file, QString::fromStdString(error.what()))};
    }
}

// The position is read before the draw, so when both are bad the position's error is the one
// reported. `board` is assigned only on success; the caller hands it to the writers, which lay out
// the moves against the board before they are played.
TopAnswer answer(const Question &q, int count, const Lexicon &lexicon, Board &board)
{
    Position position = readPosition(q, lexicon);
    Rack rack;
    try {
        rack = Rack::parse(q.rack.toStdString());
        checkTileCounts(position.board, rack);
    } catch (const PositionError &error) {
        throw Failure{Message, QString::fromStdString(error.what())};
    }
    TopAnswer a;
    a.rack = QString::fromStdString(rack.text());
    a.position = q.file;
    for (const std::string &w : position.warnings)
        a.warnings << QString::fromStdString(w);
    // A count of 0 lifts the limit, passed as the largest std::size_t, and `shown` then covers the
    // whole list. With 10 asked and 4 moves returned, `shown` is 4.
    MoveGenerator(lexicon).generate(position.board, rack, a.moves, count == 0 ? std::size_t(-1) : std::size_t(count));
    a.shown = count == 0 ? int(a.moves.size()) : std::min(count, int(a.moves.size()));
    board = position.board;
    return a;
}

// The prefix ("ligne 3 : " in a batch, empty otherwise) marks only the warnings on `err`; the
// moves go to `out` without it.
void writePlain(const TopAnswer &a, const Board &board, QTextStream &out, QTextStream &err, const QString &prefix)
{
    for (const QString &w : a.warnings)
        err << "orlavi-mots top : " << prefix << "attention, " << w << "\n";
    err.flush();
    if (a.moves.empty())
        out << "Aucun coup possible.\n";
    for (const QString &line : a.lines(board))
        out << line << "\n";
}

QString usageText()
{
    return QStringLiteral("Usage : orlavi-mots [--dico FICHIER] [--json] top %1\n"
                          "        orlavi-mots [--dico FICHIER] [--json] top [--nombre N] -   (lignes %2)")
        .arg(QLatin1String(TopCommand::Usage), QLatin1String(TopCommand::BatchUsage));
}

} // namespace

int run(const QStringList &arguments, const StoreConfig &store, bool json, QTextStream &out, QTextStream &err)
{
    Question q;
    int count = 10;
    bool batch = false;
    QStringList rest;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &a = arguments.at(i);
        const bool hasValue = i + 1 < arguments.size();
        // The test on `kind` allows one position per question: in "--grille a --coups b", the
        // second option fails it and ends in the refusal of unknown or incomplete options below.
        // An option with no value after it ends there too.
        if ((a == QLatin1String("--grille") || a == QLatin1String("--coups")) && hasValue && q.kind == PositionKind::Empty) {
            q.kind = a == QLatin1String("--grille") ? PositionKind::Grid : PositionKind::Moves;
            q.file = arguments.at(++i);
        } else if (a == QLatin1String("--nombre") && hasValue) {
            bool ok = false;
            // The next argument is consumed whatever it looks like, so "--nombre -3" is refused as
            // a negative number, not as an unknown option.
            count = arguments.at(++i).toInt(&ok);
            if (!ok || count < 0) {
                err << "orlavi-mots top : --nombre attend un nombre entier, 0 pour tous les coups\n" << usageText() << "\n";
                return UsageError;
            }
        } else if (a == QLatin1String("--json")) {
            json = true;
        } else if (a == QLatin1String("-") && arguments.size() - i == 1 && rest.isEmpty()) {
            batch = true;
        } else if (a.startsWith(QLatin1String("--"))) {
            err << "orlavi-mots top : option inconnue ou incomplète " << a << "\n" << usageText() << "\n";
            return UsageError;
        } else {
            rest << a;
        }
    }
    // A batch takes its draws and files from the input lines, so neither may be given here; a
    // single question needs exactly one draw. A "-" that is not last was kept as ordinary text, so
    // "- ABC" counts as two draws and is refused.
    if (batch ? (!rest.isEmpty() || q.kind != PositionKind::Empty) : rest.size() != 1) {
        err << usageText() << "\n";
        return UsageError;
    }
    Lexicon lexicon;
    try {
        lexicon = Lexicon::open(QFile::encodeName(LexiconPath::besideStore(store)).toStdString());
    } catch (const LexiconError &error) {
        err << "orlavi-mots : " << QString::fromStdString(error.what()) << "\n";
        return LexiconFailure;
    }
    if (!batch) {
        q.rack = rest.first();
        Board board;
        try {
            const TopAnswer a = answer(q, count, lexicon, board);
            if (json)
                out << QJsonDocument(a.json(board)).toJson(QJsonDocument::Compact) << "\n";
            else
                writePlain(a, board, out, err, QString());
            return Ran;
        } catch (const Failure &failure) {
            // A single question reports its refusal as text on `err` even with JSON asked for; a
            // batch puts it in the line's object instead.
            err << "orlavi-mots top : " << failure.message << "\n";
            return failure.status;
        }
    }
    BatchReader reader;
    QByteArray line;
    bool tooLong = false;
    int highest = Ran;
    for (qint64 number = 1; reader.next(line, tooLong); ++number) {
        const QString prefix = QStringLiteral("ligne %1 : ").arg(number);
        // A line starting with a tab gives an empty first field, which means the empty board:
        // "\tABC" splits into "" and "ABC". No tab, or more than one, makes the line a usage
        // error.
        const QStringList fields = QString::fromUtf8(line).split(QLatin1Char('\t'));
        int status = Ran;
        QString error;
        // Declared inside the loop so that a refused line cannot show the board or moves of an
        // earlier one.
        Board board;
        TopAnswer a;
        if (tooLong || fields.size() != 2) {
            status = UsageError;
            error = QStringLiteral("une ligne attendue %1").arg(QLatin1String(BatchUsage));
        } else {
            Question each;
            each.file = fields.at(0);
            each.kind = each.file.isEmpty() ? PositionKind::Empty : PositionKind::Guess;
            each.rack = fields.at(1);
            try {
                a = answer(each, count, lexicon, board);
            } catch (const Failure &failure) {
                status = failure.status;
                error = failure.message;
            }
        }
        if (json) {
            // A refused line gives an object with only the two fields added below; `erreur` is
            // null on success, so both keys are present on every line.
            QJsonObject o = status == Ran ? a.json(board) : QJsonObject{};
            o.insert(QStringLiteral("statut"), status);
            o.insert(QStringLiteral("erreur"), error.isEmpty() ? QJsonValue() : QJsonValue(error));
            out << QJsonDocument(o).toJson(QJsonDocument::Compact) << "\n";
        } else {
            if (status == Ran)
                writePlain(a, board, out, err, prefix);
            else
                err << "orlavi-mots top : " << prefix << error << "\n";
            // The blank line follows refused questions too, so a script can match answers to
            // questions by counting blocks.
            out << "\n";
        }
        // Flushing after each line lets a program at the other end of a pipe read one answer
        // before it sends the next question.
        out.flush();
        err.flush();
        highest = std::max(highest, status);
    }
    return highest;
}

} // namespace TopCommand
