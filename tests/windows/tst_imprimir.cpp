// The print window as a user meets it, opened from the main window's IMPRIMIR after a
// transcription: its layout, the margins and their check boxes, the keys the margin
// boxes take, the fit test, the printed page read back from its PDF file, the printer's
// failures, and closing.
#include "platform/apariencia.h"
#include "platform/memoria.h"
#include "platform/traduccion.h"
#include "tests/common/archivador.h"
#include "tests/common/contestador.h"
#include "tests/common/imprimir.h"
#include "tests/common/pdf.h"
#include "tests/common/teclas.h"
#include "tests/common/tinta.h"
#include "transcription/alfabeto.h"
#include "windows/botones.h"
#include "windows/frmImprimir.h"
#include "windows/frmPrincipal.h"
#include "windows/impresion.h"
#include "windows/margenes.h"
#include "windows/pagina.h"

#include <QClipboard>
#include <QFileDialog>
#include <QPainter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <cmath>
#include <functional>
#include <limits>

using namespace modVarios;
using modPlataforma::APixeles;

namespace {

// clazy:excludeall=non-pod-global-static (constant texts, read from this file only)
const QString strPregunta = QStringLiteral(
    "El nombre es excesivamente largo o los márgenes superior e izquierdo tienen valores muy altos; por lo que es "
    "probable que no se imprima correctamente en la hoja. ¿Continuar?");

// Four narrow glyphs, TA·KE·MU·RA, on one line: 2640 × 1095 twips.
const QString strNombreCorto = QStringLiteral("Takemura");
// Twenty narrow glyphs on one line: 13200 twips, wider than the page.
const QString strNombreAncho = QStringLiteral("Takemura").repeated(5);

// Returns a provider, not a printer: a fresh QPrinter is built at each call, so no state carries
// over from one print to the next. The path is captured by value because the provider is kept and
// called long after the caller's string is gone.
ProveedorImpresora PdfEn(const QString& archivo)
{
    return [archivo] {
        auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
        p->setOutputFormat(QPrinter::PdfFormat);
        p->setOutputFileName(archivo);
        return p;
    };
}

// The window's controls as laid out, in twips (a label sized to its text keeps the box
// the layout gave it); texto, fuente null and tinta, fondo -1 when not looked at.
struct Control {
    // Serves twice: as the name of the test row and as the key that disposicion() looks up in its
    // table of widgets, so the two spellings must match exactly, accents included.
    const char* nombre;
    int l, t, w, h;
    // A null texto skips the caption check. ayuda has no such escape: it is compared for each row,
    // so u"" states that the control must have no tool tip.
    const char16_t *texto, *ayuda;
    // Held in 64 bits so that -1 can mean "not looked at" without taking a value away from the
    // 32-bit colours. A row for a Forma must give fondo, because its colour is compared without
    // testing for -1.
    qint64 tinta, fondo;
    // When null, puntos and negrita are not looked at either, which is why the shapes can leave
    // them at 0 and false.
    const char* fuente;
    double puntos;
    bool negrita;
};
// Positions and sizes go through APixeles before they are compared, so they stay in twips here. At
// 15 twips to the pixel, a check box 495 wide and 255 high is 33 × 17 pixels on the screen.
const Control controles[] = {
    {"lblIndicar", 120, 120, 3915, 480, u"Indica la parte de la hoja donde deseas imprimir (en cm.):", u"", 0x00E10000,
     -1, "Verdana", 9.75, true},
    {"lblInfoSup", 360, 840, 1845, 240, u"Margen superior:", u"", 0x00009900, -1, "Verdana", 9.75, true},
    {"txtTop", 2400, 840, 585, 300, nullptr, u"Especifica la distancia desde el margen superior", -1, 0x00F0F0FF,
     "MS Sans Serif", 9.75, false},
    {"chkCentrarTop", 3120, 870, 495, 255, u"*", u"Centrar verticalmente", 0x000000FF, 0x00FFF0F0, "Verdana", 9.75,
     true},
    {"lblInfoIzq", 360, 1200, 1950, 240, u"Margen izquierdo:", u"", 0x00009900, -1, "Verdana", 9.75, true},
    {"txtLeft", 2400, 1200, 585, 300, nullptr, u"Especifica la distancia desde el margen izquierdo", -1, 0x00F0F0FF,
     "MS Sans Serif", 9.75, false},
    {"chkCentrarLeft", 3120, 1230, 495, 255, u"*", u"Centrar horizontalmente", 0x000000FF, 0x00FFF0F0, "Verdana", 9.75,
     true},
    {"lblAsterico", 360, 1560, 135, 240, u"*", u"", 0x000000FF, -1, "Verdana", 9.75, true},
    {"lblMarcadas", 600, 1560, 3375, 495, u"Al estar marcadas, se centra en la hoja automáticamente.", u"", -1, -1,
     "Verdana", 9.75, false},
    {"shpFondoBotón", 180, 2220, 1800, 480, nullptr, u"", -1, 0x00C0FFC0, nullptr, 0, false},
    {"shpBotón(6)", 240, 2280, 1695, 375, nullptr, u"", -1, 0x00FFAAFF, nullptr, 0, false},
    {"lblBotón(6)", 240, 2350, 1695, 255, u"IMPRIMIR", u"Imprímelo y presume delante de tus amigos", 0x0000FFFF, -1,
     "MS Sans Serif", 9.75, true},
    {"shpBotón(5)", 2160, 2280, 1695, 375, nullptr, u"", -1, 0x00FFAAFF, nullptr, 0, false},
    {"lblBotón(5)", 2160, 2350, 1695, 255, u"VOLVER", u"Vuelve a la ventana principal", 0x0000FFFF, -1, "MS Sans Serif",
     9.75, true},
};

}  // namespace

// Each data row runs against a new main window made by init() and destroyed by cleanup(). The work
// on the print window is done in a function handed to Abrir(), which runs while that window is up
// and modal, with the main window's command still unfinished beneath it.
class PruebaImprimir : public QObject {
    Q_OBJECT

    frmPrincipal* f = nullptr;
    // Holds the PDF files the tests print or save, and is deleted with its contents when the test
    // object goes. The rows share it, so a test that checks whether a file exists must first
    // remove what an earlier row may have left.
    QTemporaryDir carpeta;
    // Watchdog for a row stuck in a modal window. The modal event loop still delivers timers, so
    // this one can fire while the test code itself is blocked waiting for the window to close.
    QTimer seguridad;
    // Set by the watchdog and read by cleanup(), which turns it into a failure. Closing the
    // windows alone would let a stuck row end as if nothing had happened.
    bool vencido = false;

    // Where the printer installed by init() writes. init() also removes the file, so its existence
    // later in a row means that the row printed.
    QString Pdf() const { return carpeta.filePath(QStringLiteral("hoja.pdf")); }

    // Presses a button by its index in the window's button arrays. In the print window 6 is
    // IMPRIMIR and 5 is VOLVER.
    template <class V>
    void Clic(V* v, int boton)
    {
        PulsarEn(v, boton);
    }

    void Transcribir(const QString& nombre) { TranscribirEn(f, nombre); }

