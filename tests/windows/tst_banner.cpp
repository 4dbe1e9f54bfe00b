// The main window's banner: when it starts, the order and times of its five frames,
// closing it by its caption or its close box, and the web page its picture opens.
#include "resources/ajustes.h"
#include "resources/recursos.h"
#include "tests/common/contestador.h"
#include "tests/common/tinta.h"
#include "transcription/alfabeto.h"
#include "windows/botones.h"
#include "windows/frmPrincipal.h"

#include <QDesktopServices>
#include <QTest>

using namespace modVarios;

// Stands in for the desktop's web browser: keeps every address it is asked to open.
class Navegador : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void abrir(const QUrl& url) { urls << url; }
};

namespace {

QImage Marco(int n)
{
    return modRecursos::CargarMarco(QStringLiteral("+PUBLI%1").arg(n)).convertToFormat(QImage::Format_RGB32);
}

}  // namespace

class PruebaPublicidad : public QObject {
    Q_OBJECT

    frmPrincipal* f = nullptr;
    Contestador* contestador = nullptr;  // answers the warnings of refused names
    Navegador navegador;

    // One key per character, also for those outside ASCII.
    void Teclear(const QString& texto)
    {
        for (QChar c : texto)
            QTest::sendKeyEvent(QTest::Click, f->txtNombre, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }

    // A name typed and sent with Enter; one that cannot be typed is pasted.
    void Transcribir(const QString& nombre, bool pegado = false)
    {
        f->txtNombre->clear();
        if (pegado)
            f->txtNombre->setText(nombre);
        else
            Teclear(nombre);
        QCOMPARE(f->txtNombre->text(), nombre);
        QTest::keyClick(f->txtNombre, Qt::Key_Return);
        QVERIFY(!bolTranscribiendo);
    }

    // Number of the frame the picture shows; -1 for none of them.
    int Mostrado() const
    {
        const QImage imagen = f->imgPublicidad->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
        for (int n = 0; n <= 4; ++n)
            if (!imagen.isNull() && imagen == Marco(n))
                return n;
        return -1;
    }

    // All three controls shown, or all three hidden; -1 when they disagree.
    int Visible() const
    {
        const int n =
            f->lblPublicidad->isVisible() + f->lblCerrarPublicidad->isVisible() + f->imgPublicidad->isVisible();
        return n == 3 ? 1 : n == 0 ? 0 : -1;
    }

    void ComprobarOculta()
    {
        QCOMPARE(Visible(), 0);
        QVERIFY(!f->tmrPublicidad->isActive());
    }

    // Just started: frame 0 at once, to stay 1800 ms.
    void ComprobarRecienEmpezada()
    {
        QCOMPARE(Visible(), 1);
        QVERIFY(f->tmrPublicidad->isActive());
        QCOMPARE(Mostrado(), 0);
        QCOMPARE(int(f->bytPublicidad), 1);
        QCOMPARE(f->tmrPublicidad->interval(), 1800);
    }

    void Empezar()
    {
        Transcribir(QStringLiteral("Juan"));
        ComprobarRecienEmpezada();
    }

private slots:
    void initTestCase()
    {
        // Each frame is a picture of its own, so that the one shown tells its number.
        for (int n = 0; n <= 4; ++n) {
            QCOMPARE(Marco(n).size(), QSize(97, 97));
            for (int m = 0; m < n; ++m)
                QVERIFY(Marco(n) != Marco(m));
        }
    }

    void init()
    {
        bytBotonPulsado = 0;
        lngPitidos = 0;
        bolTranscribiendo = false;
        navegador.urls.clear();
        for (const char* esquema : {"https", "http"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(esquema), &navegador, "abrir");
        contestador = new Contestador;
        f = new frmPrincipal;
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f));
    }

