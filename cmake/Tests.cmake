# One test program for each folder of tests/ and of tests/game/ (test-engine, test-idle), so that work on one corner
# builds and runs only that. Tests run in the source folder; <build>/tests leads to their fixtures as well.
enable_testing()
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/tests ${PROJECT_BINARY_DIR}/tests SYMBOLIC)

add_library(test_tools INTERFACE)
target_include_directories(test_tools INTERFACE tests tools)

# An archive, so a program takes only the helpers it calls and an engine test never links the game's fixtures.
file(GLOB_RECURSE support CONFIGURE_DEPENDS tests/support/*.cpp)
if(support)
    add_library(test_support STATIC ${support})
    target_include_directories(test_support PRIVATE tests tools)
    target_link_libraries(test_support PRIVATE GTest::gmock fmt::fmt date::date-tz PkgConfig::SDL PkgConfig::HTTPLIB)
    corvado_use_precompiled(test_support Testing)
    target_link_libraries(test_tools INTERFACE test_support)
endif()
# Properties over generated sequences are written with rapidcheck's GoogleTest glue (RC_GTEST_PROP).
target_link_libraries(test_tools INTERFACE GTest::gmock_main rapidcheck rapidcheck_gtest)

set(TESTED_BY_engine engine assets PkgConfig::SDL_IMAGE)
set(TESTED_BY_wire wire)
set(TESTED_BY_platform platform PkgConfig::HTTPLIB assets)
set(TESTED_BY_server server PkgConfig::HTTPLIB)
set(TESTED_BY_social drive assets PkgConfig::HTTPLIB)

function(corvado_test folder)
    get_filename_component(name ${folder} NAME)
    set(uses drive assets)
    if(DEFINED TESTED_BY_${name})
        set(uses ${TESTED_BY_${name}})
    endif()
    corvado_program(test-${name} SOURCES ${folder}/*.cpp USES ${uses} test_tools PRECOMPILED Testing)
    if(TARGET test-${name})
        add_test(NAME test-${name} COMMAND test-${name} --gtest_brief=1 WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
    endif()
endfunction()

file(GLOB folders CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} tests/* tests/game/*)
list(REMOVE_ITEM folders tests/support tests/game)
foreach(folder IN LISTS folders)
    if(IS_DIRECTORY ${PROJECT_SOURCE_DIR}/${folder})
        corvado_test(${folder})
    elseif(folder MATCHES "\\.cpp$")
        message(FATAL_ERROR "${folder} would never run: move it into the folder of what it tests.")
    endif()
endforeach()

# The server's tests also start the server's own program.
if(TARGET test-server)
    add_dependencies(test-server corvado-server)
endif()

# Plays SCRIPT as NAME-1080x1440 and NAME-1080x2340, a short screen and a tall one, with any further driver options.
function(play_on_both_screens script name)
    foreach(size IN ITEMS 1080x1440 1080x2340)
        add_test(NAME ${name}-${size} COMMAND ${PROJECT_SOURCE_DIR}/cmake/play.sh ${PROJECT_BINARY_DIR}/corvado-drive
            ${PROJECT_SOURCE_DIR}/tests/${script} ${PROJECT_BINARY_DIR}/${name}-${size} ${ARGN} --size ${size})
    endforeach()
endfunction()

# A play script whose name starts with "_" is only there to be included by others.
file(GLOB_RECURSE scripts CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/tests tests/play/*.play)
list(FILTER scripts EXCLUDE REGEX "/_[^/]*$")
# The tour of every screen plays in every language that has texts, on a short screen and on a tall one.
set(tour_scripts ${scripts})
list(FILTER tour_scripts INCLUDE REGEX "^play/tour/")
list(FILTER scripts EXCLUDE REGEX "^play/tour/")
# The late game's screens, where the numbers and the lists are longest, on both screens in English and in German, whose
# sentences are among the longest.
set(late_scripts ${scripts})
list(FILTER late_scripts INCLUDE REGEX "^play/late/")
list(FILTER scripts EXCLUDE REGEX "^play/late/")
foreach(script IN LISTS scripts)
    string(REGEX REPLACE "\\.play$" "" name ${script})
    add_test(NAME ${name} COMMAND ${PROJECT_SOURCE_DIR}/cmake/play.sh
        ${PROJECT_BINARY_DIR}/corvado-drive ${PROJECT_SOURCE_DIR}/tests/${script} ${PROJECT_BINARY_DIR}/${name})
endforeach()
file(GLOB languages CONFIGURE_DEPENDS LIST_DIRECTORIES true RELATIVE ${PROJECT_SOURCE_DIR}/assets/text
    ${PROJECT_SOURCE_DIR}/assets/text/*)
list(FILTER languages EXCLUDE REGEX "\\.")
foreach(script IN LISTS tour_scripts)
    string(REGEX REPLACE "\\.play$" "" tour ${script})
    foreach(language IN LISTS languages)
        play_on_both_screens(${script} ${tour}-${language} --language ${language})
    endforeach()
endforeach()
foreach(script IN LISTS late_scripts)
    string(REGEX REPLACE "\\.play$" "" late ${script})
    play_on_both_screens(${script} ${late})
    play_on_both_screens(${script} ${late}-German --language German)
endforeach()

if("tests/tools" IN_LIST folders)
    add_test(NAME tools COMMAND ${PYTHON} -m unittest discover tests/tools WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
endif()

# Only the game's own clock reads the machine's, which is seen in what the compiled game calls.
add_test(NAME clock-reads COMMAND ${PYTHON} ${PROJECT_SOURCE_DIR}/cmake/check_clock_reads.py ${PROJECT_BINARY_DIR}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})

# Short legs of the campaign, each played from a fixture save that the campaign player made, as tests/campaign/ plays
# all of it. A leg that meets a dead end stops there within a few days of play.
function(campaign_leg name save until)
    add_test(NAME ${name} COMMAND ${PYTHON} tests/campaign/campaign.py --from tests/saves/${save} --until ${until}
        --days 5 --drive ${PROJECT_BINARY_DIR}/corvado-drive --data ${PROJECT_BINARY_DIR}/${name}/data
        --out ${PROJECT_BINARY_DIR}/${name} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
endfunction()
campaign_leg(campaign-leg chapter-3 5)
campaign_leg(campaign-leg-5 chapter-5 8)
campaign_leg(campaign-leg-8 chapter-8 9)
campaign_leg(campaign-leg-16 chapter-16 17)
campaign_leg(campaign-leg-30 chapter-30 31)
campaign_leg(campaign-leg-44 chapter-44 45)
campaign_leg(campaign-leg-58 chapter-58 59)
campaign_leg(campaign-leg-71 chapter-71-late 72)
# The campaign player's own choices, without a game.
add_test(NAME campaign-player COMMAND ${PYTHON} -m unittest discover -s tests/campaign
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})

# These start the built programs, some of them on a virtual display. Each file is a test of its own, with a test's
# time to itself, and they run one after another as they did in one test: a display named for them serves one at a
# time.
file(GLOB program_tests CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/tests/programs
    ${PROJECT_SOURCE_DIR}/tests/programs/test*.py)
list(REMOVE_ITEM program_tests test_memory.py)
foreach(file IN LISTS program_tests)
    string(REGEX REPLACE "^test_?(.*)\\.py$" "programs/\\1" name ${file})
    add_test(NAME ${name} COMMAND ${PYTHON} -m unittest discover tests/programs -p ${file}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT CORVADO_BUILD=${PROJECT_BINARY_DIR}
        RESOURCE_LOCK programs)
endforeach()
# The game's own window is walked in real time, as a player walks it, where the driver runs ahead of the clock.
set_tests_properties(programs/window_memory PROPERTIES TIMEOUT 1200)
# The driver's memory walks are many, each at two sizes, and each is a test of its own, `programs/memory/<walk>`: they
# draw offscreen, each on a display that it opens for itself, and so run beside one another and the rest. Each driver
# draws on several threads, which the tests' processors tell ctest. The walks are read from the file anew whenever it
# changes, and a walk that finds no method of its name fails where unittest, finding nothing to run, would pass.
set(memory_walks_file ${PROJECT_SOURCE_DIR}/tests/programs/test_memory.py)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${memory_walks_file})
file(STRINGS ${memory_walks_file} memory_walks REGEX "^    def test_")
foreach(line IN LISTS memory_walks)
    string(REGEX REPLACE "^    def test_([A-Za-z0-9_]+)\\(.*$" "\\1" walk "${line}")
    add_test(NAME programs/memory/${walk}
        COMMAND ${PYTHON} -m unittest discover tests/programs -p test_memory.py -k "*.test_${walk}"
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
    set_tests_properties(programs/memory/${walk} PROPERTIES ENVIRONMENT CORVADO_BUILD=${PROJECT_BINARY_DIR}
        PROCESSORS 3 FAIL_REGULAR_EXPRESSION "Ran 0 tests")
endforeach()
