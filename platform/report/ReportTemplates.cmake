# printvb_templates(<target> DIR <folder> [NAME <resource name>])
# Compiles every *.xml below <folder> into <target> as Qt resources under
# ":/templates/", keeping sub-folders: templates/crKuitansiPasien.xml becomes
# ":/templates/crKuitansiPasien.xml", templates/blocks/ttd.xml ":/templates/blocks/ttd.xml".
# Works for static libraries: the resources are linked into every program that
# links <target>. A target that compiles several folders gives each call a
# NAME of its own (default "<target>_templates").
function(printvb_templates target)
  cmake_parse_arguments(ARG "" "DIR;NAME" "" ${ARGN})
  if(NOT ARG_DIR)
    set(ARG_DIR templates)
  endif()
  if(NOT ARG_NAME)
    set(ARG_NAME ${target}_templates)
  endif()
  get_filename_component(dir ${ARG_DIR} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${dir} ${dir}/*.xml)
  if(NOT files)
    return()
  endif()
  set(abs)
  foreach(f IN LISTS files)
    list(APPEND abs ${dir}/${f})
  endforeach()
  qt_add_resources(${target} "${ARG_NAME}" PREFIX "/templates" BASE ${dir} FILES ${abs})
endfunction()
