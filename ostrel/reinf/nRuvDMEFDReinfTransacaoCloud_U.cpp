/*
 * Defines two screens that show companies as master and EFD-Reinf status lists as details, and
 * registers both in one unit. They share the base TnRuvDMEFDReinfMestreCloud and the same EMPRESA
 * query, and differ in caption and in the list their Detalhes() returns. DataModuleCreate turns
 * that list into linked details, DepoisConfigurar then sets the form actions, and CondicaoSelecao
 * checks the host's cloud mode to decide whether the selection narrows the companies.
 */
#include "nRuvDMEFDReinfTransacaoCloud_U.h"

#include "nProcessosReinf_U.h"
#include "platform/framework/modules/nCondicaoSelecao_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace ostrel {

using namespace fw;

namespace {

constexpr const char* kSQLMestreReinfCloud = "SELECT T.CODIGOEMPRESA FROM EMPRESA T ORDER BY T.CODIGOEMPRESA";

constexpr TnFatosClasse FatosMestreReinfCloud(std::string_view caption) {
  TnFatosClasse f = FatosProcessoReinf(menu::kImpostosEFDReinfFolha, caption, TnDireitoClasse::NaoControlado);
  f.tabela = "EMPRESA";
  f.sql = kSQLMestreReinfCloud;
  f.verificaSelecao = "CodigoEmpresa";
  return f;
}
constexpr TnFatosClasse kFatosTransacaoCloud = FatosMestreReinfCloud("Transações");
constexpr TnFatosClasse kFatosProcessadasCloud = FatosMestreReinfCloud("Processadas");

}  // namespace

const std::vector<TnDetalheReinfCloud>& DetalhesTransacoesReinfCloud() {
  // Built on the first call and kept for the whole run, so the returned reference stays valid. The
  // order of the entries is the order in which the details are added.
  static const std::vector<TnDetalheReinfCloud> detalhes{
      {"TnRuvDMEFDReinfTransacaoSobDem", "Sob Demanda"},     {"TnRuvDMEFDReinfTransacaoReagendada", "Reagendadas"},
      {"TnRuvDMEFDReinfTransacaoPendente", "Pendentes"},     {"TnRuvDMEFDReinfTransacao", "Agendadas"},
      {"TnRuvDMEFDReinfTransacaoEnv", "Enviadas"},           {"TnRuvDMEFDReinfTransacaoLote", "Lotes"},
      {"TnRuvDMEFDReinfTransacaoSubst", "Substituídas"},     {"TnRuvDMEFDReinfTransacaoVal", "Validadas"}};
  return detalhes;
}

const std::vector<TnDetalheReinfCloud>& DetalhesProcessadasReinfCloud() {
  static const std::vector<TnDetalheReinfCloud> detalhes{
      {"TnRuvDMEFDReinfTransacaoProcessada", "Processadas"},
      {"TnRuvDMEFDReinfTransacaoExcluida", "Excluídas"},
      {"TnRuvDMEFDReinfTransacaoRej", "Rejeitadas"},
      {"TnRuvDMEFDReinfTransacaoRejDupl", "Rejeitadas por Duplicidade"},
      {"TnRuvDMEFDReinfTransacaoLoteProcessado", "Lotes Processados"},
      {"TnRuvDMEFDReinfTransacaoRejIntervencao", "Rejeitadas com Intervenção"},
      {"TnRuvDMEFDReinfTransacaoExcluidaNaoProc", "Excluídas Não Processadas"}};
  return detalhes;
}

void TnRuvDMEFDReinfMestreCloud::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  // Detalhes() is pure virtual here, so the concrete screen chooses the list. The loop could not
  // move to this class's constructor, where the derived override is not yet reachable.
  for (const TnDetalheReinfCloud& d : Detalhes())
    AddInfoDetalhe({.classe = d.classe,
                    .camposMestre = "CODIGOEMPRESA",
                    .camposDetalhe = "CODIGOEMPRESA",
                    .nome = {},
                    .titulo = d.titulo,
                    .emGrade = true});
}

void TnRuvDMEFDReinfMestreCloud::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  ConfigurarActionForm({TnActBtnForm::Gravar, TnActBtnForm::Incluir, TnActBtnForm::Excluir, TnActBtnForm::Alterar},
                       false);
}

std::optional<std::string> TnRuvDMEFDReinfMestreCloud::CondicaoSelecao(const TnNomeSelecao& nome,
                                                                       const std::string& alias) {
  // Outside the cloud the answer is an optional that holds a text with no condition, not an absent
  // one. With company 1 selected and companies 1 and 2 stored, the master then lists both; in the
  // cloud the inherited condition leaves only 1.
  if (!EhCloud()) return std::string();
  return TnDMClientDataSet::CondicaoSelecao(nome, alias);
}

}  // namespace ostrel

namespace nRuvDMEFDReinfTransacaoCloud_U {
namespace {
const fw::TnUnidadeModulo kUnidade({},
                                   fw::Classe<ostrel::TnRuvDMEFDReinfTransacaoCloud>(ostrel::kFatosTransacaoCloud),
                                   fw::Classe<ostrel::TnRuvDMEFDReinfProcessadasCloud>(ostrel::kFatosProcessadasCloud));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMEFDReinfTransacaoCloud_U
