#pragma once
#include <QString>

namespace kerav::sim {

// The task of "sim.txt" as plain text: the file holds an HTML fragment whose only tag is <br>, so
// each <br> becomes a line break and the few character entities become their characters. Any
// other markup is shown as it stands, never interpreted.
QString task_text(const QString &html);

} // namespace kerav::sim
