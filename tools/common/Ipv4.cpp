/*
 * Converts between dotted-decimal text and a 32-bit IPv4 value, most significant octet first, and
 * checks masks; prefix_length counts the leading ones that is_mask requires to be contiguous.
 */
#include "Ipv4.h"

#include <QStringList>

namespace kerav::tool {

std::optional<quint32> parse_address(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return std::nullopt;
    quint32 address = 0;
    for (const QString &p : parts) {
        if (p.isEmpty() || p.size() > 3)
            return std::nullopt;
        for (QChar c : p) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return std::nullopt;
        }
        const int n = p.toInt();
        if (n > 255)
            return std::nullopt;
        address = (address << 8) | static_cast<quint32>(n);
    }
    return address;
}

QString dotted(quint32 a)
{
    return QStringLiteral("%1.%2.%3.%4").arg(a >> 24).arg((a >> 16) & 255).arg((a >> 8) & 255).arg(a & 255);
}

bool is_mask(quint32 mask)
{
    if (mask == 0)
        return false;
    const quint32 inverted = ~mask;
    // Inverting a valid mask leaves only trailing ones, so adding one carries through all of them:
    // ~0xFFFFFF00 is 0xFF, and 0xFF & 0x100 is 0.
    return (inverted & (inverted + 1)) == 0;
}

int prefix_length(quint32 mask)
{
    int n = 0;
    while (n < 32 && (mask & (0x80000000u >> n)))
        ++n;
    return n;
}

} // namespace kerav::tool
