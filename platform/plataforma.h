#pragma once
// The thin layer between the program's units and Qt's: geometry in twips, the program's
// integer widths, and the platform calls every window shares (message boxes, centring,
// event pumping, unloading, the toolkit's translation). The look (colours, fonts,
// style) is apariencia.h's.
#include <QMessageBox>
#include <QString>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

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

// Stored texts break lines with a lone carriage return; Qt shows them with "\n".
QString Lineas(const QString& texto);

// Modal box with the warning icon and a single OK button.
void Aviso(QWidget* padre, const QString& titulo, const QString& texto);
// While set, Aviso hands its warning (the text with its lines as the box shows them) to
// this function instead of bringing up the box; nullptr brings the box back. For what
// drives the program thousands of times and only needs to know what the box would say.
using Avisador = void (*)(QWidget* padre, const QString& titulo, const QString& texto);
void PonerAvisador(Avisador avisador);
// Modal Yes/No question without icon; true for Yes.
bool Pregunta(QWidget* padre, const QString& titulo, const QString& texto);

// Places a window by its outer size across the middle of its screen and a quarter of
// the free height down, the place every window of the program comes back to. A window
// shown before the window manager has framed it is placed again by its outer size once
// that is known. Where the window system places every window itself (Wayland), nothing.
void Centrar(QWidget* ventana);

// Lets the toolkit handle every pending event once.
void ProcesarEventos();

// Deletes a window that has been unloaded, but only once no handler of the program is
// letting events through (a pump or a modal box): the window must outlive any handler
// of its own that is still running below the one that closed it.
void Descargar(QWidget* ventana);

}  // namespace modPlataforma
