#pragma once
// Reads a PDF file back with poppler's own tools: the pictures it holds, decoded, and
// how each is stored; the page rendered, and where the sheet lies on it.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <iterator>

// What a program printed; empty when it failed or took over a minute.
inline QString Ejecutar(const QString& programa, const QStringList& argumentos)
{
    QProcess p;
    p.start(programa, argumentos);
    return p.waitForFinished(60000) && p.exitCode() == 0 ? QString::fromLocal8Bit(p.readAllStandardOutput())
                                                         : QString();
}

inline bool HayPoppler()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdfimages")).isEmpty()
           && !QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty()
           && !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty();
}

// The number of pages pdfinfo counts in a document; -1 when it cannot read it.
inline int PaginasPdf(const QString& pdf)
{
    static const QRegularExpression paginas(QStringLiteral("^Pages:\\s+(\\d+)$"), QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = paginas.match(Ejecutar(QStringLiteral("pdfinfo"), {pdf}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

struct ImagenPdf {
    QString tipo;          // "image", or "smask" for the transparency of the one before
    QString codificacion;  // "image" (stored whole, maybe deflated), "jpeg", "jpx", ...
    QImage imagen;         // as decoded
};

// Every picture of the document, in order, each decoded into `carpeta`.
inline QList<ImagenPdf> ImagenesPdf(const QString& pdf, const QString& carpeta)
{
    QList<ImagenPdf> imagenes;
    const QStringList filas = Ejecutar(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf})
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QString prefijo = QDir(carpeta).filePath(QStringLiteral("imagen"));
    Ejecutar(QStringLiteral("pdfimages"), {QStringLiteral("-png"), pdf, prefijo});
    static const QRegularExpression blancos(QStringLiteral("\\s+"));
    // Two heading lines, then: page num type width height color comp bpc enc ...
    for (qsizetype k = 2; k < filas.size(); ++k) {
        const QStringList c = filas[k].split(blancos, Qt::SkipEmptyParts);
        if (c.size() < 9)
            continue;
        const QString png = QStringLiteral("%1-%2.png").arg(prefijo).arg(k - 2, 3, 10, QLatin1Char('0'));
        imagenes.append({c[2], c[8], QImage(png)});
    }
    return imagenes;
}

// A picture as its red, green and blue bytes, for exact comparisons.
inline QImage EnRgb(const QImage& imagen) { return imagen.convertToFormat(QImage::Format_RGB888); }

// Box of the pixels darker than mid grey; empty when there are none.
inline QRect Tinta(const QImage& gris)
{
    int izq = gris.width();
    int arr = gris.height();
    int der = -1;
    int aba = -1;
    for (int y = 0; y < gris.height(); ++y) {
        const uchar* fila = gris.constScanLine(y);
        for (int x = 0; x < gris.width(); ++x)
            if (fila[x] < 128) {
                izq = std::min(izq, x);
                der = std::max(der, x);
                arr = std::min(arr, y);
                aba = std::max(aba, y);
            }
    }
    return der < 0 ? QRect() : QRect(QPoint(izq, arr), QPoint(der, aba));
}

// The page rendered by poppler at `ppp` dots per inch, in grey; null when it failed.
inline QImage PaginaPdfEnGris(const QString& pdf, int ppp, const QString& carpeta)
{
    const QString prefijo = QDir(carpeta).filePath(QStringLiteral("pagina"));
    QFile::remove(prefijo + QStringLiteral(".png"));
    Ejecutar(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(ppp), QStringLiteral("-png"),
                                          QStringLiteral("-singlefile"), pdf, prefijo});
    return QImage(prefijo + QStringLiteral(".png")).convertToFormat(QImage::Format_Grayscale8);
}

// Where the sheet lies on a page rendered at `ppp` dots per inch, against where it
// should: the page's ink box and the canvas's own ink box put at (izquierdo, superior)
// mm from the paper's edge at the sheet's natural size (96 pixels to the inch), each
// edge in mm. Measured on the ink, so that it holds however the sheet is drawn there.
struct SitioEnPagina {
    double medido[4] = {0, 0, 0, 0};  // left, top, right, bottom
    double esperado[4] = {0, 0, 0, 0};
    bool tinta = false;
    double Peor() const
    {
        double peor = tinta ? 0 : 1e9;
        for (int i = 0; i < 4; ++i)
            peor = std::max(peor, std::abs(medido[i] - esperado[i]));
        return peor;
    }
    QString Texto() const
    {
        return QStringLiteral("ink at %1, %2 to %3, %4 mm; expected %5, %6 to %7, %8 mm")
            .arg(medido[0])
            .arg(medido[1])
            .arg(medido[2])
            .arg(medido[3])
            .arg(esperado[0])
            .arg(esperado[1])
            .arg(esperado[2])
            .arg(esperado[3]);
    }
};

inline SitioEnPagina Sitio(const QImage& pagina, int ppp, const QImage& lienzo, double izquierdo, double superior)
{
    SitioEnPagina s;
    const QRect enPagina = Tinta(pagina.convertToFormat(QImage::Format_Grayscale8));
    const QRect enLienzo = Tinta(lienzo.convertToFormat(QImage::Format_Grayscale8));
    s.tinta = !enPagina.isEmpty() && !enLienzo.isEmpty();
    const double mmPagina = 25.4 / ppp;
    const double mmLienzo = 25.4 / 96;
    const double medido[4] = {enPagina.left() * mmPagina, enPagina.top() * mmPagina, (enPagina.right() + 1) * mmPagina,
                              (enPagina.bottom() + 1) * mmPagina};
    const double esperado[4] = {izquierdo + enLienzo.left() * mmLienzo, superior + enLienzo.top() * mmLienzo,
                                izquierdo + (enLienzo.right() + 1) * mmLienzo,
                                superior + (enLienzo.bottom() + 1) * mmLienzo};
    std::copy(std::begin(medido), std::end(medido), s.medido);
    std::copy(std::begin(esperado), std::end(esperado), s.esperado);
    return s;
}

// How the page agrees with the canvas, pixel by pixel: the mean grey difference between
// each canvas pixel and the page's dots over that pixel's square, with the sheet at
// (izquierdo, superior) mm, and moved by (dx, dy) canvas pixels. One pixel off makes it
// several times larger than in place.
inline double Diferencia(const QImage& pagina, int ppp, const QImage& lienzo, double izquierdo, double superior,
                         int dx = 0, int dy = 0)
{
    const QImage gris = pagina.convertToFormat(QImage::Format_Grayscale8);
    const QImage hoja = lienzo.convertToFormat(QImage::Format_Grayscale8);
    const double puntosPorPixel = ppp / 96.0;
    double suma = 0;
    for (int y = 0; y < hoja.height(); ++y)
        for (int x = 0; x < hoja.width(); ++x) {
            const double x0 = (izquierdo / 25.4) * ppp + (x + dx) * puntosPorPixel;
            const double y0 = (superior / 25.4) * ppp + (y + dy) * puntosPorPixel;
            int total = 0;
            int n = 0;
            for (int py = int(std::ceil(y0)); py < y0 + puntosPorPixel; ++py)
                for (int px = int(std::ceil(x0)); px < x0 + puntosPorPixel; ++px, ++n)
                    total += gris.valid(px, py) ? gris.constScanLine(py)[px] : 255;
            suma += std::abs((n ? double(total) / n : 255.0) - hoja.constScanLine(y)[x]);
        }
    return suma / (hoja.width() * hoja.height());
}
