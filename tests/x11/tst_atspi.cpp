// The accessibility tree as a screen reader reads it: over AT-SPI, from another process,
// on a private session bus that this test starts and stops with everything it started.
// The drawn buttons are buttons with their captions, tooltips and disabled state; no
// shape or line shows; the name box has its label's name; and after a name is typed
// and TRANSCRIBIR pressed through its accessible action, the sheet's new katakana is
// announced and read as its name and text, the romaji as its description.
#include "tests/x11/banco_x11.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTest>
#include <QThread>
#include <QUuid>
#include <csignal>

using namespace modEscritorio;

namespace {

// clazy:excludeall=non-pod-global-static (constant texts from QStringLiteral: nothing is built at start-up)
const QString Python = QStringLiteral("/usr/bin/python3");
const QString Guion = QStringLiteral(ARBOL_ATSPI);
const char* const VariableMarca = "TIROBEL_BUS_DE_PRUEBA";

// Every node of a tree read by the script, depth first.
// NOLINTNEXTLINE(misc-no-recursion): a window's tree is a few levels deep.
QList<QJsonObject> Nodos(const QJsonObject& raiz)
{
    QList<QJsonObject> nodos = {raiz};
    const QJsonArray hijos = raiz.value(QStringLiteral("hijos")).toArray();
    for (const auto& hijo : hijos)
        nodos << Nodos(hijo.toObject());
    return nodos;
}

// Processes whose environment carries `marca`: the bus and what it started.
QList<int> ConMarca(const QByteArray& marca)
{
    QList<int> pids;
    for (const QString& entrada : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool ok = false;
        const int pid = entrada.toInt(&ok);
        if (!ok || pid == QCoreApplication::applicationPid())
            continue;
        QFile entorno(QStringLiteral("/proc/%1/environ").arg(pid));
        if (entorno.open(QIODevice::ReadOnly) && entorno.readAll().split('\0').contains(marca))
            pids << pid;
    }
    return pids;
}

}  // namespace

class PruebaAtspi : public BancoX11 {
    Q_OBJECT

public:
    PruebaAtspi() : BancoX11({}, Arranque::PorLaPrueba) { }

private:
    QProcess bus;
    QString direccion;
    QByteArray marca;

    QJsonObject Leer(const QStringList& argumentos)
    {
        QProcess p;
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), direccion);
        e.remove(QStringLiteral("AT_SPI_BUS_ADDRESS"));
        p.setProcessEnvironment(e);
        p.start(Python, QStringList{Guion} + argumentos);
        if (!p.waitForFinished(30000) || p.exitCode() != 0) {
            qWarning("%s", p.readAllStandardError().constData());
            return QJsonObject();
        }
        return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    }

