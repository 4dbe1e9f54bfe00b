// Qt's own texts in Spanish, with the translation installed as the program's start
// installs it: the buttons of the question and warning boxes, the save dialog offered
// when there is no printer (with its replace question), and the name box's right-click
// menu, each read off the real widget while it is up.
#include "platform/aspecto.h"
#include "platform/plataforma.h"
#include "windows/frmPrincipal.h"
#include "windows/impresion.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <functional>

namespace {

// A widget's text as the user reads it: without the shortcut marks.
QString Leido(QString texto) { return texto.remove(u'&'); }

QStringList Botones(const QList<QAbstractButton*>& botones)
{
    QStringList textos;
    for (const QAbstractButton* b : botones)
        if (b->isVisible())
            textos << Leido(b->text());
    return textos;
}

// Runs `paso` on every modal window or popup that comes up while `accion` runs; `paso`
// gets the window and closes it (or leaves it, for a later call). Returns once no popup
// is left.
void Mientras(const std::function<void()>& accion, const std::function<void(QWidget*)>& paso)
{
    QTimer reloj;
    reloj.setInterval(10);
    QObject::connect(&reloj, &QTimer::timeout, &reloj, [&] {
        QWidget* w = QApplication::activePopupWidget();
        if (!w)
            w = QApplication::activeModalWidget();
        if (w && w->isVisible())
            paso(w);
    });
    reloj.start();
    accion();
    // A popup menu does not block: it is still up when `accion` returns.
    QVERIFY(QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }, 5000));
}

}  // namespace

