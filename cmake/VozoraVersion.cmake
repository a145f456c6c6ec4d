# The version a build names. The sources carry the version of the last
# release: project() in CMakeLists.txt, VOZORA_VERSION in include/vozora.h
# and a section of CHANGELOG.md. The commit tagged v<that version> builds as
# that release; every other commit, a clone without tags included, builds as
# a development version of the next patch, <major>.<minor>.<patch+1>-dev+<commit>
# (-dev alone where the commit cannot be told: sources without git).
#   VOZORA_BUILD_VERSION    1.0.0 or 1.0.1-dev+7b48155: zip names, version strings, the probe
#   VOZORA_NUMERIC_VERSION  its numbers: FILEVERSION and the CMake package's version
#   VOZORA_RELEASE          ON for the release, OFF for a development version
include_guard(GLOBAL)

string(REPLACE "." "\\." version_pattern "${PROJECT_VERSION}")
file(STRINGS ${PROJECT_SOURCE_DIR}/include/vozora.h header_version REGEX "^#define VOZORA_VERSION ")
if(NOT header_version MATCHES "\"${version_pattern}\"")
  message(FATAL_ERROR "VOZORA_VERSION in include/vozora.h is not ${PROJECT_VERSION}")
endif()
file(STRINGS ${PROJECT_SOURCE_DIR}/CHANGELOG.md changelog_section REGEX "^## \\[${version_pattern}\\]")
if(NOT changelog_section)
  message(FATAL_ERROR "CHANGELOG.md has no section \"## [${PROJECT_VERSION}]\", the version in CMakeLists.txt")
endif()

# The commit and the tags on it: git archive writes them into
# cmake/source_commit.txt (an export, as scripts/package.sh builds); in a
# checkout of its own the source folder's git is asked. Asking git is
# skipped for sources unpacked inside another repository.
set(commit "")
set(tags "")
file(READ ${PROJECT_SOURCE_DIR}/cmake/source_commit.txt archived)
find_program(VOZORA_GIT git)
if(archived MATCHES "^([0-9a-f]+)\n([^\n]*)")
  set(commit ${CMAKE_MATCH_1})
  string(REGEX MATCHALL "tag: [^,]+" tags "${CMAKE_MATCH_2}")
  list(TRANSFORM tags REPLACE "^tag: " "")
elseif(VOZORA_GIT)
  execute_process(COMMAND ${VOZORA_GIT} -C ${PROJECT_SOURCE_DIR} rev-parse --show-toplevel HEAD
                  OUTPUT_VARIABLE answer OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status ERROR_QUIET)
  if(status EQUAL 0 AND answer MATCHES "^([^\n]+)\n([0-9a-f]+)$")
    set(commit ${CMAKE_MATCH_2})
    file(REAL_PATH "${CMAKE_MATCH_1}" top)
    file(REAL_PATH "${PROJECT_SOURCE_DIR}" source)
    if(NOT top STREQUAL source)
      set(commit "")
    endif()
  endif()
  if(commit)
    execute_process(COMMAND ${VOZORA_GIT} -C ${PROJECT_SOURCE_DIR} tag --points-at HEAD
                    OUTPUT_VARIABLE tags OUTPUT_STRIP_TRAILING_WHITESPACE)
    string(REPLACE "\n" ";" tags "${tags}")
    # A new commit or tag configures the tree again, so that it names what it builds.
    execute_process(COMMAND ${VOZORA_GIT} -C ${PROJECT_SOURCE_DIR} symbolic-ref -q HEAD
                    OUTPUT_VARIABLE branch OUTPUT_STRIP_TRAILING_WHITESPACE)
    set(watched HEAD packed-refs refs/tags ${branch})
    list(TRANSFORM watched PREPEND "--git-path;")
    execute_process(COMMAND ${VOZORA_GIT} -C ${PROJECT_SOURCE_DIR} rev-parse --path-format=absolute ${watched}
                    OUTPUT_VARIABLE paths OUTPUT_STRIP_TRAILING_WHITESPACE)
    string(REPLACE "\n" ";" paths "${paths}")
    foreach(path IN LISTS paths)
      if(EXISTS "${path}")
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${path}")
      endif()
    endforeach()
  endif()
endif()

if("v${PROJECT_VERSION}" IN_LIST tags)
  set(VOZORA_RELEASE ON)
  set(VOZORA_NUMERIC_VERSION ${PROJECT_VERSION})
  set(VOZORA_BUILD_VERSION ${PROJECT_VERSION})
else()
  set(VOZORA_RELEASE OFF)
  math(EXPR next_patch "${PROJECT_VERSION_PATCH} + 1")
  set(VOZORA_NUMERIC_VERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${next_patch})
  set(VOZORA_BUILD_VERSION ${VOZORA_NUMERIC_VERSION}-dev)
  if(commit)
    string(SUBSTRING ${commit} 0 7 short_commit)
    string(APPEND VOZORA_BUILD_VERSION +${short_commit})
  endif()
endif()
message(STATUS "vozora ${VOZORA_BUILD_VERSION}")
