# Read by CTest, through the TEST_INCLUDE_FILES of tests/CMakeLists.txt, as it
# lists the tests: each data row of the QtTest functions in `split` becomes a
# test of its own, and the program's other functions one more, so that -j
# spreads a long sweep over the cores. The rows are those that the program
# itself lists, so a row added to it is run without a change here.
#
# Set by the includer: name, program, split (a list of functions), and
# properties (for set_tests_properties).

if(NOT EXISTS "${program}")
    add_test("${name}_not_built" "${program}")
    return()
endif()
execute_process(COMMAND "${program}" -datatags
                OUTPUT_VARIABLE listed RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    add_test("${name}_lists_no_rows" "${program}" -datatags)
    return()
endif()

string(REPLACE "\n" ";" lines "${listed}")
set(others "")
foreach(line IN LISTS lines)
    # "<class> <function>" or "<class> <function> <row>"
    if(NOT line MATCHES "^[^ ]+ ([^ ]+)( (.*))?$")
        continue()
    endif()
    set(function "${CMAKE_MATCH_1}")
    set(row "${CMAKE_MATCH_3}")
    # (CTest reads this file under the oldest policies, without IN_LIST.)
    list(FIND split "${function}" splitting)
    list(FIND others "${function}" known)
    if(splitting GREATER -1 AND NOT row STREQUAL "")
        add_test("${name}:${row}" "${program}" "${function}:${row}")
        set_tests_properties("${name}:${row}" PROPERTIES ${properties})
    elseif(known EQUAL -1)
        list(APPEND others "${function}")
    endif()
endforeach()
if(others)
    add_test("${name}" "${program}" ${others})
    set_tests_properties("${name}" PROPERTIES ${properties})
endif()
