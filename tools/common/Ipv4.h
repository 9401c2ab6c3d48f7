#pragma once
#include <QString>
#include <optional>

namespace kerav::tool {

// Dotted-decimal IPv4 addresses and masks, as the exercise programs accept and report them.
std::optional<quint32> parse_address(const QString &text);
QString dotted(quint32 address);
// A mask is a run of ones from the left followed by zeros, and not all zeros.
bool is_mask(quint32 mask);
int prefix_length(quint32 mask);

} // namespace kerav::tool
