#include "platform/guardado.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <unistd.h>

namespace modPlataforma {

namespace {

// The file a name finally stands for, links followed; empty when they loop.
QString Destino(const QString& archivo)
{
    QFileInfo info(archivo);
    for (int vueltas = 0; info.isSymLink(); ++vueltas) {
        if (vueltas == 40)
            return QString();
        info.setFile(info.symLinkTarget());
    }
    return info.filePath();
}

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
    const QString destino = Destino(archivo);
    if (destino.isEmpty())
        return false;
    const QFileInfo info(destino);
    if (info.isDir())
        return false;
    if (info.exists() && !info.isFile()) {
        // A device cannot be replaced by a renamed file: it is written as it is.
        QFile directo(destino);
        if (!directo.open(QIODevice::WriteOnly))
            return false;
        const bool escrito = Escribir(directo, escribir, false);
        directo.close();
        return escrito && directo.error() == QFileDevice::NoError;
    }
    QSaveFile temporal(destino);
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
