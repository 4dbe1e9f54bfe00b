// The X server tests' harness, with no X server: what it says of a program that has
// ended. Programs that end at once (a shell that exits with a code or kills itself with
// a signal, the real program with no display to open) are told by their exit code or
// signal and their standard error; and the failure messages of a test of the harness,
// run in a process of its own, carry that report.
#include "tests/x11/banco_x11.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTest>

using namespace modEscritorio;

namespace {

const char* const VariableMuestra = "TIROBEL_ARNES_MUESTRA";

// The test's own environment without an X display: the real program then stops at once.
QProcessEnvironment SinPantalla(QProcessEnvironment entorno)
{
    entorno.remove(QStringLiteral("DISPLAY"));
    entorno.remove(QStringLiteral("WAYLAND_DISPLAY"));
    entorno.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    return entorno;
}

}  // namespace

// Failing tests of the harness, for the test below to read their messages: the main
// window waited for in init(), a program found ended at a check, and another check that
// fails once the program has ended.
class MuestraSinVentana : public BancoX11 {
    Q_OBJECT

private slots:
    void arrancado() { QVERIFY(!ventana.isEmpty()); }
};

class MuestraAcabado : public BancoX11 {
    Q_OBJECT

public:
    MuestraAcabado() : BancoX11({}, Arranque::PorLaPrueba) { }

private:
    void Acabar(const char* orden)
    {
        programa->Arrancar(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QString::fromLatin1(orden)},
                           escritorio->Entorno());
        programa->EsperarFin();
    }

private slots:
    void corriendo()
    {
        Acabar("echo 'lost the display' >&2; kill -SEGV $$");
        QVERIFY2(programa->Corriendo(), qPrintable(Informe()));
    }

    void otraComprobacion()
    {
        Acabar("echo 'no glyphs' >&2; exit 5");
        QVERIFY2(false, "the sheet was not drawn");
    }
};

class PruebaArnes : public QObject {
    Q_OBJECT

private slots:
    // No X server: the real program must find no display, whatever this session has.
    void initTestCase()
    {
        qunsetenv("DISPLAY");
        qunsetenv("WAYLAND_DISPLAY");
    }

    void informe_data()
    {
        QTest::addColumn<QString>("orden");       // a shell line
        QTest::addColumn<int>("codigo");          // what EsperarFin() gives
        QTest::addColumn<QStringList>("partes");  // of the report

        QTest::newRow("exit code 3") << "echo 'cannot go on' >&2; exit 3" << 3
                                     << QStringList{
                                            "the program exited with code 3; its standard error:\ncannot go on"};
        QTest::newRow("exit code 0, nothing on standard error")
            << "exit 0" << 0 << QStringList{"the program exited with code 0; it wrote nothing on standard error"};
        QTest::newRow("killed by SIGSEGV")
            << "echo 'about to crash' >&2; kill -SEGV $$" << -1
            << QStringList{"the program was killed by signal 11 (SIGSEGV, ", "; its standard error:\nabout to crash"};
        QTest::newRow("killed by SIGKILL, after two lines")
            << "echo one >&2; echo two >&2; kill -KILL $$" << -1
            << QStringList{"the program was killed by signal 9 (SIGKILL, ", "; its standard error:\none\ntwo"};
    }

