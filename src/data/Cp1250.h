#pragma once

#include <QByteArray>
#include <QString>

// Windows-1250 (Central European) text, the encoding of every table and of
// the names inside backup archives. Qt 6 has no codec for it, so the table
// lives here. The five bytes Windows leaves undefined map to the code point
// of the same value, so every byte string survives a round trip.
namespace Cp1250 {

QString decode(const char* data, qsizetype size);
inline QString decode(const QByteArray& bytes) { return decode(bytes.constData(), bytes.size()); }

// Characters outside the code page become '?'.
QByteArray encode(const QString& text);

// Encodes into out[0..size); returns false if a character had no byte (written as '?').
bool encodeInto(const QString& text, char* out, qsizetype size);

// True if every character of text has a byte in the code page.
bool representable(const QString& text);

// Lower case over the whole code page ("Č" -> "č", "A" -> "a"), byte by byte.
char toLower(char byte);
QByteArray toLower(const QByteArray& bytes);

} // namespace Cp1250
