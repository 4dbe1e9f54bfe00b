// The main window from the keyboard and the wheel: the tab order with the scroll bars in
// it, the keys that scroll the sheet from a bar, the viewport and the sheet, the wheel
// over the viewport and the sheet, the focus frame; and the editing shortcuts of the name
// box, beside the control keys it refuses.
#include "platform/apariencia.h"
#include "sheet/modKatakana.h"
#include "tests/common/contestador.h"
#include "tests/common/teclas.h"
#include "transcription/alfabeto.h"
#include "windows/botones.h"
#include "windows/frmPrincipal.h"

#include <QClipboard>
#include <QSpontaneKeyEvent>
#include <QTest>

using namespace modVarios;

namespace {

// clazy:excludeall=non-pod-global-static (constant texts from QStringLiteral: nothing is built at start-up)
// Sheets and the bars they need.
// Nine narrow glyphs are 5940 twips: horizontal Max 4; 4 lines: vertical Max 4.
const QString strAmbas = QStringLiteral("Takemuratakemurata Ana Eva Isa");
const QString strVertical = QStringLiteral("Ana Eva Isa Ema");
const QString strHorizontal = QStringLiteral("Takemuratakemurata");
const QString strNinguna = QStringLiteral("Juan");

// Pixels where two pictures of one size differ.
QList<QPoint> Cambios(const QImage& a, const QImage& b)
{
    QList<QPoint> p;
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    for (int j = 0; j < x.height(); ++j)
        for (int i = 0; i < x.width(); ++i)
            if (x.pixel(i, j) != y.pixel(i, j))
                p << QPoint(i, j);
    return p;
}

}  // namespace

class PruebaTeclado : public QObject {
    Q_OBJECT

    frmPrincipal* f = nullptr;
    Contestador* contestador = nullptr;

    void Transcribir(const QString& nombre)
    {
        f->txtNombre->setFocus();
        f->txtNombre->clear();
        QTest::keyClicks(f->txtNombre, nombre);
        QTest::keyClick(f->txtNombre, Qt::Key_Return);
        QVERIFY(contestador->cajas.isEmpty());
    }

    QScrollBar* Barra(const QString& nombre) const
    {
        return nombre == QLatin1String("horizontal") ? f->bdhPicContenedor : f->bdvPicContenedor;
    }

    QWidget* Control(const QString& nombre) const
    {
        if (nombre == QLatin1String("vista"))
            return f->picContenedor;
        if (nombre == QLatin1String("hoja"))
            return f->picDondeDibujar;
        return Barra(nombre);
    }

    // The wheel as the window system gives it, over a point of `w`.
    void Rueda(QWidget* w, QPoint donde, int muescas, Qt::KeyboardModifiers teclas)
    {
        QWheelEvent e(donde, w->mapToGlobal(donde), QPoint(), QPoint(0, -120 * muescas), Qt::NoButton, teclas,
                      Qt::NoScrollPhase, false);
        // Straight to notify, as the window system's events go: sendEvent would make it a
        // program's own event, which does not travel up to the viewport.
        QSpontaneKeyEvent::setSpontaneous(&e);
        qApp->notify(w, &e);
    }

    // The sheet is where its bars say.
    bool HojaSigueALasBarras() const
    {
        const float h = -((f->picContenedor->Width() / 14) * static_cast<float>(f->bdhPicContenedor->value()));
        const float v = -((f->picContenedor->Height() / 12) * static_cast<float>(f->bdvPicContenedor->value()));
        return f->picDondeDibujar->Left() == (f->bdhPicContenedor->isEnabled() ? h : 0.f)
               && f->picDondeDibujar->Top() == (f->bdvPicContenedor->isEnabled() ? v : 0.f);
    }

private slots:
    void initTestCase() { modPlataforma::InstalarAspecto(); }

    void init()
    {
        bytBotonPulsado = 0;
        lngPitidos = 0;
        contestador = new Contestador;
        f = new frmPrincipal;
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        QApplication::setActiveWindow(f);
        QVERIFY(QTest::qWaitForWindowActive(f));
    }

