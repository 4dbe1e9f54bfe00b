// The real program natively on a real Wayland compositor (weston on its X11 back-end,
// inside Xvfb): a name typed with the keyboard, every window opened from its drawn
// button, every button of the title bars Qt draws for them clicked with the program
// still running and its sheet as it was, the clipboard read by another program, and the
// app id the compositor is given.
#include "tests/wayland/weston.h"
#include "tests/x11/escritorio.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QTest>
#include <QThread>

using namespace modWeston;
using modEscritorio::Centro;
using modEscritorio::EnPixeles;
using modEscritorio::PixelesDistintos;

namespace {

// Main window, in pixels of its own area.
const QRect Interior = EnPixeles(240, 2280, 4620, 3285).adjusted(1, 1, -1, -1);  // the viewport's inside
const QPoint Nombre = Centro(240, 480, 4620, 300);
const QPoint Pronunciacion = Centro(5280, 2400, 1695, 375);
const QPoint Imprimir = Centro(5280, 3120, 1695, 375);
const QPoint Copiar = Centro(5280, 3840, 1695, 765);
const QPoint AcercaDe = Centro(5280, 5520, 1695, 375);
const QPoint Fondo(8, 8);  // the window's bare background, outside every control

QString TituloPrincipal() { return QStringLiteral("Tirobel -  Transcribe tu nombre a japonés"); }

}  // namespace

class PruebaWayland : public QObject {
    Q_OBJECT

    Compositor* compositor = nullptr;
    Programa* programa = nullptr;
    QImage hoja;  // the viewport with the sheet of Juan Carlos

    Vista Principal() const { return compositor->Esperar(TituloPrincipal()); }

    // A point of the main window's own area on the output.
    QPoint EnPrincipal(QPoint punto) const { return Principal().cliente.topLeft() + punto; }

    // The main window's viewport as the output shows it now.
    QImage VistaDeLaHoja() const
    {
        const Vista v = Principal();
        return compositor->Captura().copy(Interior.translated(v.cliente.topLeft()));
    }

    // The viewport once it differs from `antes` and has kept still for a moment; null if
    // it never does.
    QImage VistaQuieta(const QImage& antes) const
    {
        const QDeadlineTimer plazo(10000);
        QImage previa;
        int iguales = 0;
        while (!plazo.hasExpired()) {
            QImage ahora = VistaDeLaHoja();
            const bool cambiada = PixelesDistintos(ahora, antes, 0) > 0;
            iguales = cambiada && !previa.isNull() && PixelesDistintos(ahora, previa, 0) == 0 ? iguales + 1 : 0;
            if (iguales == 2)
                return ahora;
            previa = ahora;
            QThread::msleep(150);
        }
        return QImage();
    }

    // Whether the viewport shows the sheet as it did after the transcription, outside
    // the part `tapa` (a window of the output) covers.
    bool HojaComoAntes(const QRect& tapa = QRect()) const
    {
        const QRect tapada = tapa.translated(-(Principal().cliente.topLeft() + Interior.topLeft()));
        const QDeadlineTimer plazo(5000);
        QImage ahora;
        do {
            ahora = VistaDeLaHoja();
            if (PixelesDistintos(ahora, hoja, 0, {tapada}) == 0)
                return true;
            QThread::msleep(100);
        } while (!plazo.hasExpired());
        modEscritorio::Guardar(ahora, QStringLiteral("wayland-hoja"));
        modEscritorio::Guardar(hoja, QStringLiteral("wayland-hoja-antes"));
        return false;
    }

    // The buttons found on the window's title bar, once two screenshots agree on them.
    QList<Boton> Botones(const Vista& v) const
    {
        const QDeadlineTimer plazo(5000);
        QList<Boton> antes;
        while (!plazo.hasExpired()) {
            QList<Boton> ahora = BotonesDeLaBarra(compositor->Captura(), v);
            bool iguales = !ahora.isEmpty() && ahora.size() == antes.size();
            for (qsizetype i = 0; iguales && i < ahora.size(); ++i)
                iguales = ahora[i].tipo == antes[i].tipo && ahora[i].centro == antes[i].centro;
            if (iguales)
                return ahora;
            antes = ahora;
            QThread::msleep(150);
        }
        modEscritorio::Guardar(compositor->Captura(), QStringLiteral("wayland-barra"));
        return {};
    }

