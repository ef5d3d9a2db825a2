/*
 * Declares the edit screen of the guide configurations and its lookup, and holds the rules a
 * configuration must pass before it is saved. The base class TnDMCfgEnvioVanta supplies the portal
 * side, and this class adds the code of a new record and its own checks. Each check throws, so the
 * first one that fails ends the save with its message.
 */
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
// Starts from the edit screen's facts and replaces three: the lookup has its own caption, needs no
// right of its own and selects C.* instead of a fixed column list.
constexpr TnFatosClasse kFatosConsultaCfgAutomGuias =
    ConsultaDe(kFatosCfgAutomGuias,
               {.caption = "Configuração das Guias",
                .direito = TnDireitoClasse::NaoControlado,
                .sql = "SELECT C.* FROM CFGAUTOMGUIAS C ORDER BY C.CODIGOCONFIGGUIAAUTOMATIZADA"});

}  // namespace

// ---------------------------------------------------------------- life cycle

std::string TnRuvDMCfgAutomGuias::ExpressaoTipoEnvioNuvem() const {
  return R"(IGUAL(FORMSTATE("TnRuvDMCfgAutomGuias"), "dsInsert"))";
}

void TnRuvDMCfgAutomGuias::nClientDataSetNewRecord() {
  TnDMCfgEnvioVanta::nClientDataSetNewRecord();
  // The code is set after the base has prepared the new record; the first configuration in an
  // empty table gets 1.
  nClientDataSet()
      .FieldByName("CODIGOCONFIGGUIAAUTOMATIZADA")
      .DefinirValor(TnValor(PegarProximoCodigoSomente("CFGAUTOMGUIAS", "CODIGOCONFIGGUIAAUTOMATIZADA")));
}

// ---------------------------------------------------------------- checks

void TnRuvDMCfgAutomGuias::ValidarDado() {
  // The order decides which message the person sees: with a rounding of 10,01 and day 0, the
  // rounding is reported. The value checks come before the two that depend on the installation,
  // and the stored send type is restored last, once nothing has thrown.
  TnDMCfgEnvioVanta::ValidarDado();
  ChecarArredondamento();
  ChecarDiaConsulta();
  ChecarPesquisaInstalada();
  ChecarVanta();
  ManterTipoEnvioGravado();
}

void TnRuvDMCfgAutomGuias::ChecarArredondamento() {
  // The limit itself passes: 10,00 is accepted, 10,01 is refused.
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
  // A missing row and a row with a blank name both count as not installed. No single field is to
  // blame, so the error names none.
  if (nome.EhNulo() || nome.ComoString().empty()) throw std::runtime_error(kMsgPesquisaCfgGuias);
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
// The facts are local to this source file, so the registration that uses them must stay here too.
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMCfgAutomGuias>(corvane::kFatosCfgAutomGuias),
                                   fw::Classe<corvane::TnRuvDCCfgAutomGuias>(corvane::kFatosConsultaCfgAutomGuias));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMCfgAutomGuias_U
