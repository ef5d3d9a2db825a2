#include "nRuvDMFuncPlanoSaudeDepend_U.h"

#include <string_view>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRegrasPlanoSaude_U.h"
#include "nRuvDMFuncPlanoSaude_U.h"
#include "platform/bookkeeping/nESocialUtil_U.h"
#include "platform/bookkeeping/nGravarEventoS2205_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/payroll/engine/nVariaveisEditor_U.h"
#include "corvane/registries/company/nRuvUtilCadastro_U.h"
#include "corvane/registries/histories/contract/nRuvDMCDSDataInicial_U.h"

namespace corvane {

using namespace fw;
using namespace bookkeeping;
using namespace payroll;

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosFuncPlanoSaudeDepend{
    .categoria = menu::kFuncionariosCadastros,
    .caption = "Plano de Saúde Dependentes",
    .ordem = 121,
    .direito = TnDireitoClasse::EmprestadoDe,
    .direitoDe = kClasseFuncPlanoSaude,
    .web = false,
    .tabela = "FUNCPLANOSAUDEDEPEND",
    .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.CODIGOOUTEMP, T.DATAINICIAL, T.CODIGODEPEND, T.MATRICULA, "
           "T.CODIGOTIPOPLANOSAUDE, T.VALOR, T.VALORBENFEMP, T.PERCEMPMENSALDEP, T.PERCEMPOUTDEP, T.DESCRICAO, "
           "T.ORIGEMDADO, T.CODIGOUSUARIO, T.DATAHORALCTO FROM FUNCPLANOSAUDEDEPEND T "
           "ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.CODIGOOUTEMP, T.DATAINICIAL, T.CODIGODEPEND",
    .criarMenu = false};
constexpr TnFatosClasse kFatosConsultaFuncPlanoSaudeDepend = ConsultaDe(
    kFatosFuncPlanoSaudeDepend,
    {.categoria = menu::kConsultaFuncionariosCadastros,
     .caption = "Plano de Saúde Dependentes",
     .ordem = 121,
     .direito = TnDireitoClasse::NaoControlado,
     .web = false,
     .sql = "SELECT T.CODIGOTIPOPLANOSAUDE, T.DESCRICAO, T.VALOR, T.VALORBENFEMP, T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, "
            "T.CODIGOOUTEMP, T.DATAINICIAL, T.CODIGODEPEND, T.MATRICULA, T.PERCEMPMENSALDEP, T.PERCEMPOUTDEP "
            "FROM FUNCPLANOSAUDEDEPEND T "
            "ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.CODIGOOUTEMP, T.DATAINICIAL, T.CODIGODEPEND",
     .criarMenu = false});

// The dependant's amounts of the bracket in force, shown per row.
constexpr const char* kValorFaixaDependente = "VALORFAIXADEPENDENTE";
constexpr const char* kValorFaixaEmpDependente = "VALORFAIXAEMPDEPENDENTE";
constexpr TnCampoFaixaPlano kFaixaDependente{kValorFaixaDependente, "Valor Dependente Faixa Utilizada"};
constexpr TnCampoFaixaPlano kFaixaEmpDependente{kValorFaixaEmpDependente, "Valor Dependente Empresa Faixa Utilizada"};

constexpr const char* kCamposValor[] = {"VALOR", "VALORBENFEMP"};
// What stands for no CPF in the dependants' registry.
constexpr const char* kCPFNaoInformadoFuncPlanoSaudeDepend = "000.000.000-00";

int TextoParaInteiro(std::string_view texto) {
  try {
    return TnValor(std::string(ApararEspacos(texto))).ComoInteger();
  } catch (const std::exception&) {
    return 0;
  }
}

}  // namespace

// ---------------------------------------------------------------- configuration

void TnRuvDMFuncPlanoSaudeDepend::AntesConfigurar() {
  TnDMDaEmpresa::AntesConfigurar();
  AdicionarCamposFaixa(nClientDataSet(), {kFaixaDependente, kFaixaEmpDependente});
}

