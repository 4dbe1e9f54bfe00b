#pragma once
// Watches what a drawing paints in a viewport between two glyphs. After the first
// pump (which shows the cleared sheet, all of it new), nothing in the viewport may be
// painted beyond what the glyph just drawn changed: its column, as far down as the
// sheet goes (a sheet that widens shows a new column), or its line, when it starts one.
#include "sheet/modKatakana.h"

#include <QApplication>
#include <QPaintEvent>
#include <QStringList>
#include <QWidget>

class SoloLoNuevo : public QObject {
    Q_OBJECT
public:
    SoloLoNuevo(QWidget* vista, QWidget* hoja) : vista(vista), hoja(hoja) { qApp->installEventFilter(this); }
    ~SoloLoNuevo() override { qApp->removeEventFilter(this); }

    QStringList fuera;  // what was painted beyond that
    int primeros = 0;   // paint events of the first pump

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        auto* w = qobject_cast<QWidget*>(o);
        if (e->type() != QEvent::Paint || !w || !modKatakana::Dibujando() || (w != vista && !vista->isAncestorOf(w)))
            return false;
        const qint32 x = modKatakana::lngX / 15;
        const qint32 y = modKatakana::lngY / 15;  // pixels of the sheet
        if (modKatakana::bytLinea == 0 && modKatakana::lngX <= 960) {
            ++primeros;
            return false;
        }
        const QPoint origen = hoja->mapTo(vista->window(), QPoint(0, 0)) - w->mapTo(vista->window(), QPoint(0, 0));
        const QRegion nuevo =
            (QRegion(x - 64 - 3, -3, 64 + 6, 100000) + QRegion(-3, y - 3, 100000, 73 + 6)).translated(origen);
        const QRegion region = static_cast<QPaintEvent*>(e)->region();
        if (!(region - nuevo).isEmpty()) {
            const QRect r = region.boundingRect().translated(-origen);
            fuera << QStringLiteral("%1 painted (%2, %3) %4 x %5 of the sheet after the glyph ending at %6 on line %7")
                         .arg(QLatin1String(w->metaObject()->className()))
                         .arg(r.x())
                         .arg(r.y())
                         .arg(r.width())
                         .arg(r.height())
                         .arg(x)
                         .arg(modKatakana::bytLinea);
        }
        return false;
    }

private:
    QWidget* vista;
    QWidget* hoja;
};
