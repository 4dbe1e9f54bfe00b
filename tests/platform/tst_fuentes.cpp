// The fonts of the design's families as the program asks the toolkit for them: one
// family that is installed, so that no lookup misses, the same for every size and
// style, and what the toolkit then draws with.
#include "platform/apariencia.h"
#include "platform/plataforma.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QTest>

class PruebaFuentes : public QObject {
    Q_OBJECT

private slots:
    void familias_data()
    {
        QTest::addColumn<QString>("familia");
        QTest::addColumn<bool>("instalable");  // it or a stand-in is installed here
        for (const char* f : {"MS Sans Serif", "Verdana", "Times New Roman"})
            QTest::newRow(f) << QString::fromLatin1(f) << true;
        QTest::newRow("an installed one without stand-in") << QStringLiteral("DejaVu Sans") << true;
        QTest::newRow("neither installed nor with a stand-in") << QStringLiteral("Tipografía Que No Existe") << false;
    }

    void familias()
    {
        QFETCH(QString, familia);
        QFETCH(bool, instalable);

        const QFont f = modPlataforma::Fuente(familia, 9.75, true, true);
        QCOMPARE(f.pixelSize(), 13);
        QVERIFY(f.bold());
        QVERIFY(f.underline());
        if (!instalable) {
            // Nothing to find: the toolkit is asked for the family and falls back as it can.
            QCOMPARE(f.families().value(0), familia);
            return;
        }
        QCOMPARE(f.families().size(), 1);
        QVERIFY2(QFontDatabase::hasFamily(f.families().constFirst()), qPrintable(f.families().constFirst()));
        QCOMPARE(QFontInfo(f).family(), f.families().constFirst());
        for (double puntos : {8.25, 14.25})
            for (bool negrita : {false, true})
                QCOMPARE(modPlataforma::Fuente(familia, puntos, negrita).families(), f.families());
    }

    // Which family is asked for, whatever this machine has installed.
    void eleccion_data()
    {
        QTest::addColumn<QString>("familia");
        QTest::addColumn<QStringList>("instaladas");
        QTest::addColumn<QStringList>("elegidas");
        const QString verdana = QStringLiteral("Verdana");
        const QString dejavu = QStringLiteral("DejaVu Sans");
        const QString liberation = QStringLiteral("Liberation Sans");
        QTest::newRow("the installed classic goes before its stand-in")
            << verdana << QStringList{dejavu, verdana} << QStringList{verdana};
        QTest::newRow("without the classic, its stand-in") << verdana << QStringList{dejavu} << QStringList{dejavu};
        QTest::newRow("the first stand-in there is")
            << QStringLiteral("MS Sans Serif") << QStringList{liberation, QStringLiteral("Arial")}
            << QStringList{liberation};
        QTest::newRow("an installed name in other capitals")
            << verdana << QStringList{QStringLiteral("verdana"), dejavu} << QStringList{verdana};
        QTest::newRow("none installed: all of them, for the toolkit")
            << QStringLiteral("Times New Roman") << QStringList{}
            << QStringList{QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"),
                           QStringLiteral("DejaVu Serif")};
        QTest::newRow("a family neither installed nor with stand-ins")
            << QStringLiteral("Tipografía Que No Existe") << QStringList{dejavu}
            << QStringList{QStringLiteral("Tipografía Que No Existe")};
    }

    void eleccion()
    {
        QFETCH(QString, familia);
        QFETCH(QStringList, instaladas);
        QFETCH(QStringList, elegidas);
        QCOMPARE(modPlataforma::FamiliasElegidas(familia, instaladas), elegidas);
    }
};

QTEST_MAIN(PruebaFuentes)
#include "tst_fuentes.moc"
