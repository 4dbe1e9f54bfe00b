// What a screen reader reads, through Qt's accessibility interfaces: the tree of every
// window without the shapes and lines, the drawn buttons as buttons that press as a
// click does (a disabled one beeps), the boxes named after what they are for, and the
// sheet's katakana and romaji, which follow each drawing.
#include "platform/apariencia.h"
#include "tests/common/contestador.h"
#include "tests/common/nombres.h"
#include "transcription/alfabeto.h"
#include "windows/accesibilidad.h"
#include "windows/botones.h"
#include "windows/frmAcerca.h"
#include "windows/frmFonetica.h"
#include "windows/frmImprimir.h"
#include "windows/frmPrincipal.h"
#include "windows/teclado.h"

#include <QAccessible>
#include <QPointer>
#include <QTest>
#include <functional>

using namespace modVarios;

namespace {

// Every object under `raiz`, checking on the way that each child names its parent back.
// NOLINTNEXTLINE(misc-no-recursion): a window's tree is a few levels deep.
QList<QAccessibleInterface*> Arbol(QAccessibleInterface* raiz)
{
    QList<QAccessibleInterface*> todos;
    for (int i = 0; i < raiz->childCount(); ++i) {
        QAccessibleInterface* hijo = raiz->child(i);
        if (!hijo || hijo->parent() != raiz || raiz->indexOfChild(hijo) != i)
            qFatal("broken tree under %s at %d", qPrintable(raiz->text(QAccessible::Name)), i);
        todos << hijo << Arbol(hijo);
    }
    return todos;
}

QAccessibleInterface* Interfaz(QObject* o) { return QAccessible::queryAccessibleInterface(o); }

// The drawn buttons found in a window's tree, by name.
QMap<QString, QAccessibleInterface*> Botones(QWidget* ventana)
{
    QMap<QString, QAccessibleInterface*> botones;
    for (QAccessibleInterface* i : Arbol(Interfaz(ventana)))
        if (i->role() == QAccessible::Button && qobject_cast<Etiqueta*>(i->object()))
            botones.insert(i->text(QAccessible::Name), i);
    return botones;
}

void Pulsar(QAccessibleInterface* boton)
{
    QVERIFY(boton->actionInterface());
    QCOMPARE(boton->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    boton->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// Closes the modal window of class V as soon as it is up, after `mirar` has seen it;
// true if one was.
template <class V>
bool CerrarAlAparecer(const std::function<void()>& accion, const std::function<void(V*)>& mirar = {})
{
    bool visto = false;
    QTimer reloj;
    reloj.setInterval(10);
    QObject::connect(&reloj, &QTimer::timeout, [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (qobject_cast<V*>(w) && w->isVisible() && !visto) {
            visto = true;
            if (mirar)
                mirar(static_cast<V*>(w));
            w->close();
        }
    });
    reloj.start();
    accion();
    return QTest::qWaitFor([&] { return visto && !QApplication::activeModalWidget(); }, 5000);
}

}  // namespace

class PruebaAccesibilidad : public QObject {
    Q_OBJECT

    frmPrincipal* f = nullptr;
    Contestador* contestador = nullptr;

    void Transcribir(const QString& nombre)
    {
        f->txtNombre->setText(nombre);
        QTest::keyClick(f->txtNombre, Qt::Key_Return);
    }

    // Every object of a window's tree is a control of its own, never a part that only draws.
    static void SinDecorados(QWidget* ventana)
    {
        for (QAccessibleInterface* i : Arbol(Interfaz(ventana))) {
            auto* w = qobject_cast<QWidget*>(i->object());
            QVERIFY(w);
            QVERIFY2(!qobject_cast<Forma*>(w) && !qobject_cast<Linea*>(w) && !modTeclado::EsMarcoFoco(w),
                     qPrintable(QStringLiteral("a drawing part in the tree of %1").arg(ventana->windowTitle())));
            // A visible control says what it is (the empty sheet has nothing to say).
            if (!i->state().invisible && w != frmPrincipal::Instancia()->picDondeDibujar)
                QVERIFY2(!i->text(QAccessible::Name).isEmpty(),
                         qPrintable(QStringLiteral("%1 without a name").arg(w->metaObject()->className())));
            QVERIFY(i->role() != QAccessible::Client);
        }
    }

private slots:
    void initTestCase()
    {
        modPlataforma::InstalarAspecto();
        modAccesibilidad::Instalar();  // before any window, as the program's start does
    }

    void init()
    {
        lngPitidos = 0;
        bytBotonPulsado = 0;
        contestador = new Contestador;
        f = new frmPrincipal;
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f));
    }

