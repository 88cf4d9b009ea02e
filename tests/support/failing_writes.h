#pragma once
// For as long as it lives, every replaceFile of a file whose path ends in the given tail
// fails before anything is renamed, as when its temporary file cannot be written.
#include "platform/file_io.h"

#include <filesystem>
#include <optional>

namespace andel::test {

class FailingWritesOf {
public:
    explicit FailingWritesOf(const std::filesystem::path& pathTail) { simulateWriteFailureOf(pathTail); }
    ~FailingWritesOf() { simulateWriteFailureOf(std::nullopt); }
    FailingWritesOf(const FailingWritesOf&) = delete;
    FailingWritesOf& operator=(const FailingWritesOf&) = delete;
};

}  // namespace andel::test
