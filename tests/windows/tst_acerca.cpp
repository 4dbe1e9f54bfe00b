// The about window as a user meets it from the main window's ACERCA DE button: its
// texts and looks, the name and version it shows, the two mail links and what the
// desktop receives from them, and closing it with VOLVER or the close box.
#include "platform/apariencia.h"
#include "resources/ajustes.h"
#include "resources/recursos.h"
#include "tests/common/contestador.h"
#include "transcription/alfabeto.h"
#include "windows/botones.h"
#include "windows/frmAcerca.h"
#include "windows/frmPrincipal.h"

#include <QDesktopServices>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>
#include <functional>

using namespace modVarios;
using modPlataforma::APixeles;
using modPlataforma::Color;

// Stands in for the desktop's mail program: keeps every address it is asked to open.
class Escritorio : public QObject {
    Q_OBJECT
public:
    // One entry is added per address opened, in order, so the size counts the clicks that reached
    // the desktop. init empties it before each test row.
    QList<QUrl> urls;
public slots:
    // QDesktopServices finds this by the name given to setUrlHandler, so it must stay a slot
    // called abrir that takes one QUrl. A rename would still compile.
    void abrir(const QUrl& url) { urls << url; }
};

namespace {

// clazy:excludeall=non-pod-global-static (constant texts from QStringLiteral: nothing is built at start-up)
const QString strCuerpoContacto = QStringLiteral(
    "Dudas, comentarios, críticas (las indispensables, por favor ;-)), alabanzas (se aceptan de todo tipo, jejeje)...");
const QString strAsuntoRecomendar = QStringLiteral("He encontrado un programa curioso");

// Built on each call, so the download address is read while a test runs and not during the
// initialisation of globals.
QString CuerpoRecomendar()
{
    return QStringLiteral(
               "Hola. El programa en cuestión te enseña cómo se escribe tu nombre en japonés. Es muy pequeño "
               "(apenas 60 kb) y llama mucho la atención. Se llama Tirobel y lo puedes descargar desde ")
           + modAjustes::strDireccionDescarga + QStringLiteral(". ¡Nos vemos!");
}

// Lets a data row name a label before any window exists. The map is rebuilt on each call because
// the pointers belong to the window `v`. A name that is not listed makes at() throw, so a mistyped
// row cannot pass unnoticed.
Etiqueta* Control(frmAcerca* v, const QString& nombre)
{
    const std::map<QString, Etiqueta*> controles = {
        {QStringLiteral("lblNombre"), v->lblNombre},
        {QStringLiteral("lblDescripción"), v->lblDescripción},
        {QStringLiteral("lblAdvertencia"), v->lblAdvertencia},
        {QStringLiteral("lblVersión"), v->lblVersión},
        {QStringLiteral("lblFecha"), v->lblFecha},
        {QStringLiteral("imgIcono"), v->imgIcono},
        {QStringLiteral("lblAutor"), v->lblAutor},
        {QStringLiteral("lblCorreo"), v->lblCorreo},
        {QStringLiteral("lblGracias"), v->lblGracias},
        {QStringLiteral("lblRecomendar"), v->lblRecomendar},
        {QStringLiteral("lblBotón(5)"), v->lblBotón.at(5)},
    };
    return controles.at(nombre);
}

// The fields of a mail address as the mail program decodes them, in their order.
struct Mensaje {
    QString destinatario;
    QList<QPair<QString, QString>> campos;
};

// QUrlQuery splits the query at its separators first and decodes each piece afterwards. A
// separator that was escaped therefore stays inside its field: "Body=uno%26dos" reads as one field
// with the value "uno&dos", while a bare & would start another field.
Mensaje Leer(const QUrl& url) { return {url.path(QUrl::FullyDecoded), QUrlQuery(url).queryItems(QUrl::FullyDecoded)}; }

// The expected fields in the order the link must have them. Lists compare element by element, so
// swapped fields fail, and so does a link that leaves out cc or bcc because they are empty.
QList<QPair<QString, QString>> Campos(const QString& asunto, const QString& cuerpo)
{
    return {{"Subject", asunto}, {"cc", ""}, {"bcc", ""}, {"Body", cuerpo}};
}

// Compares what the cursors show: shape, hot spot and pixels. Both pictures are converted to one
// format first, so that a difference in how the pixels are stored does not count as a difference
// in the picture.
bool MismoCursor(const QCursor& a, const QCursor& b)
{
    return a.shape() == b.shape() && a.hotSpot() == b.hotSpot()
           && a.pixmap().toImage().convertToFormat(QImage::Format_ARGB32)
                  == b.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

class PruebaAcerca : public QObject {
    Q_OBJECT

    frmPrincipal* f = nullptr;
    Contestador* contestador = nullptr;  // answers any stray box, so that no test hangs on one
    // A member, so that it outlives each test row: init registers its address with
    // QDesktopServices and cleanup takes it out again.
    Escritorio escritorio;

    // Both events go to the widget `w` itself, at `p` in its own coordinates, without passing
    // through the window system. The default point lies just inside the top-left corner. QTest
    // takes a null point as the widget's centre, so QPoint(0, 0) would not mean the corner.
    static void Clic(QWidget* w, Qt::MouseButton boton = Qt::LeftButton, QPoint p = QPoint(4, 4))
    {
        QTest::mousePress(w, boton, {}, p);
        QTest::mouseRelease(w, boton, {}, p);
    }

    static void Volver(frmAcerca* v) { Clic(v->lblBotón.at(5)); }

    // Command 5 through the main window's ACERCA DE button. `mientras` runs once the
    // window is up and modal; then `cerrar` closes it (VOLVER unless told otherwise).
    // Returns whether the window came up, once command 5 has returned.
    bool Abrir(const std::function<void(frmAcerca*)>& mientras,
               const std::function<void(frmAcerca*)>& cerrar = &PruebaAcerca::Volver)
    {
        // The handlers below capture this and the timers' surroundings by reference. That holds
        // because the click at the end returns only after command 5 has, and both timers are
        // destroyed with this scope.
        bool visto = false;
        // The click below does not come back while the window is up, so the work on the window has
        // to be started from its event loop. This timer fires there, every 10 ms, until the window
        // is ready.
        QTimer sondeo;
        sondeo.setInterval(10);
        connect(&sondeo, &QTimer::timeout, this, [&] {
            frmAcerca* v = frmAcerca::Instancia();
            // Being visible is not enough: `mientras` checks modality, so the poll goes on until
            // this very window is the active modal one.
            if (!v || !v->isVisible() || QApplication::activeModalWidget() != v)
                return;
            // Stopped before `mientras` runs, because that may run an event loop of its own
            // (sinProgramaDeCorreo waits 50 ms). A timer still ticking would enter this handler
            // again and run `mientras` twice.
            sondeo.stop();
            visto = true;
            // `mientras` may close the window, and it may be deleted by then. The guarded pointer
            // turns null in that case and `cerrar` is not called on it. A check that fails inside
            // `mientras` only leaves that function, so the window is still closed here.
            QPointer<frmAcerca> vivo(v);
            mientras(v);
            if (vivo && frmAcerca::Instancia() == v)
                cerrar(v);
        });
        // A window left open would hang the test: close whatever is still modal.
        QTimer seguridad;
        // A single shot after 30 s, far beyond the 10 ms poll. It is destroyed when Abrir returns,
        // so it cannot close a window of a later test.
        seguridad.setSingleShot(true);
        seguridad.setInterval(30000);
        connect(&seguridad, &QTimer::timeout, this, [] {
            if (QWidget* w = QApplication::activeModalWidget())
                w->close();
        });
        // Both timers have to be running before the click, since nothing after it is reached until
        // the window has closed.
        sondeo.start();
        seguridad.start();
        // Button index 4 is command 5: the buttons count from 0, while bytBotonPulsado counts from
        // 1 and holds 0 when no command is pressed.
        Clic(f->lblBotón.at(4));
        // Tells only that the window came up. Checks that failed in the callbacks do not change
        // it; QTest has already recorded them against the running test.
        return visto;
    }

    // After command 5 has returned: nothing of the window is left, the main window is
    // as before.
    void ComprobarCerrada()
    {
        // Asked before the deferred deletions below are run: the instance must be gone as soon as
        // command 5 has returned, not some time later.
        QVERIFY(!frmAcerca::Instancia());
        QCOMPARE(int(bytBotonPulsado), 0);
        QVERIFY(!EstaHundido(f, 4));
        QVERIFY(!QApplication::activeModalWidget());
        // An object passed to deleteLater stays a child of its parent until its DeferredDelete
        // event is handled. These events are handled here so that the search below finds only
        // windows that really were left behind.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(f->findChildren<frmAcerca*>().isEmpty());
    }

    // The name the window should show. The variable is set by nombreDelArchivo for the renamed
    // copies it starts. Without it the answer is fixed, so this test program must itself be built
    // as tst_acerca.
    static QString NombreDelArchivo()
    {
        return qEnvironmentVariable("TIROBEL_NOMBRE_ESPERADO", QStringLiteral("tst_acerca"));
    }

private slots:
    void initTestCase()
    {
        // The download address holds the characters that a plain link would break on.
        QVERIFY(modAjustes::strDireccionDescarga.contains(u'&'));
        QVERIFY(modAjustes::strDireccionDescarga.contains(u'?'));
        // The contact rows need a real recipient, as the recommend rows already cover the link
        // without one.
        QVERIFY(!modAjustes::strCorreoContacto.isEmpty());
    }

    void init()
    {
        // These are globals of the program that outlive its windows. Without the reset, a pressed
        // command or a beep from one row would show up in the next.
        bytBotonPulsado = 0;
        lngPitidos = 0;
        bolTranscribiendo = false;
        escritorio.urls.clear();
        // From here on, opening a mailto address calls abrir instead of the desktop's mail
        // program, so the clicks in these tests start nothing outside the test.
        QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &escritorio, "abrir");
        // Made before the main window and deleted after it in cleanup, so that it is there to
        // answer boxes for the whole life of the window.
        contestador = new Contestador;
        f = new frmPrincipal;
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f));
    }

    void cleanup()
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
        delete f;  // takes any window left over with it
        // Windows waiting for their deferred deletion go now, before the check that no instance is
        // left for the next row.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!frmAcerca::Instancia());
        delete contestador;
    }

    // A modal tool window of the main window, of fixed size, that blocks it while up.
    void ventana()
    {
        const bool visto = Abrir([this](frmAcerca* v) {
            // The cast gives both sides the type QWidget*, which QCOMPARE needs to compare them.
            QCOMPARE(v->parentWidget(), static_cast<QWidget*>(f));
            QVERIFY(v->isModal());
            QCOMPARE(v->windowModality(), Qt::ApplicationModal);
            const Qt::WindowFlags flags = v->windowFlags();
            QCOMPARE(v->windowType(), Qt::Tool);
            QVERIFY(flags & Qt::WindowCloseButtonHint);
            QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
            QCOMPARE(v->size(), QSize(APixeles(4440), APixeles(5940)));
            // Equal limits are what makes the size fixed: the user cannot drag the window larger
            // or smaller.
            QCOMPARE(v->minimumSize(), v->maximumSize());
            QCOMPARE(v->palette().color(QPalette::Window), Color(0x00FFF0F0));
            QVERIFY(v->autoFillBackground());
            // ACERCA DE stays the pressed command until the window closes.
            QCOMPARE(int(bytBotonPulsado), 5);

            // The main window takes no input: a real press on ACERCA DE is held back.
            const Forma* acerca = f->shpBotón.at(4);
            // The shape's position is in twips inside the main window. The centre is worked out in
            // twips and converted once for each coordinate, giving the point in window pixels that
            // the press below needs.
            const QPoint centro(APixeles(acerca->Left() + acerca->Width() / 2),
                                APixeles(acerca->Top() + acerca->Height() / 2));
            // Sent to the QWindow, so that it takes the way of input from the window system, where
            // Qt holds back what a modal window blocks. Clic would hand the event to the widget
            // directly and prove nothing about that.
            QTest::mousePress(f->windowHandle(), Qt::LeftButton, {}, centro);
            // Looked at while the mouse button is still down, since a press that got through would
            // show the button sunk at this moment.
            QVERIFY(!EstaHundido(f, 4));
            QTest::mouseRelease(f->windowHandle(), Qt::LeftButton, {}, centro);
            // Still the same window: the press did not load a second one.
            QCOMPARE(frmAcerca::Instancia(), v);
            QVERIFY(v->isVisible());
        });
        QVERIFY(visto);
        ComprobarCerrada();
    }

    void etiquetas_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("ayuda");
        QTest::addColumn<QRectF>("lugar");  // twips; empty: sized to its text
        // The rows write these colours with a u suffix because QTest requires each value to have
        // exactly the type of its column. A plain int literal would stop the test.
        QTest::addColumn<quint32>("color");
        QTest::addColumn<QString>("fuente");
        QTest::addColumn<int>("pixeles");
        QTest::addColumn<bool>("negrita");
        QTest::addColumn<bool>("subrayada");
        QTest::addColumn<bool>("centrada");
        // An int and not a quint32 like the other colour, so that -1 can stand beside the colours.
        // The values used fit: 0x00C0FFFF is still positive as an int.
        QTest::addColumn<int>("fondo");  // -1: transparent

        const QString verdana = QStringLiteral("Verdana");
        // The expected text is the running file's name, not a literal, so the row agrees with what
        // cabecera checks.
        QTest::newRow("lblNombre") << "lblNombre" << NombreDelArchivo() << "" << QRectF(0, 120, 4440, 375)
                                   << 0x000000E0u << verdana << 21 << true << true << true << -1;
        QTest::newRow("lblDescripción") << "lblDescripción"
                                        << "Transcriptor de nombres al japonés"
                                        << "Descripción" << QRectF(0, 480, 4440, 375) << 0x000000B0u << verdana << 15
                                        << false << false << true << -1;
        QTest::newRow("lblAdvertencia") << "lblAdvertencia"
                                        << "**NO ES UN TRADUCTOR DE PALABRAS**"
                                        << "IMPORTANTE: TIROBEL NO TRADUCE PALABRAS" << QRectF(0, 720, 4440, 375)
                                        << 0x000000B0u << verdana << 13 << false << false << true << -1;
        // The version text alone: "Versión 1.00" is only the text it had before loading.
        QTest::newRow("lblVersión") << "lblVersión"
                                    << frmAcerca::TextoVersion(PROYECTO_VERSION_MAYOR, PROYECTO_VERSION_MENOR)
                                    << "Versión actual" << QRectF(0, 1080, 4440, 300) << 0x00009900u << verdana << 17
                                    << true << false << true << -1;
        QTest::newRow("lblFecha") << "lblFecha"
                                  << "Septiembre de 2004"
                                  << "Fecha de desarrollo" << QRectF(0, 1440, 4440, 300) << 0x00000000u << verdana << 13
                                  << true << false << true << -1;
        // The only row with a background of its own; the other labels let the window's colour
        // through.
        QTest::newRow("lblAutor") << "lblAutor" << modAjustes::strNombreAutor << "Autor del programa"
                                  << QRectF(1387, 3180, 1665, 480) << 0x00C00000u << verdana << 13 << true << false
                                  << true << 0x00C0FFFF;
        // The empty rectangle makes etiquetas skip the position and size checks. This label and
        // lblRecomendar take their size from text and font, which iconoYEnlaces measures instead.
        QTest::newRow("lblCorreo") << "lblCorreo" << modAjustes::strCorreoContacto << "Email de contacto" << QRectF()
                                   << 0x00FF0000u << verdana << 13 << true << true << false << -1;
        QTest::newRow("lblGracias")
            << "lblGracias"
            << "Muchas gracias por usar el programa. Si te ha gustado, mándaselo a tus amigos; y "
               "si no... deja que lo prueben."
            << "¡¡Ayúdame y difunde el programa entre tus amigos!!" << QRectF(120, 4140, 4215, 735) << 0x00000000u
            << verdana << 13 << true << false << false << -1;
        QTest::newRow("lblRecomendar") << "lblRecomendar"
                                       << "Recomendar"
                                       << "Recomienda el programa a un amig@" << QRectF() << 0x00FF0000u << verdana
                                       << 13 << true << true << true << -1;
        QTest::newRow("VOLVER") << "lblBotón(5)"
                                << "VOLVER"
                                << "Vuelve a la ventana principal" << QRectF(1380, 5500, 1695, 255) << 0x0000FFFFu
                                << "MS Sans Serif" << 13 << true << false << true << -1;
    }

    void etiquetas()
    {
        QFETCH(QString, control);
        QFETCH(QString, texto);
        QFETCH(QString, ayuda);
        QFETCH(QRectF, lugar);
        QFETCH(quint32, color);
        QFETCH(QString, fuente);
        QFETCH(int, pixeles);
        QFETCH(bool, negrita);
        QFETCH(bool, subrayada);
        QFETCH(bool, centrada);
        QFETCH(int, fondo);

        // Each row opens and closes a window of its own, so a row can also be run alone.
        const bool visto = Abrir([&](frmAcerca* v) {
            Etiqueta* lbl = Control(v, control);
            QCOMPARE(lbl->Caption(), texto);
            QCOMPARE(lbl->text(), texto);
            QCOMPARE(lbl->toolTip(), ayuda);
            // QRectF() has no width or height, so isEmpty() is true and the label's place is left
            // to iconoYEnlaces.
            if (!lugar.isEmpty()) {
                // The design values are compared first in twips, then as pixels on the widget.
                // Left, top, width and height are each converted on their own: the pixel width
                // comes from the width in twips, not from the difference of two rounded edges.
                QCOMPARE(QRectF(lbl->Left(), lbl->Top(), lbl->Width(), lbl->Height()), lugar);
                QCOMPARE(lbl->geometry(), QRect(APixeles(lugar.left()), APixeles(lugar.top()), APixeles(lugar.width()),
                                                APixeles(lugar.height())));
            }
            QCOMPARE(lbl->palette().color(QPalette::WindowText), Color(color));
            // The font the program gives the design's family (its stand-in, where installed).
            QCOMPARE(lbl->font().families(), modPlataforma::Fuente(fuente, 9.75).families());
            // Checked apart from the family: the 9.75 given to Fuente above serves only to get the
            // family list, while the size expected comes from the row.
            QCOMPARE(lbl->font().pixelSize(), pixeles);
            QCOMPARE(lbl->font().bold(), negrita);
            QCOMPARE(lbl->font().underline(), subrayada);
            // The mask drops the vertical flags, which the rows say nothing about.
            QCOMPARE(lbl->alignment() & Qt::AlignHorizontal_Mask,
                     Qt::Alignment(centrada ? Qt::AlignHCenter : Qt::AlignLeft));
            // A value of -1 must leave the label unfilled. Any value from 0 up must fill it, and
            // then the colour is compared too.
            QCOMPARE(lbl->autoFillBackground(), fondo >= 0);
            if (fondo >= 0)
                QCOMPARE(lbl->palette().color(QPalette::Window), Color(quint32(fondo)));
            // Labels keep their presses: none of them reaches the buttons' hit test.
            QVERIFY(!lbl->testAttribute(Qt::WA_TransparentForMouseEvents));
            // The whole text shows inside the label's box (to within a fraction of a pixel).
            const QRectF caja = lbl->contentsRect();
            // The text is laid out, with wrapping, in a box as wide as the label and 10000 px
            // high, so the height that comes back is what the text needs and not what the label
            // allows.
            const QRectF necesario =
                QFontMetricsF(lbl->font()).boundingRect(QRectF(0, 0, caja.width(), 10000), Qt::TextWordWrap, texto);
            // Less than one pixel too much is accepted, because font metrics are fractional and
            // boxes are whole pixels. In a box 20 px high, text needing 20.9 px passes and text
            // needing 21 px fails.
            QVERIFY2(necesario.height() < caja.height() + 1 && necesario.width() < caja.width() + 1,
                     qPrintable(QStringLiteral("%1 × %2 px needed, %3 × %4 px given")
                                    .arg(necesario.width())
                                    .arg(necesario.height())
                                    .arg(caja.width())
                                    .arg(caja.height())));
            // QRect::right() is the last column inside the rectangle, left + width - 1. A label at
            // 0 that is 100 px wide has right() 99, so it just fits a window 100 px wide; bottom()
            // works the same way.
            QVERIFY(lbl->geometry().right() < v->width() && lbl->geometry().bottom() < v->height());
        });
        QVERIFY(visto);
        ComprobarCerrada();
    }

    // The icon picture in a plain border, and the two links' own sizes and pointer.
    void iconoYEnlaces()
    {
        const bool visto = Abrir([](frmAcerca* v) {
            const QImage icono = modRecursos::ImagenIcono();
            QCOMPARE(icono.size(), QSize(79, 84));
            // RGB32 carries no transparency, so this compares the colours alone.
            QCOMPARE(v->imgIcono->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
                     icono.convertToFormat(QImage::Format_RGB32));
            QCOMPARE(v->imgIcono->frameShape(), QFrame::Box);
            QCOMPARE(v->imgIcono->frameShadow(), QFrame::Plain);
            QCOMPARE(v->imgIcono->lineWidth(), 1);
            // The picture plus the border of one pixel on each side: 79 + 2 = 81 wide and 84 + 2 =
            // 86 high. The contents inside the frame must come back to 79 × 84, or the picture
            // would be cut or padded.
            QCOMPARE(v->imgIcono->geometry(), QRect(APixeles(1620), APixeles(1800), 81, 86));
            QCOMPARE(v->imgIcono->contentsRect().size(), icono.size());
            QCOMPARE(v->imgIcono->toolTip(), "Icono del programa - " + modAjustes::strNombreIcono);

            for (Etiqueta* enlace : {v->lblCorreo, v->lblRecomendar}) {
                QVERIFY(MismoCursor(enlace->cursor(), modRecursos::CursorMano()));
                // Sized to its text: one line, as wide and as high as the text.
                const QFontMetricsF fm(enlace->font());
                const qreal ancho = fm.horizontalAdvance(enlace->text());
                QVERIFY(!enlace->wordWrap());
                // The text's width rounded up to a whole pixel: for an advance of 63.2 px only 64
                // is accepted. A narrower label would cut the text, and a wider one would take
                // clicks beside it.
                QVERIFY(enlace->width() >= ancho && enlace->width() < ancho + 1);
                QVERIFY(enlace->height() >= fm.height() && enlace->height() < fm.height() + 1);
            }
            QCOMPARE(v->lblCorreo->Left(), 1035.f);
            QCOMPARE(v->lblCorreo->Top(), 3720.f);
            // The width depends on the font, so the left edge is not fixed; the centre is. It must
            // stay at 1515 + 1380 / 2 = 2205 twips whatever width the text gives.
            QCOMPARE(v->lblRecomendar->Left() + v->lblRecomendar->Width() / 2, 1515.f + 1380.f / 2);
            QCOMPARE(v->lblRecomendar->Top(), 4920.f);
            // This link starts at a fixed left edge and grows to the right with the address, so a
            // long one could run out of the window.
            QVERIFY(v->lblCorreo->geometry().right() < v->width());
        });
        QVERIFY(visto);
        ComprobarCerrada();
    }

    void version_data()
    {
        QTest::addColumn<int>("mayor");
        QTest::addColumn<int>("menor");
        QTest::addColumn<QString>("texto");
        QTest::newRow("1.0") << 1 << 0 << "1.00";
        // The minor number is padded to two digits and is not a decimal fraction: 5 gives "05",
        // which keeps 1.5 apart from 1.50.
        QTest::newRow("1.5") << 1 << 5 << "1.05";
        QTest::newRow("1.12") << 1 << 12 << "1.12";
        QTest::newRow("2.123, more than two digits") << 2 << 123 << "2.123";
        QTest::newRow("10.7") << 10 << 7 << "10.07";
        QTest::newRow("0.0") << 0 << 0 << "0.00";
    }

    void version()
    {
        QFETCH(int, mayor);
        QFETCH(int, menor);
        QFETCH(QString, texto);
        QCOMPARE(frmAcerca::TextoVersion(mayor, menor), texto);
    }

    // The caption and lblNombre come from the running program's file name, while the
    // contact subject keeps the program's own name. Run by nombreDelArchivo on renamed
    // copies of this test program too.
    void cabecera()
    {
        const QString nombre = NombreDelArchivo();
        QVERIFY(nombre != QStringLiteral("tirobel"));
        const bool visto = Abrir([&](frmAcerca* v) {
            QCOMPARE(v->windowTitle(), "Acerca de " + nombre);
            QCOMPARE(v->lblNombre->text(), nombre);
            Clic(v->lblCorreo);
            // Checked before first() is used, which must not be called on an empty list.
            QCOMPARE(escritorio.urls.size(), 1);
            QCOMPARE(QUrlQuery(escritorio.urls.first()).queryItemValue("Subject", QUrl::FullyDecoded),
                     QStringLiteral("Acerca de Tirobel"));
        });
        QVERIFY(visto);
        ComprobarCerrada();
    }

    void nombreDelArchivo_data()
    {
        QTest::addColumn<QString>("archivo");
        QTest::addColumn<QString>("nombre");
        QTest::newRow("Tirobel") << "Tirobel"
                                 << "Tirobel";
        QTest::newRow("with an extension") << "Tirobel.exe"
                                           << "Tirobel";
        // Only the last dot and what follows it are dropped: ".bin" goes, ".versión" stays in the
        // name.
        QTest::newRow("with a blank, an accent and two dots") << "Mi Tirobel.versión.bin"
                                                              << "Mi Tirobel.versión";
    }

    void nombreDelArchivo()
    {
        QFETCH(QString, archivo);
        QFETCH(QString, nombre);
        // A renamed copy has this variable set, so it stops here instead of making and starting
        // copies of its own.
        if (qEnvironmentVariableIsSet("TIROBEL_NOMBRE_ESPERADO"))
            QSKIP("already running as a renamed copy");
        // Deleted with everything in it when the test leaves, by a failed check as well, so the
        // copied programs do not pile up.
        QTemporaryDir carpeta;
        QVERIFY(carpeta.isValid());
        const QString copia = carpeta.filePath(archivo);
        QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), copia));
        // The copy has to be executable by its owner, or it could not be started below.
        QVERIFY(QFile::setPermissions(copia, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QProcess proceso;
        // Begins with this process's own environment, so that the copy finds its libraries and
        // plugins as this program did. Only the expected name and the platform are replaced.
        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        entorno.insert(QStringLiteral("TIROBEL_NOMBRE_ESPERADO"), nombre);
        // The copy draws on Qt's offscreen platform, so its windows need no display and do not
        // appear over those of this run.
        entorno.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        proceso.setProcessEnvironment(entorno);
        // Puts the copy's error output in with its normal output, so that the failure message
        // below carries both.
        proceso.setProcessChannelMode(QProcess::MergedChannels);
        // The argument is the name of a test function: the copy runs cabecera only, with its init
        // and cleanup.
        proceso.start(copia, {QStringLiteral("cabecera")});
        // Longer than the 30 s after which Abrir closes a window left open, so a copy stuck on its
        // window can still end and report what failed.
        QVERIFY(proceso.waitForFinished(120000));
        // A crash and a failed check are both caught: a QTest program ends with a code other than
        // 0 when a test fails. The copy's output becomes the message.
        QVERIFY2(proceso.exitStatus() == QProcess::NormalExit && proceso.exitCode() == 0,
                 proceso.readAll().constData());
    }

    void textoDelEnlace_data()
    {
        QTest::addColumn<QString>("destinatario");
        QTest::addColumn<QString>("asunto");
        QTest::addColumn<QString>("cuerpo");
        QTest::addColumn<QString>("enlace");
        QTest::newRow("contact") << modAjustes::strCorreoContacto << "Acerca de Tirobel" << strCuerpoContacto
                                 << "mailto:" + modAjustes::strCorreoContacto
                                        + "?Subject=Acerca de Tirobel&cc=&bcc=&Body=Dudas, comentarios, críticas (las "
                                          "indispensables, por favor ;-)), alabanzas (se aceptan de todo tipo, "
                                          "jejeje)...";
        // With no recipient the question mark follows "mailto:" directly. The download address
        // goes in with its own & and ? unescaped, so this text is not what can be opened;
        // urlDelEnlace covers the address that is.
        QTest::newRow("recommend, no recipient")
            << "" << strAsuntoRecomendar << CuerpoRecomendar()
            << "mailto:?Subject=He encontrado un programa curioso&cc=&bcc=&Body=Hola. El programa en cuestión te "
               "enseña "
               "cómo se escribe tu nombre en japonés. Es muy pequeño (apenas 60 kb) y llama mucho la atención. Se "
               "llama "
               "Tirobel y lo puedes descargar desde "
                   + modAjustes::strDireccionDescarga + ". ¡Nos vemos!";
    }

    // The link as the message is described, fields as they are.
    void textoDelEnlace()
    {
        QFETCH(QString, destinatario);
        QFETCH(QString, asunto);
        QFETCH(QString, cuerpo);
        QFETCH(QString, enlace);
        QCOMPARE(frmAcerca::TextoCorreo(destinatario, asunto, cuerpo), enlace);
    }

    void urlDelEnlace_data()
    {
        QTest::addColumn<QString>("destinatario");
        QTest::addColumn<QString>("asunto");
        QTest::addColumn<QString>("cuerpo");
        QTest::newRow("contact") << modAjustes::strCorreoContacto << "Acerca de Tirobel" << strCuerpoContacto;
        QTest::newRow("recommend") << "" << strAsuntoRecomendar << CuerpoRecomendar();
        // Each field holds characters with a meaning in a link. Unescaped, "&Body=dos" would
        // become a second body and "#tres" a fragment. The "%41" must come back as it is and not
        // as "A", and the "+" must not turn into a blank.
        QTest::newRow("the link's separators in the fields") << "a?b&c@d.example"
                                                             << "¿50% + 20 = 70?"
                                                             << "uno&Body=dos#tres?cc=x\r\nÑandú /%41 +";
        // Empty texts must still give all four fields, each with an empty value.
        QTest::newRow("empty fields") << ""
                                      << ""
                                      << "";
    }

    // What the mail program decodes from the address it is given is exactly the fields.
    void urlDelEnlace()
    {
        QFETCH(QString, destinatario);
        QFETCH(QString, asunto);
        QFETCH(QString, cuerpo);
        const QUrl url = frmAcerca::UrlCorreo(destinatario, asunto, cuerpo);
        QVERIFY2(url.isValid(), qPrintable(url.errorString()));
        QCOMPARE(url.scheme(), QStringLiteral("mailto"));
        const Mensaje m = Leer(url);
        QCOMPARE(m.destinatario, destinatario);
        QCOMPARE(m.campos, Campos(asunto, cuerpo));
        // Nothing but ASCII goes out, and no blank.
        const QByteArray enviado = url.toEncoded();
        // Where char is signed, bytes above 127 are negative and fail the first condition; where
        // it is unsigned, they fail the second. A blank has to go out as %20 and an é as %C3%A9.
        for (char c : enviado)
            QVERIFY2(c > ' ' && c < 127, enviado.constData());
    }

    void clicEnEnlace_data()
    {
        QTest::addColumn<QString>("enlace");
        QTest::addColumn<QString>("destinatario");
        QTest::addColumn<QString>("asunto");
        QTest::addColumn<QString>("cuerpo");
        QTest::newRow("lblCorreo") << "lblCorreo" << modAjustes::strCorreoContacto << "Acerca de Tirobel"
                                   << strCuerpoContacto;
        QTest::newRow("lblRecomendar") << "lblRecomendar"
                                       << "" << strAsuntoRecomendar << CuerpoRecomendar();
    }

    // A click on a link hands the desktop one mail address whose fields decode to the
    // message's texts; the link works again and the window stays.
    void clicEnEnlace()
    {
        QFETCH(QString, enlace);
        QFETCH(QString, destinatario);
        QFETCH(QString, asunto);
        QFETCH(QString, cuerpo);
        const bool visto = Abrir([&](frmAcerca* v) {
            Etiqueta* lbl = Control(v, enlace);
            Clic(lbl);
            QCOMPARE(escritorio.urls.size(), 1);
            const QUrl url = escritorio.urls.first();
            QCOMPARE(url.scheme(), QStringLiteral("mailto"));
            const Mensaje m = Leer(url);
            QCOMPARE(m.destinatario, destinatario);
            QCOMPARE(m.campos, Campos(asunto, cuerpo));
            // Ties the click to UrlCorreo, so what urlDelEnlace proves about escaping holds for
            // the address the desktop gets.
            QCOMPARE(url, frmAcerca::UrlCorreo(destinatario, asunto, cuerpo));
            // A press with another mouse button is no click.
            Clic(lbl, Qt::RightButton);
            // The right button adds nothing, though it does work on VOLVER, as cerrar shows.
            QCOMPARE(escritorio.urls.size(), 1);
            Clic(lbl);
            QCOMPARE(escritorio.urls.size(), 2);
            // The second click sends the same address again, so the first has left no state behind
            // that changes the message.
            QCOMPARE(escritorio.urls.last(), url);
            QCOMPARE(frmAcerca::Instancia(), v);
            QVERIFY(v->isVisible());
            QCOMPARE(QApplication::activeModalWidget(), static_cast<QWidget*>(v));
            QCOMPARE(int(bytBotonPulsado), 5);
            QCOMPARE(lngPitidos, 0L);
        });
        QVERIFY(visto);
        ComprobarCerrada();
    }

    void sinProgramaDeCorreo_data()
    {
        QTest::addColumn<QString>("enlace");
        QTest::newRow("lblCorreo") << "lblCorreo";
        QTest::newRow("lblRecomendar") << "lblRecomendar";
    }

    // With nothing to open mail addresses, a click shows nothing and changes nothing.
    void sinProgramaDeCorreo()
    {
        QFETCH(QString, enlace);
        // Takes out the handler that init has just set, so `escritorio` receives nothing in this
        // test.
        QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
        const bool visto = Abrir([&](frmAcerca* v) {
            // Any box the click opened would be a new top-level widget, so comparing this list
            // before and after finds it whatever its class.
            const QWidgetList antes = QApplication::topLevelWidgets();
            const QString titulo = v->windowTitle();
            Clic(Control(v, enlace));
            Clic(Control(v, enlace));
            QTest::qWait(50);  // a box opened later would show up here
            QCOMPARE(QApplication::topLevelWidgets(), antes);
            // A box that was answered and closed again would be gone from the list of top-level
            // widgets; this catches that one.
            QVERIFY(contestador->cajas.isEmpty());
            QCOMPARE(lngPitidos, 0L);
            QCOMPARE(frmAcerca::Instancia(), v);
            QVERIFY(v->isVisible());
            QCOMPARE(QApplication::activeModalWidget(), static_cast<QWidget*>(v));
            QCOMPARE(v->windowTitle(), titulo);
            QVERIFY(escritorio.urls.isEmpty());
        });
        // VOLVER still works afterwards.
        QVERIFY(visto);
        ComprobarCerrada();
    }

    void cerrar_data()
    {
        QTest::addColumn<int>("modo");
        QTest::newRow("VOLVER, click on the caption") << 0;
        QTest::newRow("VOLVER, click on the shape") << 1;
        QTest::newRow("VOLVER, right button") << 2;
        QTest::newRow("close box") << 3;
        QTest::newRow("Escape") << 4;
        QTest::newRow("Escape that reaches the window past its shortcuts") << 5;
    }

    // VOLVER, its key Escape and the close box unload the window; command 5 returns and
    // loads a fresh window the next time.
    void cerrar()
    {
        QFETCH(int, modo);
        // Given to Abrir as `cerrar`, so it runs with the window up and modal. The numbers are
        // those of cerrar_data, and 5 falls to the default branch.
        auto cerrar = [modo](frmAcerca* v) {
            const Forma* shp = v->shpBotón.at(5);
            switch (modo) {
            case 0:
                Clic(v->lblBotón.at(5));
                break;
            case 1: {
                // Between the shape's top edge and its caption: the window's own surface.
                const QPoint p(APixeles(shp->Left() + shp->Width() / 2), APixeles(shp->Top() + 30));
                // No child widget may lie at this point, or a real click there would not reach the
                // window. Clic then gives the event to the window, which has to find the button
                // under it by itself.
                QCOMPARE(v->childAt(p), static_cast<QWidget*>(nullptr));
                Clic(v, Qt::LeftButton, p);
                break;
            }
            case 2:
                Clic(v->lblBotón.at(5), Qt::RightButton);
                break;
            case 3: {
                // Sent to the QWindow, as the window system does when the close box is used, so
                // the whole way from there to the widget is tested. A call to close() would skip
                // the first part.
                QCloseEvent cierre;
                QCoreApplication::sendEvent(v->windowHandle(), &cierre);
                break;
            }
            case 4:
                // Through the QWindow the key is offered to the window's shortcuts before any
                // widget sees it.
                QTest::keyClick(v->windowHandle(), Qt::Key_Escape);
                break;
            default: {
                // Delivered straight to the widget, the event misses the shortcut handling, so the
                // window's own key handling has to close it.
                QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
                QCoreApplication::sendEvent(v, &escape);
                break;
            }
            }
        };
        // The second round shows that command 5 can run again after each way of closing and that
        // the new window starts with its button up.
        for (int vez = 0; vez < 2; ++vez) {
            // Turns null when the window is destroyed. It is checked after ComprobarCerrada, which
            // has run the deferred deletions, so a window that was merely hidden would be found.
            QPointer<frmAcerca> abierta;
            const bool visto = Abrir(
                [&](frmAcerca* v) {
                    abierta = v;
                    QVERIFY(!EstaHundido(v, 5));
                    QCOMPARE(v->lblBotón.at(5)->Caption(), QStringLiteral("VOLVER"));
                },
                cerrar);
            QVERIFY(visto);
            ComprobarCerrada();
            QVERIFY(!abierta);
        }
        QCOMPARE(lngPitidos, 0L);
        QVERIFY(contestador->cajas.isEmpty());
    }
};

// Runs the private slots, with init and cleanup around every data row. The moc output is included
// below because classes with Q_OBJECT are declared in this .cpp and not in a header.
QTEST_MAIN(PruebaAcerca)
#include "tst_acerca.moc"
