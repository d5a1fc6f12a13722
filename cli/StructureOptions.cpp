/*
 * Translates the options of the structure search between their forms: the fields of a batch line
 * become "--name", "value" pairs, and parse() turns such pairs into the boxes of StructureInputs.
 * The order of names() is what links a field to its option, so it must match the field order of a
 * batch line.
 */
#include "cli/StructureOptions.h"

#include <QSet>


namespace StructureOptions {

namespace {

// One box per character (a character outside the basic plane is one box too).
template<size_t N>
QString fillBoxes(const QString &option, const QString &value, std::array<QString, N> &boxes)
{
    // A letter written decomposed fills one box, as the composed letter does.
    const QList<uint> characters = value.normalized(QString::NormalizationForm_C).toUcs4();
    // A text that is too long is refused before any box is written.
    if (characters.size() > qsizetype(N))
        return QStringLiteral("%1 : %2 caractères au plus (un par case)").arg(option).arg(N);
    // Runs over the boxes, not the characters, so that those past the end of the text are emptied:
    // "A B" gives A, empty, B, then empty boxes up to N.
    for (size_t i = 0; i < N; ++i) {
        if (qsizetype(i) < characters.size() && characters.at(i) != uint(' ')) {
            const char32_t c = characters.at(i);
            boxes[i] = QString::fromUcs4(&c, 1);
        } else {
            boxes[i].clear();
        }
    }
    return QString();
}

} // namespace

QString usage()
{
    return QStringLiteral("[--positions P] [--obligatoires O] [--interdites I] [--mini N] [--maxi N]");
}

QStringList names()
{
    return {QStringLiteral("positions"), QStringLiteral("obligatoires"), QStringLiteral("interdites"), QStringLiteral("mini"),
            QStringLiteral("maxi")};
}

QStringList argumentsFromFields(const QStringList &fields)
{
    const QStringList options = names();
    QStringList arguments;
    for (qsizetype i = 0; i < fields.size() && i < options.size(); ++i) {
        // Indexes 3 and 4 are mini and maxi, whose default texts an empty value would overwrite;
        // for the first three it merely clears the boxes. The fields A, "", "", "", 7 give
        // --positions A, --obligatoires and --interdites with empty values, and --maxi 7.
        if (i >= 3 && fields.at(i).isEmpty())
            continue;
        arguments << QStringLiteral("--") + options.at(i) << fields.at(i);
    }
    return arguments;
}

QString parse(const QStringList &arguments, StructureInputs &inputs)
{
    QSet<QString> seen;
    // Options stand at the even indexes, each followed by its value, so a value is not taken for
    // an option even when it starts with two dashes.
    for (qsizetype i = 0; i < arguments.size(); i += 2) {
        const QString &option = arguments.at(i);
        const bool known = option == QLatin1String("--positions") || option == QLatin1String("--obligatoires")
            || option == QLatin1String("--interdites") || option == QLatin1String("--mini") || option == QLatin1String("--maxi");
        if (!known)
            return QStringLiteral("option inconnue %1").arg(option);
        if (seen.contains(option))
            return QStringLiteral("option %1 donnée deux fois").arg(option);
        seen.insert(option);
        if (i + 1 >= arguments.size())
            return QStringLiteral("%1 attend une valeur").arg(option);
        const QString &value = arguments.at(i + 1);

        // Only fillBoxes() can set this; the two length texts are stored as given, unchecked here.
        QString error;
        if (option == QLatin1String("--positions"))
            error = fillBoxes(option, value, inputs.positions);
        else if (option == QLatin1String("--obligatoires"))
            error = fillBoxes(option, value, inputs.required);
        else if (option == QLatin1String("--interdites"))
            error = fillBoxes(option, value, inputs.forbidden);
        else if (option == QLatin1String("--mini"))
            inputs.mini = value;
        else
            inputs.maxi = value;
        // Options read before the failing one have already changed `inputs`, so it is complete
        // only after an empty return.
        if (!error.isEmpty())
            return error;
    }
    return QString();
}

} // namespace StructureOptions
