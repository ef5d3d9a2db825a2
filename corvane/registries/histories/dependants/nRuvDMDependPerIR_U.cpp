#include "nRuvDMDependPerIR_U.h"

#include <stdexcept>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/payroll/rules/nDependenteControle_U.h"
#include "corvane/registries/histories/contract/nRuvDMCDSDataInicial_U.h"
#include "corvane/registries/company/nRuvUtilCadastro_U.h"

namespace corvane {

using namespace fw;
using namespace payroll;

namespace {

constexpr TnFatosClasse kFatosDependPerIR{
    .categoria = menu::kFuncionariosCadastros,
    .caption = "Períodos Exclusão IR Dependentes",
    .direito = TnDireitoClasse::EmprestadoDe,
    .direitoDe = "TnRuvDMDependente",
    .web = false,
    .tabela = "DEPENDPERIR",
    .sql = kSQLListaDependPerIR,
    .criarMenu = false};

// Two periods share a competence when each starts before the other ends.
constexpr const char* kTextoDependPerIR01 =
    "SELECT P.DATAINICIAL, P.DATAFINAL FROM DEPENDPERIR P WHERE P.CODIGOEMPRESA = :CODIGOEMPRESA AND "
    "P.CODIGOFUNCCONTR = :CODIGOFUNCCONTR AND P.CODIGODEPEND = :CODIGODEPEND AND P.DATAINICIAL <= :DATAFINAL AND "
    "P.DATAFINAL >= :DATAINICIAL AND P.DATAINICIAL <> :DATAINICIALEDITADA";

}  // namespace

// The tab's grid edits no row in place.
void TnRuvDMDependPerIR::DepoisConfigurar() {
  TnDMClientDataSetRescisao::DepoisConfigurar();
  ConfigurarActionForm({TnActBtnForm::Alterar}, false);
}

void TnRuvDMDependPerIR::DataModuleDestroy() {
  DestruirSQL(conflitos_);
  TnDMClientDataSetRescisao::DataModuleDestroy();
}

// A competence typed as a day of its month is the month.
void TnRuvDMDependPerIR::nClientDataSetChange(TnField& campo) {
  TnDMClientDataSetRescisao::nClientDataSetChange(campo);
  if (!IguaisSemCaixa(campo.Nome(), "DATAINICIAL") && !IguaisSemCaixa(campo.Nome(), "DATAFINAL")) return;
  if (campo.EhNulo()) return;
  const TnData data = campo.ComoData();
  if (data.Dia() != 1) campo.DefinirValor(data.InicioDoMes());
}

// The conflict is looked for once the period itself is sound, so that a
// period running backwards is told as such.
void TnRuvDMDependPerIR::ValidarDado() {
  TnDMClientDataSetRescisao::ValidarDado();
  ChecarPeriodo();
  ChecarConflito();
}

// An empty final competence is earlier than any initial one.
void TnRuvDMDependPerIR::ChecarPeriodo() const {
  const TnClientDataSet& ds = nClientDataSet();
  ChecarCodigosDependente(ds);
  const TnData inicial = DataOuZero(ds.FieldByName("DATAINICIAL"));
  if (DataOuZero(ds.FieldByName("DATAFINAL")) < inicial) throw std::runtime_error(kMsgDataFinalMenorInicial);
  if (inicial.EhZero()) throw std::runtime_error(kMsgDataInicialVazia);
}

// The row being edited is not its own conflict.
void TnRuvDMDependPerIR::ChecarConflito() {
  const TnClientDataSet& ds = nClientDataSet();
  const TnField& inicial = ds.FieldByName("DATAINICIAL");
  const TnValor editada = ds.State() == TnDataSetState::dsEdit ? inicial.OldValue() : TnValor(TnData());
  AbrirOuAtualizar(conflitos_, kSQLDependPerIR01,
                   {{"CODIGOEMPRESA", ds.FieldByName("CODIGOEMPRESA").Valor()},
                    {"CODIGOFUNCCONTR", ds.FieldByName("CODIGOFUNCCONTR").Valor()},
                    {"CODIGODEPEND", ds.FieldByName("CODIGODEPEND").Valor()},
                    {"DATAFINAL", ds.FieldByName("DATAFINAL").Valor()},
                    {"DATAINICIAL", inicial.Valor()},
                    {"DATAINICIALEDITADA", editada}});
  if (!conflitos_->IsEmpty()) throw std::runtime_error(kMsgPeriodoIRConflitante);
}

// Each applied row, deletions too, in the save's transaction.
void TnRuvDMDependPerIR::nDataSetProviderAfterUpdateRecord(TnDelta& delta, TnUpdateKind kind) {
  TnDMClientDataSetRescisao::nDataSetProviderAfterUpdateRecord(delta, kind);
  TnRuvDependenteControle::AtualizarDependenteIR(PegarValorDelta(delta, "CODIGOEMPRESA").ComoInteger(),
                                                 PegarValorDelta(delta, "CODIGOFUNCCONTR").ComoInteger(),
                                                 PegarValorDelta(delta, "CODIGODEPEND").ComoInteger());
}

}  // namespace corvane

namespace nRuvDMDependPerIR_U {
namespace {
const fw::TnUnidadeModulo kUnidade({.sqls = {{corvane::kSQLDependPerIR01, corvane::kTextoDependPerIR01}}},
                                   fw::Classe<corvane::TnRuvDMDependPerIR>(corvane::kFatosDependPerIR));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMDependPerIR_U
