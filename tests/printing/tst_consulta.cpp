// The print system's questions on threads of their own: a thread never loads libcups
// (it is loaded on the thread that asks, before the question's thread starts), an
// answer wakes whoever waits on the question's descriptor, a question given up ends at
// its next look at the flag, and a program that ends while a question has just started
// ends cleanly. Built with ThreadSanitizer too, where the last case is the one that
// matters: any report fails it.
#include "platform/impresoras.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <poll.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace modPlataforma;
using namespace std::chrono_literals;

namespace {

bool CupsCargada()
{
    QFile mapas(QStringLiteral("/proc/self/maps"));
    return mapas.open(QIODevice::ReadOnly) && mapas.readAll().contains("libcups.so");
}

// True once the question's descriptor is readable, within `ms`.
bool Avisa(int descriptor, int ms)
{
    pollfd p{descriptor, POLLIN, 0};
    return ::poll(&p, 1, ms) == 1 && (p.revents & POLLIN);
}

// Runs this test's own program with `variable` set, as fork and exec alone (QProcess's
// clone(2) is more than ThreadSanitizer supports); its exit status and standard error.
struct Salida {
    int estado = -1;
    QByteArray error;
};
Salida Ejecutar(const char* variable)
{
    Salida s;
    int tubo[2];
    if (::pipe(tubo) != 0)
        return s;
    const QByteArray programa = QFile::encodeName(QCoreApplication::applicationFilePath());
    const pid_t hijo = ::fork();
    if (hijo == 0) {
        ::dup2(tubo[1], STDERR_FILENO);
        ::setenv(variable, "1", 1);
        ::execl(programa.constData(), programa.constData(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(tubo[1]);
    char bloque[4096];
    for (ssize_t n; (n = ::read(tubo[0], bloque, sizeof bloque)) != 0;)
        if (n > 0)
            s.error.append(bloque, n);
        else if (errno != EINTR)
            break;
    ::close(tubo[0]);
    if (hijo > 0)
        ::waitpid(hijo, &s.estado, 0);
    return s;
}

// Takes connections and never answers them.
QString Mudo(const QTemporaryDir& dir, QLocalServer& servidor)
{
    const QString ruta = dir.filePath(QStringLiteral("mudo.sock"));
    return servidor.listen(ruta) ? ruta : QString();
}

}  // namespace

class PruebaConsulta : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void initTestCase() { QVERIFY(dir.isValid()); }

    // First of all, before anything has loaded libcups.
    void unHiloNoLaCarga()
    {
        QVERIFY(!CupsCargada());
        Impresoras r;
        r.respuesta = Respuesta::Hecho;
        std::thread([&r] { r = ConsultarImpresoras({std::chrono::steady_clock::now() + 5s, nullptr}); }).join();
        QCOMPARE(r.respuesta, Respuesta::SinServidor);
        QVERIFY(!CupsCargada());
    }

    void preguntar_data()
    {
        QTest::addColumn<QString>("servidor");  // "mudo": takes the connection, never answers
        QTest::addColumn<bool>("abandonar");    // given up after a moment
        QTest::addColumn<int>("respuesta");     // what the thread answers
        QTest::addColumn<int>("antesDe");       // ms within which it answers
        QTest::newRow("no server answers at once") << "ninguno" << false << int(Respuesta::SinServidor) << 2000;
        QTest::newRow("a silent server until the time limit")
            << "mudo" << false << int(Respuesta::SinRespuesta) << 3000;
        QTest::newRow("a silent server, given up") << "mudo" << true << int(Respuesta::SinRespuesta) << 1000;
    }

    void preguntar()
    {
        QFETCH(QString, servidor);
        QFETCH(bool, abandonar);
        QFETCH(int, respuesta);
        QFETCH(int, antesDe);
        QLocalServer mudo;
        const QString ruta =
            servidor == QLatin1String("mudo") ? Mudo(dir, mudo) : dir.filePath(QStringLiteral("nadie.sock"));
        QVERIFY(!ruta.isEmpty());
        qputenv("CUPS_SERVER", QFile::encodeName(ruta));
        const auto consulta = Preguntar<Impresoras>(&ConsultarImpresoras, 2s);
        QVERIFY(consulta);
        QVERIFY2(CupsCargada(), "the asking thread loads libcups");
        QElapsedTimer reloj;
        reloj.start();
        if (abandonar) {
            QVERIFY(!Avisa(consulta->Aviso(), 300));
            consulta->Abandonar();
            reloj.restart();
        }
        QVERIFY2(Avisa(consulta->Aviso(), antesDe), qPrintable(QString::number(reloj.elapsed())));
        QVERIFY(consulta->Contestada());
        QCOMPARE(int(consulta->Resultado().respuesta), respuesta);
        QVERIFY(consulta->Resultado().colas.empty());
    }

    // The program ends while its question's thread has just started, many times over:
    // every run exits at once and cleanly (in the ThreadSanitizer build: with no report).
    void salirAlPreguntar()
    {
        QLocalServer mudo;
        const QString ruta = Mudo(dir, mudo);
        QVERIFY(!ruta.isEmpty());
        qputenv("CUPS_SERVER", QFile::encodeName(ruta));
        for (int vez = 0; vez < 10; ++vez) {
            const Salida salida = Ejecutar("TIROBEL_SALIR_AL_PREGUNTAR");
            QVERIFY2(WIFEXITED(salida.estado) && WEXITSTATUS(salida.estado) == 0, salida.error.constData());
            QVERIFY2(!salida.error.contains("Sanitizer"), salida.error.constData());
        }
    }
};

// What the program does when it is closed the moment it asks: the question starts, and
// the program ends without waiting for it.
int SalirAlPreguntar(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const auto consulta = Preguntar<Impresoras>(&ConsultarImpresoras, 5s);
    return consulta ? 0 : 1;
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet("TIROBEL_SALIR_AL_PREGUNTAR"))
        return SalirAlPreguntar(argc, argv);
    QCoreApplication app(argc, argv);
    PruebaConsulta prueba;
    return QTest::qExec(&prueba, argc, argv);
}

#include "tst_consulta.moc"
