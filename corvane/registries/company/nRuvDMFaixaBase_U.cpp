#include "nRuvDMFaixaBase_U.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;

bool ManutencaoTabelasINSSDoAmbiente() {
  const char* valor = std::getenv("TAVIREL_MANUTENCAO_TABELAS_INSS");
  if (!valor) return true;
  const std::string texto = EmMinusculas(ApararEspacos(valor));
  return !(texto == "0" || texto == "n" || texto == "nao" || texto == "não" || texto == "false");
}

bool ManutencaoTabelasINSS() {
  TnContextoHost* contexto = TnContextoHost::AtualOuNulo();
  if (!contexto) return TnConfigTabelasLegais{}.manutencaoTabelasINSS;
  return contexto->Servico<TnConfigTabelasLegais>().manutencaoTabelasINSS;
}

void SetManutencaoTabelasINSS(TnContextoHost& contexto, bool habilitada) {
  contexto.Servico<TnConfigTabelasLegais>().manutencaoTabelasINSS = habilitada;
}

bool LimitesConflitam(const TnLimitesFaixa& nova, const std::vector<TnLimitesFaixa>& grupo) {
  return std::any_of(grupo.begin(), grupo.end(), [&](const TnLimitesFaixa& f) {
    return f.de <= nova.ate && f.ate >= nova.de && !(f.de == nova.de);
  });
}

void DesabilitarCampos(TnDMClientDataSet& dm, const std::vector<std::string>& campos) {
  for (const std::string& c : campos)
    if (dm.TemDefinicao(c)) {
      dm.GetDefinicao(c).SetExpressao(TnSlotExpressao::Enabled, "false");
      dm.EdEnabledField(c, false);  // shown so at once, before any expression runs again
    }
}

void AplicarManutencaoTabelasINSS(TnDMClientDataSet& dm, const std::vector<std::string>& camposValor) {
  const bool habilitada = ManutencaoTabelasINSS();
  if (!habilitada || EhHttp()) DesabilitarCampos(dm, camposValor);
  HabilitaDesabilitaActions(dm.ActionsDataSet(), kAcoesDataSet, habilitada);
}

// ---------------------------------------------------------------- hooks

void TnRuvDMFaixaBase::nClientDataSetAfterInsert() {
  TnDMClientDataSet::nClientDataSetAfterInsert();
  MarcarOrigemDigitada(nClientDataSet());
  ProporLimiteInferior();
}

void TnRuvDMFaixaBase::nClientDataSetBeforePost() {
  TnDMClientDataSet::nClientDataSetBeforePost();
  MarcarOrigemDigitada(nClientDataSet());
}

// Without a master (command line, a grid of its own) the group is known
// only once its fields are typed.
void TnRuvDMFaixaBase::nClientDataSetChange(TnField& campo) {
  TnDMClientDataSet::nClientDataSetChange(campo);
  if (!EhCampoDoGrupo(campo)) return;
  const TnField* de = nClientDataSet().FindField("LIMITEDE");
  if (nClientDataSet().State() == TnDataSetState::dsInsert && de && de->EhNulo()) ProporLimiteInferior();
}

void TnRuvDMFaixaBase::nDataSetProviderBeforeUpdateRecord(TnDelta& delta, TnUpdateKind kind, bool& aplicado) {
  TnDMClientDataSet::nDataSetProviderBeforeUpdateRecord(delta, kind, aplicado);
  RecusarExclusaoLancadaPeloSistema(delta, kind);
}

bool TnRuvDMFaixaBase::EhCampoDoGrupo(const TnField& campo) const {
  const std::vector<std::string> grupo = CamposGrupo();
  return std::any_of(grupo.begin(), grupo.end(), [&](const std::string& c) { return IguaisSemCaixa(c, campo.Nome()); });
}

void TnRuvDMFaixaBase::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSet::ConfigurarAutoValor(campo);
  if (!(EhCloud() || Cloud())) return;
  if (campo && !IguaisSemCaixa(campo->Nome(), "ORIGEMDADO")) return;
  if (OrigemAutomaticaSoNaInsercao() && nClientDataSet().State() != TnDataSetState::dsInsert) return;
  MarcarOrigemDigitada(nClientDataSet());
}

// ---------------------------------------------------------------- checks

void TnRuvDMFaixaBase::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  ChecarLimites();
}

