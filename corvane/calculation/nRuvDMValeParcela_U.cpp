#include "nRuvDMValeParcela_U.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string_view>

#include "nRuvUtilValeBase_U.h"
#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/datasets/nEscritaProtegida_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/interface/nMetodosCloud_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/modules/nRotuloStatus_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/payroll/rules/nConfiguracaoRuv_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr const char* kSQLParcelasDoVale = "ValeParcelasDoVale";
constexpr const char* kTextoParcelasDoVale =
    "SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.DATAVALE, T.SEQ, T.COMPET, T.TIPODESCONTO, T.VALORPARCELA, "
    "T.CODIGOPERCALCULO, T.ORIGEMDADO FROM VALEPARCELA T WHERE T.CODIGOEMPRESA = :PCODIGOEMPRESA "
    "AND T.CODIGOFUNCCONTR = :PCODIGOFUNCCONTR AND T.DATAVALE = :PDATAVALE AND T.SEQ = :PSEQ ORDER BY T.COMPET";

constexpr const char* kFormatoTotal = "#,##0.00";
constexpr const char* kFormatoData = "dd/mm/yyyy";
constexpr const char* kFormatoMesAnoCompet = "mm/yyyy";
// The vacation advance whose instalments fall on a day, not a month.
constexpr int kTipoValeFerias = 98;
constexpr std::int64_t kMaiorNumeroParcela = 32767;

// ---------------------------------------------------------------- class facts

constexpr TnFatosClasse kFatosValeParcela{
    .categoria = menu::kVales,
    .caption = "Parcelas",
    .direito = TnDireitoClasse::EmprestadoDe,
    .direitoDe = kClasseVale,
    .tabela = "VALEPARCELA",
    .sql = "SELECT T.* FROM VALEPARCELA T ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.DATAVALE, T.SEQ, T.COMPET"};

TnData DataOuZero(const TnField& f) { return f.EhNulo() ? TnData() : f.ComoData(); }

TnChaveVale ChaveDe(const TnClientDataSet& ds) {
  return {InteiroOuZero(ds.FieldByName("CODIGOEMPRESA")), InteiroOuZero(ds.FieldByName("CODIGOFUNCCONTR")),
          DataOuZero(ds.FieldByName("DATAVALE")), InteiroOuZero(ds.FieldByName("SEQ"))};
}

bool MesmoVale(const TnClientDataSet& ds, const TnChaveVale& vale) {
  const TnChaveVale linha = ChaveDe(ds);
  return linha.codigoEmpresa == vale.codigoEmpresa && linha.codigoFuncContr == vale.codigoFuncContr &&
         linha.dataVale == vale.dataVale && linha.seq == vale.seq;
}

TnParametros ParametrosVale(const TnChaveVale& vale) {
  return {{"PCODIGOEMPRESA", vale.codigoEmpresa},
          {"PCODIGOFUNCCONTR", vale.codigoFuncContr},
          {"PDATAVALE", vale.dataVale},
          {"PSEQ", vale.seq}};
}

// A column of the advance (VALE); null without the advance.
TnValor ColunaDoVale(const TnChaveVale& vale, std::string_view coluna) {
  if (vale.Vazia()) return {};
  return PegarValorCampo("VALE", coluna,
                         "CODIGOEMPRESA = :PCODIGOEMPRESA AND CODIGOFUNCCONTR = :PCODIGOFUNCCONTR "
                         "AND DATAVALE = :PDATAVALE AND SEQ = :PSEQ",
                         ParametrosVale(vale));
}

// The name of the user who stamped a row: the registered user's, the
// signed-in user's own when it is not registered, else its code.
std::string NomeDoUsuario(const TnField& usuario) {
  if (usuario.EhNulo()) return {};
  const int codigo = usuario.ComoInteger();
  const TnValor nome = PegarValorCampo("USUARIO", "NOMEUSUARIO", "CODIGOUSUARIO = :U", {{"U", codigo}});
  if (!nome.EhNulo()) return nome.ComoString();
  if (codigo == PegarCodigoUsuario() && !PegarNomeUsuario().empty()) return PegarNomeUsuario();
  return std::to_string(codigo);
}

}  // namespace

std::string FormatarTotalParcelas(const TnDecimal& valor) { return FormatarExibicao(TnValor(valor), kFormatoTotal); }

