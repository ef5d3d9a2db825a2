#include "nRuvDMFuncPlanoSaude_U.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvDCOutraEmpOperSaude_U.h"
#include "platform/bookkeeping/nESocialUtil_U.h"
#include "platform/bookkeeping/nFormaEnvioPlanoSaude_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/interface/nMetodosCloud_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nOrigemDado_U.h"
#include "platform/payroll/rules/nConfiguracaoRuv_U.h"
#include "platform/payroll/rules/nRuvUtilOutraEmpresa_U.h"
#include "corvane/registries/company/nRuvUtilCadastro_U.h"
#include "corvane/registries/histories/contract/nRuvDMCDSDataInicial_U.h"
#include "platform/framework/sql/nLinhaVigente_U.h"

namespace corvane {

using namespace fw;
using namespace bookkeeping;
using namespace payroll;

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosFuncPlanoSaude{
    .categoria = menu::kPlanoSaude,
    .caption = "Plano de Saúde",
    .ordem = 5,
    .tabela = "FUNCPLANOSAUDE",
    .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.CODIGOOUTEMP, T.DATAINICIAL, T.DATAFINAL, T.MATRICULA, "
           "T.CODIGOTIPOPLANOSAUDE, T.VALOR, T.VALORBENFEMP, T.PERCEMPMENSALTIT, T.PERCEMPOUTTIT, T.DESCRICAO, "
           "T.FORMAENVIO, T.ORIGEMDADO, T.CODIGOUSUARIO, T.DATAHORALCTO FROM FUNCPLANOSAUDE T "
           "ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.CODIGOOUTEMP, T.DATAINICIAL"};
constexpr TnFatosClasse kFatosConsultaFuncPlanoSaude = ConsultaDe(
    kFatosFuncPlanoSaude,
    {.categoria = menu::kConsultaFuncionariosCadastros,
     .caption = "Plano de Saúde",
     .ordem = 120,
     .direito = TnDireitoClasse::NaoControlado,
     .web = false,
     .sql = "SELECT T.CODIGOTIPOPLANOSAUDE, T.VALOR, T.DESCRICAO, T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.CODIGOOUTEMP, "
            "T.DATAINICIAL, T.DATAFINAL, T.MATRICULA, T.VALORBENFEMP, T.PERCEMPMENSALTIT, T.PERCEMPOUTTIT, "
            "P.NOMEFUNC FROM FUNCPLANOSAUDE T JOIN FUNCCONTRATO C ON C.CODIGOEMPRESA = T.CODIGOEMPRESA AND "
            "C.CODIGOFUNCCONTR = T.CODIGOFUNCCONTR JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA "
            "ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.CODIGOOUTEMP, T.DATAINICIAL",
     .criarMenu = false});

// The holder's amounts of the bracket in force, shown per row.
constexpr const char* kValorFaixaTitular = "VALORFAIXATITUTAR";
constexpr const char* kValorFaixaEmpTitular = "VALORFAIXAEMPTITULAR";
constexpr TnCampoFaixaPlano kFaixaTitular{kValorFaixaTitular, "Valor Empregado Faixa Utilizada"};
constexpr TnCampoFaixaPlano kFaixaEmpTitular{kValorFaixaEmpTitular, "Valor Beneficio Empresa Faixa Utilizada"};

// The operators of health plans among the company's other companies.
constexpr const char* kFiltroOperadora = "(TIPOOUTEMP = 7)";
static_assert(kTipoOutEmpOperadoraPlanoSaude == 7, "the filter's kind");

constexpr const char* kCondicaoPlano = "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND CODIGOOUTEMP = :O";

// The first day of the month, the competence a row's date falls in.
TnData Competencia(TnData data) { return data.EhZero() ? data : data.InicioDoMes(); }

struct TnChavePlano {
  int empresa = 0, contrato = 0, operadora = 0;
  TnData inicio;
};

TnChavePlano ChaveDoDelta(const TnDelta& delta) {
  auto inteiro = [&delta](const char* campo) {
    const TnValor v = PegarValorDelta(delta, campo);
    return v.EhNulo() ? 0 : v.ComoInteger();
  };
  const TnValor inicio = PegarValorDelta(delta, "DATAINICIAL");
  return {inteiro("CODIGOEMPRESA"), inteiro("CODIGOFUNCCONTR"), inteiro("CODIGOOUTEMP"),
          inicio.EhNulo() ? TnData() : inicio.ComoData()};
}

TnParametros ParametrosPlano(const TnChavePlano& k) {
  return {{"E", k.empresa}, {"C", k.contrato}, {"O", k.operadora}};
}

}  // namespace

