#pragma once

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>

namespace perivane {

/// Shows the pages of the folder "help". It is none of the desktop's windows: nothing waits for it, it is never the
/// window in use, and it does not keep the program running.
class HelpViewer : public QWidget {
public:
    /// Pages are named by their file, such as "index.htm".
    explicit HelpViewer(QString home_page);

    /// Comes to the front with that page, or with the home page when there is no such page.
    void show_page(const QString& page);

private:
    void turn_to(const QString& page);
    QPushButton& add_button(QHBoxLayout& row, const QString& text, const QString& picture);

    QString home_page_;
    QTextBrowser browser_{this};
};

}  // namespace perivane