void TnRuvDMFuncPlanoSaudeDepend::DataModuleCreate() {
  TnDMDaEmpresa::DataModuleCreate();
  ConfigurarCamposFaixa(*this, {kFaixaDependente, kFaixaEmpDependente});
  faixa_ = NovaFaixaPlanoSaude(TnTipoBuscaPlanoSaudeFaixa::tbpfDependente);
  // The first open ran before the hooks: its rows have no bracket amounts yet.
  if (nClientDataSet().Active()) nClientDataSet().Refresh();
}

void TnRuvDMFuncPlanoSaudeDepend::DataModuleDestroy() {
  TnDMDaEmpresa::DataModuleDestroy();
  faixa_.reset();
}

void TnRuvDMFuncPlanoSaudeDepend::DepoisConfigurar() {
  TnDMDaEmpresa::DepoisConfigurar();
  HabilitarValores();
}

// The dependant's lookup lists the dependants of the row's contract only.
void TnRuvDMFuncPlanoSaudeDepend::DepoisCriarFiltro(const TnField& campo, std::string& filtro) {
  TnDMDaEmpresa::DepoisCriarFiltro(campo, filtro);
  if (!IguaisSemCaixa(campo.Nome(), "CODIGODEPEND")) return;
  const TnField* contrato = nClientDataSet().FindField("CODIGOFUNCCONTR");
  if (!contrato) return;
  const std::string condicao = ValorParaFiltro("CODIGOFUNCCONTR", contrato->Valor(), "=");
  if (!ApararEspacos(filtro).empty())
    filtro += " AND ( " + condicao + ") ";
  else
    filtro = " (" + condicao + ")";
}

void TnRuvDMFuncPlanoSaudeDepend::ConfigurarCampo(TnField* campo) {
  TnDMDaEmpresa::ConfigurarCampo(campo);
  if (!campo || IguaisSemCaixa(campo->Nome(), "CODIGOTIPOPLANOSAUDE")) HabilitarValores();
}

// A plan type prices the dependant by the operator's table: the amounts are
// typed only without one.
void TnRuvDMFuncPlanoSaudeDepend::HabilitarValores() {
  const TnClientDataSet& ds = nClientDataSet();
  const bool semTipo = (!ds.EmEdicao() && ds.IsEmpty()) ||
                       TextoParaInteiro(ds.FieldByName("CODIGOTIPOPLANOSAUDE").ComoString()) < 1;
  for (const char* campo : kCamposValor) EdEnabledField(campo, semTipo);
}

// The amounts' state is the current row's.
void TnRuvDMFuncPlanoSaudeDepend::nClientDataSetNewRecord() {
  TnDMDaEmpresa::nClientDataSetNewRecord();
  HabilitarValores();
}

void TnRuvDMFuncPlanoSaudeDepend::nClientDataSetAfterScroll() {
  TnDMDaEmpresa::nClientDataSetAfterScroll();
  HabilitarValores();
}

void TnRuvDMFuncPlanoSaudeDepend::nClientDataSetDefIntExit(TnField& campo) {
  TnDMDaEmpresa::nClientDataSetDefIntExit(campo);
  if (IguaisSemCaixa(campo.Nome(), "CODIGOTIPOPLANOSAUDE")) ConfigurarCampo(&campo);
}

void TnRuvDMFuncPlanoSaudeDepend::ConfigurarAutoValor(TnField* campo) {
  if (!campo && Web()) ProporInicioDoPlano();
  TnDMDaEmpresa::ConfigurarAutoValor(campo);
  if (!campo) CarimbarAuditoriaHistorico(nClientDataSet());
}

