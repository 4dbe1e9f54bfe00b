#pragma once
// A picture box: a widget placed in twips that can keep what is drawn on it in a
// persistent picture of its own size, repainting from it like Qt's scribble canvas.
#include "platform/apariencia.h"
#include "platform/plataforma.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <optional>
#include <vector>

class CajaImagen : public modPlataforma::EnTwips<QWidget> {
    Q_OBJECT
public:
    enum class Borde { Ninguno, Simple, Hundido };  // 0, 1 and 2 pixels on each side

    explicit CajaImagen(QWidget* padre = nullptr);

    void setBackColor(quint32 codigo);
    quint32 BackColor() const { return colorFondo; }
    void setForeColor(quint32 codigo);
    void setBorde(Borde b);
    int AnchoBorde() const;
    // Children go here, so that they are clipped inside the border.
    QWidget* Interior() { return interior ? interior : this; }

    // Persistent picture.
    void setAutoRedraw(bool activo);
    // The persistent picture at the box's size (what copy and print take).
    QImage Image() const;
    void Cls();
    void PaintPicture(const QImage& dibujo, double x, double y);
    void Print(const QString& texto);
    double CurrentX = 0, CurrentY = 0;
    double TextWidth(const QString& texto) const;
    double TextHeight(const QString& texto) const;
    // Makes the persistent picture large enough for the box at this outer size, in
    // twips, so that the box can grow to it without the picture being copied; what is
    // drawn stays. A picture that is already large enough is kept as it is.
    void Reservar(float ancho, float alto);
    // The persistent picture's own size in device pixels, what it holds in memory: at
    // least the box's, more when it is kept from a larger sheet.
    QSize TamanoImagen() const { return imagen.size(); }
    // Lets go of what drawing on the picture took: its painter, and its memory when the
    // picture is much larger than the box (what is drawn stays). For the end of a drawing.
    void Liberar();

    // The picture shown; with AutoSize the box takes the picture's size plus its border.
    void setAutoSize(bool activo) { autoSize = activo; }
    void setPicture(const QImage& dibujo);
    const QImage& Picture() const { return dibujoMostrado; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    // A picture box keeps its mouse events: they never reach the window beneath.
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void ajustarImagen();
    void colocarLados();
    void nuevaImagen(QSize fisico, qreal dpr);
    void crearImagen();  // the persistent picture, at the box's size, if it is not made yet
    void recortar(QSize tam);
    void marcar(const QRectF& zona);
    void ponerAtributos();
    QPainter& Pintor();
    void soltarPintor();
    const QFontMetricsF& Metricas() const;

    quint32 colorFondo = modPlataforma::ColorVentana;
    quint32 colorTexto = modPlataforma::ColorTextoVentana;
    Borde borde = Borde::Ninguno;
    QWidget* interior = nullptr;
    // The single border drawn above the children: at a fractional scale a child's last
    // row of pixels can spill over its parent's border.
    QWidget* lados[4] = {};
    bool autoRedraw = false;
    bool autoSize = false;
    QImage imagen;     // may be larger than the box; beyond what `tintaHasta` covers it is background
    QSize tamVisible;  // logical size of the part that belongs to the box
    // For each row of the box, how far from the left edge it was drawn on since it was
    // last cleared: what clearing, cropping and copying the picture have to touch.
    std::vector<int> tintaHasta;
    // One painter for all that is drawn between two changes of the picture, as a plain
    // Qt program paints a sheet: a painter of its own for each glyph and subtitle costs
    // as much as the subtitle.
    QPainter pintor;
    QSize recortePintor;  // the box's size when the painter's clip was set
    QImage dibujoMostrado;
    // The font's metrics, and the width of the text measured last: a subtitle is
    // measured and then written.
    mutable std::optional<QFontMetricsF> metricas;
    mutable QString textoMedido;
    mutable qreal anchoMedido = 0;
};
