/*
 * Connects the text entries with a script of the web page. The page gets two functions that focus
 * or edit an entry by its name; in return, each change of the entries sends it a fresh report.
 * Both directions go through pageEntries, which is set only once the page has accepted the
 * connection.
 */
#include "pagetyping.h"

#include "textentries.h"

#include <QGuiApplication>
#include <QScreen>
#include <emscripten/bind.h>
#include <emscripten/val.h>

using emscripten::val;

namespace {
// Null until the page is connected and again once the object is destroyed. The page may still hold
// its functions then, so they check it and return false.
TextEntries *pageEntries = nullptr;

bool focusEntry(const std::string &name)
{
    return pageEntries && pageEntries->focus(QString::fromStdString(name));
}

bool editEntry(const std::string &name, int from, int length, const std::string &inserted)
{
    return pageEntries &&
           pageEntries->edit(QString::fromStdString(name), from, length, QString::fromStdString(inserted));
}

val place(const QRect &rect)
{
    val place = val::object();
    place.set("x", rect.x());
    place.set("y", rect.y());
    place.set("width", rect.width());
    place.set("height", rect.height());
    return place;
}

// Reports all entries each time, not just the changed one. Called only from a signal of
// pageEntries, hence no check for null.
void tellPage(val page)
{
    val entries = val::array();
    for (const TextEntries::Entry &entry : pageEntries->entries()) {
        val reported = place(entry.place);
        reported.set("name", entry.name.toStdString());
        reported.set("text", entry.text.toStdString());
        reported.set("cursor", entry.cursor);
        reported.set("selectionStart", entry.selectionStart);
        reported.set("selectionLength", entry.selectionLength);
        reported.set("focused", entry.focused);
        entries.call<void>("push", reported);
    }
    val report = val::object();
    report.set("screen", place(QGuiApplication::primaryScreen()->geometry()));
    report.set("entries", entries);
    page.call<void>("update", report);
}
} // namespace

EMSCRIPTEN_BINDINGS(zerlix_page_typing)
{
    emscripten::function("zerlixFocusEntry", &focusEntry);
    emscripten::function("zerlixEditEntry", &editEntry);
}

void connectPageTyping(QObject *parent)
{
    const val page = val::global("zerlixTyping");
    if (page.isUndefined() || pageEntries)
        return;
    // A page that declines leaves pageEntries null, so a later call may try again; after a success
    // further calls do nothing.
    if (!page.call<bool>("connect", val::module_property("zerlixFocusEntry"),
                         val::module_property("zerlixEditEntry")))
        return;
    pageEntries = new TextEntries(parent);
    QObject::connect(pageEntries, &TextEntries::changed, pageEntries, [page] { tellPage(page); });
    QObject::connect(pageEntries, &QObject::destroyed, [] { pageEntries = nullptr; });
}
