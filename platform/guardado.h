#pragma once
// Writing a file the user asked for so that it is either all there or not touched: the
// bytes go to a temporary file beside it, which replaces the old file only once every
// byte has reached the disk; the folder is then synced, so that the name stays too.
#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <functional>

namespace modPlataforma {

// Writes the whole document on the device it is given; false when it could not.
using Escritor = std::function<bool(QIODevice&)>;

// Whether `archivo` reaches the file system as the very name it shows. The file dialogs
// hand back names decoded from the bytes on disk, and bytes that are not UTF-8 come back
// as U+FFFD, which would be written as U+FFFD's own bytes: another file. A U+FFFD is
// therefore refused even though it could have been typed, since neither the program nor
// the user can tell the two apart; so is a lone surrogate, which has no bytes of its
// own, and NUL, which would end the name early.
bool NombreEscribible(const QString& archivo);

// Saves what `escribir` writes as `archivo`, a name NombreEscribible takes (any other is
// refused, and nothing is written). True only when every byte written was flushed,
// synced and closed, the file then took the name, and the folder that holds the name
// was synced too. On a failure before the rename the temporary file is removed and a
// file already called `archivo` is left as it was. When only the folder's sync fails,
// the new file is already in place under its name, whole, and the older one is gone;
// false then says that the name may not survive a power cut (the older file, or none,
// may be found after one), and saving again is what the user can do about it.
// A link is followed (its target is replaced, the link stays); a character device
// (/dev/null) is written in place, with the same checks; any other target that is not a
// regular file (a FIFO, a socket, a block device) is refused at once, without waiting
// for a FIFO's reader.
bool GuardarArchivo(const QString& archivo, const Escritor& escribir);
bool GuardarArchivo(const QString& archivo, const QByteArray& datos);

}  // namespace modPlataforma
