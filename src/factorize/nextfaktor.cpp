/*
 * Cuts a text at its stars, one piece per call, with Pos carrying the place between calls.
 */
#include "nextfaktor.h"

void NextFaktor(const QString &Text, int &Pos, QString &Piece)
{
    const int length = int(Text.size());
    int star = Pos;
    if (Pos <= length) {
        const qsizetype found = Text.indexOf(u'*', Pos - 1);
        star = found < 0 ? length + 1 : int(found) + 1;
    }
    // In "2**3" position 3 is itself a star, so the piece is empty and Pos becomes 4.
    Piece = star > Pos ? Text.mid(Pos - 1, star - Pos) : QString();
    Pos = star + 1;
    if (Pos > length)
        Pos = -1;
}
