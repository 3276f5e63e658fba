#pragma once

#include <QString>

// Reads the piece of a product expression that starts at the 1-based position Pos: the characters
// up to the next "*" or the end of the text. Pos moves behind that "*", or becomes -1 when nothing
// is left; a "*" as the last character starts no further piece.
void NextFaktor(const QString &Text, int &Pos, QString &Piece);
