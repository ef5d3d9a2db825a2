#include "nRuvDPGerarDebitoGRCSFunc_U.h"

#include <map>
#include <utility>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"
#include "corvane/registries/company/nRuvUtilCadastro_U.h"

namespace corvane {

using namespace fw;
using namespace report;

namespace {

constexpr TnFatosClasse kFatosGRCSFunc{.categoria = menu::kInterno,
                                       .caption = "Gerar Débito GRCS Funcionário",
                                       .ordem = 1,
                                       .direito = TnDireitoClasse::NaoControlado,
                                       .web = false,
                                       .criarMenu = false};

// The union's workers of the establishment in the competence's regular
// payrolls (calculation type 1), by where each was placed in the period.
constexpr const char* kSQLFuncionarios =
    "SELECT L.CODIGOEMPRESA, L.CODIGOESTAB, COUNT(*) FROM FUNCPERCALCULO F "
    "JOIN PERIODOCALCULO P ON P.CODIGOEMPRESA = F.CODIGOEMPRESA AND P.CODIGOPERCALCULO = F.CODIGOPERCALCULO "
    "JOIN FUNCLOCAL L ON L.CODIGOEMPRESA = F.CODIGOEMPRESA AND L.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR "
    "AND L.DATATRANSF = F.DATALOCAL "
    "WHERE F.CODIGOEMPRESA = :E AND F.CODIGOSIND = :U AND L.CODIGOESTAB = :S AND P.CODIGOTIPOCALC = 1 "
    "AND P.COMPET = :DI AND P.DATAFINALFOLHA >= F.DATALOCAL GROUP BY L.CODIGOEMPRESA, L.CODIGOESTAB";

// The contributions withheld, by kind, of contracts not transferred out
// before the payroll's end.
constexpr const char* kSQLTotais =
    "SELECT E.CODIGOEMPRESA, E.CODIGOESTAB, E.TIPOGRCS, COUNT(*), SUM(E.TOTALREM), SUM(E.VALORCONTRIB) FROM GRCS E "
    "JOIN PERIODOCALCULO P ON P.CODIGOEMPRESA = E.CODIGOEMPRESA AND P.CODIGOPERCALCULO = E.CODIGOPERCALCULO "
    "JOIN FUNCCONTRATO C ON C.CODIGOEMPRESA = E.CODIGOEMPRESA AND C.CODIGOFUNCCONTR = E.CODIGOFUNCCONTR "
    "WHERE E.CODIGOEMPRESA = :E AND E.CODIGOESTAB = :S AND E.CODIGOSIND = :U AND P.COMPET = :DI "
    "AND (C.DATATRANSFEMP IS NULL OR C.DATATRANSFEMP <= P.DATAFINALFOLHA)";

}  // namespace

TnRuvDPGerarDebitoGRCSFunc::TnRuvDPGerarDebitoGRCSFunc() : cdsTotal_(std::make_unique<TnClientDataSet>()) {
  const TnDefTipo inteiro{TnTipoCampo::Integer};
  TnClientDataSet& t = *cdsTotal_;
  for (const char* c : {"CodigoEmpresa", "CodigoEstab", "TipoGRCS", "CodigoSind", "FuncContrib"})
    t.AdicionarCampo(c, inteiro);
  t.AdicionarCampo("TotalRem", {TnTipoCampo::FMTBCD, 0, 32, 4});
  for (const char* c : {"TotalFunc", "FuncNaoContrib"}) t.AdicionarCampo(c, inteiro);
  t.AdicionarCampo("ValorContrib", {TnTipoCampo::FMTBCD, 0, 18, 2});
  t.AdicionarCampo("FormaDebito", inteiro);
  t.CreateDataSet();
}

TnRuvDPGerarDebitoGRCSFunc::~TnRuvDPGerarDebitoGRCSFunc() = default;

void TnRuvDPGerarDebitoGRCSFunc::CriarParametros() {
  TnRuvDPGerarDebitoSind::CriarParametros();
  Params().AddItem(kParamCodigoEstab, "Estabelecimento", {TnTipoCampo::Integer}).SetValorPadrao("1").SetPosicao(1);
  Params()
      .AddItem(kParamTipoGRCS, "Tipo GRCS", {TnTipoCampo::String, 100}, TnControleParam::CheckList)
      .SetHint("Tipo da GRCS")
      .SetNomesValores("Contribuição Sindical=1;Taxa Assistencial=2;Custeio Confederativo=3;Mensalidade Sindical=4");
  Params().AddItem(kParamCodigoSind, "Sindicato", {TnTipoCampo::Integer});
}

void TnRuvDPGerarDebitoGRCSFunc::Executar() {
  TnRuvDPGerarDebitoSind::Executar();
  // The debt screens are the suite's: absent here without error.
  EmTransacao([&] { AtualizarDM("TnVeskDMDebitoSindicalFunc", "", CodigoEmpresa()); });
}

void TnRuvDPGerarDebitoGRCSFunc::AntesGeracao() {
  TnRuvDPGerarDebitoSind::AntesGeracao();
  if (!TipoGRCS().empty()) incTipoGRCS_ = FilterInterval("E.TIPOGRCS", TipoGRCS());
  cdsTotal_->EmptyDataSet();
}

void TnRuvDPGerarDebitoGRCSFunc::CarregarDados() {
  TnRuvDPGerarDebitoSind::CarregarDados();
  TnDMConexao& conexao = ConexaoDaGeracao();
  const TnParametros p{{"E", CodigoEmpresa()}, {"S", CodigoEstab()}, {"U", CodigoSind()}, {"DI", DataInicial()}};
  std::map<std::pair<int, int>, int> funcionarios;
  auto contagem = conexao.Abrir(kSQLFuncionarios, p);
  for (contagem->First(); !contagem->Eof(); contagem->Next())
    funcionarios[{contagem->Fields(0).ComoInteger(), contagem->Fields(1).ComoInteger()}] =
        contagem->Fields(2).ComoInteger();
  auto totais = conexao.Abrir(std::string(kSQLTotais) + incTipoGRCS_ +
                                  " GROUP BY E.CODIGOEMPRESA, E.CODIGOESTAB, E.TIPOGRCS "
                                  "ORDER BY E.CODIGOEMPRESA, E.CODIGOESTAB, E.TIPOGRCS",
                              p);
  TnClientDataSet& t = *cdsTotal_;
  for (totais->First(); !totais->Eof(); totais->Next()) {
    const int empresa = totais->Fields(0).ComoInteger(), estab = totais->Fields(1).ComoInteger();
    const int contribuintes = totais->Fields(3).ComoInteger();
    const auto achado = funcionarios.find({empresa, estab});
    const int total = achado == funcionarios.end() ? 0 : achado->second;
    const TnDecimal valor = DecimalOuZero(totais->Fields(5));
    t.Append();
    t.FieldByName("CodigoEmpresa").DefinirValor(empresa);
    t.FieldByName("CodigoEstab").DefinirValor(estab);
    t.FieldByName("CodigoSind").DefinirValor(CodigoSind());
    t.FieldByName("TipoGRCS").DefinirValor(totais->Fields(2).ComoInteger());
    t.FieldByName("FuncContrib").DefinirValor(contribuintes);
    t.FieldByName("TotalRem").DefinirValor(DecimalOuZero(totais->Fields(4)));
    t.FieldByName("ValorContrib").DefinirValor(valor);
    t.FieldByName("TotalFunc").DefinirValor(total);
    t.FieldByName("FuncNaoContrib").DefinirValor(total > contribuintes ? total - contribuintes : 0);
    t.FieldByName("FormaDebito").DefinirValor(valor < TnDecimal() ? 1 : 0);
    t.Post();
  }
}

void TnRuvDPGerarDebitoGRCSFunc::GerarDebito() {
  TnRuvDPGerarDebitoSind::GerarDebito();
  const std::unique_ptr<TnClientDataSet> acumulados = AbrirAcumulados();
  TnClientDataSet& t = *cdsTotal_;
  for (t.First(); !t.Eof(); t.Next()) {
    const int empresa = t.FieldByName("CodigoEmpresa").ComoInteger();
    const int imposto = ImpostoDoTipoGRCS(t.FieldByName("TipoGRCS").ComoInteger());
    SetCodigoImposto(imposto);
    SetVariacaoImposto(0);
    CarregarPagoDebito();
    // A debt of the tax already settled in the period: nothing is absorbed.
    const auto acumulado = ValorPago().EhZero() ? SomarAcumulados(acumulados.get(),
                                                                  {"CODIGOEMPRESA", "CODIGOIMPOSTO", "VARIACAOIMPOSTO"},
                                                                  {empresa, imposto, 0})
                                                : std::nullopt;
    TnContribuicao c;
    c.codigoEstab = t.FieldByName("CodigoEstab").ComoInteger();
    c.codigoImposto = imposto;
    c.variacaoImposto = 0;
    c.dataLancto = DataInicial();
    c.dataFinal = DataFinal();
    c.codigoSind = t.FieldByName("CodigoSind").ComoInteger();
    c.funcContrib = t.FieldByName("FuncContrib").ComoInteger();
    c.totalRem = DecimalOuZero(t.FieldByName("TotalRem")).Arredondar(2);
    c.totalFunc = t.FieldByName("TotalFunc").ComoInteger();
    c.funcNaoContrib = t.FieldByName("FuncNaoContrib").ComoInteger();
    c.valor = DecimalOuZero(t.FieldByName("ValorContrib"));
    c.formaDebito = acumulado ? 1 : t.FieldByName("FormaDebito").ComoInteger();
    InserirDebitoAcumulando(c, acumulado);
  }
}

}  // namespace corvane

namespace nRuvDPGerarDebitoGRCSFunc_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDPGerarDebitoGRCSFunc>(corvane::kFatosGRCSFunc));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPGerarDebitoGRCSFunc_U
