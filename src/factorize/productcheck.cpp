/*
 * Turns typed product text into a list of factors and their exact product. The text is trimmed,
 * split into pieces and read from left to right; an unreadable piece ends the reading, while the
 * values before it stay in the result.
 */
#include "factorize/productcheck.h"

#include "factorize/nextfaktor.h"
#include "widgets/strtoint.h"

ProductCheck checkProduct(const QString &entryText, ProductEntry entry)
{
    ProductCheck check;
    check.trimmedText = entryText;
    if (check.trimmedText.startsWith(u'*'))
        check.trimmedText.remove(0, 1);
    // Tests the text already shortened, so a lone "*" is taken off once and leaves an empty text.
    if (check.trimmedText.endsWith(u'*'))
        check.trimmedText.chop(1);
    QString numbers = check.trimmedText;
    if (entry == ProductEntry::TableCheck)
        numbers.remove(u' ');

    int pos = 1;
    do {
        QString piece;
        NextFaktor(numbers, pos, piece);
        check.pieces << piece;
    } while (pos != -1);

    for (const QString &piece : std::as_const(check.pieces)) {
        std::int32_t value = 0;
        // "*2**3*" is trimmed to "2**3"; its empty middle piece keeps the value 0 and makes the
        // product 0.
        if (!piece.isEmpty()) {
            const std::optional<std::int32_t> read = StrToInt(piece);
            if (!read) {
                check.unreadablePiece = piece;
                break;
            }
            value = *read;
        }
        check.values.push_back(value);
        check.product.multiply(value);
    }
    return check;
}
