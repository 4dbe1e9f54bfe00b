// The steps aimed at the secondary windows, the message boxes and the popup menus.
#include "tests/stress/conductor.h"
#include "transcription/alfabeto.h"
#include "windows/botones.h"
#include "windows/frmAcerca.h"
#include "windows/frmFonetica.h"
#include "windows/frmImprimir.h"
#include "windows/frmLista.h"
#include "windows/frmPractica.h"
#include "windows/frmPrincipal.h"

#include <QApplication>
#include <QMessageBox>

using namespace modVarios;

namespace {

// clazy:excludeall=non-pod-global-static (the run's constant texts, read from this file only)
// Lines of a class list: names, a refused one, one without glyph, a blank one.
const QStringList lstNombresLista = {"Juan Carlos", "Maria Jose", "Ana", "Salguero", "H", "Jean", "  "};
// Mixes plain numbers with empty, signed, fractional, exponent-like and non-numeric texts, and
// with values beyond 16 bits: 32768 is one more than a signed 16-bit integer holds.
const QStringList lstMargenes = {"",    "0",    "9",   "14", "-1",  "-3", "17", "99999", "32768",
                                 "1e9", "12.5", "abc", " 7", "3 4", "+2", "2e", ".5",    "1d3"};

}  // namespace

// A single roll from 0 to 99 is tested against rising limits, so the share of a branch is the gap
// between its limit and the one before: 35 for the button, 10 for closing, 7 for Escape, 25 for a
// random click and the remaining 23 for a caption.
void Conductor::PasoFonetica(frmFonética* v)
{
    const int r = Azar(100);
    if (r < 35)
        ClicEnBoton(v, v->shpBotón.at(5));
    else if (r < 45)
        Cerrar(v);
    else if (r < 52)
        Escape(v);
    else if (r < 77)
        ClicAzar(v);
    else
        ClicEnEtiqueta(v);
}

void Conductor::PasoImprimir(frmImprimir* v)
{
    const int r = Azar(100);
    // Drawn before the branch is known, even where the box goes unused. Adding, dropping or moving
    // a draw shifts all the later ones, so the same seed would then play a different sequence.
    QLineEdit* caja = Prob(0.5) ? v->txtTop : v->txtLeft;
    if (r < 18) {
        ClicEnBoton(v, v->shpBotón.at(6));
    } else if (r < 28) {
        ClicEnBoton(v, v->shpBotón.at(5));
    } else if (r < 32) {
        Cerrar(v);
    } else if (r < 50) {
        // The click is made only when the box lacks the focus. Otherwise typing goes on at the
        // present caret, so successive steps can build up a longer number.
        if (v->focusWidget() != caja)
            Clic(caja, QPoint(Azar(caja->width()), Azar(caja->height())), Qt::LeftButton);
        const int k = Azar(100);
        if (k < 55) {
            const QChar c = QChar(u'0' + Azar(10));
            Tecla(v, TeclaDe(c), QString(c));
        } else if (k < 85) {
            // The bound 8 must match the length of the literal. The carriage return is given its
            // key by hand instead of through TeclaDe.
            const QChar c = QStringLiteral("a-.,eE \r").at(Azar(8));
            Tecla(v, c == u'\r' ? Qt::Key_Return : TeclaDe(c), QString(c));
        } else {
            Tecla(v, Qt::Key_Backspace, QStringLiteral("\b"));
        }
    } else if (r < 58) {
        // Goes straight into the line edit, replacing any selection, without passing through one
        // of the delivery methods. That is why the event is counted by hand on the next line.
        caja->insert(lstMargenes.at(Azar(lstMargenes.size())));
        Contar(QStringLiteral("margen pegado"), 1);
    } else if (r < 64) {
        if (v->focusWidget() != caja)
            Clic(caja, QPoint(Azar(caja->width()), Azar(caja->height())), Qt::LeftButton);
        // Empties the box, and the order matters: End puts the caret after the last character,
        // Shift+Home selects back to the first, and Backspace deletes the selection.
        Tecla(v, Qt::Key_End, QString());
        Tecla(v, Qt::Key_Home, QString(), Qt::ShiftModifier);
        Tecla(v, Qt::Key_Backspace, QStringLiteral("\b"));
    } else if (r < 72) {
        ClicCasilla(Prob(0.5) ? v->chkCentrarTop : v->chkCentrarLeft);
    } else if (r < 90) {
        ClicAzar(v);
    } else if (r < 96) {
        ClicEnEtiqueta(v);
    } else {
        Escape(v);
    }
}

// Escape is kept rare: the last branch but one takes a quarter of the 7 rolls left, under 2 steps
// in 100, and the other three quarters send a plain key.
void Conductor::PasoAcerca(frmAcerca* v)
{
    const int r = Azar(100);
    if (r < 25) {
        ClicEnBoton(v, v->shpBotón.at(5));
    } else if (r < 30) {
        Cerrar(v);
    } else if (r < 50) {
        Etiqueta* enlace = Prob(0.5) ? v->lblCorreo : v->lblRecomendar;
        Clic(enlace, QPoint(Azar(enlace->width()), Azar(enlace->height())), Prob(0.8) ? Qt::LeftButton : BotonAzar());
    } else if (r < 85) {
        ClicAzar(v);
    } else if (r < 93) {
        ClicEnEtiqueta(v);
    } else if (Prob(0.25)) {
        Escape(v);
    } else {
        // Both arrays are read with the same index, so their entries must stay in the same order
        // and their number must match the bound of Azar.
        static const Qt::Key teclas[] = {Qt::Key_Return, Qt::Key_Space, Qt::Key_A};
        static const char* const textos[] = {"\r", " ", "a"};
        const int k = Azar(3);
        Tecla(v, teclas[k], QString::fromLatin1(textos[k]));
    }
}

