#pragma once
// A CUPS scheduler of the test's own: its configuration, socket, spool and logs in a
// scratch folder, queues added by the test, none marked default; stopped when the object
// goes, however the test ends.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <csignal>
#include <sys/prctl.h>

// The child that any process of the test starts dies with the test, however it ends.
inline void MorirConLaPrueba(QProcess& p)
{
    p.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

class Planificador {
public:
    Planificador() = default;
    Planificador(const Planificador&) = delete;
    Planificador& operator=(const Planificador&) = delete;
    ~Planificador() { Parar(); }

    QString socket() const { return dir.filePath(QStringLiteral("cups.sock")); }
    QString raiz() const { return dir.filePath(QStringLiteral("conf")); }
    // The scratch folder, for the test's own files (queue devices, PPDs).
    QString Ruta(const QString& nombre) const { return dir.filePath(nombre); }

    // Empty when it runs, with no queue; otherwise why not.
    QString Arrancar()
    {
        const QString cupsd = QStandardPaths::findExecutable(QStringLiteral("cupsd"), {"/usr/sbin", "/sbin"});
        if (cupsd.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("lpadmin"), {"/usr/sbin"}).isEmpty())
            return QStringLiteral("the CUPS scheduler and its tools (Debian's cups, cups-client) are not installed");
        if (!dir.isValid())
            return QStringLiteral("no temporary folder");
        for (const char* sub : {"conf/ppd", "spool", "cache", "state", "log"})
            QDir().mkpath(dir.filePath(QString::fromLatin1(sub)));
        // The filters run as the scheduler's own user, and read the spool through here.
        QFile::setPermissions(dir.path(), QFile::permissions(dir.path()) | QFile::ReadGroup | QFile::ExeGroup
                                              | QFile::ReadOther | QFile::ExeOther);
        Escribir(QStringLiteral("conf/cupsd.conf"), QStringLiteral(R"(Listen %1
LogLevel warn
Browsing No
WebInterface No
DefaultPolicy default
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
)")
                                                        .arg(socket()));
        Escribir(QStringLiteral("conf/cups-files.conf"),
                 QStringLiteral("ServerRoot %1\nRequestRoot %2/spool\nCacheDir %2/cache\nStateDir %2/state\n"
                                "TempDir %2/spool\nErrorLog %2/log/error_log\nAccessLog %2/log/access_log\n"
                                "PageLog %2/log/page_log\nFileDevice Yes\nSystemGroup root\n")
                     .arg(raiz(), dir.path()));
        // The client side reads this folder too (client.conf, lpoptions), not /etc/cups.
        Escribir(QStringLiteral("conf/client.conf"), QStringLiteral("ServerName %1\n").arg(socket()));

        MorirConLaPrueba(proceso);
        proceso.setProcessChannelMode(QProcess::MergedChannels);
        proceso.start(cupsd, {"-f", "-c", raiz() + "/cupsd.conf", "-s", raiz() + "/cups-files.conf"});
        if (!proceso.waitForStarted(5000))
            return QStringLiteral("cupsd did not start: %1").arg(proceso.errorString());
        QElapsedTimer reloj;
        reloj.start();
        while (Orden(QStringLiteral("lpstat"), {"-r"}) != 0) {
            if (reloj.elapsed() > 15000 || proceso.state() != QProcess::Running)
                return QStringLiteral("cupsd did not come up: %1 %2")
                    .arg(QString::fromLocal8Bit(proceso.readAll()), Registro());
            QTest::qWait(50);
        }
        return QString();
    }

    // A queue taking jobs on `dispositivo` (a device URI) with the printer described by `ppd`.
    bool AnadirCola(const QString& nombre, const QString& dispositivo, const QString& ppd) const
    {
        return Orden(QStringLiteral("lpadmin"), {"-p", nombre, "-E", "-v", dispositivo, "-P", ppd}) == 0;
    }

    void Parar()
    {
        if (proceso.state() == QProcess::NotRunning)
            return;
        proceso.terminate();
        if (!proceso.waitForFinished(10000)) {
            proceso.kill();
            proceso.waitForFinished(5000);
        }
    }

    // Runs a CUPS tool against this scheduler; its exit code.
    int Orden(const QString& programa, const QStringList& argumentos, QString* salida = nullptr) const
    {
        QProcess p;
        MorirConLaPrueba(p);
        p.setProcessEnvironment(Entorno());
        p.start(programa, argumentos);
        if (!p.waitForFinished(20000)) {
            p.kill();
            p.waitForFinished();
            return -1;
        }
        if (salida)
            *salida = QString::fromLocal8Bit(p.readAllStandardOutput());
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }

    // How many jobs the queue has had, done or not.
    int Trabajos(const QString& cola) const
    {
        QString lista;
        Orden(QStringLiteral("lpstat"), {"-W", "all", "-o", cola}, &lista);
        return int(lista.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size());
    }

    QString Registro() const
    {
        QFile f(dir.filePath(QStringLiteral("log/error_log")));
        if (!f.open(QIODevice::ReadOnly))
            return QString();
        QStringList lineas;  // its errors and what happened to each job, not its debugging
        for (const QByteArray& l : f.readAll().split('\n'))
            if (!l.startsWith("D "))
                lineas << QString::fromLocal8Bit(l);
        return lineas.mid(std::max<qsizetype>(0, lineas.size() - 30)).join(QLatin1Char('\n'));
    }

    QProcessEnvironment Entorno() const
    {
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert(QStringLiteral("CUPS_SERVER"), socket());
        e.insert(QStringLiteral("CUPS_SERVERROOT"), raiz());
        e.remove(QStringLiteral("PRINTER"));
        e.remove(QStringLiteral("LPDEST"));
        return e;
    }

    // This process's printing (the program's and the print dialog's) talks to this
    // scheduler only: to be called before anything asks the print system.
    void Usar() const
    {
        const QProcessEnvironment e = Entorno();
        for (const char* v : {"CUPS_SERVER", "CUPS_SERVERROOT"})
            qputenv(v, e.value(QString::fromLatin1(v)).toLocal8Bit());
        qunsetenv("PRINTER");
        qunsetenv("LPDEST");
    }

    void Escribir(const QString& nombre, const QString& texto) const
    {
        QFile f(dir.filePath(nombre));
        if (f.open(QIODevice::WriteOnly))
            f.write(texto.toUtf8());
    }

private:
    QTemporaryDir dir;
    QProcess proceso;
};
