#pragma once

// A PNG written row by row, so that a large picture never has to exist as one image in memory.
// Tuned for speed over size: pictures of networks are mostly white and compress well even at the
// fastest setting.

#include <QByteArray>
#include <QImage>
#include <optional>

struct png_struct_def;
struct png_info_def;

namespace zyp::app {

class PngWriter {
public:
    // An opaque picture of width × height pixels; the resolution goes into the file so that a
    // viewer can show it at its intended size.
    PngWriter(int width, int height, int dotsPerMetre);
    ~PngWriter();
    PngWriter(const PngWriter&) = delete;
    PngWriter& operator=(const PngWriter&) = delete;

    // The first `rows` rows of `band` (Format_RGB32, `width` wide), below those written before.
    void writeRows(const QImage& band, int rows);
    // The file, or none when the encoder failed or not every row was written.
    std::optional<QByteArray> finish();

private:
    bool started(int width, int height, int dotsPerMetre);

    png_struct_def* m_png = nullptr;
    png_info_def* m_info = nullptr;
    QByteArray m_bytes;
    int m_width = 0;
    int m_height = 0;
    int m_written = 0;
    bool m_failed = false;
};

} // namespace zyp::app
