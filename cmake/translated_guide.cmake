# translated_guide(FOLDER FILES_VARIABLE): a command that writes the physics
# guide's pages and diagrams in every shipped language into FOLDER/LANG/
# (scripts/translate-guide), and the list of the files it writes.
set(guide_dir ${PROJECT_SOURCE_DIR}/data/guide)
file(GLOB guide_files CONFIGURE_DEPENDS ${guide_dir}/*.html ${guide_dir}/*.svg)

function(translated_guide folder files_variable)
  set(files "")
  foreach(code ${shipped_languages})
    foreach(file ${guide_files})
      get_filename_component(name ${file} NAME)
      list(APPEND files ${folder}/${code}/${name})
    endforeach()
  endforeach()
  if(files)
    add_custom_command(OUTPUT ${files}
                       COMMAND ${PROJECT_SOURCE_DIR}/scripts/translate-guide ${folder}
                       DEPENDS ${PROJECT_SOURCE_DIR}/scripts/translate-guide ${guide_files} ${shipped_catalogues}
                               ${PROJECT_SOURCE_DIR}/po/LINGUAS
                       COMMENT "The physics guide in every language"
                       VERBATIM)
  endif()
  set(${files_variable} ${files} PARENT_SCOPE)
endfunction()
