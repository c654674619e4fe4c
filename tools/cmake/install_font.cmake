# Installs one font into the resource tree under the name the game asks for, with its licence beside it.
#   cmake -DFONT=<system .ttf> -DCOPYRIGHT=<debian copyright file> -DPACKAGE=<debian package>
#         -DDEST=<res/Resources/Name.ttf> -DLICENCE=<res/Resources/Name.LICENSE.txt> -P install_font.cmake
cmake_minimum_required(VERSION 3.25)
foreach(v FONT COPYRIGHT PACKAGE DEST LICENCE)
  if(NOT DEFINED ${v})
    message(FATAL_ERROR "install_font.cmake: ${v} is not set")
  endif()
endforeach()
get_filename_component(dest_name "${DEST}" NAME)
get_filename_component(font_name "${FONT}" NAME)
get_filename_component(dest_dir "${DEST}" DIRECTORY)
file(MAKE_DIRECTORY "${dest_dir}")
file(COPY_FILE "${FONT}" "${DEST}")
file(READ "${COPYRIGHT}" copyright)
file(WRITE "${LICENCE}"
  "${dest_name} is ${font_name} from the Debian package ${PACKAGE}, unmodified and renamed only.\n"
  "Its copyright and licence, as the package states them (${COPYRIGHT}):\n\n"
  "${copyright}")