    void cleanup()
    {
        delete f;
        delete contestador;
    }

    void ordenDeTabulacion_data()
    {
        QTest::addColumn<QString>("nombre");  // transcribed first; empty: none
        QTest::addColumn<QStringList>("orden");

        QTest::newRow("at start: bars and check box disabled")
            << "" << QStringList{"txtNombre", "picContenedor", "picDondeDibujar"};
        QTest::newRow("sheet without bars")
            << strNinguna << QStringList{"txtNombre", "picContenedor", "picDondeDibujar", "chkSubtítulos"};
        QTest::newRow("vertical bar only")
            << strVertical
            << QStringList{"txtNombre", "picContenedor", "picDondeDibujar", "bdvPicContenedor", "chkSubtítulos"};
        QTest::newRow("horizontal bar only")
            << strHorizontal
            << QStringList{"txtNombre", "picContenedor", "picDondeDibujar", "bdhPicContenedor", "chkSubtítulos"};
        QTest::newRow("both bars") << strAmbas << QStringList{"txtNombre",        "picContenedor",    "picDondeDibujar",
                                                              "bdhPicContenedor", "bdvPicContenedor", "chkSubtítulos"};
    }

    void ordenDeTabulacion()
    {
        QFETCH(QString, nombre);
        QFETCH(QStringList, orden);
        if (!nombre.isEmpty())
            Transcribir(nombre);
        const QHash<QWidget*, QString> nombres = {
            {f->txtNombre, "txtNombre"},
            {f->picContenedor, "picContenedor"},
            {f->picDondeDibujar, "picDondeDibujar"},
            {f->bdhPicContenedor, "bdhPicContenedor"},
            {f->bdvPicContenedor, "bdvPicContenedor"},
            {f->chkSubtítulos, "chkSubtítulos"},
        };
        f->txtNombre->setFocus(Qt::OtherFocusReason);
        QStringList adelante;
        QStringList atras;
        for (int i = 0; i < orden.size(); ++i) {
            adelante << nombres.value(QApplication::focusWidget(), QStringLiteral("?"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(adelante, orden);
        QCOMPARE(QApplication::focusWidget(), f->txtNombre);  // round again
        for (int i = 0; i < orden.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
            atras.prepend(nombres.value(QApplication::focusWidget(), QStringLiteral("?")));
        }
        QCOMPARE(atras, orden);
        QCOMPARE(lngPitidos, 0L);  // Tab is no refused key
    }

    void teclasQueDesplazan_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QString>("control");  // what has the focus
        QTest::addColumn<int>("tecla");
        QTest::addColumn<QPoint>("desde");  // the bars' values before (horizontal, vertical)
        QTest::addColumn<QPoint>("hasta");

        const QPoint o(0, 0);
        // A focused bar moves along itself, Left and Up back, Right and Down forward.
        QTest::newRow("horizontal bar: Right goes forward")
            << strAmbas << "horizontal" << int(Qt::Key_Right) << o << QPoint(1, 0);
        QTest::newRow("horizontal bar: Left goes back")
            << strAmbas << "horizontal" << int(Qt::Key_Left) << QPoint(2, 3) << QPoint(1, 3);
        QTest::newRow("horizontal bar: Down goes forward")
            << strAmbas << "horizontal" << int(Qt::Key_Down) << o << QPoint(1, 0);
        QTest::newRow("horizontal bar: Page Down, one narrow glyph")
            << strAmbas << "horizontal" << int(Qt::Key_PageDown) << o << QPoint(2, 0);
        QTest::newRow("horizontal bar: Page Up")
            << strAmbas << "horizontal" << int(Qt::Key_PageUp) << QPoint(3, 0) << QPoint(1, 0);
        QTest::newRow("horizontal bar: End") << strAmbas << "horizontal" << int(Qt::Key_End) << o << QPoint(-1, 0);
        QTest::newRow("horizontal bar: Home")
            << strAmbas << "horizontal" << int(Qt::Key_Home) << QPoint(3, 2) << QPoint(0, 2);
        QTest::newRow("vertical bar: Down, a quarter of a line")
            << strAmbas << "vertical" << int(Qt::Key_Down) << o << QPoint(0, 1);
        QTest::newRow("vertical bar: Right goes forward")
            << strAmbas << "vertical" << int(Qt::Key_Right) << o << QPoint(0, 1);
        QTest::newRow("vertical bar: Up") << strAmbas << "vertical" << int(Qt::Key_Up) << QPoint(0, 2) << QPoint(0, 1);
        QTest::newRow("vertical bar: Page Down, one line")
            << strAmbas << "vertical" << int(Qt::Key_PageDown) << o << QPoint(0, 4);
        QTest::newRow("vertical bar: End") << strAmbas << "vertical" << int(Qt::Key_End) << o << QPoint(0, -1);
        // The viewport and the sheet move the bar of each arrow's axis.
        for (const char* control : {"vista", "hoja"}) {
            const QString c = QString::fromLatin1(control);
            const char* const nombre = c == QLatin1String("vista") ? "view" : "sheet";
            QTest::addRow("%s: Right", nombre) << strAmbas << c << int(Qt::Key_Right) << o << QPoint(1, 0);
            QTest::addRow("%s: Left", nombre) << strAmbas << c << int(Qt::Key_Left) << QPoint(2, 2) << QPoint(1, 2);
            QTest::addRow("%s: Down", nombre) << strAmbas << c << int(Qt::Key_Down) << o << QPoint(0, 1);
            QTest::addRow("%s: Up", nombre) << strAmbas << c << int(Qt::Key_Up) << QPoint(2, 2) << QPoint(2, 1);
            QTest::addRow("%s: Page Down, the vertical bar", nombre)
                << strAmbas << c << int(Qt::Key_PageDown) << o << QPoint(0, 4);
            QTest::addRow("%s: Page Up", nombre)
                << strAmbas << c << int(Qt::Key_PageUp) << QPoint(1, 4) << QPoint(1, 0);
            QTest::addRow("%s: End, both at the end", nombre)
                << strAmbas << c << int(Qt::Key_End) << o << QPoint(-1, -1);
            QTest::addRow("%s: Home, both at the start", nombre)
                << strAmbas << c << int(Qt::Key_Home) << QPoint(2, 3) << o;
        }
        QTest::newRow("view, horizontal bar only: Page Down pages it")
            << strHorizontal << "vista" << int(Qt::Key_PageDown) << o << QPoint(2, 0);
        QTest::newRow("view, horizontal bar only: Down moves nothing")
            << strHorizontal << "vista" << int(Qt::Key_Down) << o << o;
        QTest::newRow("view, vertical bar only: Right moves nothing")
            << strVertical << "vista" << int(Qt::Key_Right) << o << o;
        QTest::newRow("view, no bars: End moves nothing") << strNinguna << "vista" << int(Qt::Key_End) << o << o;
    }

    void teclasQueDesplazan()
    {
        QFETCH(QString, nombre);
        QFETCH(QString, control);
        QFETCH(int, tecla);
        QFETCH(QPoint, desde);
        QFETCH(QPoint, hasta);
        Transcribir(nombre);
        QScrollBar* h = f->bdhPicContenedor;
        QScrollBar* v = f->bdvPicContenedor;
        // A disabled bar keeps the value it had; the sheet is then at 0 on its axis.
        const QPoint antes(h->value(), v->value());
        if (h->isEnabled())
            h->setValue(desde.x());
        if (v->isEnabled())
            v->setValue(desde.y());
        QWidget* w = Control(control);
        w->setFocus(Qt::TabFocusReason);
        QVERIFY(w->hasFocus());
        lngPitidos = 0;
        QTest::keyClick(w, Qt::Key(tecla));
        QCOMPARE(h->value(), !h->isEnabled() ? antes.x() : hasta.x() < 0 ? h->maximum() : hasta.x());
        QCOMPARE(v->value(), !v->isEnabled() ? antes.y() : hasta.y() < 0 ? v->maximum() : hasta.y());
        QVERIFY(HojaSigueALasBarras());
        QVERIFY(w->hasFocus());
        QCOMPARE(lngPitidos, 0L);
    }

    void rueda_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QString>("sobre");  // vista: the viewport's blank part; hoja: the sheet
        QTest::addColumn<int>("muescas");    // positive: towards the user (down, or right)
        QTest::addColumn<bool>("mayusculas");
        QTest::addColumn<QPoint>("hasta");

        // A notch moves three small steps, at most a page: the bars' own wheel.
        QTest::newRow("sheet: down") << strAmbas << "hoja" << 1 << false << QPoint(0, 3);
        QTest::newRow("sheet: down two notches, to the end") << strAmbas << "hoja" << 2 << false << QPoint(0, 4);
        QTest::newRow("sheet: with Shift, to the right") << strAmbas << "hoja" << 1 << true << QPoint(2, 0);
        QTest::newRow("view: down") << strVertical << "vista" << 1 << false << QPoint(0, 3);
        QTest::newRow("view: with Shift") << strHorizontal << "vista" << 1 << true << QPoint(2, 0);
        QTest::newRow("view: horizontal bar only, no Shift moves nothing")
            << strHorizontal << "vista" << 1 << false << QPoint(0, 0);
        QTest::newRow("sheet: up from the start") << strAmbas << "hoja" << -1 << false << QPoint(0, 0);
    }

    void rueda()
    {
        QFETCH(QString, nombre);
        QFETCH(QString, sobre);
        QFETCH(int, muescas);
        QFETCH(bool, mayusculas);
        QFETCH(QPoint, hasta);
        Transcribir(nombre);
        QWidget* w =
            sobre == QLatin1String("hoja") ? static_cast<QWidget*>(f->picDondeDibujar) : f->picContenedor->Interior();
        // The blank part of the viewport lies right of a narrow sheet and below a short one.
        const QPoint donde = sobre == QLatin1String("hoja") ? QPoint(10, 10) : QPoint(w->width() - 5, w->height() - 5);
        if (sobre != QLatin1String("hoja"))
            QCOMPARE(w->childAt(donde), nullptr);
        Rueda(w, donde, muescas, mayusculas ? Qt::ShiftModifier : Qt::NoModifier);
        QCOMPARE(QPoint(f->bdhPicContenedor->isEnabled() ? f->bdhPicContenedor->value() : 0,
                        f->bdvPicContenedor->isEnabled() ? f->bdvPicContenedor->value() : 0),
                 hasta);
        QVERIFY(HojaSigueALasBarras());
    }

    void marcoDeFoco_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("nombre");
        QTest::newRow("view") << "vista" << strAmbas;
        QTest::newRow("sheet larger than the view") << "hoja" << strAmbas;
        QTest::newRow("small sheet") << "hoja" << strNinguna;
        QTest::newRow("horizontal bar") << "horizontal" << strAmbas;
    }

