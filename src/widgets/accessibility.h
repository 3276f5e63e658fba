#pragma once

// Makes the program's own painted controls known to screen readers with a German name and a role:
// the LED clock reads its seconds, pictures and panels their names or captions.
void installAccessibility();