// The web client adds a dependant without choosing the plan row: one whose
// start names no plan row of the contract and operator goes on the latest.
void TnRuvDMFuncPlanoSaudeDepend::ProporInicioDoPlano() {
  TnClientDataSet& ds = nClientDataSet();
  if (!ds.EmEdicao()) return;
  const TnParametros chave{{"E", InteiroOuZero(ds.FieldByName("CODIGOEMPRESA"))},
                           {"C", InteiroOuZero(ds.FieldByName("CODIGOFUNCCONTR"))},
                           {"O", InteiroOuZero(ds.FieldByName("CODIGOOUTEMP"))}};
  const TnField& inicio = ds.FieldByName("DATAINICIAL");
  if (!inicio.EhNulo()) {
    TnParametros p = chave;
    p.Adicionar("D", inicio.Valor());
    if (PegarTemRegistro("FUNCPLANOSAUDE", "DATAINICIAL",
                         "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND CODIGOOUTEMP = :O AND DATAINICIAL = :D", p))
      return;
  }
  const TnValor ultimo = PegarValorCampo("FUNCPLANOSAUDE", "MAX(DATAINICIAL)",
                                         "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND CODIGOOUTEMP = :O", chave);
  if (!ultimo.EhNulo()) ds.FieldByName("DATAINICIAL").DefinirValor(ultimo);
}

// ---------------------------------------------------------------- checks

void TnRuvDMFuncPlanoSaudeDepend::ValidarDado() {
  TnDMDaEmpresa::ValidarDado();
  ChecarCPF();
  ChecarPercentuaisAteCem(nClientDataSet(), {"PERCEMPMENSALDEP", "PERCEMPOUTDEP"});
}

// A dependant of 12 or more (full years today) without a CPF in the
// dependants' registry cannot be put on a plan.
void TnRuvDMFuncPlanoSaudeDepend::ChecarCPF() {
  const TnClientDataSet& ds = nClientDataSet();
  const TnValor nascimento = PegarValorCampo(
      "DEPENDENTE", "DATANASC",
      "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND CODIGODEPEND = :D AND (CPFDEPEND IS NULL OR CPFDEPEND = :ZERO)",
      {{"E", InteiroOuZero(ds.FieldByName("CODIGOEMPRESA"))},
       {"C", InteiroOuZero(ds.FieldByName("CODIGOFUNCCONTR"))},
       {"D", InteiroOuZero(ds.FieldByName("CODIGODEPEND"))},
       {"ZERO", kCPFNaoInformadoFuncPlanoSaudeDepend}});
  if (nascimento.EhNulo()) return;
  if (payroll::IdadeEmAnos(nascimento.ComoData(), TnData::Hoje()) >= kIdadeCPFDependentePlanoSaude)
    throw EnField("CODIGODEPEND", kMsgCPFDependentePlanoSaude);
}

// Only the dependants of an operator's latest plan row go, and none a
// calculation already used; the eSocial period of the row's start is open.
void TnRuvDMFuncPlanoSaudeDepend::nClientDataSetBeforeDelete() {
  TnDMDaEmpresa::nClientDataSetBeforeDelete();
  const TnClientDataSet& ds = nClientDataSet();
  const int empresa = InteiroOuZero(ds.FieldByName("CODIGOEMPRESA"));
  const int contrato = InteiroOuZero(ds.FieldByName("CODIGOFUNCCONTR"));
  const int operadora = InteiroOuZero(ds.FieldByName("CODIGOOUTEMP"));
  const TnData inicio = DataOuZero(ds.FieldByName("DATAINICIAL"));
  TneSocialUtil::ValidarPeriodoApuracaoeSocial(Contexto().Conexao(), empresa, inicio.EhZero() ? inicio : inicio.InicioDoMes());
  ChecarPlanoSaudePosterior(empresa, contrato, operadora, inicio);
  ChecarCalculoPosteriorPlanoSaude(empresa, contrato, operadora, inicio);
}

// ---------------------------------------------------------------- bracket amounts

void TnRuvDMFuncPlanoSaudeDepend::nClientDataSetCalcFields() {
  TnDMDaEmpresa::nClientDataSetCalcFields();
  if (Cloud()) faixa_ = NovaFaixaPlanoSaude(TnTipoBuscaPlanoSaudeFaixa::tbpfDependente);
  if (!faixa_) return;
  TnClientDataSet& ds = nClientDataSet();
  LocalizarFaixaDaLinha(*faixa_, ds);
  ds.FieldByName(kValorFaixaDependente).DefinirValor(faixa_->ValorDependente());
  ds.FieldByName(kValorFaixaEmpDependente).DefinirValor(faixa_->ValorEmpDependente());
}

