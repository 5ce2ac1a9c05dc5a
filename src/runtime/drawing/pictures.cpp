#include "runtime/drawing/pictures.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <memory>

#include "runtime/core/installation.h"

namespace perivane {
namespace {

/// Paints a drawing that has been parsed once, stretched to whatever size is asked for.
class DrawingEngine final : public QIconEngine {
public:
    explicit DrawingEngine(std::shared_ptr<QSvgRenderer> drawing) : drawing_(std::move(drawing)) {}

    QIconEngine* clone() const override { return new DrawingEngine(drawing_); }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size() * painter->device()->devicePixelRatioF(), mode, state));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State /*state*/) override {
        if (size.isEmpty()) return {};
        QPixmap& rendered = (mode == QIcon::Disabled ? faded_ : plain_)[{size.width(), size.height()}];
        if (rendered.isNull()) {
            rendered = QPixmap(size);
            rendered.fill(Qt::transparent);
            QPainter painter(&rendered);
            painter.setOpacity(mode == QIcon::Disabled ? 0.4 : 1);
            drawing_->render(&painter);
        }
        return rendered;
    }

private:
    std::shared_ptr<QSvgRenderer> drawing_;
    QHash<std::pair<int, int>, QPixmap> plain_;
    QHash<std::pair<int, int>, QPixmap> faded_;
};

/// A picture file as it was read.
struct LoadedPicture {
    QIcon icon;
    QSize size;
    QIcon cut_out;      // of a bitmap file
    QByteArray format;  // of the file, whatever its name says
};

LoadedPicture read_drawing(const QString& path) {
    if (!QFileInfo::exists(path)) return {};
    auto drawing = std::make_shared<QSvgRenderer>(path);
    if (!drawing->isValid()) return {};
    return {QIcon(new DrawingEngine(drawing)), drawing->defaultSize()};
}

QPixmap without_background(const QImage& bitmap) {
    QImage image = bitmap.convertToFormat(QImage::Format_ARGB32);
    const QRgb background = image.pixel(0, 0);
    auto* pixels = reinterpret_cast<QRgb*>(image.bits());
    std::replace(pixels, pixels + qsizetype{image.width()} * image.height(), background, qRgba(0, 0, 0, 0));
    return QPixmap::fromImage(image);
}

LoadedPicture read_picture(const QString& name) {
    if (name.endsWith('!')) return read_drawing(data_path("stock/" + name.chopped(1) + ".svg"));

    const QString path = find_file(name);
    if (path.isEmpty()) return {};
    const QByteArray format = QImageReader::imageFormat(path);
    if (LoadedPicture drawn = read_drawing(path + ".svg"); !drawn.icon.isNull()) {
        drawn.format = format;
        return drawn;
    }
    const QImage image(path);
    if (image.isNull()) return {};
    const bool has_background = format == "bmp";
    return {QPixmap::fromImage(image), image.size(), has_background ? without_background(image) : QIcon(), format};
}

/// What the name of a button's or a menu item's picture says it is. The first mark that it holds decides.
enum class Kind { icon_file, bitmap_file, stock, none };

Kind kind_of(const QString& name) {
    if (name.contains(".ico", Qt::CaseInsensitive)) return Kind::icon_file;
    if (name.contains(".bmp", Qt::CaseInsensitive)) return Kind::bitmap_file;
    return name.contains('!') ? Kind::stock : Kind::none;
}

/// By shop folder and name.
QHash<std::pair<QString, QString>, LoadedPicture> loaded;

LoadedPicture picture(const QString& name) {
    // Pixmaps must not outlive the application.
    if (loaded.isEmpty()) qAddPostRoutine([] { loaded.clear(); });
    const std::pair key(QDir::currentPath(), name);
    if (!loaded.contains(key)) loaded.insert(key, read_picture(name));
    return loaded.value(key);
}

}  // namespace

QIcon load_picture(const QString& name, PictureUse use) {
    if (use == PictureUse::whole) return picture(name).icon;
    if (use == PictureUse::bitmap) {
        const LoadedPicture found = picture(name);
        return found.format == "bmp" ? found.icon : QIcon();
    }

    // A file must hold what its name says: an icon file that holds a bitmap is as damaged as one that holds nothing.
    switch (kind_of(name)) {
        case Kind::icon_file: {
            const LoadedPicture found = picture(name);
            return found.format == "ico" ? found.icon : QIcon();
        }
        case Kind::bitmap_file: {
            const LoadedPicture found = picture(name);
            if (found.format != "bmp") return {};
            return found.cut_out.isNull() ? found.icon : found.cut_out;
        }
        case Kind::stock: return name.endsWith('!') ? picture(name).icon : QIcon();
        case Kind::none: return {};
    }
    return {};
}

QSize picture_size(const QString& name) {
    return picture(name).size;
}

}  // namespace perivane
