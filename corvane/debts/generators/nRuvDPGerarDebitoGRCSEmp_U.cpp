#include "nRuvDPGerarDebitoGRCSEmp_U.h"

#include <utility>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"
#include "corvane/registries/company/nRuvUtilCadastro_U.h"
#include "platform/framework/sql/nLinhaVigente_U.h"

namespace corvane {

using namespace fw;
using namespace report;
using namespace payroll;

namespace {

constexpr TnFatosClasse kFatosGRCSEmp{.categoria = menu::kInterno,
                                      .caption = "Gerar Débito GRCS Empresa",
                                      .ordem = 1,
                                      .direito = TnDireitoClasse::NaoControlado,
                                      .web = false,
                                      .criarMenu = false};

// The establishment's capital for the union at the period start and the band
// of the union's table in force then that holds it.
const std::string kSQLFaixas =
    "SELECT S.CODIGOEMPRESA, S.CODIGOESTAB, S.CODIGOSIND, F.ALIQUOTA, F.PARCELAADIC, F.LIMITEDE, F.LIMITEATE, "
    "SUM(S.CAPITALSOCIAL) AS CAPITAL FROM ESTABSIND S "
    "JOIN FAIXAPATRONAL F ON F.CODIGOTABELAPATRONAL = S.CODIGOTABELAPATRONAL AND " +
    CondicaoVigente({.tabela = "FAIXAPATRONAL",
                     .coluna = "DATAINICIAL",
                     .linha = "F",
                     .sub = "F2",
                     .chaves = {{"CODIGOTABELAPATRONAL", "S.CODIGOTABELAPATRONAL"}},
                     .data = ":DI"}) +
    " WHERE S.CODIGOEMPRESA = :E AND S.CODIGOESTAB = :S AND S.CODIGOSIND = :U AND " +
    CondicaoVigente({.tabela = "ESTABSIND",
                     .coluna = "DATAINICIAL",
                     .linha = "S",
                     .sub = "S2",
                     .chaves = {{"CODIGOEMPRESA", "S.CODIGOEMPRESA"}, {"CODIGOESTAB", "S.CODIGOESTAB"}},
                     .data = ":DI"}) +
    " GROUP BY S.CODIGOEMPRESA, S.CODIGOESTAB, S.CODIGOSIND, F.ALIQUOTA, F.PARCELAADIC, F.LIMITEDE, F.LIMITEATE "
    "HAVING SUM(S.CAPITALSOCIAL) BETWEEN F.LIMITEDE AND F.LIMITEATE ORDER BY S.CODIGOEMPRESA, S.CODIGOESTAB";

// What every union debt sends to the accounting process besides its own figures.
constexpr std::pair<const char*, const char*> kParametrosContabilizacao[] = {
    {"pIndividual", "0"}, {"pCorrecaoErro", "0"}, {"pGravarLctoCtb", "1"}, {"pCreditoSindical", "1"}, {"pMovimento", "D"}};

}  // namespace

TnRuvDPGerarDebitoGRCSEmp::TnRuvDPGerarDebitoGRCSEmp() : cdsTotal_(std::make_unique<TnClientDataSet>()) {
  const TnDefTipo inteiro{TnTipoCampo::Integer}, valor{TnTipoCampo::FMTBCD, 0, 18, 2};
  TnClientDataSet& t = *cdsTotal_;
  for (const char* c : {"CodigoEmpresa", "CodigoEstab", "CodigoSind"}) t.AdicionarCampo(c, inteiro);
  for (const char* c : {"CapitalEmpresa", "ResultEmpresa", "CapitalEstab", "ResultEstab", "BaseContrib", "ValorContrib"})
    t.AdicionarCampo(c, valor);
  t.AdicionarCampo("FormaDebito", inteiro);
  t.CreateDataSet();
}

TnRuvDPGerarDebitoGRCSEmp::~TnRuvDPGerarDebitoGRCSEmp() = default;

void TnRuvDPGerarDebitoGRCSEmp::CriarParametros() {
  TnRuvDPGerarDebitoSind::CriarParametros();
  Params().AddItem(kParamCodigoEstab, "Estabelecimento", {TnTipoCampo::Integer}).SetValorPadrao("1").SetPosicao(1);
  Params().AddItem("pCodigoImposto", "Imposto", {TnTipoCampo::Integer});
  Params().AddItem("pVariacaoImposto", "Variação", {TnTipoCampo::String, 100}, TnControleParam::MultiSelecao);
  Params().AddItem(kParamCodigoTabCtbCtr, "Tabela Contábil", {TnTipoCampo::Integer});
  Params().AddItem(kParamCodigoSind, "Sindicato", {TnTipoCampo::Integer});
}

void TnRuvDPGerarDebitoGRCSEmp::Executar() {
  TnRuvDPGerarDebitoSind::Executar();
  // The debt screens are the suite's: absent here without error.
  EmTransacao([&] { AtualizarDM("TnVeskDMDebitoSindicalEmpresa", "", CodigoEmpresa()); });
}

void TnRuvDPGerarDebitoGRCSEmp::AntesGeracao() {
  TnRuvDPGerarDebitoSind::AntesGeracao();
  SetCodigoImposto(InteiroDoPainel("pCodigoImposto"));
  SetVariacaoImposto(InteiroDoPainel("pVariacaoImposto"));
  cdsTotal_->EmptyDataSet();
}

void TnRuvDPGerarDebitoGRCSEmp::CarregarDados() {
  TnRuvDPGerarDebitoSind::CarregarDados();
  TnDMConexao& conexao = Contexto().Conexao();
  EmTransacao([&] {
    auto faixas = conexao.Abrir(
        kSQLFaixas, TnParametros{{"E", CodigoEmpresa()}, {"S", CodigoEstab()}, {"U", CodigoSind()}, {"DI", DataInicial()}});
    TnClientDataSet& t = *cdsTotal_;
    int empresaAnterior = 0;
    TnDecimal capitalEmpresa;
    for (faixas->First(); !faixas->Eof(); faixas->Next()) {
      const int empresa = faixas->FieldByName("CODIGOEMPRESA").ComoInteger();
      const int estab = faixas->FieldByName("CODIGOESTAB").ComoInteger();
      if (empresa != empresaAnterior) {
        auto soma = conexao.Abrir("SELECT SUM(CAPITALSOCIAL) FROM ESTAB WHERE CODIGOEMPRESA = :E",
                                  TnParametros{{"E", empresa}});
        capitalEmpresa = soma->IsEmpty() ? TnDecimal() : DecimalOuZero(soma->Fields(0));
        empresaAnterior = empresa;
      }
      if (t.Locate("CodigoEmpresa;CodigoEstab;CodigoSind", {TnValor(empresa), TnValor(estab), TnValor(CodigoSind())})) {
        t.Edit();
      } else {
        t.Append();
        t.FieldByName("CodigoEmpresa").DefinirValor(empresa);
        t.FieldByName("CodigoEstab").DefinirValor(estab);
        t.FieldByName("CodigoSind").DefinirValor(CodigoSind());
        t.FieldByName("CapitalEmpresa").DefinirValor(capitalEmpresa);
        for (const char* z : {"ResultEmpresa", "ResultEstab", "CapitalEstab", "BaseContrib", "ValorContrib"})
          t.FieldByName(z).DefinirValor(TnDecimal());
      }
      const TnDecimal capital = DecimalOuZero(faixas->FieldByName("CAPITAL"));
      const TnDecimal contrib =
          (capital * DecimalOuZero(faixas->FieldByName("ALIQUOTA"))).Dividir(TnDecimal::DeTexto("100"), 2) +
          DecimalOuZero(faixas->FieldByName("PARCELAADIC"));
      for (const char* c : {"CapitalEstab", "BaseContrib"})
        t.FieldByName(c).DefinirValor(DecimalOuZero(t.FieldByName(c)) + capital);
      const TnDecimal total = DecimalOuZero(t.FieldByName("ValorContrib")) + contrib;
      t.FieldByName("ValorContrib").DefinirValor(total);
      t.FieldByName("FormaDebito").DefinirValor(total < TnDecimal() ? 1 : 0);
      t.Post();
    }
  });
}

void TnRuvDPGerarDebitoGRCSEmp::GerarDebito() {
  TnRuvDPGerarDebitoSind::GerarDebito();
  EmTransacao([&] {
    // A debt already settled in the period: nothing earlier is absorbed again.
    std::unique_ptr<TnClientDataSet> acumulados;
    if (ValorPago().EhZero()) acumulados = AbrirAcumulados();
    TnClientDataSet& t = *cdsTotal_;
    for (t.First(); !t.Eof(); t.Next()) {
      const auto acumulado =
          SomarAcumulados(acumulados.get(), {"CODIGOEMPRESA"}, {t.FieldByName("CodigoEmpresa").ComoInteger()});
      TnContribuicao c;
      c.codigoEstab = t.FieldByName("CodigoEstab").ComoInteger();
      c.codigoImposto = CodigoImposto();
      c.variacaoImposto = VariacaoImposto();
      c.dataLancto = DataInicial();
      c.dataFinal = DataFinal();
      c.codigoSind = CodigoSind();
      c.capitalEmpresa = DecimalOuZero(t.FieldByName("CapitalEmpresa"));
      c.resultEmpresa = DecimalOuZero(t.FieldByName("ResultEmpresa"));
      c.capitalEstab = DecimalOuZero(t.FieldByName("CapitalEstab"));
      c.resultEstab = DecimalOuZero(t.FieldByName("ResultEstab"));
      c.baseContrib = DecimalOuZero(t.FieldByName("BaseContrib"));
      c.valor = DecimalOuZero(t.FieldByName("ValorContrib"));
      c.formaDebito = acumulado ? 1 : t.FieldByName("FormaDebito").ComoInteger();
      c.codigoTabCtbCtr = CodigoTabCtbCtr();
      InserirDebitoAcumulando(c, acumulado);
    }
  });
}

// Each staged debt through the accounting process; its first message, if
// any, under the run's node (an error marks the node as failed).
void TnRuvDPGerarDebitoGRCSEmp::Contabilizar() {
  TnRuvDPGerarDebitoSind::Contabilizar();
  if (CodigoTabCtbCtr() <= 0) return;
  TnInstanciasDM& instancias = InstanciasDM(Contexto());
  auto* processo = dynamic_cast<TnDMPowerParam*>(&instancias.CriarDMNovo("TnVeskDPContabilizacao"));
  if (!processo) return;
  TnControleMensagem mensagens;
  processo->SetMsgTreeLista(&mensagens);
  processo->SetMsgTreeExibir(false);
  try {
    TnClientDataSet& d = cdsDebito();
    for (d.First(); !d.Eof(); d.Next()) {
      processo->Param(kParamCodigoEmpresa).SetAsString(d.FieldByName("CODIGOEMPRESA").ComoString());
      processo->Param(kParamCodigoEstab).SetAsString(d.FieldByName("CODIGOESTAB").ComoString());
      processo->Param(kParamDataInicial).SetAsDate(d.FieldByName("DATALCTOCTR").ComoData());
      processo->Param(kParamDataFinal).SetAsDate(d.FieldByName("DATAFINAL").ComoData());
      for (const auto& [alias, valor] : kParametrosContabilizacao) processo->Param(alias).SetAsString(valor);
      processo->Param("pChaveOrigem").SetAsString(GetChaveOrigemCtr());
      processo->Executar();
    }
  } catch (...) {
    instancias.DestruirDM(processo);
    throw;
  }
  instancias.DestruirDM(processo);
  if (mensagens.Vazia()) return;
  const TnNoMensagem& primeira = mensagens.Raiz(0);
  if (primeira.Tipo() == TnTipoMensagem::Erro && EmpItem()) Mensagens().SetarIconErro(EmpItem());
  MsgTree(primeira.Tipo(), primeira.Texto(), EmpItem());
}

}  // namespace corvane

namespace nRuvDPGerarDebitoGRCSEmp_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDPGerarDebitoGRCSEmp>(corvane::kFatosGRCSEmp));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPGerarDebitoGRCSEmp_U
