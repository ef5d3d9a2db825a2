/*
 * Asks for a company and a selection of transactions, then hands both to
 * ExcluirTransacoesNaoEnviadas once the run's own transaction has closed. The number of rows it
 * returns goes back to the caller through the hidden parameter pQtdRegistrosAlterados. The unit
 * object at the end registers the class together with its menu facts.
 */
#include "nRuvDPExclusaoESocialTransacao_U.h"

#include <cstdint>
#include <string>

#include "ostrel/package/nCategoriasMenuOstrel_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/report/npqPowerParam_U.h"

namespace ostrel {

using namespace fw;
using namespace report;

namespace {

// No menu item of its own: the work areas open it by its action's name.
constexpr TnFatosClasse kFatosExclusao{.categoria = menu::kProcessos,
                                       .caption = "Exclusão dos Eventos da Transação do eSocial",
                                       .direito = TnDireitoClasse::NaoControlado,
                                       .modulo = 0,
                                       .disponivel = menu::NaFolhaOuFiscal,
                                       .criarMenu = false};

}  // namespace

void TnRuvDPExclusaoESocialTransacao::CriarParametros() {
  TnDMPowerParam::CriarParametros();
  TnpqPowerParam& p = Params();
  p.AddItemEntrada("pCodigoEmpresa", "Empresa", "CODIGOEMPRESA").SetRequired(true);
  // The whole selection is one String parameter of declared size 4000.
  p.AddItem("pCodigoeSocialTransacao", "Transações", {TnTipoCampo::String, 4000}, TnControleParam::MultiSelecao)
      .SetRequired(true);
  p.AddItem("pQtdRegistrosAlterados", "pQtdRegistrosAlterados", {TnTipoCampo::Integer}).SetVisible(false);
}

void TnRuvDPExclusaoESocialTransacao::DepoisExecutareFecharTransacao() {
  TnDMPowerParam::DepoisExecutareFecharTransacao();
  // Zeroed before the deletion, so that if the call below ends early the caller reads 0 and not
  // the count of an earlier run.
  SetControlValues("pQtdRegistrosAlterados", "0");
  // confirmada is true only for the instance opened with the suffix AreaTrabalho, whose work area
  // has already asked the question; with another suffix, or none, it is false.
  const std::int64_t alterados = ExcluirTransacoesNaoEnviadas(
      *this,
      {.escrituracao = 1,
       .modulo = "TnRuvDMeSocialTransacao",
       .consulta = "TnRuvDCeSocialTransacao",
       .confirmada = Sufixo() == kSufixoExclusaoAreaTrabalho},
      Param("pCodigoEmpresa").AsInteger(), GetControlValues("pCodigoeSocialTransacao"));
  SetControlValues("pQtdRegistrosAlterados", std::to_string(alterados));
}

}  // namespace ostrel

namespace nRuvDPExclusaoESocialTransacao_U {
namespace {
const fw::TnUnidadeModulo kUnidade({},
                                   fw::Classe<ostrel::TnRuvDPExclusaoESocialTransacao>(ostrel::kFatosExclusao));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPExclusaoESocialTransacao_U
