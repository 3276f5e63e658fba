/*
 * Each credit is decoded on its own, starting again at the key's first letter.
 */
#include "app/credits.h"

#include "app/displaytexts.h"
#include "app/unscramble.h"

InfoCredits unscrambledCredits()
{
    const auto credit = [](std::string_view stored) {
        // Decoding works on bytes; fromStdString then reads the result as UTF-8.
        return QString::fromStdString(Entschluesseln(stored, DisplayTexts::kTextKey));
    };
    return {credit(DisplayTexts::kStoredAuthorCredit), credit(DisplayTexts::kStoredSchoolCredit),
            credit(DisplayTexts::kStoredContactCredit)};
}
