// The main window as a user meets it: typing, Enter and TRANSCRIBIR, refused names,
// the subtitles check box, copying, the window's size and place, closing.
#include "platform/apariencia.h"
#include "sheet/modKatakana.h"
#include "tests/common/contestador.h"
#include "tests/common/durante_dibujo.h"
#include "tests/common/imagenes.h"
#include "tests/common/repintado.h"
#include "tests/common/tinta.h"
#include "transcription/alfabeto.h"
#include "transcription/modSeparador.h"
#include "windows/botones.h"
#include "windows/controles.h"
#include "windows/frmPrincipal.h"

#include <QClipboard>
#include <QTest>

using namespace modVarios;
using modPlataforma::APixeles;

namespace {

// Pixels whose green stands out: the subtitles check box's caption colour (&H00009900&).
int PixelesVerdes(const QImage& imagen)
{
    // The sum adds a bool for each pixel. A full caption pixel is (0, 153, 0) and counts, since
    // 153 > 0 + 60; white and greys never count, because their three channels are equal or nearly
    // so. Blended letter edges count only while green leads both red and blue by more than 60.
    int n = 0;
    const QImage i = imagen.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < i.height(); ++y)
        for (int x = 0; x < i.width(); ++x) {
            const QRgb c = i.pixel(x, y);
            n += qGreen(c) > qRed(c) + 60 && qGreen(c) > qBlue(c) + 60;
        }
    return n;
}

// Counts exact matches only. RGB32 pixels read back with alpha 255, so the colour passed in must
// be opaque too, as QColor::rgb() gives it; any other alpha would match nothing.
int PixelesDeColor(const QImage& imagen, QRgb color)
{
    int n = 0;
    const QImage i = imagen.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < i.height(); ++y)
        for (int x = 0; x < i.width(); ++x)
            n += i.pixel(x, y) == color;
    return n;
}

}  // namespace

// Every test slot gets a window of its own from init() and loses it in cleanup(), but the
// program's state lives in globals (bytBotonPulsado, lngPitidos, bolTranscribiendo,
// modSeparador::strNombre), which outlast the window. Qt Test runs the private slots as tests, and
// a slot named like another plus _data supplies its rows. The helpers above the slots are
// therefore kept out of that section.
class PruebaPrincipal : public QObject {
    Q_OBJECT

    frmPrincipal* f = nullptr;
    Contestador* contestador = nullptr;  // answers OK to every box, so that no test hangs on one

    // Replaces the text by real key events, so each character passes the box's key handling and a
    // refused one would beep and be missing. Tests that need a forbidden character in the box use
    // setText() instead. The beep count is not reset here.
    void Escribir(const QString& nombre)
    {
        f->txtNombre->clear();
        QTest::keyClicks(f->txtNombre, nombre);
    }

    // Sends press and release to the label itself, just inside its top left corner. Index 0 is
    // TRANSCRIBIR and 3 is COPIAR.
    void Clic(int boton) { QTest::mouseClick(f->lblBotón[boton], Qt::LeftButton, {}, QPoint(4, 4)); }

    // Gives the one state that buttons 1 to 3 share: true when enabled. If button 1 is enabled,
    // activo is true, and a disabled button 2 makes EstaDesactivado equal to it, which is the
    // mismatch. It ends in qFatal because QVERIFY returns without a value and cannot be used in a
    // function that returns bool.
    bool BotonesUnoATres()
    {
        const bool activo = !EstaDesactivado(f, 1);
        for (int i = 2; i <= 3; ++i)
            if (EstaDesactivado(f, i) == activo)
                qFatal("buttons 1 to 3 differ");
        return activo;
    }

private slots:
    // Runs once, before any window is built, so that every window of the run is created under the
    // installed look.
    void initTestCase() { modPlataforma::InstalarAspecto(); }

    void init()
    {
        // These globals keep what the previous test left, even one that failed halfway, so they
        // are set back before the new window can read them.
        bytBotonPulsado = 0;
        lngPitidos = 0;
        bolTranscribiendo = false;
        // Created before the window, so that a box raised while the window is built or shown
        // already finds someone to answer it.
        contestador = new Contestador;
        f = new frmPrincipal;
        f->show();
        // Focus, grabs and paint checks need a window that is really on screen, so no test starts
        // before it is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(f));
    }

