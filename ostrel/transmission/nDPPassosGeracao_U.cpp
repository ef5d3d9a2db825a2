/*
 * Turns one request for a generation step into the runs that step needs. ExecutarPasso first runs
 * the step with its parameters as given; for company 0 it then walks the list from SqlEmpresas,
 * reads each company's configuration and calls RodarEmpresa for the bookkeepings that qualify.
 * These runs share the module's control parameters, which RodarEmpresa rewrites before each one.
 * The looping classes supply the list query and, where needed, their own RodaReinf; the unit at
 * the end registers the step classes with their facts.
 */
#include "nDPPassosGeracao_U.h"

#include "nSqlMonitorTransmissaoEventos_U.h"
#include "ostrel/package/nCategoriasMenuOstrel_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace ostrel {

using namespace fw;
using namespace bookkeeping;

// ---------------------------------------------------------------- class facts

namespace {

constexpr TnFatosClasse kFatosPreDadosSaneamento = FatosPassoMonitor("Saneamento Pré-Dados", 7);
constexpr TnFatosClasse kFatosPreDadosGeracaoTransacao = FatosPassoMonitor("Geração Transações Pré-Dados", 8);
constexpr TnFatosClasse kFatosGeracaoTransacaoAutomatica = FatosPassoMonitor("Geração Transações Automáticas", 9);
constexpr TnFatosClasse kFatosAgendarTransacoesSobDemanda = FatosPassoMonitor("Agendar Transação Sob Demanda", 9);
// Used both by the registration below and by GerarPrincAction, so the two carry the same caption.
constexpr TnFatosClasse kFatosGeracaoXMLEvento = FatosPassoMonitor("Geração XML Evento", 10);

}  // namespace

// ---------------------------------------------------------------- the company loop

bool AdmiteAgendamentoReinf(TnDMConexao& conexao, int codigoEmpresa) {
  // The row with the latest DATAINICIAL decides; the company's older rows have no say. A null
  // field admits the scheduling: null or "1" gives true, "0" gives false.
  const TnValor v = PegarValorCampo(
      conexao, "ESOCIALCFG ECFG", "ECFG.AGENDARSOBDEMANDAREINF",
      "ECFG.CODIGOEMPRESA = :CODIGOEMPRESA AND ECFG.DATAINICIAL = (SELECT MAX(E1.DATAINICIAL) FROM ESOCIALCFG E1 "
      "WHERE E1.CODIGOEMPRESA = ECFG.CODIGOEMPRESA)",
      {{"CODIGOEMPRESA", codigoEmpresa}});
  return v.EhNulo() || v.ComoString() != "0";
}

void TnDPPassoGeracaoPorEmpresa::ExecutarPasso() {
  ExecutarUtilitario();
  // Tested once, before the loop: RodarEmpresa puts a company number into pCodigoEmpresa, so a
  // later test would no longer see the request for every company.
  if (ParametroInteiro("pCodigoEmpresa") != 0) return;
  TnContextoHost& contexto = Contexto();
  std::unique_ptr<TnClientDataSet> empresas = ExecutarSQL(contexto.Conexao(), SqlEmpresas(), {}, -1);
  for (empresas->First(); !empresas->Eof(); empresas->Next()) {
    const int empresa = empresas->FieldByName("CODIGOEMPRESA").Valor().ComoInteger();
    const TnCFGEmpresa& cfg = eSocialRuv(contexto).PegarCFGEmpresa(empresa, {}, true);
    if (cfg.bloqueioESocial != kBloqueioLivre) continue;
    // This and the next value are copied before the eSocial run, so the EFD-Reinf run does not
    // depend on what cfg holds after a step has run.
    const int ambiente = cfg.tipoAmbiente;
    const bool iniciaisReinf = cfg.GetGerouIniciais(kEscrituracaoReinf);
    if (cfg.GetGerouIniciais(kEscrituracaoESocial)) RodarEmpresa(empresa, kEscrituracaoESocial, ambiente);
    // The operand order spares step 5 its query when the company has no initial EFD-Reinf events.
    if (iniciaisReinf && RodaReinf(empresa)) RodarEmpresa(empresa, kEscrituracaoReinf, ambiente);
  }
}

// Nothing sets the parameters back to 0: after a loop that ended with company 2, another run of
// the same module would take company 2 alone unless the caller sets company 0 again.
void TnDPPassoGeracaoPorEmpresa::RodarEmpresa(int codigoEmpresa, int escrituracao, int ambiente) {
  SetControlValues("pCodigoEmpresa", std::to_string(codigoEmpresa));
  SetControlValues("pEscrituracao", std::to_string(escrituracao));
  SetControlValues("pTipoAmbiente", std::to_string(ambiente));
  ExecutarUtilitario();
}

// ---------------------------------------------------------------- the steps

std::string TnDPPreDadosGeracaoTransacao::SqlEmpresas() const {
  return TnSqlMonitorTransmissaoEventos::PegarSqlGeracaoTransacaoPreDados();
}

std::string TnDPGeracaoTransacaoAutomatica::SqlEmpresas() const {
  return TnSqlMonitorTransmissaoEventos::PegarSqlGeracaoTransacaoAutomatico(
      Contexto().Conexao().PegarTipoCon());
}

std::string TnDPAgendarTransacoesSobDemanda::SqlEmpresas() const {
  return TnSqlMonitorTransmissaoEventos::PegarSqlAgendarTransacoesSobDemanda();
}

bool TnDPAgendarTransacoesSobDemanda::RodaReinf(int codigoEmpresa) const {
  return AdmiteAgendamentoReinf(Contexto().Conexao(),
                                codigoEmpresa);
}

std::string TnDPGeracaoXMLEvento::SqlEmpresas() const { return TnSqlMonitorTransmissaoEventos::PegarSqlGeracaoXMLEvento(); }

// ---------------------------------------------------------------- menu actions

void TnDPGeracaoXMLEvento::GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar,
                                            const TnModulos& rodando) {
  TnAction* acao = AdicionarActionDe<TnDPGeracaoXMLEvento>(lista, kFatosGeracaoXMLEvento, executar, rodando);
  // The switch is read while the action is built, so a later change shows only in actions
  // generated afterwards.
  if (acao) acao->SetCriarMenu(GetModoDiagnostico());
}

}  // namespace ostrel

namespace nDPPassosGeracao_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<ostrel::TnDPPreDadosSaneamento>(ostrel::kFatosPreDadosSaneamento),
    fw::Classe<ostrel::TnDPPreDadosGeracaoTransacao>(ostrel::kFatosPreDadosGeracaoTransacao),
    fw::Classe<ostrel::TnDPGeracaoTransacaoAutomatica>(ostrel::kFatosGeracaoTransacaoAutomatica),
    fw::Classe<ostrel::TnDPAgendarTransacoesSobDemanda>(ostrel::kFatosAgendarTransacoesSobDemanda),
    fw::Classe<ostrel::TnDPGeracaoXMLEvento>(ostrel::kFatosGeracaoXMLEvento));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nDPPassosGeracao_U
