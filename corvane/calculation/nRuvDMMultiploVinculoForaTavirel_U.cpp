#include "nRuvDMMultiploVinculoForaTavirel_U.h"

#include <stdexcept>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvDMMultiploVinculo_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/payroll/rules/nRegrasFolha_U.h"
#include "platform/payroll/rules/nRuvUtilMultiplosVinculos_U.h"

namespace corvane {

using namespace fw;

namespace {
constexpr TnFatosClasse kFatosMultiploVinculoForaTavirel{
    .categoria = menu::kCalculoFolha,
    .caption = kCaptionMultiploVinculoForaTavirel,
    .ordem = 70,
    .direito = TnDireitoClasse::EmprestadoDe,
    .direitoDe = "TnruvDMMultiploVinculo",
    .tabela = "MULTIPLOVINCFORATAVIREL",
    .sql = "SELECT T.* FROM MULTIPLOVINCFORATAVIREL T ORDER BY T.TIPOMULTVINCULO, T.INSCRFEDERAL, T.CODIGOOUTEMP, "
           "T.DATAINICIAL"};
constexpr TnFatosClasse kFatosConsultaMultiploVinculoForaTavirel =
    ConsultaDe(kFatosMultiploVinculoForaTavirel, {.categoria = menu::kConsultaFuncionariosCadastros,
                                                  .caption = kCaptionMultiploVinculoForaTavirel,
                                                  .direito = TnDireitoClasse::NaoControlado});

}  // namespace

bool TemVinculoForaTavirel(const TnValor& tipoMultVinculo, const TnValor& cpf, const char* condicaoCompetIni,
                           const TnValor& data) {
  TnParametros p;
  p.Tipado("TIPOMULTVINCULO", tipoMultVinculo, TnTipoCampo::SmallInt)
      .Tipado("INSCRFEDERAL", cpf, TnTipoCampo::String)
      .Tipado("TIPOVINCULO", TnValor(kVinculoContratoForaTavirel), TnTipoCampo::SmallInt);
  std::string condicao = "TIPOMULTVINCULO = :TIPOMULTVINCULO AND INSCRFEDERAL = :INSCRFEDERAL AND "
                         "TIPOVINCULO = :TIPOVINCULO";
  if (*condicaoCompetIni) {
    condicao += std::string(" AND COMPETINI ") + condicaoCompetIni + " :DATA";
    p.Tipado("DATA", data, TnTipoCampo::Date);
  }
  return PegarTemRegistro("MULTIPLOVINCULOFUNC", "INSCRFEDERAL", condicao, p) ||
         PegarTemRegistro("MULTIPLOVINCULOTERC", "INSCRFEDERAL", condicao, p);
}

std::string CampoVigenciaContemplada(const TnContratoForaTavirel& novo,
                                     const std::vector<TnContratoForaTavirel>& salvos) {
  const TnData s = novo.inicio, e = novo.fim;
  for (const TnContratoForaTavirel& r : salvos) {
    if (r.tipoMultVinculo != novo.tipoMultVinculo || r.cpf != novo.cpf || r.codigoOutEmp != novo.codigoOutEmp)
      continue;
    const TnData s2 = r.inicio, e2 = r.fim;
    if (s == s2) continue;
    if (s < s2 && e.EhZero()) return "DATAFINAL";
    if (s < s2 && !e.EhZero() && e >= s2) return "DATAFINAL";
    if (!e2.EhZero()) {
      if (s >= s2 && s <= e2) return "DATAINICIAL";
      if (!e.EhZero() && e >= s2 && e <= e2) return "DATAINICIAL";
    } else if (s > s2) {
      return "DATAINICIAL";
    }
  }
  return {};
}

// ---------------------------------------------------------------- life cycle

void TnruvDMMultiploVinculoForaTavirel::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  AddInfoDetalhe({kClasseMultVincForaTavirelBase, kChaveMultiploVinculoForaTavirel, kChaveMultiploVinculoForaTavirel,
                  "", "Bases"});
}

// The first open came before the hooks: the copy starts here.
void TnruvDMMultiploVinculoForaTavirel::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  CopiarContratos();
}

void TnruvDMMultiploVinculoForaTavirel::DataModuleDestroy() {
  fCurMultiploVinculoForaTavirel_.clear();
  TnDMClientDataSet::DataModuleDestroy();
}

void TnruvDMMultiploVinculoForaTavirel::nClientDataSetAfterOpen() {
  TnDMClientDataSet::nClientDataSetAfterOpen();
  CopiarContratos();
}
void TnruvDMMultiploVinculoForaTavirel::nClientDataSetAfterRefresh() {
  TnDMClientDataSet::nClientDataSetAfterRefresh();
  CopiarContratos();
}
void TnruvDMMultiploVinculoForaTavirel::nClientDataSetAfterPost() {
  TnDMClientDataSet::nClientDataSetAfterPost();
  CopiarContratos();
}
void TnruvDMMultiploVinculoForaTavirel::nClientDataSetAfterDelete() {
  TnDMClientDataSet::nClientDataSetAfterDelete();
  CopiarContratos();
}

