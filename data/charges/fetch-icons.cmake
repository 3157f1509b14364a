# Fetches the icon packages with npm at their locked versions (integrity
# checked by npm ci) into the build tree, and extracts the icons that the
# charge manifest names. When the registry cannot be reached, it warns and
# writes no extract, so that the pictures drawn by the project are still
# built and the next build tries the fetch again.
#
# Variables: NPM, NODE, SOURCE_DIR (this folder), WORK_DIR, OUT.
file(MAKE_DIRECTORY ${WORK_DIR})
foreach(f package.json package-lock.json)
  file(COPY_FILE ${SOURCE_DIR}/${f} ${WORK_DIR}/${f} ONLY_IF_DIFFERENT)
endforeach()
file(REMOVE ${OUT})

set(installed ${WORK_DIR}/node_modules/.package-lock.json)
if(NOT EXISTS ${installed} OR ${WORK_DIR}/package-lock.json IS_NEWER_THAN ${installed})
  if(NOT NPM OR NOT NODE)
    message(WARNING "npm or node not found: the pictures taken from icon packages are not built")
    return()
  endif()
  execute_process(
    COMMAND ${NPM} ci --no-audit --no-fund --ignore-scripts --prefer-offline
            --fetch-retries=4 --fetch-retry-mintimeout=10000 --fetch-retry-maxtimeout=120000
            --fetch-timeout=300000
    WORKING_DIRECTORY ${WORK_DIR}
    RESULT_VARIABLE npm_result
    TIMEOUT 1200)
  if(NOT npm_result EQUAL 0)
    message(WARNING "npm ci failed (${npm_result}): the pictures taken from icon packages are not built")
    return()
  endif()
endif()

execute_process(
  COMMAND ${NODE} ${SOURCE_DIR}/extract-icons.js ${SOURCE_DIR}/charges.txt ${WORK_DIR}/node_modules ${OUT}.tmp
  RESULT_VARIABLE node_result)
if(NOT node_result EQUAL 0)
  message(FATAL_ERROR "extracting the icons failed")
endif()
file(RENAME ${OUT}.tmp ${OUT})
