#include "nRuvDMAnuidade_U.h"

#include <vector>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/datasets/nInsercaoCodigoLivre_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/report/nRelatoriosPorNome_U.h"

namespace corvane {

using namespace fw;
using namespace report;

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosAnuidade{.categoria = menu::kCalculo,
                                       .caption = "Anuidades - Cálculo",
                                       .ordem = 50,
                                       .tabela = "ANUIDADE",
                                       .sql = "SELECT T.* FROM ANUIDADE T ORDER BY T.CODIGOANUIDADE"};
constexpr TnFatosClasse kFatosConsultaAnuidade = ConsultaDe(
    kFatosAnuidade, {.sql = "SELECT T.CODIGOANUIDADE, T.DESCRANUIDADE FROM ANUIDADE T ORDER BY T.CODIGOANUIDADE"});

constexpr std::int16_t kOrigemDigitado = 2;
}  // namespace

void TnRuvDMAnuidade::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  // A band table is of kind "2" whatever was typed: the kind's value
  // expression follows every change of the band switch.
  GetDefinicao("TIPOANUIDADE").SetForcarValor(true);
  AddInfoDetalhe({.classe = "TnRuvDMAnuidadeHist",
                  .camposMestre = "CODIGOANUIDADE",
                  .camposDetalhe = "CODIGOANUIDADE",
                  .nome = "",
                  .titulo = "Histórico de Anuidades",
                  .emGrade = true});
}

void TnRuvDMAnuidade::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  CriarAcaoImprimir(*this, "nruvRRAnuidadeHistoricoDetalhe");
}

void TnRuvDMAnuidade::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSet::ConfigurarAutoValor(campo);
  if (campo) return;
  TnClientDataSet& ds = nClientDataSet();
  if (ds.State() == TnDataSetState::dsInsert) {
    ds.FieldByName("CODIGOUSUARIO").DefinirValor(static_cast<std::int16_t>(PegarCodigoUsuario()));
    ds.FieldByName("DATAHORALCTO").DefinirValor(TnDataHora::Agora());
  }
  ds.FieldByName("ORIGEMDADO").DefinirValor(kOrigemDigitado);
}

void TnRuvDMAnuidade::nClientDataSetAfterInsert() {
  TnDMClientDataSet::nClientDataSetAfterInsert();
  nClientDataSet().FieldByName("CONSIDERAFAIXASALARIAL").DefinirValor(std::string("0"));
}

void TnRuvDMAnuidade::nClientDataSetBeforePost() {
  TnDMClientDataSet::nClientDataSetBeforePost();
  nClientDataSet().FieldByName("ORIGEMDADO").DefinirValor(kOrigemDigitado);
}

// The code proposed on the new row may have been taken since: the row is
// written under the next free one, and its competences and items follow.
void TnRuvDMAnuidade::nDataSetProviderBeforeUpdateRecord(TnDelta& delta, TnUpdateKind kind, bool& aplicado) {
  TnDMClientDataSet::nDataSetProviderBeforeUpdateRecord(delta, kind, aplicado);
  if (kind != TnUpdateKind::ukInsert || aplicado) return;
  TnDMConexao& conexao = Contexto().Conexao();
  const TnValor proposto = PegarValorDelta(delta, "CODIGOANUIDADE");
  const std::int64_t gravado = GravarInsercaoComCodigoLivre(
      nProvider(), delta, conexao, "CODIGOANUIDADE",
      [&conexao] { return PegarProximoCodigo(conexao, "ANUIDADE", "CODIGOANUIDADE", {}, {}, 1, kCodigoAnuidadeMaximo); },
      kMsgSemCodigoAnuidade);
  aplicado = true;
  if (!proposto.EhNulo() && proposto.ComoInt64() != gravado)
    LevarDetalhesAoCodigoAnuidade(*this, proposto, TnValor(static_cast<std::int32_t>(gravado)));
}

namespace {

// The link of a detail to its master, as the master declared it.
const TnInfoDetalhe* InfoDoDetalhe(const TnDMClientDataSet& mestre, const TnDMClientDataSet& detalhe) {
  for (const TnInfoDetalhe& info : mestre.InfoDetalhes())
    if (IguaisSemCaixa(info.classe, detalhe.NomeClasse())) return &info;
  return nullptr;
}

}  // namespace

void LevarDetalhesAoCodigoAnuidade(TnDMClientDataSet& tabela, const TnValor& de, const TnValor& para) {
  for (TnDMClientDataSet* detalhe : tabela.Detalhes()) {
    const TnInfoDetalhe* info = InfoDoDetalhe(tabela, *detalhe);
    TnClientDataSet& ds = detalhe->nClientDataSet();
    if (!info || !ds.Active() || !ds.FindField("CODIGOANUIDADE")) continue;
    ds.CheckBrowseMode();
    TnClientDataSet* mestre = ds.Mestre();
    // The rows are not saved yet: their table's code is theirs to follow.
    TnFieldDefinicao& definicao = detalhe->GetDefinicao("CODIGOANUIDADE");
    const bool podiaAlterar = definicao.PodeAlterarChave();
    definicao.SetPodeAlterarChave(true);
    struct TnRestaurar {
      TnFieldDefinicao& definicao;
      bool podia;
      ~TnRestaurar() { definicao.SetPodeAlterarChave(podia); }
    } restaurar{definicao, podiaAlterar};
    // Every row of the detail in view, not only the master row's.
    ds.DisableControls();
    ds.DefinirMestre(nullptr, {}, {});
    std::vector<TnBookmark> linhas;
    for (ds.First(); !ds.Eof(); ds.Next()) {
      const TnValor codigo = ds.FieldByName("CODIGOANUIDADE").Valor();
      if (!codigo.EhNulo() && codigo.ComoInt64() == de.ComoInt64()) linhas.push_back(ds.GetBookmark());
    }
    for (const TnBookmark& linha : linhas) {
      ds.GotoBookmark(linha);
      ds.Edit();
      ds.FieldByName("CODIGOANUIDADE").DefinirValor(para);
      ds.Post();
    }
    if (mestre) ds.DefinirMestre(mestre, info->camposMestre, info->camposDetalhe);
    ds.EnableControls();
    LevarDetalhesAoCodigoAnuidade(*detalhe, de, para);
  }
}

}  // namespace corvane

namespace nRuvDMAnuidade_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMAnuidade>(corvane::kFatosAnuidade),
                                   fw::Classe<corvane::TnRuvDCAnuidade>(corvane::kFatosConsultaAnuidade));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMAnuidade_U
