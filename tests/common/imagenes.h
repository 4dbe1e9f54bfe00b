#pragma once
// Comparing pictures drawn at different scales, or by different painters.
#include <QColor>
#include <QImage>
#include <algorithm>
#include <cstdlib>

// Each square of escala x escala pixels as its mean colour: a picture drawn at that
// scale comes back to the size of the unscaled one.
inline QImage Reducir(const QImage& imagen, int escala)
{
    const QImage origen = imagen.convertToFormat(QImage::Format_RGB32);
    QImage r(origen.size() / escala, QImage::Format_RGB32);
    const int n = escala * escala;
    for (int y = 0; y < r.height(); ++y)
        for (int x = 0; x < r.width(); ++x) {
            int rojo = 0;
            int verde = 0;
            int azul = 0;
            for (int j = 0; j < escala; ++j)
                for (int i = 0; i < escala; ++i) {
                    const QRgb p = origen.pixel(x * escala + i, y * escala + j);
                    rojo += qRed(p);
                    verde += qGreen(p);
                    azul += qBlue(p);
                }
            r.setPixel(x, y, qRgb((rojo + n / 2) / n, (verde + n / 2) / n, (azul + n / 2) / n));
        }
    return r;
}

// Pixels whose colour differs by more than `umbral` in some channel; all when the sizes differ.
inline qint64 Distintos(const QImage& a, const QImage& b, int umbral)
{
    if (a.size() != b.size())
        return qint64(std::max(a.width() * a.height(), b.width() * b.height()));
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    qint64 n = 0;
    for (int j = 0; j < x.height(); ++j)
        for (int i = 0; i < x.width(); ++i) {
            const QRgb p = x.pixel(i, j);
            const QRgb q = y.pixel(i, j);
            n += std::abs(qRed(p) - qRed(q)) > umbral || std::abs(qGreen(p) - qGreen(q)) > umbral
                 || std::abs(qBlue(p) - qBlue(q)) > umbral;
        }
    return n;
}

// Pixels of the subtitles' colour (&H008E008E&, magenta) in a picture of the sheet.
inline int PixelesDeSubtitulo(const QImage& hoja)
{
    int n = 0;
    for (int y = 0; y < hoja.height(); ++y)
        for (int x = 0; x < hoja.width(); ++x) {
            const QColor c = hoja.pixelColor(x, y);
            n += c.green() < 100 && c.red() > 100 && c.blue() > 100;
        }
    return n;
}
