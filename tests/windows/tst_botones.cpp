// Drawn buttons on the main window: the hit test, the reliefs and looks, and a click
// made with the real mouse events.
#include "platform/apariencia.h"
#include "tests/common/contestador.h"
#include "tests/common/tinta.h"
#include "transcription/alfabeto.h"
#include "windows/botones.h"
#include "windows/frmPrincipal.h"

#include <QTest>

using namespace modVarios;
using modPlataforma::APixeles;

class PruebaBotones : public QObject {
    Q_OBJECT

    frmPrincipal* f = nullptr;

    // Index of the one sunk button, -1 when all are raised; fails if the parts disagree.
    int Hundido()
    {
        int hundido = -1;
        for (const auto& [i, lbl] : f->lblBotón) {
            const auto& d = DatosBotones(Ventana::Principal)[i];
            const bool abajo = EstaHundido(f, i);
            const float paso = abajo ? 10 : 0;
            const quint32 lineas = abajo ? ColorRelieveOscuro : ColorRelieveClaro;
            const bool coherente = lbl->Left() == d.etiqueta[0] + paso && lbl->Top() == d.etiqueta[1] + paso
                                   && f->lneIzqBotón[i]->BorderColor() == lineas
                                   && f->lneEsqBotón[i]->BorderColor() == lineas
                                   && f->shpBotón[i]->BorderColor() == (abajo ? ColorRelieveClaro : ColorRelieveOscuro);
            if (!coherente)
                return -100 - i;
            if (abajo)
                hundido = hundido == -1 ? i : -2;
        }
        return hundido;
    }

    // Background pixels between a caption's ink and the relief edges of its button, on
    // the left (the relief line) and on the right (the shape's outline): the fewest over
    // the caption's rows, in the device's pixels as the window shows them.
    QPair<int, int> Holguras(int i)
    {
        Etiqueta* lbl = f->lblBotón[i];
        const QImage con = f->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QString texto = lbl->text();
        lbl->setText(QString());
        const QImage sin = f->grab().toImage().convertToFormat(QImage::Format_RGB32);
        lbl->setText(texto);
        const qreal d = con.devicePixelRatio();
        const QRect forma = f->shpBotón[i]->geometry();
        const QRect zona = EnDispositivo(forma, d);
        const QRgb relleno = modPlataforma::Color(f->shpBotón[i]->BackColor()).rgb();
        const auto lejos = [](QRgb a, QRgb b) {
            return std::max(
                       {std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))})
                   > 24;
        };
        int izquierda = INT_MAX;
        int derecha = INT_MAX;
        for (int y = zona.top(); y <= zona.bottom(); ++y) {
            int primera = -1;
            int ultima = -1;
            for (int x = zona.left() - 2; x <= zona.right() + 2; ++x)
                if (lejos(con.pixel(x, y), sin.pixel(x, y))) {
                    ultima = x;
                    if (primera < 0)
                        primera = x;
                }
            if (primera < 0)
                continue;
            int borde = primera - 1;
            while (borde > zona.left() - 4 && !lejos(sin.pixel(borde, y), relleno))
                --borde;
            izquierda = std::min(izquierda, primera - borde - 1);
            borde = ultima + 1;
            while (borde < zona.right() + 4 && !lejos(sin.pixel(borde, y), relleno))
                ++borde;
            derecha = std::min(derecha, borde - ultima - 1);
        }
        return {izquierda, derecha};
    }

    QPoint Centro(int i)
    {
        const Forma* s = f->shpBotón[i];
        return QPoint(APixeles(s->Left() + s->Width() / 2), APixeles(s->Top() + s->Height() / 2));
    }

