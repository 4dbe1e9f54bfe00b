/*
 * Mounts a pass-through file system and serves it from a thread of this process. Montar builds an
 * Estado, hands its raw pointer to libfuse as private data and starts Atender, which feeds each
 * kernel request to the callbacks; they find the Estado again through Yo and the real path through
 * Fondo. The test's thread and the loop share the sync error, which is atomic, and the list of
 * calls, which is under a mutex. Desmontar stops and joins the loop before it takes down the mount
 * and frees the Estado, since the callbacks use it until then.
 */
#include "tests/printing/carpeta_fuse.h"

// Must come before the FUSE headers: it selects the interface, and with it the callbacks'
// signatures.
#define FUSE_USE_VERSION 31
#include <fuse.h>
#include <fuse_lowlevel.h>

#include <QFile>
#include <atomic>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <poll.h>
#include <string>
#include <sys/eventfd.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <thread>
#include <unistd.h>

struct CarpetaFuse::Estado {
    std::string fondo;
    QByteArray punto;
    // Written by the test's thread while the loop may be reading it.
    std::atomic<int> error{0};
    // Guards `llamadas`, which the loop appends to and the test copies.
    mutable std::mutex cerrojo;
    QStringList llamadas;
    fuse* sistema = nullptr;
    int parar = -1;  // an eventfd that ends the loop
    std::thread bucle;
};