// ---------------------------------------------------------------- configuration

void TnRuvDMValeParcela::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  // The apportionment of each instalment, where its module is installed.
  if (nFindClass(kClasseParcelaRateio))
    AddInfoDetalhe({kClasseParcelaRateio, kCamposParcelaDoRateio, kCamposParcelaDoRateio, "", "Parcelas Rateio"});
}

void TnRuvDMValeParcela::ConfigurarCampo(TnField* campo) {
  TnDMClientDataSet::ConfigurarCampo(campo);
  if (!campo || IguaisSemCaixa(campo->Nome(), "COMPET")) AplicarFormatoCompetencia();
}

void TnRuvDMValeParcela::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  EdReadOnlyField("NROPARCELA", true);
  AtualizarTotais();
}

// A vacation advance (type 98) with its start date discounts on a day: its
// competences are whole dates; every other advance's are months.
void TnRuvDMValeParcela::AplicarFormatoCompetencia() {
  TnClientDataSet& ds = nClientDataSet();
  TnField* compet = ds.FindField("COMPET");
  if (!compet || !ds.Active()) return;
  std::string formato = kFormatoMesAnoCompet;
  const TnChaveVale vale = ds.IsEmpty() && ds.State() != TnDataSetState::dsInsert ? TnChaveVale() : ChaveDe(ds);
  if (!vale.Vazia()) {
    const TnValor tipo = ColunaDoVale(vale, "CODIGOTIPOVALE");
    const TnValor inicial = ColunaDoVale(vale, "DATAINICIAL");
    if (!tipo.EhNulo() && !inicial.EhNulo() && tipo.ComoInteger() == kTipoValeFerias) formato = kFormatoData;
  }
  compet->DisplayFormat = formato;
}

// ---------------------------------------------------------------- the advance and its totals

TnChaveVale TnRuvDMValeParcela::ValeAtual() const {
  if (const TnDMClientDataSet* mestre = DmMaster()) {
    const TnClientDataSet& m = mestre->nClientDataSet();
    if (!m.Active() || (m.IsEmpty() && m.State() != TnDataSetState::dsInsert)) return {};
    return ChaveDe(m);
  }
  const TnClientDataSet& ds = nClientDataSet();
  if (!ds.Active() || (ds.IsEmpty() && ds.State() != TnDataSetState::dsInsert)) return {};
  return ChaveDe(ds);
}

TnTotaisParcelas TnRuvDMValeParcela::TotaisDoVale(const TnChaveVale& vale) const {
  TnTotaisParcelas totais;
  const TnClientDataSet& ds = nClientDataSet();
  if (vale.Vazia() || !ds.Active()) return totais;
  TnClientDataSet clone;
  clone.CloneCursor(const_cast<TnClientDataSet&>(ds));
  for (clone.First(); !clone.Eof(); clone.Next()) {
    if (!MesmoVale(clone, vale)) continue;
    const TnField& valor = clone.FieldByName("VALORPARCELA");
    if (valor.EhNulo()) continue;
    const TnDecimal v = valor.ComoDecimal().Arredondar(2);
    totais.totalParcelas = totais.totalParcelas + v;
    if (InteiroOuZero(clone.FieldByName("TIPODESCONTO")) == kParcelaPaga)
      totais.totalDescontado = totais.totalDescontado + v;
  }
  return totais;
}

void TnRuvDMValeParcela::AtualizarTotais() {
  const TnChaveVale vale = ValeAtual();
  const TnTotaisParcelas totais = TotaisDoVale(vale);
  DefinirTextoStatus(*this, kStatusTotalParcelas, "VALORPARCELA",
                     std::string(kCaptionTotalParcelas) + ": " + FormatarTotalParcelas(totais.totalParcelas));
  DefinirTextoStatus(*this, kStatusTotalDescontado, "VALORPAGO",
                     std::string(kCaptionTotalDescontado) + ": " + FormatarTotalParcelas(totais.totalDescontado));
  const std::string alteracao =
      vale.Vazia() ? std::string(kTextoAlteracaoIndisponivel)
                   : GetUltimaAlteracaoCloudAjax(vale.codigoEmpresa, vale.codigoFuncContr, vale.seq, vale.dataVale);
  DefinirTextoStatus(*this, kStatusUltimaAlteracao, "OBSERVACAO",
                     std::string(kCaptionUltimaAlteracao) + ": " + alteracao);
}