// ---------------------------------------------------------------- configuration

void TnRuvDMFuncPlanoSaude::AntesConfigurar() {
  TnDMDaEmpresa::AntesConfigurar();
  AdicionarCamposFaixa(nClientDataSet(), {kFaixaTitular, kFaixaEmpTitular});
}

void TnRuvDMFuncPlanoSaude::DataModuleCreate() {
  TnDMDaEmpresa::DataModuleCreate();
  ConfigurarCamposFaixa(*this, {kFaixaTitular, kFaixaEmpTitular});
  GetDefinicao("FORMAENVIO").SetForcarValor(true);
  AddInfoDetalhe({.classe = kClasseFuncPlanoSaudeDepend,
                  .camposMestre = kChavePlanoSaude,
                  .camposDetalhe = kChavePlanoSaude,
                  .nome = {},
                  .titulo = "Plano de Saúde Dependentes"});
  faixa_ = NovaFaixaPlanoSaude(TnTipoBuscaPlanoSaudeFaixa::tbpfTitular);
  // The first open ran before the hooks: its rows have no bracket amounts yet.
  if (nClientDataSet().Active()) nClientDataSet().Refresh();
}

void TnRuvDMFuncPlanoSaude::DataModuleDestroy() {
  faixa_.reset();
  TnDMDaEmpresa::DataModuleDestroy();
}

void TnRuvDMFuncPlanoSaude::DepoisConfigurar() {
  TnDMDaEmpresa::DepoisConfigurar();
  AplicarModoDetalhe();
}

void TnRuvDMFuncPlanoSaude::nClientDataSetAfterRefresh() {
  TnDMDaEmpresa::nClientDataSetAfterRefresh();
  AplicarModoDetalhe();
}

// As a detail of a contract's screen the row is neither deleted nor looked
// up on its own.
void TnRuvDMFuncPlanoSaude::AplicarModoDetalhe() {
  if (!DmMaster()) return;
  const std::vector<std::string> doMestre{"actDataSetDelete", "ActAbrirCadastroLocaliza"};
  HabilitaDesabilitaActions(ActionsDataSet(), doMestre, false);
}

// The operator's lookup lists only health-plan operators.
void TnRuvDMFuncPlanoSaude::DepoisCriarFiltro(const TnField& campo, std::string& filtro) {
  TnDMDaEmpresa::DepoisCriarFiltro(campo, filtro);
  if (!IguaisSemCaixa(campo.Nome(), "CODIGOOUTEMP")) return;
  if (ApararEspacos(filtro).empty())
    filtro = std::string(" ") + kFiltroOperadora;
  else
    filtro += std::string(" AND ") + kFiltroOperadora + " ";
}

void TnRuvDMFuncPlanoSaude::ConfigurarAutoValor(TnField* campo) {
  TnDMDaEmpresa::ConfigurarAutoValor(campo);
  if (!campo) CarimbarAuditoriaHistorico(nClientDataSet());
}

// Leaving the plan type configures the fields again.
void TnRuvDMFuncPlanoSaude::nClientDataSetDefIntExit(TnField& campo) {
  TnDMDaEmpresa::nClientDataSetDefIntExit(campo);
  if (IguaisSemCaixa(campo.Nome(), "CODIGOTIPOPLANOSAUDE")) ConfigurarCampo(&campo);
}

// ---------------------------------------------------------------- checks

void TnRuvDMFuncPlanoSaude::ValidarDado() {
  TnDMDaEmpresa::ValidarDado();
  ChecarOperadora();
  ChecarPercentuaisAteCem(nClientDataSet(), {"PERCEMPMENSALTIT", "PERCEMPOUTTIT"});
  ChecarPeriodoFechado();
}

