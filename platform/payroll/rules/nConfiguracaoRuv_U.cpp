#include "nConfiguracaoRuv_U.h"

#include <charconv>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/sql/nLinhaVigente_U.h"

namespace payroll {

using namespace fw;

namespace {

int LerInteiro(std::string_view texto) {
  texto = ApararEspacos(texto);
  int n = 0;
  auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), n);
  return (erro == std::errc() && fim == texto.data() + texto.size()) ? n : 0;
}

std::string TextoDaColuna(const TnClientDataSet& ds, const char* coluna) {
  TnValor v = ds.FieldByName(coluna).Valor();
  return v.EhNulo() ? std::string() : std::string(ApararEspacos(v.ComoString()));
}

std::string SelectSwitches() {
  std::string colunas;
  for (const auto& s : SwitchesConfiguracaoRuv()) {
    if (!colunas.empty()) colunas += ", ";
    colunas += s.coluna;
  }
  return "SELECT " + colunas + " FROM CFGEMPRESARUV WHERE CODIGOEMPRESA = :CODIGOEMPRESA";
}

void PublicarSwitches(const TnClientDataSet* linha) {
  for (const auto& s : SwitchesConfiguracaoRuv()) {
    std::string valor = linha ? TextoDaColuna(*linha, s.coluna) : std::string();
    SetarValorExternalVar(s.global, valor.empty() ? s.padrao : valor);
  }
}

}  // namespace

const std::vector<TnSwitchConfiguracaoRuv>& SwitchesConfiguracaoRuv() {
  static const std::vector<TnSwitchConfiguracaoRuv> kSwitches = {
      {"gSistemaAnuidade", "SISTEMAANUIDADE", ""},
      {"gUtilCalcProf", "UTILCALCPROF", ""},
      {"gUtilRateioProf", "UTILRATEIOPROF", ""},
      {"gContabiliza", "CONTABILIZA", ""},
      {"gUtilEstrutSal", "UTILESTRUTSAL", ""},
      {"gCodigoEstrutSal", "CODIGOESTRUTSAL", ""},
      {"gUtilValeTransp", "UTILVALETRANSP", ""},
      {"gUtilRefeicao", "UTILREFEICAO", ""},
      {"gUtilBeneficio", "UTILBENEFICIO", ""},
      {"gUtilRateio", "UTILRATEIO", ""},
      {"gRateioGerencial", "RATEIOGERENCIAL", ""},
      {"gUtilObraTomadorTabFeriado", "UTILOBRATOMADORTABFERIADO", ""},
      {"gDIVERSASATIVCNAE", "DIVERSASATIVCNAE", ""},
      {"gGerarDebitoFolhaCtr", "GERARDEBITOFOLHACTR", ""},
      {"gUTILFAIXAREMUN", "UTILFAIXAREMUN", ""},
      {"gHoraCent", "HORACENT", ""},
      {"gUtilFuncao", "UTILFUNCAO", ""},
      {"gUtilSincHist", "UTILSINCHIST", ""},
      {"gRegistroInformat", "REGISTROINFORMAT", ""},
      {"gHoraNormalCritRat", "HORANORMALCRITRAT", ""},
      {"gPgtoDemMens", "PGTODEMMENS", "1"},
      {"gCalculoFaltas", "CALCULOFALTAS", ""},
      {"gProrrogaLicMat", "PRORROGALICMAT", ""},
      {"gFOLHAHORADIA", "FOLHAHORADIA", "1"},
  };
  return kSwitches;
}

TnData DataReferenciaConfiguracao() {
  if (auto d = TnData::LerBR(ApararEspacos(PegarValorExternalVar("gDataFinCalc")))) return *d;
  return TnData::Hoje();
}

int PegarEstabAtivo() { return LerInteiro(PegarValorExternalVar("gCodigoEstab")); }

int PegarCfgEmpresaOpcao(std::string_view opcao, int codigoEmpresa, TnData data) {
  const TnColunaDef* coluna = TnDicionario::Instancia()->PegarTabela("CFGEMPRESARUVOPCAO").Coluna(opcao);
  if (!coluna) throw std::invalid_argument("Opção da empresa desconhecida: " + std::string(opcao));
  // The name comes from the dictionary, never from the caller's text.
  const TnValor valor = PegarValorCampo(
      "CFGEMPRESARUVOPCAO", coluna->nome,
      "CODIGOEMPRESA = :E AND " + CondicaoVigente({.tabela = "CFGEMPRESARUVOPCAO",
                                                    .coluna = "DATAOPCAO",
                                                    .sub = "O",
                                                    .chaves = {{"CODIGOEMPRESA", ":EMPRESA"}},
                                                    .data = ":DATA"}),
      TnParametros{{"E", codigoEmpresa}, {"EMPRESA", codigoEmpresa}, {"DATA", data}});
  return valor.EhNulo() ? 0 : valor.ComoInteger();
}

