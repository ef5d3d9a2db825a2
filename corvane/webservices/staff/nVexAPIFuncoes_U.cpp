#include "nVexAPIFuncoes_U.h"

#include "corvane/webservices/staff/nRuvTiposIntegracaoApiVex_U.h"

namespace corvane {

std::string GetDateToJson(const fw::TnData& data) { return data.EhZero() ? std::string() : data.ParaTextoISO(); }

std::vector<std::string> TnVexAPIFuncoes::GruposDeDadosFolhaPagamento() {
  return {TnCadastrosEnum::GetName(TnCadastrosVex::cAdmissao), TnCadastrosEnum::GetName(TnCadastrosVex::cAfastamento)};
}

std::string TnVexAPIFuncoes::GetGruposDeDadosFolhaPagamento() {
  std::string r;
  for (const auto& g : GruposDeDadosFolhaPagamento()) r += (r.empty() ? "" : ";") + g;
  return r;
}

}  // namespace corvane
