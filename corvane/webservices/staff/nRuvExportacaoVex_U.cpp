#include "nRuvExportacaoVex_U.h"

#include "corvane/webservices/staff/nRuvFiltrosIntegracaoApiVex_U.h"
#include "corvane/webservices/staff/nRuvSQLIntegracaoAPIVex_U.h"
#include "corvane/webservices/staff/nRuvTipoIntegracaoApiVex_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane {

using namespace fw;
using Tabela = TnTabelasAlteradasQueDevemAtualizarVex;

namespace {

std::unique_ptr<IInterfaceTipoIntegracaoApiVex> NovoTipo(TnCadastrosVex cadastro) {
  if (cadastro == TnCadastrosVex::cAfastamento)
    return TnRuvTipoIntegracaoApiVex::New<TnRuvTipoIntegracaoAfastamentoApiVex>();
  return TnRuvTipoIntegracaoApiVex::New<TnRuvTipoIntegracaoAdmissaoApiVex>();
}

bool AlterouCamposDoCadastro(TnCadastrosVex cadastro, Tabela tabela, const TnClientDataSet& ds) {
  return cadastro == TnCadastrosVex::cAdmissao ? TnRuvValidacaoAdmissaoApiVex::ValidaAlterouCamposVex(tabela, ds)
                                                : TnRuvValidacaoAfastamentoApiVex::ValidaAlterouCamposVex(tabela, ds);
}

std::int32_t Inteiro(const TnClientDataSet& ds, const char* campo) {
  const TnField* f = ds.FindField(campo);
  return f && !f->EhNulo() ? f->ComoInteger() : 0;
}

}  // namespace

TnRuvExportacaoVex::~TnRuvExportacaoVex() {
  if (FClientDataSet && ligacaoAntesAplicar_) FClientDataSet->BeforeApplyUpdates.Remover(*ligacaoAntesAplicar_);
}

void TnRuvExportacaoVex::Registrar(bool registrar) {
  if (registrar)
    payroll::TnRuvExportacaoVex::Registrar([] { return std::make_shared<TnRuvExportacaoVex>(); });
  else
    payroll::TnRuvExportacaoVex::Registrar({});
}

payroll::IExportacaoVex& TnRuvExportacaoVex::SetDataSet(TnClientDataSet& dataSet) {
  if (FClientDataSet && ligacaoAntesAplicar_) FClientDataSet->BeforeApplyUpdates.Remover(*ligacaoAntesAplicar_);
  FClientDataSet = &dataSet;
  ligacaoAntesAplicar_ = dataSet.BeforeApplyUpdates += [this](TnClientDataSet&) { AntesAplicar(); };
  return *this;
}

payroll::IExportacaoVex& TnRuvExportacaoVex::SetOperacao(int operacao) {
  FOperacao = static_cast<TnOperacao>(operacao);
  filtroExclusao_.clear();
  if (FOperacao == TnOperacao::oDeletando && FExecutouDepoisConfigurar && GetUsarExportacaoVex())
    for (TnCadastrosVex c : FArrayTabelasAtualizar) filtroExclusao_[c] = Filtro(c, false);
  return *this;
}

payroll::IExportacaoVex& TnRuvExportacaoVex::DepoisConfigurar(TnDM& modulo) {
  FDMTabela = &modulo;
  FListaTabelasAtualizar = {
      {Tabela::dFuncContrato, {TnCadastrosVex::cAdmissao, TnCadastrosVex::cAfastamento}},
      {Tabela::dFuncLocal, {TnCadastrosVex::cAdmissao, TnCadastrosVex::cAfastamento}},
      {Tabela::dFuncPessoa, {TnCadastrosVex::cAdmissao, TnCadastrosVex::cAfastamento}},
      {Tabela::dAfastamento, {TnCadastrosVex::cAfastamento}},
      {Tabela::dFuncCargo, {TnCadastrosVex::cAdmissao}},
  };
  FTabela = TnTabelasAlteradasQueDevemAtualizarVexEnum::NameToEnum(modulo.NomeClasse());
  const auto it = FListaTabelasAtualizar.find(FTabela);
  if (it != FListaTabelasAtualizar.end()) FArrayTabelasAtualizar = it->second;
  FExecutouDepoisConfigurar = true;
  auto* dm = dynamic_cast<TnDMClientDataSet*>(&modulo);
  if (dm && (FTabela == Tabela::dFuncContrato || FTabela == Tabela::dAfastamento) && GetUsarExportacaoVex()) {
    FToolButtonAPIAVex = &CriarToolButton(dm->ActionsDataSet(), "ToolButtonAPIAVex", kCaptionEnviarApiVex,
                                          {.imageIndex = kImagemEnviarApiVex,
                                           .shortCut = "F8",
                                           .hint = kHintEnviarApiVex,
                                           .onExecute = [this](TnAction&) { Enviar(); }});
    AfterScroll();
  }
  return *this;
}

