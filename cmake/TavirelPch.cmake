# Precompiled headers of the libraries: what nearly every unit of a library
# includes, parsed once per library instead of once per unit (the standard
# library and the framework's values, datasets and modules are most of a
# unit's compile time). Only headers every unit of the library may include
# (docs/layers.md) go in a library's list; third-party headers go only where
# the units that use them live. TAVIREL_PCH=OFF compiles without them, which
# shows a unit that leans on the list for an include it does not write.
# tavirel_payroll and tavirel_bookkeeping go without: they keep -O2 for the
# benchmarks, and at -O2 GCC 12 over a precompiled <string> reports
# -Warray-bounds inside std::string where some of their units concatenate
# texts (it does not without the header).

option(TAVIREL_PCH "Precompile the headers most units of a library include" ON)

set(TAVIREL_PCH_PADRAO
  <algorithm> <cstdint> <functional> <map> <memory> <optional> <set> <stdexcept>
  <string> <string_view> <utility> <vector>)

set(TAVIREL_PCH_FRAMEWORK
  ${PROJECT_SOURCE_DIR}/platform/framework/values/nTexto_U.h
  ${PROJECT_SOURCE_DIR}/platform/framework/values/nData_U.h
  ${PROJECT_SOURCE_DIR}/platform/framework/values/nDecimal_U.h
  ${PROJECT_SOURCE_DIR}/platform/framework/values/nValor_U.h
  ${PROJECT_SOURCE_DIR}/platform/framework/datasets/nClientDataSet_U.h
  ${PROJECT_SOURCE_DIR}/platform/framework/datasets/nFieldDefinicao_U.h
  ${PROJECT_SOURCE_DIR}/platform/framework/sql/nDMConexao_U.h
  ${PROJECT_SOURCE_DIR}/platform/framework/sql/nUtilSQL_U.h
  ${PROJECT_SOURCE_DIR}/platform/framework/modules/nContextoHost_U.h
  ${PROJECT_SOURCE_DIR}/platform/framework/modules/nDMClientDataSet_U.h
  ${PROJECT_SOURCE_DIR}/platform/framework/modules/nUnidadeModulo_U.h
  ${PROJECT_SOURCE_DIR}/platform/framework/modules/nRegistroClasse_U.h
  ${PROJECT_SOURCE_DIR}/platform/framework/modules/nModosHost_U.h
  ${PROJECT_SOURCE_DIR}/platform/framework/modules/nInstanciasDM_U.h
  ${PROJECT_SOURCE_DIR}/platform/framework/interface/nMensagem_U.h
  ${PROJECT_SOURCE_DIR}/platform/framework/interface/nAction_U.h)

# tavirel_precompile(TARGET [headers...])
# The standard library's and the framework's common headers, and the
# target's own, precompiled for TARGET's sources.
# Release builds (-O3) go without: GCC 12's warnings over a precompiled
# header were checked at the default build's levels only.
function(tavirel_precompile target)
  if(TAVIREL_PCH AND NOT CMAKE_BUILD_TYPE MATCHES "^(Release|MinSizeRel)$")
    target_precompile_headers(${target} PRIVATE ${TAVIREL_PCH_PADRAO} ${TAVIREL_PCH_FRAMEWORK} ${ARGN})
  endif()
endfunction()
