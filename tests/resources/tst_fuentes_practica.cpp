// The two fonts the practice sheets are drawn with, as the program loads them: every
// character they must have, each glyph's outline and advance the same as in the font of
// the system it was cut from, no hinting program left to run, and the generator writing
// the stored files again byte for byte.
#include "sheet/catalogo.h"
#include "tests/glyphs/glifos_esperados.h"
#include "transcription/alfabeto.h"

#include <QFile>
#include <QPainterPath>
#include <QProcess>
#include <QRawFont>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Fuente {
    const char* archivo;   // in resources/fuentes
    const char* original;  // the system's font it is cut from
    char16_t desde, hasta;
};
const Fuente fuentes[] = {
    {"KanjiStrokeOrdersKana.ttf", "/usr/share/fonts/truetype/kanjistrokeorders/KanjiStrokeOrders_v4.003.ttf", 0x30A1,
     0x30FC},
    {"DejaVuSansTirobel.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 0x20, 0xFF},
};

QByteArray Leer(const QString& ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The tags of a TrueType file's tables.
QStringList Tablas(const QByteArray& fuente)
{
    QStringList tablas;
    if (fuente.size() < 12)
        return tablas;
    const int n = quint8(fuente[4]) << 8 | quint8(fuente[5]);
    for (int k = 0; k < n && 12 + 16 * k + 4 <= fuente.size(); ++k)
        tablas << QString::fromLatin1(fuente.mid(12 + 16 * k, 4));
    return tablas;
}

}  // namespace

class PruebaFuentesPractica : public QObject {
    Q_OBJECT

private slots:
    // What the sheets write with these fonts is in them: every kana the glyph table
    // shows, and the middle dot, in the first; every letter a name may hold, and the
    // ellipsis that shortens a long one, in the second; each under a family of its own.
    void caracteres()
    {
        const QRawFont kana(Leer(QStringLiteral(":/fuentes/KanjiStrokeOrdersKana.ttf")), 20);
        QCOMPARE(kana.familyName(), QStringLiteral("KanjiStrokeOrders Kana"));
        QString todos = QStringLiteral("・");
        for (const GlifoEsperado& g : glifosEsperados)
            todos += modKatakana::KatakanaDe(QString::fromLatin1(g.nombre));
        for (const QChar c : std::as_const(todos))
            QVERIFY2(kana.supportsCharacter(c), qPrintable(QString(c)));

        const QRawFont latina(Leer(QStringLiteral(":/fuentes/DejaVuSansTirobel.ttf")), 20);
        QCOMPARE(latina.familyName(), QStringLiteral("DejaVu Sans Tirobel"));
        QString letras = QStringLiteral("…");
        for (int codigo = 0; codigo < 256; ++codigo) {
            auto c = qint16(codigo);
            modVarios::FiltrarLetra(c, true);
            if (c != 0 && codigo != 8)
                letras += modVarios::CaracterWindows1252(qint16(codigo));
        }
        QVERIFY(letras.contains(u'ñ') && letras.contains(u'Ü'));
        for (const QChar c : std::as_const(letras))
            QVERIFY2(latina.supportsCharacter(c), qPrintable(QStringLiteral("U+%1").arg(c.unicode(), 4, 16)));
    }

    void comoSuOriginal_data()
    {
        QTest::addColumn<int>("fuente");
        QTest::newRow("KanjiStrokeOrders Kana") << 0;
        QTest::newRow("DejaVu Sans Tirobel") << 1;
    }

    // Each glyph is the original's outline with its advance, at the size of the sheets'
    // boxes; only the hinting programs and tables are gone.
    void comoSuOriginal()
    {
        QFETCH(int, fuente);
        const Fuente& f = fuentes[fuente];
        if (!QFile::exists(QString::fromLatin1(f.original)))
            QSKIP(qPrintable(QStringLiteral("%1 is not installed").arg(QLatin1String(f.original))));
        const QByteArray guardada = Leer(QStringLiteral(":/fuentes/") + QLatin1String(f.archivo));
        QVERIFY(!guardada.isEmpty());
        for (const char* t : {"fpgm", "prep", "cvt ", "GSUB", "GPOS", "kern"})
            QVERIFY2(!Tablas(guardada).contains(QLatin1String(t)), t);
        const double px = 20 / 25.4 * 1200;  // a box's em at the PDF writer's resolution
        const QRawFont cortada(guardada, px, QFont::PreferNoHinting);
        const QRawFont original(QString::fromLatin1(f.original), px, QFont::PreferNoHinting);
        QVERIFY(cortada.isValid() && original.isValid());
        int vistos = 0;
        for (char16_t c = f.desde; c <= f.hasta; ++c) {
            const QString s(QChar{c});
            if (!original.supportsCharacter(QChar(c)) || (c >= 0x7F && c < 0xA0))
                continue;
            const QList<quint32> a = cortada.glyphIndexesForString(s);
            const QList<quint32> b = original.glyphIndexesForString(s);
            QVERIFY2(a.size() == 1 && a.first() != 0, qPrintable(QStringLiteral("U+%1").arg(int(c), 4, 16)));
            QVERIFY2(cortada.pathForGlyph(a.first()) == original.pathForGlyph(b.first()),
                     qPrintable(QStringLiteral("U+%1").arg(int(c), 4, 16)));
            QCOMPARE(cortada.advancesForGlyphIndexes(a), original.advancesForGlyphIndexes(b));
            ++vistos;
        }
        QVERIFY(vistos > 90);
    }

    // Run on the fonts here, the generator writes the stored files again byte for byte.
    void generadorReproduceLoGuardado()
    {
#ifndef GENERADOR_FUENTES
        QSKIP("the artwork generators are not built (TIROBEL_TOOLS=OFF)");
#else
        for (const Fuente& f : fuentes)
            if (!QFile::exists(QString::fromLatin1(f.original)))
                QSKIP(qPrintable(QStringLiteral("%1 is not installed").arg(QLatin1String(f.original))));
        QTemporaryDir salida;
        QVERIFY(salida.isValid());
        QProcess generador;
        generador.start(QStringLiteral(GENERADOR_FUENTES), {salida.path()});
        QVERIFY(generador.waitForFinished(60000));
        QVERIFY2(generador.exitStatus() == QProcess::NormalExit && generador.exitCode() == 0,
                 generador.readAllStandardError().constData());
        QCOMPARE(QDir(salida.path()).entryList(QDir::Files).size(), 2);
        for (const Fuente& f : fuentes) {
            const QByteArray nueva = Leer(QDir(salida.path()).filePath(QLatin1String(f.archivo)));
            QVERIFY(!nueva.isEmpty());
            QVERIFY2(nueva == Leer(QStringLiteral(FUENTES_DIR "/") + QLatin1String(f.archivo)), f.archivo);
        }
#endif
    }
};

QTEST_MAIN(PruebaFuentesPractica)
#include "tst_fuentes_practica.moc"
