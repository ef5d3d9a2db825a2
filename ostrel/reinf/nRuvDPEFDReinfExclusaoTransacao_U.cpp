/*
 * Asks for one company and a choice of its EFD-Reinf transactions, then passes both to the shared
 * deletion of unsent transactions. Nothing is deleted while the process itself runs: the deletion
 * starts in the hook called after the run's own transaction is closed. The status condition used
 * to narrow the lookup is built here too, as a free function.
 */
#include "nRuvDPEFDReinfExclusaoTransacao_U.h"

#include "nProcessosReinf_U.h"
#include "ostrel/transactions/nExclusaoTransacoesNaoEnviadas_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/report/npqPowerParam_U.h"

namespace ostrel {

using namespace fw;
using namespace report;

namespace {

// Works on a by-value copy, so the facts can be adjusted inside a constant expression.
constexpr TnFatosClasse ExclusaoReinfComSelecao(TnFatosClasse f) {
  f.verificaSelecao = "CodigoEmpresa";
  return f;
}
constexpr TnFatosClasse kFatosExclusaoReinf = ExclusaoReinfComSelecao(
    FatosProcessoReinf(menu::kProcessos, "Excluir Transações Não Processadas", TnDireitoClasse::NaoControlado));
constexpr const char* kStatusExclusaoReinf = " STATUS IN (0, 1, 3, 6) ";

}  // namespace

// A blank filter yields the bare condition, because a leading AND would not be valid SQL. The
// constant brings its own spaces, so only " AND" is added between the two parts.
std::string FiltroTransacoesExclusaoReinf(const std::string& filtro) {
  if (ApararEspacos(filtro).empty()) return kStatusExclusaoReinf;
  return filtro + " AND" + kStatusExclusaoReinf;
}

// The notice heads the panel on every face.
void TnRuvDPEFDReinfExclusaoTransacao::CriarParametros() {
  TnDMPowerParam::CriarParametros();
  TnpqPowerParam& p = Params();
  p.AddSeparador(kAvisoExclusaoReinf);
  p.AddItemEntrada("pCodigoEmpresa", "Empresa", "CODIGOEMPRESA").SetRequired(true);
  p.AddItem("pCodigoeSocialTransacao", "Transações", {TnTipoCampo::String, 4000}, TnControleParam::MultiSelecao)
      .SetRequired(true)
      .SetHint("Transações do EFD-Reinf agendadas, sob demanda, rejeitadas ou pendentes de cadastros");
}

void TnRuvDPEFDReinfExclusaoTransacao::DepoisExecutareFecharTransacao() {
  TnDMPowerParam::DepoisExecutareFecharTransacao();
  // The value 2 confines the deletion to EFD-Reinf rows.
  ExcluirTransacoesNaoEnviadas(
      *this, {.escrituracao = 2, .modulo = "TnRuvDMEFDReinfTransacao", .consulta = "TnRuvDCEFDReinfTransacao"},
      Param("pCodigoEmpresa").AsInteger(), GetControlValues("pCodigoeSocialTransacao"));
}

}  // namespace ostrel

namespace nRuvDPEFDReinfExclusaoTransacao_U {
namespace {
const fw::TnUnidadeModulo kUnidade({},
                                   fw::Classe<ostrel::TnRuvDPEFDReinfExclusaoTransacao>(ostrel::kFatosExclusaoReinf));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPEFDReinfExclusaoTransacao_U
