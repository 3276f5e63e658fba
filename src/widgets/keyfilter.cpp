/*
 * Sorts a typed character, rewriting it in place.
 */
#include "keyfilter.h"

TypedCharacter filterTypedCharacter(QChar &key, TypedCharacterRules rules)
{
    if (rules.plusBecomesStar && key == u'+')
        key = u'*';
    const char16_t c = key.unicode();
    // Enter is below kBlank, so it must be caught before control characters pass.
    if (c == kEnter)
        return TypedCharacter::Enter;
    if (c < kBlank || (rules.blankPasses && c == kBlank) || (c >= u'0' && c <= u'9') || c == u'*')
        return TypedCharacter::Passes;
    key = QChar();
    return TypedCharacter::Discarded;
}