    // The window back where and as it was; false if it is not within a few seconds.
    bool DeVuelta(const Vista& v) const
    {
        const QDeadlineTimer plazo(5000);
        int quieta = 0;
        do {
            const Vista ahora = compositor->Esperar(v.titulo, 200);
            quieta = ahora.marco == v.marco && ahora.cliente == v.cliente ? quieta + 1 : 0;
            if (quieta == 3)
                return true;
            QThread::msleep(100);
        } while (!plazo.hasExpired());
        return false;
    }

    // "Copiar como texto" from the sheet's menu, its item found on the menu as shown.
    bool CopiarComoTexto()
    {
        compositor->Clic(EnPrincipal(Interior.topLeft() + QPoint(20, 20)), 3);
        Vista menu;
        const QDeadlineTimer plazo(5000);
        while (menu.rol.isEmpty() && !plazo.hasExpired()) {
            for (const Vista& v : compositor->Escena())
                if (v.rol == QLatin1String("xdg_popup") && v.pid == programa->Pid())
                    menu = v;
            QThread::msleep(100);
        }
        if (menu.rol.isEmpty())
            return false;
        QThread::msleep(300);  // drawn
        // Its items are the rows of text down it: the first one's middle.
        const QImage captura = compositor->Captura();
        const QRgb fondo = captura.pixel(menu.marco.topLeft() + QPoint(4, 4));
        int primera = -1;
        int ultima = -1;
        for (int y = menu.marco.top() + 3; y < menu.marco.bottom() - 3 && (ultima < 0 || ultima == y - 1); ++y)
            for (int x = menu.marco.left() + 4; x < menu.marco.right() - 4; ++x)
                if (qGray(captura.pixel(x, y)) < qGray(fondo) - 100) {
                    primera = primera < 0 ? y : primera;
                    ultima = y;
                    break;
                }
        if (primera < 0)
            return false;
        compositor->Clic(QPoint(menu.marco.center().x(), (primera + ultima) / 2));
        compositor->ApartarPuntero();
        return true;
    }

    // The clipboard's contents of a type once they differ from `antes`.
    QByteArray PortapapelesNuevo(const QString& tipo, const QByteArray& antes = QByteArray()) const
    {
        const QDeadlineTimer plazo(5000);
        QByteArray datos;
        do {
            datos = compositor->Portapapeles(tipo);
            if (!datos.isEmpty() && datos != antes)
                break;
            QThread::msleep(100);
        } while (!plazo.hasExpired());
        return datos;
    }

private slots:
    void initTestCase()
    {
        for (const auto& [herramienta, paquete] :
             {std::pair{"xdotool", "xdotool"}, {"weston-debug", "weston"}, {"wl-paste", "wl-clipboard"}})
            QVERIFY2(
                !QStandardPaths::findExecutable(QString::fromLatin1(herramienta)).isEmpty(),
                qPrintable(QStringLiteral("%1 is missing: install the Debian package %2").arg(herramienta, paquete)));
        compositor = new Compositor;
        QVERIFY2(compositor->Valido(), qPrintable(compositor->Error()));
        // The listing that must come out empty at the end sees weston and its shell now.
        QVERIFY2(Restos(compositor->Runtime()).size() >= 2, qPrintable(Restos(compositor->Runtime()).join(u'\n')));
    }

    void cleanupTestCase()
    {
        if (!compositor)
            return;
        const QString runtime = compositor->Runtime();
        delete compositor;
        compositor = nullptr;
        // The compositor, its shell, the program and every helper: nothing left, once
        // those on their way out are gone.
        QStringList restos = Restos(runtime);
        for (const QDeadlineTimer plazo(3000); !restos.isEmpty() && !plazo.hasExpired(); restos = Restos(runtime))
            QThread::msleep(100);
        QVERIFY2(restos.isEmpty(), qPrintable(restos.join(u'\n')));
    }

