/*
 * Splits arguments one at a time: Next takes one, and Value may take the one after it, so the two
 * share the `next_` cursor.
 */
#include "app/ArgumentReader.h"

#include "app/CommandLine.h"

namespace app {

ArgumentReader::ArgumentReader(const std::vector<std::string>& args, std::size_t first)
    : args_(args), next_(first) {}

bool ArgumentReader::Next() {
    if (next_ >= args_.size()) {
        return false;
    }
    name_ = args_[next_++];
    inlineValue_.reset();
    if (name_.rfind("--", 0) == 0) {
        // Only the first '=' splits, so "--data=a=b" has the value "a=b".
        if (const auto eq = name_.find('='); eq != std::string::npos) {
            inlineValue_ = name_.substr(eq + 1);
            name_ = name_.substr(0, eq);
        }
    }
    return true;
}

std::string ArgumentReader::Value() {
    // An empty inline value counts: "--home=" gives "" and leaves the next argument alone.
    if (inlineValue_) {
        return *inlineValue_;
    }
    if (next_ >= args_.size()) {
        throw UsageError(name_ + " needs a value");
    }
    return args_[next_++];
}

void ArgumentReader::NoValue() const {
    if (inlineValue_) {
        throw UsageError(name_ + " takes no value");
    }
}

}  // namespace app
