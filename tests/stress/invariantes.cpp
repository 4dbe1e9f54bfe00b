/*
 * Compares the live state of the program's windows with the rules P1 to B and gathers every
 * mismatch as a text in Revision, so one call can report several broken rules. Revisar first
 * checks the pressed-button state, then runs ComprobarBotones over the main window and each
 * secondary window whose Instancia() is not null. The sheet and its scroll bars are compared with
 * modeloHoja only while nothing is half drawn. The haTranscrito flag passes from one call to the
 * next, which is how a sheet that returns to its design size is noticed.
 */
#include "tests/stress/invariantes.h"
#include "platform/apariencia.h"
#include "sheet/modKatakana.h"
#include "tests/stress/modelo_hoja.h"
#include "transcription/modSeparador.h"
#include "windows/botones.h"
#include "windows/frmAcerca.h"
#include "windows/frmFonetica.h"
#include "windows/frmImprimir.h"
#include "windows/frmPrincipal.h"

#include <QApplication>
#include <QMessageBox>

using namespace modVarios;
using modPlataforma::APixeles;
using modPlataforma::Color;

namespace {

// An empty text counts as blank, since the loop never runs. Only the plain space is a blank here:
// a tab or a no-break space makes the result false.
bool SoloBlancos(const QString& texto)
{
    for (QChar c : texto)
        if (c != u' ')
            return false;
    return true;
}

QColor ColorEtiqueta(const Etiqueta* lbl) { return lbl->palette().color(QPalette::WindowText); }

// Relief and look of every drawn button of one window (checks R and L).
template <class V>
void ComprobarBotones(V* v, Ventana tipo, const char* ventana, QStringList& fallos)
{
    // The table supplies each button's design coordinates, and d.indice picks its shape, caption
    // and three lines from the window's arrays. The two tests in the loop are independent, so one
    // button can add two failures.
    for (const DatosBoton& d : DatosBotones(tipo)) {
        const int i = d.indice;
        const Forma* shp = v->shpBotón.at(i);
        const Etiqueta* lbl = v->lblBotón.at(i);
        const bool lineas = v->lneTopBotón.at(i)->BorderColor() == ColorRelieveClaro
                            && v->lneIzqBotón.at(i)->BorderColor() == ColorRelieveClaro
                            && v->lneEsqBotón.at(i)->BorderColor() == ColorRelieveClaro;
        // The pronunciation window lays its button out again on load, the caption 90
        // twips below the shape's top.
        const float dx = lbl->Left() - shp->Left();
        const float dy = lbl->Top() - shp->Top();
        // Only the distance between caption and shape is compared, not where either stands on the
        // window, so the rule holds wherever the pair is laid out.
        const float dyAlzado = tipo == Ventana::Fonetica ? 90 : d.etiqueta[1] - d.forma[1];
        if (!lineas || shp->BorderColor() != ColorRelieveOscuro || dx != d.etiqueta[0] - d.forma[0] || dy != dyAlzado)
            fallos << QStringLiteral("%1: button %2 is not raised (top line %3, outline %4, caption offset %5, %6)")
                          .arg(QLatin1String(ventana))
                          .arg(i)
                          .arg(v->lneTopBotón.at(i)->BorderColor(), 6, 16, QLatin1Char('0'))
                          .arg(shp->BorderColor(), 6, 16, QLatin1Char('0'))
                          .arg(dx)
                          .arg(dy);
        const bool activo = shp->BackColor() == ColorFondoActivo;
        const bool inactivo = shp->BackColor() == ColorFondoInactivo;
        quint32 esperado;
        // 0xFFFFFFFF means that no caption colour is acceptable for the fill, and the test below
        // fails on it before comparing colours. Main window button 2 with the inactive fill
        // expects ColorEtiquetaInactiva and passes; button 4 with that same fill gets 0xFFFFFFFF
        // and fails, as does a button whose fill is neither of the two known ones.
        if (tipo == Ventana::Principal && i == 4)
            esperado = activo ? 0x0014FFFD : 0xFFFFFFFF;
        else if (activo)
            esperado = ColorEtiquetaActiva;
        else
            esperado = inactivo ? ColorEtiquetaInactiva : 0xFFFFFFFF;
        // Matching colours are not enough: outside buttons 0 to 3 of the main window, a consistent
        // disabled look is still a failure.
        const bool puedeApagarse = tipo == Ventana::Principal && i <= 3;
        if (esperado == 0xFFFFFFFF || ColorEtiqueta(lbl) != Color(esperado) || (inactivo && !puedeApagarse))
            fallos << QStringLiteral("%1: button %2 has a look of its own (fill %3, caption %4)")
                          .arg(QLatin1String(ventana))
                          .arg(i)
                          .arg(shp->BackColor(), 6, 16, QLatin1Char('0'))
                          .arg(ColorEtiqueta(lbl).name());
    }
}

}  // namespace