    // Started, the name typed into it and transcribed.
    void init()
    {
        programa = new Programa;
        QVERIFY2(programa->Iniciar(*compositor), qPrintable(programa->Informe()));
        const QImage blanca = VistaDeLaHoja();
        compositor->Clic(EnPrincipal(Nombre));
        compositor->Escribir(QStringLiteral("Juan Carlos"));
        compositor->Teclas({QStringLiteral("Return")});
        compositor->ApartarPuntero();
        hoja = VistaQuieta(blanca);
        QVERIFY2(!hoja.isNull(), qPrintable(QStringLiteral("the sheet was not drawn; ") + programa->Informe()));
    }

    void cleanup()
    {
        // The check that failed may not have looked at the program, which ended meanwhile.
        if (QTest::currentTestFailed() && programa->Acabado())
            qWarning("%s", qPrintable(programa->Informe()));
        delete programa;
        programa = nullptr;
    }

    // COPIAR AL PORTAPAPELES and the menu's "Copiar como texto", read by wl-paste.
    void portapapeles()
    {
        compositor->Clic(EnPrincipal(Copiar));
        compositor->ApartarPuntero();
        const QByteArray png = PortapapelesNuevo(QStringLiteral("image/png"));
        QImage imagen;
        QVERIFY2(imagen.loadFromData(png, "PNG"), "the clipboard holds no PNG picture");
        imagen = imagen.convertToFormat(QImage::Format_RGB32);
        // The whole sheet, which the viewport shows from its top left corner.
        const QImage oro = QImage(QStringLiteral(ORO_DIR "/juan_carlos.png")).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(imagen.size(), oro.size());
        QVERIFY(PixelesDistintos(imagen, oro, 48) <= qint64(oro.width()) * oro.height() / 200);
        QCOMPARE(PixelesDistintos(hoja.copy(imagen.rect()), imagen, 0), qint64(0));

        QVERIFY2(CopiarComoTexto(),
                 qPrintable(QStringLiteral("the sheet's menu did not come up; ") + programa->Informe()));
        // The text in place of the picture, as UTF-8 and as plain text.
        const QString texto = QString::fromUtf8(PortapapelesNuevo(QStringLiteral("text/plain;charset=utf-8")));
        QCOMPARE(texto, QStringLiteral("ヒュアン・カルロス"));
        QCOMPARE(QString::fromUtf8(compositor->Portapapeles(QStringLiteral("text/plain"))), texto);
        QVERIFY(compositor->Portapapeles(QStringLiteral("image/png")).isEmpty());
        QVERIFY2(programa->Corriendo(), qPrintable(programa->Informe()));
        QVERIFY2(programa->Salida().isEmpty(), qPrintable(programa->Salida()));
    }

    void barraDeTitulo_data()
    {
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QPoint>("boton");  // the drawn button that opens the window, if one does
        QTest::newRow("main window") << TituloPrincipal() << QPoint();
        QTest::newRow("pronunciation notes") << "Consideraciones de la fonética japonesa" << Pronunciacion;
        QTest::newRow("print window") << "Imprimir" << Imprimir;
        QTest::newRow("about window") << "Acerca de Tirobel" << AcercaDe;
        QTest::newRow("message box of a refused name") << "Error al transcribir" << QPoint();
    }

