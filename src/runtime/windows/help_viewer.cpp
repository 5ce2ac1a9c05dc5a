/*
 * Shows help files in a text browser under a row of Back, Forward and Home buttons. A request from
 * the program or the Home button goes through `turn_to`, which looks the file up and hands its
 * path to the browser. The browser follows links and keeps the history itself, and its signals
 * switch the buttons and set the title.
 */
#include "runtime/windows/help_viewer.h"

#include <QScreen>
#include <QShortcut>

#include "runtime/core/installation.h"
#include "runtime/drawing/pictures.h"

namespace perivane {
namespace {

constexpr QSize preferred_size(660, 640);
constexpr QMargins screen_margins(16, 48, 16, 16);
constexpr int button_margin = 6;
constexpr int page_margin = 14;

// Empty when there is no such file, which both callers test for.
QString find_page(const QString& page) {
    return find_file("help/" + page);
}

}  // namespace

HelpViewer::HelpViewer(QString home_page) : home_page_(std::move(home_page)) {
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(button_margin, button_margin, button_margin, button_margin);
    buttons->setSpacing(button_margin);
    QPushButton& back = add_button(*buttons, "后退(&B)", "Custom036!");
    QPushButton& forward = add_button(*buttons, "前进(&F)", "Custom035!");
    QPushButton& home = add_button(*buttons, "首页(&H)", "Help!");
    buttons->addStretch();
    // Nothing has been visited yet; the browser's signals enable these two once there is somewhere
    // to go.
    back.setEnabled(false);
    forward.setEnabled(false);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addLayout(buttons);
    column->addWidget(&browser_);
    browser_.document()->setDocumentMargin(page_margin);

    connect(&back, &QPushButton::clicked, &browser_, &QTextBrowser::backward);
    connect(&forward, &QPushButton::clicked, &browser_, &QTextBrowser::forward);
    connect(&home, &QPushButton::clicked, this, [this] { turn_to(home_page_); });
    connect(&browser_, &QTextBrowser::backwardAvailable, &back, &QWidget::setEnabled);
    connect(&browser_, &QTextBrowser::forwardAvailable, &forward, &QWidget::setEnabled);
    connect(&browser_, &QTextBrowser::sourceChanged, this,
            [this] { setWindowTitle("帮助 - " + browser_.documentTitle()); });
    new QShortcut(Qt::Key_Escape, this, this, &QWidget::close);

    // At the right edge, so that the sheet which a page explains stays in sight.
    const QRect area = screen()->availableGeometry().marginsRemoved(screen_margins);
    // With 1920 by 1080 available at the origin, the area ends at (1903, 1063), so the window's
    // top left corner is (1244, 424). A smaller screen shrinks the window to the area.
    QRect place(QPoint(), preferred_size.boundedTo(area.size()));
    place.moveBottomRight(area.bottomRight());
    setGeometry(place);
}

void HelpViewer::show_page(const QString& page) {
    turn_to(find_page(page).isEmpty() ? home_page_ : page);
    // Clears only the minimized state, so a maximised window stays maximised.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
    browser_.setFocus();
}

void HelpViewer::turn_to(const QString& page) {
    const QString path = find_page(page);
    // `show_page` has already replaced an unknown page by the home page, so this notice appears
    // when the home page itself is not found.
    if (path.isEmpty()) return browser_.setPlainText("找不到帮助文件 " + page);
    browser_.setSource(QUrl::fromLocalFile(path));
}

QPushButton& HelpViewer::add_button(QHBoxLayout& row, const QString& text, const QString& picture) {
    auto* button = new QPushButton(load_picture(picture), text, this);
    button->setFocusPolicy(Qt::NoFocus);  // the keys stay with the page
    row.addWidget(button);
    return *button;
}

}  // namespace perivane
