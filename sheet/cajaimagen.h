#pragma once
// A picture box: a widget placed in twips that can keep what is drawn on it in a
// persistent picture of its own size, repainting from it like Qt's scribble canvas.
#include "platform/plataforma.h"

#include <QImage>
#include <QWidget>

class CajaImagen : public modPlataforma::EnTwips<QWidget> {
public:
    enum class Borde { Ninguno, Simple, Hundido };  // 0, 1 and 2 pixels on each side

    explicit CajaImagen(QWidget* padre = nullptr);

    void setBackColor(quint32 codigo);
    quint32 BackColor() const { return colorFondo; }
    void setForeColor(quint32 codigo);
    quint32 ForeColor() const { return colorTexto; }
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

    // The picture shown; with AutoSize the box takes the picture's size plus its border.
    void setAutoSize(bool activo) { autoSize = activo; }
    void setPicture(const QImage& dibujo);
    const QImage& Picture() const { return dibujoMostrado; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    // A picture box keeps its mouse events: they never reach the window beneath.
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void ajustarImagen();
    void colocarLados();

    quint32 colorFondo = modPlataforma::ColorVentana;
    quint32 colorTexto = modPlataforma::ColorTextoVentana;
    Borde borde = Borde::Ninguno;
    QWidget* interior = nullptr;
    // The single border drawn above the children: at a fractional scale a child's last
    // row of pixels can spill over its parent's border.
    QWidget* lados[4] = {};
    bool autoRedraw = false;
    bool autoSize = false;
    QImage imagen;     // may be larger than the box: it grows by doubling
    QSize tamVisible;  // logical size of the part that belongs to the box
    QImage dibujoMostrado;
};
