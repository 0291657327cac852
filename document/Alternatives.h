#pragma once

#include <QString>
#include <QStringList>

// Choices offered in a message or in --help, in the words of the language the program speaks:
// "png, svg or text", "png、svg 或 text". One item is itself; none is an empty text.
QString alternatives(const QStringList& items);