    void cleanup()
    {
        delete f;
        for (const char* esquema : {"https", "http"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(esquema));
        delete contestador;
    }

    void arranque_data()
    {
        QTest::addColumn<QStringList>("rechazados");  // pasted, each refused by the check
        QTest::addColumn<QString>("aceptado");
        QTest::addColumn<int>("avisos");  // warning boxes on the way

        QTest::newRow("nothing") << QStringList() << "Juan" << 0;
        QTest::newRow("one name refused") << QStringList{"Ana 2"} << "Juan" << 1;
        QTest::newRow("five refused") << QStringList{"Jean-Luc", "O'Neill", "Ana 2", "Luis.", "Eva\tMaría"} << "Pedro"
                                      << 5;
        // The check passes, then the drawing fails: the banner starts before the drawing.
        QTest::newRow("accepted without glyph: Salguero") << QStringList{"Ana 2"} << "Salguero" << 2;
    }

    // Refused names never start the banner; the first accepted one does, at frame 0.
    void arranque()
    {
        QFETCH(QStringList, rechazados);
        QFETCH(QString, aceptado);
        QFETCH(int, avisos);

        ComprobarOculta();
        Transcribir(QStringLiteral("   "));  // blanks only: TRANSCRIBIR is disabled
        for (const QString& nombre : rechazados) {
            Transcribir(nombre, true);
            ComprobarOculta();
            QCOMPARE(int(f->bytPublicidad), 0);
            QVERIFY(f->imgPublicidad->pixmap().isNull());
            QVERIFY(!f->bolPublicidadDesactivada);
        }
        Transcribir(aceptado);
        ComprobarRecienEmpezada();
        QCOMPARE(contestador->cajas.size(), avisos);
    }

    void secuencia_data()
    {
        QTest::addColumn<int>("ticks");      // after the start's own tick
        QTest::addColumn<int>("marco");      // frame shown
        QTest::addColumn<int>("intervalo");  // how long it stays, ms

        const int tabla[][2] = {{0, 1800}, {1, 1400}, {2, 1400}, {3, 1400}, {4, 1400}, {0, 1800},
                                {1, 1400}, {2, 1400}, {3, 1400}, {4, 1400}, {0, 1800}, {1, 1400}};
        for (int n = 0; n < int(std::size(tabla)); ++n)
            QTest::addRow("%d ticks: frame %d for %d ms", n, tabla[n][0], tabla[n][1])
                << n << tabla[n][0] << tabla[n][1];
    }

    // Frame 0 for 1800 ms, frames 1 to 4 for 1400 ms each, then frame 0 again.
    void secuencia()
    {
        QFETCH(int, ticks);
        QFETCH(int, marco);
        QFETCH(int, intervalo);
        Empezar();
        for (int n = 0; n < ticks; ++n)
            f->tmrPublicidad_Timer();
        QCOMPARE(Mostrado(), marco);
        QCOMPARE(f->tmrPublicidad->interval(), intervalo);
        QCOMPARE(int(f->bytPublicidad), (marco + 1) % 5);
        QVERIFY(f->tmrPublicidad->isActive());
        QCOMPARE(Visible(), 1);
    }

    // The real timer takes the banner from frame 0 to frame 1, and on to frame 2.
    void relojReal()
    {
        Empezar();
        QTRY_COMPARE_WITH_TIMEOUT(Mostrado(), 1, 10000);
        QCOMPARE(f->tmrPublicidad->interval(), 1400);
        QVERIFY(f->tmrPublicidad->isActive());
        QTRY_COMPARE_WITH_TIMEOUT(Mostrado(), 2, 10000);
        QCOMPARE(f->tmrPublicidad->interval(), 1400);
        QCOMPARE(int(f->bytPublicidad), 3);
    }

    // A second accepted name while the banner runs leaves its cycle where it was.
    void segundaTranscripcion()
    {
        Empezar();
        f->tmrPublicidad_Timer();
        f->tmrPublicidad_Timer();
        QCOMPARE(Mostrado(), 2);
        Transcribir(QStringLiteral("María"));
        QVERIFY(f->chkSubtítulos->isEnabled());
        QCOMPARE(Mostrado(), 2);
        QCOMPARE(int(f->bytPublicidad), 3);
        QCOMPARE(f->tmrPublicidad->interval(), 1400);
        QVERIFY(f->tmrPublicidad->isActive());
        f->tmrPublicidad_Timer();
        QCOMPARE(Mostrado(), 3);
    }

    void cerrar_data()
    {
        QTest::addColumn<bool>("cruz");  // " X "; otherwise "PUBLICIDAD "
        QTest::newRow("the close box \" X \"") << true;
        QTest::newRow("the caption \"PUBLICIDAD \"") << false;
    }

    // A click on the close box or on the caption hides the banner for the rest of the run.
    void cerrar()
    {
        QFETCH(bool, cruz);
        Empezar();
        f->tmrPublicidad_Timer();
        Etiqueta* lbl = cruz ? f->lblCerrarPublicidad : f->lblPublicidad;
        QCOMPARE(lbl->Caption(), cruz ? QStringLiteral(" X ") : QStringLiteral("PUBLICIDAD "));
        QCOMPARE(lbl->toolTip(), QStringLiteral("Quitar publicidad"));
        // Another mouse button does not close it.
        QTest::mouseClick(lbl, Qt::RightButton, {}, lbl->rect().center());
        QCOMPARE(Visible(), 1);
        QTest::mouseClick(lbl, Qt::LeftButton, {}, lbl->rect().center());
        ComprobarOculta();
        QVERIFY(f->bolPublicidadDesactivada);
        QCOMPARE(int(f->bytPublicidad), 2);
        for (const char* nombre : {"Juan", "Ana María"}) {
            Transcribir(QString::fromUtf8(nombre));
            QVERIFY(f->chkSubtítulos->isEnabled());
            ComprobarOculta();
        }
        QVERIFY(navegador.urls.isEmpty());
    }

    // The caption and the close box keep the layout's boxes, whatever the font's width,
    // and make one bar along the picture's top edge: from its left edge to its right,
    // sharing one border, the close box at the right end.
    void barraSobreLaImagen()
    {
        Empezar();
        const auto pixeles = [](int l, int t, int w, int h) {
            using modPlataforma::APixeles;
            return QRect(APixeles(l), APixeles(t), APixeles(w), APixeles(h));
        };
        const QRect rotulo = f->lblPublicidad->geometry();
        const QRect cruz = f->lblCerrarPublicidad->geometry();
        const QRect imagen = f->imgPublicidad->geometry();
        QCOMPARE(rotulo, pixeles(5520, 270, 1215, 225));
        QCOMPARE(cruz, pixeles(6720, 270, 285, 225));
        QCOMPARE(imagen, pixeles(5520, 480, 1485, 1485));
        QCOMPARE(cruz.left(), rotulo.right());
        QCOMPARE(rotulo.left(), imagen.left());
        QCOMPARE(cruz.right(), imagen.right());
        QCOMPARE(rotulo.bottom(), imagen.top());
        // As drawn: the bar's top edge runs unbroken across the whole picture.
        const QImage ventana = f->grab().toImage();
        for (int x = imagen.left(); x <= imagen.right(); ++x)
            QVERIFY2(qGray(ventana.pixel(x, rotulo.top())) < 128, qPrintable(QString::number(x)));
    }

    void letrasEnteras_data() { cerrar_data(); }

    // The picture lies over the bottom edge of the caption bar: every letter of the
    // caption and of the close box shows whole above it.
    void letrasEnteras()
    {
        QFETCH(bool, cruz);
        Empezar();
        Etiqueta* lbl = cruz ? f->lblCerrarPublicidad : f->lblPublicidad;
        const QString ocultas = LetrasOcultas(lbl, f->palette().color(QPalette::Window), f->imgPublicidad);
        QVERIFY2(ocultas.isEmpty(), qPrintable(ocultas));
    }

    // A click on the picture opens the advertised page and the banner goes on cycling.
    void clicEnLaImagen()
    {
        Empezar();
        QCOMPARE(f->imgPublicidad->toolTip(), QStringLiteral("Otro de mis programas"));
        const QCursor mano = modRecursos::CursorMano();
        const QCursor cursor = f->imgPublicidad->cursor();
        QCOMPARE(cursor.shape(), Qt::BitmapCursor);
        QCOMPARE(cursor.hotSpot(), mano.hotSpot());
        QCOMPARE(cursor.pixmap().toImage(), mano.pixmap().toImage());

        QTest::mouseClick(f->imgPublicidad, Qt::LeftButton, {}, f->imgPublicidad->rect().center());
        QCOMPARE(navegador.urls.size(), 1);
        QCOMPARE(navegador.urls.first().toString(), modAjustes::strDireccionPublicidad);
        QCOMPARE(navegador.urls.first(), QUrl(modAjustes::strDireccionPublicidad));
        QCOMPARE(Visible(), 1);
        QVERIFY(f->tmrPublicidad->isActive());
        QCOMPARE(Mostrado(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(Mostrado(), 1, 10000);
        QCOMPARE(navegador.urls.size(), 1);
        QVERIFY(!f->bolPublicidadDesactivada);
    }
};

QTEST_MAIN(PruebaPublicidad)
#include "tst_banner.moc"
