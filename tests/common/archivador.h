#pragma once
// Answers the program's file dialogs the way a user does, and remembers what each one
// showed: picks a type from the list and types a file name, or cancels.
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <functional>

struct DialogoVisto {
    QString titulo;
    QStringList filtros;
    QString nombre;  // in the name box when it came up
    QString carpeta;
    bool guardar = false;
    bool nativo = false;
};

class ContestadorArchivo : public QObject {
    Q_OBJECT
public:
    // Types `archivo` (cancels when it is empty) after choosing the type `filtro` (none:
    // the one offered); `antesDeAceptar` runs with the dialog still up.
    explicit ContestadorArchivo(const QString& archivo, const QString& filtro = QString(),
                                std::function<void(QFileDialog*)> antesDeAceptar = {})
        : archivo(archivo), filtro(filtro), antesDeAceptar(std::move(antesDeAceptar))
    {
        reloj.setInterval(5);
        QObject::connect(&reloj, &QTimer::timeout, this, [this] { mirar(); });
        reloj.start();
    }

    QList<DialogoVisto> vistos;

private:
    void mirar()
    {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!d || !d->isVisible() || d->property("contestado").toBool())
            return;
        d->setProperty("contestado", true);
        auto* nombre = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        vistos.append({d->windowTitle(), d->nameFilters(), nombre ? nombre->text() : QString(),
                       d->directory().absolutePath(), d->acceptMode() == QFileDialog::AcceptSave,
                       !d->testOption(QFileDialog::DontUseNativeDialog)});
        if (archivo.isEmpty() || !nombre) {
            d->reject();
            return;
        }
        // The type is picked in its list as with the keyboard, which is how the dialog
        // learns that the user chose it.
        if (auto* tipos = d->findChild<QComboBox*>(QStringLiteral("fileTypeCombo")); tipos && !filtro.isEmpty()) {
            const int buscado = tipos->findText(filtro);
            while (tipos->currentIndex() != buscado && buscado >= 0) {
                const int antes = tipos->currentIndex();
                QTest::keyClick(tipos, buscado > antes ? Qt::Key_Down : Qt::Key_Up);
                if (tipos->currentIndex() == antes)
                    break;
            }
        }
        nombre->setText(archivo);
        if (antesDeAceptar)
            antesDeAceptar(d);
        QMetaObject::invokeMethod(d, "accept");
    }

    QString archivo;
    QString filtro;
    std::function<void(QFileDialog*)> antesDeAceptar;
    QTimer reloj;
};
