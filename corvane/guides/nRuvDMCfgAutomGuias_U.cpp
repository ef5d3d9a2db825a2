#include "nRuvDMCfgAutomGuias_U.h"

#include <string>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/dictionary/nEntradaDicionario_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/payroll/rules/nUtilVanta_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosCfgAutomGuias{
    .categoria = menu::kAreaExecucaoGuiasAutomatizadas,
    .caption = "Configuração da Automatização Das Guias",
    .tabela = "CFGAUTOMGUIAS",
    .sql = "SELECT C.CODIGOCONFIGGUIAAUTOMATIZADA, C.DESCRICAOCONFIG, C.CODIGOEMPRESACFG, C.CODIGOGRUPOPROC, "
           "C.PROCESSAREINF, C.IMPOSTOMIT, C.TIPOGUIA, C.ARREDONDAMENTO, C.DIAINICIOCONSULTA, C.DIRETORIO, "
           "C.ENVIOAUTOVANTA, C.TIPOENVIOVANTA FROM CFGAUTOMGUIAS C ORDER BY C.CODIGOCONFIGGUIAAUTOMATIZADA"};
constexpr TnFatosClasse kFatosConsultaCfgAutomGuias =
    ConsultaDe(kFatosCfgAutomGuias,
               {.caption = "Configuração das Guias",
                .direito = TnDireitoClasse::NaoControlado,
                .sql = "SELECT C.* FROM CFGAUTOMGUIAS C ORDER BY C.CODIGOCONFIGGUIAAUTOMATIZADA"});

constexpr const char* kSeparadorVantaCfgGuias = "Envio Vanta Guias Automatizadas";

// The module's own value for a field the person may not type.
void DefinirSomenteLeituraCfgGuias(TnField& campo, const TnValor& valor) {
  const bool somenteLeitura = campo.ReadOnly;
  campo.ReadOnly = false;
  campo.DefinirValor(valor);
  campo.ReadOnly = somenteLeitura;
}
}  // namespace

// ---------------------------------------------------------------- configuration

void TnRuvDMCfgAutomGuias::AntesConfigurar() {
  TnDMClientDataSet::AntesConfigurar();
  CarregarTiposEnvio();
}

// The portal's send types become the combo's values (ConfigurarCampo puts
// them over the declared empty list); a portal that does not answer is told
// and the combo keeps its empty list.
void TnRuvDMCfgAutomGuias::CarregarTiposEnvio() {
  tiposEnvio_.clear();
  if (!payroll::UsaVanta()) return;
  try {
    tiposEnvio_ = payroll::PegarTipos(false, false);
  } catch (const std::exception&) {
    nMessageDlg(kMsgConexaoVanta, TnTipoDialogo::Aviso, {"ok"});
  }
}

void TnRuvDMCfgAutomGuias::ConfigurarCampo(TnField* campo) {
  TnDMClientDataSet::ConfigurarCampo(campo);
  if (!tiposEnvio_.empty() && (!campo || campo->Nome() == "TIPOENVIOVANTA"))
    GetDefinicao("TIPOENVIOVANTA").TrocarNomesValores(tiposEnvio_);
}

void TnRuvDMCfgAutomGuias::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  const TnGrupoCampo separadorVanta{kSeparadorVantaCfgGuias, TnTipoGrupoCampo::Separador};
  GetDefinicao("ENVIOAUTOVANTA").SetGrupo(separadorVanta);
  GetDefinicao("TIPOENVIOVANTA").SetGrupo(separadorVanta);
  if (!EhCloud()) return;
  if (payroll::UsaVanta())
    GetDefinicao("TIPOENVIOVANTA")
        .SetExpressao(TnSlotExpressao::Enabled, R"(IGUAL(FORMSTATE("TnRuvDMCfgAutomGuias"), "dsInsert"))");
  else
    GetDefinicao("ENVIOAUTOVANTA").SetExpressao(TnSlotExpressao::Valor, "0");
}

// ---------------------------------------------------------------- life cycle

void TnRuvDMCfgAutomGuias::nClientDataSetNewRecord() {
  TnDMClientDataSet::nClientDataSetNewRecord();
  auto& ds = nClientDataSet();
  ds.FieldByName("CODIGOCONFIGGUIAAUTOMATIZADA")
      .DefinirValor(TnValor(PegarProximoCodigoSomente("CFGAUTOMGUIAS", "CODIGOCONFIGGUIAAUTOMATIZADA")));
  const bool vanta = payroll::UsaVanta();
  EdEnabledField("TIPOENVIOVANTA", vanta);
  if (vanta) return;
  ds.FieldByName("TIPOENVIOVANTA").DefinirValor(TnValor(std::string()));
  DefinirSomenteLeituraCfgGuias(ds.FieldByName("ENVIOAUTOVANTA"), TnValor(std::string("0")));
}

void TnRuvDMCfgAutomGuias::nClientDataSetChange(TnField& campo) {
  TnDMClientDataSet::nClientDataSetChange(campo);
  if (campo.Nome() == "ENVIOAUTOVANTA") ChecarConfigurarCampo(campo);
}

// ---------------------------------------------------------------- checks

void TnRuvDMCfgAutomGuias::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  ChecarArredondamento();
  ChecarDiaConsulta();
  ChecarPesquisaInstalada();
  ChecarVanta();
  ManterTipoEnvioGravado();
}

void TnRuvDMCfgAutomGuias::ChecarArredondamento() {
  if (nClientDataSet().FieldByName("ARREDONDAMENTO").ComoDouble() > 10.0)
    throw EnField("ARREDONDAMENTO", kMsgArredondamentoCfgGuias);
}

void TnRuvDMCfgAutomGuias::ChecarDiaConsulta() {
  const int dia = nClientDataSet().FieldByName("DIAINICIOCONSULTA").ComoInteger();
  if (dia < 1 || dia > 15) throw EnField("DIAINICIOCONSULTA", kMsgDiaConsultaCfgGuias);
}

void TnRuvDMCfgAutomGuias::ChecarPesquisaInstalada() {
  const TnValor nome =
      PegarValorCampo("PESQUISA", "NOME", "GUID = :GUID", {{"GUID", std::string(kGuidPesquisaGuiasAutomatizadas)}});
  if (nome.EhNulo() || nome.ComoString().empty()) throw std::runtime_error(kMsgPesquisaCfgGuias);
}

void TnRuvDMCfgAutomGuias::ChecarVanta() {
  if (!payroll::UsaVanta()) throw std::runtime_error(kMsgConexaoVanta);
}

// The send type is chosen when the configuration is made: an edit keeps it.
void TnRuvDMCfgAutomGuias::ManterTipoEnvioGravado() {
  auto& ds = nClientDataSet();
  if (ds.State() != TnDataSetState::dsEdit) return;
  TnField& tipo = ds.FieldByName("TIPOENVIOVANTA");
  tipo.DefinirValor(tipo.OldValue());
}

void TnRuvDCCfgAutomGuias::DepoisConfigurar() {
  TnDMConsulta::DepoisConfigurar();
  GetDefinicao("DIAINICIOCONSULTA").SetRestricao("x >= 1 AND x <= 15");
  GetDefinicao("TIPOGUIA").TrocarNomesValores("DCTFWeb=0");
  GetDefinicao("ENVIOAUTOVANTA").SetValorPadrao("0");
}

}  // namespace corvane

namespace nRuvDMCfgAutomGuias_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMCfgAutomGuias>(corvane::kFatosCfgAutomGuias),
                                   fw::Classe<corvane::TnRuvDCCfgAutomGuias>(corvane::kFatosConsultaCfgAutomGuias));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMCfgAutomGuias_U