// The contracts as the dataset holds them, read through a cursor of its own
// so that the screen's row does not move.
void TnruvDMMultiploVinculoForaTavirel::CopiarContratos() {
  fCurMultiploVinculoForaTavirel_.clear();
  TnClientDataSet& ds = nClientDataSet();
  if (!ds.Active()) return;
  TnClientDataSet copia;
  copia.CloneCursor(ds);
  for (copia.First(); !copia.Eof(); copia.Next())
    fCurMultiploVinculoForaTavirel_.push_back({InteiroOuZero(copia.FieldByName("TIPOMULTVINCULO")),
                                               copia.FieldByName("INSCRFEDERAL").ComoString(),
                                               InteiroOuZero(copia.FieldByName("CODIGOOUTEMP")),
                                               DataOuZero(copia.FieldByName("DATAINICIAL")),
                                               DataOuZero(copia.FieldByName("DATAFINAL"))});
}

TnContratoForaTavirel TnruvDMMultiploVinculoForaTavirel::LinhaAtual() const {
  const TnClientDataSet& ds = nClientDataSet();
  return {InteiroOuZero(ds.FieldByName("TIPOMULTVINCULO")), ds.FieldByName("INSCRFEDERAL").ComoString(),
          InteiroOuZero(ds.FieldByName("CODIGOOUTEMP")), DataOuZero(ds.FieldByName("DATAINICIAL")),
          DataOuZero(ds.FieldByName("DATAFINAL"))};
}

// ---------------------------------------------------------------- checks

void TnruvDMMultiploVinculoForaTavirel::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  ChecarVinculoForaTavirel();
  const TnContratoForaTavirel linha = LinhaAtual();
  payroll::ValidarDataIniEDataFinal(linha.inicio, linha.fim);
  ChecarVigencia();
  ChecarInicioDoVinculo();
  GravarTabela();
}

void TnruvDMMultiploVinculoForaTavirel::ChecarVinculoForaTavirel() {
  const TnClientDataSet& ds = nClientDataSet();
  if (!TemVinculoForaTavirel(ds.FieldByName("TIPOMULTVINCULO").Valor(), ds.FieldByName("INSCRFEDERAL").Valor()))
    throw std::runtime_error(kMsgInformarVinculoForaTavirel);
}

void TnruvDMMultiploVinculoForaTavirel::ChecarVigencia() {
  const std::string campo = CampoVigenciaContemplada(LinhaAtual(), fCurMultiploVinculoForaTavirel_);
  if (!campo.empty()) throw EnField(campo, kMsgVigenciaJaContemplada);
}

void TnruvDMMultiploVinculoForaTavirel::ChecarInicioDoVinculo() {
  const TnClientDataSet& ds = nClientDataSet();
  if (TemVinculoForaTavirel(ds.FieldByName("TIPOMULTVINCULO").Valor(), ds.FieldByName("INSCRFEDERAL").Valor(), ">",
                            ds.FieldByName("DATAINICIAL").Valor()))
    throw EnField("DATAINICIAL", kMsgDataInicialMenorVinculo);
}

// ---------------------------------------------------------------- saving

void TnruvDMMultiploVinculoForaTavirel::GravarTabela() {
  const TnClientDataSet& ds = nClientDataSet();
  const TnContratoForaTavirel linha = LinhaAtual();
  payroll::TnTabMultVinculoForaTavirel tab;
  tab.Parametros()
      .SetTipoMultVinculo(linha.tipoMultVinculo)
      .SetCPF(linha.cpf)
      .SetCodigoOutEmp(linha.codigoOutEmp)
      .SetDataInicial(linha.inicio)
      .SetDataFinal(linha.fim);
  if (ds.State() == TnDataSetState::dsEdit) {
    const TnValor antes = ds.FieldByName("DATAINICIAL").OldValue();
    tab.Parametros().SetDataInicialAnterior(antes.EhNulo() ? TnData() : antes.ComoData());
  }
  tab.Gravar();
}

void TnruvDMMultiploVinculoForaTavirel::nClientDataSetBeforeDelete() {
  TnDMClientDataSet::nClientDataSetBeforeDelete();
  const TnContratoForaTavirel linha = LinhaAtual();
  payroll::TnTabMultVinculoForaTavirel tab;
  tab.Parametros()
      .SetTipoMultVinculo(linha.tipoMultVinculo)
      .SetCPF(linha.cpf)
      .SetCodigoOutEmp(linha.codigoOutEmp)
      .SetDataInicial(linha.inicio);
  tab.Deletar();
}

// The contract's bases go with it when its screen did not show them; a
// contract of a person whose master row this save deleted is gone already.
void TnruvDMMultiploVinculoForaTavirel::nDataSetProviderBeforeUpdateRecord(TnDelta& delta, TnUpdateKind kind,
                                                                          bool& aplicado) {
  TnDMClientDataSet::nDataSetProviderBeforeUpdateRecord(delta, kind, aplicado);
  if (aplicado || kind != TnUpdateKind::ukDelete) return;
  if (LinhaDePessoaExcluida(*this, delta)) {
    aplicado = true;
    return;
  }
  ExcluirDetalhesNaoAbertos(delta);
}

}  // namespace corvane

namespace nRuvDMMultiploVinculoForaTavirel_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnruvDMMultiploVinculoForaTavirel>(corvane::kFatosMultiploVinculoForaTavirel),
    fw::Classe<corvane::TnruvDCMultiploVinculoForaTavirel>(corvane::kFatosConsultaMultiploVinculoForaTavirel));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMMultiploVinculoForaTavirel_U
