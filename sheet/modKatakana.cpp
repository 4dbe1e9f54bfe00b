#include "sheet/modKatakana.h"
#include "sheet/catalogo.h"
#include "transcription/alfabeto.h"
#include "transcription/modSeparador.h"

#include <cmath>
#include <limits>

using namespace modPlataforma;

namespace modKatakana {

qint32 lngX = 0;
qint32 lngY = 0;
quint8 bytLinea = 0;

namespace {

Hoja h;
bool bolDibujando = false;
bool bolCancelado = false;

// The integer widths of the sheet are part of its behaviour: an overflow fails the drawing.
qint32 Entero32(double v)
{
    const double r = Redondear(v);
    if (!(r >= std::numeric_limits<qint32>::min() && r <= std::numeric_limits<qint32>::max()))
        throw ErrorDibujo("desbordamiento");
    return static_cast<qint32>(r);
}

qint16 Entero16(double v)
{
    const double r = Redondear(v);
    if (!(r >= std::numeric_limits<qint16>::min() && r <= std::numeric_limits<qint16>::max()))
        throw ErrorDibujo("desbordamiento");
    return static_cast<qint16>(r);
}

// Top of a line: the product is 16-bit, so line 30 (32850 twips) cannot be drawn.
qint32 TopDeLinea(quint8 linea) { return Entero16(static_cast<qint32>(linea) * AlturaLinea); }

}  // namespace

void Enlazar(const Hoja& controles)
{
    h = controles;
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

void DibujarNombre(QString silabas)
{
    if (bolDibujando || !h.picDondeDibujar)
        return;  // drawings never nest
    bolDibujando = true;
    bolCancelado = false;
    bool fallo = false;
    try {
        lngX = 0;
        lngY = 0;
        bytLinea = 0;
        h.picDondeDibujar->Cls();
        h.picDondeDibujar->Move(0, 0, 0, AlturaLinea);
        while (!silabas.isEmpty() && !bolCancelado) {
            const QString silaba = SacarSilaba(silabas);
            if (silaba == QLatin1String(" ")) {
                if (bytLinea == std::numeric_limits<quint8>::max())
                    throw ErrorDibujo("desbordamiento");
                ++bytLinea;
                lngX = 0;
                lngY = TopDeLinea(bytLinea);
                h.picDondeDibujar->setHeight(h.picDondeDibujar->Height() + AlturaLinea);
            } else {
                DibujarSilaba(silaba);
            }
        }
        if (!bolCancelado)
            AjustarBarras();
    } catch (const std::exception&) {
        fallo = true;
    }
    bolDibujando = false;
    if (fallo && !bolCancelado) {
        modVarios::Pitido();
        Aviso(h.picDondeDibujar->window(), strTituloError, strTextoErrorDibujo);
        Reiniciar();
    }
}

QString SacarSilaba(QString& silabas)
{
    const qsizetype p = silabas.indexOf(modSeparador::Separador);
    if (p < 0)
        throw ErrorDibujo("sílaba sin separador");
    const QString silaba = silabas.left(p);
    silabas.remove(0, p + 1);
    return silaba;
}

void DibujarSilaba(QString silaba)
{
    if (silaba.isEmpty())
        return;
    h.picParaMedir->setPicture(CargarGlifo(silaba));
    const float a = h.picParaMedir->Width();
    if (static_cast<float>(lngX + a) > h.picDondeDibujar->Width())
        h.picDondeDibujar->setWidth(lngX + a);
    h.picDondeDibujar->PaintPicture(h.picParaMedir->Picture(), lngX, lngY);
    if (h.chkSubtítulos->checkState() == Qt::Checked)
        EscribirSubtitulo(silaba, Entero32(a / 2 + lngX), Entero32(static_cast<double>(lngY) + 800));
    lngX = Entero32(lngX + a);
    lngY = TopDeLinea(bytLinea);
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
    h.picDondeDibujar->setLeft(-((h.picContenedor->Width() / 14) * h.bdhPicContenedor->value()));
}

void bdvPicContenedor_Change()
{
    h.picDondeDibujar->setTop(-((h.picContenedor->Height() / 12) * h.bdvPicContenedor->value()));
}

}  // namespace modKatakana
