#include "platform/guardado.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <unistd.h>

namespace modPlataforma {

namespace {

// Writes, then checks that the file holds as many bytes as were written and that they
// reached the disk (QSaveFile's own sync ignores a failure).
bool Escribir(QFileDevice& archivo, const Escritor& escribir, bool regular)
{
    if (!escribir(archivo) || !archivo.flush() || archivo.error() != QFileDevice::NoError)
        return false;
    return !regular || (archivo.size() == archivo.pos() && ::fsync(archivo.handle()) == 0);
}

}  // namespace

bool GuardarArchivo(const QString& archivo, const Escritor& escribir)
{
    // What the name stands for, through any links.
    const QFileInfo info(archivo);
    if (info.isDir())
        return false;
    if (info.exists() && !info.isFile()) {
        // A device cannot be replaced by a renamed file: it is written as it is.
        QFile directo(archivo);
        if (!directo.open(QIODevice::WriteOnly))
            return false;
        const bool escrito = Escribir(directo, escribir, false);
        directo.close();
        return escrito && directo.error() == QFileDevice::NoError;
    }
    // QSaveFile follows links itself: the file a link stands for is replaced, and the
    // link stays.
    QSaveFile temporal(archivo);
    // Never straight onto the file: that is what would cut it short on a full disk.
    temporal.setDirectWriteFallback(false);
    if (!temporal.open(QIODevice::WriteOnly))
        return false;
    if (!Escribir(temporal, escribir, true)) {
        temporal.cancelWriting();
        temporal.commit();  // removes the temporary file
        return false;
    }
    // Syncs and closes the temporary file, then renames it over the old one.
    return temporal.commit();
}

bool GuardarArchivo(const QString& archivo, const QByteArray& datos)
{
    return GuardarArchivo(archivo, [&datos](QIODevice& d) { return d.write(datos) == datos.size(); });
}

}  // namespace modPlataforma
