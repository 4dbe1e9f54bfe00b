#include "sheet/modKatakana.h"
#include "sheet/catalogo.h"
#include "transcription/alfabeto.h"
#include "transcription/modSeparador.h"

#include <cmath>
#include <limits>
#include <optional>
#include <utility>

using namespace modPlataforma;

namespace modKatakana {

qint32 lngX = 0;
qint32 lngY = 0;
quint8 bytLinea = 0;

namespace {

Hoja h;
bool bolDibujando = false;
bool bolCancelado = false;
// clazy:excludeall=non-pod-global-static (the module's own state, for the whole run)
std::optional<HojaDibujada> hojaEnVista;

// An overflow of the sheet's integers fails the drawing.
template <class T>
T EnteroODesborde(double v)
{
    const std::optional<T> r = Entero<T>(v);
    if (!r)
        throw ErrorDibujo("desbordamiento");
    return *r;
}
qint32 Entero32(double v) { return EnteroODesborde<qint32>(v); }
qint16 Entero16(double v) { return EnteroODesborde<qint16>(v); }

void PonerHoja(std::optional<HojaDibujada> nueva)
{
    const bool habia = hojaEnVista.has_value();
    hojaEnVista = std::move(nueva);
    if (habia || hojaEnVista)
        emit Avisador()->Cambiada();
}

// A new line, as far as the layout takes it: a line the drawing fails on is counted,
// but its top is out of 16 bits and the sheet does not grow.
void NuevaLinea()
{
    ++bytLinea;
    lngX = 0;
    const qint32 top = qint32(bytLinea) * modLamina::AlturaLinea;
    if (top <= std::numeric_limits<qint16>::max()) {
        lngY = top;
        h.picDondeDibujar->setHeight(h.picDondeDibujar->Height() + modLamina::AlturaLinea);
    }
}

}  // namespace

AvisoHoja* Avisador()
{
    static AvisoHoja aviso;
    return &aviso;
}

const HojaDibujada* HojaEnVista() { return hojaEnVista ? &*hojaEnVista : nullptr; }

void Enlazar(const Hoja& controles)
{
    h = controles;
    PonerHoja(std::nullopt);
    if (h.bdhPicContenedor)
        QObject::connect(h.bdhPicContenedor, &QScrollBar::valueChanged, h.bdhPicContenedor,
                         [] { bdhPicContenedor_Change(); });
    if (h.bdvPicContenedor)
        QObject::connect(h.bdvPicContenedor, &QScrollBar::valueChanged, h.bdvPicContenedor,
                         [] { bdvPicContenedor_Change(); });
}

bool Dibujando() { return bolDibujando; }
bool DibujoCancelado() { return bolDibujando && bolCancelado; }

void CancelarDibujo()
{
    if (bolDibujando)
        bolCancelado = true;
}

void DibujarNombre(const QString& silabas)
{
    if (bolDibujando || !h.picDondeDibujar)
        return;  // drawings never nest
    bolDibujando = true;
    bolCancelado = false;
    PonerHoja(std::nullopt);
    // The whole drawing is laid out first, up to where it fails: the canvas is sized
    // for it once, and each glyph and subtitle goes where the layout puts it.
    const bool subtitulos = h.chkSubtítulos->checkState() == Qt::Checked;
    const modLamina::Lamina plan = modLamina::Lamina::Prever(silabas, subtitulos);
    const QString nombre = modSeparador::strNombre;
    bool fallo = !plan.Completa();
    bool comoElPlan = true;  // every subtitle drawn as the layout says
    try {
        lngX = 0;
        lngY = 0;
        bytLinea = 0;
        h.picDondeDibujar->Cls();
        h.picDondeDibujar->Move(0, 0, 0, modLamina::AlturaLinea);
        h.picDondeDibujar->Reservar(float(plan.Ancho()), float(plan.Alto()));
        for (const modLamina::GlifoColocado& g : plan.Glifos()) {
            if (bolCancelado)
                break;
            while (bytLinea < g.linea)
                NuevaLinea();
            comoElPlan = comoElPlan && (h.chkSubtítulos->checkState() == Qt::Checked) == subtitulos;
            DibujarSilaba(g);
        }
        if (!bolCancelado) {
            while (bytLinea < plan.LineaFinal())
                NuevaLinea();
            if (!fallo)
                AjustarBarras();
        }
    } catch (const std::exception&) {
        fallo = true;
    }
    bolDibujando = false;
    if (fallo && !bolCancelado) {
        modVarios::Pitido();
        Aviso(h.picDondeDibujar->window(), strTituloError, strTextoErrorDibujo);
        Reiniciar();
    } else if (!fallo && !bolCancelado && comoElPlan) {
        PonerHoja(HojaDibujada{nombre, plan});
    }
    // The window may have gone while the drawing let events through.
    if (h.picDondeDibujar)
        h.picDondeDibujar->Liberar();
}

QString SacarSilaba(QString& silabas)
{
    const qsizetype p = silabas.indexOf(modSeparador::Separador);
    if (p < 0)
        throw ErrorDibujo("sílaba sin separador");
    QString silaba = silabas.left(p);
    silabas.remove(0, p + 1);
    return silaba;
}

void DibujarSilaba(const modLamina::GlifoColocado& glifo)
{
    h.picParaMedir->setPicture(CargarGlifo(glifo.silaba));
    const auto derecha = static_cast<float>(glifo.x + glifo.avance);
    if (derecha > h.picDondeDibujar->Width())
        h.picDondeDibujar->setWidth(derecha);
    // On a dense screen the glyph is painted at the screen's own resolution, in the same box.
    const qreal escala = h.picDondeDibujar->devicePixelRatioF();
    h.picDondeDibujar->PaintPicture(escala > 1 ? CargarGlifoNitido(glifo.silaba, escala) : h.picParaMedir->Picture(),
                                    glifo.x, glifo.y);
    if (h.chkSubtítulos->checkState() == Qt::Checked)
        EscribirSubtitulo(glifo.silaba, glifo.subtitulo.x(), glifo.subtitulo.y());
    lngX = Entero32(static_cast<float>(glifo.x) + static_cast<float>(glifo.avance));
    lngY = glifo.y;
    ProcesarEventos();
}

void EscribirSubtitulo(const QString& texto, qint32 x, qint32 y)
{
    CajaImagen* c = h.picDondeDibujar;
    c->CurrentX = x - c->TextWidth(texto) / 2;
    c->CurrentY = y - c->TextHeight(texto) / 2;
    c->Print(texto);
}

void Reiniciar()
{
    CancelarDibujo();
    PonerHoja(std::nullopt);
    h.picDondeDibujar->setWidth(0);
    h.picDondeDibujar->setHeight(0);
    AjustarBarras();
    if (h.ActivarBotones)
        h.ActivarBotones(false);
    h.chkSubtítulos->setEnabled(false);
}

void AjustarBarras()
{
    const float altoVista = h.picContenedor->Height();
    const float anchoVista = h.picContenedor->Width();
    const float alto = h.picDondeDibujar->Height();
    const float ancho = h.picDondeDibujar->Width();
    // A disabled bar keeps its Value, but the sheet goes back to 0 on its axis: the user
    // may have scrolled with the old bars while a smaller sheet was being drawn.
    if (altoVista >= alto) {
        h.bdvPicContenedor->setEnabled(false);
        h.picDondeDibujar->setTop(0);
    } else {
        h.bdvPicContenedor->setEnabled(true);
        h.bdvPicContenedor->setMaximum(Entero16(std::ceil(alto / (altoVista / 12)) - 12));
        h.bdvPicContenedor->setValue(0);
    }
    if (anchoVista >= ancho) {
        h.bdhPicContenedor->setEnabled(false);
        h.picDondeDibujar->setLeft(0);
    } else {
        h.bdhPicContenedor->setEnabled(true);
        h.bdhPicContenedor->setMaximum(Entero16(std::ceil(ancho / (anchoVista / 14)) - 14));
        h.bdhPicContenedor->setValue(0);
    }
}

void bdhPicContenedor_Change()
{
    h.picDondeDibujar->setLeft(-((h.picContenedor->Width() / 14) * static_cast<float>(h.bdhPicContenedor->value())));
}

void bdvPicContenedor_Change()
{
    h.picDondeDibujar->setTop(-((h.picContenedor->Height() / 12) * static_cast<float>(h.bdvPicContenedor->value())));
}

}  // namespace modKatakana
