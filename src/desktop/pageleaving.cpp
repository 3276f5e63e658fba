#include "pageleaving.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

namespace {
std::function<bool()> closingAsks;

// Asked by the page each time it is about to be left.
bool mustAskBeforeLeaving()
{
    return closingAsks && closingAsks();
}
} // namespace

EMSCRIPTEN_BINDINGS(zerlix_page_leaving)
{
    emscripten::function("zerlixMustAskBeforeLeaving", &mustAskBeforeLeaving);
}

void askBeforeLeavingPage(std::function<bool()> closingMustAsk)
{
    closingAsks = std::move(closingMustAsk);
    const emscripten::val page = emscripten::val::global("zerlixAskBeforeLeaving");
    if (!page.isUndefined())
        page(emscripten::val::module_property("zerlixMustAskBeforeLeaving"));
}