// ---------------------------------------------------------------- applying

// A row of a month the company already calculated touches an eSocial
// period: when it is closed the person confirms. A dependant who is not an
// income-tax dependant becomes known to eSocial through the worker's S-2205,
// in the same transaction as the row.
void TnRuvDMFuncPlanoSaudeDepend::nDataSetProviderBeforeUpdateRecord(TnDelta& delta, TnUpdateKind kind,
                                                                     bool& aplicado) {
  TnDMDaEmpresa::nDataSetProviderBeforeUpdateRecord(delta, kind, aplicado);
  if (kind == TnUpdateKind::ukDelete) return;
  auto inteiro = [&delta](const char* campo) {
    const TnValor v = PegarValorDelta(delta, campo);
    return v.EhNulo() ? 0 : v.ComoInteger();
  };
  const int empresa = inteiro("CODIGOEMPRESA");
  const int contrato = inteiro("CODIGOFUNCCONTR");
  const TnValor valorInicio = PegarValorDelta(delta, "DATAINICIAL");
  const TnData inicio = valorInicio.EhNulo() ? TnData() : valorInicio.ComoData();
  if (!inicio.EhZero() && ExistePeriodoCalculoMensal(empresa, inicio.InicioDoMes().SomarMeses(1))) {
    const TnPeriodoApuracaoFechado periodo = TneSocialUtil::ValidarPeriodoApuracaoeSocial(
        Contexto().Conexao(), empresa, inicio.InicioDoMes(), kIndApuracaoMensal, TnPeriodoFechado::Perguntar);
    if (!TneSocialUtil::ConfirmarAlteracaoPeriodoFechado(periodo)) Abort();
  }
  if (kind != TnUpdateKind::ukInsert) return;
  const int dependente = inteiro("CODIGODEPEND");
  SubstituirDependenteCopiado(empresa, contrato, inteiro("CODIGOOUTEMP"), inicio, dependente);
  const TnValor dependenteIR = PegarValorCampo(
      "DEPENDENTE", "EHDEPENDENTEIR", "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND CODIGODEPEND = :D",
      {{"E", empresa}, {"C", contrato}, {"D", dependente}});
  if (!dependenteIR.EhNulo() && dependenteIR.ComoString() == "1") return;
  TnRuveSocialGravarEventoS2205::GravarEventoS2205(empresa, contrato, inicio, kMotivoS2205DependentePlanoSaude, true);
}

// A new plan row saved with its dependants typed: the master carried the
// earlier row's dependants over first; the one typed again replaces the copy.
void TnRuvDMFuncPlanoSaudeDepend::SubstituirDependenteCopiado(int empresa, int contrato, int operadora, TnData inicio,
                                                              int dependente) {
  auto* plano = dynamic_cast<TnRuvDMFuncPlanoSaude*>(DmMaster());
  if (!plano || !plano->EsquecerDependenteCopiado(
                    TnRuvDMFuncPlanoSaude::ChaveDependente(empresa, contrato, operadora, inicio, dependente)))
    return;
  ExecutarSQLDireto(Contexto().Conexao(),
                    "DELETE FROM FUNCPLANOSAUDEDEPEND WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND "
                    "CODIGOOUTEMP = :O AND DATAINICIAL = :D AND CODIGODEPEND = :DEP",
                    {{"E", empresa}, {"C", contrato}, {"O", operadora}, {"D", inicio}, {"DEP", dependente}});
}

}  // namespace corvane

namespace nRuvDMFuncPlanoSaudeDepend_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDMFuncPlanoSaudeDepend>(corvane::kFatosFuncPlanoSaudeDepend),
    fw::Classe<corvane::TnRuvDCFuncPlanoSaudeDepend>(corvane::kFatosConsultaFuncPlanoSaudeDepend));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFuncPlanoSaudeDepend_U
