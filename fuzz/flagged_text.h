#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>

// A fuzz input as the targets that test a text under one of two modes read
// it: the first byte's lowest bit picks the mode, the rest is the text as
// UTF-8. Nothing for an empty input, which has no first byte.
struct FlaggedText
{
    bool flag;
    QString text;
};

inline std::optional<FlaggedText> ReadFlaggedText(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return std::nullopt;
    return FlaggedText{
        (data[0] & 1) != 0,
        QString::fromUtf8(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1))};
}