private slots:
    void init()
    {
        bytBotonPulsado = 0;
        lngPitidos = 0;
        bolTranscribiendo = false;
        f = new frmPrincipal;
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f));
    }

    void cleanup()
    {
        delete f;
        bytBotonPulsado = 0;
    }

    void pulsar_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<float>("x");
        QTest::addColumn<float>("y");
        QTest::addColumn<int>("estado");
        QTest::addColumn<int>("hundido");
        QTest::addColumn<int>("pitidos");
        // Before each press the state holds 7, a value no button of this window has.
        QTest::newRow("top left corner of TRANSCRIBIR") << "Juan" << 2640.f << 1035.f << 1 << 0 << 0;
        QTest::newRow("bottom right corner of TRANSCRIBIR") << "Juan" << 4335.f << 1410.f << 1 << 0 << 0;
        QTest::newRow("left of every column") << "Juan" << 2639.5f << 1100.f << 7 << -1 << 0;
        QTest::newRow("above TRANSCRIBIR, in its column") << "Juan" << 3000.f << 1034.5f << 0 << -1 << 0;
        QTest::newRow("between PRONUNCIACIÓN and IMPRIMIR") << "Juan" << 6000.f << 2900.f << 0 << -1 << 0;
        QTest::newRow("PRONUNCIACIÓN disabled: the buttons below set 0") << "Juan" << 6000.f << 2500.f << 0 << -1 << 1;
        QTest::newRow("TRANSCRIBIR disabled: the state stays") << "" << 3000.f << 1200.f << 7 << -1 << 1;
        QTest::newRow("ACERCA DE, bottom right corner") << "" << 6975.f << 5895.f << 5 << 4 << 0;
    }

    void pulsar()
    {
        QFETCH(QString, nombre);
        QFETCH(float, x);
        QFETCH(float, y);
        QFETCH(int, estado);
        QFETCH(int, hundido);
        QFETCH(int, pitidos);
        f->txtNombre->setText(nombre);
        bytBotonPulsado = 7;
        PulsarBoton(f, x, y);
        QCOMPARE(int(bytBotonPulsado), estado);
        QCOMPARE(Hundido(), hundido);
        QCOMPARE(lngPitidos, long(pitidos));
    }

    void clicConCadaBoton_data()
    {
        QTest::addColumn<Qt::MouseButton>("boton");
        QTest::newRow("left") << Qt::LeftButton;
        QTest::newRow("right") << Qt::RightButton;
        QTest::newRow("middle") << Qt::MiddleButton;
    }

    void clicConCadaBoton()
    {
        QFETCH(Qt::MouseButton, boton);
        QTest::keyClicks(f->txtNombre, "Juan");
        // Pressed on the caption, released far away, outside the button.
        QTest::mousePress(f->lblBotón[0], boton, {}, QPoint(3, 3));
        QCOMPARE(int(bytBotonPulsado), 1);
        QCOMPARE(Hundido(), 0);
        QTest::mouseRelease(f, boton, {}, QPoint(20, 400));
        QCOMPARE(int(bytBotonPulsado), 0);
        QCOMPARE(Hundido(), -1);
        QCOMPARE(f->picDondeDibujar->Width(), 2280.f);  // command 1 drew HU A N
        QCOMPARE(lngPitidos, 0L);
    }

    void pulsacionYSueltaJuntas()
    {
        // A quick tap: the release is already waiting when the press paints its sunken look.
        QTest::keyClicks(f->txtNombre, "Juan");
        Etiqueta* lbl = f->lblBotón[0];
        QCoreApplication::postEvent(lbl, new QMouseEvent(QEvent::MouseButtonRelease, QPointF(3, 3),
                                                         lbl->mapToGlobal(QPointF(3, 3)), Qt::LeftButton, Qt::NoButton,
                                                         Qt::NoModifier));
        QTest::mousePress(lbl, Qt::LeftButton, {}, QPoint(3, 3));
        QCOMPARE(int(bytBotonPulsado), 0);
        QCOMPARE(Hundido(), -1);
        QCOMPARE(f->picDondeDibujar->Width(), 2280.f);
    }

    void clicEnLaSuperficie()
    {
        // A press on the window's own surface inside ACERCA DE's shape, away from its caption.
        const Forma* s = f->shpBotón[4];
        const QPoint punto(APixeles(s->Left() + 30), APixeles(s->Top() + 30));
        QTest::mousePress(f, Qt::LeftButton, {}, punto);
        QCOMPARE(int(bytBotonPulsado), 5);
        QCOMPARE(Hundido(), 4);
    }

    void acorde_data()
    {
        QTest::addColumn<Qt::MouseButton>("primero");
        QTest::addColumn<Qt::MouseButton>("segundo");
        QTest::addColumn<bool>("sueltaPrimeroElPrimero");
        QTest::newRow("left and right, left released first") << Qt::LeftButton << Qt::RightButton << true;
        QTest::newRow("left and right, right released first") << Qt::LeftButton << Qt::RightButton << false;
        QTest::newRow("right and middle, middle released first") << Qt::RightButton << Qt::MiddleButton << false;
    }

    // A chord: a second mouse button pressed on the caption while the first holds the
    // button down, then both let go. The button stays sunk until the first release,
    // which runs its command once; the second runs nothing.
    void acorde()
    {
        QFETCH(Qt::MouseButton, primero);
        QFETCH(Qt::MouseButton, segundo);
        QFETCH(bool, sueltaPrimeroElPrimero);
        Contestador contestador;
        f->txtNombre->setText("Ana-");  // refused: each run of command 1 shows one warning
        QWindow* w = f->windowHandle();
        const QPoint p = f->lblBotón[0]->geometry().topLeft() + QPoint(4, 4);
        QTest::mousePress(w, primero, {}, p);
        QTest::mousePress(w, segundo, {}, p);
        QCOMPARE(Hundido(), 0);
        QCOMPARE(int(bytBotonPulsado), 1);
        QVERIFY(contestador.cajas.isEmpty());
        QTest::mouseRelease(w, sueltaPrimeroElPrimero ? primero : segundo, {}, p);
        QCOMPARE(contestador.cajas.size(), 1);
        QCOMPARE(Hundido(), -1);
        QCOMPARE(int(bytBotonPulsado), 0);
        QTest::mouseRelease(w, sueltaPrimeroElPrimero ? segundo : primero, {}, p);
        QCOMPARE(contestador.cajas.size(), 1);
        QCOMPARE(Hundido(), -1);
        QCOMPARE(int(bytBotonPulsado), 0);
    }

    void dobleClic_data()
    {
        QTest::addColumn<bool>("enRotulo");  // on the caption; otherwise on the shape beside it
        QTest::newRow("on the caption") << true;
        QTest::newRow("on the shape, off the caption") << false;
    }

    // A double click is two clicks: through the window system its second press comes as
    // a double-click event alone, and the command runs twice.
    void dobleClic()
    {
        QFETCH(bool, enRotulo);
        Contestador contestador;
        f->txtNombre->setText("Ana-");  // refused: each run of command 1 shows one warning
        const Forma* s = f->shpBotón[0];
        const QPoint p = enRotulo ? f->lblBotón[0]->geometry().topLeft() + QPoint(4, 4)
                                  : QPoint(APixeles(s->Left() + 30), APixeles(s->Top() + 30));
        QVERIFY(f->lblBotón[0]->geometry().contains(p) == enRotulo);
        QTest::mouseDClick(f->windowHandle(), Qt::LeftButton, {}, p);
        QCOMPARE(contestador.cajas.size(), 2);
        QCOMPARE(Hundido(), -1);
        QCOMPARE(int(bytBotonPulsado), 0);
    }

    void pulsacionRepetida_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<int>("avisos");
        QTest::addColumn<long>("pitidos");
        QTest::newRow("TRANSCRIBIR enabled: one command") << "Ana-" << 1 << 1L;
        QTest::newRow("TRANSCRIBIR disabled: one beep") << "  " << 0 << 1L;
    }

    // One press that reaches a button twice, as a press and then as a double-click
    // event with no release between, counts once.
    void pulsacionRepetida()
    {
        QFETCH(QString, nombre);
        QFETCH(int, avisos);
        QFETCH(long, pitidos);
        Contestador contestador;
        f->txtNombre->setText(nombre);
        Etiqueta* lbl = f->lblBotón[0];
        const QPointF p(4, 4);
        QTest::mousePress(lbl, Qt::LeftButton, {}, p.toPoint());
        QMouseEvent otraVez(QEvent::MouseButtonDblClick, p, lbl->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                            Qt::NoModifier);
        QApplication::sendEvent(lbl, &otraVez);
        QTest::mouseRelease(lbl, Qt::LeftButton, {}, p.toPoint());
        QCOMPARE(contestador.cajas.size(), avisos);
        QCOMPARE(lngPitidos, pitidos);
        QCOMPARE(Hundido(), -1);
        QCOMPARE(int(bytBotonPulsado), 0);
    }

    void desactivadoSoloPita()
    {
        QTest::mousePress(f->lblBotón[0], Qt::LeftButton, {}, QPoint(3, 3));
        QTest::mouseRelease(f->lblBotón[0], Qt::LeftButton, {}, QPoint(3, 3));
        QCOMPARE(lngPitidos, 1L);
        QCOMPARE(int(bytBotonPulsado), 0);
        QCOMPARE(Hundido(), -1);
        QCOMPARE(f->picDondeDibujar->Width(), 3975.f);  // nothing was transcribed
        QTest::mouseClick(f, Qt::LeftButton, {}, Centro(2));
        QCOMPARE(lngPitidos, 2L);
        QCOMPARE(Hundido(), -1);
    }

    void soltarSinPulsarNoHaceNada()
    {
        SoltarBoton(f, 0);
        QCOMPARE(Hundido(), -1);
        QTest::mouseRelease(f, Qt::LeftButton, {}, Centro(4));
        QCOMPARE(Hundido(), -1);
        QCOMPARE(int(bytBotonPulsado), 0);
    }

    void relieveSeInvierte()
    {
        CambiarRelieve(f, 2);
        QCOMPARE(Hundido(), 2);
        CambiarRelieve(f, 2);
        QCOMPARE(Hundido(), -1);
    }

    void rotulosEnteros_data()
    {
        QTest::addColumn<int>("boton");
        for (const DatosBoton& d : DatosBotones(Ventana::Principal))
            QTest::newRow(qPrintable(QString::fromUtf16(d.texto).simplified())) << d.indice;
    }

    // Each caption shows every letter whole in its button, whatever the font's width:
    // COPIAR over AL PORTAPAPELES, as two lines.
    void rotulosEnteros()
    {
        QFETCH(int, boton);
        f->txtNombre->setText("Juan");
        ActivarBotones(true);  // the enabled look: a light caption on the pink fill
        Etiqueta* lbl = f->lblBotón[boton];
        const QColor fondo = modPlataforma::Color(f->shpBotón[boton]->BackColor());
        const QString ocultas = LetrasOcultas(lbl, fondo);
        QVERIFY2(ocultas.isEmpty(), qPrintable(ocultas));
    }

    void rotulosLejosDelRelieve_data()
    {
        QTest::addColumn<int>("boton");
        for (const DatosBoton& d : DatosBotones(Ventana::Principal))
            QTest::newRow(qPrintable(QString::fromUtf16(d.texto).simplified())) << d.indice;
    }

    // Each caption keeps at least a pixel of the button's fill between its letters and
    // the relief edges on either side, raised and sunk, whatever the font's width and
    // the screen's scale.
    void rotulosLejosDelRelieve()
    {
        QFETCH(int, boton);
        f->txtNombre->setText("Juan");
        ActivarBotones(true);
        const qreal d = f->devicePixelRatioF();
        const int minimo = int(std::ceil(d));
        for (const char* relieve : {"raised", "sunk"}) {
            const QPair<int, int> h = Holguras(boton);
            qInfo("scale %.1f, %s: %d and %d device pixels clear on the left and right", d, relieve, h.first, h.second);
            QVERIFY2(h.first >= minimo && h.second >= minimo,
                     qPrintable(QStringLiteral("%1: %2 and %3 device pixels, %4 needed")
                                    .arg(QLatin1String(relieve))
                                    .arg(h.first)
                                    .arg(h.second)
                                    .arg(minimo)));
            CambiarRelieve(f, boton);
        }
        QCOMPARE(Hundido(), -1);
    }

    void aspecto_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("activo");
        QTest::newRow("empty") << "" << false;
        QTest::newRow("blanks only") << "   " << false;
        QTest::newRow("a letter between blanks") << " a " << true;
        QTest::newRow("name") << "Juan" << true;
    }

    void aspecto()
    {
        QFETCH(QString, texto);
        QFETCH(bool, activo);
        f->txtNombre->setText("x");
        f->txtNombre->setText(texto);
        QCOMPARE(EstaDesactivado(f, 0), !activo);
        QCOMPARE(f->shpBotón[0]->BackColor(), activo ? ColorFondoActivo : ColorFondoInactivo);
        QCOMPARE(f->lblBotón[0]->palette().color(QPalette::WindowText),
                 modPlataforma::Color(activo ? ColorEtiquetaActiva : ColorEtiquetaInactiva));
        // Button 4 keeps its own colours whatever happens.
        QCOMPARE(f->lblBotón[4]->palette().color(QPalette::WindowText), modPlataforma::Color(0x0014FFFD));
    }

    void activarBotonesSoloUnoATres()
    {
        ActivarBotones(true);
        for (int i = 0; i <= 4; ++i)
            QCOMPARE(EstaDesactivado(f, i), i == 0);
        ActivarBotones(false);
        for (int i = 0; i <= 3; ++i)
            QVERIFY(EstaDesactivado(f, i));
        QVERIFY(!EstaDesactivado(f, 4));
    }
};

QTEST_MAIN(PruebaBotones)
#include "tst_botones.moc"
