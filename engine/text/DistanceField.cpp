#include "engine/text/DistanceField.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Engine
{

namespace
{

constexpr float Far = 1e20f;

// Squared distances from the pixels at `rows` × `columns` (both ascending) to the nearest pixel whose `inside` is
// `wanted`, exact (Meijster's two phases: nearest source down each column, then the lower envelope of parabolas along
// each row, after Felzenszwalb and Huttenlocher). Only the pixels that the field samples are wanted, and only distances
// up to `reach`: anything farther reads as Far. Both skip most of the work.
std::vector<float> SquaredDistances(const std::vector<std::uint8_t>& inside, std::uint8_t wanted, int width, int height,
                                    int reach, const std::vector<int>& rows, const std::vector<int>& columns)
{
    // Phase one, row by row so the image is read in order: distance to the nearest source above, then
    // below, in each column. Only the rows that phase two reads are kept.
    const int none = width + height;
    std::vector<int> vertical(rows.size() * width);
    std::vector<int> last(width, -none);
    int* nearest = last.data();
    for (int y = 0, next = 0; y < height; ++y)
    {
        const std::uint8_t* line = inside.data() + std::size_t(y) * width;
        for (int x = 0; x < width; ++x)
            nearest[x] = line[x] == wanted ? y : nearest[x];
        if (next < int(rows.size()) && rows[next] == y)
        {
            int* kept = vertical.data() + std::size_t(next++) * width;
            for (int x = 0; x < width; ++x)
                kept[x] = y - last[x];
        }
    }
    std::fill(last.begin(), last.end(), height + none);
    for (int y = height - 1, next = int(rows.size()) - 1; y >= 0; --y)
    {
        const std::uint8_t* line = inside.data() + std::size_t(y) * width;
        for (int x = 0; x < width; ++x)
            nearest[x] = line[x] == wanted ? y : nearest[x];
        if (next >= 0 && rows[next] == y)
        {
            int* kept = vertical.data() + std::size_t(next--) * width;
            for (int x = 0; x < width; ++x)
                kept[x] = std::min(kept[x], last[x] - y);
        }
    }

    std::vector<float> result(rows.size() * columns.size(), Far);
    std::vector<int> vertices(width);
    std::vector<float> heights(width), bounds(width + 1);
    for (std::size_t r = 0; r < rows.size(); ++r)
    {
        const int* row = vertical.data() + r * width;
        // The lower envelope of the parabolas (x - q)² + row[q]; columns whose nearest source is out of
        // reach add none, since nothing they give would be within reach.
        int count = 0;
        for (int q = 0; q < width; ++q)
        {
            if (row[q] > reach)
                continue;
            float f = float(row[q]) * float(row[q]);
            float s = -Far;
            while (count > 0)
            {
                int p = vertices[count - 1];
                s = ((f + float(q) * q) - (heights[count - 1] + float(p) * p)) / float(2 * (q - p));
                if (s > bounds[count - 1])
                    break;
                --count;
                s = -Far;
            }
            vertices[count] = q;
            heights[count] = f;
            bounds[count] = s;
            ++count;
        }
        if (count == 0)
            continue;
        bounds[count] = Far;
        int k = 0;
        for (std::size_t c = 0; c < columns.size(); ++c)
        {
            float x = float(columns[c]);
            while (bounds[k + 1] < x)
                ++k;
            float offset = x - float(vertices[k]);
            result[r * columns.size() + c] = offset * offset + heights[k];
        }
    }
    return result;
}

}

std::vector<std::uint8_t> MakeDistanceField(std::span<const std::uint8_t> coverage, int width, int height,
                                            int oversample, float spread)
{
    if (oversample < 1 || width % oversample || height % oversample || coverage.size() != std::size_t(width) * height)
        throw std::invalid_argument("A distance field needs a coverage image of whole field pixels");

    std::vector<std::uint8_t> inside(coverage.size());
    for (std::size_t i = 0; i < coverage.size(); ++i)
        inside[i] = coverage[i] >= 128;

    // A field pixel's centre falls between the fine pixels (oversample - 1) / 2 into its block; only
    // those fine pixels are needed.
    float centre = float(oversample - 1) / 2;
    int low = int(std::floor(centre)), high = int(std::ceil(centre));
    float weight = centre - float(low);
    int fieldWidth = width / oversample, fieldHeight = height / oversample;
    int taps = low == high ? 1 : 2;
    auto sampled = [&](int blocks) {
        std::vector<int> at;
        for (int i = 0; i < blocks; ++i)
            for (int tap = 0; tap < taps; ++tap)
                at.push_back(i * oversample + (tap ? high : low));
        return at;
    };
    std::vector<int> rows = sampled(fieldHeight), columns = sampled(fieldWidth);
    // Past the spread every value is clamped, so nearer sources are all that matter.
    int reach = int(std::ceil(spread + 1)) * oversample;
    std::vector<float> toInside = SquaredDistances(inside, 1, width, height, reach, rows, columns);
    std::vector<float> toOutside = SquaredDistances(inside, 0, width, height, reach, rows, columns);

    // Distances run between pixel centres; the outline lies half a pixel beyond the last inside centre.
    auto distance = [&](int row, int column) {
        std::size_t at = std::size_t(row) * columns.size() + column;
        std::size_t fine = std::size_t(rows[row]) * width + columns[column];
        return inside[fine] ? std::sqrt(toOutside[at]) - 0.5f : 0.5f - std::sqrt(toInside[at]);
    };
    std::vector<std::uint8_t> field(std::size_t(fieldWidth) * fieldHeight);
    for (int y = 0; y < fieldHeight; ++y)
        for (int x = 0; x < fieldWidth; ++x)
        {
            int row = y * taps, column = x * taps, last = taps - 1;
            float top = distance(row, column) * (1 - weight) + distance(row, column + last) * weight;
            float bottom = distance(row + last, column) * (1 - weight) + distance(row + last, column + last) * weight;
            float d = (top * (1 - weight) + bottom * weight) / float(oversample);
            float value = std::clamp(0.5f + d / (2 * spread), 0.0f, 1.0f);
            field[std::size_t(y) * fieldWidth + x] = std::uint8_t(value * 255 + 0.5f);
        }
    return field;
}

}