void TnRuvDMFuncPlanoSaude::ChecarOperadora() {
  const TnClientDataSet& ds = nClientDataSet();
  if (RetornarTipoOutraEmpresa(InteiroOuZero(ds.FieldByName("CODIGOEMPRESA")),
                               InteiroOuZero(ds.FieldByName("CODIGOOUTEMP"))) != kTipoOutEmpOperadoraPlanoSaude)
    throw EnField("CODIGOOUTEMP", kMsgOperadoraNaoEhPlanoSaude);
}

// A row closed before a month the company already calculated touches an
// eSocial period: when that period is closed the person confirms the change.
void TnRuvDMFuncPlanoSaude::ChecarPeriodoFechado() {
  const TnClientDataSet& ds = nClientDataSet();
  const int empresa = InteiroOuZero(ds.FieldByName("CODIGOEMPRESA"));
  const TnData final = DataOuZero(ds.FieldByName("DATAFINAL"));
  const TnData competSeguinte =
      final.EhZero() ? TnData::DeAnoMesDia(1900, 1, 1) : final.InicioDoMes().SomarMeses(1);
  if (!ExistePeriodoCalculoMensal(empresa, competSeguinte)) return;
  const TnPeriodoApuracaoFechado periodo = TneSocialUtil::ValidarPeriodoApuracaoeSocial(
      Contexto().Conexao(), empresa, Competencia(DataOuZero(ds.FieldByName("DATAINICIAL"))), kIndApuracaoMensal,
      TnPeriodoFechado::Perguntar);
  if (!TneSocialUtil::ConfirmarAlteracaoPeriodoFechado(periodo)) Abort();
}

// The deletion touches the eSocial period of the row's start, and never a
// row a calculation used.
void TnRuvDMFuncPlanoSaude::nClientDataSetBeforeDelete() {
  TnDMDaEmpresa::nClientDataSetBeforeDelete();
  const TnClientDataSet& ds = nClientDataSet();
  const int empresa = InteiroOuZero(ds.FieldByName("CODIGOEMPRESA"));
  const TnData inicio = DataOuZero(ds.FieldByName("DATAINICIAL"));
  TneSocialUtil::ValidarPeriodoApuracaoeSocial(Contexto().Conexao(), empresa, Competencia(inicio));
  ChecarCalculoPosteriorPlanoSaude(empresa, InteiroOuZero(ds.FieldByName("CODIGOFUNCCONTR")),
                                   InteiroOuZero(ds.FieldByName("CODIGOOUTEMP")), inicio);
}

// ---------------------------------------------------------------- bracket amounts

void TnRuvDMFuncPlanoSaude::nClientDataSetCalcFields() {
  TnDMDaEmpresa::nClientDataSetCalcFields();
  if (Cloud()) faixa_ = NovaFaixaPlanoSaude(TnTipoBuscaPlanoSaudeFaixa::tbpfTitular);
  if (!faixa_) return;
  TnClientDataSet& ds = nClientDataSet();
  LocalizarFaixaDaLinha(*faixa_, ds);
  ds.FieldByName(kValorFaixaTitular).DefinirValor(faixa_->ValorTitular());
  ds.FieldByName(kValorFaixaEmpTitular).DefinirValor(faixa_->ValorEmpTitular());
}

std::string TnRuvDMFuncPlanoSaude::PegarValoresPlanoSaude(int codigoEmpresa, int codigoFuncContr, int codigoOutEmp,
                                                          int codigoTipoPlanoSaude, TnData compet) {
  if (codigoEmpresa != 0) ExigirEmpresaSelecionada(codigoEmpresa);
  const int selecionada = PegarEmpresaAtiva();
  const bool criou = !faixa_;
  if (criou) faixa_ = NovaFaixaPlanoSaude(TnTipoBuscaPlanoSaudeFaixa::tbpfTitular);
  faixa_->CodigoEmpresa = std::to_string(selecionada);
  faixa_->CodigoFuncContr = std::to_string(codigoFuncContr);
  faixa_->CodigoOutEmp = std::to_string(codigoOutEmp);
  faixa_->CodigoTipoPlanoSaude = codigoTipoPlanoSaude;
  faixa_->Data = compet;
  faixa_->LocalizarFaixaPlanoSaude();
  nlohmann::json r;
  r["ValorFaixaTitular"] = nlohmann::json::parse(faixa_->ValorTitular().ParaTexto());
  r["ValorFaixaEmpTitular"] = nlohmann::json::parse(faixa_->ValorEmpTitular().ParaTexto());
  if (criou) faixa_.reset();
  return r.dump();
}

