#include "resources/recursos.h"

#include <QFile>
#include <QFontDatabase>
#include <QHash>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <iterator>
#include <map>

namespace modRecursos {

namespace {

// The window icon's sizes: what a window manager draws in title bars, task bars and
// switchers, at scale 1 and 2. Larger pictures come from the icon theme the package
// installs; in the window icon every size is decoded and sent to the X server with
// every window, 256 x 256 alone being most of a start's icon work.
constexpr int intLadosIcono[] = {16, 32, 48, 64};

// A picture stored with the program, read in the format it is stored in. Left to
// guess, Qt's reader first loads every image plugin on the system (SVG, JPEG, GIF,
// ICO, with their libraries) to ask whether one of them wants the format.
QImage Leer(const QString& ruta, const char* formato)
{
    QImageReader lector(ruta, formato);
    lector.setAutoDetectImageFormat(false);
    return lector.read();
}

// The window icon, its sizes decoded when a size is first asked for: a QIcon decodes
// every file it is given at once, before the first window shows. A size asked for is
// drawn by a QIcon that holds the one file a QIcon holding all of them would draw it
// from (the smallest at least as large, else the largest), so every pixmap, mode and
// scale is the one that icon gives.
class MotorIcono : public QIconEngine {
public:
    QIconEngine* clone() const override { return new MotorIcono(*this); }
    bool isNull() override { return false; }

    QList<QSize> availableSizes(QIcon::Mode modo, QIcon::State estado) override
    {
        QList<QSize> tamanos;
        if (modo == QIcon::Normal && estado == QIcon::Off)
            for (int lado : intLadosIcono)
                tamanos << QSize(lado, lado);
        return tamanos;
    }

    QSize actualSize(const QSize& tam, QIcon::Mode /*mode*/, QIcon::State /*state*/) override
    {
        const int lado = Lado(tam);
        QSize real(lado, lado);
        if (lado > tam.width() || lado > tam.height())
            real.scale(tam, Qt::KeepAspectRatio);
        return real;
    }

    QPixmap pixmap(const QSize& tam, QIcon::Mode modo, QIcon::State estado) override
    {
        return Icono(tam).pixmap(tam, 1.0, modo, estado);
    }

    QPixmap scaledPixmap(const QSize& tam, QIcon::Mode modo, QIcon::State estado, qreal escala) override
    {
        return Icono(tam).pixmap((QSizeF(tam) / escala).toSize(), escala, modo, estado);
    }

    void paint(QPainter* pintor, const QRect& caja, QIcon::Mode modo, QIcon::State estado) override
    {
        Icono(caja.size() * pintor->device()->devicePixelRatio()).paint(pintor, caja, Qt::AlignCenter, modo, estado);
    }

private:
    // The side of the file a QIcon with all of them would take for a pixmap of this size.
    static int Lado(const QSize& tam)
    {
        const qint64 area = qint64(tam.width()) * tam.height();
        for (int lado : intLadosIcono)
            if (qint64(lado) * lado >= area)
                return lado;
        return intLadosIcono[std::size(intLadosIcono) - 1];
    }

    QIcon& Icono(const QSize& tam)
    {
        const int lado = Lado(tam);
        QIcon& icono = iconos[lado];
        if (icono.isNull())
            icono.addPixmap(QPixmap::fromImage(Leer(QStringLiteral(":/icono/tirobel-%1.png").arg(lado), "PNG")));
        return icono;
    }

    std::map<int, QIcon> iconos;  // by side, decoded when first asked for
};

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
    return Leer(QStringLiteral(":/marcos/") + nombre, "BMP");
}

QCursor CursorMano()
{
    // The hot spot is the tip of the index finger.
    static const QCursor mano(QPixmap::fromImage(Leer(QStringLiteral(":/cursor/mano.png"), "PNG")), 5, 0);
    return mano;
}

QIcon IconoPrograma()
{
    // One engine for every window, so that each size is decoded once.
    static const QIcon icono(new MotorIcono);
    return icono;
}

QImage ImagenIcono() { return Leer(QStringLiteral(":/icono/acerca.bmp"), "BMP"); }

std::optional<QString> FamiliaGuardada(const QString& archivo)
{
    static QHash<QString, std::optional<QString>> familias;
    auto f = familias.find(archivo);
    if (f == familias.end()) {
        std::optional<QString> familia;
        QFile datos(QStringLiteral(":/fuentes/") + archivo);
        if (datos.open(QIODevice::ReadOnly)) {
            const QStringList nombres =
                QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFontFromData(datos.readAll()));
            if (!nombres.isEmpty())
                familia = nombres.first();
        }
        f = familias.insert(archivo, familia);
    }
    return *f;
}

}  // namespace modRecursos
