#pragma once

class QObject;

// Tells Zerlix's page where the entries that can take text lie, and takes the edits its inputs over
// them receive (packaging/web/typing.js), on pages that ask for that: those on touch screens where Qt
// has no input of its own for the entries.
void connectPageTyping(QObject *parent);