    void cleanup()
    {
        // The window goes first, while the answering object still exists. Tests that close the
        // window also rely on this delete: closing must only hide it, since they go on reading f
        // afterwards.
        delete f;
        delete contestador;
    }

    void alEmpezar()
    {
        QCOMPARE(f->windowTitle(), QStringLiteral("Tirobel -  Transcribe tu nombre a japonés"));
        QCOMPARE(f->size(), QSize(480, 422));
        QCOMPARE(f->txtNombre->maxLength(), 100);
        QVERIFY(f->txtNombre->hasFocus());
        // With an empty box and no sheet, TRANSCRIBIR and buttons 1 to 3 are all disabled; only
        // button 4 can be used.
        QVERIFY(EstaDesactivado(f, 0));
        QVERIFY(!BotonesUnoATres());
        QVERIFY(!EstaDesactivado(f, 4));
        QVERIFY(f->chkSubtítulos->isChecked());
        QVERIFY(!f->chkSubtítulos->isEnabled());
        QVERIFY(!f->bdhPicContenedor->isEnabled() && !f->bdvPicContenedor->isEnabled());
        // Sheet sizes are in twips, 15 to a pixel, so the blank sheet is 265 by 145 pixels. The f
        // suffix matters: QCOMPARE wants both sides of the same type.
        QCOMPARE(f->picDondeDibujar->Width(), 3975.f);
        QCOMPARE(f->picDondeDibujar->Height(), 2175.f);
        QVERIFY(!f->imgPublicidad->isVisible());
        QCOMPARE(f->lblBotón[3]->Caption(), QStringLiteral("      COPIAR       AL PORTAPAPELES"));
    }

