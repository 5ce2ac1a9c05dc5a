// Build tool: renders a drawing at its natural size into a .bmp or .ico file.

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        std::fputs("usage: render_picture DRAWING.svg PICTURE.bmp|PICTURE.ico\n", stderr);
        return 2;
    }

    QSvgRenderer drawing(arguments[1]);
    if (!drawing.isValid()) return 1;

    // A bitmap knows no transparency; it gets the colour of the buttons that it stands on.
    QImage image(drawing.defaultSize(), QImage::Format_ARGB32);
    image.fill(arguments[2].endsWith(".bmp") ? QColor(240, 240, 240) : QColor(Qt::transparent));
    QPainter painter(&image);
    drawing.render(&painter);
    painter.end();
    return image.save(arguments[2]) ? 0 : 1;
}