payroll::IExportacaoVex& TnRuvExportacaoVex::AfterScroll() {
  if (!FExecutouDepoisConfigurar || !FToolButtonAPIAVex || !FClientDataSet) return *this;
  const TnClientDataSet& ds = *FClientDataSet;
  if (FTabela == Tabela::dFuncContrato) {
    const TnField* dem = ds.FindField("DATADEM");
    FToolButtonAPIAVex->SetEnabled(!ds.IsEmpty() && dem && dem->EhNulo());
  } else if (FTabela == Tabela::dAfastamento) {
    const std::int32_t empresa = Inteiro(ds, "CODIGOEMPRESA");
    const std::int32_t contrato = Inteiro(ds, "CODIGOFUNCCONTR");
    if (empresa > 0 && contrato > 0) {
      const TnValor dem = PegarValorCampo("FUNCCONTRATO", "DATADEM", "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C",
                                          {{"E", empresa}, {"C", contrato}});
      bool habilitar = dem.EhNulo();
      if (!habilitar) {
        const TnValor tipo =
            PegarValorCampo("SITUACAO", "TIPOSIT", "CODIGOSIT = :S", {{"S", Inteiro(ds, "CODIGOSIT")}});
        habilitar = !tipo.EhNulo() && tipo.ComoString() == "07";
      }
      FToolButtonAPIAVex->SetEnabled(habilitar);
    }
  }
  return *this;
}

void TnRuvExportacaoVex::AntesAplicar() {
  alterou_.clear();
  if (!FExecutouDepoisConfigurar || !FClientDataSet || !GetUsarExportacaoVex()) return;
  for (TnCadastrosVex c : FArrayTabelasAtualizar) alterou_[c] = AlterouCamposDoCadastro(c, FTabela, *FClientDataSet);
}

payroll::IExportacaoVex& TnRuvExportacaoVex::AfterApplyUpdates() {
  if (!GetUsarExportacaoVex() || !FExecutouDepoisConfigurar || !FClientDataSet) return *this;
  for (TnCadastrosVex c : FArrayTabelasAtualizar) {
    if (FOperacao == TnOperacao::oAlterando && !alterou_[c]) continue;
    TnClientDataSet& selecao = GetDataSet(c);
    auto tipo = NovoTipo(c);
    tipo->SetDataSet(&selecao);
    // Every row the record touches: each copy the platform holds is stale.
    for (selecao.First(); !selecao.Eof(); selecao.Next()) tipo->LimparDataEnvioRegistro();
  }
  alterou_.clear();
  return *this;
}

std::string TnRuvExportacaoVex::Filtro(TnCadastrosVex cadastro, bool deletando) const {
  return TnRuvFiltroDataSetApiVex::New()
      ->SetCadastro(cadastro)
      .SetTabela(FTabela)
      .SetDataSet(FClientDataSet)
      .SetDeletando(deletando)
      .GetFiltroDataSetApiVex();
}

TnClientDataSet& TnRuvExportacaoVex::GetDataSet(TnCadastrosVex cadastro) {
  if (cadastro != TnCadastrosVex::cAdmissao && cadastro != TnCadastrosVex::cAfastamento)
    throw std::runtime_error(kMsgDataSetNaoCarregadoVex);
  const auto guardado = filtroExclusao_.find(cadastro);
  std::string condicao = FOperacao == TnOperacao::oDeletando && guardado != filtroExclusao_.end()
                             ? guardado->second
                             : Filtro(cadastro, FOperacao == TnOperacao::oDeletando);
  // A record without values selects nothing rather than every row.
  if (condicao.empty()) condicao = "1=0";
  const bool admissao = cadastro == TnCadastrosVex::cAdmissao;
  const std::string sql = TrocarCondicaoVex(
      admissao ? TnRuvSQLIntegracaoAPIVex::GetSQLAdmissao() : TnRuvSQLIntegracaoAPIVex::GetSQLAfastamento(), condicao);
  auto& cursor = admissao ? FCursorAdmissao : FCursorAfastamento;
  cursor = ExecutarSQL(sql);
  return *cursor;
}

void TnRuvExportacaoVex::Enviar() {
  const TnCadastrosVex c = FTabela == Tabela::dAfastamento ? TnCadastrosVex::cAfastamento : TnCadastrosVex::cAdmissao;
  auto tipo = NovoTipo(c);
  tipo->SetObserver(this);
  tipo->SetDataSet(&GetDataSet(c));
  tipo->IncluirRegistro();
}

void TnRuvExportacaoVex::Atualizar(const TNotificacao& notificacao) { nShowMessage(notificacao.AMensagem); }

}  // namespace corvane

namespace nRuvExportacaoVex_U {
namespace {
void Iniciar() { corvane::TnRuvExportacaoVex::Registrar(true); }
void Terminar() { corvane::TnRuvExportacaoVex::Registrar(false); }
const fw::TnUnidadeModulo kUnidade({.aoIniciar = Iniciar, .aoFinalizar = Terminar});
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvExportacaoVex_U