    // A QVERIFY or QCOMPARE that fails inside cuerpo returns from cuerpo only, not from the test
    // function. The statements after Abrir() may therefore still run, and should not count on what
    // cuerpo was meant to leave behind.
    bool Abrir(const std::function<void(frmImprimir*)>& cuerpo) { return AbrirImprimir(f, cuerpo); }

    // Types a margin as a user: the old text deleted with backspace, the new one typed.
    // A text with other characters than digits is pasted, as typing could not enter it.
    static void Poner(QLineEdit* txt, const QString& valor)
    {
        // The star lets the empty text match too, so Poner(txt, "") takes the keyboard path: it
        // deletes what is there and types nothing.
        static const QRegularExpression cifras(QStringLiteral("^[0-9]*$"));
        if (!cifras.match(valor).hasMatch()) {
            // insert() replaces the selection and still respects the maximum length, but sends no
            // key events, so what the box does with each key is not exercised on this path.
            txt->selectAll();
            txt->insert(valor);
            return;
        }
        // Backspace deletes to the left of the cursor, so the cursor has to be at the end for the
        // whole text to go.
        QTest::keyClick(txt, Qt::Key_End);
        // The boxes hold five characters at most, so ten rounds are enough. The limit ends the
        // loop if a backspace is refused, and the caller's check on the text then reports it.
        for (int k = 0; k < 10 && !txt->text().isEmpty(); ++k)
            QTest::keyClick(txt, Qt::Key_Backspace);
        QTest::keyClicks(txt, valor);
    }

    // Clicks the middle of the indicator itself, as the current style places it, because the area
    // of a check box that reacts to the mouse depends on the style and on the caption.
    static void Marcar(QCheckBox* chk)
    {
        QStyleOptionButton opcion;
        // Copies the widget's rectangle and state into the option. Without it the style would work
        // out the indicator for an empty rectangle.
        opcion.initFrom(chk);
        const QRect indicador = chk->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opcion, chk);
        QTest::mouseClick(chk, Qt::LeftButton, {}, indicador.center());
    }

    static void CerrarModales()
    {
        // Rejecting the top window uncovers the one that opened it, so the active one is asked for
        // again at each round. A modal widget that is not a QDialog cannot be rejected here, and
        // the count then ends the loop.
        for (int k = 0; k < 10 && QApplication::activeModalWidget(); ++k)
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                d->reject();
    }