// NOLINTNEXTLINE(readability-function-cognitive-complexity): one invariant after another
Revision Revisar(frmPrincipal* f, bool enReposo, int pendiente, bool haTranscrito)
{
    Revision r;
    // Starts from the caller's value and is only ever raised to true below, so once the sheet has
    // left its design size the flag stays set for as long as the caller hands it back.
    r.haTranscrito = haTranscrito;
    QStringList& fallos = r.fallos;

    // P1, P2.
    const int pulsado = bytBotonPulsado;
    // A value of 0 passes in both cases. With command 3 pending, 0 and 3 pass and 1 fails; with
    // nothing pending, anything but 0 fails.
    if (pulsado != 0 && pulsado != pendiente)
        fallos << (pendiente
                       ? QStringLiteral("bytBotonPulsado is %1 while command %2 is pending").arg(pulsado).arg(pendiente)
                       : QStringLiteral("bytBotonPulsado is %1 with no press pending").arg(pulsado));
    // Asked only at rest, because a step nested inside a drawing or a modal loop legitimately
    // finds one of these still under way.
    if (enReposo && (bolTranscribiendo || modKatakana::Dibujando() || QApplication::activeModalWidget()))
        fallos << QStringLiteral("a step ended with a transcription, a drawing or a modal window still under way");

    // R, L, W.
    ComprobarBotones(f, Ventana::Principal, "main window", fallos);
    if (frmFonética* v = frmFonética::Instancia())
        ComprobarBotones(v, Ventana::Fonetica, "pronunciation window", fallos);
    if (frmImprimir* v = frmImprimir::Instancia())
        ComprobarBotones(v, Ventana::Imprimir, "print window", fallos);
    if (frmAcerca* v = frmAcerca::Instancia())
        ComprobarBotones(v, Ventana::Acerca, "about window", fallos);
    // A box holding two spaces must leave button 0 disabled, and one holding "Ana" must leave it
    // enabled.
    if (EstaDesactivado(f, 0) != SoloBlancos(f->txtNombre->text()))
        fallos << QStringLiteral("button 0 does not follow the name box \"%1\"").arg(f->txtNombre->text());
    // Button 1 stands for all three from here on. The flag is the negation of "disabled", so
    // equality in the next test means that button 2 or 3 is in the opposite state to button 1.
    const bool unoATres = !EstaDesactivado(f, 1);
    if (EstaDesactivado(f, 2) == unoATres || EstaDesactivado(f, 3) == unoATres)
        fallos << QStringLiteral("buttons 1 to 3 differ in look");
    if (f->size() != QSize(APixeles(7200), APixeles(6330)))
        fallos << QStringLiteral("the main window changed its size");

    // S, B: only where no transcription is half done.
    const bool quieto = !bolTranscribiendo && !modKatakana::Dibujando()
                        && !qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // Other modal windows do not suspend these checks; only a message box does, along with a
    // transcription or a drawing under way.
    if (quieto) {
        const CajaImagen* hoja = f->picDondeDibujar;
        const float W = hoja->Width();
        const float H = hoja->Height();
        const bool casilla = f->chkSubtítulos->isEnabled();
        // A drawn sheet cannot be mistaken for the design size: the model's heights are multiples
        // of 1095, and 2175 is not one.
        const bool inicial = W == 3975 && H == 2175;
        if (!inicial)
            r.haTranscrito = true;
        // Appended to each sheet failure below. The syllables are copied before replace, which
        // works in place and would otherwise alter the program's own string; the dots make the
        // null separators visible.
        const QString que =
            QStringLiteral("canvas %1 x %2 at (%3, %4), buttons 1 to 3 %5, check box %6, syllables \"%7\"")
                .arg(W)
                .arg(H)
                .arg(hoja->Left())
                .arg(hoja->Top())
                .arg(QLatin1String(unoATres ? "enabled" : "disabled"), QLatin1String(casilla ? "enabled" : "disabled"),
                     QString(modSeparador::strSilabas).replace(QChar(0), u'.'));
        r.hoja = inicial ? Revision::Hoja::Inicial : unoATres ? Revision::Hoja::Dibujada : Revision::Hoja::Reiniciada;
        if (unoATres != casilla)
            fallos << QStringLiteral("buttons 1 to 3 and the check box disagree: ") + que;
        if (inicial && haTranscrito)
            fallos << QStringLiteral("the sheet went back to its design size: ") + que;
        if (inicial && unoATres)
            fallos << QStringLiteral("buttons enabled before any transcription: ") + que;
        if (!inicial && unoATres) {
            const modeloHoja::Hoja m = modeloHoja::Calcular(modSeparador::strSilabas);
            if (!m.dibuja)
                fallos << QStringLiteral("buttons enabled, but the last syllables cannot be drawn: ") + que;
            else if (W != static_cast<float>(m.ancho) || H != static_cast<float>(m.alto))
                fallos << QStringLiteral("the canvas is not the sheet of the last transcription (%1 x %2): ")
                                  .arg(m.ancho)
                                  .arg(m.alto)
                              + que;
            else if (modKatakana::lngX != m.x || modKatakana::bytLinea != m.linea
                     || modKatakana::lngY != m.linea * modeloHoja::AltoLinea)
                fallos << QStringLiteral("the sheet's position (%1, %2, line %3) is not after its last glyph: ")
                                  .arg(modKatakana::lngX)
                                  .arg(modKatakana::lngY)
                                  .arg(modKatakana::bytLinea)
                              + que;
        }
        if (!inicial && !unoATres && (W != 0 || H != 0))
            fallos << QStringLiteral("a reset left the canvas: ") + que;
        if (hoja->size() != QSize(APixeles(W), APixeles(H)))
            fallos << QStringLiteral("the canvas widget is %1 x %2 pixels: ").arg(hoja->width()).arg(hoja->height())
                          + que;

        // Four lines make H 4380: at 273.75 twips a unit that is 16 units, so Max is 16 - 12 = 4.
        // Three lines make exactly 3285, which is not larger than the viewport, so the bar stays
        // disabled.
        const modeloHoja::Barra v = modeloHoja::Vertical(H);
        const modeloHoja::Barra h = modeloHoja::Horizontal(W);
        const QScrollBar* bv = f->bdvPicContenedor;
        const QScrollBar* bh = f->bdhPicContenedor;
        const auto barra = [&](const QScrollBar* b, const modeloHoja::Barra& e, float posicion, const char* nombre) {
            // Records that the model asked for an enabled bar, even if the widget then turns out
            // to be disabled.
            if (e.activa)
                (b == bv ? r.barraVertical : r.barraHorizontal) = true;
            // Once the enabled states agree, the later branches can rely on e.activa alone. The
            // canvas moves against the bar: Value 2 on the horizontal one, at 330 twips a unit,
            // requires Left to be -660. Both unit sizes are exact in binary, which lets the
            // position be compared without a tolerance. A canvas of 0 x 0 is exempt from the rule
            // for disabled bars.
            if (b->isEnabled() != e.activa)
                fallos << QStringLiteral("the %1 bar is %2: ").arg(nombre, b->isEnabled() ? "enabled" : "disabled")
                              + que;
            else if (e.activa && (b->maximum() != e.maximo || b->value() < 0 || b->value() > e.maximo))
                fallos << QStringLiteral("the %1 bar has Max %2, Value %3, where Max %4 is due: ")
                                  .arg(nombre)
                                  .arg(b->maximum())
                                  .arg(b->value())
                                  .arg(e.maximo)
                              + que;
            else if (e.activa && posicion != float(-(e.paso * b->value())))
                fallos << QStringLiteral("the %1 bar at %2 does not place the canvas: ").arg(nombre).arg(b->value())
                              + que;
            else if (!e.activa && W > 0 && H > 0 && posicion != 0)
                fallos << QStringLiteral("the %1 bar is disabled at Value %2 but the canvas is scrolled: ")
                                  .arg(nombre)
                                  .arg(b->value())
                              + que;
        };
        barra(bv, v, hoja->Top(), "vertical");
        barra(bh, h, hoja->Left(), "horizontal");
    }
    return r;
}
