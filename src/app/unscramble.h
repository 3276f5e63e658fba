#pragma once

#include <string>
#include <string_view>

// Turns a stored display text back into readable text. Each character uses up one letter of the
// repeating key; plain Latin letters move back by the key letter's place minus one, keeping their
// case, and every other byte is taken over unchanged. The key consists of capital letters.
std::string Entschluesseln(std::string_view text, std::string_view key);