bool TnSingletonCursorCfgEmpresaRuv::EmpresasUsamCalcPatronaleSocial(const std::string& empresas, TnData /*data*/) {
  if (!ModosHost(TnContextoHost::Atual()).opcoes.usarCalculoPatronaleSocial) return false;
  // The interval is read as integers (anything else is refused), so the condition holds only numbers.
  const std::string condicao = FilterInterval("CODIGOEMPRESA", empresas, false);
  return !condicao.empty() && PegarTemRegistro("CFGEMPRESARUV", "CODIGOEMPRESA", condicao);
}

TnData TnSingletonCursorCfgEmpresaRuv::PegarCompetenciaCalcPatronaleSocial(int codigoEmpresa) {
  const TnValor v = PegarValorCampo("CFGEMPRESARUV", "COMPETCALCPATRONAL", "CODIGOEMPRESA = :CODIGOEMPRESA",
                                    TnParametros{{"CODIGOEMPRESA", codigoEmpresa}});
  return v.EhNulo() ? TnData() : v.ComoData().InicioDoMes();
}

bool TnSingletonCursorCfgEmpresaRuv::UsarCalculoPatronaleSocial(int codigoEmpresa, TnData data) {
  if (codigoEmpresa <= 0) return false;
  if (!ModosHost(TnContextoHost::Atual()).opcoes.usarCalculoPatronaleSocial) return false;
  const TnData inicio = PegarCompetenciaCalcPatronaleSocial(codigoEmpresa);
  if (inicio.EhZero()) return false;
  return data.EhZero() || inicio <= data.InicioDoMes();
}

bool ChecarConfiguracaoRuv(int codigoEmpresa) {
  return PegarTemRegistro("CFGEMPRESARUV", "CODIGOEMPRESA", "CODIGOEMPRESA = :CODIGOEMPRESA",
                          TnParametros{{"CODIGOEMPRESA", codigoEmpresa}});
}

void AtualizarConfiguracaoRuv() {
  const int empresa = PegarEmpresaAtiva();
  auto ds = ExecutarSQL(SelectSwitches(), TnParametros{{"CODIGOEMPRESA", empresa}});
  PublicarSwitches(ds->IsEmpty() ? nullptr : ds.get());
  const TnConfigESocialEmpresa esocial = PegarConfigESocialEmpresa(empresa, DataReferenciaConfiguracao());
  SetarValorExternalVar(kGlobalUtilPPP, esocial.existe ? (esocial.utilizaPPP ? "1" : "0") : "");
}

TnConfigESocialEmpresa PegarConfigESocialEmpresa(int codigoEmpresa, TnData data) {
  auto ds = ExecutarSQL(
      "SELECT TIPOAMBIENTE, CLASSIFTRIB, UTILIZAPPP FROM ESOCIALCFG "
      "WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND DATAINICIAL <= :DATA ORDER BY DATAINICIAL DESC",
      TnParametros{{"CODIGOEMPRESA", codigoEmpresa}, {"DATA", data}}, 1);
  TnConfigESocialEmpresa cfg;
  if (ds->IsEmpty()) return cfg;
  cfg.existe = true;
  const TnField& ambiente = ds->FieldByName("TIPOAMBIENTE");
  const TnField& classif = ds->FieldByName("CLASSIFTRIB");
  cfg.tipoAmbiente = ambiente.EhNulo() ? 0 : ambiente.ComoInteger();
  cfg.classifTrib = classif.EhNulo() ? 0 : classif.ComoInteger();
  cfg.utilizaPPP = TextoDaColuna(*ds, "UTILIZAPPP") == "1";
  return cfg;
}

bool EmpresaConfigParaCompCruzada(int codigoEmpresa, TnData compet) {
  TnValor data = PegarValorCampo("CFGEMPRESARUV", "DATACOMPENSACAOCRUZADA", "CODIGOEMPRESA = :CODIGOEMPRESA",
                                 TnParametros{{"CODIGOEMPRESA", codigoEmpresa}});
  return !data.EhNulo() && !compet.EhZero() && data.ComoData() <= compet;
}

}  // namespace payroll
