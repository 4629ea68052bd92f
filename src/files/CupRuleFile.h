// The cup's rule file "cup.ini": written by the program (Windows-1252, CR LF), read in
// Windows-1252 or UTF-8 with CR LF or LF. Example:
//
//   [Cup]
//   Titel=Semi-Scale-Cup 2026
//   Wertung=gesamt            (gesamt, bau, pflicht, kuer or flug)
//   Punkte=25 20 16 13 11 10 9 8 7 6 5 4 3 2 1
//   Beste=alle                (or the number of best results that count)
//   [Aliase]
//   Hans Meier; MFC Adler = Hans Maier; MFC Adler
//
// Empty lines and lines beginning with ";" or "#" are comments; an entry left out keeps
// its default.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "CupRule.h"
#include "FileStatus.h"

namespace qm7 {

inline constexpr const char* CupRuleFileName = "cup.ini";

// The points per placing of "25 20 16" (blanks or commas between them, each 0 to 100000);
// none when a number is malformed or there is none.
std::optional<std::vector<int32_t>> ParseCupPoints(const std::string& text);
std::string CupPointsText(const std::vector<int32_t>& points);
inline constexpr const char* CupPointsProblem = "Punkte brauchen ganze Zahlen von 0 bis 100000";

// The rule the bytes describe; a line that cannot be read refuses the whole file with a
// message naming it (fileName names the file in the message).
FileStatus ParseCupRule(std::string_view bytes, const std::string& fileName, CupRule& rule);

// The file's bytes for the rule; a text that the file cannot hold (a line end, or ";" or
// "=" in an alias) refuses the rule with a message.
FileStatus CupRuleText(const CupRule& rule, std::string& bytes);

FileStatus ReadCupRuleFile(const QString& path, CupRule& rule);

// Writes the rule, replacing the file atomically.
FileStatus WriteCupRuleFile(const QString& path, const CupRule& rule);

}  // namespace qm7