void TnRuvDMFaixaBase::ChecarLimites() {
  const TnClientDataSet& ds = nClientDataSet();
  const TnField& de = ds.FieldByName("LIMITEDE");
  const TnField& ate = ds.FieldByName("LIMITEATE");
  if (de.EhNulo() || ate.EhNulo()) return;  // the required check names the field
  const TnLimitesFaixa nova{de.ComoDecimal(), ate.ComoDecimal()};
  auto checarInversao = [&] {
    if (nova.de > nova.ate) throw std::runtime_error(kMsgLimiteInvertido);
  };
  auto checarSobreposicao = [&] {
    if (LimitesConflitam(nova, FaixasDoGrupo())) throw std::runtime_error(kMsgLimitesConflitam);
  };
  if (SobreposicaoPrimeiro()) {
    checarSobreposicao();
    checarInversao();
  } else {
    checarInversao();
    checarSobreposicao();
  }
}

namespace {
bool IguaisNasColunas(const TnClientDataSet& clone, int linha, const TnClientDataSet& ds, const std::vector<int>& colunas) {
  for (int c : colunas)
    if (!(clone.Valor(linha, c) == ds.Fields(c).Valor())) return false;
  return true;
}
std::vector<int> IndicesColunas(const TnClientDataSet& ds, const std::vector<std::string>& nomes) {
  std::vector<int> indices;
  for (const std::string& c : nomes) indices.push_back(ds.FieldByName(c).Indice());
  return indices;
}
}  // namespace

std::vector<TnLimitesFaixa> LimitesDoGrupo(TnClientDataSet& ds, const std::vector<std::string>& grupo,
                                           std::string_view de, std::string_view ate,
                                           const std::vector<std::string>& propria) {
  const std::vector<int> colunas = IndicesColunas(ds, grupo);
  const std::vector<int> chave = IndicesColunas(ds, propria);
  TnClientDataSet clone;
  clone.CloneCursor(ds);
  const int iDe = clone.FieldByName(de).Indice();
  const int iAte = clone.FieldByName(ate).Indice();
  std::vector<TnLimitesFaixa> faixas;
  for (int i = 0; i < clone.RecordCount(); ++i) {
    if (!IguaisNasColunas(clone, i, ds, colunas)) continue;
    if (!chave.empty() && IguaisNasColunas(clone, i, ds, chave)) continue;
    const TnValor vDe = clone.Valor(i, iDe), vAte = clone.Valor(i, iAte);
    if (vDe.EhNulo() || vAte.EhNulo()) continue;
    faixas.push_back({vDe.ComoDecimal(), vAte.ComoDecimal()});
  }
  return faixas;
}

TnDecimal InicioProximaFaixa(const std::vector<TnLimitesFaixa>& grupo) {
  const TnDecimal centavo = TnDecimal::DeTexto("0.01");
  if (grupo.empty()) return centavo;
  const auto maior =
      std::max_element(grupo.begin(), grupo.end(), [](const auto& a, const auto& b) { return a.ate < b.ate; });
  return maior->ate + centavo;
}

// The rows saved or posted in the module.
std::vector<TnLimitesFaixa> TnRuvDMFaixaBase::FaixasDoGrupo() {
  return LimitesDoGrupo(nClientDataSet(), CamposGrupo(), "LIMITEDE", "LIMITEATE");
}

void MarcarOrigemDigitada(TnClientDataSet& ds) {
  TnField& origem = ds.FieldByName("ORIGEMDADO");
  if (origem.EhNulo() || origem.ComoInteger() != kOrigemDigitado)
    origem.DefinirValor(static_cast<std::int16_t>(kOrigemDigitado));
}

// The next bracket starts a cent above the group's highest one.
void TnRuvDMFaixaBase::ProporLimiteInferior() {
  for (const std::string& c : CamposGrupo())
    if (nClientDataSet().FieldByName(c).EhNulo()) return;
  const std::vector<TnLimitesFaixa> grupo = FaixasDoGrupo();
  if (grupo.empty()) return;
  const auto ultima =
      std::max_element(grupo.begin(), grupo.end(), [](const auto& a, const auto& b) { return a.de < b.de; });
  nClientDataSet().FieldByName("LIMITEDE").DefinirValor(ultima->ate + TnDecimal::DeTexto("0.01"));
}

void TnRuvDMFaixaBase::RecusarExclusaoLancadaPeloSistema(TnDelta& delta, TnUpdateKind kind) const {
  if (kind != TnUpdateKind::ukDelete || Importacao()) return;
  const int origem = delta.IndiceCampo("ORIGEMDADO");
  if (origem < 0) return;
  const TnValor valor = delta.OldValue(origem);
  if (!valor.EhNulo() && valor.ComoInteger() == kOrigemAutomatico) throw std::runtime_error(kMsgExcluirLancadoSistema);
}

}  // namespace corvane
