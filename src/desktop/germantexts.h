#pragma once

// Installs Qt's German translation of its own texts (context menus of the entries, for example), so
// they are German whatever language the system is set to. The program's own texts are set by code.
void installGermanQtTexts();