    void marcoDeFoco()
    {
        // Focused, a dotted frame shows along the inside of the viewport, or around the
        // sheet's visible part, or on a bar's thumb; nothing else changes, and taking the
        // focus away gives back the window as it was.
        QFETCH(QString, control);
        QFETCH(QString, nombre);
        Transcribir(nombre);
        QWidget* w = Control(control);
        QWidget* vista = control == QLatin1String("horizontal") ? w : static_cast<QWidget*>(f->picContenedor);
        f->txtNombre->setFocus(Qt::TabFocusReason);
        const QImage antes = vista->grab().toImage();
        w->setFocus(Qt::TabFocusReason);
        const QImage conFoco = vista->grab().toImage();
        f->txtNombre->setFocus(Qt::TabFocusReason);
        QCOMPARE(Cambios(antes, vista->grab().toImage()).size(), 0);

        const QList<QPoint> cambios = Cambios(antes, conFoco);
        QVERIFY(!cambios.isEmpty());
        QRect caja;
        for (const QPoint& p : cambios)
            caja |= QRect(p, QSize(1, 1));
        // Every change lies on the frame's four sides.
        for (const QPoint& p : cambios)
            QVERIFY2(p.x() == caja.left() || p.x() == caja.right() || p.y() == caja.top() || p.y() == caja.bottom(),
                     qPrintable(QStringLiteral("%1, %2").arg(p.x()).arg(p.y())));
        const QRect interior = f->picContenedor->contentsRect();
        if (control == QLatin1String("vista")) {
            QCOMPARE(caja, interior);
        } else if (control == QLatin1String("hoja")) {
            const QRect hoja = f->picDondeDibujar->geometry().translated(interior.topLeft()) & interior;
            QCOMPARE(caja, hoja);
        } else {
            QVERIFY(caja.width() > 10 && caja.height() >= 6 && caja.height() < w->height());
        }
    }

