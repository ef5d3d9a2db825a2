#include "nRuvDPGerarDebitoPIS_U.h"

#include <cstdint>
#include <vector>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"
#include "platform/framework/values/nDecimal_U.h"
#include "corvane/registries/company/nRuvUtilCadastro_U.h"

namespace corvane {

using namespace fw;
using namespace payroll;

namespace {

// A generator the front ends create by class name: its action exists for
// the rights administration only, out of every menu.
constexpr TnFatosClasse kFatosGerarDebitoPIS{.categoria = menu::kInterno,
                                             .caption = "Gerar Débito PIS",
                                             .web = false,
                                             .criarMenu = false};

// The competence's calculated PIS: its own periods, except complementary
// ones (types 7 and 9 with discount type 3), which count in the month their
// grouping period was homologated.
constexpr const char* kSQLPisDebito =
    "SELECT I.CODIGOEMPRESA, I.CODIGOPERCALCULO, I.CODIGOFUNCCONTR, I.SEQ, I.BASEPISNORM, I.BASEPIS13, "
    "I.VALORPISNORM, I.VALORPIS13 FROM IMPOSTOCALCULO I "
    "JOIN PERIODOCALCULO P ON P.CODIGOEMPRESA = I.CODIGOEMPRESA AND P.CODIGOPERCALCULO = I.CODIGOPERCALCULO "
    "WHERE I.CODIGOEMPRESA = :PCODIGOEMPRESA AND I.COMPROCESSO = '1' AND P.COMPET = :PCOMPET "
    "AND NOT (P.CODIGOTIPOCALC IN (7, 9) AND P.TIPODCTOCOMPL = 3) "
    "AND (I.BASEPISNORM > 0 OR I.BASEPIS13 > 0 OR I.VALORPISNORM > 0 OR I.VALORPIS13 > 0) "
    "UNION "
    "SELECT I.CODIGOEMPRESA, I.CODIGOPERCALCULO, I.CODIGOFUNCCONTR, I.SEQ, I.BASEPISNORM, I.BASEPIS13, "
    "I.VALORPISNORM, I.VALORPIS13 FROM IMPOSTOCALCULO I "
    "JOIN PERIODOCALCULO P ON P.CODIGOEMPRESA = I.CODIGOEMPRESA AND P.CODIGOPERCALCULO = I.CODIGOPERCALCULO "
    "JOIN PERIODOCALCULOOUTINF H ON H.CODIGOEMPRESA = P.CODIGOEMPRESA "
    "AND H.CODIGOPERCALCULO = P.CODIGOPERCALCULOAGRUPADOR "
    "WHERE I.CODIGOEMPRESA = :PCODIGOEMPRESA AND I.COMPROCESSO = '1' "
    "AND P.CODIGOTIPOCALC IN (7, 9) AND P.TIPODCTOCOMPL = 3 "
    "AND CAST({EXTRACT(YEAR, H.DATAHOMOLG)} AS INTEGER) = CAST({EXTRACT(YEAR, CAST(:PCOMPET AS DATE))} AS INTEGER) "
    "AND CAST({EXTRACT(MONTH, H.DATAHOMOLG)} AS INTEGER) = CAST({EXTRACT(MONTH, CAST(:PCOMPET AS DATE))} AS INTEGER) "
    "AND (I.BASEPISNORM > 0 OR I.BASEPIS13 > 0 OR I.VALORPISNORM > 0 OR I.VALORPIS13 > 0) "
    "ORDER BY 2, 3, 4";

constexpr const char* kSQLCalculoEvento =
    "UPDATE CALCULOEVENTO SET VALOREVENTO = VALOREVENTO + :pValorEvento WHERE CODIGOEMPRESA = :pCodigoEmpresa "
    "AND CODIGOFUNCCONTR = :pCodigoFuncContr AND CODIGOPERCALCULO = :pCodigoPerCalculo "
    "AND CODIGOEVENTO = :pCodigoEvento";
constexpr const char* kSQLCalculoRateio =
    "UPDATE CALCULORATEIO SET VALOREVENTO = VALOREVENTO + :pValorEvento WHERE CODIGOEMPRESA = :pCodigoEmpresa "
    "AND CODIGOFUNCCONTR = :pCodigoFuncContr AND CODIGOPERCALCULO = :pCodigoPerCalculo "
    "AND CODIGOEVENTO = :pCodigoEvento AND SEQ = (SELECT MIN(B.SEQ) FROM CALCULORATEIO B "
    "WHERE B.CODIGOEMPRESA = :pCodigoEmpresa AND B.CODIGOFUNCCONTR = :pCodigoFuncContr "
    "AND B.CODIGOPERCALCULO = :pCodigoPerCalculo AND B.CODIGOEVENTO = :pCodigoEvento)";
constexpr const char* kSQLImpostoCalculo =
    "UPDATE IMPOSTOCALCULO SET VALORPISNORM = :N, VALORPIS13 = :T WHERE CODIGOEMPRESA = :E "
    "AND CODIGOPERCALCULO = :P AND CODIGOFUNCCONTR = :F AND SEQ = :S";

const TnDecimal kCentavo = TnDecimal::DeTexto("0.01");

std::string TextoDebito(const TnDecimal& base) { return "PIS Folha BC: " + base.ParaTextoBR(2); }

}  // namespace

TnRuvDPGerarDebitoPIS::TnRuvDPGerarDebitoPIS()
    : cdsDadosPIS_(std::make_unique<TnClientDataSet>()), cdsTotal_(std::make_unique<TnClientDataSet>()) {
  SetControlarPagoDebito(true);
  const TnDefTipo inteiro{TnTipoCampo::Integer}, data{TnTipoCampo::Date}, valor{TnTipoCampo::FMTBCD, 0, 18, 2};
  TnClientDataSet& d = *cdsDadosPIS_;
  for (const char* c : {"CodigoEmpresa", "CodigoEstab"}) d.AdicionarCampo(c, inteiro);
  d.AdicionarCampo("Compet", data);
  for (const char* c : {"ValorPISNorm", "ValorPIS13", "BasePisNorm13", "ValorPisNorm13"}) d.AdicionarCampo(c, valor);
  d.CreateDataSet();
  TnClientDataSet& t = *cdsTotal_;
  t.AdicionarCampo("CodigoEmpresa", inteiro);
  for (const char* c : {"DataInicial", "DataFinal"}) t.AdicionarCampo(c, data);
  for (const char* c : {"Base", "Valor"}) t.AdicionarCampo(c, valor);
  for (const char* c : {"CodigoImposto", "VariacaoImposto", "ChaveDebitoFed"}) t.AdicionarCampo(c, inteiro);
  t.AdicionarCampo("FormaDebito", {TnTipoCampo::SmallInt});
  t.CreateDataSet();
}

TnRuvDPGerarDebitoPIS::~TnRuvDPGerarDebitoPIS() = default;

void TnRuvDPGerarDebitoPIS::CriarParametros() {
  TnRuvDPGerarDebitoFed::CriarParametros();
  Params().AddItem("pCodigoEstab", "Estabelecimento", {TnTipoCampo::Integer}).SetValorPadrao("1");
  Params().AddItem("pCodigoImposto", "Imposto", {TnTipoCampo::Integer}).SetValorPadrao("8301");
  Params().AddItem("pVariacaoImposto", "Variação", {TnTipoCampo::Integer}).SetValorPadrao("2");
}

void TnRuvDPGerarDebitoPIS::Executar() {
  TnRuvDPGerarDebitoFed::Executar();
  // The federal-debt screens are the suite's: absent here without error.
  AtualizarDM("TnVeskDMDebitoFederal", "", CodigoEmpresa());
}

void TnRuvDPGerarDebitoPIS::AntesGeracao() {
  TnRuvDPGerarDebitoFed::AntesGeracao();
  if (Param("pCodigoImposto").AsInteger() > 0) SetCodigoImposto(Param("pCodigoImposto").AsInteger());
  if (Param("pVariacaoImposto").AsInteger() > 0) SetVariacaoImposto(Param("pVariacaoImposto").AsInteger());
  cdsDadosPIS_->EmptyDataSet();
  cdsTotal_->EmptyDataSet();
}

void TnRuvDPGerarDebitoPIS::ValidarPerido(int codigoEmpresa, int codigoEstab, int /*tipo*/, TnData /*dataInicial*/,
                                          TnData dataFinal) {
  ValidarDebitosPosteriores(GetNomeTabelaValidar(), codigoEmpresa, codigoEstab, dataFinal, kChaveOrigemPIS);
}

void TnRuvDPGerarDebitoPIS::CarregarDados() {
  TnRuvDPGerarDebitoFed::CarregarDados();
  curPisDebito_ = Contexto().Conexao().Abrir(
      kSQLPisDebito, TnParametros{{"PCODIGOEMPRESA", CodigoEmpresa()}, {"PCOMPET", DataInicial().InicioDoMes()}});
  TnClientDataSet& d = *cdsDadosPIS_;
  for (curPisDebito_->First(); !curPisDebito_->Eof(); curPisDebito_->Next()) {
    const TnClientDataSet& c = *curPisDebito_;
    if (d.IsEmpty()) {
      d.Append();
      d.FieldByName("CodigoEmpresa").DefinirValor(CodigoEmpresa());
      d.FieldByName("CodigoEstab").DefinirValor(Param("pCodigoEstab").AsInteger());
      d.FieldByName("Compet").DefinirValor(DataInicial().InicioDoMes());
      for (const char* z : {"ValorPISNorm", "ValorPIS13", "BasePisNorm13"}) d.FieldByName(z).DefinirValor(TnDecimal());
    } else {
      d.Edit();
    }
    auto somar = [&](const char* campo, const TnDecimal& v) {
      d.FieldByName(campo).DefinirValor(DecimalOuZero(d.FieldByName(campo)) + v);
    };
    somar("BasePisNorm13", DecimalOuZero(c.Fields(4)) + DecimalOuZero(c.Fields(5)));
    somar("ValorPISNorm", DecimalOuZero(c.Fields(6)));
    somar("ValorPIS13", DecimalOuZero(c.Fields(7)));
    d.Post();
  }
  if (d.IsEmpty()) return;
  d.Edit();
  d.FieldByName("ValorPisNorm13")
      .DefinirValor((DecimalOuZero(d.FieldByName("BasePisNorm13")) * kCentavo).Arredondar(2));
  d.Post();
}

void TnRuvDPGerarDebitoPIS::GerarDebito() {
  TnRuvDPGerarDebitoFed::GerarDebito();
  TnClientDataSet& d = *cdsDadosPIS_;
  if (d.IsEmpty()) return;
  const TnDecimal minimo = PegarValorMinimoRecolhimento();
  d.First();
  const TnData compet = d.FieldByName("Compet").ComoData();
  TnClientDataSet& t = *cdsTotal_;
  t.Append();
  t.FieldByName("CodigoEmpresa").DefinirValor(CodigoEmpresa());
  t.FieldByName("DataInicial").DefinirValor(compet.InicioDoMes());
  t.FieldByName("DataFinal").DefinirValor(compet.FimDoMes());
  t.FieldByName("Base").DefinirValor(DecimalOuZero(d.FieldByName("BasePisNorm13")));
  t.FieldByName("Valor").DefinirValor(DecimalOuZero(d.FieldByName("ValorPisNorm13")));
  t.FieldByName("CodigoImposto").DefinirValor(CodigoImposto());
  t.FieldByName("VariacaoImposto").DefinirValor(VariacaoImposto());
  t.FieldByName("FormaDebito").DefinirValor(std::int16_t{DecimalOuZero(d.FieldByName("ValorPisNorm13")) < minimo});
  t.Post();

  for (t.First(); !t.Eof(); t.Next()) {
    const TnData inicio = t.FieldByName("DataInicial").ComoData(), fim = t.FieldByName("DataFinal").ComoData();
    const TnDecimal base = DecimalOuZero(t.FieldByName("Base")), valor = DecimalOuZero(t.FieldByName("Valor"));
    int forma = t.FieldByName("FormaDebito").ComoInteger();
    TnDecimal baseAcum, valorAcum;
    std::vector<std::int64_t> absorvidos;
    // With a settled debt in the period nothing earlier is absorbed again.
    if (ValorPagoDebito().EhZero()) {
      const auto acumulados = CarregarDebitosAcumulados(CodigoImposto(), VariacaoImposto());
      if (!acumulados.empty()) forma = 1;
      for (const auto& a : acumulados) {
        if (a.dataLancto >= inicio && a.dataLancto <= fim) continue;
        baseAcum = baseAcum + a.base;
        valorAcum = valorAcum + a.valor;
        absorvidos.push_back(a.chave);
      }
    }
    InserirDebito(CodigoEmpresa(), 1, CodigoImposto(), VariacaoImposto(), inicio, fim, valor, TextoDebito(base), forma,
                  TnDecimal(), base, TnDecimal(), 0);
    if (valorAcum > TnDecimal() && valor + valorAcum >= minimo) {
      InserirDebito(CodigoEmpresa(), 1, CodigoImposto(), VariacaoImposto(), inicio, fim, valor + valorAcum,
                    TextoDebito(base + baseAcum), 2, TnDecimal(), base + baseAcum, TnDecimal(), 0);
      AbsorverDebitos(absorvidos);
    }
  }
}

void TnRuvDPGerarDebitoPIS::GravarOutros() {
  TnRuvDPGerarDebitoFed::GravarOutros();
  EspalharCentavos();
}

// From the last worker backwards, one cent each, wrapping round. A cent
// taken goes only to a value that holds one: a worker with nothing left to
// give is passed over, so no PIS turns negative.
void TnRuvDPGerarDebitoPIS::EspalharCentavos() {
  TnClientDataSet& d = *cdsDadosPIS_;
  if (d.IsEmpty() || !curPisDebito_ || curPisDebito_->IsEmpty()) return;
  d.First();
  TnDecimal diferenca = (DecimalOuZero(d.FieldByName("ValorPISNorm")) + DecimalOuZero(d.FieldByName("ValorPIS13")) -
                         DecimalOuZero(d.FieldByName("ValorPisNorm13")))
                            .Arredondar(2);
  if (diferenca.EhZero()) return;
  const TnDecimal passo = diferenca.Sinal() > 0 ? -kCentavo : kCentavo;
  TnDMConexao& conexao = Contexto().Conexao();
  TnClientDataSet& c = *curPisDebito_;
  const int linhas = c.RecordCount();
  int semMudar = 0;  // rows passed over since the last cent placed
  for (int linha = linhas; !diferenca.EhZero() && semMudar < linhas; linha = linha > 1 ? linha - 1 : linhas) {
    c.SetRecNo(linha);
    TnDecimal normal = DecimalOuZero(c.Fields(6)), decimo = DecimalOuZero(c.Fields(7));
    const bool tira = passo.Sinal() < 0;
    if (tira ? normal >= kCentavo : !normal.EhZero()) {
      normal = normal + passo;
    } else if (!tira || decimo >= kCentavo) {
      decimo = decimo + passo;
    } else {
      ++semMudar;
      continue;
    }
    semMudar = 0;
    const TnValor empresa = c.Fields(0).Valor(), periodo = c.Fields(1).Valor(), contrato = c.Fields(2).Valor();
    conexao.Executar(kSQLImpostoCalculo, TnParametros{{"N", normal},
                                                      {"T", decimo},
                                                      {"E", empresa},
                                                      {"P", periodo},
                                                      {"F", contrato},
                                                      {"S", c.Fields(3).Valor()}});
    const TnParametros evento{{"pValorEvento", passo},
                              {"pCodigoEmpresa", empresa},
                              {"pCodigoFuncContr", contrato},
                              {"pCodigoPerCalculo", periodo},
                              {"pCodigoEvento", kEventoPIS}};
    conexao.Executar(kSQLCalculoEvento, evento);
    conexao.Executar(kSQLCalculoRateio, evento);
    c.Edit();
    c.Fields(6).DefinirValor(normal);
    c.Fields(7).DefinirValor(decimo);
    c.Post();
    diferenca = (diferenca + passo).Arredondar(2);
  }
}

}  // namespace corvane

namespace nRuvDPGerarDebitoPIS_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDPGerarDebitoPIS>(corvane::kFatosGerarDebitoPIS));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPGerarDebitoPIS_U
