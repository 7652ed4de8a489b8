# Each layer is one folder and one library. All of them share one precompiled header of outside libraries.

find_package(fmt REQUIRED)
find_package(glm REQUIRED)

set(KORVANE_PRECOMPILED
    <algorithm> <array> <cmath> <coroutine> <functional> <map> <memory> <optional> <span> <stdexcept> <string>
    <string_view> <unordered_map> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

function(korvane_sources variable folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# korvane_layer(<folder> [PUBLIC <layers below>] [PRIVATE <outside libraries>])
function(korvane_layer name)
    korvane_sources(sources ${PROJECT_SOURCE_DIR}/${name})
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
    add_library(${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/empty.cpp)
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC fmt::fmt glm::glm nlohmann_json::nlohmann_json ${ARGN})
    target_precompile_headers(${name} PRIVATE ${KORVANE_PRECOMPILED})
endfunction()
