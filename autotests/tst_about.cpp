#include "about/aboutdialog.h"
#include "about/aboutinfo.h"
#include "board/board.h"
#include "board/elementcell.h"
#include "board/hover.h"
#include "platform/twips.h"
#include "testsupport.h"
#include "window/zorvan.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <memory>

namespace {

AboutInfo::Version v(int major, int minor, int patch)
{
    return {major, minor, patch};
}

// Which of the seven atom frames shows; 0 for none.
int shownFrame(const AboutDialog &d)
{
    int shown = 0;
    for (int i = 1; i <= 7; ++i)
        if (d.Atom[i]->isVisible())
            shown = shown ? -1 : i;
    return shown;
}

} // namespace

Q_DECLARE_METATYPE(AboutInfo::Version)

class TestAbout : public QObject, public WindowFixture
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        setUp();
        QGuiApplication::clipboard()->clear();
    }
    void cleanup() { tearDown(); }

    // Both windows ask for no maximise button (the About dialog for no minimise either) and
    // have a fixed size. A title bar drawn by Qt itself (on Wayland) draws the buttons anyway
    // and sets the state straight on the native window; through it or through the widget, a
    // refused state is put back before anything is painted, and the size stays.
    void titleBarButtonsChangeNothing_data()
    {
        QTest::addColumn<bool>("about");
        QTest::addColumn<Qt::WindowState>("state");
        QTest::addColumn<bool>("native"); // set on the QWindow, as Qt's own title bar does
        QTest::addColumn<bool>("taken");
        for (const bool native : {true, false}) {
            const char *way = native ? "title bar" : "widget";
            QTest::addRow("window, maximise, %s", way)
                << false << Qt::WindowMaximized << native << false;
            QTest::addRow("window, full screen, %s", way)
                << false << Qt::WindowFullScreen << native << false;
            QTest::addRow("window, minimise, %s", way)
                << false << Qt::WindowMinimized << native << true;
            QTest::addRow("About, maximise, %s", way)
                << true << Qt::WindowMaximized << native << false;
            QTest::addRow("About, minimise, %s", way)
                << true << Qt::WindowMinimized << native << false;
        }
    }
    void titleBarButtonsChangeNothing()
    {
        QFETCH(bool, about);
        QFETCH(Qt::WindowState, state);
        QFETCH(bool, native);
        QFETCH(bool, taken);
        QVERIFY(showWindow());
        std::unique_ptr<AboutDialog> d;
        QWidget *window = w.get();
        if (about) {
            d = std::make_unique<AboutDialog>(w.get());
            d->show();
            QVERIFY(QTest::qWaitForWindowExposed(d.get()));
            window = d.get();
        }
        const Qt::WindowFlags flags = window->windowFlags();
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QCOMPARE(bool(flags & Qt::WindowMinimizeButtonHint), !about);
        QVERIFY(flags & Qt::CustomizeWindowHint); // the hints are taken as given
        QCOMPARE(window->minimumSize(), window->maximumSize());
        const QSize size = window->size();

        QWindow *handle = window->windowHandle();
        QList<Qt::WindowState> seen; // what a title bar painting on each change would draw
        connect(handle, &QWindow::windowStateChanged, this,
            [&seen, handle] { seen.append(Qt::WindowState(int(handle->windowStates()))); });
        if (native)
            handle->setWindowStates(state);
        else
            window->setWindowState(state);
        QCoreApplication::processEvents();
        if (taken) {
            QCOMPARE(handle->windowStates(), Qt::WindowStates(state));
            return;
        }
        QCOMPARE(handle->windowStates(), Qt::WindowStates(Qt::WindowNoState));
        QCOMPARE(window->windowState(), Qt::WindowStates(Qt::WindowNoState));
        QVERIFY(!seen.isEmpty());
        QCOMPARE(seen.last(), Qt::WindowNoState);
        QVERIFY(window->isVisible());
        QTRY_COMPARE(window->size(), size);
    }

    void versionReadsAsMajorDotMinorRevision_data()
    {
        QTest::addColumn<AboutInfo::Version>("version");
        QTest::addColumn<QString>("text");
        QTest::newRow("1.2.3") << v(1, 2, 3) << "1.23";
        QTest::newRow("1.10.0") << v(1, 10, 0) << "1.100";
        QTest::newRow("1.0.0") << v(1, 0, 0) << "1.00";
    }
    void versionReadsAsMajorDotMinorRevision()
    {
        QFETCH(AboutInfo::Version, version);
        QFETCH(QString, text);
        AboutDialog d(nullptr, version);
        QCOMPARE(d.Frame->title(), QStringLiteral(" Zorvan  ") + text);
        d.Email_Click();
        QCOMPARE(desktop->urls.size(), 1);
        QCOMPARE(QString::fromLatin1(desktop->urls[0].toEncoded()),
            QStringLiteral("mailto:zorvan@example.org?subject=Zorvan%20vz.%20") + text
                + QStringLiteral("&body=https%3A%2F%2Fzorvan.example.org%2F"));
        QCOMPARE(desktop->urls[0].scheme(), QStringLiteral("mailto"));
    }

    // Every part of the link is encoded: characters that would end a part or add a header
    // stay inside their part.
    void mailLinkEncodesEveryPart()
    {
        const QUrl link = AboutInfo::mailLink(v(1, 0, 0));
        QVERIFY(link.isValid());
        const QByteArray encoded = link.toEncoded();
        QCOMPARE(encoded.count('?'), 1);
        QCOMPARE(encoded.count('&'), 1);
        QVERIFY(!encoded.contains(' '));
    }

    void controlsAtTheirPlaces()
    {
        AboutDialog d(nullptr);
        QCOMPARE(d.windowTitle(), QStringLiteral(" About Aplication"));
        QCOMPARE(d.Frame->geometry(), Twips::toRect(165, 120, 4200, 2250));
        QCOMPARE(d.Frame->font().bold(), true);
        QCOMPARE(textColor(d.Frame), VbColor(0x00000080));
        QCOMPARE(background(&d), VbColor(0x00C0FFFF));
        QCOMPARE(d.URL->parentWidget(), &d); // over the frame
        QCOMPARE(d.Email->parentWidget(), d.Frame);
        QCOMPARE(d.URL->geometry(), Twips::toRect(440, 1870, 3500, 195));
        QCOMPARE(d.URL->text().indexOf(QLatin1String("https://")), AboutInfo::UrlAddressStart);
        QCOMPARE(d.Email->text().indexOf(QLatin1String("zorvan@")), AboutInfo::EmailAddressStart);
        QCOMPARE(d.Email->toolTip(), QStringLiteral(" Send Email to Author "));
        QVERIFY(d.URL->toolTip().contains(QLatin1String("zorvan.example.org")));
        QCOMPARE(d.AuthorName->text().section('\n', 1).indexOf(QLatin1String("Praha")), 24);
        QCOMPARE(d.Atom[1]->pixmap().deviceIndependentSize().toSize(), QSize(33, 29));
        QVERIFY(!d.BlankA->geometry().intersects(d.Frame->rect()));
    }

    void atomTurnsOnlyWhileActiveAndStartsAfreshEachTime()
    {
        QWidget other;
        other.show();
        for (int opening = 0; opening < 2; ++opening) {
            AboutDialog d(nullptr);
            QCOMPARE(shownFrame(d), 0);
            d.show();
            activate(&d);
            QVERIFY(d.Timer.isActive());
            QCOMPARE(d.Timer.interval(), 90);
            QCOMPARE(d.BlankA, QApplication::focusWidget());
            QList<int> frames;
            for (int i = 0; i < 8; ++i) {
                d.Timer_Timer();
                frames << shownFrame(d);
            }
            QCOMPARE(frames, (QList<int> {2, 3, 4, 5, 6, 7, 1, 2}));
            activate(&other);
            QVERIFY(!d.Timer.isActive()); // paused, and goes on from where it was
            activate(&d);
            d.Timer_Timer();
            QCOMPARE(shownFrame(d), 3);
        }
    }

    void aFrameNumberOutsideTheAtomDoesNothing()
    {
        AboutDialog d(nullptr);
        d.show();
        d.A = 9;
        d.Timer_Timer();
        QCOMPARE(d.A, 9);
        QCOMPARE(shownFrame(d), 0);
    }

    void linkLookLeavesExactlyOneUnderlined()
    {
        AboutDialog d(nullptr);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        const auto underlined = [&] {
            return QList<bool> {d.URL->font().underline(), d.Email->font().underline()};
        };
        QTest::mouseMove(d.Email);
        QTRY_COMPARE(underlined(), (QList<bool> {false, true}));
        QCOMPARE(textColor(d.Email), VbColor(0x00000FAA));
        QTest::mouseMove(d.URL);
        QTRY_COMPARE(underlined(), (QList<bool> {true, false}));
        QCOMPARE(textColor(d.Email), VbColor(0x00EE0000));
        QTest::mouseMove(d.URL, QPoint(5, 3)); // moving on over the same box
        QCOMPARE(underlined(), (QList<bool> {true, false}));
        QTest::mouseMove(d.Frame, QPoint(20, 30));
        QTRY_COMPARE(underlined(), (QList<bool> {false, false}));
        QCOMPARE(textColor(d.URL), VbColor(0x00EE0000));
    }

    void rightPressSelectsTheAddressOnlyWhenNothingIsSelected()
    {
        AboutDialog d(nullptr);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        d.URL->setContextMenuPolicy(Qt::NoContextMenu); // the menu would wait for the user
        d.Email->setContextMenuPolicy(Qt::NoContextMenu);
        QClipboard *clipboard = QGuiApplication::clipboard();

        clipboard->setText(QStringLiteral("before"));
        QTest::mousePress(d.URL, Qt::RightButton);
        QCOMPARE(d.URL->selectedText(), QStringLiteral("https://zorvan.example.org/"));
        QCOMPARE(clipboard->text(), QString()); // emptied first

        // Already selected: neither the selection nor the clipboard changes.
        d.Email->setSelection(0, 6);
        clipboard->setText(QStringLiteral("kept"));
        QTest::mousePress(d.Email, Qt::RightButton);
        QCOMPARE(d.Email->selectedText(), QStringLiteral("E-mail"));
        QCOMPARE(clipboard->text(), QStringLiteral("kept"));

        // The release clears the box's selection and hands the focus back.
        QTest::mouseRelease(d.Email, Qt::RightButton);
        QVERIFY(!d.Email->hasSelectedText());
        QCOMPARE(d.BlankA, QApplication::focusWidget());
    }

    // The box's own menu takes the button's release: once it closes, by "Kopírovat" or by
    // Escape, the release rule runs all the same.
    void rightClickMenuEndsLikeARelease_data()
    {
        QTest::addColumn<bool>("url");
        QTest::addColumn<bool>("copy");
        QTest::newRow("URL, copied") << true << true;
        QTest::newRow("URL, Escape") << true << false;
        QTest::newRow("E-mail, copied") << false << true;
        QTest::newRow("E-mail, Escape") << false << false;
    }
    void rightClickMenuEndsLikeARelease()
    {
        QFETCH(bool, url);
        QFETCH(bool, copy);
        AboutDialog d(nullptr);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        activate(&d);
        QLineEdit *box = url ? d.URL : d.Email;
        const QString address
            = box->text().mid(url ? AboutInfo::UrlAddressStart : AboutInfo::EmailAddressStart);

        bool menuShown = false;
        QString selectedWhileShown;
        QTimer::singleShot(50, &d, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return; // no menu: the checks below fail
            menuShown = true;
            selectedWhileShown = box->selectedText();
            QAction *copyAction = nullptr;
            for (QAction *a : menu->actions()) {
                const QString text = a->text().remove(QLatin1Char('&'));
                if (text.startsWith(QLatin1String("Copy")) || text.startsWith(u"Kopírovat"))
                    copyAction = a;
            }
            if (copy && copyAction && copyAction->isEnabled()) {
                menu->setActiveAction(copyAction);
                QTest::keyClick(menu, Qt::Key_Return);
            }
            if (menu->isVisible())
                QTest::keyClick(menu, Qt::Key_Escape);
        });
        const QPoint at(5, 3);
        QTest::mousePress(box, Qt::RightButton, {}, at);
        // The window system follows a right press with the request for the context menu.
        QContextMenuEvent request(QContextMenuEvent::Mouse, at, box->mapToGlobal(at));
        QApplication::sendEvent(box, &request);
        QTRY_VERIFY(menuShown);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QCOMPARE(selectedWhileShown, address);
        QCOMPARE(QGuiApplication::clipboard()->text(), copy ? address : QString());
        QVERIFY(!box->hasSelectedText());
        QCOMPARE(QApplication::focusWidget(), d.BlankA);
    }

    void clicksOpenThePageAndAMail()
    {
        AboutDialog d(nullptr);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        d.Email->setSelection(0, 3);
        QTest::mouseClick(d.URL, Qt::LeftButton);
        QCOMPARE(
            desktop->urls, (QList<QUrl> {QUrl(QStringLiteral("https://zorvan.example.org/"))}));
        QVERIFY(!d.Email->hasSelectedText());
        QTest::mouseClick(d.Email, Qt::LeftButton);
        QCOMPARE(desktop->urls.size(), 2);
        QCOMPARE(desktop->urls[1].scheme(), QStringLiteral("mailto"));
        QVERIFY(desktop->messages.isEmpty()); // failures and successes alike say nothing
    }

    // A double-click on an address is one click: the page or the mail opens once.
    void doubleClickOpensOnce()
    {
        AboutDialog d(nullptr);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        for (QLineEdit *box : {d.URL, d.Email}) {
            // As the window system delivers it: press, release, the second press as a
            // double-click, release.
            const QPoint at(5, 3);
            QTest::mouseClick(box, Qt::LeftButton, {}, at);
            QMouseEvent second(QEvent::MouseButtonDblClick, at, box->mapToGlobal(at),
                Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(box, &second);
            QTest::mouseRelease(box, Qt::LeftButton, {}, at);
        }
        QCOMPARE(desktop->urls.size(), 2);
        QCOMPARE(desktop->urls[1].scheme(), QStringLiteral("mailto"));
    }

    // From the window: AboutBox and mnuAutor open a modal dialog that is gone once closed.
    void openedFromTheWindowAndGoneWhenClosed_data()
    {
        QTest::addColumn<bool>("fromMenu");
        QTest::newRow("AboutBox") << false;
        QTest::newRow("mnuAutor") << true;
    }
    void openedFromTheWindowAndGoneWhenClosed()
    {
        QFETCH(bool, fromMenu);
        Zorvan w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(
            w.board().AboutBox->geometry().bottomRight().x() > w.board().surface()->width() / 2,
            true);
        int opened = 0;
        bool modal = false;
        QTimer closer; // closes every dialog that shows, so that a second one cannot hang
        closer.setInterval(10);
        QObject::connect(&closer, &QTimer::timeout, &w, [&] {
            auto *d = qobject_cast<AboutDialog *>(QApplication::activeModalWidget());
            if (!d)
                return;
            ++opened;
            modal = d->isModal() && d->isVisible() && d->parentWidget() == &w;
            QTest::keyClick(d, Qt::Key_Escape); // no buttons: Escape or the close box
        });
        closer.start();
        if (fromMenu)
            w.menu().mnuAutor->trigger();
        else
            QTest::mouseClick(w.board().AboutBox, Qt::LeftButton);
        QCOMPARE(opened, 1);
        QVERIFY(modal);
        QVERIFY(w.findChildren<AboutDialog *>().isEmpty()); // gone once closed
    }

    void aboutBoxReturnsTheLitCell()
    {
        Zorvan w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.board().nPrubeh = 57;
        w.board().Z[57]->setBackground(w.board().BgrT);
        w.hover().AboutBox_MouseMove();
        QCOMPARE(w.board().Z[57]->background(), w.board().BgrS);
        QCOMPARE(textColor(w.board().AboutBox), w.board().FontColor);
    }
};

QTEST_MAIN(TestAbout)
#include "tst_about.moc"
