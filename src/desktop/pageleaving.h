#pragma once

#include <functional>

// Has the browser ask before Zerlix's page is left (a reload, Back, the tab or the browser closed)
// whenever `closingMustAsk` says that closing the program would ask: leaving the page ends the run
// as closing the window does, without the program's own question (packaging/web/page.js).
void askBeforeLeavingPage(std::function<bool()> closingMustAsk);
