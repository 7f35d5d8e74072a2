// For the tests that compare a recording with its replay: a line for every frame drawn, with
// the number of recorded items played when it was drawn and a hash of its picture.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>

#include "window/form1.h"

class TFrameLog final : public TFrameWatcher {
public:
    TFrameLog() = default;
    ~TFrameLog() override;
    TFrameLog(const TFrameLog&) = delete;
    TFrameLog& operator=(const TFrameLog&) = delete;

    // Creates the file at `path` as a recording's is made with --force (see CreateToWrite), for
    // the frames of `form`, each with the count `items` gives then. Returns what went wrong, or
    // nothing.
    std::optional<std::string> Open(TForm1& form, const std::string& path,
                                    std::function<std::uint64_t()> items);

    // TFrameWatcher
    void FrameDrawn() override;

private:
    std::FILE* log_ = nullptr;
    std::function<std::uint64_t()> items_;
};