// ---------------------------------------------------------------- applying

void TnRuvDMFuncPlanoSaude::nClientDataSetBeforeApplyUpdates() {
  TnDMDaEmpresa::nClientDataSetBeforeApplyUpdates();
  dependentesCopiados_.clear();
}

// Before a deletion is written: never a row a calculation used.
void TnRuvDMFuncPlanoSaude::nDataSetProviderBeforeUpdateRecord(TnDelta& delta, TnUpdateKind kind, bool& aplicado) {
  if (kind == TnUpdateKind::ukDelete) {
    const TnChavePlano k = ChaveDoDelta(delta);
    ChecarCalculoPosteriorPlanoSaude(k.empresa, k.contrato, k.operadora, k.inicio);
  }
  TnDMDaEmpresa::nDataSetProviderBeforeUpdateRecord(delta, kind, aplicado);
}

void TnRuvDMFuncPlanoSaude::nDataSetProviderAfterUpdateRecord(TnDelta& delta, TnUpdateKind kind) {
  TnDMDaEmpresa::nDataSetProviderAfterUpdateRecord(delta, kind);
  if (Importacao()) return;
  if (kind == TnUpdateKind::ukInsert) EncadearNovoPlano(delta);
  if (kind == TnUpdateKind::ukDelete) ReabrirPlanoAnterior(delta);
  if (kind != TnUpdateKind::ukModify) AtualizarDependentesAoConfirmar();
}

// A new row of an operator: the open earlier rows end on the day before it
// starts, the latest earlier row's dependants are covered by it too (their
// amounts and description, not their plan type, membership or
// percentages), and the expenses of its first month belong to it. The
// save's transaction holds all of it: a failure leaves nothing written.
void TnRuvDMFuncPlanoSaude::EncadearNovoPlano(const TnDelta& delta) {
  const TnChavePlano k = ChaveDoDelta(delta);
  if (k.inicio.EhZero()) return;
  TnDMConexao& conexao = Contexto().Conexao();
  TnParametros fechar = ParametrosPlano(k);
  fechar.Adicionar("FIM", k.inicio.SomarDias(-1)).Adicionar("D", k.inicio);
  ExecutarSQLDireto(conexao,
                    std::string("UPDATE FUNCPLANOSAUDE SET DATAFINAL = :FIM WHERE ") + kCondicaoPlano +
                        " AND DATAINICIAL < :D AND DATAFINAL IS NULL",
                    fechar);

  TnParametros anterior = ParametrosPlano(k);
  anterior.Adicionar("D", k.inicio);
  auto dependentes = ExecutarSQL(
      conexao,
      "SELECT PD.CODIGODEPEND, PD.DESCRICAO, PD.VALOR, PD.VALORBENFEMP FROM FUNCPLANOSAUDEDEPEND PD "
      "WHERE PD.CODIGOEMPRESA = :E AND PD.CODIGOFUNCCONTR = :C AND PD.CODIGOOUTEMP = :O AND " +
          CondicaoVigente({.tabela = "FUNCPLANOSAUDE",
                           .coluna = "DATAINICIAL",
                           .linha = "PD",
                           .sub = "P",
                           .chaves = {{"CODIGOEMPRESA", ":E2"}, {"CODIGOFUNCCONTR", ":C2"}, {"CODIGOOUTEMP", ":O2"}},
                           .data = ":D",
                           .comparacao = "<"}) +
          " ORDER BY PD.CODIGODEPEND",
      [&] {
        TnParametros p = anterior;
        p.Adicionar("E2", k.empresa).Adicionar("C2", k.contrato).Adicionar("O2", k.operadora);
        return p;
      }());
  const TnDataHora agora = TnDataHora::Agora();
  const auto usuario = static_cast<std::int16_t>(PegarCodigoUsuario());
  for (dependentes->First(); !dependentes->Eof(); dependentes->Next()) {
    dependentesCopiados_.insert(
        ChaveDependente(k.empresa, k.contrato, k.operadora, k.inicio, dependentes->Fields(0).ComoInteger()));
    TnParametros p = ParametrosPlano(k);
    p.Adicionar("D", k.inicio)
        .Adicionar("DEP", dependentes->Fields(0).Valor())
        .Adicionar("DESCRICAO", dependentes->Fields(1).Valor())
        .Adicionar("VALOR", dependentes->Fields(2).EhNulo() ? TnValor(TnDecimal()) : dependentes->Fields(2).Valor())
        .Adicionar("VALORBENFEMP", dependentes->Fields(3).Valor())
        .Adicionar("ORIGEM", static_cast<std::int16_t>(kOrigemDigitado))
        .Adicionar("USUARIO", usuario)
        .Adicionar("AGORA", agora);
    ExecutarSQLDireto(conexao,
                      "INSERT INTO FUNCPLANOSAUDEDEPEND (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOOUTEMP, DATAINICIAL, "
                      "CODIGODEPEND, DESCRICAO, VALOR, VALORBENFEMP, ORIGEMDADO, CODIGOUSUARIO, DATAHORALCTO) "
                      "VALUES (:E, :C, :O, :D, :DEP, :DESCRICAO, :VALOR, :VALORBENFEMP, :ORIGEM, :USUARIO, :AGORA)",
                      p);
  }

  // The month's expenses, whatever plan row they pointed to: their amounts,
  // type, reimbursement data and origin stay as they are.
  TnParametros despesas = ParametrosPlano(k);
  despesas.Adicionar("D", k.inicio)
      .Adicionar("USUARIO", usuario)
      .Adicionar("AGORA", agora)
      .Adicionar("DE", k.inicio.InicioDoMes())
      .Adicionar("ATE", k.inicio.FimDoMes());
  ExecutarSQLDireto(conexao,
                    std::string("UPDATE FUNCPLANOSAUDEDESPESA SET DATAINICIAL = :D, CODIGOUSUARIO = :USUARIO, "
                                "DATAHORALCTO = :AGORA WHERE ") +
                        kCondicaoPlano + " AND COMPET BETWEEN :DE AND :ATE AND DATAINICIAL <> :D2",
                    [&] {
                      TnParametros p = despesas;
                      p.Adicionar("D2", k.inicio);
                      return p;
                    }());
}

