#include "nRuvDMCfgCalcAutoEtapa_U.h"

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/interface/nMetodosCloud_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;
using namespace report;

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse FatosEtapaCalcAuto(std::string_view caption, int ordem, std::string_view tabela,
                                           std::string_view sql,
                                           TnDireitoClasse direito = TnDireitoClasse::NaoControlado) {
  return {.categoria = menu::kCadastros,
          .caption = caption,
          .ordem = ordem,
          .direito = direito,
          .tabela = tabela,
          .sql = sql};
}
constexpr TnFatosClasse kFatosCfgCalcAutoCalculo =
    FatosEtapaCalcAuto("Configurações Iniciais", 131, "CFGCALCAUTOCALCULO",
                       "SELECT T.* FROM CFGCALCAUTOCALCULO T ORDER BY T.CODIGOCONFIG");
constexpr TnFatosClasse kFatosCfgCalcAutoGPS = FatosEtapaCalcAuto(
    "Configuração Geração GPS", 132, "CFGCALCAUTOGPS", "SELECT T.* FROM CFGCALCAUTOGPS T ORDER BY T.CODIGOCONFIG");
constexpr TnFatosClasse kFatosCfgCalcAutoGuiasFederais =
    FatosEtapaCalcAuto("Configurações Iniciais - Guias Federais", 131, "CFGCALCAUTOGUIASFEDERAIS",
                       "SELECT T.* FROM CFGCALCAUTOGUIASFEDERAIS T ORDER BY T.CODIGOCONFIG");
constexpr TnFatosClasse kFatosCfgCalcAutoSindical =
    FatosEtapaCalcAuto("Configuração Guias Sindical", 145, "CFGCALCAUTOSINDICAL",
                       "SELECT T.* FROM CFGCALCAUTOSINDICAL T ORDER BY T.CODIGOCONFIG");
constexpr TnFatosClasse kFatosCfgCalcAutoSEFIP = FatosEtapaCalcAuto(
    "Configuração Geração SEFIP", 131, "CFGCALCAUTOSEFIP", "SELECT T.* FROM CFGCALCAUTOSEFIP T ORDER BY T.CODIGOCONFIG");
constexpr TnFatosClasse kFatosCfgCalcAutoGerContabeis =
    FatosEtapaCalcAuto("Configuração Gerações Contábeis", 131, "CFGCALCAUTOGERCONTABEIS",
                       "SELECT T.* FROM CFGCALCAUTOGERCONTABEIS T ORDER BY T.CODIGOCONFIG");
constexpr TnFatosClasse kFatosCfgCalcAutoHolerite =
    FatosEtapaCalcAuto("Configuração Geração Holerite", 131, "CFGCALCAUTOHOLERITE",
                       "SELECT T.* FROM CFGCALCAUTOHOLERITE T ORDER BY T.CODIGOCONFIG");
// The bank-export page publishes a call to the web client: the call asks for
// the page's right, so the page has one.
constexpr TnFatosClasse kFatosCfgCalcAutoExportSal =
    FatosEtapaCalcAuto("Exportação de Holerites", 131, "CFGCALCAUTOEXPORTSAL",
                       "SELECT T.* FROM CFGCALCAUTOEXPORTSAL T ORDER BY T.CODIGOCONFIG", TnDireitoClasse::Proprio);
}  // namespace

// ---------------------------------------------------------------- web calls

std::string EtapasNaoConfiguradasJSON(std::string_view argumentos) {
  const nlohmann::json j = nlohmann::json::parse(argumentos.empty() ? std::string_view("{}") : argumentos, nullptr, false);
  std::int64_t codigo = 0;
  if (j.is_object() && j.contains("ACodigoConfig")) {
    const nlohmann::json& v = j["ACodigoConfig"];
    if (v.is_number_integer()) codigo = v.get<std::int64_t>();
    if (v.is_string()) codigo = std::atoll(v.get<std::string>().c_str());
  }
  payroll::TnRuvCalcAutoUteis& uteis = payroll::ControleCalcAutoUteis();
  if (codigo <= 0) return nlohmann::json("falhas").dump();
  if (uteis.CodigoConfig() != codigo) uteis.CarregarConfig(static_cast<int>(codigo));
  if (uteis.CodigoConfig() <= 0) return nlohmann::json("falhas").dump();
  std::string lista;
  for (const std::string& etapa : payroll::TnRuvCalcAutoUteis::GetEtapasNaoConfiguradas(uteis.CodigoConfig())) {
    if (!lista.empty()) lista += ';';
    lista += etapa;
  }
  return nlohmann::json(lista).dump();
}