void TnRuvDMValeParcela::nClientDataSetAfterOpen() {
  TnDMClientDataSet::nClientDataSetAfterOpen();
  AtualizarTotais();
}

void TnRuvDMValeParcela::nClientDataSetAfterRefresh() {
  TnDMClientDataSet::nClientDataSetAfterRefresh();
  AtualizarTotais();
}

void TnRuvDMValeParcela::nClientDataSetAfterScroll() {
  TnDMClientDataSet::nClientDataSetAfterScroll();
  AplicarFormatoCompetencia();
  AtualizarTotais();
}

void TnRuvDMValeParcela::nClientDataSetAfterPost() {
  TnDMClientDataSet::nClientDataSetAfterPost();
  AtualizarTotais();
}

void TnRuvDMValeParcela::nClientDataSetAfterDelete() {
  TnDMClientDataSet::nClientDataSetAfterDelete();
  AtualizarTotais();
}

void TnRuvDMValeParcela::nClientDataSetAfterApplyUpdates() {
  TnDMClientDataSet::nClientDataSetAfterApplyUpdates();
  AtualizarTotais();
}

// ---------------------------------------------------------------- a new instalment

void TnRuvDMValeParcela::nClientDataSetAfterInsert() {
  TnDMClientDataSet::nClientDataSetAfterInsert();
  // Typed here; written while the module imports, imported.
  const int origem = Importacao() ? kOrigemImportado : kOrigemDigitado;
  DefinirValorProtegido(nClientDataSet().FieldByName("ORIGEMDADO"), TnValor(static_cast<std::int16_t>(origem)));
  AplicarFormatoCompetencia();
}

void TnRuvDMValeParcela::nClientDataSetChange(TnField& campo) {
  TnDMClientDataSet::nClientDataSetChange(campo);
  TnClientDataSet& ds = nClientDataSet();
  const std::string& nome = campo.Nome();
  if (IguaisSemCaixa(nome, "COMPET")) {
    // A competence typed again numbers the new instalment again.
    if (ds.State() == TnDataSetState::dsInsert) {
      DefinirValorProtegido(ds.FieldByName("NROPARCELA"), {});
      NumerarParcela();
    }
    return;
  }
  for (std::string_view chave : {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "DATAVALE", "SEQ"})
    if (IguaisSemCaixa(nome, chave)) {
      AplicarFormatoCompetencia();
      return;
    }
}

// The next number among the advance's instalments the module holds, saved
// or not; 1 without any.
int TnRuvDMValeParcela::ProximaParcelaEmMemoria(const TnChaveVale& vale) const {
  int maior = 0;
  TnClientDataSet clone;
  clone.CloneCursor(const_cast<TnClientDataSet&>(nClientDataSet()));
  for (clone.First(); !clone.Eof(); clone.Next())
    if (MesmoVale(clone, vale)) maior = std::max(maior, InteiroOuZero(clone.FieldByName("NROPARCELA")));
  return maior + 1;
}

// A new instalment's number: a loan's counts the months from the loan's
// first discount competence; a normal advance's is the next free one.
void TnRuvDMValeParcela::NumerarParcela() {
  TnClientDataSet& ds = nClientDataSet();
  if (ds.State() != TnDataSetState::dsInsert) return;
  TnField& numero = ds.FieldByName("NROPARCELA");
  const TnField& compet = ds.FieldByName("COMPET");
  if (InteiroOuZero(numero) > 0 || compet.EhNulo()) return;
  const TnChaveVale vale = ChaveDe(ds);
  const TnValor inicioDesconto = ColunaDoVale(vale, "COMPETENCIAINICIODESCONTO");
  int n = 0;
  if (!inicioDesconto.EhNulo() && !inicioDesconto.ComoData().EhZero()) {
    n = TnRuvUtilValeBase::NumeroDaParcela(compet.ComoData(), inicioDesconto.ComoData());
  } else {
    const std::int64_t proximo =
        PegarProximoCodigo("VALEPARCELA", "NROPARCELA",
                           "CODIGOEMPRESA = :PCODIGOEMPRESA AND CODIGOFUNCCONTR = :PCODIGOFUNCCONTR "
                           "AND DATAVALE = :PDATAVALE AND SEQ = :PSEQ",
                           ParametrosVale(vale), 1, kMaiorNumeroParcela);
    n = std::max(static_cast<int>(proximo), ProximaParcelaEmMemoria(vale));
  }
  DefinirValorProtegido(numero, TnValor(static_cast<std::int16_t>(std::max(n, 1))));
}

