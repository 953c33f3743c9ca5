/*
 * Adds records to a text file, opening it anew for each one, so no handle stays open between calls
 * and a failed call does not stop the next from trying.
 */
#include "engine/io/JsonLinesFile.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace engine {

JsonLinesFile::JsonLinesFile(std::string path, Report report)
    : path_(std::move(path)), report_(std::move(report)) {}

void JsonLinesFile::Append(const std::string& jsonLine) {
    std::error_code ec;
    const std::filesystem::path p(path_);
    if (!p.parent_path().empty()) {
        // With an error code this does not throw; a folder that could not be made shows up as a
        // failed open below.
        std::filesystem::create_directories(p.parent_path(), ec);
    }
    std::ofstream out(path_, std::ios::app | std::ios::binary);
    out << jsonLine << '\n';
    out.flush();
    // The flush above pushes buffered bytes out, so a failed write is already visible in the
    // stream's state here.
    if (!out && !failureSaid_) {
        failureSaid_ = true;
        const std::string message = "cannot write " + path_;
        if (report_) {
            report_(message);
        } else {
            std::fprintf(stderr, "orchard: %s\n", message.c_str());
        }
    }
}

}  // namespace engine