    // A program that ends by itself: how, and what it wrote.
    void informe()
    {
        QFETCH(QString, orden);
        QFETCH(int, codigo);
        QFETCH(QStringList, partes);
        Proceso proceso;
        QVERIFY(proceso.Arrancar(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), orden},
                                 QProcessEnvironment::systemEnvironment()));
        QCOMPARE(proceso.EsperarFin(), codigo);
        QVERIFY(!proceso.Corriendo());
        QVERIFY(proceso.Acabado());
        const QString informe = proceso.Informe();
        for (const QString& parte : partes)
            QVERIFY2(informe.contains(parte), qPrintable(informe));
    }

    // A program still running, then stopped by the test, and one that never started.
    void corriendoParadoYNoArrancado()
    {
        Proceso proceso;
        QVERIFY(proceso.Arrancar(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), "echo ready >&2; exec sleep 60"},
                                 QProcessEnvironment::systemEnvironment()));
        QTRY_VERIFY(proceso.Salida().contains(QLatin1String("ready")));
        QCOMPARE(proceso.Informe(), QStringLiteral("the program is still running; its standard error:\nready"));
        QVERIFY(!proceso.Acabado());
        proceso.Parar();
        QVERIFY(!proceso.Corriendo());
        QVERIFY(!proceso.Acabado());
        QCOMPARE(proceso.Informe(), QStringLiteral("the program was stopped by the test; its standard error:\nready"));

        Proceso ausente;
        QVERIFY(
            !ausente.Arrancar(QStringLiteral("/nonexistent/tirobel"), {}, QProcessEnvironment::systemEnvironment()));
        QVERIFY(!ausente.Acabado());
        QVERIFY2(ausente.Informe().startsWith(QLatin1String("the program could not be started: ")),
                 qPrintable(ausente.Informe()));
    }

    // The real program with no display: the wait for its main window ends as soon as it
    // does, not at its deadline of 15 s, and says how it ended and why.
    void programaSinPantalla()
    {
        Escritorio escritorio;
        QVERIFY(escritorio.Valido());
        Programa programa;
        QElapsedTimer reloj;
        reloj.start();
        QVERIFY(!programa.Iniciar(SinPantalla(escritorio.Entorno())));
        QVERIFY2(reloj.elapsed() < 10000, qPrintable(QString::number(reloj.elapsed())));
        QVERIFY(programa.Acabado());
        const QString informe = programa.Informe();
        QVERIFY2(informe.startsWith(QLatin1String("the program was killed by signal 6 (SIGABRT, ")),
                 qPrintable(informe));
        QVERIFY2(informe.contains(QLatin1String("could not connect to display")), qPrintable(informe));
    }

    void mensajes_data()
    {
        QTest::addColumn<QString>("muestra");
        QTest::addColumn<QStringList>("lineas");  // that the failing test prints, in order
        QTest::addColumn<QString>("nunca");       // that it does not print

        QTest::newRow("main window not up in init()")
            << "sin ventana"
            << QStringList{"FAIL!  : MuestraSinVentana::arrancado() 'Arrancar()' returned FALSE. (the main window did "
                           "not come up; the program was killed by signal 6 (SIGABRT, ",
                           "could not connect to display"}
            << "QWARN";
        QTest::newRow("program found ended at a check")
            << "acabado"
            << QStringList{"FAIL!  : MuestraAcabado::corriendo() 'programa->Corriendo()' returned FALSE. (the program "
                           "was killed by signal 11 (SIGSEGV, ",
                           "; its standard error:\nlost the display)"}
            << "QWARN  : MuestraAcabado::corriendo()";
        QTest::newRow("another check failed after the program ended")
            << "acabado"
            << QStringList{"FAIL!  : MuestraAcabado::otraComprobacion() 'false' returned FALSE. (the sheet was not "
                           "drawn)",
                           "QWARN  : MuestraAcabado::otraComprobacion() the program exited with code 5; its standard "
                           "error:\nno glyphs"}
            << "QWARN  : MuestraAcabado::corriendo()";
    }

    // What a failing test of the harness prints, run in a process of its own.
    void mensajes()
    {
        QFETCH(QString, muestra);
        QFETCH(QStringList, lineas);
        QFETCH(QString, nunca);
        QProcess prueba;
        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        entorno.insert(QString::fromLatin1(VariableMuestra), muestra);
        entorno.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        prueba.setProcessEnvironment(entorno);
        prueba.setProcessChannelMode(QProcess::MergedChannels);
        prueba.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(prueba.waitForFinished(60000));
        const QString salida = QString::fromUtf8(prueba.readAll());
        QCOMPARE(prueba.exitStatus(), QProcess::NormalExit);
        QVERIFY2(prueba.exitCode() > 0, qPrintable(salida));  // the count of failures
        qsizetype desde = 0;
        for (const QString& linea : lineas) {
            const qsizetype donde = salida.indexOf(linea, desde);
            QVERIFY2(donde >= 0, qPrintable(QStringLiteral("no \"%1\" in:\n%2").arg(linea, salida)));
            desde = donde + linea.size();
        }
        QVERIFY2(!salida.contains(nunca), qPrintable(salida));
    }
};

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QByteArray muestra = qgetenv(VariableMuestra);
    if (muestra == "sin ventana") {
        MuestraSinVentana m;
        return QTest::qExec(&m, argc, argv);
    }
    if (muestra == "acabado") {
        MuestraAcabado m;
        return QTest::qExec(&m, argc, argv);
    }
    PruebaArnes prueba;
    return QTest::qExec(&prueba, argc, argv);
}

#include "tst_arnes.moc"
