#include "nRuvDMFuncContratoDef_U.h"

#include <stdexcept>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/bookkeeping/nFuncoesLeiauteESocial_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane {

using namespace fw;
using namespace bookkeeping;

namespace {

constexpr TnFatosClasse kFatosFuncContratoDef{
    .categoria = menu::kUtilitariosCorrecao,
    .caption = "Contratos de Empregados - Correção",
    .ordem = 75,
    .tabela = "FUNCCONTRATO",
    .sql = "SELECT CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA FROM FUNCCONTRATO WHERE DATADEM IS NULL "
           "ORDER BY CODIGOEMPRESA, CODIGOFUNCCONTR"};

constexpr const char* kSQLOutroContratoAtivo =
    "Select count(*) from FuncContrato where CodigoFuncPessoa = :pCodigoFuncPessoa and not (CodigoEmpresa = "
    ":pCodigoEmpresa and CodigoFuncContr = :pCodigoFuncContr) and DataDem is null";

}  // namespace

// The grid corrects existing rows: the contract's key shows, the person is typed.
void TnRuvDMFuncContratoDef::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  HabilitaDesabilitaActions(ActionsDataSet(), {TnDataSetAction::Insert, TnDataSetAction::Delete}, false);
  for (const char* chave : {"CODIGOEMPRESA", "CODIGOFUNCCONTR"}) EdEnabledField(chave, false);
}

void TnRuvDMFuncContratoDef::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  if (!PessoaMudou()) return;
  ChecarAdmissaoESocial();
  ConfirmarOutroContratoAtivo();
}

// What the person typed, against the row as it was read: saving a row whose
// person was typed back as it was asks nothing.
bool TnRuvDMFuncContratoDef::PessoaMudou() const {
  const TnField& pessoa = nClientDataSet().FieldByName("CODIGOFUNCPESSOA");
  return !(pessoa.Valor() == pessoa.OldValue());
}

void TnRuvDMFuncContratoDef::ChecarAdmissaoESocial() const {
  const TnClientDataSet& ds = nClientDataSet();
  if (!ContratoSemAdmissaoESocial(ds.FieldByName("CODIGOEMPRESA").ComoInteger(),
                                  ds.FieldByName("CODIGOFUNCCONTR").ComoInteger()))
    throw EnField("CODIGOFUNCPESSOA", kMsgPessoaComAdmissaoESocial);
}

// "Não" leaves the row as typed, in edit, and says nothing.
void TnRuvDMFuncContratoDef::ConfirmarOutroContratoAtivo() const {
  if (PossuiOutroContratoAtivo() &&
      nMessageDlg(kPerguntaOutroContratoAtivo, TnTipoDialogo::Confirmacao, {"Sim", "Não"}) != 0)
    Abort();
}

bool TnRuvDMFuncContratoDef::PossuiOutroContratoAtivo() const {
  const TnClientDataSet& ds = nClientDataSet();
  const auto contagem = ExecutarSQL(Contexto().Conexao(), kSQLOutroContratoAtivo,
                                    {{"pCodigoFuncPessoa", ds.FieldByName("CODIGOFUNCPESSOA").Valor()},
                                     {"pCodigoEmpresa", ds.FieldByName("CODIGOEMPRESA").Valor()},
                                     {"pCodigoFuncContr", ds.FieldByName("CODIGOFUNCCONTR").Valor()}});
  return !contagem->IsEmpty() && contagem->Fields(0).ComoInt64() > 0;
}

void TnRuvDMFuncContratoDef::nClientDataSetBeforeInsert() {
  TnDMClientDataSet::nClientDataSetBeforeInsert();
  throw std::runtime_error(kMsgCorrecaoSemInclusaoExclusao);
}

void TnRuvDMFuncContratoDef::nClientDataSetBeforeDelete() {
  TnDMClientDataSet::nClientDataSetBeforeDelete();
  throw std::runtime_error(kMsgCorrecaoSemInclusaoExclusao);
}

}  // namespace corvane

namespace nRuvDMFuncContratoDef_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMFuncContratoDef>(corvane::kFatosFuncContratoDef));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFuncContratoDef_U
