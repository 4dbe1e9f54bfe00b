#pragma once
// An outline as the few commands of an SVG path (M, L and C, absolute coordinates to the
// hundredth of a pixel), as both generators write them.
#include <QPainterPath>
#include <QString>

// A coordinate to the hundredth of a pixel, without trailing zeros, and 0 never signed.
inline QString NumeroSvg(qreal v)
{
    QString texto = QString::number(v, 'f', 2);
    while (texto.endsWith(u'0'))
        texto.chop(1);
    if (texto.endsWith(u'.'))
        texto.chop(1);
    return texto == QLatin1String("-0") ? QStringLiteral("0") : texto;
}

inline QString RutaSvg(const QPainterPath& trazo)
{
    QString d;
    for (int i = 0; i < trazo.elementCount(); ++i) {
        const QPainterPath::Element e = trazo.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            d += u'M';
            break;
        case QPainterPath::LineToElement:
            d += u'L';
            break;
        case QPainterPath::CurveToElement:
            d += u'C';
            break;
        case QPainterPath::CurveToDataElement:
            d += u' ';
            break;
        }
        d += NumeroSvg(e.x) + u' ' + NumeroSvg(e.y);
    }
    return d;
}
