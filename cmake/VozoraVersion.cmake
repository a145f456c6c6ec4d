# The version a build names. The sources carry the version of the last
# release: project() in CMakeLists.txt, VOZORA_VERSION in include/vozora.h
# and a section of CHANGELOG.md. The commit tagged v<that version> builds as
# that release, unless the checkout has uncommitted changes; every other
# build, a clone without tags included, is a development version of the next
# patch, <major>.<minor>.<patch+1>-dev+<commit> (-dev alone where the commit
# cannot be told: sources without git).
#   VOZORA_BUILD_VERSION    1.0.0 or 1.0.1-dev+7b48155: zip names, version strings, the probe
#   VOZORA_NUMERIC_VERSION  its numbers: FILEVERSION and the CMake package's version
#   VOZORA_BUILD_NUMBER     the number of commits in the commit's history, FILEVERSION's fourth
#                           number: the same for both flavours at one commit, and higher at
#                           every later one; 0 where the history is not at hand (sources
#                           without git, a shallow clone)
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
# cmake/source_commit.txt (an export, as scripts/package.sh builds), and
# scripts/package.sh adds the build number as a third line; in a checkout of
# its own the source folder's git is asked. Asking git is skipped for sources
# unpacked inside another repository.
set(commit "")
set(tags "")
set(VOZORA_BUILD_NUMBER 0)
set(dirty "")
file(READ ${PROJECT_SOURCE_DIR}/cmake/source_commit.txt archived)
find_program(VOZORA_GIT git)
if(archived MATCHES "^([0-9a-f]+)\n([^\n]*)\n?([0-9]*)")
  set(commit ${CMAKE_MATCH_1})
  if(CMAKE_MATCH_3)
    set(VOZORA_BUILD_NUMBER ${CMAKE_MATCH_3})
  endif()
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
    execute_process(COMMAND ${VOZORA_GIT} -C ${PROJECT_SOURCE_DIR} rev-parse --is-shallow-repository
                    OUTPUT_VARIABLE shallow OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(shallow STREQUAL "false")
      execute_process(COMMAND ${VOZORA_GIT} -C ${PROJECT_SOURCE_DIR} rev-list --count HEAD
                      OUTPUT_VARIABLE VOZORA_BUILD_NUMBER OUTPUT_STRIP_TRAILING_WHITESPACE)
    else()
      message(STATUS "a shallow clone: its history is not at hand, so the build number is 0 "
                     "(git fetch --unshallow gives it)")
    endif()
    execute_process(COMMAND ${VOZORA_GIT} -C ${PROJECT_SOURCE_DIR} status --porcelain --untracked-files=no
                    OUTPUT_VARIABLE dirty OUTPUT_STRIP_TRAILING_WHITESPACE)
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
    # At the release's commit every tracked file is watched too, so that a
    # change to one configures the tree again, as a development build.
    if("v${PROJECT_VERSION}" IN_LIST tags)
      execute_process(COMMAND ${VOZORA_GIT} -C ${PROJECT_SOURCE_DIR} -c core.quotePath=false ls-files
                      OUTPUT_VARIABLE tracked OUTPUT_STRIP_TRAILING_WHITESPACE)
      string(REPLACE "\n" ";" tracked "${tracked}")
      foreach(path IN LISTS tracked)
        if(path AND EXISTS "${PROJECT_SOURCE_DIR}/${path}")
          set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${path}")
        endif()
      endforeach()
    endif()
  endif()
endif()
if(NOT VOZORA_BUILD_NUMBER MATCHES "^[0-9]+$" OR VOZORA_BUILD_NUMBER GREATER 65535)
  message(FATAL_ERROR "build number ${VOZORA_BUILD_NUMBER}: a version resource holds 0 to 65535")
endif()

if("v${PROJECT_VERSION}" IN_LIST tags AND dirty)
  message(STATUS "uncommitted changes at the commit of release ${PROJECT_VERSION}: "
                 "a development build, not the release")
endif()
if("v${PROJECT_VERSION}" IN_LIST tags AND NOT dirty)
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
message(STATUS "vozora ${VOZORA_BUILD_VERSION}, build ${VOZORA_BUILD_NUMBER}")
