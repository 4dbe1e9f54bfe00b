#pragma once
// The thin layer between the program's units and Qt's: geometry in twips, colours as
// &H00BBGGRR& numbers, fonts in points at 96 dpi, and the few platform calls
// (beep, message boxes, event pumping) that every window shares.
#include <QColor>
#include <QFont>
#include <QMessageBox>
#include <QPalette>
#include <QString>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

class QPainter;

namespace modPlataforma {

constexpr int TwipsPorPulgada = 1440;
constexpr int TwipsPorPixel = 15;                                   // at 96 dots per inch
constexpr int PixelesPorPulgada = TwipsPorPulgada / TwipsPorPixel;  // a picture's natural size

// Nearest integer, halves to even, as every conversion of the program rounds.
inline double Redondear(double v) { return std::nearbyint(v); }
inline int APixeles(double twips) { return static_cast<int>(Redondear(twips / TwipsPorPixel)); }
inline double ATwips(double pixeles) { return pixeles * TwipsPorPixel; }

// The program's integers are 16 and 32 bits wide (qint16, qint32) and part of its
// behaviour. A value is rounded as above; what does not fit is for each caller to
// decide: Entero gives nothing (the caller fails or refuses), EnteroAcotado holds the
// value at the type's limits.
template <class T>
std::optional<T> Entero(double v)
{
    const double r = Redondear(v);
    if (!(r >= std::numeric_limits<T>::min() && r <= std::numeric_limits<T>::max()))
        return std::nullopt;  // also NaN
    return static_cast<T>(r);
}
template <class T>
T EnteroAcotado(double v)
{
    const double r = Redondear(v);
    if (!(r >= std::numeric_limits<T>::min()))
        return std::numeric_limits<T>::min();  // also NaN
    return r > std::numeric_limits<T>::max() ? std::numeric_limits<T>::max() : static_cast<T>(r);
}

// &H00BBGGRR& gives red, green and blue; &H800000nn& names system colour nn, taken from
// the light palette below whatever the desktop's colours.
QColor Color(quint32 codigo);
constexpr quint32 ColorVentana = 0x80000005;       // window background
constexpr quint32 ColorTextoVentana = 0x80000008;  // window text

// Font sizes are points at 96 dpi, set as pixels so that layouts do not follow the
// screen's dpi: 9.75 pt is 13 px.
QFont Fuente(const QString& familia, double puntos, bool negrita = false, bool subrayada = false);

// The one family a font of `familia` names, of those installed: the family itself, else
// its first stand-in (asked for a family that is missing, Qt sorts every font on the
// system by likeness before it tries the next name). With none installed, the family and
// its stand-ins, for the toolkit to pick from as it can.
QStringList FamiliasElegidas(const QString& familia, const QStringList& instaladas);

// Widget geometry kept in twips as single-precision values; the pixels follow.
template <class Base>
class EnTwips : public Base {
public:
    using Base::Base;
    float Left() const { return l; }
    float Top() const { return t; }
    float Width() const { return w; }
    float Height() const { return h; }
    void setLeft(float v)
    {
        l = v;
        aplicar();
    }
    void setTop(float v)
    {
        t = v;
        aplicar();
    }
    void setWidth(float v)
    {
        w = v;
        aplicar();
    }
    void setHeight(float v)
    {
        h = v;
        aplicar();
    }
    void Move(float left, float top, float width, float height)
    {
        l = left;
        t = top;
        w = width;
        h = height;
        aplicar();
    }

private:
    void aplicar() { this->setGeometry(APixeles(l), APixeles(t), std::max(0, APixeles(w)), std::max(0, APixeles(h))); }
    float l = 0, t = 0, w = 0, h = 0;
};

// Places a plain Qt widget whose twips are never read back.
void Colocar(QWidget* control, double left, double top, double width, double height);

// Background and text colours of a widget, in the program's colour numbers. The text
// colour is the enabled one: a disabled control shows the toolkit's disabled text. A
// check box keeps the toolkit's own square and mark, as its background alone is set.
void PonerColores(QWidget* control, quint32 fondo, quint32 texto, bool opaco);

// The light system colours the windows are designed in: white window background
// (&H80000005&), black window text (&H80000008&) and, for everything the design leaves to
// the toolkit, its classic light palette. Every role of every group is set, so that no
// desktop palette shows through.
const QPalette& PaletaClara();

// A control the design gives no colours (a scroll bar) keeps the toolkit's own rather
// than its window's.
void ColoresDelSistema(QWidget* control);

// The focus mark of the program's own controls: a dotted rectangle along the inside
// of `caja`, in the window text colour.
void DibujarFoco(QPainter& p, const QRect& caja);

// Before the QApplication is made: the toolkit's own dialogs, which follow the
// program's translation and colours, stand in for the desktop's.
void PrepararEscritorio();

// The look of every window whatever the desktop's theme or style: the Fusion style
// (with a focus mark on a focused scroll bar), the toolkit's own font where the design
// sets none, no application style sheet, and PaletaClara; put back whenever a desktop
// theme changes one of them.
void InstalarAspecto();

// Stored texts break lines with a lone carriage return; Qt shows them with "\n".
QString Lineas(const QString& texto);

// Modal box with the warning icon and a single OK button.
void Aviso(QWidget* padre, const QString& titulo, const QString& texto);
// Modal Yes/No question without icon; true for Yes.
bool Pregunta(QWidget* padre, const QString& titulo, const QString& texto);

// Places a window by its outer size across the middle of its screen and a quarter of
// the free height down, the place every window of the program comes back to. A window
// shown before the window manager has framed it is placed again by its outer size once
// that is known.
void Centrar(QWidget* ventana);

// Lets the toolkit handle every pending event once.
void ProcesarEventos();

// Deletes a window that has been unloaded, but only once no handler of the program is
// letting events through (a pump or a modal box): the window must outlive any handler
// of its own that is still running below the one that closed it.
void Descargar(QWidget* ventana);

// Installs QApplication::beep as the sound of the program's beep.
void InstalarPitido();

// Makes the toolkit's own texts (message box buttons, file and print dialogs, the
// text boxes' context menus) Spanish, whatever the user's locale: Qt's qtbase_es
// translation. False when it is not installed.
bool InstalarTraduccion();

}  // namespace modPlataforma