    void atajos_data()
    {
        QTest::addColumn<QString>("antes");         // typed into the box
        QTest::addColumn<QPoint>("seleccion");      // start and length selected then; 0, 0: none
        QTest::addColumn<QString>("portapapeles");  // put there by another program
        QTest::addColumn<QStringList>("teclas");
        QTest::addColumn<QString>("despues");
        QTest::addColumn<QString>("seleccionado");
        QTest::addColumn<QString>("copiado");  // the clipboard afterwards
        QTest::addColumn<long>("pitidos");

        const QPoint nada(0, 0);
        const QString sin;  // nothing selected
        const QString cien = QString(95, u'a');
        QTest::newRow("Ctrl+V pastes at the cursor")
            << "Ana " << nada << "María" << QStringList{"Ctrl+V"} << "Ana María" << sin << "María" << 0L;
        QTest::newRow("Shift+Insert pastes")
            << "Ana " << nada << "María" << QStringList{"Shift+Ins"} << "Ana María" << sin << "María" << 0L;
        // A paste goes in whole, as a paste with the mouse does: command 1 judges it.
        QTest::newRow("Ctrl+V pastes what cannot be typed")
            << "Ana" << nada << "-Luz 2" << QStringList{"Ctrl+V"} << "Ana-Luz 2" << sin << "-Luz 2" << 0L;
        QTest::newRow("Ctrl+V of several lines, as it is") << "" << nada << "Ana\nMaría\tJosé" << QStringList{"Ctrl+V"}
                                                           << "Ana\nMaría\tJosé" << sin << "Ana\nMaría\tJosé" << 0L;
        QTest::newRow("Ctrl+V over the selection") << "Juan Pedro" << QPoint(5, 5) << "Carlos" << QStringList{"Ctrl+V"}
                                                   << "Juan Carlos" << sin << "Carlos" << 0L;
        QTest::newRow("Ctrl+V up to the box's 100 characters")
            << cien << nada << "Fernández" << QStringList{"Ctrl+V"} << cien + "Ferná" << sin << "Fernández" << 0L;
        QTest::newRow("Ctrl+V with the clipboard empty")
            << "Ana" << nada << "" << QStringList{"Ctrl+V"} << "Ana" << sin << "" << 0L;
        QTest::newRow("Ctrl+C copies the selection") << "Juan Carlos" << QPoint(0, 4) << "x" << QStringList{"Ctrl+C"}
                                                     << "Juan Carlos" << QStringLiteral("Juan") << "Juan" << 0L;
        QTest::newRow("Ctrl+Insert copies") << "Juan Carlos" << QPoint(0, 4) << "x" << QStringList{"Ctrl+Ins"}
                                            << "Juan Carlos" << QStringLiteral("Juan") << "Juan" << 0L;
        QTest::newRow("Ctrl+X cuts the selection")
            << "Juan Carlos" << QPoint(4, 7) << "x" << QStringList{"Ctrl+X"} << "Juan" << sin << " Carlos" << 0L;
        QTest::newRow("Shift+Delete cuts")
            << "Juan Carlos" << QPoint(4, 7) << "x" << QStringList{"Shift+Del"} << "Juan" << sin << " Carlos" << 0L;
        QTest::newRow("Ctrl+X of everything leaves the box empty")
            << "Juan" << QPoint(0, 4) << "x" << QStringList{"Ctrl+X"} << "" << sin << "Juan" << 0L;
        QTest::newRow("Ctrl+A selects everything") << "Juan Carlos" << nada << "x" << QStringList{"Ctrl+A"}
                                                   << "Juan Carlos" << QStringLiteral("Juan Carlos") << "x" << 0L;
        QTest::newRow("Ctrl+Z undoes what was typed")
            << "Ana" << nada << "x" << QStringList{"Ctrl+Z"} << "" << sin << "x" << 0L;
        QTest::newRow("Ctrl+Z undoes a paste")
            << "Ana" << nada << "Pedro" << QStringList{"Ctrl+V", "Ctrl+Z"} << "Ana" << sin << "Pedro" << 0L;
        QTest::newRow("Ctrl+Shift+Z redoes")
            << "Ana" << nada << "Pedro" << QStringList{"Ctrl+V", "Ctrl+Z", "Ctrl+Shift+Z"} << "AnaPedro" << sin
            << "Pedro" << 0L;
        // Ctrl with any other letter types a control character: refused, beeping.
        QTest::newRow("Ctrl+B is refused")
            << "Ana" << nada << "x" << QStringList{"Ctrl+B"} << "Ana" << sin << "x" << 1L;
        QTest::newRow("Ctrl+K is refused")
            << "Ana" << nada << "x" << QStringList{"Home", "Ctrl+K"} << "Ana" << sin << "x" << 1L;
        QTest::newRow("Ctrl+Shift+V is no paste")
            << "Ana" << nada << "Pedro" << QStringList{"Ctrl+Shift+V"} << "Ana" << sin << "Pedro" << 1L;
        QTest::newRow("Escape is refused") << "Ana" << nada << "x" << QStringList{"Esc"} << "Ana" << sin << "x" << 1L;
    }