std::string TnRuvDMFuncPlanoSaude::ChaveDependente(int empresa, int contrato, int operadora, TnData inicio,
                                                   int dependente) {
  return std::to_string(empresa) + ";" + std::to_string(contrato) + ";" + std::to_string(operadora) + ";" +
         inicio.ParaTextoBR() + ";" + std::to_string(dependente);
}

bool TnRuvDMFuncPlanoSaude::EsquecerDependenteCopiado(const std::string& chave) {
  return dependentesCopiados_.erase(chave) > 0;
}

// Deleting the latest row of an operator reopens the row it had closed,
// which takes back the expenses that pointed to the deleted row. The
// deleted row's dependants go with it (those of an open dependants' screen
// go through that screen's own deletion).
void TnRuvDMFuncPlanoSaude::ReabrirPlanoAnterior(const TnDelta& delta) {
  const TnChavePlano k = ChaveDoDelta(delta);
  ChecarPlanoSaudePosterior(k.empresa, k.contrato, k.operadora, k.inicio);
  TnDMConexao& conexao = Contexto().Conexao();
  TnParametros p = ParametrosPlano(k);
  p.Adicionar("D", k.inicio).Adicionar("LIMITE", k.inicio.SomarDias(-1));
  const TnValor anterior =
      PegarValorCampo(conexao, "FUNCPLANOSAUDE", "MAX(DATAINICIAL)",
                      std::string(kCondicaoPlano) + " AND DATAINICIAL < :D AND DATAFINAL = :LIMITE", p);
  ExecutarSQLDireto(conexao,
                    std::string("UPDATE FUNCPLANOSAUDE SET DATAFINAL = NULL WHERE ") + kCondicaoPlano +
                        " AND DATAINICIAL < :D AND DATAFINAL IS NOT NULL AND DATAFINAL = :LIMITE",
                    p);
  TnParametros daLinha = ParametrosPlano(k);
  daLinha.Adicionar("D", k.inicio);
  if (!anterior.EhNulo()) {
    TnParametros despesas = daLinha;
    despesas.Adicionar("ANTERIOR", anterior);
    ExecutarSQLDireto(conexao,
                      std::string("UPDATE FUNCPLANOSAUDEDESPESA SET DATAINICIAL = :ANTERIOR WHERE ") + kCondicaoPlano +
                          " AND DATAINICIAL = :D",
                      despesas);
  }
  if (!DependentesPendentes())
    ExecutarSQLDireto(conexao,
                      std::string("DELETE FROM FUNCPLANOSAUDEDEPEND WHERE ") + kCondicaoPlano + " AND DATAINICIAL = :D",
                      daLinha);
}

