// Aviso's warning: the modal box, or the function put in its place, which gets what
// the box would have said and leaves no box behind.
#include "platform/plataforma.h"
#include "tests/common/contestador.h"

#include <QTest>

namespace {

// What Apuntar got in its latest call, with a count of its calls.
struct Entregado {
    int veces = 0;
    QWidget* padre = nullptr;
    QString titulo, texto;
};
// Kept outside the test because Apuntar is passed as a plain function pointer and so can capture
// nothing.
Entregado entregado;  // clazy:exclude=non-pod-global-static

void Apuntar(QWidget* padre, const QString& titulo, const QString& texto)
{
    // Counted rather than flagged, so that a warning delivered twice fails the check for 1.
    ++entregado.veces;
    entregado.padre = padre;
    entregado.titulo = titulo;
    entregado.texto = texto;
}

}  // namespace

class PruebaAvisos : public QObject {
    Q_OBJECT

private slots:
    void avisoOSuSustituto_data()
    {
        QTest::addColumn<bool>("sustituto");
        QTest::newRow("no function put: the box") << false;
        QTest::newRow("a function in the box's place") << true;
    }

    void avisoOSuSustituto()
    {
        QFETCH(bool, sustituto);
        QWidget ventana;
        ventana.show();
        // The record outlives a row, so it is emptied before each one.
        entregado = Entregado();
        modPlataforma::PonerAvisador(sustituto ? &Apuntar : nullptr);
        QWidget* padreCaja = nullptr;
        Contestador contestador(QMessageBox::Ok, [&padreCaja](QMessageBox* caja) { padreCaja = caja->parentWidget(); });
        // Aviso runs from the event loop that QTRY_VERIFY turns below. The property is set only
        // after Aviso returns, so a box left unanswered makes the wait fail.
        QTimer::singleShot(0, &ventana, [&ventana] {
            modPlataforma::Aviso(&ventana, QStringLiteral("Error al transcribir"), QStringLiteral("Una.\rDos."));
            ventana.setProperty("avisado", true);
        });
        QTRY_VERIFY(ventana.property("avisado").toBool());
        // Taken out before the comparisons, because a failed QCOMPARE leaves the function at once
        // and would leave Apuntar in place.
        modPlataforma::PonerAvisador(nullptr);

        // Both ways must deliver the "\r" passed above as "\n".
        const QString texto = QStringLiteral("Una.\nDos.");
        if (sustituto) {
            QCOMPARE(contestador.cajas.size(), 0);
            QCOMPARE(entregado.veces, 1);
            QCOMPARE(entregado.padre, &ventana);
            QCOMPARE(entregado.titulo, QStringLiteral("Error al transcribir"));
            QCOMPARE(entregado.texto, texto);
        } else {
            QCOMPARE(entregado.veces, 0);
            QCOMPARE(contestador.cajas.size(), 1);
            QCOMPARE(contestador.cajas[0].titulo, QStringLiteral("Error al transcribir"));
            QCOMPARE(contestador.cajas[0].texto, texto);
            QCOMPARE(contestador.cajas[0].icono, QMessageBox::Warning);
            QCOMPARE(contestador.cajas[0].botones, QMessageBox::StandardButtons(QMessageBox::Ok));
            QCOMPARE(padreCaja, &ventana);
        }
    }
};

QTEST_MAIN(PruebaAvisos)
#include "tst_avisos.moc"
