#include "windows/reglas.h"
#include "platform/plataforma.h"
#include "resources/recursos.h"
#include "windows/frmFonetica.h"

#include <QFontMetricsF>
#include <cmath>

using namespace modPlataforma;

namespace modVarios {

namespace {

// clazy:excludeall=non-pod-global-static (constant texts, read from this file only)
const QString Retorno = QStringLiteral("\r");
const QString Sangria = QString(10, u' ');

// Only the first H counts: one that belongs to SH or CH is not the aspirated h.
bool HayHAspirada(const QString& texto)
{
    const qsizetype pos = texto.indexOf(u'H');
    if (pos < 0)
        return false;
    if (pos == 0)
        return true;
    const QChar antes = texto.at(pos - 1);
    return antes != u'S' && antes != u'C';
}

}  // namespace

Reglas ElegirReglas(const QString& texto)
{
    Reglas r = {};
    r[1] = true;
    r[2] = texto.contains(QStringLiteral("GE")) || texto.contains(QStringLiteral("GI"));
    r[3] = HayHAspirada(texto);
    r[4] = texto.contains(u'J');
    r[5] = texto.contains(QStringLiteral("NY"));
    r[6] = texto.contains(u'R');
    return r;
}

double AnchoTexto(const QFont& fuente, const QString& texto)
{
    return ATwips(QFontMetricsF(fuente).horizontalAdvance(texto));
}

double AltoTexto(const QFont& fuente, const QString& texto)
{
    // An empty text is one line high, as is any text without line breaks.
    const qsizetype lineas = texto.count(u'\r') + 1;
    return ATwips(QFontMetricsF(fuente).height() * static_cast<double>(lineas));
}

quint8 LineasDeRegla(double anchoTexto, double anchoEtiqueta)
{
    if (!(anchoTexto > 0))
        return 0;
    const double lineas = anchoEtiqueta > 0 ? std::ceil(anchoTexto / anchoEtiqueta) : 255;
    return lineas >= 255 ? 255 : static_cast<quint8>(lineas);
}

qint16 Sumar16(qint16 a, double b) { return EnteroAcotado<qint16>(a + b); }

void MostrarReglas(const QString& texto)
{
    frmFonética* v = frmFonética::Cargar();
    const Reglas bolReglas = ElegirReglas(texto);

    const QFont fuente = v->font();
    const double h0 = AltoTexto(fuente, QString());
    const double h1 = AltoTexto(fuente, QStringLiteral("Altura de la línea"));
    QString reglas;
    qint16 alto = 0;
    for (int n = 1; n <= 6; ++n) {
        if (!bolReglas[n])
            continue;
        const QString regla = modRecursos::CargarTexto(n);
        // Word wrapping and the indent are left out of the count on purpose.
        const quint8 lineas = LineasDeRegla(AnchoTexto(fuente, regla), v->lblReglas->Width());
        alto = Sumar16(alto, h0 + lineas * h1);
        reglas += Retorno + Sangria + regla + Retorno;
    }
    const qint16 g = Sumar16(alto, h0);

    // The toolkit sizes the client area: 2160 is the outer 2490 less title bar and borders.
    v->lblReglas->setCaption(reglas, Lineas(reglas));
    v->setFixedSize(v->width(), APixeles(Sumar16(g, 2160)));
    v->fraReglas->setHeight(Sumar16(g, 600));
    v->lblReglas->setHeight(g);
    v->shpFondo->setHeight(g);
    Linea* top = v->lneTopBotón.at(5);
    top->setPuntos(top->X1(), Sumar16(g, 1665), top->X2(), Sumar16(g, 1665));
    Linea* esq = v->lneEsqBotón.at(5);
    esq->setPuntos(esq->X1(), Sumar16(g, 1705), esq->X2(), Sumar16(g, 1665));
    Linea* izq = v->lneIzqBotón.at(5);
    izq->setPuntos(izq->X1(), Sumar16(g, 1705), izq->X2(), Sumar16(g, 1985));
    v->shpBotón.at(5)->setTop(Sumar16(g, 1665));
    v->lblBotón.at(5)->setTop(Sumar16(g, 1755));
}

}  // namespace modVarios