    void cleanup()
    {
        delete frmFonética::Instancia();
        delete f;
        delete contestador;
    }

    void ventanaPrincipal()
    {
        QAccessibleInterface* ventana = Interfaz(f);
        QCOMPARE(ventana->role(), QAccessible::Window);
        QCOMPARE(ventana->text(QAccessible::Name), f->windowTitle());
        SinDecorados(f);

        QCOMPARE(Interfaz(f->txtNombre)->role(), QAccessible::EditableText);
        QCOMPARE(Interfaz(f->txtNombre)->text(QAccessible::Name), QStringLiteral("Introduce tu nombre y/o apellidos"));
        QAccessibleInterface* vista = Interfaz(f->picContenedor);
        QCOMPARE(vista->text(QAccessible::Name), QStringLiteral("Así se escribe tu nombre en japonés"));
        // The sheet lies right in the viewport, with no unnamed inside between them.
        QCOMPARE(vista->childCount(), 1);
        QCOMPARE(vista->child(0)->object(), f->picDondeDibujar);
        QCOMPARE(Interfaz(f->picDondeDibujar)->role(), QAccessible::Graphic);
        QCOMPARE(Interfaz(f->chkSubtítulos)->text(QAccessible::Name),
                 QStringLiteral("Mostrar subtítulos bajo las sílabas"));
        QVERIFY(Interfaz(f->chkSubtítulos)->state().disabled);
    }

    void botones_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<int>("indice");
        QTest::addColumn<QString>("ayuda");
        QTest::addColumn<bool>("desactivado");  // at start

