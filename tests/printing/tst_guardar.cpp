// Saving the page when there is no printer, onto a file system that runs out of room
// and onto a target that fails every write: the file is saved whole or not at all, a
// file of that name is kept as it was, nothing is left behind and the user is told.
// The small file system is a tmpfs mounted by the test in a mount namespace of its own,
// so that nothing stays mounted whatever happens to the test.
// Targets that are not files (a FIFO, a socket, a device), and names that the file
// system would get under other bytes, through each way the program saves: the window
// never waits for them, and nothing is written under another name. The folder is synced
// after the rename, and its failure reported: a FUSE file system of the test's own,
// mounted in the same namespace, answers that sync as the test says.
#include "platform/guardado.h"
#include "sheet/modKatakana.h"
#include "tests/common/archivador.h"
#include "tests/common/contestador.h"
#include "tests/common/imprimir.h"
#include "tests/common/pdf.h"
#include "tests/printing/carpeta_fuse.h"
#include "windows/exportar.h"
#include "windows/frmPractica.h"
#include "windows/impresion.h"
#include "windows/pagina.h"

#include <QMenu>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <condition_variable>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <optional>
#include <poll.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

using namespace modVarios;

namespace {

constexpr qint64 KB = 1024;

// Bytes free for a file on the file system of `carpeta`.
qint64 Libres(const QString& carpeta)
{
    struct statvfs s { };
    return statvfs(QFile::encodeName(carpeta).constData(), &s) == 0 ? qint64(s.f_bavail) * qint64(s.f_frsize) : -1;
}

QByteArray Leer(const QString& archivo)
{
    QFile f(archivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool Escribir(const QString& archivo, const QByteArray& datos)
{
    QFile f(archivo);
    return f.open(QIODevice::WriteOnly) && f.write(datos) == datos.size() && f.flush();
}

// The kind of what `ruta` is, links not followed: "fifo", "socket", "char", "link",
// "file", "" when there is nothing.
QString Clase(const QString& ruta)
{
    struct stat s { };
    if (lstat(QFile::encodeName(ruta).constData(), &s) != 0)
        return QString();
    if (S_ISFIFO(s.st_mode))
        return QStringLiteral("fifo");
    if (S_ISSOCK(s.st_mode))
        return QStringLiteral("socket");
    if (S_ISCHR(s.st_mode))
        return QStringLiteral("char");
    if (S_ISLNK(s.st_mode))
        return QStringLiteral("link");
    return S_ISREG(s.st_mode) ? QStringLiteral("file") : QStringLiteral("other");
}

// Opens a FIFO for reading after a few seconds, and reads what comes, so that a save
// that waits for a reader ends (and its test fails) instead of hanging for ever.
class Vigia {
public:
    explicit Vigia(const QString& fifo) : ruta(QFile::encodeName(fifo))
    {
        hilo = std::thread([this] {
            std::unique_lock<std::mutex> bloqueo(cerrojo);
            if (aviso.wait_for(bloqueo, std::chrono::seconds(3), [this] { return fin; }))
                return;
            abierto = true;
            bloqueo.unlock();
            const int fd = ::open(ruta.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd < 0)
                return;
            // Until the writer closes, once it has written something; ten seconds at most.
            bool leido = false;
            char trozo[4096];
            for (int i = 0; i < 100; ++i) {
                pollfd espera{fd, POLLIN, 0};
                if (poll(&espera, 1, 100) <= 0)
                    continue;
                const ssize_t n = ::read(fd, trozo, sizeof trozo);
                if (n == 0 && leido)
                    break;
                leido = leido || n > 0;
            }
            ::close(fd);
        });
    }
    ~Vigia()
    {
        {
            const std::lock_guard<std::mutex> bloqueo(cerrojo);
            fin = true;
        }
        aviso.notify_all();
        hilo.join();
    }
    Vigia(const Vigia&) = delete;
    Vigia& operator=(const Vigia&) = delete;

    // Whether it has opened the FIFO: the save had to wait for it.
    bool Abierto()
    {
        const std::lock_guard<std::mutex> bloqueo(cerrojo);
        return abierto;
    }

private:
    QByteArray ruta;
    std::mutex cerrojo;
    std::condition_variable aviso;
    bool fin = false;
    bool abierto = false;
    std::thread hilo;
};

// A UNIX socket bound at `ruta`, for as long as it lives.
struct Enchufe {
    int fd = -1;
    explicit Enchufe(const QString& ruta)
    {
        sockaddr_un direccion{};
        direccion.sun_family = AF_UNIX;
        const QByteArray nombre = QFile::encodeName(ruta);
        if (size_t(nombre.size()) >= sizeof direccion.sun_path)
            return;
        qstrcpy(direccion.sun_path, nombre.constData());
        fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): the socket API takes its address so
        if (fd >= 0 && bind(fd, reinterpret_cast<const sockaddr*>(&direccion), sizeof direccion) != 0) {
            ::close(fd);
            fd = -1;
        }
    }
    ~Enchufe()
    {
        if (fd >= 0)
            ::close(fd);
    }
    Enchufe(const Enchufe&) = delete;
    Enchufe& operator=(const Enchufe&) = delete;
};

// The names in `carpeta` as bytes, as the file system has them.
QList<QByteArray> Crudos(const QByteArray& carpeta)
{
    QList<QByteArray> nombres;
    if (DIR* d = opendir(carpeta.constData())) {
        while (const dirent* e = readdir(d))
            if (qstrcmp(e->d_name, ".") != 0 && qstrcmp(e->d_name, "..") != 0)
                nombres << QByteArray(e->d_name);
        closedir(d);
    }
    std::sort(nombres.begin(), nombres.end());
    return nombres;
}

// Empties `carpeta` by bytes, and the folders in it: QDir cannot remove what it cannot
// name. The tests make no deeper folders.
void VaciarCrudos(const QByteArray& carpeta)
{
    for (const QByteArray& n : Crudos(carpeta)) {
        const QByteArray ruta = carpeta + '/' + n;
        struct stat s { };
        if (lstat(ruta.constData(), &s) != 0 || !S_ISDIR(s.st_mode)) {
            ::unlink(ruta.constData());
            continue;
        }
        for (const QByteArray& dentro : Crudos(ruta))
            ::unlink((ruta + '/' + dentro).constData());
        ::rmdir(ruta.constData());
    }
}

QList<modPractica::Nombre> Nombres(const QString& nombre)
{
    return {{nombre, modPractica::Transcribir(nombre).silabas}};
}

}  // namespace

class PruebaGuardar : public QObject {
    Q_OBJECT

