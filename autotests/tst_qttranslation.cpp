// Qt's own texts in Czech whatever the locale: the standard buttons of message boxes, the
// colour chooser and the text boxes' context menu.

#include "platform/qttranslation.h"

#include <QColorDialog>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

class TestQtTranslation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QLocale::setDefault(QLocale::c());
        const QString file
            = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_cs.qm");
        if (!QFileInfo::exists(file))
            QSKIP("Qt's Czech translation is not installed (qt6-translations-l10n)");
        QVERIFY(QtTranslation::installCzech(*qApp));
    }

    // The program's own texts, which every start makes, leave Qt's translation unread
    // (170 kB and a millisecond): it is read at the first of Qt's texts.
    void readAtQtsFirstText()
    {
        QCOMPARE(
            QCoreApplication::translate("Menu", "&Názvy prvků"), QStringLiteral("&Názvy prvků"));
        QVERIFY(!QtTranslation::qtTextsLoaded());
        QCOMPARE(QMessageBox::tr("Show Details..."), QStringLiteral("Ukázat podrobnosti..."));
        QVERIFY(QtTranslation::qtTextsLoaded());
    }

    void messageBoxButtons_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("text");
        QTest::newRow("Cancel") << int(QMessageBox::Cancel) << QStringLiteral("Zrušit");
        QTest::newRow("Yes") << int(QMessageBox::Yes) << QStringLiteral("&Ano");
        QTest::newRow("No") << int(QMessageBox::No) << QStringLiteral("&Ne");
        QTest::newRow("Close") << int(QMessageBox::Close) << QStringLiteral("Zavřít");
    }

    void messageBoxButtons()
    {
        QFETCH(int, button);
        QFETCH(QString, text);
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Upozornění"), QStringLiteral("…"),
            QMessageBox::StandardButton(button));
        QCOMPARE(box.button(QMessageBox::StandardButton(button))->text(), text);
    }

    void colourChooserAndContextMenu()
    {
        QColorDialog dialog;
        QVERIFY2(dialog.windowTitle() != QLatin1String("Select Color"),
            qPrintable(dialog.windowTitle()));
        QLineEdit box;
        std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
        QStringList texts;
        for (const QAction *a : menu->actions())
            texts << a->text();
        QVERIFY2(texts.join(QLatin1Char('|')).contains(QStringLiteral("Kopírovat")),
            qPrintable(texts.join(QLatin1Char('|'))));
    }
};

QTEST_MAIN(TestQtTranslation)
#include "tst_qttranslation.moc"