private slots:
    void initTestCase()
    {
        BancoX11::initTestCase();
        if (QTest::currentTestFailed())
            return;
        QProcess gi;
        gi.start(Python, {QStringLiteral("-c"), QStringLiteral("import gi; gi.require_version('Atspi', '2.0'); "
                                                               "from gi.repository import Atspi")});
        if (!gi.waitForFinished(30000) || gi.exitCode() != 0)
            QSKIP("no AT-SPI client: install the Debian packages python3-gi and gir1.2-atspi-2.0");
        if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty())
            QSKIP("no session bus to start: install the Debian package dbus-daemon");
        if (!QFile::exists(QStringLiteral("/usr/libexec/at-spi-bus-launcher")))
            QSKIP("no accessibility bus: install the Debian package at-spi2-core");

        // A bus of our own; what it starts (the accessibility bus and its registry)
        // inherits this mark, by which it is found and stopped at the end.
        const QByteArray valor = QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
        marca = QByteArray(VariableMarca) + '=' + valor;
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert(QString::fromLatin1(VariableMarca), QString::fromLatin1(valor));
        e.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        bus.setProcessEnvironment(e);
        bus.start(QStringLiteral("dbus-daemon"),
                  {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        QVERIFY(bus.waitForStarted());
        QVERIFY(bus.waitForReadyRead(10000));
        direccion = QString::fromLatin1(bus.readLine()).trimmed();
        QVERIFY(direccion.startsWith(QStringLiteral("unix:")));
    }

    void cleanupTestCase()
    {
        if (marca.isEmpty())
            return;
        bus.terminate();
        bus.waitForFinished(5000);
        // The launcher leaves with the bus; anything still there is ours to stop.
        for (int vuelta = 0; vuelta < 50 && !ConMarca(marca).isEmpty(); ++vuelta) {
            if (vuelta == 20)
                for (int pid : ConMarca(marca))
                    ::kill(pid, SIGTERM);
            QThread::msleep(100);
        }
        QVERIFY2(ConMarca(marca).isEmpty(), "a process of the test's buses is still running");
    }

    void arbol()
    {
        QProcessEnvironment entorno = escritorio->Entorno();
        entorno.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), direccion);
        entorno.remove(QStringLiteral("NO_AT_BRIDGE"));
        // As with a screen reader running.
        entorno.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
        QVERIFY2(Arrancar(entorno), qPrintable(Informe("the main window did not come up")));

        const QJsonObject app = Leer({QStringLiteral("arbol")});
        QVERIFY2(!app.isEmpty(), "the program's tree could not be read over AT-SPI");
        QList<QJsonObject> nodos = Nodos(app);
        QStringList botones;
        QStringList ayudas;
        QStringList activos;
        for (const QJsonObject& n : nodos) {
            const QString rol = n.value("rol").toString();
            const QString nombre = n.value("nombre").toString();
            // No shape, line or inside shows up as an unnamed filler.
            QVERIFY2(rol != QLatin1String("filler") && rol != QLatin1String("unknown"), qPrintable(rol));
            if (rol == QLatin1String("push button")) {
                botones << nombre;
                ayudas << n.value("descripcion").toString();
                activos << (n.value("activo").toBool() ? "sí" : "no");
                QCOMPARE(n.value("acciones").toArray().toVariantList(), QVariantList{"Press"});
            }
        }
        QCOMPARE(botones,
                 (QStringList{"TRANSCRIBIR", "PRONUNCIACIÓN", "IMPRIMIR", "COPIAR AL PORTAPAPELES", "ACERCA DE"}));
        QCOMPARE(ayudas.first(), QStringLiteral("Transcribir tu nombre"));
        QCOMPARE(activos, (QStringList{"no", "no", "no", "no", "sí"}));
        QVERIFY(std::any_of(nodos.begin(), nodos.end(), [](const QJsonObject& n) {
            return n.value("rol") == "text" && n.value("nombre") == "Introduce tu nombre y/o apellidos";
        }));

        // A name typed with the keyboard, TRANSCRIBIR pressed from the other process.
        Escribir(ventana, QStringLiteral("Juan Carlos"));
        const QJsonObject pulsado = Leer({QStringLiteral("pulsar"), QStringLiteral("TRANSCRIBIR")});
        QCOMPARE(pulsado.value("anunciados").toArray().toVariantList(), QVariantList{"ヒュアン・カルロス"});

        nodos = Nodos(Leer({QStringLiteral("arbol")}));
        const auto hoja =
            std::find_if(nodos.begin(), nodos.end(), [](const QJsonObject& n) { return n.value("rol") == "image"; });
        QVERIFY(hoja != nodos.end());
        QCOMPARE(hoja->value("nombre").toString(), QStringLiteral("ヒュアン・カルロス"));
        QCOMPARE(hoja->value("texto").toString(), QStringLiteral("ヒュアン・カルロス"));
        QCOMPARE(hoja->value("descripcion").toString(), QStringLiteral("HUAN KARUROSU"));
        Parar();
    }
};

TIROBEL_PRUEBA_X11(PruebaAtspi)
#include "tst_atspi.moc"