    QTemporaryDir carpeta;
    QString montaje;   // the tmpfs, 64 KB in all
    QString porQueNo;  // why no tmpfs can be mounted here; empty when it can
    bool montado = false;
    frmPrincipal* f = nullptr;

    bool Montar()
    {
        montado =
            mount("tmpfs", QFile::encodeName(montaje).constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k,mode=0755")
            == 0;
        return montado;
    }

    void Desmontar()
    {
        if (montado)
            umount2(QFile::encodeName(montaje).constData(), MNT_DETACH);
        montado = false;
    }

    // Saves the sheet of `f` as `archivo` the way `ruta` does, as a user does it:
    // "imagen", the sheet's "Guardar imagen…" and its dialog; "pdf", the print window's
    // offer with no printer; "practica", the practice sheet's "Guardar PDF…"; "directo",
    // modPlataforma::GuardarArchivo with a few bytes. The warnings shown, as
    // "title: text"; for "directo", none, or "false" when it failed.
    QStringList GuardarPor(const QString& ruta, const QString& archivo)
    {
        if (ruta == QLatin1String("directo"))
            return modPlataforma::GuardarArchivo(archivo, QByteArray("el documento nuevo")) ? QStringList()
                                                                                            : QStringList{"false"};
        QList<CajaVista> cajas;
        {
            // Yes to replacing what is there, OK to a warning.
            Contestador contestador(QMessageBox::Yes, CerrarAvisos);
            if (ruta == QLatin1String("practica")) {
                frmPractica v(Nombres(QStringLiteral("Takemura")));
                v.show();
                if (QTest::qWaitForWindowExposed(&v)) {
                    ContestadorArchivo archivador(archivo);
                    QTest::mouseClick(v.cmdGuardar, Qt::LeftButton);
                }
            } else {
                TranscribirEn(f, QStringLiteral("Takemura"));
                if (ruta == QLatin1String("pdf")) {
                    AbrirImprimir(f, [&](frmImprimir* v) {
                        ContestadorArchivo archivador(archivo);
                        PulsarEn(v, 6);
                    });
                } else {
                    QTest::keyClick(f->picContenedor, Qt::Key_F10, Qt::ShiftModifier);
                    auto* menu = f->findChild<QMenu*>(QStringLiteral("menuHoja"));
                    if (menu && menu->isVisible()) {
                        ContestadorArchivo archivador(archivo, modExportar::FiltrosGuardar().constFirst());
                        QAction* guardar = menu->actions().at(2);
                        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(guardar).center());
                    }
                }
            }
            cajas = contestador.cajas;
        }
        QStringList avisos;
        for (const CajaVista& c : std::as_const(cajas))
            if (c.botones == QMessageBox::Ok)
                avisos << c.titulo + QLatin1String(": ") + c.texto;
        return avisos;
    }

