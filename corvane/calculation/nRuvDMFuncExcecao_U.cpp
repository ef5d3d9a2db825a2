#include "nRuvDMFuncExcecao_U.h"

#include <cstdint>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/datasets/nEscritaProtegida_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nOrigemDado_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nRegistroEmpresa_U.h"

namespace corvane {

using namespace fw;
using namespace payroll;

namespace {

// ---------------------------------------------------------------- class facts

constexpr TnFatosClasse kFatosFuncExcecao{
    .categoria = menu::kRateios,
    .caption = kCaptionFuncExcecao,
    .ordem = 20,
    .tabela = "FUNCEXCECAO",
    .sql = "SELECT T.* FROM FUNCEXCECAO T WHERE T.SEQ = 1 "
           "ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.COMPETINICIAL, T.CODIGOEVENTO",
    .separador = true};

constexpr TnFatosClasse kFatosFuncExcecaoDet{
    .categoria = menu::kRateios,
    .caption = kCaptionFuncExcecaoDet,
    .direito = TnDireitoClasse::EmprestadoDe,
    .direitoDe = kClasseFuncExcecao,
    .tabela = "FUNCEXCECAO",
    .sql = "SELECT T.* FROM FUNCEXCECAO T WHERE T.SEQ > 1 "
           "ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.COMPETINICIAL, T.CODIGOEVENTO, T.SEQ"};

constexpr TnFatosClasse kFatosConsultaFuncExcecao = ConsultaDe(
    kFatosFuncExcecao,
    {.sql = "SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.CODIGOEVENTO, T.SEQ, T.COMPETINICIAL FROM FUNCEXCECAO T "
            "WHERE T.SEQ = 1 ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.COMPETINICIAL, T.CODIGOEVENTO"});

}  // namespace

// ---------------------------------------------------------------- the headers

void TnRuvDMFuncExcecao::DataModuleCreate() {
  TnDMClientDataSetRescisao::DataModuleCreate();
  AddInfoDetalhe({.classe = kClasseFuncExcecaoDet,
                  .camposMestre = kCamposMestreExcecao,
                  .camposDetalhe = kCamposMestreExcecao,
                  .nome = {},
                  .titulo = kCaptionFuncExcecaoDet,
                  .emGrade = true});
}

void TnRuvDMFuncExcecao::DepoisConfigurar() {
  TnDMClientDataSetRescisao::DepoisConfigurar();
  // The header carries no share: its lines do.
  for (const char* campo : {"PERCENTUAL", "CODIGOOUTEMP", "CODIGOCENTROCUSTO"}) EdVisibleField(campo, false);
}

// Only the company's own pay items.
void TnRuvDMFuncExcecao::DepoisCriarFiltro(const TnField& campo, std::string& filtro) {
  TnDMClientDataSetRescisao::DepoisCriarFiltro(campo, filtro);
  if (IguaisSemCaixa(campo.Nome(), "CODIGOEVENTO")) filtro = TnEventoEmpresa(CodigoEmpresaDM()).PegarFiltro(filtro);
}

// The header is the exception's row 1 and carries no share.
void TnRuvDMFuncExcecao::nClientDataSetNewRecord() {
  TnDMClientDataSetRescisao::nClientDataSetNewRecord();
  TnClientDataSet& ds = nClientDataSet();
  DefinirValorProtegido(ds.FieldByName("SEQ"), TnValor(static_cast<std::int16_t>(kSeqCabecalhoExcecao)));
  DefinirValorProtegido(ds.FieldByName("PERCENTUAL"), TnValor(TnDecimal()));
}

void TnRuvDMFuncExcecao::ValidarDado() {
  TnDMClientDataSetRescisao::ValidarDado();
  TnClientDataSet& ds = nClientDataSet();
  if (ds.State() != TnDataSetState::dsInsert && ds.State() != TnDataSetState::dsEdit) return;
  if (ds.State() == TnDataSetState::dsInsert)
    DefinirValorProtegido(ds.FieldByName("SEQ"), TnValor(static_cast<std::int16_t>(kSeqCabecalhoExcecao)));
  DefinirValorProtegido(ds.FieldByName("PERCENTUAL"), TnValor(TnDecimal()));
  DefinirValorProtegido(ds.FieldByName("CODIGOUSUARIO"), TnValor(static_cast<std::int16_t>(PegarCodigoUsuario())));
  DefinirValorProtegido(ds.FieldByName("DATAHORALCTO"), TnValor(TnDataHora::Agora()));
  DefinirValorProtegido(ds.FieldByName("ORIGEMDADO"), TnValor(static_cast<std::int16_t>(kOrigemDigitado)));
}

// A header deleted takes its lines, on every face (a detail not open, as on
// the command line and in the web client, would leave them behind).
void TnRuvDMFuncExcecao::nDataSetProviderBeforeUpdateRecord(TnDelta& delta, TnUpdateKind kind, bool& aplicado) {
  TnDMClientDataSetRescisao::nDataSetProviderBeforeUpdateRecord(delta, kind, aplicado);
  // An open detail deletes the lines it shows itself.
  if (kind != TnUpdateKind::ukDelete || !Detalhes().empty()) return;
  Contexto().Conexao().Executar(
      "DELETE FROM FUNCEXCECAO WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND CODIGOEVENTO = :V "
      "AND COMPETINICIAL = :D AND SEQ > 1",
      {{"E", PegarValorDelta(delta, "CODIGOEMPRESA")},
       {"C", PegarValorDelta(delta, "CODIGOFUNCCONTR")},
       {"V", PegarValorDelta(delta, "CODIGOEVENTO")},
       {"D", PegarValorDelta(delta, "COMPETINICIAL")}});
}

// ---------------------------------------------------------------- the lines

void TnRuvDMFuncExcecaoDet::ConfigurarTabela() {
  TnRuvDMRateioLinhaBase::ConfigurarTabela();
  LerChaves();
}

void TnRuvDMFuncExcecaoDet::DepoisConfigurar() {
  TnRuvDMRateioLinhaBase::DepoisConfigurar();
  EdVisibleField("CODIGOOUTEMP", UtilRateio());
  EdVisibleField("CODIGOCENTROCUSTO", RateioGerencial());
}

void TnRuvDMFuncExcecaoDet::ValidarDado() {
  TnRuvDMRateioLinhaBase::ValidarDado();
  ChecarCentroCustoPadrao();
  Carimbar();
}

}  // namespace corvane

namespace nRuvDMFuncExcecao_U {
namespace {
const fw::TnUnidadeModulo kUnidade({},
                                   fw::Classe<corvane::TnRuvDMFuncExcecao>(corvane::kFatosFuncExcecao),
                                   fw::Classe<corvane::TnRuvDMFuncExcecaoDet>(corvane::kFatosFuncExcecaoDet),
                                   fw::Classe<corvane::TnRuvDCFuncExcecao>(corvane::kFatosConsultaFuncExcecao));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFuncExcecao_U