// ---------------------------------------------------------------- checks

void TnRuvDMValeParcela::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  ChecarValorParcela();
  ChecarParcelaPaga();
  CompletarCarimbo();
  NumerarParcela();
  AjustarOrigem();
}

void TnRuvDMValeParcela::ChecarValorParcela() {
  const TnField& valor = nClientDataSet().FieldByName("VALORPARCELA");
  if (valor.EhNulo() || valor.ComoDecimal() <= TnDecimal())
    throw EnField("VALORPARCELA", kMsgValorParcelaNaoPositivo);
}

// What a payroll discounted stays as it was discounted.
void TnRuvDMValeParcela::ChecarParcelaPaga() {
  const TnClientDataSet& ds = nClientDataSet();
  if (ds.State() != TnDataSetState::dsEdit) return;
  const TnField& status = ds.FieldByName("TIPODESCONTO");
  const TnValor statusAntes = status.OldValue();
  if (statusAntes.EhNulo() || statusAntes.ComoInteger() != kParcelaPaga) return;
  const TnField& valor = ds.FieldByName("VALORPARCELA");
  const TnValor antes = valor.OldValue();
  const bool mudou = antes.EhNulo() ? !valor.EhNulo()
                                    : valor.EhNulo() || valor.ComoDecimal().Arredondar(2) !=
                                                            antes.ComoDecimal().Arredondar(2);
  if (mudou) throw EnField("VALORPARCELA", kMsgParcelaJaDescontadaEmFolha);
}

void TnRuvDMValeParcela::CompletarCarimbo() {
  TnClientDataSet& ds = nClientDataSet();
  TnField& usuario = ds.FieldByName("CODIGOUSUARIO");
  if (usuario.EhNulo()) usuario.DefinirValor(TnValor(static_cast<std::int16_t>(PegarCodigoUsuario())));
  TnField& momento = ds.FieldByName("DATAHORALCTO");
  if (momento.EhNulo()) momento.DefinirValor(TnValor(TnDataHora::Agora()));
}

// Typed here: origin 2; an imported row changed here: 4.
void TnRuvDMValeParcela::AjustarOrigem() {
  TnClientDataSet& ds = nClientDataSet();
  TnField& origem = ds.FieldByName("ORIGEMDADO");
  if (Importacao() && ds.State() == TnDataSetState::dsInsert) return;  // the framework marks it imported
  const int atual = InteiroOuZero(origem);
  const int nova = atual == kOrigemImportado ? kOrigemImportadoAlterado : kOrigemDigitado;
  if (atual != nova) DefinirValorProtegido(origem, TnValor(static_cast<std::int16_t>(nova)));
}

// ---------------------------------------------------------------- deleting

void TnRuvDMValeParcela::nClientDataSetBeforeDelete() {
  TnDMClientDataSet::nClientDataSetBeforeDelete();
  ChecarExclusao();
}

// An instalment a payroll or a termination already discounted stays: the
// advance service's guard for its competence.
void TnRuvDMValeParcela::ChecarExclusao() {
  const TnClientDataSet& ds = nClientDataSet();
  if (ds.IsEmpty()) return;
  const TnChaveVale vale = ChaveDe(ds);
  const TnData compet = DataOuZero(ds.FieldByName("COMPET"));
  auto parametros = TnRuvUtilValeParams::New();
  parametros->CodigoEmpresa(vale.codigoEmpresa)
      .CodigoFuncContr(vale.codigoFuncContr)
      .DataVale(vale.dataVale)
      .Sequencia(vale.seq)
      .Competencia(compet)
      .TipoDesconto(InteiroOuZero(ds.FieldByName("TIPODESCONTO")));
  auto servico = TnRuvUtilValeBase::New();
  servico->SetarParametros(std::move(parametros)).ValidarDeleteParcela().ValidarCalculoCompetencia(compet);
}

// ---------------------------------------------------------------- published methods