    // The warning `texto` as `ruta` shows it, in GuardarPor's form.
    static QStringList Avisado(const QString& ruta, const QString& texto)
    {
        if (ruta == QLatin1String("directo"))
            return {QStringLiteral("false")};
        const QString titulo =
            ruta == QLatin1String("pdf") ? strTituloErrorImpresion : modExportar::strTituloErrorGuardar;
        return {titulo + QLatin1String(": ") + modPlataforma::Lineas(texto)};
    }

    // The warning `ruta` gives when `archivo` could not be saved.
    static QStringList Fallo(const QString& ruta, const QString& archivo)
    {
        return Avisado(ruta, ruta == QLatin1String("imagen") ? modExportar::TextoErrorGuardar(archivo)
                                                             : TextoErrorPdf(archivo));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(carpeta.isValid());
        montaje = carpeta.filePath(QStringLiteral("pequeno"));
        QVERIFY(QDir().mkpath(montaje));
        // Mounts made from here on are this process's only and end with it.
        if (unshare(CLONE_NEWNS) != 0)
            porQueNo = QStringLiteral("no mount namespace of its own (%1): run as root").arg(qt_error_string(errno));
        else if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 || !Montar())
            porQueNo = QStringLiteral("cannot mount a tmpfs: %1").arg(qt_error_string(errno));
        Desmontar();
    }

