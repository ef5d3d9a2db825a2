#include "nRedefinirGerarEsocialFuncPerCalculo_U.h"

#include "corvane/esocial/registry/nRuvEsocialOcultos_U.h"
#include "corvane/frame/nCategoriasMenu_U.h"
#include "corvane/frame/nSingleton_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/payroll/rules/nValidarGerarEsocialFuncPerCalculo_U.h"

namespace corvane {

using namespace fw;
using namespace report;
using namespace payroll;

namespace {

constexpr TnFatosClasse kFatosRedefinirGerarEsocial{.categoria = menu::kSaneamentoESocialFolha,
                                                    .caption = "Redefinir Geração eSocial Período de Cálculo",
                                                    .ordem = 20,
                                                    .direito = TnDireitoClasse::NaoControlado,
                                                    .web = false};

constexpr const char* kGrupo = "pCodigoGrupoProc";
constexpr const char* kEmpresa = "pCodigoEmpresa";
constexpr const char* kContrato = "pCodigoFuncContr";
constexpr const char* kDataInicial = "pDataInicial";
constexpr const char* kDataFinal = "pDataFinal";

}  // namespace

void TnRedefinirGerarEsocialFuncPerCalculo::GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar,
                                                             const TnModulos& rodando) {
  TnAction* acao =
      AdicionarActionDe<TnRedefinirGerarEsocialFuncPerCalculo>(lista, kFatosRedefinirGerarEsocial, executar, rodando);
  if (acao) acao->SetAjusteBooleano(HabilitaEsocialOcultos());
}

void TnRedefinirGerarEsocialFuncPerCalculo::CriarParametros() {
  TnDMPowerParam::CriarParametros();
  TnpqPowerParam& p = Params();
  p.AddItemEntrada(kGrupo, "Grupo Processamento", "CODIGOGRUPOPROC").SetHint("Código do Grupo de Processamento");
  p.AddItem(kEmpresa, "Empresa", {TnTipoCampo::String, 250}, TnControleParam::MultiSelecao)
      .SetHint("Informe a empresa para filtro");
  p.AddItem(kContrato, "Contrato do Empregado", {TnTipoCampo::String, 250}, TnControleParam::MultiSelecao);
  p.AddItemEntrada(kDataInicial, "Competência Inicial", "DICDATAMESANO")
      .SetControle(TnControleParam::MesAno)
      .SetRequired(true)
      .SetHint("Informe a data inicial para filtro");
  p.AddItemEntrada(kDataFinal, "Competência Final", "DICDATAMESANO")
      .SetControle(TnControleParam::MesAno)
      .SetRequired(true)
      .SetHint("Informe a data final para filtro");
}

void TnRedefinirGerarEsocialFuncPerCalculo::LerParametros() {
  codigoGrupoProc_ = Param(kGrupo).EhNulo() ? 0 : Param(kGrupo).AsInteger();
  codigoEmpresa_ = GetControlValues(kEmpresa);
  dataInicial_ = Param(kDataInicial).AsDate();
  dataFinal_ = Param(kDataFinal).AsDate();
  codigoFuncContr_ = GetControlValues(kContrato);
}

void TnRedefinirGerarEsocialFuncPerCalculo::Executar() {
  TnDMPowerParam::Executar();
  LerParametros();
  TnSingleton<TnValidarGerarEsocialFuncPerCalculo>::GetInstance()->AtualizarRegistro(
      dataInicial_, dataFinal_, codigoEmpresa_, codigoGrupoProc_, codigoFuncContr_);
}

}  // namespace corvane

namespace nRedefinirGerarEsocialFuncPerCalculo_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRedefinirGerarEsocialFuncPerCalculo>(
                                           corvane::kFatosRedefinirGerarEsocial));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRedefinirGerarEsocialFuncPerCalculo_U
