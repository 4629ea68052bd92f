// The texts of the numbers on the score sheet.
#pragma once

#include <string>

namespace qm7 {

// A points field: the value rounded to 5 significant digits, written with exactly one
// decimal (7.25 -> "7.3", 12345.6 -> "12346.0"). Values of more than 5 integer digits
// keep their whole integer part and one decimal.
std::string PointsText(double value);

// A total in the status line: rounded to 6 significant digits, written with exactly one
// decimal (152 -> "152.0"); more than 6 integer digits keep their whole integer part.
std::string StatusTotalText(double value);

// An extra-point field: whole numbers right-aligned in 3 characters (5 -> "  5"), other
// values with the decimals that give them back exactly (0.5 -> "0.5", 2.25 -> "2.25").
std::string ExtraPointsText(double value);

// Judge sums, score, bonus, extra sum and result: one decimal, right-aligned in 7.
std::string SumText(double value);

// A K value label: a blank and the shortest general text of the value, up to 15
// significant digits (1 -> " 1", 1.5 -> " 1.5").
std::string KValueText(double value);

}  // namespace qm7