std::string TnRuvDMValeParcela::GetUltimaAlteracaoCloudAjax(int codigoEmpresa, int codigoFuncContr, int seq,
                                                            TnData dataVale) {
  auto ds = ExecutarSQL(TnRuvUtilValeSQL::SQLCarregarUltAlteracao(), {{"pCODIGOEMPRESA", codigoEmpresa},
                                                                       {"pCODIGOFUNCCONTR", codigoFuncContr},
                                                                       {"pDATAVALE", dataVale},
                                                                       {"pSEQ", seq}});
  if (ds->IsEmpty()) return kTextoAlteracaoIndisponivel;
  const TnField& usuario = ds->FieldByName("CODIGOUSUARIO");
  const TnField& momento = ds->FieldByName("DATAHORALCTO");
  return NomeDoUsuario(usuario) + " em " + (momento.EhNulo() ? std::string() : momento.ComoDataHora().ParaTextoBR());
}

std::string TnRuvDMValeParcela::GetValoresTotalizadoresCloudAjax(int codigoEmpresa, int codigoFuncContr, int seq,
                                                                 TnData dataVale) {
  auto ds = ExecutarSQL(kSQLParcelasDoVale, ParametrosVale({codigoEmpresa, codigoFuncContr, dataVale, seq}));
  TnDecimal total, descontado;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    const TnField& valor = ds->FieldByName("VALORPARCELA");
    if (valor.EhNulo()) continue;
    const TnDecimal v = valor.ComoDecimal().Arredondar(2);
    total = total + v;
    if (InteiroOuZero(ds->FieldByName("TIPODESCONTO")) == kParcelaPaga) descontado = descontado + v;
  }
  nlohmann::json r;
  r["ValorTotalParc"] = FormatarTotalParcelas(total);
  r["ValorDesc"] = FormatarTotalParcelas(descontado);
  return r.dump();
}

namespace {

// The web client asks for one advance; it reads only the company the person
// selected.
TnChaveVale ValeDoPedido(std::string_view argumentos) {
  const TnArgumentosCloud a(argumentos);
  TnChaveVale vale{a.Inteiro({"ACodigoEmpresa", "CODIGOEMPRESA"}), a.Inteiro({"ACodigoFuncContr", "CODIGOFUNCCONTR"}),
                   a.Data({"ADataVale", "DATAVALE"}), a.Inteiro({"ASeq", "SEQ"})};
  ExigirEmpresaSelecionada(vale.codigoEmpresa);
  return vale;
}

std::string UltimaAlteracaoCloud(TnDM&, std::string_view argumentos) {
  const TnChaveVale v = ValeDoPedido(argumentos);
  return nlohmann::json(TnRuvDMValeParcela::GetUltimaAlteracaoCloudAjax(v.codigoEmpresa, v.codigoFuncContr, v.seq,
                                                                         v.dataVale))
      .dump();
}

std::string TotalizadoresCloud(TnDM&, std::string_view argumentos) {
  const TnChaveVale v = ValeDoPedido(argumentos);
  return TnRuvDMValeParcela::GetValoresTotalizadoresCloudAjax(v.codigoEmpresa, v.codigoFuncContr, v.seq, v.dataVale);
}

void RegistrarMetodos() {
  RegistrarMetodoCloud(kClasseValeParcela, kMetodoUltimaAlteracao, fw::TnEfeitoMetodo::Le, UltimaAlteracaoCloud);
  RegistrarMetodoCloud(kClasseValeParcela, kMetodoTotalizadores, fw::TnEfeitoMetodo::Le, TotalizadoresCloud);
}

void RemoverMetodos() {
  DesregistrarMetodoCloud(kClasseValeParcela, kMetodoUltimaAlteracao);
  DesregistrarMetodoCloud(kClasseValeParcela, kMetodoTotalizadores);
}

}  // namespace

}  // namespace corvane

namespace nRuvDMValeParcela_U {
namespace {
const fw::TnUnidadeModulo kUnidade({.sqls = {{corvane::kSQLParcelasDoVale, corvane::kTextoParcelasDoVale}},
                                    .aoIniciar = corvane::RegistrarMetodos,
                                    .aoFinalizar = corvane::RemoverMetodos},
                                   fw::Classe<corvane::TnRuvDMValeParcela>(corvane::kFatosValeParcela));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMValeParcela_U