        for (const DatosBoton& d : DatosBotones(Ventana::Principal))
            QTest::newRow(qPrintable(QString::fromUtf16(d.texto).simplified()))
                << QString::fromUtf16(d.texto).simplified() << d.indice << QString::fromUtf16(d.ayuda)
                << (d.colorFondo == ColorFondoInactivo);
    }

    void botones()
    {
        QFETCH(QString, nombre);
        QFETCH(int, indice);
        QFETCH(QString, ayuda);
        QFETCH(bool, desactivado);
        const QMap<QString, QAccessibleInterface*> botones = Botones(f);
        QCOMPARE(botones.size(), 5);
        QAccessibleInterface* b = botones.value(nombre);
        QVERIFY(b);
        QCOMPARE(b->object(), f->lblBotón.at(indice));
        QCOMPARE(b->text(QAccessible::Description), ayuda);
        QCOMPARE(b->state().disabled, desactivado);
        QVERIFY(!b->state().pressed);
        QCOMPARE(b->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    }

    void pulsarComoUnClic()
    {
        QMap<QString, QAccessibleInterface*> b = Botones(f);
        // Disabled: the press beeps and runs nothing, as a click does.
        Pulsar(b.value("PRONUNCIACIÓN"));
        QTRY_COMPARE(lngPitidos, 1L);
        QVERIFY(!frmFonética::Instancia() || !frmFonética::Instancia()->isVisible());
        Pulsar(b.value("TRANSCRIBIR"));
        QTRY_COMPARE(lngPitidos, 2L);

        // TRANSCRIBIR with a name transcribes; its state follows the look.
        f->txtNombre->setText(QStringLiteral("Juan Carlos"));
        QVERIFY(!b.value("TRANSCRIBIR")->state().disabled);
        Pulsar(b.value("TRANSCRIBIR"));
        QTRY_COMPARE(Interfaz(f->picDondeDibujar)->text(QAccessible::Name), QStringLiteral("ヒュアン・カルロス"));
        QVERIFY(!b.value("PRONUNCIACIÓN")->state().disabled);
        QVERIFY(!EstaHundido(f, 0));
        QCOMPARE(int(bytBotonPulsado), 0);

        // PRONUNCIACIÓN opens its window; its VOLVER closes it.
        Pulsar(b.value("PRONUNCIACIÓN"));
        QTRY_VERIFY(frmFonética::Instancia() && frmFonética::Instancia()->isVisible());
        frmFonética* fonetica = frmFonética::Instancia();
        SinDecorados(fonetica);
        const QMap<QString, QAccessibleInterface*> volver = Botones(fonetica);
        QCOMPARE(volver.keys(), QStringList{"VOLVER"});
        QCOMPARE(volver.first()->text(QAccessible::Description), QStringLiteral("Vuelve a la ventana principal"));
        Pulsar(volver.first());
        QTRY_VERIFY(!fonetica->isVisible());

        // ACERCA DE shows the about window modally.
        QVERIFY(CerrarAlAparecer<frmAcerca>([&] { Pulsar(b.value("ACERCA DE")); }));
        QCOMPARE(lngPitidos, 2L);
    }

    void ventanasSecundarias()
    {
        Transcribir(QStringLiteral("Juan"));
        // The print window: its boxes named after their labels and what they centre.
        bool revisada = false;
        QVERIFY(CerrarAlAparecer<frmImprimir>(
            [&] { Pulsar(Botones(f).value("IMPRIMIR")); },
            [&](frmImprimir* v) {
                QCOMPARE(Interfaz(v)->role(), QAccessible::Dialog);
                SinDecorados(v);
                QCOMPARE(Interfaz(v->txtTop)->text(QAccessible::Name), QStringLiteral("Margen superior"));
                QCOMPARE(Interfaz(v->txtLeft)->text(QAccessible::Name), QStringLiteral("Margen izquierdo"));
                QCOMPARE(Interfaz(v->chkCentrarTop)->text(QAccessible::Name), QStringLiteral("Centrar verticalmente"));
                QCOMPARE(Interfaz(v->chkCentrarLeft)->text(QAccessible::Name),
                         QStringLiteral("Centrar horizontalmente"));
                QCOMPARE(Interfaz(v->chkCentrarTop)->role(), QAccessible::CheckBox);
                QCOMPARE(Botones(v).keys(), (QStringList{"IMPRIMIR", "VOLVER"}));
                revisada = true;
            }));
        QVERIFY(revisada);

        QPointer<frmAcerca> acerca = new frmAcerca(f);
        acerca->show();
        QVERIFY(QTest::qWaitForWindowExposed(acerca));
        SinDecorados(acerca);
        QCOMPARE(Botones(acerca).keys(), QStringList{"VOLVER"});
        Pulsar(Botones(acerca).value("VOLVER"));
        QTRY_VERIFY(!acerca);  // closed and unloaded

        frmFonética::Mostrar();
        frmFonética* fonetica = frmFonética::Instancia();
        QVERIFY(fonetica);
        QAccessibleInterface* marco = Interfaz(fonetica->fraReglas);
        QCOMPARE(marco->role(), QAccessible::Grouping);
        QCOMPARE(marco->text(QAccessible::Name), QStringLiteral("Juan"));
        for (QAccessibleInterface* i : Arbol(marco))
            QVERIFY(i->object() != fonetica->shpFondo);
    }

    void textoDeLaHoja_data() { modNombres::AnadirFilas(modNombres::Filas::Todas); }

    void textoDeLaHoja()
    {
        QFETCH(QString, nombre);
        QFETCH(QString, katakana);
        QFETCH(QString, romaji);
        QAccessibleInterface* hoja = Interfaz(f->picDondeDibujar);
        QVERIFY(hoja->text(QAccessible::Name).isEmpty());  // blank at start
        Transcribir(QStringLiteral("Pedro"));
        QCOMPARE(hoja->text(QAccessible::Name), QStringLiteral("ペドロ"));

        Transcribir(nombre);
        QCOMPARE(hoja->text(QAccessible::Name), katakana);
        QCOMPARE(hoja->text(QAccessible::Description), romaji);
        QAccessibleTextInterface* texto = hoja->textInterface();
        QVERIFY(texto);
        QCOMPARE(texto->characterCount(), int(katakana.size()));
        QCOMPARE(texto->text(0, texto->characterCount()), katakana);
    }
};

QTEST_MAIN(PruebaAccesibilidad)
#include "tst_accesibilidad.moc"