class PruebaTraduccion : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        modPlataforma::InstalarAspecto();
        QVERIFY2(modPlataforma::InstalarTraduccion(),
                 "Qt's Spanish translation is missing: install the Debian package qt6-translations-l10n");
    }

    void cajasDeMensaje()
    {
        QStringList pregunta;
        QStringList aviso;
        Mientras([] { modPlataforma::Pregunta(nullptr, QStringLiteral("Tirobel"), QStringLiteral("¿Seguir?")); },
                 [&](QWidget* w) {
                     auto* caja = qobject_cast<QMessageBox*>(w);
                     QVERIFY(caja);
                     pregunta = Botones(caja->buttons());
                     caja->button(QMessageBox::No)->click();
                 });
        Mientras([] { modPlataforma::Aviso(nullptr, QStringLiteral("Error al transcribir"), QStringLiteral("Mal.")); },
                 [&](QWidget* w) {
                     auto* caja = qobject_cast<QMessageBox*>(w);
                     QVERIFY(caja);
                     aviso = Botones(caja->buttons());
                     caja->button(QMessageBox::Ok)->click();
                 });
        pregunta.sort();
        QCOMPARE(pregunta, (QStringList{"No", "Sí"}));
        QCOMPARE(aviso, QStringList{"Aceptar"});
    }

    // NOLINTNEXTLINE(readability-function-cognitive-complexity): the dialogs answered in turn
    void guardarSinImpresora()
    {
        // No printer: the program offers to keep the page as a PDF file, in the toolkit's
        // own save dialog; an existing file name brings the replace question.
        QTemporaryDir carpeta;
        const QString existente = carpeta.filePath(QStringLiteral("hoja.pdf"));
        QFile f(existente);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write("%PDF-") == 5);
        f.close();

        frmPrincipal principal;
        principal.show();
        QVERIFY(QTest::qWaitForWindowExposed(&principal));
        principal.txtNombre->setText(QStringLiteral("Juan"));
        principal.Transcribir();
        modVarios::EstablecerImpresora([] { return std::unique_ptr<QPrinter>(); });

        int paso = 0;
        QStringList ofrecer;
        QStringList dialogo;
        QStringList ayudas;
        QStringList reemplazar;
        QString etiquetas;
        QString textoReemplazar;
        Mientras([] { modVarios::ImprimirImagen(1, 1); },
                 [&](QWidget* w) {
                     if (auto* caja = qobject_cast<QMessageBox*>(w)) {
                         if (paso == 0) {  // save as PDF?
                             ofrecer = Botones(caja->buttons());
                             caja->button(QMessageBox::Yes)->click();
                         } else {  // replace it?
                             reemplazar = Botones(caja->buttons());
                             textoReemplazar = caja->text();
                             caja->button(QMessageBox::No)->click();
                         }
                         ++paso;
                     } else if (auto* d = qobject_cast<QFileDialog*>(w)) {
                         QVERIFY(d->findChild<QDialogButtonBox*>());  // the toolkit's own, not the desktop's
                         if (paso == 1) {
                             dialogo = Botones(d->findChild<QDialogButtonBox*>()->buttons());
                             for (const char* nombre : {"lookInLabel", "fileNameLabel", "fileTypeLabel"})
                                 etiquetas += Leido(d->findChild<QLabel*>(QString::fromLatin1(nombre))->text()) + u'|';
                             for (const QToolButton* b : d->findChildren<QToolButton*>())
                                 if (b->isVisible() && !b->toolTip().isEmpty())
                                     ayudas << b->toolTip();
                             d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(existente);
                             QMetaObject::invokeMethod(d, "accept", Qt::QueuedConnection);
                             ++paso;
                         } else if (paso == 3) {
                             d->reject();
                             ++paso;
                         }
                     }
                 });
        modVarios::EstablecerImpresora({});
        QCOMPARE(paso, 4);
        ofrecer.sort();
        QCOMPARE(ofrecer, (QStringList{"No", "Sí"}));
        dialogo.sort();
        QCOMPARE(dialogo, (QStringList{"Cancelar", "Guardar"}));
        QCOMPARE(etiquetas, QStringLiteral("Ver en:|Nombre de fichero:|Ficheros de tipo:|"));
        // The tool buttons (back, forward, parent folder, new folder, the two views).
        QVERIFY(ayudas.size() >= 5);
        for (const char* ayuda :
             {"Back", "Forward", "Parent Directory", "Create New Folder", "List View", "Detail View"})
            QVERIFY2(!ayudas.contains(QString::fromLatin1(ayuda)), qPrintable(ayudas.join(u',')));
        QVERIFY2(textoReemplazar.contains(QStringLiteral("ya existe.\n¿Desea reemplazarlo?")),
                 qPrintable(textoReemplazar));
        reemplazar.sort();
        QCOMPARE(reemplazar, (QStringList{"No", "Sí"}));
        QCOMPARE(QFileInfo(existente).size(), 5);  // not replaced
    }

    void menuDeLaCajaDelNombre()
    {
        frmPrincipal principal;
        principal.show();
        QVERIFY(QTest::qWaitForWindowExposed(&principal));
        QTest::keyClicks(principal.txtNombre, QStringLiteral("Juan"));
        QStringList acciones;
        Mientras(
            [&] {
                // What the window system makes of a right click (QTest's clicks go straight to
                // the widget, past that step); the menu stays up after it.
                QContextMenuEvent clic(QContextMenuEvent::Mouse, QPoint(20, 8),
                                       principal.txtNombre->mapToGlobal(QPoint(20, 8)));
                QApplication::sendEvent(principal.txtNombre, &clic);
            },
            [&](QWidget* w) {
                auto* menu = qobject_cast<QMenu*>(w);
                QVERIFY(menu);
                for (const QAction* a : menu->actions())
                    if (!a->isSeparator())
                        acciones << Leido(a->text()).section(u'\t', 0, 0);
                menu->close();
            });
        QCOMPARE(acciones,
                 (QStringList{"Deshacer", "Rehacer", "Cortar", "Copiar", "Pegar", "Borrar", "Seleccionar todo"}));
    }
};

int main(int argc, char** argv)
{
    // As the program starts.
    modPlataforma::PrepararEscritorio();
    QApplication app(argc, argv);
    PruebaTraduccion prueba;
    return QTest::qExec(&prueba, argc, argv);
}

#include "tst_traduccion.moc"
