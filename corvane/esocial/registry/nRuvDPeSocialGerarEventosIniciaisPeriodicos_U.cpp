#include "nRuvDPeSocialGerarEventosIniciaisPeriodicos_U.h"

#include <stdexcept>
#include <string>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/bookkeeping/nCatalogoEventos_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/bookkeeping/nESocialFechamento_U.h"
#include "platform/bookkeeping/nGeracaoEventosPeriodicos_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;
using namespace report;
using namespace bookkeeping;

namespace {

constexpr const char* kParamEmpresa = "pCodigoEmpresa";
constexpr const char* kParamCompet = "pCompet";
constexpr const char* kParamFechar = "pFecharCompetencia";
constexpr const char* kParamIniciais = "pEventosIniciais";
constexpr const char* kParamEscrituracao = "pEscrituracao";
constexpr const char* kMsgInformeEmpresa = "Informe a empresa.";
constexpr const char* kMsgEscrituracao = "Escrituração inválida: informe 1 (eSocial) ou 3 (Empregador doméstico / MEI).";

// The bookkeeping the run records in: eSocial, or the domestic employer's
// and MEI's (whose events go through their portal).
int EscrituracaoDoPainel(const std::string& valor) {
  const std::string v(ApararEspacos(valor));
  if (v.empty() || v == "1") return static_cast<int>(TnEscrituracao::eSocial);
  if (v == "3") return static_cast<int>(TnEscrituracao::Domestico);
  throw std::runtime_error(kMsgEscrituracao);
}

constexpr TnFatosClasse kFatosGerarEventosPeriodicos{.categoria = menu::kCalculoFolha,
                                                     .caption = kCaptionGerarEventosPeriodicos,
                                                     .ordem = 25,
                                                     .imageIndex = 250,
                                                     .areaTrabalho = "TnRuvDPAreaTrabalhoeSocialWidget"};

}  // namespace

void TnRuvDPeSocialGerarEventosIniciaisPeriodicos::CriarParametros() {
  TnDMPowerParam::CriarParametros();
  TnpqPowerParam& p = Params();
  p.AddItemEntrada(kParamEmpresa, "Empresa", "CODIGOEMPRESA")
      .SetTipo({TnTipoCampo::String, 250})
      .SetControle(TnControleParam::MultiSelecao)
      .SetRequired(true);
  p.AddItemEntrada(kParamCompet, "Competência", "DICDATAMESANO").SetControle(TnControleParam::MesAno).SetRequired(true);
  p.AddItem(kParamFechar, "Fechar a competência", {TnTipoCampo::String, 1}, TnControleParam::Combo)
      .SetNomesValores("Sim=1;Não=0")
      .SetValorPadrao("0");
  p.AddItem(kParamIniciais, "Eventos iniciais", {TnTipoCampo::String, 1}, TnControleParam::Combo)
      .SetNomesValores("Sim=1;Não=0")
      .SetValorPadrao("0");
  p.AddItem(kParamEscrituracao, "Escrituração", {TnTipoCampo::String, 1}, TnControleParam::Combo)
      .SetNomesValores("eSocial=1;Empregador doméstico / MEI=3")
      .SetValorPadrao("1");
}

void TnRuvDPeSocialGerarEventosIniciaisPeriodicos::ValidarDado() {
  TnDMPowerParam::ValidarDado();
  if (ApararEspacos(GetControlValues(kParamEmpresa)).empty()) throw std::runtime_error(kMsgInformeEmpresa);
  EscrituracaoDoPainel(Param(kParamEscrituracao).AsString());
}

void TnRuvDPeSocialGerarEventosIniciaisPeriodicos::Executar() {
  TnDMPowerParam::Executar();
  TnDMConexao& conexao = Contexto().Conexao();
  const std::string filtro = FilterInterval("CODIGOEMPRESA", GetControlValues(kParamEmpresa), false);
  if (filtro.empty()) throw std::runtime_error(kMsgInformeEmpresa);
  TnPedidoEventosPeriodicos pedido;
  pedido.compet = Param(kParamCompet).Valor().ComoData().InicioDoMes();
  pedido.fecharCompetencia = ApararEspacos(Param(kParamFechar).AsString()) == "1";
  pedido.eventosIniciais = ApararEspacos(Param(kParamIniciais).AsString()) == "1";
  pedido.escrituracao = EscrituracaoDoPainel(Param(kParamEscrituracao).AsString());
  pedido.origem = "TnRuvDPeSocialGerarEventosIniciaisPeriodicos";
  auto empresas = conexao.Abrir("SELECT CODIGOEMPRESA FROM EMPRESA WHERE " + filtro + " ORDER BY CODIGOEMPRESA");
  std::string resumo = "Eventos periódicos da competência " + pedido.compet.ParaTextoMesAno();
  for (; !empresas->Eof(); empresas->Next()) {
    pedido.codigoEmpresa = empresas->FieldByName("CODIGOEMPRESA").ComoInteger();
    if (!eSocialRuv(Contexto()).TemCFGEmpresa(pedido.codigoEmpresa)) {
      resumo += "\nEmpresa " + std::to_string(pedido.codigoEmpresa) + ": sem configuração do eSocial em vigor.";
      continue;
    }
    resumo += "\n" + GravarEventosPeriodicos(Contexto(), conexao, pedido).Texto();
  }
  MsgTree(TnTipoMensagem::AvisoFinal, resumo);
}

}  // namespace corvane

namespace nRuvDPeSocialGerarEventosIniciaisPeriodicos_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDPeSocialGerarEventosIniciaisPeriodicos>(
                                           corvane::kFatosGerarEventosPeriodicos));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPeSocialGerarEventosIniciaisPeriodicos_U
