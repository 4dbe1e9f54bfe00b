// The program's windows under a window manager (openbox), which frames them only once
// they are on the screen: the main window and the pronunciation notes go where their
// outer size puts them, across the middle and a quarter of the free height down, from
// the first moment they settle, and the main window comes back there after a restore.
#include "tests/x11/banco_x11.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QThread>
#include <cmath>

using namespace modEscritorio;

namespace {

const QPoint Pronunciacion = Centro(5280, 2400, 1695, 375);

// A window's frame on the screen once it has kept still for a moment with the window
// manager's frame around it; empty if it never does.
QRect Exterior(const QString& ventana)
{
    QRect antes;
    int quieta = 0;
    const QDeadlineTimer plazo(10000);
    while (!plazo.hasExpired()) {
        QMargins marco;
        const QRect cliente = Geometria(ventana);
        QRect ahora;
        if (Visible(ventana) && Marco(ventana, &marco) && !cliente.isEmpty())
            ahora = cliente + marco;
        quieta = !ahora.isNull() && ahora == antes ? quieta + 1 : 0;
        if (quieta == 3)
            return ahora;
        antes = ahora;
        QThread::msleep(100);
    }
    return QRect();
}

// Where the program puts a window of that outer size on this screen.
QPoint Centrada(const QSize& exterior)
{
    const QRect pantalla = QGuiApplication::primaryScreen()->geometry();
    return QPoint(int(std::nearbyint((pantalla.width() - exterior.width()) / 2.0)),
                  int(std::nearbyint((pantalla.height() - exterior.height()) / 4.0)));
}

}  // namespace

class PruebaGestor : public BancoX11 {
    Q_OBJECT

public:
    PruebaGestor() : BancoX11({QStringLiteral("xwininfo:x11-utils"), QStringLiteral("xprop:x11-utils")}) { }

private:
    std::unique_ptr<GestorVentanas> gestor;

private slots:
    // The window manager, before any program starts.
    void initTestCase()
    {
        BancoX11::initTestCase();
        if (QTest::currentTestFailed())
            return;
        gestor = std::make_unique<GestorVentanas>();
        QVERIFY2(gestor->Valido(), qPrintable(gestor->Error()));
    }

    void cleanupTestCase() { gestor.reset(); }

    void colocacion_data()
    {
        QTest::addColumn<QString>("como");
        QTest::newRow("main window, as it opens") << "abrir";
        QTest::newRow("main window, after minimise and restore") << "restaurar";
        QTest::newRow("pronunciation notes, as they open") << "pronunciacion";
    }

    void colocacion()
    {
        QFETCH(QString, como);
        const QString principal = ventana;
        QString medida = principal;
        if (como == QLatin1String("pronunciacion")) {
            Escribir(principal, QStringLiteral("Juan"));
            Tecla(principal, QStringLiteral("Return"));
            QVERIFY(!Exterior(principal).isNull());  // drawn, the main window still
            Clic(principal, Pronunciacion);
            medida = EsperarVentana(QStringLiteral("^Consideraciones de la fon"));
            QVERIFY2(!medida.isEmpty(), qPrintable(Informe("the pronunciation window did not come up")));
        }
        const QRect primera = Exterior(medida);
        QVERIFY2(!primera.isNull(), "the window never settled in a frame");
        if (como == QLatin1String("restaurar")) {
            Ejecutar(QStringLiteral("xdotool"), {QStringLiteral("windowminimize"), principal});
            QDeadlineTimer plazo(5000);
            while (Visible(principal) && !plazo.hasExpired())
                QThread::msleep(50);
            QVERIFY(!Visible(principal));
            Ejecutar(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), principal});
        }
        const QRect exterior = Exterior(medida);
        QVERIFY2(!exterior.isNull(), "the window never settled in a frame");
        QCOMPARE(exterior, primera);
        QCOMPARE(exterior.topLeft(), Centrada(exterior.size()));
        QVERIFY2(programa->Corriendo(), qPrintable(Informe()));
    }
};

TIROBEL_PRUEBA_X11(PruebaGestor)
#include "tst_gestor.moc"
