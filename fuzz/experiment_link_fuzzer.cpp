// Links to an experiment, as File > Open Link…, the program's argument and
// the web page's address give them: an accepted link, made again from the
// experiment it holds, holds the same experiment, whole address or fragment
// alone; a refused one says why.
#include "fuzz_check.h"
#include "same_record.h"

#include "records/experiment_link.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

using namespace fringolab;
using fuzzing::check;

namespace {

// What an address may carry without quoting, with '#' before the fragment and
// '%' before each quoted byte.
bool fitsAnAddress(std::string_view fragment)
{
    return fragment.find_first_not_of("#%ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~") ==
           std::string_view::npos;
}

void expectTheSameExperiment(const std::string& link, const ExperimentRecord& record)
{
    const std::variant<ExperimentRecord, std::string> again = readExperimentLink(link);
    if (const auto* problem = std::get_if<std::string>(&again))
        check(false, "the link made for " + fuzzing::shown(record) + " is refused: " + *problem);
    check(fuzzing::sameRecord(std::get<ExperimentRecord>(again), record),
          "the link made for " + fuzzing::shown(record) + " opens " + fuzzing::shown(std::get<ExperimentRecord>(again)));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view link(reinterpret_cast<const char*>(data), size);
    const std::variant<ExperimentRecord, std::string> reading = readExperimentLink(link);
    if (const auto* problem = std::get_if<std::string>(&reading)) {
        check(!problem->empty(), "a link is refused without a reason");
        return 0;
    }
    const ExperimentRecord& record = std::get<ExperimentRecord>(reading);
    const std::string fragment = experimentLinkFragment(record);
    check(fragment.starts_with('#') && fitsAnAddress(fragment), "the link's fragment needs quoting: " + fragment);
    expectTheSameExperiment(fragment, record);
    expectTheSameExperiment(fragment.substr(1), record);
    expectTheSameExperiment("file:///media/stick/fringolab/index.html" + fragment, record);
    return 0;
}