private slots:
    void initTestCase()
    {
        // Without the folder no PDF could be written and the print tests would fail for a reason
        // that has nothing to do with printing.
        QVERIFY(carpeta.isValid());
        // As the program runs: the toolkit in Spanish, es_ES the default locale, which
        // the margins' numbers must not follow, and no settings kept.
        modPlataforma::InstalarTraduccion();
        modPlataforma::SinAjustes();
        seguridad.setSingleShot(true);
        // Sixty seconds in milliseconds, counted anew for each data row because init() starts the
        // timer and cleanup() stops it.
        seguridad.setInterval(60000);
        connect(&seguridad, &QTimer::timeout, this, [this] {
            // Marked before the windows are closed: closing them lets the blocked test go on, and
            // cleanup() must then find the mark already set.
            vencido = true;
            CerrarModales();
        });
    }

    // The first lines reset globals that outlive the windows. A command left marked as running, or
    // beeps counted in an earlier row, would otherwise show up in the checks of this one.
    void init()
    {
        bytBotonPulsado = 0;
        lngPitidos = 0;
        bolTranscribiendo = false;
        vencido = false;
        // Installed before any window exists, so that no row reaches a real printer unless it
        // replaces this provider itself, as fallos() does.
        EstablecerImpresora(PdfEn(Pdf()));
        QFile::remove(Pdf());
        f = new frmPrincipal;
        f->show();
        // Clicks, focus and the modal window need a main window that is really on the screen, and
        // show() alone does not wait for that.
        QVERIFY(QTest::qWaitForWindowExposed(f));
        seguridad.start();
    }

    // The order matters: the watchdog stops first so that it cannot fire during the clean-up,
    // modal windows are closed before the main window that owns them is deleted, and the checks
    // come last because a failing QVERIFY returns at once and would skip the rest.
    void cleanup()
    {
        seguridad.stop();
        CerrarModales();
        // An empty provider brings back the default, this machine's own printer. init() replaces
        // it again before the next row.
        EstablecerImpresora({});
        delete f;
        QVERIFY2(!vencido, "a modal window was left open and had to be closed");
        // Catches a print window that outlived its command, which the next row could otherwise
        // mistake for its own.
        QVERIFY(!frmImprimir::Instancia());
    }

    // Sizes are in millimetres and the margin in whole centimetres: half of the spare space,
    // rounded up. For 47 on 210, 163 / 2 is 81.5 mm, or 8.15 cm, which gives 9. Rounding is
    // towards the greater number for negatives too: 210 - 233 gives -11.5 mm, or -1.15 cm, and the
    // result is -1.
    void calcularMargen_data()
    {
        QTest::addColumn<int>("imagen");
        QTest::addColumn<int>("papel");
        QTest::addColumn<int>("margen");
        QTest::newRow("47 mm wide: 8.15 cm rounds up to 9") << 47 << 210 << 9;
        QTest::newRow("19 mm high: 13.9 cm rounds up to 14") << 19 << 297 << 14;
        QTest::newRow("exactly 20 mm to spare: 1") << 190 << 210 << 1;
        QTest::newRow("21 mm to spare: 2") << 189 << 210 << 2;
        QTest::newRow("as wide as the page: 0") << 210 << 210 << 0;
        QTest::newRow("233 mm, wider: -1") << 233 << 210 << -1;
        // The spare space is 32767 + 32768 = 65535, which does not fit in 16 bits, so the
        // subtraction has to be done in a wider type. A twentieth of it is 3276.75, rounded up to
        // 3277; with the sign changed, -3276.75 rounds up to -3276.
        QTest::newRow("16-bit extremes, the largest paper") << -32768 << 32767 << 3277;
        QTest::newRow("16-bit extremes, the smallest paper") << 32767 << -32768 << -3276;
    }

    void calcularMargen()
    {
        QFETCH(int, imagen);
        QFETCH(int, papel);
        QFETCH(int, margen);
        // The arguments are narrowed to 16 bits as the function takes them, and the result is
        // widened to int so that both sides of QCOMPARE have the same type.
        QCOMPARE(int(CalcularMargen(qint16(imagen), qint16(papel))), margen);
    }

    // The rule behind the rows: the longest start of the text that reads as a number counts, what
    // follows is ignored, and a text with no such start is 0. No input is reported as an error.
    void leerNumero_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<double>("numero");
        const double infinito = std::numeric_limits<double>::infinity();
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("a sign alone") << "-" << 0.0;
        QTest::newRow("letters") << "abc" << 0.0;
        QTest::newRow("digits") << "16" << 16.0;
        QTest::newRow("leading blanks") << "  7" << 7.0;
        QTest::newRow("decimal point") << "3.5" << 3.5;
        // The case that tells a fixed decimal point from the locale's: read by the rules of es_ES,
        // this text would be 1.5.
        QTest::newRow("a comma ends the number") << "1,5" << 1.0;
        QTest::newRow("trailing letters") << "12cm" << 12.0;
        QTest::newRow("negative") << "-4" << -4.0;
        QTest::newRow("point at the end") << "5." << 5.0;
        QTest::newRow("exponent") << "1e3" << 1000.0;
        // An exponent mark with nothing after it is not part of the number, so the text reads as 9
        // and not as an error or 0.
        QTest::newRow("exponent without digits") << "9e" << 9.0;
        // Too large for a double, and expected as infinity and not as 0. Any range check made on
        // the number afterwards must therefore cope with infinity.
        QTest::newRow("overflow") << "1e999" << infinito;
    }

    void leerNumero()
    {
        QFETCH(QString, texto);
        QFETCH(double, numero);
        QCOMPARE(LeerNumero(texto), numero);
    }

    void alAbrir()
    {
        Transcribir(strNombreCorto);
        // Fixes the size that the margins below depend on. 2640 × 1095 twips are 176 × 73 pixels,
        // or about 47 × 19 mm, which centred on 210 × 297 mm gives 9 and 14.
        QCOMPARE(QSizeF(f->picDondeDibujar->Width(), f->picDondeDibujar->Height()), QSizeF(2640, 1095));
        QVERIFY(Abrir([&](frmImprimir* v) {
            QCOMPARE(v->parentWidget(), f);
            QVERIFY(v->isModal());
            QCOMPARE(v->windowTitle(), QStringLiteral("Imprimir"));
            QCOMPARE(v->size(), QSize(273, 185));
            // Equal minimum and maximum sizes are what makes the window impossible to resize.
            QCOMPARE(v->minimumSize(), v->maximumSize());
            QCOMPARE(v->windowType(), Qt::Tool);
            QVERIFY(v->windowFlags().testFlag(Qt::WindowCloseButtonHint));
            QVERIFY(!v->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
            QVERIFY(!v->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
            QCOMPARE(v->palette().color(QPalette::Window), modPlataforma::Color(0x00FFF0F0));
            // The value is the index of the pressed button plus one, with 0 for none: 3 here is
            // button 2 of the main window, and in cerrar() VOLVER, button 5, gives 6.
            QCOMPARE(int(bytBotonPulsado), 3);  // the main window's command is still running

            QCOMPARE(v->txtLeft->text(), QStringLiteral("9"));
            QCOMPARE(v->txtTop->text(), QStringLiteral("14"));
            QVERIFY(v->chkCentrarLeft->isChecked());
            QVERIFY(v->chkCentrarTop->isChecked());
            QCOMPARE(v->txtTop->maxLength(), 5);
            QCOMPARE(v->txtLeft->maxLength(), 5);

            QCOMPARE(v->focusWidget(), v->txtTop);
            QList<QWidget*> orden;
            // The focus chain is a ring that also runs through widgets the Tab key skips, such as
            // labels, so only those with a tab policy are kept. The loop ends on coming back to
            // the first box.
            QWidget* w = v->txtTop;
            do {
                if (w->focusPolicy() & Qt::TabFocus)
                    orden << w;
                // The size limit in the condition below stops the walk if the ring never returns
                // to the box it started from.
                w = w->nextInFocusChain();
            } while (w != v->txtTop && orden.size() < 10);
            QCOMPARE(orden, (QList<QWidget*>{v->txtTop, v->txtLeft, v->chkCentrarTop, v->chkCentrarLeft}));

            // The halo lies under every part of button 6.
            const QObjectList hijos = v->children();
            // Among siblings, a later child is painted over an earlier one, so the position in
            // children() tells which lies underneath. indexOf gives -1 for a widget that is not a
            // child, hence the check before the comparison.
            const qsizetype halo = hijos.indexOf(v->shpFondoBotón);
            QVERIFY(halo >= 0);
            // The list's type is written out because the parts are of different classes, from
            // which a braced list cannot deduce a common one.
            for (QObject* parte : std::initializer_list<QObject*>{v->shpBotón[6], v->lneTopBotón[6], v->lneIzqBotón[6],
                                                                  v->lneEsqBotón[6], v->lblBotón[6]})
                QVERIFY(hijos.indexOf(parte) > halo);

            // A press on a check box beside its star is the box's, not the window's.
            for (QCheckBox* chk : {v->chkCentrarTop, v->chkCentrarLeft}) {
                // Two pixels from the right edge, at x = 31 of 33, well away from the indicator. A
                // press taken as a button of the window would replace the 3 in bytBotonPulsado.
                QTest::mouseClick(chk, Qt::LeftButton, {}, QPoint(chk->width() - 2, chk->height() / 2));
                QCOMPARE(int(bytBotonPulsado), 3);
            }

            // Answers No to whatever box appears, so a question that should not be asked cannot
            // block the row. It would still be recorded in cajas, which is checked to be empty.
            Contestador contestador(QMessageBox::No, CerrarAvisos);
            Clic(v, 6);
            QVERIFY(contestador.cajas.isEmpty());
            QVERIFY(QFile::exists(Pdf()));
            QCOMPARE(frmImprimir::Instancia(), v);
            // After printing, the button must be up again and the window still open: IMPRIMIR does
            // not close it.
            QVERIFY(!EstaHundido(v, 6));
            QCOMPARE(lngPitidos, 0L);

            // At most five characters, typed or pasted.
            for (QLineEdit* txt : {v->txtTop, v->txtLeft}) {
                // Reaches only the first half of the limit: the sixth key is dropped. The paste
                // below is cut at the same length by insert(). The fit test does not see these
                // large values, because nothing is printed after them.
                Poner(txt, "123456");
                QCOMPARE(txt->text(), QStringLiteral("12345"));
                txt->selectAll();
                txt->insert("9876543");
                QCOMPARE(txt->text(), QStringLiteral("98765"));
            }
        }));
    }

    void disposicion_data()
    {
        QTest::addColumn<int>("fila");
        // The loop variable has to be a reference: the row number is the distance between its
        // address and the start of the table, which a copy would not give.
        for (const Control& c : controles)
            QTest::newRow(c.nombre) << int(&c - controles);
    }

    void disposicion()
    {
        QFETCH(int, fila);
        const Control& c = controles[fila];
        Transcribir(strNombreCorto);
        QVERIFY(Abrir([&](frmImprimir* v) {
            // Built inside the open window because the pointers belong to this window alone. A
            // control added to the table needs its entry here as well.
            const QHash<QString, QWidget*> porNombre = {
                {"lblIndicar", v->lblIndicar},         {"lblInfoSup", v->lblInfoSup},   {"txtTop", v->txtTop},
                {"chkCentrarTop", v->chkCentrarTop},   {"lblInfoIzq", v->lblInfoIzq},   {"txtLeft", v->txtLeft},
                {"chkCentrarLeft", v->chkCentrarLeft}, {"lblAsterico", v->lblAsterico}, {"lblMarcadas", v->lblMarcadas},
                {"shpFondoBotón", v->shpFondoBotón},   {"shpBotón(6)", v->shpBotón[6]}, {"lblBotón(6)", v->lblBotón[6]},
                {"shpBotón(5)", v->shpBotón[5]},       {"lblBotón(5)", v->lblBotón[5]},
            };
            // value() gives null for a name that is not in the table, so a missing or misspelt
            // entry fails at the next check and not on a null pointer.
            QWidget* w = porNombre.value(QString::fromUtf8(c.nombre));
            QVERIFY(w);
            QCOMPARE(w->parentWidget(), v);
            QCOMPARE(w->pos(), QPoint(APixeles(c.l), APixeles(c.t)));
            QCOMPARE(w->size(), QSize(APixeles(c.w), APixeles(c.h)));
            if (c.texto) {
                auto* lbl = qobject_cast<Etiqueta*>(w);
                // A row with a caption must name either an Etiqueta or a QCheckBox, since the
                // control is read as one or the other.
                QCOMPARE(lbl ? lbl->Caption() : qobject_cast<QCheckBox*>(w)->text(), QString::fromUtf16(c.texto));
                // A one-line caption shows every letter whole in its box (the buttons'
                // captions, drawn on their shapes, are looked at with the buttons).
                if (lbl && !lbl->wordWrap() && !QByteArray(c.nombre).startsWith("lblBot")) {
                    const QString ocultas = LetrasOcultas(lbl, v->palette().color(QPalette::Window));
                    QVERIFY2(ocultas.isEmpty(), qPrintable(ocultas));
                }
            }
            QCOMPARE(w->toolTip(), QString::fromUtf16(c.ayuda));
            // Decides which palette roles are read: an edit box paints its text and background
            // with Text and Base, the other controls with WindowText and Window.
            const bool caja = qobject_cast<QLineEdit*>(w);
            if (c.tinta >= 0)
                QCOMPARE(w->palette().color(caja ? QPalette::Text : QPalette::WindowText),
                         modPlataforma::Color(quint32(c.tinta)));
            // A Forma keeps its colour as the number it was given, so the raw value is compared
            // and not the converted colour.
            if (auto* forma = qobject_cast<Forma*>(w))
                QCOMPARE(forma->BackColor(), quint32(c.fondo));
            else if (c.fondo >= 0)
                QCOMPARE(w->palette().color(caja ? QPalette::Base : QPalette::Window),
                         modPlataforma::Color(quint32(c.fondo)));
            if (c.fuente) {
                // The font the program gives the design's family (its stand-in, where installed).
                QCOMPARE(w->font().families(),
                         modPlataforma::Fuente(QString::fromLatin1(c.fuente), c.puntos).families());
                // Points to pixels at 96 per inch: 9.75 × 96 / 72 is exactly 13. The expected size
                // is in pixels so that it does not change with the resolution of the screen.
                QCOMPARE(w->font().pixelSize(), int(std::nearbyint(c.puntos * 96 / 72)));
                QCOMPARE(w->font().bold(), c.negrita);
            }
        }));
    }

    // The rows start from the text the window opens with, 9 on the left and 14 on top, and give
    // the final state only. The rule they share: a box that reads as the centred value is checked,
    // another value unchecks it, and checking it by hand writes the centred value back.
    void margenes_data()
    {
        QTest::addColumn<QString>("caja");
        QTest::addColumn<QString>("pasos");  // digits typed; '<' backspace; '*' a click on the box's check box
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("marcada");
        QTest::newRow("left: cleared") << "izquierdo"
                                       << "<"
                                       << "" << false;
        QTest::newRow("left: cleared and typed again") << "izquierdo"
                                                       << "<9"
                                                       << "9" << true;
        QTest::newRow("left: another value") << "izquierdo"
                                             << "<16"
                                             << "16" << false;
        // Passes through "0", which unchecks the box, and then "09", which reads as 9, checks it
        // again and is rewritten as "9". The text is thus compared as a number and not letter by
        // letter.
        QTest::newRow("left: 09 is the centred value, written again") << "izquierdo"
                                                                      << "<09"
                                                                      << "9" << true;
        QTest::newRow("left: unchecked by hand, the text stays") << "izquierdo"
                                                                 << "*"
                                                                 << "9" << false;
        QTest::newRow("left: checked again, the centred value is back") << "izquierdo"
                                                                        << "<5*"
                                                                        << "9" << true;
        // Unchecking by hand does not touch the text, so the new digit lands after the 9 that
        // stayed there.
        QTest::newRow("left: unchecked and one more digit") << "izquierdo"
                                                            << "*3"
                                                            << "93" << false;
        // Unchecking by hand is not remembered: once the text comes back to the centred value, the
        // box checks itself again.
        QTest::newRow("left: unchecked, cleared and the centred value") << "izquierdo"
                                                                        << "*<9"
                                                                        << "9" << true;
        QTest::newRow("top: one digit deleted") << "superior"
                                                << "<"
                                                << "1" << false;
        QTest::newRow("top: cleared and typed again") << "superior"
                                                      << "<<14"
                                                      << "14" << true;
        QTest::newRow("top: unchecked by hand, the text stays") << "superior"
                                                                << "*"
                                                                << "14" << false;
        QTest::newRow("top: checked again, the centred value is back") << "superior"
                                                                       << "<<7*"
                                                                       << "14" << true;
    }

    void margenes()
    {
        QFETCH(QString, caja);
        QFETCH(QString, pasos);
        QFETCH(QString, texto);
        QFETCH(bool, marcada);
        Transcribir(strNombreCorto);
        QVERIFY(Abrir([&](frmImprimir* v) {
            const bool izquierdo = caja == QLatin1String("izquierdo");
            QLineEdit* txt = izquierdo ? v->txtLeft : v->txtTop;
            QCheckBox* chk = izquierdo ? v->chkCentrarLeft : v->chkCentrarTop;
            // The margin that is not edited is watched too, to show that the two boxes and their
            // check boxes work independently.
            QLineEdit* otraTxt = izquierdo ? v->txtTop : v->txtLeft;
            QCheckBox* otraChk = izquierdo ? v->chkCentrarTop : v->chkCentrarLeft;
            const QString otroTexto = otraTxt->text();
            // Puts the cursor after the last digit and drops any selection, so that '<' deletes
            // one digit and a typed one is appended.
            QTest::keyClick(txt, Qt::Key_End);
            for (QChar paso : pasos) {
                if (paso == u'<')
                    QTest::keyClick(txt, Qt::Key_Backspace);
                else if (paso == u'*')
                    Marcar(chk);
                else
                    QTest::keyClicks(txt, QString(paso));
            }
            QCOMPARE(txt->text(), texto);
            QCOMPARE(chk->isChecked(), marcada);
            QCOMPARE(otraTxt->text(), otroTexto);
            QVERIFY(otraChk->isChecked());
            QCOMPARE(lngPitidos, 0L);
        }));
    }

    // Each key is tried in both boxes. A refused key leaves the text alone and beeps once; digits,
    // backspace and keys that carry no character pass without a beep.
    void teclas_data()
    {
        QTest::addColumn<QString>("caja");
        QTest::addColumn<int>("tecla");
        QTest::addColumn<QString>("caracter");
        QTest::addColumn<QString>("queda");
        QTest::addColumn<long>("pitidos");
        struct Tecla {
            const char* nombre;
            Qt::Key tecla;
            const char* caracter;
        };
        // Refusal goes by the character: "ñ" is sent with no known key code and must be turned
        // away like the others.
        const Tecla rechazadas[] = {
            {"a", Qt::Key_A, "a"},
            {"Z", Qt::Key_Z, "Z"},
            {"ñ", Qt::Key_unknown, "ñ"},
            {"minus", Qt::Key_Minus, "-"},
            {"full stop", Qt::Key_Period, "."},
            {"comma", Qt::Key_Comma, ","},
            {"blank", Qt::Key_Space, " "},
            {"Enter", Qt::Key_Return, "\r"},
        };
        for (const char* caja : {"superior", "izquierdo"}) {
            const bool superior = QString::fromLatin1(caja) == QLatin1String("superior");
            const QString inicial = superior ? "14" : "9";
            // Returns a pointer because a lambda's deduced return type would drop the reference
            // newRow gives, and the row has to be filled in place.
            auto fila = [&](const char* nombre) {
                return &QTest::newRow(
                    qPrintable(QLatin1String(superior ? "top: " : "left: ") + QString::fromUtf8(nombre)));
            };
            for (const Tecla& t : rechazadas)
                *fila(t.nombre) << caja << int(t.tecla) << QString::fromUtf8(t.caracter) << inicial << 1L;
            *fila("0") << caja << int(Qt::Key_0) << "0" << inicial + "0" << 0L;
            *fila("7") << caja << int(Qt::Key_7) << "7" << inicial + "7" << 0L;
            *fila("backspace") << caja << int(Qt::Key_Backspace) << "\b" << inicial.chopped(1) << 0L;
            *fila("arrow, no character") << caja << int(Qt::Key_Left) << "" << inicial << 0L;
            *fila("delete at the end") << caja << int(Qt::Key_Delete) << "" << inicial << 0L;
        }
    }

    void teclas()
    {
        QFETCH(QString, caja);
        QFETCH(int, tecla);
        QFETCH(QString, caracter);
        QFETCH(QString, queda);
        QFETCH(long, pitidos);
        Transcribir(strNombreCorto);
        QVERIFY(Abrir([&](frmImprimir* v) {
            QLineEdit* txt = caja == QLatin1String("superior") ? v->txtTop : v->txtLeft;
            // The expected texts assume the cursor at the end: "0" makes "140" of 14, and
            // backspace leaves "1". It also gives Delete nothing to remove.
            QTest::keyClick(txt, Qt::Key_End);
            // Set back after the End key, so that the count belongs to the tested key alone.
            lngPitidos = 0;
            // Sends the key code and its text separately. keyClick() would work out the text from
            // the key, which is not possible for "ñ".
            QTest::sendKeyEvent(QTest::Click, txt, Qt::Key(tecla), caracter, Qt::NoModifier);
            QCOMPARE(txt->text(), queda);
            QCOMPARE(lngPitidos, pitidos);
            // Enter does not close the window.
            QVERIFY(v->isVisible());
            QCOMPARE(QApplication::activeModalWidget(), v);
        }));
    }

    // The clipboard holds "x" in the rows that do not paste, so the copied column shows whether
    // the shortcut wrote to it.
    void atajos_data()
    {
        QTest::addColumn<QString>("portapapeles");
        QTest::addColumn<QStringList>("teclas");  // in the top margin box, "14" selected
        QTest::addColumn<QString>("queda");
        QTest::addColumn<bool>("centrada");  // chkCentrarTop afterwards
        QTest::addColumn<QString>("copiado");
        QTest::addColumn<long>("pitidos");
        // A paste is read as any margin text is: the number it starts with.
        QTest::newRow("Ctrl+V of digits") << "20" << QStringList{"Ctrl+V"} << "20" << false << "20" << 0L;
        // Ctrl+Z comes first with nothing to undo: it must not beep and must leave "14" selected,
        // so that the paste replaces it and does not make "1414".
        QTest::newRow("Ctrl+V of the centred margin")
            << "14" << QStringList{"Ctrl+Z", "Ctrl+V"} << "14" << true << "14" << 0L;
        QTest::newRow("Ctrl+V of a text that starts with digits")
            << "7 cm" << QStringList{"Ctrl+V"} << "7 cm" << false << "7 cm" << 0L;
        // The box cuts the paste at five characters, while the clipboard keeps all six.
        QTest::newRow("Ctrl+V of five characters at most")
            << "123456" << QStringList{"Ctrl+V"} << "12345" << false << "123456" << 0L;
        QTest::newRow("Shift+Insert pastes") << "3" << QStringList{"Shift+Ins"} << "3" << false << "3" << 0L;
        QTest::newRow("Ctrl+C copies") << "x" << QStringList{"Ctrl+C"} << "14" << true << "14" << 0L;
        QTest::newRow("Ctrl+X cuts: empty is 0") << "x" << QStringList{"Ctrl+X"} << "" << false << "14" << 0L;
        // Undoing counts as a change of the text like any other: 20 unchecks the box, and going
        // back to 14 checks it again.
        QTest::newRow("Ctrl+Z undoes the paste")
            << "20" << QStringList{"Ctrl+V", "Ctrl+Z"} << "14" << true << "20" << 0L;
        // End first drops the selection the test made, so the result depends on Ctrl+A. Without it
        // the digit would be appended, giving "145".
        QTest::newRow("Ctrl+A and a digit") << "x" << QStringList{"End", "Ctrl+A", "5"} << "5" << false << "x" << 0L;
        QTest::newRow("Ctrl+B is refused") << "x" << QStringList{"Ctrl+B"} << "14" << true << "x" << 1L;
    }

    // The margin boxes take the editing shortcuts as the name box does; other Ctrl+letters
    // are refused like letters.
    void atajos()
    {
        QFETCH(QString, portapapeles);
        QFETCH(QStringList, teclas);
        QFETCH(QString, queda);
        QFETCH(bool, centrada);
        QFETCH(QString, copiado);
        QFETCH(long, pitidos);
        Transcribir(strNombreCorto);
        QVERIFY(Abrir([&](frmImprimir* v) {
            QCOMPARE(v->txtTop->text(), QStringLiteral("14"));
            // The shortcuts work on the box's own selection, so focus and selection are set before
            // the keys are sent.
            v->txtTop->setFocus();
            v->txtTop->selectAll();
            QGuiApplication::clipboard()->setText(portapapeles);
            lngPitidos = 0;
            PulsarTeclas(v->txtTop, teclas);
            QCOMPARE(v->txtTop->text(), queda);
            QCOMPARE(v->chkCentrarTop->isChecked(), centrada);
            QCOMPARE(QGuiApplication::clipboard()->text(), copiado);
            QCOMPARE(lngPitidos, pitidos);
            QCOMPARE(v->txtLeft->text(), QStringLiteral("9"));
            QCOMPARE(QApplication::activeModalWidget(), v);
        }));
    }

    // The short sheet measures about 47 × 19 mm on a page of 210 × 297. Left 16 ends at 160 + 47 =
    // 207 mm and fits, while 17 ends at 217 and does not. Top 27 ends at 270 + 19 = 289 and fits,
    // while 28 ends at 299 and does not.
    void ajuste_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QString>("izquierdo");  // null: as the window opened
        QTest::addColumn<QString>("superior");
        QTest::addColumn<bool>("pregunta");
        QTest::addColumn<int>("respuesta");
        QTest::addColumn<bool>("imprime");
        QTest::addColumn<QString>("aviso");  // shown after the question; empty: none
        const int Si = QMessageBox::Yes;
        const int No = QMessageBox::No;
        const QString corto = strNombreCorto;
        const QString ancho = strNombreAncho;
        // A null string, not an empty one: null leaves the box as the window opened it, while ""
        // empties the box, and ajuste() treats the two differently.
        const QString nada;
        QTest::newRow("centred: 9 and 14") << corto << nada << nada << false << No << true << "";
        QTest::newRow("left 16 fits") << corto << "16" << nada << false << No << true << "";
        QTest::newRow("left 17, No") << corto << "17" << nada << true << No << false << "";
        QTest::newRow("left 17, Yes") << corto << "17" << nada << true << Si << true << "";
        QTest::newRow("top 27 fits") << corto << nada << "27" << false << No << true << "";
        QTest::newRow("top 28, No") << corto << nada << "28" << true << No << false << "";
        QTest::newRow("empty left counts as 0") << corto << "" << nada << false << No << true << "";
        QTest::newRow("both empty") << corto << ""
                                    << "" << false << No << true << "";
        QTest::newRow("pasted 3cm reads 3") << corto << "3cm" << nada << false << No << true << "";
        // A negative margin would start the sheet outside the paper, so it brings the question
        // although the right side has room to spare.
        QTest::newRow("pasted -2, No") << corto << "-2" << nada << true << No << false << "";
        QTest::newRow("sheet wider than the page, No") << ancho << nada << nada << true << No << false << "";
        QTest::newRow("sheet wider than the page, Yes") << ancho << nada << nada << true << Si << true << "";
        QTest::newRow("left 99999 outside 16 bits, Yes")
            << corto << "99999" << nada << true << Si << false << strTextoMargenFueraDeRango;
        QTest::newRow("top 99999 outside 16 bits, No") << corto << nada << "99999" << true << No << false << "";
        QTest::newRow("pasted 1e9, Yes") << corto << nada << "1e9" << true << Si << false << strTextoMargenFueraDeRango;
        // The largest 16-bit margin. It is still accepted once the question is answered Yes, and a
        // page is made although the sheet lies far off it; 99999 above gets a notice and no page.
        QTest::newRow("32767 still prints, Yes") << corto << "32767" << nada << true << Si << true << "";
    }

    void ajuste()
    {
        QFETCH(QString, nombre);
        QFETCH(QString, izquierdo);
        QFETCH(QString, superior);
        QFETCH(bool, pregunta);
        QFETCH(int, respuesta);
        QFETCH(bool, imprime);
        QFETCH(QString, aviso);
        Transcribir(nombre);
        QVERIFY(Abrir([&](frmImprimir* v) {
            // The wide sheet, 233 mm on 210, opens with a negative margin, which is what brings up
            // the question with neither box touched.
            if (nombre == strNombreAncho)
                QCOMPARE(v->txtLeft->text(), QStringLiteral("-1"));
            if (!izquierdo.isNull())
                Poner(v->txtLeft, izquierdo);
            if (!superior.isNull())
                Poner(v->txtTop, superior);
            // Taken after the margins are typed and before the click, so the comparison at the end
            // shows what printing did and not what typing did.
            const QString antesIzq = v->txtLeft->text();
            const QString antesSup = v->txtTop->text();
            const bool marcadaIzq = v->chkCentrarLeft->isChecked();
            const bool marcadaSup = v->chkCentrarTop->isChecked();
            // Holds because no row types the centred value by hand: a box that was written to is
            // unchecked, one left alone stays checked.
            QCOMPARE(marcadaIzq, izquierdo.isNull());
            QCOMPARE(marcadaSup, superior.isNull());
            lngPitidos = 0;

            Contestador contestador(QMessageBox::StandardButton(respuesta), CerrarAvisos);
            Clic(v, 6);

            // The notice comes on top of the question, so a row can show none, one or two boxes.
            // The order is fixed as well: the question is read as the first and the notice as the
            // last.
            QCOMPARE(contestador.cajas.size(), int(pregunta) + int(!aviso.isEmpty()));
            if (pregunta) {
                const CajaVista& caja = contestador.cajas.first();
                QCOMPARE(caja.titulo, QStringLiteral("Tirobel"));
                QCOMPARE(caja.texto, strPregunta);
                QCOMPARE(caja.icono, QMessageBox::NoIcon);
                QCOMPARE(caja.botones, QMessageBox::Yes | QMessageBox::No);
            }
            if (!aviso.isEmpty())
                QCOMPARE(contestador.cajas.last().texto, modPlataforma::Lineas(aviso));
            // init() removed the file, so finding it here means that this click printed, and not
            // finding it that the refusal was respected.
            QCOMPARE(QFile::exists(Pdf()), imprime);
            // Whatever happened, the window is still up and as it was.
            QCOMPARE(frmImprimir::Instancia(), v);
            QCOMPARE(QApplication::activeModalWidget(), v);
            QCOMPARE(v->txtLeft->text(), antesIzq);
            QCOMPARE(v->txtTop->text(), antesSup);
            QCOMPARE(v->chkCentrarLeft->isChecked(), marcadaIzq);
            QCOMPARE(v->chkCentrarTop->isChecked(), marcadaSup);
            QCOMPARE(lngPitidos, 0L);
        }));
    }

    // Margins are measured from the edge of the paper and not from a printable area inside it,
    // hence the row with empty boxes, which expects the sheet at 0, 0.
    void paginaPdf_data()
    {
        QTest::addColumn<QString>("izquierdo");  // null: as the window opened
        QTest::addColumn<QString>("superior");
        QTest::addColumn<int>("cmIzq");
        QTest::addColumn<int>("cmSup");
        QTest::newRow("centred as opened: 9 and 14") << QString() << QString() << 9 << 14;
        QTest::newRow("empty: at the paper's edge") << ""
                                                    << "" << 0 << 0;
        QTest::newRow("16 and 27, the farthest that fits") << "16"
                                                           << "27" << 16 << 27;
    }

    void paginaPdf()
    {
        QFETCH(QString, izquierdo);
        QFETCH(QString, superior);
        QFETCH(int, cmIzq);
        QFETCH(int, cmSup);
        // Reading the page back needs outside programs. Without them the row is skipped, since a
        // failure would say nothing about the printing.
        if (QStandardPaths::findExecutable("pdftoppm").isEmpty() || QStandardPaths::findExecutable("pdfinfo").isEmpty())
            QSKIP("pdftoppm and pdfinfo (Debian's poppler-utils) are needed to read the printed page back");
        Transcribir(strNombreCorto);
        // Taken from the main window before printing and turned to grey, the form in which the
        // page is read back, so that the two can be compared dot by dot.
        const QImage impresa = f->picDondeDibujar->Image().convertToFormat(QImage::Format_Grayscale8);
        QCOMPARE(impresa.size(), QSize(176, 73));

        QVERIFY(Abrir([&](frmImprimir* v) {
            if (!izquierdo.isNull())
                Poner(v->txtLeft, izquierdo);
            if (!superior.isNull())
                Poner(v->txtTop, superior);
            Contestador contestador(QMessageBox::No, CerrarAvisos);
            Clic(v, 6);
            QVERIFY(contestador.cajas.isEmpty());
        }));
        QVERIFY(QFile::exists(Pdf()));

        const QString info = Ejecutar("pdfinfo", {Pdf()});
        static const QRegularExpression rePaginas(QStringLiteral("Pages:\\s+(\\d+)"));
        static const QRegularExpression reTamano(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts"));
        const auto paginas = rePaginas.match(info);
        const auto tamano = reTamano.match(info);
        // Both patterns must have matched before their captures are used; otherwise the output of
        // pdfinfo is shown as the reason.
        QVERIFY2(paginas.hasMatch() && tamano.hasMatch(), qPrintable(info));
        QCOMPARE(paginas.captured(1).toInt(), 1);
        // 595 × 842 points is A4, rounded because the file may give the size with decimals.
        QCOMPARE(qRound(tamano.captured(1).toDouble()), 595);
        QCOMPARE(qRound(tamano.captured(2).toDouble()), 842);

        // Dots per inch of the page read back. At 96 pixels to the inch, a pixel of the sheet
        // covers a little over four dots, and the sheet's 176 pixels about 733.
        constexpr int ppp = 400;
        const QImage pagina = PaginaPdfEnGris(Pdf(), ppp, carpeta.path());
        QVERIFY(!pagina.isNull());
        // 595 × 842 pt rendered: a pixel of rounding either way.
        QVERIFY2(std::abs(pagina.width() - 595 / 72.0 * ppp) <= 1, qPrintable(QString::number(pagina.width())));
        QVERIFY2(std::abs(pagina.height() - 842 / 72.0 * ppp) <= 1, qPrintable(QString::number(pagina.height())));

        // The sheet's ink: at the margins, at the sheet's natural size, within half a millimetre.
        const SitioEnPagina sitio = Sitio(pagina, ppp, impresa, cmIzq * 10, cmSup * 10);
        QVERIFY2(sitio.tinta && sitio.Peor() <= 0.5, qPrintable(sitio.Texto()));

        // What is there is the sheet: each sheet pixel against the page's dots over its
        // square. One sheet pixel off makes the mean difference several times larger.
        const double enSuSitio = Diferencia(pagina, ppp, impresa, cmIzq * 10, cmSup * 10);
        const double aLaDerecha = Diferencia(pagina, ppp, impresa, cmIzq * 10, cmSup * 10, 1, 0);
        const double debajo = Diferencia(pagina, ppp, impresa, cmIzq * 10, cmSup * 10, 0, 1);
        const QString diferencias =
            QStringLiteral("%1 in place, %2 and %3 one pixel off").arg(enSuSitio).arg(aLaDerecha).arg(debajo);
        // Both conditions are needed: the first asks for a good match, the second for a match that
        // depends on the place. With 4 in place, for instance, both shifted values must be above
        // 12.
        QVERIFY2(enSuSitio < 5 && 3 * enSuSitio < std::min(aLaDerecha, debajo), qPrintable(diferencias));
    }

    // The sheet goes into the PDF without loss, printed on a printer of the test's or saved
    // when there is no printer: its glyphs as shapes and its subtitles as text, drawn again
    // at the page's resolution, with no picture in it that could be stored as JPEG.
    void sinPerdidas_data()
    {
        QTest::addColumn<bool>("guardada");
        QTest::newRow("printed") << false;
        QTest::newRow("saved with no printer") << true;
    }

    void sinPerdidas()
    {
        QFETCH(bool, guardada);
        if (!HayPoppler() || QStandardPaths::findExecutable("pdftotext").isEmpty())
            QSKIP(
                "pdfimages, pdftoppm, pdftotext and pdfinfo (Debian's poppler-utils) are needed to read the PDF back");
        const QString archivo = carpeta.filePath(QStringLiteral("sin-perdidas.pdf"));
        // Both rows use this path and init() removes only the file of Pdf(), so a file left by the
        // first row would make the second pass without printing.
        QFile::remove(archivo);
        if (guardada)
            EstablecerImpresora([] { return std::unique_ptr<QPrinter>(); });
        else
            EstablecerImpresora(PdfEn(archivo));
        Transcribir(strNombreCorto);
        const QImage lienzo = f->picDondeDibujar->Image();

        QVERIFY(Abrir([&](frmImprimir* v) {
            Contestador contestador(QMessageBox::Yes, CerrarAvisos);
            // When a printer is there no save dialog is expected, so it gets no file name to
            // choose.
            ContestadorArchivo archivador(guardada ? archivo : QString());
            Clic(v, 6);
            // The one box is the offer of a PDF file, answered Yes above.
            QCOMPARE(contestador.cajas.size(), guardada ? 1 : 0);
        }));
        QVERIFY(QFile::exists(archivo));

        QTemporaryDir imagenes;
        QCOMPARE(ImagenesPdf(archivo, imagenes.path()).size(), 0);
        // The "-" makes pdftotext write to its output and not to a file. simplified() turns line
        // breaks and runs of blanks into single spaces, so only the words and their order count.
        QCOMPARE(Ejecutar("pdftotext", {archivo, "-"}).simplified(), QStringLiteral("タケムラ TA KE MU RA"));
        // Drawn again, it is the canvas at the page's resolution: 9 cm and 14 cm in.
        constexpr int ppp = 384;
        const QImage pagina = PaginaPdfEnGris(archivo, ppp, imagenes.path());
        QVERIFY(!pagina.isNull());
        const double diferencia = Diferencia(pagina, ppp, lienzo, 90, 140);
        QVERIFY2(diferencia < 5, qPrintable(QString::number(diferencia)));
    }

    void fallos_data()
    {
        QTest::addColumn<QString>("impresora");  // none installed, one that fails, or this machine's
        QTest::addColumn<int>("respuesta");      // to the offer of a PDF file
        QTest::addColumn<QString>("archivo");    // chosen in the save dialog; empty: cancelled
        QTest::addColumn<QStringList>("cajas");  // texts of the boxes shown, in order
        QTest::addColumn<bool>("dialogo");
        QTest::addColumn<bool>("pdf");  // the chosen file holds the page
        const int Si = QMessageBox::Yes;
        const int No = QMessageBox::No;
        const QString guardada = carpeta.filePath(QStringLiteral("guardada.pdf"));
        // The folder is deliberately not created, so that opening the file for writing fails.
        const QString sinCarpeta = carpeta.filePath(QStringLiteral("no-existe/hoja.pdf"));
        const QStringList oferta{strTextoSinImpresora};
        QTest::newRow("no printer, No") << "ninguna" << No << "" << oferta << false << false;
        QTest::newRow("no printer, Yes and saved") << "ninguna" << Si << guardada << oferta << true << true;
        QTest::newRow("no printer, Yes and cancelled") << "ninguna" << Si << "" << oferta << true << false;
        QTest::newRow("no printer, a folder that does not exist")
            << "ninguna" << Si << sinCarpeta << (oferta + QStringList{TextoErrorPdf(sinCarpeta)}) << true << false;
        QTest::newRow("the printer reports an error")
            << "con error" << Si << "" << QStringList{strTextoErrorImpresora} << false << false;
        QTest::newRow("this machine's, no printer, No") << "del sistema" << No << "" << oferta << false << false;
    }

    void fallos()
    {
        QFETCH(QString, impresora);
        QFETCH(int, respuesta);
        QFETCH(QString, archivo);
        QFETCH(QStringList, cajas);
        QFETCH(bool, dialogo);
        QFETCH(bool, pdf);
        // An earlier row or run of this function may have written the same file, and the check of
        // its contents must see only what this row wrote.
        if (!archivo.isEmpty())
            QFile::remove(archivo);
        // A printer that cannot write where it is sent fails as a real one does.
        if (impresora == QLatin1String("con error"))
            EstablecerImpresora(PdfEn(carpeta.filePath(QStringLiteral("no-existe/impresora.pdf"))));
        else if (impresora == QLatin1String("ninguna"))
            EstablecerImpresora([] { return std::unique_ptr<QPrinter>(); });
        else
            EstablecerImpresora({});
        // Comes before the first click, so that on a machine with a printer nothing reaches the
        // paper.
        if (impresora == QLatin1String("del sistema") && !QPrinterInfo::defaultPrinter().isNull())
            QSKIP("this machine has a printer: the test does not print on it");
        Transcribir(strNombreCorto);
        QVERIFY(Abrir([&](frmImprimir* v) {
            // Moves one margin away from the centre and leaves the other, so that a failure that
            // reset or recalculated the boxes would be noticed.
            Poner(v->txtLeft, "5");
            Contestador contestador(QMessageBox::StandardButton(respuesta), CerrarAvisos);
            ContestadorArchivo archivador(archivo);
            Clic(v, 6);

            // Compared before the loop, which takes boxes from the list by the position of the
            // expected ones.
            QCOMPARE(contestador.cajas.size(), cajas.size());
            for (int k = 0; k < cajas.size(); ++k) {
                const CajaVista& caja = contestador.cajas[k];
                QCOMPARE(caja.texto, modPlataforma::Lineas(cajas[k]));
                // Two kinds of box are expected: the offer is a question with the program's title
                // and no icon, the errors are warnings with an OK button.
                const bool oferta = cajas[k] == strTextoSinImpresora;
                QCOMPARE(caja.titulo, oferta ? QStringLiteral("Tirobel") : strTituloErrorImpresion);
                QCOMPARE(caja.icono, oferta ? QMessageBox::NoIcon : QMessageBox::Warning);
                QCOMPARE(caja.botones, oferta ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok);
            }
            QCOMPARE(int(archivador.vistos.size()), dialogo ? 1 : 0);
            if (dialogo) {
                QVERIFY(archivador.vistos.value(0).guardar);
                QCOMPARE(archivador.vistos.value(0).filtros, QStringList{QStringLiteral("Documentos PDF (*.pdf)")});
            }
            if (!archivo.isEmpty()) {
                QFile escrito(archivo);
                // A file that cannot be opened counts as no page, which is what the row with the
                // missing folder expects. Otherwise the first five bytes must be the mark that PDF
                // files begin with.
                QCOMPARE(escrito.open(QIODevice::ReadOnly) && escrito.read(5) == "%PDF-", pdf);
            }

            // Nothing else changed and the window still works.
            QCOMPARE(QApplication::activeModalWidget(), v);
            QCOMPARE(v->txtLeft->text(), QStringLiteral("5"));
            QCOMPARE(v->txtTop->text(), QStringLiteral("14"));
            QVERIFY(!v->chkCentrarLeft->isChecked());
            QVERIFY(v->chkCentrarTop->isChecked());
            // The provider is changed while the window is open and takes effect at the next click,
            // so the printer is asked for at each print and not when the window opens. The number
            // of boxes must stay as it was.
            EstablecerImpresora(PdfEn(Pdf()));
            Clic(v, 6);
            QCOMPARE(contestador.cajas.size(), cajas.size());
            QVERIFY(QFile::exists(Pdf()));
        }));
    }

    void cerrar_data()
    {
        QTest::addColumn<QString>("como");
        QTest::newRow("VOLVER") << "VOLVER";
        QTest::newRow("the title bar's close button") << "aspa";
        // Escape is VOLVER's key, wherever the focus is: a margin box does not take it
        // for a character, and it neither beeps nor leaves a button sunk.
        QTest::newRow("Escape in the check box") << "Escape casilla";
        QTest::newRow("Escape in the margin box") << "Escape margen";
        QTest::newRow("Escape with VOLVER held down") << "Escape pulsado";
    }

    void cerrar()
    {
        QFETCH(QString, como);
        Transcribir(strNombreCorto);
        QVERIFY(Abrir([&](frmImprimir* v) {
            // Both margins are taken away from the centred state by different means, typing and
            // unchecking, so that the second opening below can show that neither is remembered.
            Poner(v->txtLeft, "3");
            Marcar(v->chkCentrarTop);
            QVERIFY(!v->chkCentrarLeft->isChecked() && !v->chkCentrarTop->isChecked());
            lngPitidos = 0;
            if (como == QLatin1String("VOLVER")) {
                Clic(v, 5);
            } else if (como == QLatin1String("aspa")) {
                // Closes through the window's handle, the way a request from the window system
                // arrives, and not through a method of the dialog.
                v->windowHandle()->close();
            } else if (como == QLatin1String("Escape pulsado")) {
                // The press sinks it; the release never comes to the closed window.
                QTest::mousePress(v->lblBotón.at(5), Qt::LeftButton, {}, QPoint(4, 4));
                QVERIFY(EstaHundido(v, 5));
                QCOMPARE(int(bytBotonPulsado), 6);
                // Escape arrives while the mouse button is still down, so closing has to clear the
                // pressed state itself. The checks after Abrir() require bytBotonPulsado back at
                // 0.
                QTest::keyClick(v->windowHandle(), Qt::Key_Escape);
            } else {
                // The cast gives the two branches a common type; a check box pointer and a line
                // edit pointer have none that the conditional operator would find.
                QWidget* destino =
                    como.endsWith(QLatin1String("casilla")) ? static_cast<QWidget*>(v->chkCentrarTop) : v->txtTop;
                destino->setFocus();
                // Through the window system, as a user's key comes.
                QTest::keyClick(v->windowHandle(), Qt::Key_Escape);
            }
            // The window is hidden by now, but the object still exists while this function runs.
            // It must be gone only after Abrir() returns, which is checked below.
            QVERIFY(!v->isVisible());
            QCOMPARE(lngPitidos, 0L);
        }));
        // Command 3 has returned: the window is gone, the main window free again.
        QVERIFY(!frmImprimir::Instancia());
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(int(bytBotonPulsado), 0);
        // Button 2 of the main window is the one that opened the print window, and it must be up
        // again now that its command is over.
        QVERIFY(!EstaHundido(f, 2));
        // Nothing is remembered: the next one opens centred again.
        QVERIFY(Abrir([&](frmImprimir* v) {
            QCOMPARE(v->txtLeft->text(), QStringLiteral("9"));
            QCOMPARE(v->txtTop->text(), QStringLiteral("14"));
            QVERIFY(v->chkCentrarLeft->isChecked() && v->chkCentrarTop->isChecked());
        }));
        QVERIFY(!frmImprimir::Instancia());
    }
};

// Supplies main() with a QApplication, which the windows need. The moc file has to be included
// after the class because the class with Q_OBJECT is declared in a source file and not in a
// header.
QTEST_MAIN(PruebaImprimir)
#include "tst_imprimir.moc"
