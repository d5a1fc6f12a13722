#pragma once

#include "search/StructureSearch.h"

#include <QStringList>

// The options of `orlavi-mots structure`: --positions P, --obligatoires O, --interdites I,
// --mini N, --maxi N. Each character of P, O and I is the content of one box, in order (at
// most 9, 9 and 6); a space, or any character the search skips, leaves its box as if empty.
// --mini and --maxi are the texts of the two length boxes, "2" and "9" when not given.
namespace StructureOptions {

// Fills `inputs` from the arguments; returns an empty text, or a French reason when they do
// not fit (unknown or repeated option, missing value, too many characters).
QString parse(const QStringList &arguments, StructureInputs &inputs);

QString usage();

// The option names without their dashes, in the order of the batch fields.
QStringList names();

// The options of the single call for one line of a batch: the fields positions, obligatoires,
// interdites, mini and maxi, in this order; an empty mini or maxi field leaves its option out
// (the boxes then read "2" and "9", as when the option is not given).
QStringList argumentsFromFields(const QStringList &fields);

} // namespace StructureOptions