    // Every button of the window's title bar, maximise twice, then minimise and close:
    // the program keeps running and its sheet stays as it was.
    void barraDeTitulo()
    {
        QFETCH(QString, titulo);
        QFETCH(QPoint, boton);
        const bool principal = titulo == TituloPrincipal();
        const bool caja = titulo == QLatin1String("Error al transcribir");
        if (!boton.isNull()) {
            compositor->Clic(EnPrincipal(boton));
        } else if (caja) {
            // Text the name box takes but the name alphabet refuses: the katakana copied,
            // pasted over the name (Shift+Insert: the program refuses every control
            // character typed, Ctrl+V's too).
            QVERIFY2(CopiarComoTexto(),
                     qPrintable(QStringLiteral("the sheet's menu did not come up; ") + programa->Informe()));
            QVERIFY(!PortapapelesNuevo(QStringLiteral("text/plain")).isEmpty());
            compositor->Clic(EnPrincipal(Nombre));
            compositor->Teclas({QStringLiteral("End"), QStringLiteral("shift+Home"), QStringLiteral("shift+Insert"),
                                QStringLiteral("Return")});
        }
        compositor->ApartarPuntero();
        const Vista v = compositor->Esperar(titulo);
        if (v.rol.isEmpty()) {
            QStringList vistas;
            for (const Vista& w : compositor->Escena())
                vistas << w.rol + u' ' + w.titulo;
            modEscritorio::Guardar(compositor->Captura(), QStringLiteral("wayland-escena"));
            QFAIL(qPrintable(QStringLiteral("the window did not come up; shown: %1; %2")
                                 .arg(vistas.join(QStringLiteral(", ")), programa->Informe())));
        }
        QCOMPARE(v.pid, programa->Pid());
        QCOMPARE(v.appId, QStringLiteral(TIROBEL_ID));
        QVERIFY(DeVuelta(v));  // settled where the compositor put it

        const QList<Boton> botones = Botones(v);
        QStringList tipos;
        for (const Boton& b : botones)
            tipos << b.tipo;
        qInfo("title bar buttons, from the right: %s", qPrintable(tipos.join(QStringLiteral(", "))));
        QVERIFY2(tipos.contains(QLatin1String("cerrar")) && tipos.contains(QLatin1String("maximizar")),
                 qPrintable(tipos.join(u' ')));
        QVERIFY2(!tipos.contains(QLatin1String("?")), qPrintable(tipos.join(u' ')));
        const auto centro = [&botones](const char* tipo) {
            for (const Boton& b : botones)
                if (b.tipo == QLatin1String(tipo))
                    return b.centro;
            return QPoint();
        };
        const QRect tapa = principal ? QRect() : v.marco;

        // Maximise: asked for by the title bar, taken back at once, twice over.
        for (int vez = 1; vez <= 2; ++vez) {
            const int pedidas = compositor->Peticiones(QStringLiteral("set_maximized"));
            const int devueltas = compositor->Peticiones(QStringLiteral("unset_maximized"));
            compositor->Clic(centro("maximizar"));
            compositor->ApartarPuntero();
            QVERIFY(compositor->EsperarPeticiones(QStringLiteral("set_maximized"), pedidas + 1));
            const bool devuelta = compositor->EsperarPeticiones(QStringLiteral("unset_maximized"), devueltas + 1);
            QVERIFY2(programa->Corriendo(), qPrintable(programa->Informe()));
            QVERIFY(devuelta);
            QVERIFY2(DeVuelta(v), qPrintable(QStringLiteral("maximise, time %1").arg(vez)));
            QVERIFY(HojaComoAntes(tapa));
        }

        // Minimise: gone, and back again as the desktop brings it (the window switcher
        // for the main window, the main window for one of its own).
        if (tipos.contains(QLatin1String("minimizar"))) {
            compositor->Clic(centro("minimizar"));
            compositor->ApartarPuntero();
            QVERIFY2(compositor->Esperar(titulo, 5000, false).rol.isEmpty(), "still shown after minimise");
            QVERIFY2(programa->Corriendo(), qPrintable(programa->Informe()));
            if (principal)
                compositor->Conmutar();
            else
                compositor->Clic(EnPrincipal(Fondo));
            compositor->ApartarPuntero();
            QVERIFY2(DeVuelta(v), "not brought back after minimise");
            QVERIFY(HojaComoAntes(tapa));
        }

        // Close: the main window ends the program at once; any other goes, and the
        // program stays.
        compositor->Clic(centro("cerrar"));
        compositor->ApartarPuntero();
        if (principal) {
            const int codigo = programa->EsperarFin();
            QVERIFY2(codigo == 0, qPrintable(programa->Informe()));
        } else {
            QVERIFY2(compositor->Esperar(titulo, 5000, false).rol.isEmpty(), "still shown after close");
            QVERIFY2(programa->Corriendo(), qPrintable(programa->Informe()));
            if (caja) {
                // The refused name clears the sheet once its message has been closed.
                const QImage vista = VistaQuieta(hoja);
                QVERIFY(!vista.isNull());
                QImage blanca(vista.size(), QImage::Format_RGB32);
                blanca.fill(Qt::white);
                QCOMPARE(PixelesDistintos(vista, blanca, 0), qint64(0));
            } else {
                QVERIFY(HojaComoAntes());
            }
        }
        QVERIFY2(programa->Salida().isEmpty(), qPrintable(programa->Salida()));
    }
};

TIROBEL_PRUEBA_X11(PruebaWayland)
#include "tst_wayland.moc"
