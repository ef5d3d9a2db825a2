#include "nRuvDPGerarDebitoIRRF_U.h"

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "corvane/registries/company/nRuvUtilCadastro_U.h"

namespace corvane {

using namespace fw;
using namespace report;
using namespace payroll;

namespace {

// Registered for the front ends and subclasses: no action of its own.
constexpr TnFatosClasse kFatosGerarDebitoIRRF{};

// The staging field naming which list of absorbed keys a form-2 debt takes.
constexpr const char* kCampoGrupoAcum = "GRUPOACUM";

constexpr const char* kSQLDatasPgto = "SELECT I.DATAPGTO FROM IRRFFOLHA I WHERE I.CODIGOEMPRESA = :pCodigoEmpresa ";

// The company's small debts no debt absorbed yet, launched up to the period.
constexpr const char* kSQLDebitoAcum =
    "SELECT CODIGOEMPRESA, CODIGOESTAB, CHAVEDEBITOFED, CODIGOIMPOSTO, DATALCTOCTR, BASECALCULO, VALORDEBITO, "
    "CHAVEACUM, CHAVEORIGEM, CAST(0 AS SMALLINT) AS ACUMULADO FROM DEBITOFEDERAL "
    "WHERE CODIGOEMPRESA = :pCodigoEmpresa %s AND FORMADEBITO = 1 AND CHAVEACUM IS NULL "
    "AND DATALCTOCTR <= :pDataLctoCtr ORDER BY CODIGOEMPRESA, CODIGOESTAB, CODIGOIMPOSTO, CHAVEDEBITOFED";
// The origin keys of the per-worker payroll IRRF debts.
constexpr const char* kPrefixoIRRFFunc = "RUV-IRRF(FUNC)%";

int InteiroOu(const TnpqParamItem* item, int padrao) {
  if (!item || ApararEspacos(item->AsString()).empty()) return padrao;
  return item->AsInteger();
}

std::string Texto(const TnpqParamItem* item) { return item ? std::string(ApararEspacos(item->AsString())) : ""; }

}  // namespace

bool EmDezembroDe(TnData d, int ano) { return d.Ano() == ano && d.Mes() == 12; }

TnJanela JanelaDecendio(TnData d) {
  const TnData inicio = d.InicioDoMes();
  if (d.Dia() <= 10) return {inicio, inicio.SomarDias(9)};
  if (d.Dia() <= 20) return {inicio.SomarDias(10), inicio.SomarDias(19)};
  return {inicio.SomarDias(20), d.FimDoMes()};
}

TnJanela JanelaSemana(TnData d) {
  // DiaDaSemana: 1 Sunday .. 7 Saturday; the week runs Monday to Sunday.
  const int desdeSegunda = (d.DiaDaSemana() + 5) % 7;
  const TnData inicio = d.SomarDias(-desdeSegunda);
  return {inicio, inicio.SomarDias(6)};
}

TnJanela JanelaPagamentoIRRF(TnData d, TnData inicioPeriodo) {
  if (EmDezembroDe(d, 2007)) return JanelaDecendio(d);
  const TnData mes = d < inicioPeriodo ? inicioPeriodo : d;
  return {mes.InicioDoMes(), mes.FimDoMes()};
}

TnRuvDPGerarDebitoIRRF::TnRuvDPGerarDebitoIRRF()
    : cdsTotal_(std::make_unique<TnClientDataSet>()), cdsData_(std::make_unique<TnClientDataSet>()) {
  SetControlarPagoDebito(true);
  const TnDefTipo inteiro{TnTipoCampo::Integer}, data{TnTipoCampo::Date};
  TnClientDataSet& t = *cdsTotal_;
  for (const char* c : {"CodigoEmpresa", "CodigoFuncContr", "OrigemIRRF", "Seq"}) t.AdicionarCampo(c, inteiro);
  for (const char* c : {"DataInicial", "DataFinal"}) t.AdicionarCampo(c, data);
  t.AdicionarCampo("Valor", {TnTipoCampo::FMTBCD, 0, 18, 2});
  for (const char* c : {"TipoIRRF", "CodigoImposto", "VariacaoImposto"}) t.AdicionarCampo(c, inteiro);
  t.AdicionarCampo("Observ", {TnTipoCampo::String, 50});
  t.AdicionarCampo("ChaveDebitoFed", inteiro);
  t.AdicionarCampo("FormaDebito", {TnTipoCampo::SmallInt});
  for (const char* c : {"RecnoCDSDebito", "CodigoEstab"}) t.AdicionarCampo(c, inteiro);
  t.AdicionarCampo("TipoPessoa", {TnTipoCampo::String, 1});
  t.CreateDataSet();
  TnClientDataSet& d = *cdsData_;
  for (const char* c : {"DataPgtoInicial", "DataPgtoFinal"}) d.AdicionarCampo(c, data);
  d.CreateDataSet();
  d.SetIndexFieldNames("DataPgtoInicial;DataPgtoFinal");
}

TnRuvDPGerarDebitoIRRF::~TnRuvDPGerarDebitoIRRF() = default;

void TnRuvDPGerarDebitoIRRF::CriarCamposDebito(TnClientDataSet& debito) {
  TnRuvDPGerarDebitoFed::CriarCamposDebito(debito);
  debito.AdicionarCampo(kCampoGrupoAcum, {TnTipoCampo::Integer});
}

void TnRuvDPGerarDebitoIRRF::AntesGeracao() {
  TnRuvDPGerarDebitoFed::AntesGeracao();
  if (const TnpqParamItem* estab = Params().FindParam("pCodigoEstab")) SetCodigoEstab(InteiroOu(estab, 0));
  SetCodigoImposto(0);
  SetVariacaoImposto(0);
  LerPainel();
  CarregarJanelas();
  cdsTotal_->EmptyDataSet();
  curDebitoAcum_.reset();
  absorvidos_.clear();
  cdsDebito().SetIndexFieldNames("CODIGOEMPRESA;CODIGOESTAB;CODIGOIMPOSTO;VARIACAOIMPOSTO;DATALCTOCTR;FORMADEBITO");
}

void TnRuvDPGerarDebitoIRRF::LerPainel() {
  const TnpqPowerParam& painel = Params();
  filtrarData_ = InteiroOu(painel.FindParam("pFiltroData"), 0);
  formaGeracaoDarf_ = InteiroOu(painel.FindParam("pFormaGeracaoDarf"), 1);
  tipoGeracao_ = InteiroOu(painel.FindParam("pGeraDarf"), 0);
  irrfGerado_ = Texto(painel.FindParam("pIRRFGerado"));
  const bool sim = irrfGerado_.find('1') != std::string::npos, nao = irrfGerado_.find('0') != std::string::npos;
  gerado_ = sim && !nao ? "Sim" : nao && !sim ? "Não" : "Todos";
  // Kept for the subclasses' selections: the lines have no origin or kind.
  origemIRRF_ = Texto(painel.FindParam("pOrigemIRRF"));
  tipoIRRF_ = Texto(painel.FindParam("pTipoIRRF"));
  codigoFuncContr_ = Texto(painel.FindParam("pCodigoFuncContr"));
  if (!codigoFuncContr_.empty()) codigoFuncContr_ = FilterInterval("F.CODIGOFUNCCONTR", codigoFuncContr_);
  darfAcumular_ = Texto(painel.FindParam("pDarfAcumular"));
  if (!darfAcumular_.empty()) darfAcumular_ = FilterInterval("CHAVEDEBITOFED", darfAcumular_);
  if (tipoGeracao_ == 3) darfAcumular_.clear();
}

void TnRuvDPGerarDebitoIRRF::CarregarJanelas() {
  TnClientDataSet& janelas = *cdsData_;
  janelas.EmptyDataSet();
  const bool porCompetencia = filtrarData_ == 1;
  const std::string sql = std::string(kSQLDatasPgto) +
                          (porCompetencia ? "AND I.COMPET = :pDataInicial"
                                          : "AND I.DATAPGTO BETWEEN :pDataInicial AND :pDataFinal") +
                          " ORDER BY I.DATAPGTO";
  TnParametros p{{"pCodigoEmpresa", CodigoEmpresa()}, {"pDataInicial", DataInicial()}};
  if (!porCompetencia) p.Adicionar("pDataFinal", DataFinal());
  auto datas = Contexto().Conexao().Abrir(sql, p);
  for (datas->First(); !datas->Eof(); datas->Next()) {
    const auto [inicio, fim] = JanelaPagamentoIRRF(datas->Fields(0).ComoData(), DataInicial());
    SetDataPgtoInicial(inicio);
    SetDataPgtoFinal(fim);
    if (janelas.Locate("DataPgtoInicial;DataPgtoFinal", {inicio, fim})) continue;
    janelas.Append();
    janelas.FieldByName("DataPgtoInicial").DefinirValor(inicio);
    janelas.FieldByName("DataPgtoFinal").DefinirValor(fim);
    janelas.Post();
  }
  // The settled debts are first summed over the last window read.
  janelaPago_ = janelas.IsEmpty() ? TnJanela{DataInicial(), DataFinal()} : TnJanela{DataPgtoInicial(), DataPgtoFinal()};
}

void TnRuvDPGerarDebitoIRRF::AbrirDebitosAcumulados() {
  const bool porFuncionario = formaGeracaoDarf_ == 2;
  std::string sql = kSQLDebitoAcum;
  sql.replace(sql.find("%s"), 2, porFuncionario ? "AND CHAVEORIGEM LIKE :pChaveOrigem" : "AND CHAVEORIGEM = :pChaveOrigem");
  curDebitoAcum_ = Contexto().Conexao().Abrir(
      sql, TnParametros{{"pCodigoEmpresa", CodigoEmpresa()},
                        {"pChaveOrigem", porFuncionario ? std::string(kPrefixoIRRFFunc) : GetChaveOrigemCtr()},
                        {"pDataLctoCtr", DataInicial()}});
}

template <class Aceita>
void TnRuvDPGerarDebitoIRRF::Acumular(int marca, TnDecimal& valor, std::vector<std::int64_t>& chaves, Aceita ok) {
  TnClientDataSet& d = *curDebitoAcum_;
  for (d.First(); !d.Eof(); d.Next()) {
    if (d.FieldByName("ACUMULADO").ComoInteger() != 0 || !ok(d)) continue;
    valor = valor + DecimalOuZero(d.FieldByName("VALORDEBITO"));
    chaves.push_back(d.FieldByName("CHAVEDEBITOFED").ComoInt64());
    d.Edit();
    d.FieldByName("ACUMULADO").DefinirValor(static_cast<std::int16_t>(marca));
    d.Post();
  }
}

// One debt per group. A group whose window has settled debts absorbs
// nothing; otherwise it takes the earlier small debts of its company,
// establishment and tax launched outside its window, and (per worker) the
// last group takes every small per-worker debt left.
void TnRuvDPGerarDebitoIRRF::GerarDebito() {
  TnRuvDPGerarDebitoFed::GerarDebito();
  AbrirDebitosAcumulados();
  TnClientDataSet& t = *cdsTotal_;
  const int linhas = t.RecordCount();
  for (int linha = 1; linha <= linhas; ++linha) {
    t.SetRecNo(linha);
    const int empresa = t.FieldByName("CodigoEmpresa").ComoInteger();
    const int estab = t.FieldByName("CodigoEstab").ComoInteger();
    const int imposto = t.FieldByName("CodigoImposto").ComoInteger();
    const int variacao = t.FieldByName("VariacaoImposto").ComoInteger();
    const TnData inicio = t.FieldByName("DataInicial").ComoData(), fim = t.FieldByName("DataFinal").ComoData();
    if (ControlarPagoDebito()) {
      if (formaGeracaoDarf_ >= 6) SetCodigoEstab(estab);
      SetCodigoImposto(imposto);
      SetVariacaoImposto(variacao);
      cdsData_->Locate("DataPgtoInicial;DataPgtoFinal", {inicio, fim});
      janelaPago_ = {inicio, fim};
      CarregarPagoDebito();
    }
    TnDecimal acumulado;
    std::vector<std::int64_t> chaves;
    if (ValorPagoDebito().EhZero()) {
      const std::string origem = GetChaveOrigemCtr();
      Acumular(1, acumulado, chaves, [&](const TnClientDataSet& d) {
        const TnData lancto = d.FieldByName("DATALCTOCTR").ComoData();
        return d.FieldByName("CODIGOEMPRESA").ComoInteger() == empresa &&
               d.FieldByName("CODIGOESTAB").ComoInteger() == estab &&
               d.FieldByName("CODIGOIMPOSTO").ComoInteger() == imposto &&
               d.FieldByName("CHAVEORIGEM").ComoString() == origem && (lancto < inicio || lancto > fim);
      });
      if (formaGeracaoDarf_ == 2 && linha == linhas)
        Acumular(2, acumulado, chaves, [](const TnClientDataSet&) { return true; });
    }
    const TnDecimal valor = DecimalOuZero(t.FieldByName("Valor"));
    const bool absorve = acumulado > TnDecimal() && valor + acumulado >= valorMinimo_;
    InserirDebito(empresa, estab, imposto, variacao, inicio, fim, absorve ? valor + acumulado : valor,
                  t.FieldByName("Observ").ComoString(), absorve ? 2 : t.FieldByName("FormaDebito").ComoInteger(),
                  TnDecimal(), TnDecimal(), TnDecimal(), t.FieldByName("ChaveDebitoFed").ComoInt64());
    if (!absorve) continue;
    absorvidos_.push_back(std::move(chaves));
    cdsDebito().Edit();
    cdsDebito().FieldByName(kCampoGrupoAcum).DefinirValor(static_cast<int>(absorvidos_.size()));
    cdsDebito().Post();
  }
}

void TnRuvDPGerarDebitoIRRF::GravarOutros() {
  TnClientDataSet& d = cdsDebito();
  for (d.First(); !d.Eof(); d.Next()) {
    const TnField& grupo = d.FieldByName(kCampoGrupoAcum);
    if (grupo.EhNulo() || grupo.ComoInteger() <= 0) continue;
    const std::string chaveAcum = ChaveAcumDe(d.FieldByName(GetCampoChaveDebito()).ComoInt64());
    for (std::int64_t k : absorvidos_[grupo.ComoInteger() - 1])
      Contexto().Conexao().Executar(
          "UPDATE DEBITOFEDERAL SET CHAVEACUM = :pChaveAcum WHERE CODIGOEMPRESA = :pCodigoEmpresa "
          "AND CHAVEDEBITOFED = :pChaveDebito",
          TnParametros{{"pChaveAcum", chaveAcum}, {"pCodigoEmpresa", CodigoEmpresa()}, {"pChaveDebito", k}});
  }
}

void TnRuvDPGerarDebitoIRRF::ExcluirDebito() {
  if (GetChaveOrigemCtr().empty()) return;
  TnClientDataSet& janelas = *cdsData_;
  for (janelas.First(); !janelas.Eof(); janelas.Next())
    ExcluirDebitosAbertos(janelas.FieldByName("DataPgtoInicial").ComoData(),
                          janelas.FieldByName("DataPgtoFinal").ComoData());
}

void TnRuvDPGerarDebitoIRRF::ExcluirDebitosAbertos(TnData inicio, TnData fim) {
  TnDMConexao& conexao = Contexto().Conexao();
  const std::string onde =
      " FROM DEBITOFEDERAL WHERE SITUACAODEBITO = 1 AND CODIGOEMPRESA = :pCodigoEmpresa "
      "AND DATALCTOCTR BETWEEN :pDataInicial AND :pDataFinal AND CHAVEORIGEM LIKE :pChaveOrigem";
  const TnParametros p{{"pCodigoEmpresa", CodigoEmpresa()},
                       {"pDataInicial", inicio},
                       {"pDataFinal", fim},
                       {"pChaveOrigem", GetChaveOrigemCtr() + "%"}};
  auto abertos = conexao.Abrir("SELECT CHAVEDEBITOFED" + onde, p);
  for (abertos->First(); !abertos->Eof(); abertos->Next()) {
    const std::int64_t chave = abertos->Fields(0).ComoInt64();
    AoExcluirDebito(chave);
    LiberarDebito(chave);
  }
  conexao.Executar("DELETE" + onde, p);
}

}  // namespace corvane

namespace nRuvDPGerarDebitoIRRF_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDPGerarDebitoIRRF>(corvane::kFatosGerarDebitoIRRF));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPGerarDebitoIRRF_U
