#include "nRuvDMMultiploVinculoFunc_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvDMMultiploVinculo_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/payroll/rules/nRegrasFolha_U.h"

namespace corvane {

using namespace fw;

namespace {
constexpr TnFatosClasse kFatosMultiploVinculoFunc{
    .categoria = menu::kCalculoFolha,
    .caption = kCaptionMultiploVinculoFunc,
    .ordem = 70,
    .direito = TnDireitoClasse::EmprestadoDe,
    .direitoDe = "TnruvDMMultiploVinculo",
    .tabela = "MULTIPLOVINCULOFUNC",
    .sql = "SELECT T.* FROM MULTIPLOVINCULOFUNC T ORDER BY T.TIPOMULTVINCULO, T.INSCRFEDERAL, T.TIPOVINCULO, "
           "T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.COMPETINI"};

constexpr TnContratoMultVinculo kContratoFunc{"CODIGOFUNCCONTR", "CPFFUNC", kMsgCPFContratoFuncionario};

}  // namespace

// ---------------------------------------------------------------- checks

void TnRuvDMMultiploVinculoContrato::ValidarDado() {
  const bool cpfAntes = Contrato().cpfAntesDaConsulta;
  if (cpfAntes) ChecarCPFDoContrato();
  TnDMClientDataSet::ValidarDado();
  if (!cpfAntes) ChecarCPFDoContrato();
  const TnClientDataSet& ds = nClientDataSet();
  payroll::ValidarDataIniEDataFinal(DataOuZero(ds.FieldByName("COMPETINI")), DataOuZero(ds.FieldByName("COMPETFIM")));
  GravarTabela();
}

// The contract is the person's: its CPF is the master's, punctuation aside.
void TnRuvDMMultiploVinculoContrato::ChecarCPFDoContrato() {
  const TnContratoMultVinculo& c = Contrato();
  const TnValores cpf = EdFindValueDataSetLookup(c.campoContrato, c.campoCPF);
  const std::string doContrato = cpf.empty() || cpf.front().EhNulo() ? std::string() : cpf.front().ComoString();
  if (payroll::CPFSomenteDigitos(doContrato) != payroll::CPFSomenteDigitos(CPFDoMestre(*this)))
    throw EnField(c.campoContrato, c.mensagemCPF);
}

// ---------------------------------------------------------------- saving

void TnRuvDMMultiploVinculoContrato::PreencherTabela(payroll::TnParamMultVinculo& p, bool gravando) const {
  const TnClientDataSet& ds = nClientDataSet();
  const int contrato = InteiroOuZero(ds.FieldByName(Contrato().campoContrato));
  p.SetTipoMultVinculo(InteiroOuZero(ds.FieldByName("TIPOMULTVINCULO")))
      .SetCPF(ds.FieldByName("INSCRFEDERAL").ComoString())
      .SetTipoVinculo(InteiroOuZero(ds.FieldByName("TIPOVINCULO")))
      .SetCodigoEmpresa(InteiroOuZero(ds.FieldByName("CODIGOEMPRESA")))
      .SetCodigoFuncContr(contrato)
      .SetCodigoTerc(contrato)
      .SetCompetInicial(DataOuZero(ds.FieldByName("COMPETINI")));
  if (!gravando) return;
  p.SetCompetFinal(DataOuZero(ds.FieldByName("COMPETFIM")));
  if (ds.State() == TnDataSetState::dsEdit) {
    const TnValor antes = ds.FieldByName("COMPETINI").OldValue();
    p.SetCompetInicialAnterior(antes.EhNulo() ? TnData() : antes.ComoData());
  }
}

void TnRuvDMMultiploVinculoContrato::GravarTabela() {
  auto tab = CriarTabela();
  PreencherTabela(tab->Parametros(), true);
  tab->Gravar();
}

void TnRuvDMMultiploVinculoContrato::nClientDataSetBeforeDelete() {
  TnDMClientDataSet::nClientDataSetBeforeDelete();
  auto tab = CriarTabela();
  PreencherTabela(tab->Parametros(), false);
  tab->Deletar();
}

// A row of a person whose master row this save deleted is gone already.
void TnRuvDMMultiploVinculoContrato::nDataSetProviderBeforeUpdateRecord(TnDelta& delta, TnUpdateKind kind,
                                                                       bool& aplicado) {
  TnDMClientDataSet::nDataSetProviderBeforeUpdateRecord(delta, kind, aplicado);
  if (!aplicado && kind == TnUpdateKind::ukDelete && LinhaDePessoaExcluida(*this, delta)) aplicado = true;
}

// ---------------------------------------------------------------- inside contracts

const TnContratoMultVinculo& TnruvDMMultiploVinculoFunc::Contrato() const { return kContratoFunc; }

std::unique_ptr<payroll::TnTabMultVinculoBase> TnruvDMMultiploVinculoFunc::CriarTabela() const {
  return std::make_unique<payroll::TnTabMultVinculoFunc>();
}

}  // namespace corvane

namespace nRuvDMMultiploVinculoFunc_U {
namespace {
const fw::TnUnidadeModulo kUnidade({},
                                   fw::Classe<corvane::TnruvDMMultiploVinculoFunc>(corvane::kFatosMultiploVinculoFunc));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMMultiploVinculoFunc_U