// The practice sheets' preview: its pages and zoom, and closing it; printing and saving
// open the system's dialogs, which are tested on their own.
void Conductor::PasoPractica(frmPractica* v)
{
    const int r = Azar(100);
    if (r < 20) {
        Tecla(v, Qt::Key_Escape, QStringLiteral("\x1b"));
    } else if (r < 30) {
        Clic(v->cmdCerrar, QPoint(Azar(v->cmdCerrar->width()), Azar(v->cmdCerrar->height())), Qt::LeftButton);
    } else if (r < 35) {
        Cerrar(v);
    } else if (r < 75) {
        QWidget* botones[] = {v->cmdAlejar,  v->cmdAcercar,  v->cmdPaginaEntera, v->cmdAnchoPagina,
                              v->cmdPrimera, v->cmdAnterior, v->cmdSiguiente,    v->cmdUltima};
        // The bound comes from the array itself, so a button added to the list is drawn without
        // further change; the key list below has its bound written out as 4.
        QWidget* b = botones[Azar(std::size(botones))];
        Clic(b, QPoint(Azar(b->width()), Azar(b->height())), Prob(0.8) ? Qt::LeftButton : BotonAzar());
    } else {
        // These keys produce no character, hence the empty text.
        static const Qt::Key teclas[] = {Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_Down, Qt::Key_Tab};
        Tecla(v, teclas[Azar(4)], QString());
    }
}

// The list's window: a name typed into it, its sheets shown, or closed.
void Conductor::PasoLista(frmLista* v)
{
    const int r = Azar(100);
    if (r < 25) {
        Tecla(v, Qt::Key_Escape, QStringLiteral("\x1b"));
    } else if (r < 35) {
        Clic(v->cmdCerrar, QPoint(Azar(v->cmdCerrar->width()), Azar(v->cmdCerrar->height())), Qt::LeftButton);
    } else if (r < 40) {
        Cerrar(v);
    } else if (r < 55) {
        Clic(v->cmdVer, QPoint(Azar(v->cmdVer->width()), Azar(v->cmdVer->height())), Qt::LeftButton);
    } else {
        if (v->focusWidget() != v->txtNombres)
            Clic(v->txtNombres, QPoint(Azar(v->txtNombres->width()), Azar(v->txtNombres->height())), Qt::LeftButton);
        // One step sends either a Return or one whole entry. Two entries with no Return between
        // them can therefore run together on a line, which adds names that the list itself does
        // not hold.
        if (Prob(0.2))
            Tecla(v, Qt::Key_Return, QStringLiteral("\r"));
        else
            Escribir(v, lstNombresLista.at(Azar(int(lstNombresLista.size()))));
    }
}

void Conductor::PasoBloqueado()
{
    // The main window under a modal one: Qt must not hand it anything.
    const QString texto = f->txtNombre->text();
    // Taken before the delivery and compared after it. The count in lngPitidos is kept as well
    // because a reaction can leave both the text and the pressed button as they were.
    const int pulsado = bytBotonPulsado;
    const long pitidos = lngPitidos;
    const int r = Azar(100);
    if (r < 45)
        ClicAzar(f);
    else if (r < 75)
        ClicEnBoton(f, f->shpBotón.at(Azar(5)));
    else if (Prob(0.5))
        Tecla(f, Qt::Key_Return, QStringLiteral("\r"));
    else
        Tecla(f, Qt::Key_A, QStringLiteral("a"));
    if (f->txtNombre->text() != texto || bytBotonPulsado != pulsado || lngPitidos != pitidos)
        Fallar(QStringLiteral("the main window took input while a modal window blocked it"));
}

void Conductor::Contestar(QMessageBox* caja)
{
    const QStringList lineas = caja->text().split(u'\n');
    // Counted under the title and the second line of the text, or the first when there is only
    // one: "a\nb" is filed under "b". The split of even an empty text yields one element, so index
    // 0 exists.
    Contar(QStringLiteral("caja \"%1\": %2").arg(caja->windowTitle(), lineas.value(lineas.size() > 1 ? 1 : 0)));
    const QList<QAbstractButton*> botones = caja->buttons();
    const int r = Azar(100);
    // With no buttons the roll falls through to the next branch and sends Return, which keeps Azar
    // and at() from being called on an empty list.
    if (r < 65 && !botones.isEmpty()) {
        QAbstractButton* b = botones.at(Azar(botones.size()));
        Clic(b, QPoint(Azar(b->width()), Azar(b->height())), Qt::LeftButton);
    } else if (r < 80) {
        Tecla(caja, Qt::Key_Return, QStringLiteral("\r"));
    } else if (r < 90) {
        Tecla(caja, Qt::Key_Escape, QStringLiteral("\x1b"));
    } else {
        Cerrar(caja);
    }
}

// Three times in ten the click lands at a random point inside the popup instead of Escape being
// sent, so an entry of the menu may be hit.
void Conductor::CerrarPopup(QWidget* popup)
{
    Contar(QStringLiteral("menú emergente"));
    if (Prob(0.7))
        Tecla(popup, Qt::Key_Escape, QStringLiteral("\x1b"));
    else
        Clic(popup, QPoint(Azar(popup->width()), Azar(popup->height())), Qt::LeftButton);
}