    // The shortcuts work in the name box as in any text box, and as the X server sends
    // them: Ctrl with a letter also carries its control character, which every other
    // Ctrl+letter still types and the box refuses.
    void atajos()
    {
        QFETCH(QString, antes);
        QFETCH(QPoint, seleccion);
        QFETCH(QString, portapapeles);
        QFETCH(QStringList, teclas);
        QFETCH(QString, despues);
        QFETCH(QString, seleccionado);
        QFETCH(QString, copiado);
        QFETCH(long, pitidos);
        QClipboard* clip = QGuiApplication::clipboard();
        // What a plain text box does with the same keys.
        QLineEdit llano;
        llano.setMaxLength(f->txtNombre->maxLength());
        llano.show();
        QVERIFY(QTest::qWaitForWindowActive(&llano));
        const auto pulsar = [&](QLineEdit* caja) {
            caja->setFocus();
            for (QChar c : std::as_const(antes))
                QTest::sendKeyEvent(QTest::Click, caja, Qt::Key_unknown, QString(c), Qt::NoModifier);
            if (seleccion.y())
                caja->setSelection(seleccion.x(), seleccion.y());
            clip->setText(portapapeles);
            lngPitidos = 0;
            PulsarTeclas(caja, teclas);
        };
        pulsar(&llano);
        const QString textoLlano = llano.text();
        const QString copiadoLlano = clip->text();
        llano.hide();
        QApplication::setActiveWindow(f);
        QVERIFY(QTest::qWaitForWindowActive(f));

        pulsar(f->txtNombre);
        QCOMPARE(f->txtNombre->text(), despues);
        QCOMPARE(f->txtNombre->selectedText(), seleccionado);
        QCOMPARE(clip->text(), copiado);
        QCOMPARE(lngPitidos, pitidos);
        QCOMPARE(f->txtNombre->text(), textoLlano);
        QCOMPARE(clip->text(), copiadoLlano);
        // Button 0 follows the box, as after any change of its text.
        QCOMPARE(EstaDesactivado(f, 0), despues.trimmed().isEmpty());
    }
};

QTEST_MAIN(PruebaTeclado)
#include "tst_teclado.moc"
