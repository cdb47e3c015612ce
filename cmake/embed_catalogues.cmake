# Writes OUTPUT, a C++ source that holds each compiled catalogue FOLDER/LANG.mo
# of LANGUAGES as bytes, so that every build (the web page's too) carries its
# languages inside and reads no file at run time.
set(arrays "")
set(entries "")
foreach(code ${LANGUAGES})
  file(READ ${FOLDER}/${code}.mo hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(MAKE_C_IDENTIFIER "${code}" name)
  string(APPEND arrays "const std::uint8_t catalogue_${name}[] = {${bytes}};\n")
  string(APPEND entries "    {\"${code}\", catalogue_${name}},\n")
endforeach()
file(WRITE ${OUTPUT}.new "// Made by the build from po/: do not edit.
#include \"language/compiled_catalogues.h\"

#include <string_view>

namespace fringolab {

namespace {

${arrays}
struct CompiledCatalogue {
    std::string_view code;
    std::span<const std::uint8_t> bytes;
};

const CompiledCatalogue compiled[] = {
${entries}    {\"\", {}},
};

} // namespace

std::span<const std::uint8_t> compiledCatalogue(Language language)
{
    for (const CompiledCatalogue& catalogue : compiled)
        if (!catalogue.code.empty() && languageOfCode(catalogue.code) == language)
            return catalogue.bytes;
    return {};
}

} // namespace fringolab
")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
