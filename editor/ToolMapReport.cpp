#include "editor/ToolMapReport.h"

ToolMapReport::ToolMapReport(engine::Text* status, std::string title) : status(status), text(title + ":") {
    if (!status) return;
    listener = engine::Log::AddListener([this, prefix = text + " "](engine::LogLevel level, std::string_view line) {
        if (line.substr(0, prefix.size()) == prefix) line.remove_prefix(prefix.size());  // the heading says it
        text += '\n';
        text += line;
        if (level > worst) worst = level;
    });
}

ToolMapReport::~ToolMapReport() {
    if (!status) return;
    engine::Log::RemoveListener(listener);
    // The text is shown as written: a level text or file name may hold markup-like characters.
    status->SetRichText(false);
    status->SetText(text);
    status->SetColor(worst == engine::LogLevel::Error ? kError : worst == engine::LogLevel::Warning ? kWarning : kGood);
}
