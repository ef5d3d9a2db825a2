#pragma once
// The structure search the pay-item registry runs when a structure is typed
// as something other than a code: by code (pTipoFiltro "2", pCodigoEstrut
// formatted with the mask: that structure and those under it) or by words
// of the description (pTipoFiltro "1", pApelidoEstrut; case and accents
// ignored). pTipoSelecao "2" looks at the analytic structures only, "1" at
// every one. No screen lets the person pick among several: the result
// pEstrutResult is the structure when exactly one matches, else empty.
#include <string>
#include <string_view>
#include <vector>

#include "platform/report/nDMPowerParam_U.h"

namespace corvane {

inline constexpr const char* kTipoFiltroApelido = "1";
inline constexpr const char* kTipoFiltroCodigo = "2";
inline constexpr const char* kSelecaoTodas = "1";
inline constexpr const char* kSelecaoAnaliticas = "2";

// The structure codes the search finds, in code order.
std::vector<std::string> ProcurarEstruturas(fw::TnDMConexao& conexao, std::string_view tipoSelecao,
                                            std::string_view tipoFiltro, std::string_view filtro);

class TnRuvDPListaEstrutura : public report::TnDMPowerParam {
 protected:
  void CriarParametros() override;
  void Executar() override;
};

}  // namespace corvane

namespace nRuvDPListaEstrutura_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPListaEstrutura_U
