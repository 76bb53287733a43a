#include "canvas/png_writer.h"

#include <QSysInfo>
#include <png.h>

namespace zyp::app {

namespace {

void appendBytes(png_structp png, png_bytep data, png_size_t length) {
    static_cast<QByteArray*>(png_get_io_ptr(png))
        ->append(reinterpret_cast<const char*>(data), static_cast<qsizetype>(length));
}

void flushNothing(png_structp) {}

// libpng reports errors by a long jump back to the setjmp of the call that failed. Each call into
// it therefore goes through a function of its own that holds no object with a destructor.
template <typename Call> bool guarded(png_structp png, Call call) {
    if (setjmp(png_jmpbuf(png)))
        return false;
    call();
    return true;
}

} // namespace

PngWriter::PngWriter(int width, int height, int dotsPerMetre) : m_width(width), m_height(height) {
    m_failed = !started(width, height, dotsPerMetre);
}

bool PngWriter::started(int width, int height, int dotsPerMetre) {
    if (width <= 0 || height <= 0)
        return false;
    m_png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!m_png)
        return false;
    m_info = png_create_info_struct(m_png);
    if (!m_info)
        return false;
    png_structp png = m_png;
    png_infop info = m_info;
    QByteArray* bytes = &m_bytes;
    const auto dpm = static_cast<png_uint_32>(dotsPerMetre);
    return guarded(png, [=] {
        png_set_write_fn(png, bytes, appendBytes, flushNothing);
        png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height),
                     8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                     PNG_FILTER_TYPE_DEFAULT);
        png_set_pHYs(png, info, dpm, dpm, PNG_RESOLUTION_METER);
        // One cheap filter and the fastest compression: choosing a filter per row and compressing
        // harder cost several times the time for a file a few per cent smaller.
        png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
        png_set_compression_level(png, 1);
        png_write_info(png, info);
        // Rows arrive as Qt's RGB32: 0xffRRGGBB words, stored B, G, R, filler on this machine's
        // byte order.
        if (QSysInfo::ByteOrder == QSysInfo::LittleEndian) {
            png_set_bgr(png);
            png_set_filler(png, 0, PNG_FILLER_AFTER);
        } else {
            png_set_filler(png, 0, PNG_FILLER_BEFORE);
        }
    });
}

PngWriter::~PngWriter() {
    if (m_png)
        png_destroy_write_struct(&m_png, m_info ? &m_info : nullptr);
}

void PngWriter::writeRows(const QImage& band, int rows) {
    if (m_failed || band.format() != QImage::Format_RGB32 || band.width() != m_width ||
        rows > band.height() || m_written + rows > m_height) {
        m_failed = true;
        return;
    }
    png_structp png = m_png;
    for (int y = 0; y < rows && !m_failed; ++y) {
        auto* row = const_cast<png_bytep>(band.constScanLine(y));
        m_failed = !guarded(png, [=] { png_write_row(png, row); });
    }
    m_written += rows;
}

std::optional<QByteArray> PngWriter::finish() {
    if (m_failed || m_written != m_height)
        return std::nullopt;
    png_structp png = m_png;
    png_infop info = m_info;
    if (!guarded(png, [=] { png_write_end(png, info); }))
        return std::nullopt;
    return m_bytes;
}

} // namespace zyp::app