// ---------------------------------------------------------------- page protocol

void TnRuvDMCfgCalcAutoEtapa::ConfigurarCampo(TnField* campo) {
  TnDMClientDataSet::ConfigurarCampo(campo);
  EdEnabledField("CODIGOCONFIG", false);
}

bool TnRuvDMCfgCalcAutoEtapa::AtendeEtapa() const { return payroll::ControleCalcAutoUteis().AtendeEtapa(Passo()); }

void TnRuvDMCfgCalcAutoEtapa::SetWizardControl(IWizardControl* controle) {
  wizard_ = controle;
  if (wizard_ && !EhCloud()) wizard_->RegistrarGravacao(*this, [this] { Concluir(); });
}

void TnRuvDMCfgCalcAutoEtapa::Show() {
  if (EhCloud() && wizard_ && wizard_->TemValor("CODIGOCONFIG")) {
    try {
      payroll::ControleCalcAutoUteis().CarregarConfig(std::stoi(wizard_->GetValor("CODIGOCONFIG")));
    } catch (const std::logic_error&) {
      // No number: the configuration already loaded stays.
    }
  }
  if (nClientDataSet().State() != TnDataSetState::dsInsert) SelecionarLinhaDaConfig();
  PrepararPagina();
  const bool atende = AtendeEtapa();
  if (atende) ConfigurarCampo(nullptr);
  HabilitarPagina(atende);
}

// The loaded configuration's row, inserted with its code when missing.
void TnRuvDMCfgCalcAutoEtapa::SelecionarLinhaDaConfig() {
  TnClientDataSet& ds = nClientDataSet();
  const int codigo = payroll::ControleCalcAutoUteis().CodigoConfig();
  ds.SetFilter("CODIGOCONFIG = " + std::to_string(codigo));
  ds.SetFiltered(true);
  if (ds.IsEmpty()) {
    ds.Append();
    ds.FieldByName("CODIGOCONFIG").DefinirValor(static_cast<std::int64_t>(codigo));
  } else if (!ds.EmEdicao()) {
    ds.Edit();
  }
}

void TnRuvDMCfgCalcAutoEtapa::PrepararVanta(bool avisar) {
  payroll::TnRuvCalcAutoUteis& uteis = payroll::ControleCalcAutoUteis();
  std::vector<std::string> tipos = uteis.TiposEnvioVanta();
  usaVanta_ = !tipos.empty();
  if (uteis.UsaVanta() && !usaVanta_ && avisar) nShowMessage(kMsgVantaSemConexao);
  std::vector<TnNomeValor> itens;
  for (const std::string& tipo : tipos) {
    const std::size_t igual = tipo.find('=');
    itens.push_back(igual == std::string::npos ? TnNomeValor{tipo, tipo}
                                               : TnNomeValor{tipo.substr(0, igual), tipo.substr(igual + 1)});
  }
  TnFieldDefinicao& def = GetDefinicao("TIPOENVIOVANTA");
  def.SetNomesValores(TnNomesValores(std::move(itens)));
  def.SetRequired(usaVanta_);
  TnClientDataSet& ds = nClientDataSet();
  if (!ds.EmEdicao()) return;
  if (!usaVanta_) {
    ds.FieldByName("TIPOENVIOVANTA").Clear();
    ds.FieldByName("ENVIOAUTOVANTA").DefinirValor(std::string("0"));
  }
}

void TnRuvDMCfgCalcAutoEtapa::HabilitarPagina(bool habilitada) {
  TnClientDataSet& ds = nClientDataSet();
  for (int i = 0; i < ds.FieldCount(); ++i) EdEnabledField(ds.Fields(i).Nome(), habilitada);
  EdEnabledField("CODIGOCONFIG", false);
  if (!habilitada || !ds.FindField("TIPOENVIOVANTA") || usaVanta_) return;
  EdEnabledField("TIPOENVIOVANTA", false);
  EdEnabledField("ENVIOAUTOVANTA", false);
}

