#include "nRuvDMSalarioMinReg_U.h"

#include <stdexcept>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;

namespace {
constexpr const char* kTextoSalarioMinReg01 =
    "SELECT S.DATAINICIAL, S.DATAFINAL FROM SALARIOMINREG S WHERE S.SIGLAESTADO = :SIGLAESTADO AND "
    "S.CODIGOCATEG = :CODIGOCATEG AND S.DATAINICIAL <= :DATAFINAL AND S.DATAFINAL >= :DATAINICIAL";
constexpr const char* kTextoSalarioMinReg02 =
    "SELECT S.DATAINICIAL, S.DATAFINAL FROM SALARIOMINREG S WHERE S.SIGLAESTADO = :SIGLAESTADO AND "
    "S.CODIGOCATEG = :CODIGOCATEG ORDER BY S.DATAFINAL DESC";
}  // namespace

// ---------------------------------------------------------------- class facts

namespace {
// A detail of the category: no menu item of its own, the category's right.
constexpr TnFatosClasse kFatosSalarioMinReg{
    .categoria = menu::kValores,
    .caption = "Salário Mínimo Regional",
    .direito = TnDireitoClasse::EmprestadoDe,
    .direitoDe = "TnRuvDMCategMinReg",
    .tabela = "SALARIOMINREG",
    .sql = "SELECT S.* FROM SALARIOMINREG S ORDER BY S.SIGLAESTADO, S.CODIGOCATEG, S.DATAINICIAL"};
constexpr TnFatosClasse kFatosConsultaSalarioMinReg = ConsultaDe(
    kFatosSalarioMinReg,
    {.categoria = menu::kConsultaValores,
     .caption = "Salário Mínimo Regional",
     .direito = TnDireitoClasse::NaoControlado,
     .sql = "SELECT S.SIGLAESTADO, S.CODIGOCATEG, S.DATAINICIAL, S.DATAFINAL, S.VALORSALREG FROM SALARIOMINREG S "
            "ORDER BY S.SIGLAESTADO, S.CODIGOCATEG, S.DATAINICIAL"});

TnParametros EstadoECategoria(const TnClientDataSet& ds) {
  return {{"SIGLAESTADO", ds.FieldByName("SIGLAESTADO").Valor()}, {"CODIGOCATEG", ds.FieldByName("CODIGOCATEG").Valor()}};
}

// Opens the kept dataset on first use, re-opens it with new values after.
TnClientDataSet& AbrirMantido(std::unique_ptr<TnClientDataSet>& ds, TnDMConexao& conexao, const char* nome,
                              const TnParametros& valores) {
  if (!ds)
    ds = ExecutarSQL(conexao, nome, valores);
  else
    RefreshSQL(*ds, valores);
  return *ds;
}
}  // namespace

// ---------------------------------------------------------------- life cycle

void TnRuvDMSalarioMinReg::DataModuleDestroy() {
  TnDMClientDataSet::DataModuleDestroy();
  DestruirSQL(cSalarioMinReg);
  DestruirSQL(cSalarioMinReg1);
}

void TnRuvDMSalarioMinReg::nClientDataSetAfterInsert() {
  TnDMClientDataSet::nClientDataSetAfterInsert();
  ProporDataInicial();
}

// Without a master (command line) state and category are typed after the
// insert: the start date is proposed once both are known.
void TnRuvDMSalarioMinReg::nClientDataSetChange(TnField& campo) {
  TnDMClientDataSet::nClientDataSetChange(campo);
  if (!IguaisSemCaixa(campo.Nome(), "SIGLAESTADO") && !IguaisSemCaixa(campo.Nome(), "CODIGOCATEG")) return;
  if (nClientDataSet().State() == TnDataSetState::dsInsert && nClientDataSet().FieldByName("DATAINICIAL").EhNulo())
    ProporDataInicial();
}

// The day after the category's latest final date; nothing for its first period.
void TnRuvDMSalarioMinReg::ProporDataInicial() {
  TnClientDataSet& ds = nClientDataSet();
  if (ds.State() != TnDataSetState::dsInsert) return;
  if (ds.FieldByName("SIGLAESTADO").EhNulo() || ds.FieldByName("CODIGOCATEG").EhNulo()) return;
  TnClientDataSet& periodos = AbrirMantido(cSalarioMinReg1, Contexto().Conexao(), kSQLSalarioMinReg02, EstadoECategoria(ds));
  if (periodos.IsEmpty()) return;
  periodos.First();
  const TnField& fim = periodos.FieldByName("DATAFINAL");
  if (!fim.EhNulo()) ds.FieldByName("DATAINICIAL").DefinirValor(fim.ComoData().SomarDias(1));
}

// ---------------------------------------------------------------- checks

void TnRuvDMSalarioMinReg::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  const TnClientDataSet& ds = nClientDataSet();
  const TnField& inicio = ds.FieldByName("DATAINICIAL");
  const TnField& fim = ds.FieldByName("DATAFINAL");
  if (!inicio.EhNulo() && !fim.EhNulo() && inicio.ComoData() > fim.ComoData())
    throw std::runtime_error(kMsgDataFinalMenorInicial);
}

void TnRuvDMSalarioMinReg::nClientDataSetBeforePost() {
  TnDMClientDataSet::nClientDataSetBeforePost();
  ChecarConflito();
}

// Another saved period of the state and category that shares a day with
// this one; an edited period is not compared with itself (its start date is
// part of its key and cannot change).
void TnRuvDMSalarioMinReg::ChecarConflito() {
  TnClientDataSet& ds = nClientDataSet();
  const TnField& inicio = ds.FieldByName("DATAINICIAL");
  const TnField& fim = ds.FieldByName("DATAFINAL");
  if (inicio.EhNulo() || fim.EhNulo()) return;  // the required check names the field
  TnParametros p = EstadoECategoria(ds);
  p.Adicionar("DATAFINAL", fim.Valor());
  p.Adicionar("DATAINICIAL", inicio.Valor());
  TnClientDataSet& conflitos = AbrirMantido(cSalarioMinReg, Contexto().Conexao(), kSQLSalarioMinReg01, p);
  const bool editando = ds.State() == TnDataSetState::dsEdit;
  for (conflitos.First(); !conflitos.Eof(); conflitos.Next()) {
    if (editando && conflitos.FieldByName("DATAINICIAL").ComoData() == inicio.ComoData()) continue;
    throw std::runtime_error(kMsgPeriodoConflita);
  }
}

void TnRuvDCSalarioMinReg::ConfigurarTabela() {
  TnDMConsulta::ConfigurarTabela();
  TnIndexOptions descendente;
  descendente.descending = true;
  nClientDataSet().AddIndex("Nome", "DATAFINAL", descendente);
}

}  // namespace corvane

namespace nRuvDMSalarioMinReg_U {
namespace {
const fw::TnUnidadeModulo kUnidade({.sqls = {{corvane::kSQLSalarioMinReg01, corvane::kTextoSalarioMinReg01},
                                             {corvane::kSQLSalarioMinReg02, corvane::kTextoSalarioMinReg02}}},
                                   fw::Classe<corvane::TnRuvDMSalarioMinReg>(corvane::kFatosSalarioMinReg),
                                   fw::Classe<corvane::TnRuvDCSalarioMinReg>(corvane::kFatosConsultaSalarioMinReg));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMSalarioMinReg_U
