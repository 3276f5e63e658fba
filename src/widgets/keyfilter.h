#pragma once

#include <QChar>

// The character filter the program's entries share. Enter starts the entry's check, control characters
// pass (so Backspace and the clipboard shortcuts work), digits and "*" pass, every other character is
// discarded. The product entries turn "+" into "*", and the table check also lets the blank pass.
struct TypedCharacterRules
{
    bool plusBecomesStar = false;
    bool blankPasses = false;
};

enum class TypedCharacter
{
    Enter,
    Passes,
    Discarded
};

constexpr char16_t kEnter = 13;
constexpr char16_t kBlank = 32;

// Sorts one typed character; `key` may be replaced ("+" by "*") and is set to the null character when
// it is discarded.
TypedCharacter filterTypedCharacter(QChar &key, TypedCharacterRules rules);
