#pragma once

#include <string_view>

// The display texts that are stored only in scrambled form; Entschluesseln turns them into captions.
namespace DisplayTexts {
constexpr std::string_view kTextKey = "ZERLIXPRIMZAHL";
constexpr std::string_view kStoredTitle = "Xhhvpt - reS elg unR cpe Oxskiquakfuu";
constexpr std::string_view kStoredAuthorCredit = " Hyx Lfencyls trc Gafbpi-Skkk";
constexpr std::string_view kStoredSchoolCredit = " I\xc3"
                                                 "\xbc"
                                                 "y ruu Kzzrcpqdpgidappqomfw nln Aslqrkx 5 lpo 7";
constexpr std::string_view kStoredContactCredit = "Irddhgh: kcqrsv@uhhidbl.mqm";
} // namespace DisplayTexts