    void init()
    {
        EstablecerImpresora([] { return std::unique_ptr<QPrinter>(); });  // no printer: the PDF offer
        f = new frmPrincipal;
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f));
    }

    void cleanup()
    {
        delete f;
        f = nullptr;
        EstablecerImpresora({});
        Desmontar();
    }

    void sinSitio_data()
    {
        QTest::addColumn<QString>("lugar");   // "tmpfs", or "/dev/full" (a node of it) through a link
        QTest::addColumn<qint64>("libres");   // bytes free on the tmpfs when saving
        QTest::addColumn<QString>("nombre");  // the sheet
        QTest::addColumn<bool>("anterior");   // a file of that name is there already
        QTest::addColumn<bool>("guarda");
        // The page is drawn as shapes and text: a few KB, more for more glyphs.
        const QString corto = QStringLiteral("Takemura");
        const QString alto = QStringLiteral("Takemura ").repeated(5).trimmed();
        QTest::newRow("64 KB free, it fits") << "tmpfs" << 64 * KB << corto << false << true;
        QTest::newRow("48 KB free, it fits and replaces the older file") << "tmpfs" << 48 * KB << corto << true << true;
        QTest::newRow("8 KB free, a five-line sheet that does not fit") << "tmpfs" << 8 * KB << alto << false << false;
        QTest::newRow("4 KB free, a sheet that does not fit") << "tmpfs" << 4 * KB << corto << false << false;
        QTest::newRow("4 KB free and an older file") << "tmpfs" << 4 * KB << corto << true << false;
        QTest::newRow("/dev/full through a link") << "/dev/full" << qint64(-1) << corto << false << false;
    }

    void sinSitio()
    {
        QFETCH(QString, lugar);
        QFETCH(qint64, libres);
        QFETCH(QString, nombre);
        QFETCH(bool, anterior);
        QFETCH(bool, guarda);
        QString dir;
        if (lugar == QLatin1String("tmpfs")) {
            if (!porQueNo.isEmpty())
                QSKIP(qPrintable(porQueNo));
            QVERIFY(Montar());
            dir = montaje;
        } else {
            dir = carpeta.filePath(QStringLiteral("enlace"));
            QDir(dir).removeRecursively();
            QVERIFY(QDir().mkpath(dir));
            // A node of the test's own for the same device, so that a writer that replaced
            // its target by renaming could not replace the system's /dev/full; without
            // the right to make one there is none to replace /dev/full either.
            const QString nodo = carpeta.filePath(QStringLiteral("full"));
            QFile::remove(nodo);
            if (mknod(QFile::encodeName(nodo).constData(), S_IFCHR | 0666, makedev(1, 7)) == 0)
                lugar = nodo;
            else if (!QFileInfo::exists(lugar))
                QSKIP("this system has no /dev/full");
        }
        const QString archivo = QDir(dir).filePath(QStringLiteral("hoja.pdf"));
        const QByteArray viejo = QByteArray("%PDF-1.4 el documento de antes\n").repeated(100);  // 3 KB
        QStringList quedan;
        if (lugar != QLatin1String("tmpfs")) {
            QVERIFY(QFile::link(lugar, archivo));
        } else {
            if (anterior)
                QVERIFY(Escribir(archivo, viejo));
            // The rest of the room is taken by another file, to leave `libres` bytes.
            const qint64 relleno = Libres(dir) - libres;
            if (relleno > 0)
                QVERIFY(Escribir(QDir(dir).filePath(QStringLiteral("relleno")), QByteArray(relleno, 'x')));
            QCOMPARE(Libres(dir), libres);
            quedan = QDir(dir).entryList(QDir::Files | QDir::Hidden);
        }
        if (guarda && !quedan.contains(QStringLiteral("hoja.pdf")))
            quedan << QStringLiteral("hoja.pdf");
        quedan.sort();

        TranscribirEn(f, nombre);
        const modKatakana::HojaDibujada* hoja = modKatakana::HojaEnVista();
        QVERIFY(hoja);
        const qint64 tamano = PaginaPdf(hoja->lamina, 9, 14, DatosDeLaHoja(hoja->nombre, hoja->lamina)).size();
        if (libres >= 0)
            QCOMPARE(tamano > libres, !guarda);
        QStringList textos;
        QVERIFY(AbrirImprimir(f, [&](frmImprimir* v) {
            Contestador contestador(QMessageBox::Yes, CerrarAvisos);
            ContestadorArchivo archivador(archivo);
            PulsarEn(v, 6);
            for (const CajaVista& c : contestador.cajas)
                if (c.titulo == QLatin1String("Tirobel") || c.titulo == strTituloErrorImpresion)
                    textos << c.texto;
            QCOMPARE(QApplication::activeModalWidget(), v);
        }));
        QStringList esperados{modPlataforma::Lineas(strTextoSinImpresora)};
        if (!guarda)
            esperados << modPlataforma::Lineas(TextoErrorPdf(archivo));
        QCOMPARE(textos, esperados);

        if (lugar != QLatin1String("tmpfs")) {
            QCOMPARE(QFileInfo(archivo).symLinkTarget(), lugar);  // the link is still a link to it
            struct stat nodo { };
            QVERIFY(stat(QFile::encodeName(lugar).constData(), &nodo) == 0 && S_ISCHR(nodo.st_mode));
            QCOMPARE(QDir(dir).entryList(QDir::Files | QDir::System | QDir::Hidden),
                     QStringList{QStringLiteral("hoja.pdf")});
            return;
        }
        // No temporary file is left, and the old file is as it was or wholly replaced.
        QStringList hay = QDir(dir).entryList(QDir::Files | QDir::Hidden);
        hay.sort();
        QCOMPARE(hay, quedan);
        if (!guarda) {
            QCOMPARE(Leer(archivo), anterior ? viejo : QByteArray());
            QCOMPARE(QFile::exists(archivo), anterior);
            return;
        }
        QCOMPARE(QFileInfo(archivo).size(), tamano);
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (Debian's poppler-utils) is needed to read the saved page back");
        // The whole page: its last subtitle is there.
        QVERIFY(Ejecutar(QStringLiteral("pdftotext"), {archivo, QStringLiteral("-")}).simplified().endsWith(u"RA"));
    }

    // The writer form that other documents (a picture, an SVG) are saved through.
    void escritor_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<bool>("guarda");
        QTest::newRow("writes everything") << "todo" << true;
        QTest::newRow("fails halfway") << "a medias" << false;
        QTest::newRow("a folder that does not exist") << "sin carpeta" << false;
        QTest::newRow("the name is a folder") << "carpeta" << false;
    }

    void escritor()
    {
        QFETCH(QString, caso);
        QFETCH(bool, guarda);
        QTemporaryDir dir;
        const QByteArray viejo("lo que habia");
        const QByteArray nuevo = QByteArray("contenido nuevo ").repeated(5000);
        QString archivo = dir.filePath(QStringLiteral("documento"));
        if (caso == QLatin1String("sin carpeta"))
            archivo = dir.filePath(QStringLiteral("no-existe/documento"));
        else if (caso == QLatin1String("carpeta"))
            QVERIFY(QDir().mkpath(archivo));
        else
            QVERIFY(Escribir(archivo, viejo));
        const bool aMedias = caso == QLatin1String("a medias");
        const bool hecho = modPlataforma::GuardarArchivo(archivo, [&](QIODevice& d) {
            if (d.write(nuevo.left(nuevo.size() / 2)) < 0)
                return false;
            return !aMedias && d.write(nuevo.mid(nuevo.size() / 2)) >= 0;
        });
        QCOMPARE(hecho, guarda);
        if (caso == QLatin1String("todo") || aMedias)
            QCOMPARE(Leer(archivo), guarda ? nuevo : viejo);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 caso.startsWith(QLatin1String("sin")) || caso == QLatin1String("carpeta")
                     ? QStringList()
                     : QStringList{QStringLiteral("documento")});
    }

    // A name that is a link: the file it finally stands for is written, the links stay.
    void enlaces_data()
    {
        QTest::addColumn<QStringList>("enlaces");  // "name>target", made in order
        QTest::addColumn<QString>("escrito");      // the file that then holds the document; empty: none
        QTest::addColumn<QStringList>("quedan");   // what the folder holds afterwards, links as "name>target"
        QTest::newRow("link to a file") << QStringList{"hoja.png>real.png"} << "real.png"
                                        << QStringList{"hoja.png>real.png", "real.png"};
        QTest::newRow("link to a link") << QStringList{"medio.png>real.png", "hoja.png>medio.png"} << "real.png"
                                        << QStringList{"hoja.png>medio.png", "medio.png>real.png", "real.png"};
        QTest::newRow("dangling link") << QStringList{"hoja.png>nueva.png"} << "nueva.png"
                                       << QStringList{"hoja.png>nueva.png", "nueva.png"};
        QTest::newRow("dangling link into a missing folder")
            << QStringList{"hoja.png>falta/nueva.png"} << "" << QStringList{"hoja.png>falta/nueva.png"};
        // The loop leads nowhere: the name itself takes the document, as a plain file.
        QTest::newRow("looping link") << QStringList{"a.png>hoja.png", "hoja.png>a.png"} << "hoja.png"
                                      << QStringList{"a.png>hoja.png", "hoja.png"};
    }

    void enlaces()
    {
        QFETCH(QStringList, enlaces);
        QFETCH(QString, escrito);
        QFETCH(QStringList, quedan);
        QTemporaryDir dir;
        const QDir d(dir.path());
        const QByteArray viejo("lo que habia");
        QVERIFY(Escribir(d.filePath(QStringLiteral("real.png")), viejo));
        if (!quedan.contains(QStringLiteral("real.png")))
            QVERIFY(QFile::remove(d.filePath(QStringLiteral("real.png"))));
        for (const QString& e : std::as_const(enlaces))
            QVERIFY(QFile::link(e.section(u'>', 1), d.filePath(e.section(u'>', 0, 0))));
        const QByteArray nuevo("el documento nuevo");
        QCOMPARE(modPlataforma::GuardarArchivo(d.filePath(QStringLiteral("hoja.png")), nuevo), !escrito.isEmpty());
        if (!escrito.isEmpty())
            QCOMPARE(Leer(d.filePath(escrito)), nuevo);
        QStringList hay;
        for (const QFileInfo& i : d.entryInfoList(QDir::Files | QDir::System | QDir::Hidden, QDir::Name))
            hay << (i.isSymLink() ? i.fileName() + u'>' + QFile(i.filePath()).symLinkTarget().remove(d.path() + u'/')
                                  : i.fileName());
        QCOMPARE(hay, quedan);
    }

    // A target that is not a file: a FIFO or a socket gets the route's warning at once,
    // whether or not something reads the FIFO; a character device (a node of /dev/null)
    // is written in place. Each stays what it was, and nothing else appears beside it.
    void especiales_data()
    {
        QTest::addColumn<QString>("ruta");      // as GuardarPor takes it
        QTest::addColumn<QString>("objetivo");  // "fifo", "fifo leida", "enlace a fifo", "socket", "nulo"
        QTest::addColumn<bool>("guarda");
        QTest::newRow("FIFO without a reader, the sheet's picture") << "imagen"
                                                                    << "fifo" << false;
        QTest::newRow("FIFO without a reader, the print window's PDF") << "pdf"
                                                                       << "fifo" << false;
        QTest::newRow("FIFO without a reader, the practice sheet's PDF") << "practica"
                                                                         << "fifo" << false;
        QTest::newRow("link to a FIFO without a reader") << "directo"
                                                         << "enlace a fifo" << false;
        QTest::newRow("FIFO that something reads") << "directo"
                                                   << "fifo leida" << false;
        QTest::newRow("UNIX socket, the sheet's picture") << "imagen"
                                                          << "socket" << false;
        QTest::newRow("UNIX socket, the print window's PDF") << "pdf"
                                                             << "socket" << false;
        QTest::newRow("null device, the sheet's picture") << "imagen"
                                                          << "nulo" << true;
        QTest::newRow("null device, the print window's PDF") << "pdf"
                                                             << "nulo" << true;
        QTest::newRow("null device, the practice sheet's PDF") << "practica"
                                                               << "nulo" << true;
    }

    void especiales()
    {
        QFETCH(QString, ruta);
        QFETCH(QString, objetivo);
        QFETCH(bool, guarda);
        QTemporaryDir dir(carpeta.filePath(QStringLiteral("especial-XXXXXX")));
        QVERIFY(dir.isValid());
        const QString archivo =
            dir.filePath(ruta == QLatin1String("imagen") ? QStringLiteral("hoja.png") : QStringLiteral("hoja.pdf"));
        QString real = archivo;  // what the name stands for
        if (objetivo == QLatin1String("enlace a fifo")) {
            real = dir.filePath(QStringLiteral("real.pdf"));
            QVERIFY(QFile::link(real, archivo));
        }
        std::optional<Enchufe> enchufe;
        if (objetivo == QLatin1String("socket")) {
            enchufe.emplace(real);
            QVERIFY2(enchufe->fd >= 0, qPrintable(qt_error_string(errno)));
        } else if (objetivo == QLatin1String("nulo")) {
            // A node of the test's own: a writer that replaced its target could not
            // replace the system's /dev/null.
            if (mknod(QFile::encodeName(real).constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
                QSKIP(qPrintable(QStringLiteral("cannot make a device node: %1").arg(qt_error_string(errno))));
        } else {
            QVERIFY(mkfifo(QFile::encodeName(real).constData(), 0644) == 0);
        }
        const QString clase = Clase(real);
        const QStringList antes = QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden);
        int lector = -1;
        if (objetivo == QLatin1String("fifo leida"))
            QVERIFY((lector = ::open(QFile::encodeName(real).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) >= 0);

        QStringList avisos;
        bool espero = false;
        {
            std::optional<Vigia> vigia;
            if (clase == QLatin1String("fifo"))
                vigia.emplace(real);
            avisos = GuardarPor(ruta, archivo);
            espero = vigia && vigia->Abierto();
        }
        if (lector >= 0)
            ::close(lector);
        QVERIFY2(!espero, "the save waited for something to read the FIFO");
        QCOMPARE(avisos, guarda ? QStringList() : Fallo(ruta, archivo));
        QCOMPARE(Clase(real), clase);
        if (real != archivo)
            QCOMPARE(Clase(archivo), QStringLiteral("link"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden), antes);
    }

    // The folder that holds the new name is synced after the rename; when that sync
    // fails the save is reported failed, though the new file is in place by then (the
    // older one is gone: the rename was made). A file system that cannot sync folders
    // at all (EINVAL) is not a failure. Through a link, the folder synced is the one
    // the link leads to, where the rename was made.
    void carpetaSincronizada_data()
    {
        QTest::addColumn<QString>("ruta");  // as GuardarPor takes it
        QTest::addColumn<int>("error");     // what the folder's sync answers
        QTest::addColumn<bool>("enlace");   // the name is a link, in another folder, to the file
        QTest::addColumn<bool>("guarda");
        QTest::newRow("the folder is synced after the rename") << "directo" << 0 << false << true;
        QTest::newRow("the folder's sync fails") << "directo" << EIO << false << false;
        QTest::newRow("the folder's sync fails, the print window's PDF") << "pdf" << EIO << false << false;
        QTest::newRow("the folder's sync fails, the practice sheet's PDF") << "practica" << EIO << false << false;
        QTest::newRow("a file system that cannot sync folders") << "directo" << EINVAL << false << true;
        QTest::newRow("through a link from another folder") << "directo" << 0 << true << true;
        QTest::newRow("through a link, the sync fails") << "directo" << EIO << true << false;
    }

    void carpetaSincronizada()
    {
        QFETCH(QString, ruta);
        QFETCH(int, error);
        QFETCH(bool, enlace);
        QFETCH(bool, guarda);
        if (!porQueNo.isEmpty())
            QSKIP(qPrintable(porQueNo));  // mounted only in a namespace of the test's own
        QTemporaryDir dir(carpeta.filePath(QStringLiteral("sync-XXXXXX")));
        QVERIFY(dir.isValid());
        const QDir d(dir.path());
        QVERIFY(d.mkdir(QStringLiteral("fondo")) && d.mkdir(QStringLiteral("punto"))
                && d.mkdir(QStringLiteral("otra")));
        const QString fondo = d.filePath(QStringLiteral("fondo"));
        const QString punto = d.filePath(QStringLiteral("punto"));
        const QByteArray viejo("el documento de antes");
        QVERIFY(Escribir(QDir(fondo).filePath(QStringLiteral("hoja.pdf")), viejo));
        CarpetaFuse fuse;
        if (!fuse.Montar(fondo, punto))
            QSKIP(qPrintable(fuse.porQueNo));
        fuse.ErrorAlSincronizar(error);
        QString archivo = QDir(punto).filePath(QStringLiteral("hoja.pdf"));
        if (enlace) {
            const QString nombre = d.filePath(QStringLiteral("otra/hoja.pdf"));
            QVERIFY(QFile::link(archivo, nombre));
            archivo = nombre;
        }

        const QStringList avisos = GuardarPor(ruta, archivo);
        const QStringList llamadas = fuse.Llamadas();
        fuse.Desmontar();
        QCOMPARE(avisos, guarda ? QStringList() : Fallo(ruta, archivo));
        // The rename into the name, then the sync of its folder, the last call.
        QVERIFY2(llamadas.size() >= 2, qPrintable(llamadas.join(u'|')));
        const QString& renombre = llamadas.at(llamadas.size() - 2);  // from the temporary file beside it
        QVERIFY2(renombre.startsWith(QLatin1String("rename /hoja.pdf."))
                     && renombre.endsWith(QLatin1String(" /hoja.pdf")),
                 qPrintable(llamadas.join(u'|')));
        QCOMPARE(llamadas.constLast(), QStringLiteral("fsyncdir /"));
        // Whatever the sync said, the new file took the name, whole, and nothing else is left.
        QCOMPARE(QDir(fondo).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("hoja.pdf")});
        const QByteArray hay = Leer(QDir(fondo).filePath(QStringLiteral("hoja.pdf")));
        QVERIFY(ruta == QLatin1String("directo") ? hay == "el documento nuevo" : hay.startsWith("%PDF-"));
        if (enlace)
            QCOMPARE(QFile::symLinkTarget(archivo), QDir(punto).filePath(QStringLiteral("hoja.pdf")));
    }

    // A name that the file system would get as other bytes is refused with a warning
    // that names it, and nothing is written: bytes that are not UTF-8 (the dialog hands
    // them back as U+FFFD, which is written as U+FFFD's own bytes), a lone surrogate, a
    // NUL. Any name that UTF-8 can hold is written with exactly its bytes.
    void nombres_data()
    {
        QTest::addColumn<QString>("ruta");        // as GuardarPor takes it
        QTest::addColumn<QByteArray>("antes");    // made first, as bytes: a file, or a folder when it ends in '/'
        QTest::addColumn<QString>("nombre");      // the name chosen, as the dialog gives it back
        QTest::addColumn<QByteArray>("escrito");  // the new name in the folder as bytes; empty: refused
        const QString png = QFile::decodeName("hoja-\xe9\xff.png");
        const QString pdf = QFile::decodeName("hoja-\xe9\xff.pdf");
        QTest::newRow("not UTF-8, the sheet's picture")
            << "imagen" << QByteArray("hoja-\xe9\xff.png") << png << QByteArray();
        QTest::newRow("not UTF-8, the print window's PDF")
            << "pdf" << QByteArray("hoja-\xe9\xff.pdf") << pdf << QByteArray();
        QTest::newRow("not UTF-8, the practice sheet's PDF")
            << "practica" << QByteArray("hoja-\xe9\xff.pdf") << pdf << QByteArray();
        QTest::newRow("not UTF-8, no such file yet") << "directo" << QByteArray() << png << QByteArray();
        QTest::newRow("a folder whose name is not UTF-8")
            << "imagen" << QByteArray("carpeta-\xe9/") << QFile::decodeName("carpeta-\xe9/hoja.png") << QByteArray();
        QTest::newRow("a lone surrogate")
            << "directo" << QByteArray() << QStringLiteral("hoja-") + QChar(0xd800) + QStringLiteral(".png")
            << QByteArray();
        QTest::newRow("a NUL") << "directo" << QByteArray()
                               << QStringLiteral("hoja") + QChar(0) + QStringLiteral(".png") << QByteArray();
        QTest::newRow("accents, the sheet's picture") << "imagen" << QByteArray() << QStringLiteral("hoja-ñandú.png")
                                                      << QByteArray("hoja-\xc3\xb1"
                                                                    "and\xc3\xba.png");
        QTest::newRow("katakana, the practice sheet's PDF")
            << "practica" << QByteArray() << QStringLiteral("ヒュアン.pdf")
            << QByteArray("\xe3\x83\x92\xe3\x83\xa5\xe3\x82\xa2\xe3\x83\xb3.pdf");
        QTest::newRow("outside the BMP") << "directo" << QByteArray() << QStringLiteral("hoja-\U0001F600.png")
                                         << QByteArray("hoja-\xf0\x9f\x98\x80.png");
    }

    void nombres()
    {
        QFETCH(QString, ruta);
        QFETCH(QByteArray, antes);
        QFETCH(QString, nombre);
        QFETCH(QByteArray, escrito);
        QTemporaryDir dir(carpeta.filePath(QStringLiteral("nombres-XXXXXX")));
        QVERIFY(dir.isValid());
        // What was there, made by its bytes: its decoded name would make another file.
        const QByteArray raiz = QFile::encodeName(dir.path()) + '/';
        const auto limpiar = qScopeGuard([&raiz] { VaciarCrudos(raiz); });
        const QByteArray viejo("lo que habia");
        if (antes.endsWith('/')) {
            QVERIFY(::mkdir((raiz + antes).constData(), 0755) == 0);
        } else if (!antes.isEmpty()) {
            const int fd = ::open((raiz + antes).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
            QVERIFY(fd >= 0);
            QCOMPARE(::write(fd, viejo.constData(), size_t(viejo.size())), ssize_t(viejo.size()));
            ::close(fd);
        }
        const QList<QByteArray> habia = Crudos(raiz);
        const QString archivo = dir.path() + u'/' + nombre;

        const QStringList avisos = GuardarPor(ruta, archivo);
        QCOMPARE(avisos,
                 escrito.isEmpty() ? Avisado(ruta, modExportar::TextoNombreNoEscribible(archivo)) : QStringList());
        QList<QByteArray> hay = habia;
        if (!escrito.isEmpty())
            hay << escrito;
        std::sort(hay.begin(), hay.end());
        QCOMPARE(Crudos(raiz), hay);
        if (antes.endsWith('/')) {
            QCOMPARE(Crudos(raiz + antes), QList<QByteArray>());
        } else if (!antes.isEmpty()) {
            QFile f;
            const int fd = ::open((raiz + antes).constData(), O_RDONLY | O_CLOEXEC);
            QVERIFY(fd >= 0 && f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle));
            QCOMPARE(f.readAll(), viejo);
        }
        if (!escrito.isEmpty())
            QVERIFY(QFileInfo(QFile::decodeName(raiz + escrito)).size() > 0);
    }
};

QTEST_MAIN(PruebaGuardar)
#include "tst_guardar.moc"
