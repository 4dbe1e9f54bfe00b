// The real windows under a long seeded random sequence of user events: mouse presses
// and releases with every button anywhere on every window and label, keys typed and
// texts pasted into the name box, names of up to 100 characters and 29 blanks, clicks
// on the subtitles check box during drawings, scrolling, the secondary windows opened
// and closed, the banner closed, every message box answered. After every step the
// checks of invariantes.h must hold; a failure names the seed and the step.
#define QTEST_QPA_MOUSE_HANDLING
#include "sheet/modKatakana.h"
#include "tests/common/contestador.h"
#include "tests/common/durante_dibujo.h"
#include "tests/stress/conductor.h"
#include "tests/stress/invariantes.h"
#include "windows/botones.h"
#include "windows/frmFonetica.h"
#include "windows/frmPrincipal.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QStyleOptionButton>
#include <QTest>
#include <algorithm>
#include <limits>

using namespace modVarios;

namespace {

constexpr quint32 SemillaCi = 20040917;  // the seed of the run CI makes
constexpr long EventosCi = 20000;

// The time a run may take sets itself: the test framework would end any test function
// after 5 minutes, and CTest's settings after 2, too soon for a long run by hand.
// TIROBEL_ESTRES_LIMITE gives it in seconds; otherwise 10 ms an event (some twenty
// times what an event takes here), and never less than those 5 minutes.
constexpr qint64 SegundosMinimos = 300;
constexpr qint64 MsPorEvento = 10;

long EventosPedidos()
{
    bool bien = false;
    const long eventos = qEnvironmentVariable("TIROBEL_ESTRES_EVENTOS").toLong(&bien);
    return bien && eventos > 0 ? eventos : EventosCi;
}

qint64 LimiteEnSegundos()
{
    bool bien = false;
    const qint64 segundos = qEnvironmentVariable("TIROBEL_ESTRES_LIMITE").toLongLong(&bien);
    if (bien && segundos > 0)
        return segundos;
    return std::max(SegundosMinimos, qint64(EventosPedidos()) * MsPorEvento / 1000);
}

// The minimal sequences that the random run came upon.
enum class Secuencia {
    ClicEnLaVentanaDuranteElDibujo,
    SoltarLejosDeLaCasillaDuranteElDibujo,
    EnterConLaCajaVaciaDuranteElDibujo,
    BarraMovidaDuranteElDibujo,
    NombreRechazadoYAceptadoDuranteElDibujo,
    DobleClicEnVolverDePronunciacion,
};

}  // namespace

class PruebaEstres : public QObject {
    Q_OBJECT

public:
    // Before the framework reads its limit for each test function.
    static void initMain()
    {
        const qint64 ms = std::min<qint64>(LimiteEnSegundos() * 1000, std::numeric_limits<int>::max());
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(ms));
    }

