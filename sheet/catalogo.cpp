#include "sheet/catalogo.h"

namespace modKatakana {

GlifoInexistente::GlifoInexistente(const QString& nombre)
    : std::runtime_error(QStringLiteral("No hay glifo para la sílaba \"%1\"").arg(nombre).toStdString())
{ }

namespace {

// Glyph names are capital letters only. Anything else could reach another
// picture: the resource system tidies "X/../KA" into "KA" before looking.
bool EsNombreDeGlifo(const QString& nombre)
{
    if (nombre.isEmpty())
        return false;
    for (const QChar letra : nombre) {
        if (letra < QLatin1Char('A') || letra > QLatin1Char('Z'))
            return false;
    }
    return true;
}

}  // namespace

QImage CargarGlifo(const QString& nombre)
{
    if (!EsNombreDeGlifo(nombre))
        throw GlifoInexistente(nombre);
    const QImage glifo(QStringLiteral(":/glifos/%1.bmp").arg(nombre), "BMP");
    if (glifo.isNull())
        throw GlifoInexistente(nombre);
    return glifo;
}

}  // namespace modKatakana