// A step the configuration does not run never saves its row.
void TnRuvDMCfgCalcAutoEtapa::Hide() {
  if (EhCloud()) return;
  if (AtendeEtapa()) {
    Gravar();
  } else {
    Cancelar();
  }
}

void TnRuvDMCfgCalcAutoEtapa::Concluir() {
  if (AtendeEtapa() && nClientDataSet().EmEdicao()) {
    Gravar();
    Cancelar();
  }
}

// ---------------------------------------------------------------- GPS

void TnRuvDMCfgCalcAutoGPS::ValidarDado() {
  TnRuvDMCfgCalcAutoEtapa::ValidarDado();
  const TnField& modelo = nClientDataSet().FieldByName("MODELOIMP");
  if (!modelo.EhNulo() && modelo.ComoString() == "4") nShowMessage(kMsgGPSCodigoBarrasManual);
}

// ---------------------------------------------------------------- SEFIP

void TnRuvDMCfgCalcAutoSEFIP::nClientDataSetNewRecord() {
  TnRuvDMCfgCalcAutoEtapa::nClientDataSetNewRecord();
  nClientDataSet().FieldByName("TIPOARQUIVO").DefinirValor(std::string("1"));
  ModalidadeDoTipoArquivo();
}

void TnRuvDMCfgCalcAutoSEFIP::nClientDataSetChange(TnField& campo) {
  TnRuvDMCfgCalcAutoEtapa::nClientDataSetChange(campo);
  if (campo.Nome() == "TIPOARQUIVO" && nClientDataSet().EmEdicao()) ModalidadeDoTipoArquivo();
}

void TnRuvDMCfgCalcAutoSEFIP::ModalidadeDoTipoArquivo() {
  TnClientDataSet& ds = nClientDataSet();
  const TnField& tipo = ds.FieldByName("TIPOARQUIVO");
  const std::string texto = tipo.EhNulo() ? std::string() : tipo.ComoString();
  if (texto == "1") ds.FieldByName("MODALIDADEARQUIVO").DefinirValor(std::string("0"));
  if (texto == "2") ds.FieldByName("MODALIDADEARQUIVO").DefinirValor(std::string("1"));
}

}  // namespace corvane

namespace nRuvDMCfgCalcAutoEtapa_U {
namespace {
constexpr const char* kClasseExportSal = "TnRuvDMCfgCalcAutoExportSal";
void RegistrarMetodosCalcAutoEtapa() {
  fw::RegistrarMetodoCloud(kClasseExportSal, "GetEtapasNaoConfiguradasAjax", fw::TnEfeitoMetodo::Le,
                           [](fw::TnDM&, std::string_view argumentos) { return corvane::EtapasNaoConfiguradasJSON(argumentos); });
}
void RemoverMetodosCalcAutoEtapa() { fw::DesregistrarMetodoCloud(kClasseExportSal, "GetEtapasNaoConfiguradasAjax"); }
const fw::TnUnidadeModulo kUnidade(
    {.aoIniciar = RegistrarMetodosCalcAutoEtapa, .aoFinalizar = RemoverMetodosCalcAutoEtapa},
    fw::Classe<corvane::TnRuvDMCfgCalcAutoCalculo>(corvane::kFatosCfgCalcAutoCalculo),
    fw::Classe<corvane::TnRuvDMCfgCalcAutoGPS>(corvane::kFatosCfgCalcAutoGPS),
    fw::Classe<corvane::TnRuvDMCfgCalcAutoGuiasFederais>(corvane::kFatosCfgCalcAutoGuiasFederais),
    fw::Classe<corvane::TnRuvDMCfgCalcAutoSindical>(corvane::kFatosCfgCalcAutoSindical),
    fw::Classe<corvane::TnRuvDMCfgCalcAutoSEFIP>(corvane::kFatosCfgCalcAutoSEFIP),
    fw::Classe<corvane::TnRuvDMCfgCalcAutoGerContabeis>(corvane::kFatosCfgCalcAutoGerContabeis),
    fw::Classe<corvane::TnRuvDMCfgCalcAutoHolerite>(corvane::kFatosCfgCalcAutoHolerite),
    fw::Classe<corvane::TnRuvDMCfgCalcAutoExportSal>(corvane::kFatosCfgCalcAutoExportSal));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMCfgCalcAutoEtapa_U
