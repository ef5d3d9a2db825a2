#include "nRuvDMFuncRateio_U.h"

#include <stdexcept>
#include <string_view>
#include <vector>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "corvane/payitems/nRegrasGradeLancamento_U.h"
#include "platform/framework/datasets/nEscritaProtegida_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/modules/nRotuloStatus_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nOrigemDado_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nRegrasLancamento_U.h"

namespace corvane {

using namespace fw;
using namespace payroll;

namespace {

// ---------------------------------------------------------------- class facts

constexpr TnFatosClasse kFatosFuncRateio{
    .categoria = menu::kRateios,
    .caption = kCaptionFuncRateio,
    .ordem = 10,
    .tabela = "FUNCRATEIOMESTRE",
    .sql = "SELECT T.* FROM FUNCRATEIOMESTRE T ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.COMPETINICIAL"};

constexpr const char* kSQLLinhasRateio =
    "SELECT T.* FROM FUNCRATEIO T ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.COMPETINICIAL, T.SEQ";

constexpr TnFatosClasse kFatosFuncRateioDet{.categoria = menu::kRateios,
                                            .caption = kCaptionFuncRateioDet,
                                            .direito = TnDireitoClasse::EmprestadoDe,
                                            .direitoDe = kClasseFuncRateio,
                                            .tabela = "FUNCRATEIO",
                                            .sql = kSQLLinhasRateio};

constexpr TnFatosClasse kFatosFuncRateioDetCompet{.categoria = menu::kRateios,
                                                  .caption = kCaptionFuncRateioDet,
                                                  .direito = TnDireitoClasse::EmprestadoDe,
                                                  .direitoDe = kClasseFuncRateioCompet,
                                                  .tabela = "FUNCRATEIO",
                                                  .sql = kSQLLinhasRateio};

constexpr TnFatosClasse kFatosConsultaFuncRateio = ConsultaDe(
    kFatosFuncRateio,
    {.sql = "SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.COMPETINICIAL FROM FUNCRATEIOMESTRE T "
            "ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.COMPETINICIAL"});

constexpr const char* kCondicaoMestre =
    "CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOFUNCCONTR = :CODIGOFUNCCONTR AND COMPETINICIAL = :COMPETINICIAL";

TnParametros ParametrosMestre(const TnChaveRateio& m) {
  return {{"CODIGOEMPRESA", m.codigoEmpresa}, {"CODIGOFUNCCONTR", m.codigoFuncContr}, {"COMPETINICIAL", m.competInicial}};
}

TnChaveRateio ChaveDoDelta(const TnDelta& delta) {
  const TnValor e = PegarValorDelta(delta, "CODIGOEMPRESA");
  const TnValor c = PegarValorDelta(delta, "CODIGOFUNCCONTR");
  const TnValor d = PegarValorDelta(delta, "COMPETINICIAL");
  return {e.EhNulo() ? 0 : e.ComoInteger(), c.EhNulo() ? 0 : c.ComoInteger(), d.EhNulo() ? TnData() : d.ComoData()};
}

}  // namespace

// ---------------------------------------------------------------- the stored total

TnDecimal SomaPercentualRateio(TnDMConexao& conexao, const TnChaveRateio& mestre,
                               std::optional<int> codigoProfTipoAula, std::optional<int> seqFora) {
  std::string condicao = kCondicaoMestre;
  TnParametros p = ParametrosMestre(mestre);
  if (codigoProfTipoAula) {
    condicao += " AND CODIGOPROFTIPOAULA = :CODIGOPROFTIPOAULA";
    p.Adicionar("CODIGOPROFTIPOAULA", *codigoProfTipoAula);
  }
  if (seqFora) {
    condicao += " AND SEQ <> :SEQ";
    p.Adicionar("SEQ", *seqFora);
  }
  const TnValor soma = PegarValorCampo(conexao, "FUNCRATEIO", "SUM(PERCENTUAL)", condicao, p);
  return soma.EhNulo() ? TnDecimal() : soma.ComoDecimal().Arredondar(2);
}

// An update that changes nothing takes the row's write lock on both
// engines: PostgreSQL waits for the holder and goes on, Firebird waits and
// fails with an update conflict when the holder changed the row.
bool TravarMestreRateio(TnDMConexao& conexao, const TnChaveRateio& mestre) {
  return conexao.Executar(std::string("UPDATE FUNCRATEIOMESTRE SET COMPETINICIAL = COMPETINICIAL WHERE ") + kCondicaoMestre,
                          ParametrosMestre(mestre)) > 0;
}

void ChecarTotalRateioTravado(TnDMConexao& conexao, const TnChaveRateio& mestre,
                              std::optional<int> codigoProfTipoAula, std::optional<int> seqFora,
                              const TnDecimal& percentual) {
  if (!TravarMestreRateio(conexao, mestre)) throw EnField("COMPETINICIAL", kMsgMestreRateioInexistente);
  if (SomaPercentualRateio(conexao, mestre, codigoProfTipoAula, seqFora) + percentual > TnDecimal(kPercentualMaximo))
    throw EnField("PERCENTUAL", kMsgPercentualUltrapassa);
}

// ---------------------------------------------------------------- the lines' shared rules

void TnRuvDMRateioLinhaBase::LerChaves() {
  const TnChavesRateio chaves = TnChavesRateio::Ler();
  utilRateio_ = chaves.utilRateio;
  rateioGerencial_ = chaves.rateioGerencial;
  utilCalcProf_ = chaves.utilCalcProf;
}

int TnRuvDMRateioLinhaBase::Inteiro(const char* campo) const {
  const TnField* f = nClientDataSet().FindField(campo);
  return f ? InteiroOuZero(*f) : 0;
}

void TnRuvDMRateioLinhaBase::DepoisConfigurar() {
  TnDMClientDataSetRescisao::DepoisConfigurar();
  // In the web executable the field's expression proposes the other
  // company's cost centre; elsewhere leaving the other company does.
  TnFieldDefinicao& centro = GetDefinicao("CODIGOCENTROCUSTO");
  if (HttpExe())
    centro.SetForcarValor(true);
  else
    centro.SetExpressao(TnSlotExpressao::Valor, "");
  AtualizarTotalPercentual();
}

void TnRuvDMRateioLinhaBase::DataModuleCreate() {
  TnDMClientDataSetRescisao::DataModuleCreate();
  // A negative share is refused as it is typed.
  if (TnField* p = nClientDataSet().FindField("PERCENTUAL"))
    p->OnValidate += [](TnField& f) {
      if (!f.EhNulo() && f.ComoDecimal() < TnDecimal()) throw EnField(f.Nome(), kMsgPercentualNegativo);
    };
}

void TnRuvDMRateioLinhaBase::nClientDataSetDefIntExit(TnField& campo) {
  TnDMClientDataSetRescisao::nClientDataSetDefIntExit(campo);
  ProporCentroCustoPadrao(nClientDataSet(), campo);
}

// A cost centre that does not exist or is not analytic (type 1).
void TnRuvDMRateioLinhaBase::ChecarCentroCustoAnalitico() {
  const TnField& centro = nClientDataSet().FieldByName("CODIGOCENTROCUSTO");
  if (centro.EhNulo() || !rateioGerencial_) return;
  const TnValor tipo = PegarValorCampo("CENTROCUSTO", "TIPOCENTROCUSTO",
                                       "CODIGOEMPRESA = :E AND CODIGOCENTROCUSTO = :C",
                                       {{"E", Inteiro("CODIGOEMPRESA")}, {"C", centro.ComoInt64()}});
  if (tipo.EhNulo() || tipo.ComoInteger() == kTipoCentroCustoSintetico)
    throw EnField("CODIGOCENTROCUSTO", kMsgCentroCustoNaoAnalitico);
}

void TnRuvDMRateioLinhaBase::ChecarCentroCustoPadrao() {
  const std::int64_t padrao = BuscarCentroCustoPadrao(Inteiro("CODIGOEMPRESA"), Inteiro("CODIGOOUTEMP"));
  const TnField& centro = nClientDataSet().FieldByName("CODIGOCENTROCUSTO");
  if (padrao != 0 && padrao != (centro.EhNulo() ? 0 : centro.ComoInt64()))
    throw EnField("CODIGOOUTEMP", kMsgCentroCustoDifereDoPadrao);
}

// Who typed the row and when; typed here, origin 2.
void TnRuvDMRateioLinhaBase::Carimbar() {
  TnClientDataSet& ds = nClientDataSet();
  if (ds.State() != TnDataSetState::dsInsert && ds.State() != TnDataSetState::dsEdit) return;
  DefinirValorProtegido(ds.FieldByName("CODIGOUSUARIO"), TnValor(static_cast<std::int16_t>(PegarCodigoUsuario())));
  DefinirValorProtegido(ds.FieldByName("DATAHORALCTO"), TnValor(TnDataHora::Agora()));
  DefinirValorProtegido(ds.FieldByName("ORIGEMDADO"), TnValor(static_cast<std::int16_t>(kOrigemDigitado)));
}

TnDecimal TnRuvDMRateioLinhaBase::TotalPercentualDoMestre() const {
  TnDecimal total;
  const TnClientDataSet& ds = nClientDataSet();
  if (!ds.Active() || (ds.IsEmpty() && ds.State() != TnDataSetState::dsInsert)) return total;
  const std::vector<std::string> campos = SepararLista(CamposDoMestre());
  std::vector<int> indices;
  TnValores atual;
  for (const std::string& c : campos) {
    const TnField& f = ds.FieldByName(c);
    indices.push_back(f.Indice());
    atual.push_back(f.Valor());
  }
  const TnField& doAtual = ds.FieldByName("PERCENTUAL");
  const int percentual = doAtual.Indice();
  // The row being typed counts with what it holds now.
  const bool digitando = ds.State() == TnDataSetState::dsInsert || ds.State() == TnDataSetState::dsEdit;
  const int emEdicao = ds.State() == TnDataSetState::dsEdit ? ds.RecNo() - 1 : -1;
  if (digitando && !doAtual.EhNulo()) total = total + doAtual.ComoDecimal().Arredondar(2);
  for (int linha = 0; linha < ds.RecordCount(); ++linha) {
    if (linha == emEdicao) continue;
    bool mesmo = true;
    for (std::size_t i = 0; i < indices.size() && mesmo; ++i) mesmo = ds.Valor(linha, indices[i]) == atual[i];
    const TnValor p = ds.Valor(linha, percentual);
    if (mesmo && !p.EhNulo()) total = total + p.ComoDecimal().Arredondar(2);
  }
  return total;
}

void TnRuvDMRateioLinhaBase::AtualizarTotalPercentual() {
  DefinirTextoStatus(*this, kStatusTotalPercentual, "PERCENTUAL",
                     std::string(kCaptionTotalPercentual) + ": " +
                         FormatarExibicao(TnValor(TotalPercentualDoMestre()), kFormatoTotalPercentual));
}

void TnRuvDMRateioLinhaBase::nClientDataSetAfterOpen() {
  TnDMClientDataSetRescisao::nClientDataSetAfterOpen();
  AtualizarTotalPercentual();
}
void TnRuvDMRateioLinhaBase::nClientDataSetChange(TnField& campo) {
  TnDMClientDataSetRescisao::nClientDataSetChange(campo);
  if (IguaisSemCaixa(campo.Nome(), "PERCENTUAL")) {
    AtualizarTotalPercentual();
    return;
  }
  for (const std::string& c : SepararLista(CamposDoMestre()))
    if (IguaisSemCaixa(campo.Nome(), c)) {
      AtualizarTotalPercentual();
      return;
    }
}
void TnRuvDMRateioLinhaBase::nClientDataSetAfterRefresh() {
  TnDMClientDataSetRescisao::nClientDataSetAfterRefresh();
  AtualizarTotalPercentual();
}
void TnRuvDMRateioLinhaBase::nClientDataSetAfterInsert() {
  TnDMClientDataSetRescisao::nClientDataSetAfterInsert();
  AtualizarTotalPercentual();
}
void TnRuvDMRateioLinhaBase::nClientDataSetAfterPost() {
  TnDMClientDataSetRescisao::nClientDataSetAfterPost();
  AtualizarTotalPercentual();
}
void TnRuvDMRateioLinhaBase::nClientDataSetAfterScroll() {
  TnDMClientDataSetRescisao::nClientDataSetAfterScroll();
  AtualizarTotalPercentual();
}
void TnRuvDMRateioLinhaBase::nClientDataSetAfterDelete() {
  TnDMClientDataSetRescisao::nClientDataSetAfterDelete();
  AtualizarTotalPercentual();
}
void TnRuvDMRateioLinhaBase::nClientDataSetAfterApplyUpdates() {
  TnDMClientDataSetRescisao::nClientDataSetAfterApplyUpdates();
  AtualizarTotalPercentual();
}

// ---------------------------------------------------------------- the masters

void TnRuvDMFuncRateio::DataModuleCreate() {
  TnDMClientDataSetRescisao::DataModuleCreate();
  AddInfoDetalhe({.classe = kClasseFuncRateioDet,
                  .camposMestre = kCamposMestreRateio,
                  .camposDetalhe = kCamposMestreRateio,
                  .nome = std::string(kClasseFuncRateioDet) + "_Aux",
                  .titulo = kCaptionFuncRateioDet,
                  .emGrade = true});
}

// A new master starts at the active period's competence.
void TnRuvDMFuncRateio::nClientDataSetNewRecord() {
  TnDMClientDataSetRescisao::nClientDataSetNewRecord();
  TnClientDataSet& ds = nClientDataSet();
  if (ds.State() != TnDataSetState::dsInsert) return;
  const std::string empresa(ApararEspacos(PegarValorExternalVar("gCodigoEmpresa")));
  const std::string periodo(ApararEspacos(PegarValorExternalVar("gCodigoPerCalculo")));
  if (empresa.empty() || periodo.empty()) return;
  TnValor compet;
  try {
    compet = PegarValorCampo("PERIODOCALCULO", "COMPET", "CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P",
                             {{"E", std::stoi(empresa)}, {"P", std::stoi(periodo)}});
  } catch (const std::invalid_argument&) {
    return;
  } catch (const std::out_of_range&) {
    return;
  }
  if (!compet.EhNulo()) ds.FieldByName("COMPETINICIAL").DefinirValor(compet);
}

// A master deleted takes its lines, also where its detail is not open (the
// command line).
void TnRuvDMFuncRateio::nDataSetProviderBeforeUpdateRecord(TnDelta& delta, TnUpdateKind kind, bool& aplicado) {
  TnDMClientDataSetRescisao::nDataSetProviderBeforeUpdateRecord(delta, kind, aplicado);
  // An open detail deletes the lines it shows itself.
  if (kind != TnUpdateKind::ukDelete || !Detalhes().empty()) return;
  Contexto().Conexao().Executar(std::string("DELETE FROM FUNCRATEIO WHERE ") + kCondicaoMestre,
                                ParametrosMestre(ChaveDoDelta(delta)));
}

// ---------------------------------------------------------------- the lines

void TnRuvDMFuncRateioDet::ConfigurarTabela() {
  TnRuvDMRateioLinhaBase::ConfigurarTabela();
  LerChaves();
}

void TnRuvDMFuncRateioDet::DepoisConfigurar() {
  TnRuvDMRateioLinhaBase::DepoisConfigurar();
  EdVisibleField("CODIGOOUTEMP", UtilRateio());
  EdVisibleField("CODIGOCENTROCUSTO", RateioGerencial());
  EdVisibleField("CODIGOPROFTIPOAULA", UtilCalcProf());
}

TnChaveRateio TnRuvDMFuncRateioDet::MestreDaLinha() const {
  const TnField& compet = nClientDataSet().FieldByName("COMPETINICIAL");
  return {Inteiro("CODIGOEMPRESA"), Inteiro("CODIGOFUNCCONTR"), compet.EhNulo() ? TnData() : compet.ComoData()};
}

std::optional<int> TnRuvDMFuncRateioDet::TipoAulaDaLinha() const {
  const TnField& tipo = nClientDataSet().FieldByName("CODIGOPROFTIPOAULA");
  if (tipo.EhNulo()) return std::nullopt;
  return tipo.ComoInteger();
}

void TnRuvDMFuncRateioDet::ValidarDado() {
  TnRuvDMRateioLinhaBase::ValidarDado();
  LerChaves();
  ChecarOutraEmpresa();
  ChecarCentroCusto();
  ChecarTipoOutraEmpresa();
  ChecarTotalPercentual();
  ChecarCentroCustoAnalitico();
  ChecarCentroCustoPadrao();
  Carimbar();
}

void TnRuvDMFuncRateioDet::ChecarOutraEmpresa() {
  if (UtilRateio() && nClientDataSet().FieldByName("CODIGOOUTEMP").EhNulo())
    throw EnField("CODIGOOUTEMP", kMsgOutraEmpresaInvalida);
}

void TnRuvDMFuncRateioDet::ChecarCentroCusto() {
  if (RateioGerencial() && nClientDataSet().FieldByName("CODIGOCENTROCUSTO").EhNulo())
    throw EnField("CODIGOCENTROCUSTO", kMsgCentroCustoObrigatorio);
}

void TnRuvDMFuncRateioDet::ChecarTipoOutraEmpresa() {
  if (!UtilRateio()) return;
  const TnValor tipo =
      PegarValorCampo("OUTRAEMPEMP", "TIPOOUTEMP", "CODIGOEMPRESA = :E AND CODIGOOUTEMP = :O",
                      {{"E", Inteiro("CODIGOEMPRESA")}, {"O", Inteiro("CODIGOOUTEMP")}});
  if (!tipo.EhNulo() && tipo.ComoInteger() == kTipoOutEmpObra) throw EnField("CODIGOOUTEMP", kMsgTipoOutraEmpresaInvalido);
}

// The stored lines (of the class type) with this one, its old share left
// out when it is edited, at most 100.
void TnRuvDMFuncRateioDet::ChecarTotalPercentual() {
  const TnClientDataSet& ds = nClientDataSet();
  const TnField& p = ds.FieldByName("PERCENTUAL");
  TnDecimal total = SomaPercentualRateio(Contexto().Conexao(), MestreDaLinha(), TipoAulaDaLinha()) +
                    (p.EhNulo() ? TnDecimal() : p.ComoDecimal().Arredondar(2));
  if (ds.State() == TnDataSetState::dsEdit && !p.OldValue().EhNulo()) total = total - p.OldValue().ComoDecimal().Arredondar(2);
  if (total > TnDecimal(kPercentualMaximo)) throw EnField("PERCENTUAL", kMsgPercentualUltrapassa);
}

void TnRuvDMFuncRateioDet::nClientDataSetBeforeDelete() {
  TnRuvDMRateioLinhaBase::nClientDataSetBeforeDelete();
  const TnClientDataSet& ds = nClientDataSet();
  if (ds.IsEmpty()) return;
  const TnField& p = ds.FieldByName("PERCENTUAL");
  const TnDecimal resto = SomaPercentualRateio(Contexto().Conexao(), MestreDaLinha(), TipoAulaDaLinha()) -
                          (p.EhNulo() ? TnDecimal() : p.ComoDecimal().Arredondar(2));
  if (resto > TnDecimal(kPercentualMaximo)) throw EnField("PERCENTUAL", kMsgPercentualUltrapassa);
}

// Written in the save's transaction: the master locked first, the total
// read again, so that a line another person saved meanwhile counts.
void TnRuvDMFuncRateioDet::nDataSetProviderBeforeUpdateRecord(TnDelta& delta, TnUpdateKind kind, bool& aplicado) {
  TnRuvDMRateioLinhaBase::nDataSetProviderBeforeUpdateRecord(delta, kind, aplicado);
  if (kind == TnUpdateKind::ukDelete || aplicado) return;
  const TnValor percentual = PegarValorDelta(delta, "PERCENTUAL");
  const TnValor tipo = PegarValorDelta(delta, "CODIGOPROFTIPOAULA");
  std::optional<int> seqFora;
  if (kind == TnUpdateKind::ukModify) {
    const int seq = delta.IndiceCampo("SEQ");
    const TnValor antigo = seq >= 0 ? delta.OldValue(seq) : TnValor();
    if (!antigo.EhNulo()) seqFora = antigo.ComoInteger();
  }
  ChecarTotalRateioTravado(Contexto().Conexao(), ChaveDoDelta(delta),
                           tipo.EhNulo() ? std::nullopt : std::optional<int>(tipo.ComoInteger()), seqFora,
                           percentual.EhNulo() ? TnDecimal() : percentual.ComoDecimal().Arredondar(2));
}

}  // namespace corvane

namespace nRuvDMFuncRateio_U {
namespace {
const fw::TnUnidadeModulo kUnidade({},
                                   fw::Classe<corvane::TnRuvDMFuncRateio>(corvane::kFatosFuncRateio),
                                   fw::Classe<corvane::TnRuvDMFuncRateioDet>(corvane::kFatosFuncRateioDet),
                                   fw::Classe<corvane::TnRuvDMFuncRateioDetCompet>(corvane::kFatosFuncRateioDetCompet),
                                   fw::Classe<corvane::TnRuvDCFuncRateio>(corvane::kFatosConsultaFuncRateio));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFuncRateio_U
