#include "platform/guardado.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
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

// A device cannot be replaced by a renamed file: a character device (/dev/null) is
// written as it is. Anything else that is not a file is refused: a FIFO or a socket
// would take the document nowhere a user could keep, and opening a FIFO for writing
// waits for a reader, for ever if none comes. So it is opened without waiting, and what
// it is asked of the open descriptor, which cannot change under us as the name can.
bool EscribirEnDispositivo(const QString& archivo, const Escritor& escribir)
{
    const int fd = ::open(QFile::encodeName(archivo).constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;  // a FIFO with no reader or a socket: ENXIO
    struct stat s { };
    const int modo = ::fstat(fd, &s) == 0 && S_ISCHR(s.st_mode) ? ::fcntl(fd, F_GETFL) : -1;
    // The device is then written as any program writes it, waiting when it must.
    QFile directo;
    if (modo < 0 || ::fcntl(fd, F_SETFL, modo & ~O_NONBLOCK) != 0
        || !directo.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    const bool escrito = Escribir(directo, escribir, false);
    directo.close();
    return escrito && directo.error() == QFileDevice::NoError;
}

// Syncs the folder `carpeta`: a rename is only an entry in its folder, and until the
// folder reaches the disk a power cut may leave the older file, or none, under the name
// although the new bytes were synced. A file system that cannot sync a folder at all
// (EINVAL) has nothing more to give, and is not a failure.
bool SincronizarCarpeta(const QString& carpeta)
{
    const int fd = ::open(QFile::encodeName(carpeta).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool hecho = ::fsync(fd) == 0 || errno == EINVAL;
    ::close(fd);
    return hecho;
}

}  // namespace

bool NombreEscribible(const QString& archivo)
{
    return !archivo.contains(QChar::ReplacementCharacter) && !archivo.contains(QChar::Null)
           && QFile::decodeName(QFile::encodeName(archivo)) == archivo;
}

bool GuardarArchivo(const QString& archivo, const Escritor& escribir)
{
    if (!NombreEscribible(archivo))
        return false;
    // What the name stands for, through any links.
    const QFileInfo info(archivo);
    if (info.isDir())
        return false;
    if (info.exists() && !info.isFile())
        return EscribirEnDispositivo(archivo, escribir);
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
    if (!temporal.commit())
        return false;
    // The folder the rename was made in: the last link's, as QSaveFile followed them.
    const QString real = QFileInfo(archivo).canonicalFilePath();
    return !real.isEmpty() && SincronizarCarpeta(QFileInfo(real).absolutePath());
}

bool GuardarArchivo(const QString& archivo, const QByteArray& datos)
{
    return GuardarArchivo(archivo, [&datos](QIODevice& d) { return d.write(datos) == datos.size(); });
}

}  // namespace modPlataforma