// Whether an open dependants' detail holds changes of its own to write.
bool TnRuvDMFuncPlanoSaude::DependentesPendentes() const {
  for (TnDMClientDataSet* d : Detalhes())
    if (IguaisSemCaixa(d->NomeClasse(), kClasseFuncPlanoSaudeDepend) && d->nClientDataSet().ChangeCount() > 0)
      return true;
  return false;
}

// The open dependants' screens read their rows again once the save commits
// (the cloud client reads them itself).
void TnRuvDMFuncPlanoSaude::AtualizarDependentesAoConfirmar() {
  if (Cloud()) return;
  TnContextoHost* contexto = &Contexto();
  contexto->Conexao().AoConfirmar([contexto] { InstanciasDM(*contexto).AtualizarDM(kClasseFuncPlanoSaudeDepend); });

}

// ---------------------------------------------------------------- lookup twin

void TnRuvDCFuncPlanoSaude::DepoisConfigurar() {
  TnDMConsultaDaEmpresa::DepoisConfigurar();
  RotularCampoJuntado(nClientDataSet(), "NOMEFUNC", "Nome Funcionário");
}

void TnRuvDCFuncPlanoSaude::nClientDataSetBeforeDelete() {
  TnDMConsultaDaEmpresa::nClientDataSetBeforeDelete();
  ValidarExclusaoFuncPlanoSaudeCalculo();
}

void TnRuvDCFuncPlanoSaude::ValidarExclusaoFuncPlanoSaudeCalculo() {
  const TnClientDataSet& ds = nClientDataSet();
  if (ds.IsEmpty()) return;
  ChecarCalculoPosteriorPlanoSaude(InteiroOuZero(ds.FieldByName("CODIGOEMPRESA")),
                                   InteiroOuZero(ds.FieldByName("CODIGOFUNCCONTR")),
                                   InteiroOuZero(ds.FieldByName("CODIGOOUTEMP")), DataOuZero(ds.FieldByName("DATAINICIAL")));
}

}  // namespace corvane

namespace nRuvDMFuncPlanoSaude_U {
namespace {

std::string PegarValoresCloud(fw::TnDM& dm, std::string_view argumentos) {
  const fw::TnArgumentosCloud a(argumentos);
  return dynamic_cast<corvane::TnRuvDMFuncPlanoSaude&>(dm).PegarValoresPlanoSaude(
      a.Inteiro("ACodigoEmpresa"), a.Inteiro("ACodigoFuncContr"), a.Inteiro("ACodigoOutEmp"),
      a.Inteiro("ACodigoTipoPlanoSaude"), a.Data("ACompet"));
}

void AoIniciar() {
  bookkeeping::RegistrarFuncaoFormaEnvioPlanoSaude();
  fw::RegistrarMetodoCloud(corvane::kClasseFuncPlanoSaude, corvane::kMetodoPegarValoresPlanoSaude, fw::TnEfeitoMetodo::Le, PegarValoresCloud);
}

void AoFinalizar() {
  fw::DesregistrarMetodoCloud(corvane::kClasseFuncPlanoSaude, corvane::kMetodoPegarValoresPlanoSaude);
  bookkeeping::DesregistrarFuncaoFormaEnvioPlanoSaude();
}

const fw::TnUnidadeModulo kUnidade({.aoIniciar = AoIniciar, .aoFinalizar = AoFinalizar},
                                   fw::Classe<corvane::TnRuvDMFuncPlanoSaude>(corvane::kFatosFuncPlanoSaude),
                                   fw::Classe<corvane::TnRuvDCFuncPlanoSaude>(corvane::kFatosConsultaFuncPlanoSaude));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFuncPlanoSaude_U
