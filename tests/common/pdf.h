#pragma once
// Reads a PDF file back with poppler's own tools: the pictures it holds, decoded, and
// how each is stored.
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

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
    int izq = gris.width(), arr = gris.height(), der = -1, aba = -1;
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
