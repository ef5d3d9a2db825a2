/*
 * Builds the JSON request for the domestic queue from the selected control rows. GetDados goes
 * through the rows once, gathering each worker's pay items through a cursor and noting whether a
 * closing row is among them; only for a closing does it add the portal data read by TInfoKiv. The
 * rows must share one competence, because month and year come from the last row.
 */
#include "nRuvDadosFilaDomesticas_U.h"

#include <nlohmann/json.hpp>

#include "nRuvDPExecucaoESocialDomesticas_U.h"
#include "nRuvModelFilaDomesticas_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nInteiroDeTexto_U.h"
#include "platform/payroll/rules/nUtilVanta_U.h"

namespace corvane {

using namespace fw;
using json = nlohmann::ordered_json;

namespace {

std::string ValorKivOuVazio(const TnValor& v) { return v.EhNulo() ? std::string() : v.ComoString(); }

}  // namespace

std::string TInfoKiv::GetUrlKiv() { return ValorKivOuVazio(PegarValorCampo("OPCAOSISTEMA", "VANTAURL")); }

std::string TInfoKiv::GetTokenKiv() { return payroll::TokenVanta(); }

std::string TInfoKiv::GetCategoryId() {
  const int empresa = InteiroDeTextoOuZero(PegarValorExternalVar("gCodigoEmpresaAtiva"));
  return ValorKivOuVazio(PegarValorCampo("CFGESOCIALDOM", "TIPOENVIOVANTA", "CODIGOEMPRESA = :CODIGOEMPRESA",
                                      {{"CODIGOEMPRESA", TnValor(empresa)}}));
}

std::string TnRuvDadosFilaDomesticas::LimparJson(std::string_view ATexto) {
  std::string limpo;
  limpo.reserve(ATexto.size());
  for (std::size_t i = 0; i < ATexto.size(); ++i) {
    // Only the backslash is dropped; the solidus is copied on the next pass. In c\\\/d the first
    // two backslashes are copied as a pair, the third is dropped, and c\\/d remains.
    if (ATexto[i] == '\\' && i + 1 < ATexto.size() && ATexto[i + 1] == '/') continue;
    limpo += ATexto[i];
    // An escaped backslash stays whole ("\\/" is a backslash and a solidus).
    if (ATexto[i] == '\\' && i + 1 < ATexto.size()) limpo += ATexto[++i];
  }
  return limpo;
}

std::string TnRuvDadosFilaDomesticas::GetDados(const std::vector<TTrabalhadorDomesticaSelecionado>& AListaSelecionados) {
  bool finalizar = false;
  json trabalhadores = json::array();
  TnDataHora competencia;
  for (const TTrabalhadorDomesticaSelecionado& s : AListaSelecionados) {
    if (s.FEventoESocial == kEventoFechamentoDomesticas) finalizar = true;
    // Taken before the contract is tested, so that a closing row alone, whose contract is 0, still
    // gives the document its month and year.
    competencia = s.FCompetencia;
    if (s.FCodigoFuncContr <= 0) continue;
    TnRuvCursorDadosFuncionariosDomesticas cursor(s.FCompetencia, s.FCodigoFuncContr);
    // The model returns a complete document of its own, so it is parsed again and its workers are
    // moved one by one into the common list.
    const json dados = json::parse(TDadosTrabalhadorDomesticas::From(cursor)->ToJson());
    for (const json& t : dados["trabalhadores"]) trabalhadores.push_back(t);
  }
  json documento{{"finalizarFolha", finalizar},
                 {"mesCompetencia", competencia.Data().Mes()},
                 {"anoCompetencia", competencia.Data().Ano()},
                 {"trabalhador", trabalhadores}};
  if (finalizar)
    documento["kiv"] = json{{"url", TInfoKiv::GetUrlKiv()},     {"token", TInfoKiv::GetTokenKiv()},
                            {"categoryId", TInfoKiv::GetCategoryId()}, {"titulo", ""},
                            {"observacao", ""},                  {"nomeInterno", ""}};
  return LimparJson(documento.dump());
}

}  // namespace corvane
