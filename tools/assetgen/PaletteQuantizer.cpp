// SPDX-License-Identifier: GPL-3.0-or-later

#include "PaletteQuantizer.h"

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <vector>

namespace {

// Red, green, blue and opacity. Green matters most to the eye, blue least.
constexpr std::size_t channelCount = 4;
using Channels = std::array<double, channelCount>;
constexpr Channels channelWeights{3.0, 4.0, 2.0, 3.0};
constexpr int refinementRounds = 8;

struct ColourCount {
    Channels rgba;
    double count;
};

using Colours = std::vector<ColourCount>;

struct Moments {
    double count = 0;
    Channels sum{};
    double weightedSquares = 0;

    void add(const ColourCount &colour)
    {
        count += colour.count;
        for (std::size_t c = 0; c < channelCount; ++c) {
            sum[c] += colour.count * colour.rgba[c];
            weightedSquares += channelWeights[c] * colour.count * colour.rgba[c] * colour.rgba[c];
        }
    }

    // Sum of weighted squared distances of the colours from their mean.
    double error() const
    {
        if (count == 0)
            return 0;
        double meanSquares = 0;
        for (std::size_t c = 0; c < channelCount; ++c)
            meanSquares += channelWeights[c] * sum[c] * sum[c] / count;
        return weightedSquares - meanSquares;
    }

    Channels mean() const
    {
        Channels average;
        for (std::size_t c = 0; c < channelCount; ++c)
            average[c] = sum[c] / count;
        return average;
    }
};

Moments momentsOf(const Colours &colours)
{
    Moments moments;
    for (const ColourCount &colour : colours)
        moments.add(colour);
    return moments;
}

double distance(const Channels &a, const Channels &b)
{
    double total = 0;
    for (std::size_t c = 0; c < channelCount; ++c)
        total += channelWeights[c] * (a[c] - b[c]) * (a[c] - b[c]);
    return total;
}

std::size_t widestChannel(const Colours &colours)
{
    const Moments moments = momentsOf(colours);
    const Channels mean = moments.mean();
    Channels spread{};
    for (const ColourCount &colour : colours)
        for (std::size_t c = 0; c < channelCount; ++c)
            spread[c] += channelWeights[c] * colour.count * (colour.rgba[c] - mean[c]) * (colour.rgba[c] - mean[c]);
    return static_cast<std::size_t>(std::max_element(spread.begin(), spread.end()) - spread.begin());
}

// Splits a group along its widest channel where the two halves together
// keep the least error.
std::pair<Colours, Colours> split(Colours colours)
{
    const std::size_t channel = widestChannel(colours);
    std::sort(colours.begin(), colours.end(), [channel](const ColourCount &a, const ColourCount &b) {
        return a.rgba[channel] != b.rgba[channel] ? a.rgba[channel] < b.rgba[channel] : a.rgba < b.rgba;
    });
    const Moments whole = momentsOf(colours);
    Moments lower;
    std::size_t bestCut = 1;
    double bestError = std::numeric_limits<double>::max();
    for (std::size_t cut = 1; cut < colours.size(); ++cut) {
        lower.add(colours[cut - 1]);
        Moments upper;
        upper.count = whole.count - lower.count;
        upper.weightedSquares = whole.weightedSquares - lower.weightedSquares;
        for (std::size_t c = 0; c < channelCount; ++c)
            upper.sum[c] = whole.sum[c] - lower.sum[c];
        const double error = lower.error() + upper.error();
        if (error < bestError) {
            bestError = error;
            bestCut = cut;
        }
    }
    const auto middle = colours.begin() + static_cast<std::ptrdiff_t>(bestCut);
    return {Colours(colours.begin(), middle), Colours(middle, colours.end())};
}

std::vector<Channels> medianCut(const Colours &colours, int maxColours)
{
    std::vector<Colours> groups{colours};
    while (static_cast<int>(groups.size()) < maxColours) {
        auto worst = groups.end();
        double worstError = 0;
        for (auto group = groups.begin(); group != groups.end(); ++group) {
            const double error = group->size() > 1 ? momentsOf(*group).error() : 0;
            if (error > worstError) {
                worstError = error;
                worst = group;
            }
        }
        if (worst == groups.end())
            break;
        auto [lower, upper] = split(std::move(*worst));
        *worst = std::move(lower);
        groups.push_back(std::move(upper));
    }
    std::vector<Channels> palette;
    for (const Colours &group : groups)
        palette.push_back(momentsOf(group).mean());
    return palette;
}

std::size_t nearest(const std::vector<Channels> &palette, const Channels &rgba)
{
    std::size_t best = 0;
    double bestDistance = std::numeric_limits<double>::max();
    for (std::size_t entry = 0; entry < palette.size(); ++entry) {
        const double d = distance(palette[entry], rgba);
        if (d < bestDistance) {
            bestDistance = d;
            best = entry;
        }
    }
    return best;
}

void refine(std::vector<Channels> &palette, const Colours &colours)
{
    for (int round = 0; round < refinementRounds; ++round) {
        std::vector<Moments> members(palette.size());
        for (const ColourCount &colour : colours)
            members[nearest(palette, colour.rgba)].add(colour);
        for (std::size_t entry = 0; entry < palette.size(); ++entry)
            if (members[entry].count > 0)
                palette[entry] = members[entry].mean();
    }
}

QRgb toRgba(const Channels &rgba)
{
    const auto channel = [](double value) { return std::clamp(static_cast<int>(value + 0.5), 0, 255); };
    return qRgba(channel(rgba[0]), channel(rgba[1]), channel(rgba[2]), channel(rgba[3]));
}

// Every fully transparent pixel is the same colour, whatever its RGB says.
QRgb normalised(QRgb rgba)
{
    return qAlpha(rgba) == 0 ? 0 : rgba;
}

} // namespace

QImage PaletteQuantizer::toIndexed(const QImage &picture, int maxColours)
{
    const QImage straight = picture.convertToFormat(QImage::Format_ARGB32);
    std::map<QRgb, double> histogram;
    for (int y = 0; y < straight.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(straight.constScanLine(y));
        for (int x = 0; x < straight.width(); ++x)
            histogram[normalised(row[x])] += 1;
    }
    Colours colours;
    for (const auto &[rgba, count] : histogram)
        colours.push_back({{double(qRed(rgba)), double(qGreen(rgba)), double(qBlue(rgba)), double(qAlpha(rgba))}, count});

    std::vector<Channels> palette = medianCut(colours, maxColours);
    refine(palette, colours);

    QList<QRgb> colourTable;
    for (const auto &entry : palette)
        colourTable.append(toRgba(entry));
    std::map<QRgb, uchar> indexOf;
    for (const ColourCount &colour : colours)
        indexOf[toRgba(colour.rgba)] = static_cast<uchar>(nearest(palette, colour.rgba));

    QImage indexed(straight.size(), QImage::Format_Indexed8);
    indexed.setColorTable(colourTable);
    for (int y = 0; y < straight.height(); ++y) {
        const auto *source = reinterpret_cast<const QRgb *>(straight.constScanLine(y));
        uchar *target = indexed.scanLine(y);
        for (int x = 0; x < straight.width(); ++x)
            target[x] = indexOf.at(normalised(source[x]));
    }
    return indexed;
}
