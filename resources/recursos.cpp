#include "resources/recursos.h"

#include <QFile>
#include <QPixmap>

namespace modRecursos {

namespace {
constexpr int intTamañosIcono[] = {16, 32, 48, 64, 128, 256};
}  // namespace

QString CargarTexto(int numero)
{
    if (numero < 1 || numero > 6)
        return QString();
    QFile archivo(QStringLiteral(":/textos/regla%1.txt").arg(numero));
    if (!archivo.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(archivo.readAll());
}

QImage CargarMarco(const QString& nombre)
{
    // Only the five frame names: anything else must not reach another resource.
    static const QString strPrefijo = QStringLiteral("+PUBLI");
    if (nombre.size() != strPrefijo.size() + 1 || !nombre.startsWith(strPrefijo))
        return QImage();
    const QChar cifra = nombre.back();
    if (cifra < u'0' || cifra > u'4')
        return QImage();
    return QImage(QStringLiteral(":/marcos/") + nombre, "BMP");
}

QCursor CursorMano()
{
    // The hot spot is the tip of the index finger.
    static const QCursor mano(QPixmap(QStringLiteral(":/cursor/mano.png"), "PNG"), 5, 0);
    return mano;
}

QIcon IconoPrograma()
{
    // Decoding six PNGs is most of what a new window costs: do it once.
    static const QIcon icono = [] {
        QIcon i;
        for (int tamaño : intTamañosIcono)
            i.addFile(QStringLiteral(":/icono/tirobel-%1.png").arg(tamaño), QSize(tamaño, tamaño));
        return i;
    }();
    return icono;
}

QImage ImagenIcono() { return QImage(QStringLiteral(":/icono/acerca.bmp"), "BMP"); }

}  // namespace modRecursos