private slots:
    void secuenciaAzar_data()
    {
        QTest::addColumn<quint32>("semilla");
        QTest::addColumn<long>("eventos");
        bool bien = false;
        quint32 semilla = qEnvironmentVariable("TIROBEL_ESTRES_SEMILLA").toUInt(&bien);
        if (!bien)
            semilla = SemillaCi;
        const long eventos = EventosPedidos();
        QTest::newRow(qPrintable(QStringLiteral("seed %1, %2 events").arg(semilla).arg(eventos))) << semilla << eventos;
    }

    void secuenciaAzar()
    {
        QFETCH(quint32, semilla);
        QFETCH(long, eventos);
        qInfo("seed %u, %ld events", semilla, eventos);
        Conductor conductor(semilla, eventos);
        QElapsedTimer reloj;
        reloj.start();
        const QString fallo = conductor.Ejecutar();
        qInfo("%ld events in %ld steps, %d program starts, %.1f s", conductor.Eventos(), conductor.Pasos(),
              conductor.Arranques(), static_cast<double>(reloj.elapsed()) / 1000.0);
        if (qEnvironmentVariableIsSet("TIROBEL_ESTRES_CUENTAS"))
            for (const auto& [que, n] : conductor.Cuentas())
                qInfo("  %6ld  %s", n, qPrintable(que));
        QVERIFY2(fallo.isEmpty(), qPrintable(fallo));
        QVERIFY(conductor.Eventos() >= eventos);

        // The run got where it is meant to press: a run that never got there proves nothing.
        const auto& cuentas = conductor.Cuentas();
        for (const char* que : {"paso durante un dibujo", "casilla durante un dibujo", "página impresa",
                                "caja \"Error al transcribir\": Revisa si tu nombre está bien escrito",
                                ("caja \"Error al transcribir\": Comprueba que has usado caracteres alfabéticos "
                                 "(A-Z) y borra todos los signos de puntuación que pueda haber."),
                                "dirección abierta: mailto", "menú emergente", "texto pegado", "barra arrastrada",
                                "Escape cierra una ventana"})
            QVERIFY2(cuentas.count(QString::fromUtf8(que)), que);
    }

    void limiteDeTiempo_data()
    {
        QTest::addColumn<QString>("funcion");      // of this test, run in a process of its own
        QTest::addColumn<QStringList>("entorno");  // NAME=value, for that run
        QTest::addColumn<bool>("cortada");         // ended by its time limit; otherwise it passes
        QTest::newRow("TIROBEL_ESTRES_LIMITE of 2 s for an endless run")
            << "secuenciaAzar"
            << QStringList{"TIROBEL_ESTRES_EVENTOS=1000000000", "TIROBEL_ESTRES_LIMITE=2",
                           "QTEST_FUNCTION_TIMEOUT=600000"}
            << true;
        QTest::newRow("a limit of 1 ms from the environment cuts nothing")
            << "secuenciasMinimas" << QStringList{"QTEST_FUNCTION_TIMEOUT=1"} << false;
    }

    // A run sets its own time limit, whatever limit the test framework was given.
    void limiteDeTiempo()
    {
        QFETCH(QString, funcion);
        QFETCH(QStringList, entorno);
        QFETCH(bool, cortada);
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        for (const char* v : {"TIROBEL_ESTRES_EVENTOS", "TIROBEL_ESTRES_LIMITE", "TIROBEL_ESTRES_SEMILLA"})
            e.remove(QString::fromLatin1(v));
        e.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        e.insert(QStringLiteral("QTEST_DISABLE_STACK_DUMP"), QStringLiteral("1"));
        for (const QString& v : entorno)
            e.insert(v.section(u'=', 0, 0), v.section(u'=', 1));
        QProcess serie;
        serie.setProcessEnvironment(e);
        serie.setProcessChannelMode(QProcess::MergedChannels);
        serie.start(QCoreApplication::applicationFilePath(), {funcion});
        QVERIFY(serie.waitForStarted());
        if (!serie.waitForFinished(60000)) {
            serie.kill();
            serie.waitForFinished();
            QFAIL("the run was not stopped by its own limit within a minute");
        }
        const QString salida = QString::fromLocal8Bit(serie.readAll());
        const bool bien = serie.exitStatus() == QProcess::NormalExit && serie.exitCode() == 0;
        QVERIFY2(bien != cortada, qPrintable(salida.right(2000)));
        QCOMPARE(salida.contains(QStringLiteral("Test function timed out")), cortada);
    }

    // Each minimal sequence ends in a program that passes every check of the run.
    void secuenciasMinimas_data()
    {
        QTest::addColumn<Secuencia>("secuencia");
        QTest::newRow("a click on the window, away from the buttons, while drawing")
            << Secuencia::ClicEnLaVentanaDuranteElDibujo;
        QTest::newRow("the check box pressed and released off it while drawing")
            << Secuencia::SoltarLejosDeLaCasillaDuranteElDibujo;
        QTest::newRow("Enter with the name box empty while drawing") << Secuencia::EnterConLaCajaVaciaDuranteElDibujo;
        QTest::newRow("a bar moved while a smaller sheet is drawn") << Secuencia::BarraMovidaDuranteElDibujo;
        QTest::newRow("a name refused then accepted while drawing")
            << Secuencia::NombreRechazadoYAceptadoDuranteElDibujo;
        QTest::newRow("a double click on VOLVER of the pronunciation notes")
            << Secuencia::DobleClicEnVolverDePronunciacion;
    }

    void secuenciasMinimas()
    {
        QFETCH(Secuencia, secuencia);
        Contestador contestador;  // OK to every message box
        frmPrincipal f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        const QPoint vacio(60, 10);  // the window's own surface, above every control
        const auto transcribir = [&f](const QString& nombre) {
            f.txtNombre->setText(nombre);
            QTest::mouseClick(f.lblBotón.at(0), Qt::LeftButton, {}, QPoint(4, 4));
        };
        bool hecho = true;
        switch (secuencia) {
        case Secuencia::ClicEnLaVentanaDuranteElDibujo:
            hecho = false;
            DuranteElDibujo(&f, [&] {
                hecho = true;
                QTest::mouseClick(&f, Qt::LeftButton, {}, vacio);
            });
            transcribir(QStringLiteral("Guillermo Constantino"));
            break;
        case Secuencia::SoltarLejosDeLaCasillaDuranteElDibujo:
            hecho = false;
            DuranteElDibujo(&f, [&] {
                hecho = true;
                QStyleOptionButton opcion;
                opcion.initFrom(f.chkSubtítulos);
                const QRect marca =
                    f.chkSubtítulos->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opcion, f.chkSubtítulos);
                QTest::mousePress(f.chkSubtítulos, Qt::LeftButton, {}, marca.center());
                QTest::mouseRelease(&f, Qt::LeftButton, {}, vacio);
            });
            transcribir(QStringLiteral("Guillermo Constantino"));
            break;
        case Secuencia::EnterConLaCajaVaciaDuranteElDibujo:
            hecho = false;
            DuranteElDibujo(&f, [&] {
                hecho = true;
                f.txtNombre->clear();
                QTest::keyClick(f.windowHandle(), Qt::Key_Return);
            });
            transcribir(QStringLiteral("Guillermo Constantino"));
            break;
        case Secuencia::BarraMovidaDuranteElDibujo:
            transcribir(QStringLiteral("a e i o u"));  // five lines: the vertical bar is needed
            QVERIFY(f.bdvPicContenedor->isEnabled());
            hecho = false;
            DuranteElDibujo(&f, [&] {
                hecho = true;
                // A click in the trough below the thumb: one page down.
                const QScrollBar* barra = f.bdvPicContenedor;
                QTest::mouseClick(f.bdvPicContenedor, Qt::LeftButton, {},
                                  QPoint(barra->width() / 2, barra->height() - 25));
            });
            transcribir(QStringLiteral("Guillermo"));  // one line: no bar is needed
            break;
        case Secuencia::NombreRechazadoYAceptadoDuranteElDibujo:
            hecho = false;
            DuranteElDibujo(&f, [&] {
                hecho = true;
                f.txtNombre->insert(QStringLiteral("-"));
                QTest::keyClick(f.windowHandle(), Qt::Key_Return);  // refused: the warning, the reset
                QTest::keyClick(f.windowHandle(), Qt::Key_Backspace);
                QTest::keyClick(f.windowHandle(), Qt::Key_Return);  // accepted, dropped: a drawing is under way
            });
            transcribir(QStringLiteral("Guillermo Constantino"));
            break;
        case Secuencia::DobleClicEnVolverDePronunciacion: {
            transcribir(QStringLiteral("Juan"));
            QTest::mouseClick(f.lblBotón.at(1), Qt::LeftButton, {}, QPoint(4, 4));
            frmFonética* v = frmFonética::Instancia();
            QVERIFY(v && v->isVisible());
            QVERIFY(QTest::qWaitForWindowExposed(v));
            // The second press reaches the window after the first release has closed it.
            QTest::mouseDClick(v->lblBotón.at(5), Qt::LeftButton, {}, QPoint(4, 4));
            break;
        }
        }
        QVERIFY(hecho);
        const Revision r = Revisar(&f, true, 0, true);
        QVERIFY2(r.fallos.isEmpty(), qPrintable(r.fallos.join(QStringLiteral("; "))));
        QVERIFY(r.hoja != Revision::Hoja::NoMirada);
    }
};

QTEST_MAIN(PruebaEstres)
#include "tst_estres.moc"