    void rotulosAjustados_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QRect>("caja");  // in twips: the box the layout sized to the text
        QTest::newRow("lblIntroducir") << "lblIntroducir" << QRect(240, 240, 3825, 240);
        QTest::newRow("lblPulsar") << "lblPulsar" << QRect(240, 1080, 2280, 240);
    }

    // The headings sized to their text keep the layout's boxes, whatever the font's
    // width, and show every letter whole.
    void rotulosAjustados()
    {
        QFETCH(QString, nombre);
        QFETCH(QRect, caja);
        // Any name other than lblPulsar falls to lblIntroducir, so a row for a third label needs
        // its own case here.
        Etiqueta* lbl = nombre == QLatin1String("lblPulsar") ? f->lblPulsar : f->lblIntroducir;
        // Each of the four numbers is converted on its own: (240, 1080, 2280, 240) twips becomes
        // (16, 72, 152, 16) pixels.
        QCOMPARE(lbl->geometry(),
                 QRect(APixeles(caja.x()), APixeles(caja.y()), APixeles(caja.width()), APixeles(caja.height())));
        // An empty result means that no letter is hidden; otherwise the text itself becomes the
        // failure message.
        const QString ocultas = LetrasOcultas(lbl, f->palette().color(QPalette::Window));
        QVERIFY2(ocultas.isEmpty(), qPrintable(ocultas));
    }

    void transcribir_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<bool>("pegado");  // put into the box without typing
        QTest::addColumn<bool>("exito");
        QTest::addColumn<QString>("mensaje");  // second line of the warning; empty: none
        // Expected sheet size in twips. One line of glyphs is 1095 high, so two lines give 2190; a
        // failed transcription leaves a sheet of 0 by 0.
        QTest::addColumn<QSizeF>("hoja");

        QTest::newRow("Juan") << "Juan" << false << true << "" << QSizeF(2280, 1095);
        QTest::newRow("Juan Carlos, two lines") << "Juan Carlos" << false << true << "" << QSizeF(2640, 2190);
        // The hyphen has to be pasted: typed, it would be refused at the key and never reach the
        // check made on Enter.
        QTest::newRow("pasted hyphen") << "Jean-Luc" << true << false
                                       << "Comprueba que has usado caracteres alfabéticos (A-Z) y borra todos "
                                          "los signos de puntuación que pueda haber."
                                       << QSizeF(0, 0);
        QTest::newRow("pasted digit") << "Ana 2" << true << false
                                      << "Comprueba que has usado caracteres alfabéticos (A-Z) y borra todos "
                                         "los signos de puntuación que pueda haber."
                                      << QSizeF(0, 0);
        // All its letters are accepted by the box, so this name passes the character check, is
        // split, and fails only later. That is why strNombre is expected to hold it, unlike in the
        // pasted rows.
        QTest::newRow("syllable without glyph: Salguero")
            << "Salguero" << false << false << "Revisa si tu nombre está bien escrito" << QSizeF(0, 0);
    }

    void transcribir()
    {
        QFETCH(QString, nombre);
        // This flag also selects the expected strNombre at the end: both pasted rows are refused
        // before the split. A pasted row with a valid name would need another expectation there.
        QFETCH(bool, pegado);
        QFETCH(bool, exito);
        QFETCH(QString, mensaje);
        QFETCH(QSizeF, hoja);

        // A successful transcription comes first, so that buttons 1 to 3 and the check box start
        // enabled and a failure has to disable them again. It also leaves "Ana" as the last split
        // name, which the pasted rows look for.
        Escribir("Ana");
        QTest::keyClick(f->txtNombre, Qt::Key_Return);
        QVERIFY(BotonesUnoATres());
        lngPitidos = 0;

        if (pegado)
            f->txtNombre->setText(nombre);
        else
            Escribir(nombre);
        // Only boxes raised by the Enter that follows may be counted.
        contestador->cajas.clear();
        QTest::keyClick(f->txtNombre, Qt::Key_Return);

        // The name stays in the box even when it is refused, so the user can correct it.
        QCOMPARE(f->txtNombre->text(), nombre);
        QCOMPARE(contestador->cajas.size(), mensaje.isEmpty() ? 0 : 1);
        if (!mensaje.isEmpty()) {
            const CajaVista& caja = contestador->cajas.first();
            QCOMPARE(caja.titulo, QStringLiteral("Error al transcribir"));
            QCOMPARE(caja.icono, QMessageBox::Warning);
            // Only the first two lines of the box are checked: the fixed heading and the reason.
            // Text after them is free to change.
            const QStringList lineas = caja.texto.split(u'\n');
            QCOMPARE(lineas.first(), QStringLiteral("Ha ocurrido un error."));
            QCOMPARE(lineas.at(1), mensaje);
        }
        QCOMPARE(lngPitidos, exito ? 0L : 1L);
        QCOMPARE(BotonesUnoATres(), exito);
        QCOMPARE(f->chkSubtítulos->isEnabled(), exito);
        QCOMPARE(QSizeF(f->picDondeDibujar->Width(), f->picDondeDibujar->Height()), hoja);
        // Success and failure must both leave the window ready for the next command: no
        // transcription under way, no button pending and TRANSCRIBIR not drawn as pressed.
        QVERIFY(!bolTranscribiendo);
        QCOMPARE(int(bytBotonPulsado), 0);
        QVERIFY(!EstaHundido(f, 0));
        // A refused name is not split: the last transcription stays.
        QCOMPARE(modSeparador::strNombre, pegado ? QStringLiteral("Ana") : nombre);
    }

    void nombreEnBlanco()
    {
        Escribir("   ");
        // Spaces are accepted as keys without a beep but do not enable TRANSCRIBIR. Enter and the
        // click therefore give one beep each, no box appears and the blank sheet keeps its size.
        QTest::keyClick(f->txtNombre, Qt::Key_Return);
        Clic(0);
        QCOMPARE(lngPitidos, 2L);  // both presses hit a disabled button
        QVERIFY(contestador->cajas.isEmpty());
        QCOMPARE(f->txtNombre->text(), QStringLiteral("   "));
        QCOMPARE(f->picDondeDibujar->Width(), 3975.f);
        QVERIFY(!BotonesUnoATres());
    }

    void teclas_data()
    {
        QTest::addColumn<QString>("tecla");
        QTest::addColumn<bool>("aceptada");
        // The accented letters take several bytes in the source, hence fromUtf8. Acceptance is not
        // a matter of being accented: ñ, á and ü pass, while ç and â in the next list do not.
        for (const char* t : {"a", "Z", "ñ", "Ñ", "á", "ü", " "})
            QTest::newRow(t) << QString::fromUtf8(t) << true;
        for (const char* t : {"1", "-", "'", ".", "ç", "â", "€", "\t"})
            QTest::newRow(t) << QString::fromUtf8(t) << false;
    }

    void teclas()
    {
        QFETCH(QString, tecla);
        QFETCH(bool, aceptada);
        Escribir("Jo");
        lngPitidos = 0;
        // The character travels as the event's text with an unknown key code, so signs without a
        // handy key, such as €, can be sent, and the tab does not act as a focus change.
        QTest::sendKeyEvent(QTest::Click, f->txtNombre, Qt::Key_unknown, tecla, Qt::NoModifier);
        QCOMPARE(f->txtNombre->text(), aceptada ? "Jo" + tecla : QStringLiteral("Jo"));
        QCOMPARE(lngPitidos, aceptada ? 0L : 1L);
        // Backspace must work after both outcomes: with "a" the box goes Jo, Joa, Jo; with "1" it
        // goes Jo, Jo, J.
        QTest::keyClick(f->txtNombre, Qt::Key_Backspace);
        QCOMPARE(f->txtNombre->text(), aceptada ? QStringLiteral("Jo") : QStringLiteral("J"));
    }

    void enterNoLlegaALaCaja()
    {
        Escribir("Juan");
        QTest::keyClick(f->txtNombre, Qt::Key_Return);
        // The main Enter and the keypad's are distinct key codes and both must give the command.
        // Neither may reach the box as a refused character, which would beep.
        QTest::keyClick(f->txtNombre, Qt::Key_Enter);
        QCOMPARE(f->txtNombre->text(), QStringLiteral("Juan"));
        QCOMPARE(lngPitidos, 0L);
        QCOMPARE(f->picDondeDibujar->Width(), 2280.f);
    }

    void cienCaracteres()
    {
        // The box stops at its limit of 100, so the last 20 letters are dropped.
        Escribir(QString(120, u'a'));
        QCOMPARE(f->txtNombre->text().size(), 100);
    }

    void subtitulosRedibujanElUltimoNombre()
    {
        Escribir("Juan");
        QTest::keyClick(f->txtNombre, Qt::Key_Return);
        // Shows that subtitles were there to begin with; without this, finding none at the end
        // would prove nothing.
        QVERIFY(PixelesDeSubtitulo(f->picDondeDibujar->Image()) > 0);
        // Typed but never transcribed: the redraw must take the name from the last split, not from
        // the box. The width of 2280 twips confirms that the sheet is still Juan's.
        Escribir("Pedro");
        // The click lands near the left edge at mid height, on the square of the check box.
        QTest::mouseClick(f->chkSubtítulos, Qt::LeftButton, {}, QPoint(6, f->chkSubtítulos->height() / 2));
        QVERIFY(!f->chkSubtítulos->isChecked());
        QCOMPARE(modSeparador::strNombre, QStringLiteral("Juan"));
        QCOMPARE(f->picDondeDibujar->Width(), 2280.f);
        QCOMPARE(PixelesDeSubtitulo(f->picDondeDibujar->Image()), 0);
    }

    void subtitulosDuranteElDibujo()
    {
        // The box is unticked while the sheet is being drawn: the sheet must end without subtitles.
        Escribir("Guillermo Llorente Martorell");
        // The action is set up before Enter because the key press returns only when the drawing is
        // over. Everything checked after it is the final state.
        DuranteElDibujo(f, [this] { f->chkSubtítulos->setChecked(false); });
        QTest::keyClick(f->txtNombre, Qt::Key_Return);
        QVERIFY(contestador->cajas.isEmpty());
        QCOMPARE(PixelesDeSubtitulo(f->picDondeDibujar->Image()), 0);
        // Three words make three lines of 1095 twips: the change of subtitles must not cut the
        // drawing short.
        QCOMPARE(f->picDondeDibujar->Height(), 3.f * 1095);
        QVERIFY(!modKatakana::Dibujando());
        QVERIFY(!bolTranscribiendo);
    }

    void transcribirDuranteElDibujoSeDescarta()
    {
        Escribir("Guillermo Llorente Martorell");
        // The inner Enter arrives while the outer one is still drawing and must be dropped, not
        // queued. Afterwards the box says Ana, but the split name and the three-line sheet are
        // still those of the long name.
        DuranteElDibujo(f, [this] {
            f->txtNombre->setText("Ana");
            QTest::keyClick(f->txtNombre, Qt::Key_Return);
        });
        QTest::keyClick(f->txtNombre, Qt::Key_Return);
        QVERIFY(contestador->cajas.isEmpty());
        QCOMPARE(modSeparador::strNombre, QStringLiteral("Guillermo Llorente Martorell"));
        QCOMPARE(f->picDondeDibujar->Height(), 3.f * 1095);
    }

    void clicDuranteElDibujo()
    {
        // While command 1 draws, its press is still pending; a click elsewhere on the window
        // and Enter on a refused key must neither sink TRANSCRIBIR again nor run anything.
        Escribir("Guillermo Llorente Martorell");
        DuranteElDibujo(f, [this] {
            // Both points lie near opposite corners of the 480 by 422 window, and both mouse
            // buttons are tried.
            QTest::mouseClick(f, Qt::LeftButton, {}, QPoint(5, 5));
            QTest::mouseClick(f, Qt::RightButton, {}, QPoint(470, 410));
        });
        QTest::keyClick(f->txtNombre, Qt::Key_Return);
        for (int i = 0; i <= 4; ++i)
            QVERIFY2(!EstaHundido(f, i), qPrintable(QString::number(i)));
        QCOMPARE(int(bytBotonPulsado), 0);
        QCOMPARE(f->picDondeDibujar->Height(), 3.f * 1095);
    }

    void unDibujoPintaSoloLoNuevo()
    {
        // Command 1 as the user gives it, with the focus in the name box: between two
        // glyphs, of the viewport only the sheet's new glyph and subtitle are painted.
        Escribir("Guillermo Llorente");
        QTest::keyClick(f->txtNombre, Qt::Key_Return);
        // Paints left over from the first sheet are flushed here, before the watcher exists, or
        // they would be taken for paints of the second one.
        QCoreApplication::processEvents();
        Escribir("Juan Carlos Maria Jose");
        // Built after the typing, so that it watches only the drawing started by the next Enter.
        SoloLoNuevo vigia(f->picContenedor, f->picDondeDibujar);
        QTest::keyClick(f->txtNombre, Qt::Key_Return);
        // Guards the next check: an empty list of stray paints means nothing if no painting was
        // recorded at all.
        QVERIFY(vigia.primeros > 0);
        QVERIFY2(vigia.fuera.isEmpty(), qPrintable(vigia.fuera.join(u'\n')));
    }

    void copiarLaHojaEntera()
    {
        // Four words, some of them long, give a sheet both wider and taller than the viewport,
        // which is what enables the two scroll bars.
        Escribir("Guillermo Constantino Llorente Martorell");
        QTest::keyClick(f->txtNombre, Qt::Key_Return);
        QVERIFY(f->bdhPicContenedor->isEnabled() && f->bdvPicContenedor->isEnabled());
        // The view is scrolled first, because the copy must be the whole sheet wherever the bars
        // stand.
        f->bdhPicContenedor->setValue(3);
        // Emptied so that a picture left by an earlier copy cannot pass for this one.
        QGuiApplication::clipboard()->clear();
        Clic(3);
        const QImage copiada = QGuiApplication::clipboard()->image();
        QCOMPARE(copiada.size(), QSize(APixeles(f->picDondeDibujar->Width()), APixeles(f->picDondeDibujar->Height())));
        QVERIFY(copiada.width() > f->picContenedor->width());
        // Images of different formats do not compare equal, and the clipboard may hand back
        // another format, so both are brought to RGB32.
        QCOMPARE(copiada.convertToFormat(QImage::Format_RGB32),
                 f->picDondeDibujar->Image().convertToFormat(QImage::Format_RGB32));
    }

    void bordeDeLaVista_data()
    {
        QTest::addColumn<bool>("alFinal");  // both bars at their ends
        QTest::newRow("at the start") << false;
        QTest::newRow("at the end") << true;
    }

    // The viewport's single border shows whole on all four sides over a sheet larger than
    // the viewport, at whatever scale the toolkit draws (QT_SCALE_FACTOR).
    void bordeDeLaVista()
    {
        QFETCH(bool, alFinal);
        Escribir("Guillermo Constantino Llorente Martorell");
        QTest::keyClick(f->txtNombre, Qt::Key_Return);
        QVERIFY(f->bdhPicContenedor->isEnabled() && f->bdvPicContenedor->isEnabled());
        if (alFinal) {
            f->bdhPicContenedor->setValue(f->bdhPicContenedor->maximum());
            f->bdvPicContenedor->setValue(f->bdvPicContenedor->maximum());
        }
        // The picture has the screen's real pixels, while widget geometry is in logical ones;
        // escala converts between them.
        const QImage ventana = f->grab().toImage();
        const qreal escala = ventana.devicePixelRatio();
        const QRect vista = f->picContenedor->geometry();
        // Each side is one pixel of the window wide: in the picture, the pixels it covers.
        const auto banda = [escala](int desde) {
            // Returns the first and last real pixel touched by logical pixel desde. At scale 1.25,
            // position 10 covers 12.5 to 13.75, so the result is 12 and 13; at scale 1 it is 10
            // and 10.
            return std::pair<int, int>(int(std::floor(desde * escala)), int(std::ceil((desde + 1) * escala)) - 1);
        };
        const auto oscuro = [&](int x, int y) { return qGray(ventana.pixel(x, y)) < 100; };
        const auto [arriba0, arriba1] = banda(vista.top());
        // QRect's bottom() and right() are the last row and column inside the rectangle, so they
        // fall on the border itself and not just past it.
        const auto [abajo0, abajo1] = banda(vista.bottom());
        const auto [izq0, izq1] = banda(vista.left());
        const auto [der0, der1] = banda(vista.right());
        // Walks every column, corners included. One dark pixel within the band is enough, since at
        // a fractional scale the line may fill only one of the pixels it touches.
        for (int x = izq0; x <= der1; ++x) {
            bool sup = false;
            bool inf = false;
            for (int y = arriba0; y <= arriba1; ++y)
                sup = sup || oscuro(x, y);
            for (int y = abajo0; y <= abajo1; ++y)
                inf = inf || oscuro(x, y);
            QVERIFY2(sup && inf, qPrintable(QStringLiteral("column %1: top %2, bottom %3").arg(x).arg(sup).arg(inf)));
        }
        for (int y = arriba0; y <= abajo1; ++y) {
            bool izq = false;
            bool der = false;
            for (int x = izq0; x <= izq1; ++x)
                izq = izq || oscuro(x, y);
            for (int x = der0; x <= der1; ++x)
                der = der || oscuro(x, y);
            QVERIFY2(izq && der, qPrintable(QStringLiteral("row %1: left %2, right %3").arg(y).arg(izq).arg(der)));
        }
    }

    void imagenDeReferencia()
    {
        // Juan Carlos with subtitles, as it was drawn when the program was checked by eye.
        Escribir("Juan Carlos");
        QTest::keyClick(f->txtNombre, Qt::Key_Return);
        const QImage hoja = f->picDondeDibujar->Image().convertToFormat(QImage::Format_RGB32);
        const QString ruta = QStringLiteral(ORO_DIR "/juan_carlos.png");
        // With the variable set, the reference is overwritten and then read back, so that run
        // compares the sheet with itself. Only runs without it test anything.
        if (qEnvironmentVariableIsSet("TIROBEL_ESCRIBIR_REFERENCIAS"))
            hoja.save(ruta);
        const QImage oro = QImage(ruta).convertToFormat(QImage::Format_RGB32);
        QVERIFY2(!oro.isNull(), "missing reference picture: run with TIROBEL_ESCRIBIR_REFERENCIAS=1 once");
        // Checked before the loop, which uses the same coordinates in both pictures.
        QCOMPARE(hoja.size(), oro.size());
        // Anti-aliased text may move by a shade between font engines; shapes may not.
        int distintos = 0;
        for (int y = 0; y < hoja.height(); ++y)
            for (int x = 0; x < hoja.width(); ++x) {
                // A pixel differs when any one channel is more than 48 away; a difference of
                // exactly 48 still passes.
                const QRgb a = hoja.pixel(x, y);
                const QRgb b = oro.pixel(x, y);
                distintos += std::abs(qRed(a) - qRed(b)) > 48 || std::abs(qGreen(a) - qGreen(b)) > 48
                             || std::abs(qBlue(a) - qBlue(b)) > 48;
            }
        // At most one pixel in 200 may differ. The sheet of 2640 by 2190 twips is 176 by 146
        // pixels, 25696 in all, so 128 are allowed.
        QVERIFY2(distintos <= hoja.width() * hoja.height() / 200, qPrintable(QString::number(distintos)));
    }

    void aspectoDelToolkitDondeElDisenoNoPoneColores()
    {
        // Disabled, the subtitles check box shows the toolkit's disabled look, not its
        // enabled green; enabled, its caption is green on the window's lavender.
        const QImage desactivada = f->chkSubtítulos->grab().toImage();
        // The disabled picture has to be taken before this, as a transcription enables the check
        // box. The long name also enables both scroll bars, which the last part of the test
        // requires.
        Escribir("Guillermo Constantino Llorente Martorell");
        QTest::keyClick(f->txtNombre, Qt::Key_Return);
        QVERIFY(f->chkSubtítulos->isEnabled());
        const QImage activa = f->chkSubtítulos->grab().toImage();
        QCOMPARE(PixelesVerdes(desactivada), 0);
        QVERIFY(PixelesVerdes(activa) > 50);
        const QRgb lavanda = modPlataforma::Color(ColorFondoVentana).rgb();
        // Most of the check box must be plain background, which rules out a caption drawn over
        // some other colour.
        QVERIFY(PixelesDeColor(activa, lavanda) > activa.width() * activa.height() / 2);
        // Its square is the toolkit's white, not lavender; its mark the window text's black.
        const QPalette& sistema = modPlataforma::PaletaClara();
        QCOMPARE(f->chkSubtítulos->palette().color(QPalette::Base), sistema.color(QPalette::Base));
        QCOMPARE(f->chkSubtítulos->palette().color(QPalette::Text), sistema.color(QPalette::Text));

        // The scroll bars, enabled or not, have the toolkit's colours: no lavender in them.
        for (QScrollBar* barra : {f->bdhPicContenedor, f->bdvPicContenedor}) {
            // Colours are checked twice for each bar: in the palette it was given, and in its
            // painted picture, where a style could still bring the window's colour in.
            QVERIFY(barra->isEnabled());
            for (auto rol : {QPalette::Window, QPalette::Button, QPalette::Base})
                QCOMPARE(barra->palette().color(rol), sistema.color(rol));
            QCOMPARE(PixelesDeColor(barra->grab().toImage(), lavanda), 0);
        }
    }

    void tamanoFijoYCentrada()
    {
        const QRect pantalla = f->screen()->geometry();
        const QPoint centrada = f->frameGeometry().topLeft();
        // The free space in pixels is turned into twips by the 15, halved, and converted back.
        // With 1440 free pixels the left edge is at 1440 * 15 / 2 = 10800 twips, or 720 pixels.
        QCOMPARE(centrada.x(), pantalla.x() + APixeles((pantalla.width() - f->frameGeometry().width()) * 15 / 2.0));
        // Vertically only a quarter of the free height goes above the window, so it sits higher
        // than the middle.
        QCOMPARE(centrada.y(), pantalla.y() + APixeles((pantalla.height() - f->frameGeometry().height()) * 15 / 4.0));
        f->resize(600, 600);
        QCOMPARE(f->size(), QSize(480, 422));
        // Restoring a minimized window must put it back in its opening place, even though it was
        // moved away before.
        f->move(0, 0);
        f->showMinimized();
        f->showNormal();
        // The window system may apply the move some time after showNormal() returns, so the
        // position is polled instead of read once.
        QTRY_COMPARE(f->frameGeometry().topLeft(), centrada);
    }

    void cerrarDuranteElDibujo()
    {
        Escribir("Guillermo Constantino Llorente Martorell");
        // The close arrives from inside the drawing. The window must hide, and the drawing must
        // unwind and clear its flags instead of running on over a closed window.
        DuranteElDibujo(f, [this] { f->close(); });
        QTest::keyClick(f->txtNombre, Qt::Key_Return);
        QVERIFY(!f->isVisible());
        QVERIFY(!modKatakana::Dibujando());
        QVERIFY(!bolTranscribiendo);
        QVERIFY(modKatakana::lngX < 3 * 660);  // it stopped after the first glyph or so
    }
};

// Creates the application object and runs the class's slots. The .moc include that follows is
// needed because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(PruebaPrincipal)
#include "tst_principal.moc"
