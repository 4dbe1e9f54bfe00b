#include "sheet/modKatakana.h"
#include "sheet/catalogo.h"
#include "transcription/alfabeto.h"
#include "transcription/modSeparador.h"

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

using namespace modPlataforma;

namespace modKatakana {

qint32 lngX = 0;
qint32 lngY = 0;
quint8 bytLinea = 0;

namespace {

Hoja h;
bool bolDibujando = false;
bool bolCancelado = false;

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

// Top of a line: the product is 16-bit, so line 30 (32850 twips) cannot be drawn.
qint32 TopDeLinea(quint8 linea) { return Entero16(static_cast<qint32>(linea) * AlturaLinea); }

// clazy:excludeall=non-pod-global-static (the module's own state, for the whole run)
// The glyphs of the drawing under way, loaded in the order it draws them, and the next
// one it takes: the drawing loads each glyph once, before it starts, to learn the size
// of the sheet.
std::vector<std::pair<QString, QImage>> glifosPrevistos;
size_t siguienteGlifo = 0;

// Loads the glyphs of a syllable string in the order they are drawn, up to where the
// drawing would fail, and gives the canvas it ends with, in twips: the advances come
// from the glyphs, the lines from the blanks.
QSizeF PreverHoja(const QString& silabas)
{
    const int borde = 2 * h.picParaMedir->AnchoBorde();
    qint64 x = 0;
    qint64 ancho = 0;  // pixels
    int lineas = 1;
    glifosPrevistos.clear();
    siguienteGlifo = 0;
    for (QStringView resto(silabas); !resto.isEmpty();) {
        const qsizetype p = resto.indexOf(modSeparador::Separador);
        if (p < 0)
            break;
        const QString silaba = resto.left(p).toString();
        resto = resto.mid(p + 1);
        if (silaba == QLatin1String(" ")) {
            if (lineas * AlturaLinea > std::numeric_limits<qint16>::max())
                break;
            ++lineas;
            x = 0;
        } else if (!silaba.isEmpty()) {
            try {
                glifosPrevistos.emplace_back(silaba, CargarGlifo(silaba));
            } catch (const std::exception&) {
                break;
            }
            x += glifosPrevistos.back().second.width() + borde;
            ancho = std::max(ancho, x);
        }
    }
    return QSizeF(ATwips(double(ancho)), double(lineas) * AlturaLinea);
}

// The glyph of the syllable the drawing draws now.
QImage Glifo(const QString& silaba)
{
    if (siguienteGlifo < glifosPrevistos.size() && glifosPrevistos[siguienteGlifo].first == silaba)
        return std::move(glifosPrevistos[siguienteGlifo++].second);
    return CargarGlifo(silaba);
}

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
        const QSizeF hoja = PreverHoja(silabas);
        h.picDondeDibujar->Reservar(float(hoja.width()), float(hoja.height()));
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
    glifosPrevistos.clear();
    if (fallo && !bolCancelado) {
        modVarios::Pitido();
        Aviso(h.picDondeDibujar->window(), strTituloError, strTextoErrorDibujo);
        Reiniciar();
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

void DibujarSilaba(const QString& silaba)
{
    if (silaba.isEmpty())
        return;
    h.picParaMedir->setPicture(Glifo(silaba));
    const float a = h.picParaMedir->Width();
    if (static_cast<float>(lngX) + a > h.picDondeDibujar->Width())
        h.picDondeDibujar->setWidth(static_cast<float>(lngX) + a);
    // On a dense screen the glyph is painted at the screen's own resolution, in the same box.
    const qreal escala = h.picDondeDibujar->devicePixelRatioF();
    h.picDondeDibujar->PaintPicture(escala > 1 ? CargarGlifoNitido(silaba, escala) : h.picParaMedir->Picture(), lngX,
                                    lngY);
    if (h.chkSubtítulos->checkState() == Qt::Checked)
        EscribirSubtitulo(silaba, Entero32(a / 2 + static_cast<float>(lngX)),
                          Entero32(static_cast<double>(lngY) + 800));
    lngX = Entero32(static_cast<float>(lngX) + a);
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
    h.picDondeDibujar->setLeft(-((h.picContenedor->Width() / 14) * static_cast<float>(h.bdhPicContenedor->value())));
}

void bdvPicContenedor_Change()
{
    h.picDondeDibujar->setTop(-((h.picContenedor->Height() / 12) * static_cast<float>(h.bdvPicContenedor->value())));
}

}  // namespace modKatakana
