// A comment of a megabyte with no place to break a line (a long address, a
// run of digits, Chinese or Japanese text) must wrap and save in about the
// time that writing a megabyte takes, not in time that grows with the square
// of its length. Each benchmark reports its bytes per second; the last one
// writes the same bytes without wrapping or encoding, for comparison.
#include "controls/memo.h"
#include "controls/text_wrapping.h"
#include "records/experiment_file.h"
#include "records/safe_file_write.h"
#include "records/system_encoding.h"

#include <benchmark/benchmark.h>

#include <clocale>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace fringolab {
namespace {

constexpr std::size_t megabyte = 1 << 20;
constexpr int boxWidth = 200;

// A megabyte of one character, repeated.
std::string unbroken(std::string_view character)
{
    std::string text;
    while (text.size() + character.size() <= megabyte)
        text += character;
    return text;
}

const std::string digits = unbroken("7");
const std::string chinese = unbroken("\u6ce2");

// A folder of the benchmark's own, removed at the end.
class ScratchFile {
public:
    ScratchFile()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "fringolab-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("cannot create a scratch folder");
        folder_ = pattern;
    }
    ~ScratchFile() { std::filesystem::remove_all(folder_); }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    std::string path() const { return (folder_ / "experiment.txt").string(); }

private:
    std::filesystem::path folder_;
};

void wrapText(benchmark::State& state, const std::string& text)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(fringolab::wrapText(text, boxWidth));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK_CAPTURE(wrapText, digits, digits)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(wrapText, chinese, chinese)->Unit(benchmark::kMillisecond);

// The system's character set is ASCII here, so every Chinese character is one
// that it lacks.
void encodeText(benchmark::State& state, const std::string& text)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(fringolab::encodeText(text, "ANSI_X3.4-1968"));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK_CAPTURE(encodeText, digits, digits)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(encodeText, chinese, chinese)->Unit(benchmark::kMillisecond);

// What the Save button does with the comment: wrap it as the box shows it,
// encode it and write the file.
void saveComment(benchmark::State& state, const std::string& text)
{
    std::setlocale(LC_CTYPE, "C");
    const ScratchFile file;
    Memo box("Memo1");
    box.wrapWidth = boxWidth;
    box.setText(text);
    for (auto _ : state) {
        const ExperimentRecord record{0, 500, 600, 0, 40, true, box.shownText()};
        if (saveExperimentFile(file.path(), record))
            state.SkipWithError("cannot save");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK_CAPTURE(saveComment, digits, digits)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(saveComment, chinese, chinese)->Unit(benchmark::kMillisecond);

void writeBytes(benchmark::State& state)
{
    const ScratchFile file;
    for (auto _ : state)
        if (writeFileSafely(file.path(), digits))
            state.SkipWithError("cannot write");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * digits.size()));
}
BENCHMARK(writeBytes)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace fringolab
