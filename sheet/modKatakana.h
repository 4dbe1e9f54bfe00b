#pragma once
// Draws a syllable string as katakana pictures on the sheet of the main window, keeps
// the record of the sheet in view, and scrolls that sheet inside its viewport.
#include "sheet/cajaimagen.h"
#include "sheet/lamina.h"

#include <QCheckBox>
#include <QObject>
#include <QScrollBar>
#include <QString>
#include <stdexcept>

namespace modKatakana {

// Where the next glyph goes.
extern qint32 lngX;
extern qint32 lngY;
extern quint8 bytLinea;

// The controls of the main window that the sheet works on.
struct Hoja {
    CajaImagen* picDondeDibujar = nullptr;  // the sheet
    CajaImagen* picContenedor = nullptr;    // its viewport
    CajaImagen* picParaMedir = nullptr;     // sizes itself to a glyph: the glyph's advance
    QScrollBar* bdhPicContenedor = nullptr;
    QScrollBar* bdvPicContenedor = nullptr;
    QCheckBox* chkSubtítulos = nullptr;
    void (*ActivarBotones)(bool) = nullptr;
};
// Binds the sheet to its controls and wires the scroll bars' Change handlers.
void Enlazar(const Hoja& controles);

// Any failure while drawing: a syllable without glyph, a malformed string, an overflow.
class ErrorDibujo : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline const QString strTextoErrorDibujo =
    QStringLiteral("Ha ocurrido un error.\rRevisa si tu nombre está bien escrito\r"
                   "En el caso de ser extranjero, éste debe respetar la fonética española.");
inline const QString strTituloError = QStringLiteral("Error al transcribir");

void DibujarNombre(const QString& silabas);
QString SacarSilaba(QString& silabas);
void DibujarSilaba(const modLamina::GlifoColocado& glifo);
void EscribirSubtitulo(const QString& texto, qint32 x, qint32 y);
void Reiniciar();
void AjustarBarras();
void bdhPicContenedor_Change();
void bdvPicContenedor_Change();

// A drawing is under way (it pumps events between glyphs).
bool Dibujando();
// Stops the drawing under way after its current glyph, without a message.
void CancelarDibujo();
// The drawing under way has been stopped (by a reset) and is only waiting to return.
bool DibujoCancelado();

// What the sheet in view shows: the name as it was typed and the layout its drawing
// followed (its syllables, the subtitles flag, the places of its glyphs and subtitles,
// its size). Every reader of the sheet (clipboard, menu, screen reader, print window,
// printed page, files) reads this record, not the canvas.
struct HojaDibujada {
    QString nombre;
    modLamina::Lamina lamina;
};
// The record, kept when a drawing runs to its end; nothing before the first drawing,
// while one runs, after one that failed or was stopped, and after a reset.
const HojaDibujada* HojaEnVista();

// Tells when the record comes or goes.
class AvisoHoja : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
signals:
    void Cambiada();
};
AvisoHoja* Avisador();

}  // namespace modKatakana
