#include "nRuvDPGerarDebitoGPSFunc_U.h"

#include <algorithm>
#include <vector>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/payroll/debts/nChaveOrigemGPS_U.h"
#include "corvane/registries/company/nRuvUtilCadastro_U.h"
#include "platform/framework/sql/nLinhaVigente_U.h"

namespace corvane {

using namespace fw;
using namespace payroll;

namespace {

constexpr TnFatosClasse kFatosGerarDebitoGPSFunc{.categoria = menu::kInterno,
                                                 .caption = "Gerar Débito GPS Funcionário",
                                                 .web = false,
                                                 .criarMenu = false};

// The worker's company INSS base and INSS value of the calculated periods of
// a competence and a range of calculation types.
constexpr const char* kTextoImpostoCalculo15 =
    "SELECT SUM(I.BASEINSSEMP), SUM(I.VALORINSS) FROM IMPOSTOCALCULO I "
    "JOIN PERIODOCALCULO P ON P.CODIGOEMPRESA = I.CODIGOEMPRESA AND P.CODIGOPERCALCULO = I.CODIGOPERCALCULO "
    "WHERE I.CODIGOEMPRESA = :pCodigoEmpresa AND P.COMPET = :pDataInicial "
    "AND P.CODIGOTIPOCALC BETWEEN :pCodigoTipoCalcIni AND :pCodigoTipoCalcFim "
    "AND I.CODIGOFUNCCONTR = :pCodigoFuncContr";

// The contract with the establishment and the salary in force at the end
// date, when it pays its own GPS and was not dismissed before the period (in
// the last month of a quarter, not before the quarter).
const std::string kSQLFunc =
    "SELECT C.CODIGOEMPRESA, C.CODIGOFUNCCONTR, L.CODIGOESTAB, C.CODIGOTIPOCONTR, C.NUMEROINSCRINSS, "
    "C.CODIGOIMPOSTO, C.VARIACAOIMPOSTO, C.CODIGOIMPOSTO13, C.VARIACAOIMPOSTO13, S.SALCARNE, S.VALORSAL "
    "FROM FUNCCONTRATO C "
    "JOIN FUNCLOCAL L ON L.CODIGOEMPRESA = C.CODIGOEMPRESA AND L.CODIGOFUNCCONTR = C.CODIGOFUNCCONTR AND " +
    CondicaoVigente({.tabela = "FUNCLOCAL",
                     .coluna = "DATATRANSF",
                     .linha = "L",
                     .sub = "L2",
                     .chaves = ChavesContrato("C"),
                     .data = ":pDataFinal",
                     .extra = "L2.TIPOTRANSF = 1"}) +
    " LEFT JOIN FUNCSALARIO S ON S.CODIGOEMPRESA = C.CODIGOEMPRESA AND S.CODIGOFUNCCONTR = C.CODIGOFUNCCONTR AND " +
    CondicaoVigente({.tabela = "FUNCSALARIO",
                     .coluna = "DATAINICIAL",
                     .linha = "S",
                     .sub = "S2",
                     .chaves = ChavesContrato("C"),
                     .data = ":pDataFinal"}) +
    " AND S.SEQ = (SELECT MAX(S3.SEQ) FROM FUNCSALARIO S3 WHERE S3.CODIGOEMPRESA = S.CODIGOEMPRESA "
    "AND S3.CODIGOFUNCCONTR = S.CODIGOFUNCCONTR AND S3.DATAINICIAL = S.DATAINICIAL) "
    "WHERE C.CODIGOEMPRESA = :pCodigoEmpresa AND C.CODIGOFUNCCONTR = :pCodigoFuncContr "
    "AND C.NUMEROINSCRINSS IS NOT NULL AND C.NUMEROINSCRINSS <> '000.00000.00.0' AND C.EMITIRCARNE = '1' "
    "AND (C.DATADEM IS NULL OR C.DATADEM >= :pDataDemissao)";

const std::string kSQLPercDirAuton =
    "SELECT G.PERCDIRAUTON FROM FUNCLOCAL FL "
    "JOIN CFGESTABRUV CEF ON CEF.CODIGOEMPRESA = FL.CODIGOEMPRESA AND CEF.CODIGOESTAB = FL.CODIGOESTAB "
    "JOIN GPS G ON G.CODIGOEMPRESA = CEF.CODIGOEMPRESA AND G.CODIGOTABGPS = CEF.CODIGOTABGPS "
    "WHERE FL.CODIGOEMPRESA = :pCodigoEmpresa AND FL.CODIGOFUNCCONTR = :pCodigoFuncContr AND " +
    CondicaoVigente({.tabela = "FUNCLOCAL",
                     .coluna = "DATATRANSF",
                     .linha = "FL",
                     .sub = "F2",
                     .chaves = ChavesContrato("FL"),
                     .data = ":pData",
                     .comparacao = "<"}) +
    " AND " +
    CondicaoVigente({.tabela = "GPS",
                     .coluna = "DATAINICIAL",
                     .linha = "G",
                     .sub = "G2",
                     .chaves = {{"CODIGOEMPRESA", "G.CODIGOEMPRESA"}, {"CODIGOTABGPS", "G.CODIGOTABGPS"}},
                     .data = ":pData",
                     .comparacao = "<"});

// 01/03/2003: from this competence a director's and a domestic worker's
// contribution salary is the company's INSS base.
const TnData kInicioBaseEmpresa = TnData::DeAnoMesDia(2003, 3, 1);

}  // namespace

TnContribuicaoGPS CalcularContribuicaoFunc(int codigoImposto, TnData dataInicial, const std::string& tipoContrato,
                                           TnDecimal salCarne, TnDecimal valorSal, TnDecimal baseINSSEmp,
                                           TnDecimal valorINSS, TnDecimal percDirAuton, bool deduz) {
  TnContribuicaoGPS c;
  const bool diretorOuCooperado = tipoContrato == "06" || tipoContrato == "09";
  const bool depois2003 = dataInicial > kInicioBaseEmpresa;
  if (codigoImposto == 1910) {
    c.aliquota = dataInicial > TnData::DeAnoMesDia(2011, 9, 21) ? 15 : 20;
    c.salContrib = salCarne;
  } else if (codigoImposto == 1295) {
    c.aliquota = dataInicial > TnData::DeAnoMesDia(2011, 4, 30) ? 15 : 9;
    c.salContrib = salCarne;
  } else if (!depois2003 && !diretorOuCooperado && tipoContrato != "99") {
    c.aliquota = 0;
  } else {
    c.aliquota = 20;
    c.salContrib = diretorOuCooperado && depois2003 ? baseINSSEmp : salCarne;
  }
  c.remuneracao = valorSal;
  if (tipoContrato == "06" && depois2003)
    c.contrib = valorINSS + AplicarAliquota(c.salContrib, percDirAuton);
  else if (tipoContrato == "99")
    c.contrib = AplicarAliquota(c.salContrib, percDirAuton);
  else
    c.contrib = AplicarAliquota(c.salContrib, c.aliquota);
  if (deduz)
    c.deducao = std::min(DeducaoContribuicaoEmpresa(c.remuneracao, c.aliquota),
                         DeducaoContribuicaoEmpresa(c.salContrib, c.aliquota));
  c.real = c.contrib - c.deducao;
  return c;
}

TnDados::~TnDados() = default;

const std::string& TnDadosTipoContrato::TipoContrato() {
  if (carregado_ == codigoTipoContr_) return tipoContrato_;
  auto ds = ExecutarSQL("SELECT TIPOCONTR FROM TIPOCONTRATO WHERE CODIGOTIPOCONTR = :C",
                                       TnParametros{{"C", codigoTipoContr_}});
  tipoContrato_ = ds->IsEmpty() || ds->Fields(0).EhNulo() ? "00" : ds->Fields(0).ComoString();
  carregado_ = codigoTipoContr_;
  return tipoContrato_;
}

void TnDadosImpostoCalculo::Verificar() {
  if (carregado_ && cEmpresa_ == codigoEmpresa_ && cFuncContr_ == codigoFuncContr_ && cData_ == dataInicial_ &&
      cTipoIni_ == tipoCalcIni_ && cTipoFim_ == tipoCalcFim_)
    return;
  Carregar();
}

void TnDadosImpostoCalculo::Carregar() {
  curDados = ExecutarSQL(kSQLImpostoCalculo15, TnParametros{{"pCodigoEmpresa", codigoEmpresa_},
                                                                           {"pDataInicial", dataInicial_},
                                                                           {"pCodigoTipoCalcIni", tipoCalcIni_},
                                                                           {"pCodigoTipoCalcFim", tipoCalcFim_},
                                                                           {"pCodigoFuncContr", codigoFuncContr_}});
  const bool vazio = curDados->IsEmpty();
  baseINSSEmp_ = vazio ? TnDecimal() : DecimalOuZero(curDados->Fields(0));
  valorINSS_ = vazio ? TnDecimal() : DecimalOuZero(curDados->Fields(1));
  carregado_ = true;
  cEmpresa_ = codigoEmpresa_;
  cFuncContr_ = codigoFuncContr_;
  cData_ = dataInicial_;
  cTipoIni_ = tipoCalcIni_;
  cTipoFim_ = tipoCalcFim_;
}

TnDecimal TnDadosImpostoCalculo::BaseINSSEmp() {
  Verificar();
  return baseINSSEmp_;
}

TnDecimal TnDadosImpostoCalculo::ValorINSS() {
  Verificar();
  return valorINSS_;
}

void TnDadosGPSContrato::Carregar() {
  curDados = ExecutarSQL(
      kSQLPercDirAuton,
      TnParametros{{"pCodigoEmpresa", codigoEmpresa_}, {"pCodigoFuncContr", codigoFuncContr_}, {"pData", dataInicial_}});
  percDirAuton_ = curDados->IsEmpty() ? TnDecimal() : DecimalOuZero(curDados->Fields(0));
  carregado_ = true;
  cEmpresa_ = codigoEmpresa_;
  cFuncContr_ = codigoFuncContr_;
  cData_ = dataInicial_;
}

TnDecimal TnDadosGPSContrato::PercDirAuton() {
  if (!carregado_ || !curDados || cEmpresa_ != codigoEmpresa_ || cFuncContr_ != codigoFuncContr_ ||
      cData_ != dataInicial_)
    Carregar();
  return percDirAuton_;
}

TnRuvDPGerarDebitoGPSFunc::TnRuvDPGerarDebitoGPSFunc() = default;
TnRuvDPGerarDebitoGPSFunc::~TnRuvDPGerarDebitoGPSFunc() = default;

void TnRuvDPGerarDebitoGPSFunc::CriarParametros() {
  TnRuvDPGerarDebitoGPSContribuinte::CriarParametros();
  Params().AddItem(kParamCodigoFuncContr, "Contrato", {TnTipoCampo::Integer}).SetValorPadrao("1").SetRequired(true);
}

std::string TnRuvDPGerarDebitoGPSFunc::GetChaveOrigemCtr() const {
  return PegarChaveOrigemGPS(kOrigemGPSFuncionario);
}

std::string TnRuvDPGerarDebitoGPSFunc::CondicaoSujeito(const std::string& alias) const {
  const std::string a = alias.empty() ? "" : alias + ".";
  return a + "CODIGOEMPRESA = :pCodigoEmpresa AND " + a + "CODIGOFUNCCONTR = :pCodigoFuncContr";
}

void TnRuvDPGerarDebitoGPSFunc::ValidarPerido(int codigoEmpresa, int codigoFuncContr, TnData dataFinal) {
  ValidarPosteriores(TnParametros{{"pCodigoEmpresa", codigoEmpresa}, {"pCodigoFuncContr", codigoFuncContr}},
                     dataFinal);
}

void TnRuvDPGerarDebitoGPSFunc::AntesGeracao() {
  TnRuvDPGerarDebitoGPSContribuinte::AntesGeracao();
  dadosImpostoCalculo_.SetCodigoEmpresa(CodigoEmpresa());
  dadosImpostoCalculo_.SetCodigoFuncContr(CodigoFuncContr());
  dadosImpostoCalculo_.SetDataInicial(DataInicial());
  dadosGPS_.SetCodigoEmpresa(CodigoEmpresa());
  dadosGPS_.SetCodigoFuncContr(CodigoFuncContr());
}

void TnRuvDPGerarDebitoGPSFunc::CarregarFunc() {
  const TnData demissao = EhMesFimTrimestre(DataInicial()) ? DataInicial().SomarMeses(-2).InicioDoMes() : DataInicial();
  curFunc_ = Contexto().Conexao().Abrir(kSQLFunc, TnParametros{{"pCodigoEmpresa", CodigoEmpresa()},
                                                               {"pCodigoFuncContr", CodigoFuncContr()},
                                                               {"pDataFinal", DataFinal()},
                                                               {"pDataDemissao", demissao}});
}

void TnRuvDPGerarDebitoGPSFunc::CarregarDados() {
  TnRuvDPGerarDebitoGPSContribuinte::CarregarDados();
  CarregarPgtoGPS();
  CarregarFunc();
  TnClientDataSet& f = *curFunc_;
  for (f.First(); !f.Eof(); f.Next())
    for (int tipoGPS : TiposGPS()) {
      const bool decimo = tipoGPS == 6;
    const int imposto = InteiroOuZero(f.Fields(decimo ? 7 : 5));
    const int variacao = InteiroOuZero(f.Fields(decimo ? 8 : 6));
    dadosTipoContrato_.SetCodigoTipoContr(InteiroOuZero(f.Fields(3)));
    dadosImpostoCalculo_.SetCodigoTipoCalcIni(decimo ? 21 : 1);
    dadosImpostoCalculo_.SetCodigoTipoCalcFim(decimo ? 23 : 7);
    dadosGPS_.SetDataInicial(DataInicial().SomarMeses(1));
    const std::string tipo = dadosTipoContrato_.TipoContrato();
    const bool usaCalculo = tipo == "06" || tipo == "09";
    const TnContribuicaoGPS c = CalcularContribuicaoFunc(
        imposto, DataInicial(), tipo, DecimalOuZero(f.Fields(9)), DecimalOuZero(f.Fields(10)),
        usaCalculo ? dadosImpostoCalculo_.BaseINSSEmp() : TnDecimal(),
        tipo == "06" ? dadosImpostoCalculo_.ValorINSS() : TnDecimal(),
        tipo == "06" || tipo == "99" ? dadosGPS_.PercDirAuton() : TnDecimal(),
        DeduzContribuicaoEmpresa(imposto, variacao));
    AnexarTotal(tipoGPS, imposto, variacao, c);
    TnClientDataSet& t = cdsTotal();
    t.FieldByName("CodigoEstab").DefinirValor(InteiroOuZero(f.Fields(2)));
    t.Post();
    }
}

}  // namespace corvane

namespace nRuvDPGerarDebitoGPSFunc_U {
namespace {
const fw::TnUnidadeModulo kUnidade({.sqls = {{corvane::kSQLImpostoCalculo15, corvane::kTextoImpostoCalculo15}}},
                                   fw::Classe<corvane::TnRuvDPGerarDebitoGPSFunc>(corvane::kFatosGerarDebitoGPSFunc));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPGerarDebitoGPSFunc_U
