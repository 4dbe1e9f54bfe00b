#pragma once
// The ink of a caption in rendered pictures, to tell whether every letter of it shows:
// the pixels far from the colour the text is drawn on. Pictures are measured in the
// device's own pixels, so that a scaled screen (QT_SCALE_FACTOR) is measured as it shows.
#include <QImage>
#include <QLabel>
#include <QWidget>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

struct TintaMedida {
    QRect caja;  // box of the inked pixels; empty when there are none
    qint64 pixeles = 0;
};

// Ink inside `zona`: the pixels of `imagen` far from the same pixels of `debajo`, the
// picture without what was drawn over it.
inline TintaMedida Diferencia(const QImage& imagen, const QImage& debajo, const QRect& zona)
{
    const QImage a = imagen.convertToFormat(QImage::Format_RGB32);
    const QImage b = debajo.convertToFormat(QImage::Format_RGB32);
    TintaMedida t;
    int izq = INT_MAX;
    int arr = INT_MAX;
    int der = INT_MIN;
    int aba = INT_MIN;
    const QRect dentro = zona & a.rect() & b.rect();
    for (int y = dentro.top(); y <= dentro.bottom(); ++y)
        for (int x = dentro.left(); x <= dentro.right(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb f = b.pixel(x, y);
            const int lejos =
                std::max({std::abs(qRed(p) - qRed(f)), std::abs(qGreen(p) - qGreen(f)), std::abs(qBlue(p) - qBlue(f))});
            if (lejos <= 24)  // anti-aliased edges count too
                continue;
            ++t.pixeles;
            izq = std::min(izq, x);
            der = std::max(der, x);
            arr = std::min(arr, y);
            aba = std::max(aba, y);
        }
    if (t.pixeles)
        t.caja = QRect(QPoint(izq, arr), QPoint(der, aba));
    return t;
}

// The device pixels wholly inside a rectangle of widget pixels, at `escala` device pixels
// a widget pixel: at a fractional scale the pixels it shares with its neighbours (a
// frame's half-covered edge) are left out.
inline QRect EnDispositivo(const QRect& r, qreal escala)
{
    const int izq = int(std::ceil(r.left() * escala));
    const int arr = int(std::ceil(r.top() * escala));
    const int der = int(std::floor((r.right() + 1) * escala)) - 1;
    const int aba = int(std::floor((r.bottom() + 1) * escala)) - 1;
    return QRect(QPoint(izq, arr), QPoint(der, aba));
}

// A label's caption as it would be drawn with room to spare, where nothing clips it or
// lies over it: its ink in the label's own device pixels (the box may reach beyond the
// label). The label's lines must not wrap; it is drawn on `fondo` with its own caption
// or with `texto`.
inline TintaMedida TintaSinRecortar(const QLabel* lbl, const QColor& fondo, const QString& texto = QString())
{
    constexpr int holgura = 40;  // even: a centred caption moves by whole pixels
    QLabel copia;
    copia.setFont(lbl->font());
    copia.setAlignment(lbl->alignment());
    copia.setFrameStyle(lbl->frameStyle());
    copia.setLineWidth(lbl->lineWidth());
    copia.setIndent(lbl->indent());
    copia.setMargin(lbl->margin());
    copia.setTextFormat(lbl->textFormat());
    QPalette paleta = lbl->palette();
    paleta.setColor(QPalette::Window, fondo);
    copia.setPalette(paleta);
    copia.setAutoFillBackground(true);
    copia.setText(texto.isNull() ? lbl->text() : texto);
    const QSize tam = lbl->size() + QSize(holgura, holgura);
    copia.resize(tam);
    const QImage imagen = copia.grab().toImage();
    const qreal escala = imagen.devicePixelRatio();
    QImage liso(imagen.size(), QImage::Format_RGB32);
    liso.fill(fondo);
    // The copy keeps the label's top; a centred caption has half the room on its left.
    const int dx = (lbl->alignment() & Qt::AlignHCenter) ? holgura / 2 : 0;
    TintaMedida t = Diferencia(imagen, liso, EnDispositivo(copia.contentsRect(), escala));
    t.caja.translate(-qRound(dx * escala), 0);
    return t;
}

// The ink of a label's caption as its window shows it, inside `zona` of the label (in
// the label's pixels): what the window shows there with the caption and without it, in
// the label's device pixels.
inline TintaMedida TintaEnLaVentana(QLabel* lbl, const QRect& zona)
{
    QWidget* ventana = lbl->window();
    const QPoint origen = lbl->mapTo(ventana, QPoint(0, 0));
    const QImage con = ventana->grab().toImage();
    const QString texto = lbl->text();
    lbl->setText(QString());
    const QImage sin = ventana->grab().toImage();
    lbl->setText(texto);
    const qreal escala = con.devicePixelRatio();
    TintaMedida t = Diferencia(con, sin, EnDispositivo(zona.translated(origen), escala));
    t.caja.translate(-qRound(origen.x() * escala), -qRound(origen.y() * escala));
    return t;
}

// The part of a label's contents left in view by `encima`, a control stacked over the
// label's bottom edge (or none).
inline QRect ZonaVisible(const QLabel* lbl, const QWidget* encima = nullptr)
{
    QRect zona = lbl->contentsRect();
    if (encima) {
        const QPoint desde = encima->mapTo(lbl->window(), QPoint(0, 0)) - lbl->mapTo(lbl->window(), QPoint(0, 0));
        const QRect sobre(desde, encima->size());
        if (sobre.intersects(zona))
            zona.setBottom(sobre.top() - 1);
    }
    return zona;
}

// Empty when every letter of a label's caption shows whole in its window, where it is
// drawn on `fondo`: all of its ink lies inside the part of its contents in view and the
// window shows all of it there; with `encima`, the letters also stand on a line a row
// clear of that control's edge, so that their bottoms do not run into it (a descender
// may reach further, while it stays in view). Otherwise what is wrong.
inline QString LetrasOcultas(QLabel* lbl, const QColor& fondo, const QWidget* encima = nullptr)
{
    const TintaMedida entera = TintaSinRecortar(lbl, fondo);
    const QRect zona = ZonaVisible(lbl, encima);
    const TintaMedida vista = TintaEnLaVentana(lbl, zona);
    const QRect dentro = EnDispositivo(zona, lbl->devicePixelRatioF());
    // The bottom of an H is the line the letters stand on.
    const bool holgada = !encima || TintaSinRecortar(lbl, fondo, QStringLiteral("H")).caja.bottom() < dentro.bottom();
    if (entera.pixeles > 0 && dentro.contains(entera.caja) && vista.pixeles == entera.pixeles && holgada)
        return QString();
    const auto texto = [](const QRect& r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    return QStringLiteral("\"%1\": ink at %2 (%3 pixels), in view %4 (%5), shown %6 pixels")
        .arg(lbl->text(), texto(entera.caja))
        .arg(entera.pixeles)
        .arg(texto(dentro),
             encima ? QStringLiteral("standing a row clear of the control below") : QStringLiteral("whole"))
        .arg(vista.pixeles);
}