namespace {

// Works only inside a callback, on the loop's thread: libfuse's context belongs to the request
// being served.
CarpetaFuse::Estado& Yo() { return *static_cast<CarpetaFuse::Estado*>(fuse_get_context()->private_data); }

// Paths from FUSE start with a slash at the mount's root, so "/tmp/real" and "/a" give
// "/tmp/real/a".
std::string Fondo(const char* ruta) { return Yo().fondo + ruta; }

void Anotar(const QString& llamada)
{
    const std::lock_guard<std::mutex> bloqueo(Yo().cerrojo);
    Yo().llamadas << llamada;
}

// The answer of a system call as FUSE wants it: 0, or minus the error.
int Resultado(long r) { return r < 0 ? -errno : 0; }

int Atributos(const char* ruta, struct stat* s, fuse_file_info* /*fi*/)
{
    return Resultado(lstat(Fondo(ruta).c_str(), s));
}

int LeerEnlace(const char* ruta, char* destino, size_t tamano)
{
    // readlink writes no terminator, so one byte is held back for it: a buffer of 4096 takes at
    // most 4095 bytes of target, and a longer one is cut.
    const ssize_t n = readlink(Fondo(ruta).c_str(), destino, tamano - 1);
    if (n < 0)
        return -errno;
    destino[n] = '\0';
    return 0;
}

int CrearCarpeta(const char* ruta, mode_t modo) { return Resultado(mkdir(Fondo(ruta).c_str(), modo)); }
int Borrar(const char* ruta) { return Resultado(unlink(Fondo(ruta).c_str())); }
int BorrarCarpeta(const char* ruta) { return Resultado(rmdir(Fondo(ruta).c_str())); }
int Enlazar(const char* destino, const char* ruta) { return Resultado(symlink(destino, Fondo(ruta).c_str())); }

int Renombrar(const char* de, const char* a, unsigned int opciones)
{
    // Plain rename cannot honour flags such as "do not replace", so they are refused, and before
    // anything is noted.
    if (opciones != 0)
        return -EINVAL;
    // Noted before it is tried, so a rename that fails is in the list too.
    Anotar(QStringLiteral("rename %1 %2").arg(QFile::decodeName(de), QFile::decodeName(a)));
    return Resultado(rename(Fondo(de).c_str(), Fondo(a).c_str()));
}

int Permisos(const char* ruta, mode_t modo, fuse_file_info* /*fi*/)
{
    return Resultado(chmod(Fondo(ruta).c_str(), modo));
}

int Dueno(const char* ruta, uid_t u, gid_t g, fuse_file_info* /*fi*/)
{
    return Resultado(lchown(Fondo(ruta).c_str(), u, g));
}

int Truncar(const char* ruta, off_t tamano, fuse_file_info* fi)
{
    // With an open file the size is changed through its descriptor; otherwise `fi` is null and the
    // path is used.
    return Resultado(fi ? ftruncate(int(fi->fh), tamano) : truncate(Fondo(ruta).c_str(), tamano));
}

int Abrir(const char* ruta, fuse_file_info* fi)
{
    const int fd = open(Fondo(ruta).c_str(), fi->flags);
    if (fd < 0)
        return -errno;
    // The real descriptor travels in `fh`; reads, writes and syncs use it until Cerrar closes it.
    fi->fh = uint64_t(fd);
    return 0;
}

int Crear(const char* ruta, mode_t modo, fuse_file_info* fi)
{
    const int fd = open(Fondo(ruta).c_str(), fi->flags | O_CREAT, modo);
    if (fd < 0)
        return -errno;
    fi->fh = uint64_t(fd);
    return 0;
}

int Leer(const char* /*ruta*/, char* destino, size_t tamano, off_t desde, fuse_file_info* fi)
{
    const ssize_t n = pread(int(fi->fh), destino, tamano, desde);
    return n < 0 ? -errno : int(n);
}

int Escribir(const char* /*ruta*/, const char* datos, size_t tamano, off_t desde, fuse_file_info* fi)
{
    const ssize_t n = pwrite(int(fi->fh), datos, tamano, desde);
    return n < 0 ? -errno : int(n);
}

int Espacio(const char* ruta, struct statvfs* s) { return Resultado(statvfs(Fondo(ruta).c_str(), s)); }
// A flush may come several times for one open file, once per closed duplicate, so the descriptor
// must stay open here.
int Vaciar(const char* /*ruta*/, fuse_file_info* /*fi*/) { return 0; }
int Cerrar(const char* /*ruta*/, fuse_file_info* fi) { return Resultado(close(int(fi->fh))); }

int Sincronizar(const char* /*ruta*/, int soloDatos, fuse_file_info* fi)
{
    return Resultado(soloDatos ? fdatasync(int(fi->fh)) : fsync(int(fi->fh)));
}

int SincronizarCarpeta(const char* ruta, int /*soloDatos*/, fuse_file_info* /*fi*/)
{
    Anotar(QStringLiteral("fsyncdir %1").arg(QFile::decodeName(ruta)));
    // The real folder is not synced. An error of 5 is answered as -5, and 0 as success.
    return -Yo().error;
}

int LeerCarpeta(const char* ruta, void* lista, fuse_fill_dir_t poner, off_t /*desde*/, fuse_file_info* /*fi*/,
                fuse_readdir_flags /*opciones*/)
{
    DIR* d = opendir(Fondo(ruta).c_str());
    if (!d)
        return -errno;
    // Offset 0 tells libfuse that the whole listing comes in one pass, which is why `desde` can be
    // ignored.
    while (const dirent* e = readdir(d))
        poner(lista, e->d_name, nullptr, 0, fuse_fill_dir_flags(0));
    closedir(d);
    return 0;
}

int Acceso(const char* ruta, int modo) { return Resultado(access(Fondo(ruta).c_str(), modo)); }

int Tiempos(const char* ruta, const timespec tiempos[2], fuse_file_info* /*fi*/)
{
    // Without the flag, a symbolic link's times would be set on its target.
    return Resultado(utimensat(AT_FDCWD, Fondo(ruta).c_str(), tiempos, AT_SYMLINK_NOFOLLOW));
}

fuse_operations Operaciones()
{
    // Zeroed first, so that operations not assigned here are null and libfuse takes them as not
    // provided.
    fuse_operations o{};
    o.getattr = Atributos;
    o.readlink = LeerEnlace;
    o.mkdir = CrearCarpeta;
    o.unlink = Borrar;
    o.rmdir = BorrarCarpeta;
    o.symlink = Enlazar;
    o.rename = Renombrar;
    o.chmod = Permisos;
    o.chown = Dueno;
    o.truncate = Truncar;
    o.open = Abrir;
    o.read = Leer;
    o.write = Escribir;
    o.statfs = Espacio;
    o.flush = Vaciar;
    o.release = Cerrar;
    o.fsync = Sincronizar;
    o.readdir = LeerCarpeta;
    o.fsyncdir = SincronizarCarpeta;
    o.access = Acceso;
    o.create = Crear;
    o.utimens = Tiempos;
    return o;
}

// Answers the kernel until `parar` is signalled.
void Atender(fuse_session* sesion, int parar)
{
    // Starts empty: libfuse allocates the buffer on the first receive and reuses it for later
    // ones.
    fuse_buf mensaje{};
    pollfd esperas[2] = {{fuse_session_fd(sesion), POLLIN, 0}, {parar, POLLIN, 0}};
    while (!fuse_session_exited(sesion)) {
        if (poll(esperas, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        // The stop signal is looked at before the next request, so it wins when both are ready.
        if (esperas[1].revents != 0 || (esperas[0].revents & (POLLERR | POLLHUP)) != 0)
            break;
        const int r = fuse_session_receive_buf(sesion, &mensaje);
        if (r == -EINTR || r == -EAGAIN)
            continue;
        // Zero means that the session has ended, and other negative values are real errors.
        if (r <= 0)
            break;
        fuse_session_process_buf(sesion, &mensaje);
    }
    free(mensaje.mem);  // NOLINT(cppcoreguidelines-no-malloc): libfuse allocates it with malloc
}

}  // namespace

bool CarpetaFuse::Montar(const QString& fondo, const QString& punto)
{
    // Replacing an Estado whose thread is still joinable would terminate the program, so an
    // earlier mount goes first.
    Desmontar();
    if (access("/dev/fuse", R_OK | W_OK) != 0) {
        porQueNo = QStringLiteral("no /dev/fuse to use: %1").arg(qt_error_string(errno));
        return false;
    }
    estado = std::make_shared<Estado>();
    estado->fondo = QFile::encodeName(fondo).toStdString();
    estado->punto = QFile::encodeName(punto);
    estado->parar = eventfd(0, EFD_CLOEXEC);
    if (estado->parar < 0) {
        porQueNo = QStringLiteral("no eventfd: %1").arg(qt_error_string(errno));
        estado.reset();
        return false;
    }
    char programa[] = "tst_guardar";
    char* argumentos[] = {programa};
    fuse_args args = FUSE_ARGS_INIT(1, argumentos);
    const fuse_operations operaciones = Operaciones();
    // libfuse copies the table, so the local one may go, but it keeps the Estado's pointer, which
    // must outlive it.
    estado->sistema = fuse_new(&args, &operaciones, sizeof operaciones, estado.get());
    fuse_opt_free_args(&args);
    if (!estado->sistema || fuse_mount(estado->sistema, estado->punto.constData()) != 0) {
        porQueNo = QStringLiteral("cannot mount a FUSE file system here (libfuse said why above)");
        if (estado->sistema)
            fuse_destroy(estado->sistema);
        close(estado->parar);
        estado.reset();
        return false;
    }
    // Started last, once the mount has succeeded, so the failure paths above have no thread to
    // join.
    estado->bucle = std::thread(Atender, fuse_get_session(estado->sistema), estado->parar);
    return true;
}

void CarpetaFuse::Desmontar()
{
    if (!estado)
        return;
    // The kernel tells of a closed file or folder later, and libfuse frees its handle
    // only then. It answers in order, so once a question asked now is answered, every
    // earlier close has been seen to.
    struct statvfs espacio { };
    // Only the round trip matters, not the figures. It must come before the stop signal, while the
    // loop can still answer.
    statvfs(estado->punto.constData(), &espacio);
    // An eventfd takes exactly eight bytes; adding 1 makes it readable and wakes the poll.
    const uint64_t uno = 1;
    if (write(estado->parar, &uno, sizeof uno) < 0)
        qWarning("cannot stop the FUSE loop: %s", strerror(errno));
    // From here nothing else uses the session, so it can be unmounted and destroyed.
    estado->bucle.join();
    fuse_unmount(estado->sistema);
    fuse_destroy(estado->sistema);
    close(estado->parar);
    estado.reset();
}

void CarpetaFuse::ErrorAlSincronizar(int error)
{
    // Does nothing when not mounted, and a new mount starts again from 0.
    if (estado)
        estado->error = error;
}

QStringList CarpetaFuse::Llamadas() const
{
    if (!estado)
        return {};
    const std::lock_guard<std::mutex> bloqueo(estado->cerrojo);
    // The copy is made while the lock is held, so the caller's list does not change under it.
    return estado->llamadas;
}
