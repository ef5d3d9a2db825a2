#include "nRuvDMReciboFerias_U.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "nDatasDesconsiderarRecibo_U.h"
#include "nRegrasReciboFerias_U.h"
#include "nValidacoesReciboFerias_U.h"
#include "platform/bookkeeping/nCamadaESocialReal_U.h"
#include "platform/bookkeeping/nESocialTransacao_U.h"
#include "platform/payroll/rules/nRegrasFerias_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/payroll/rules/nEventosPadrao_U.h"
#include "platform/payroll/engine/nCalculoFolha_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/interface/nMetodosCloud_U.h"
#include "platform/framework/values/nValorJSON_U.h"
#include "platform/framework/modules/nAcoesModulo_U.h"
#include "platform/framework/modules/nActAbrirProcesso_U.h"
#include "platform/framework/modules/nControleConexao_U.h"
#include "platform/framework/modules/nLogDB_U.h"
#include "platform/framework/modules/nRotuloStatus_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "corvane/registries/company/nAcoesMenuTeste_U.h"
#include "corvane/registries/company/nCadastrosGeraisTeste_U.h"
#include "corvane/registries/histories/health/nPeriodoFechadoTeste_U.h"

namespace corvane {
namespace nRuvDMReciboFerias_U_test {

using namespace fw;
using namespace fw::teste;
using namespace bookkeeping;
namespace {

TEST(ReciboFeriasMenu, AcoesComCategoriaLegendaOrdemAtalhoEAreaDeTrabalho) {
  ConferirAcoes({{"TnRuvDMReciboFerias", "02 Funcionários\\050 Férias", "Recibo Normal / Coletiva", 20, true, ""},
                 {"TnRuvDMReciboFeriasBase", "00 Interno", "Recibo de Férias Base", 1, false, ""}});
  TnExecucaoPacote pacote(*nPacoteInfo());
  pacote.Iniciar();
  TnActionList lista;
  nFindClass("TnRuvDMReciboFerias")->GerarPrincAction(lista, {}, {kModuloFolha});
  const TnAction* a = lista.FindAction("actTnRuvDMReciboFerias");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->ClassAreaTrabalho(), "TnRuvDPAreaTrabalhoFerias");
  EXPECT_EQ(a->ShortCut(), "Shift+Ctrl+F");
}

// A receipt whose save fails after its rows were written: what a failure
// inside the apply leaves behind.
class TstReciboFalhaNaGravacao : public TnRuvDMReciboFerias {
 public:
  std::string TabelaPrincipal() const override { return "RECIBOFERIAS"; }
  std::string TextoSQL() const override {
    return "SELECT T.* FROM RECIBOFERIAS T WHERE T.TIPORECIBO IN (1, 2) ORDER BY T.CODIGOEMPRESA, "
           "T.CODIGOFUNCCONTR, T.DATAINICIAL, T.DATAINICIALFERIAS, T.SEQRECIBOFERIAS";
  }
  void nDataSetProviderAfterUpdateRecord(TnDelta& delta, TnUpdateKind kind) override {
    TnRuvDMReciboFerias::nDataSetProviderAfterUpdateRecord(delta, kind);
    throw std::runtime_error("falha simulada");
  }
};

// The demo company: Ana (contract 1) with her calculated receipt of the
// period 01/02/2024 (30 days from 01/07/2025), Bruno (2) with his open
// period from 03/06/2024 and no receipt.
class ReciboFeriasTeste : public teste::TnTesteCadastrosGerais {
 protected:
  TnRuvDMReciboFerias& Recibos() { return Abrir<TnRuvDMReciboFerias>("TnRuvDMReciboFerias"); }
  static std::string D(TnDMClientDataSet& dm, const char* campo) {
    const TnField& f = dm.nClientDataSet().FieldByName(campo);
    return f.EhNulo() ? std::string() : f.ComoData().ParaTextoBR();
  }
  static void IrParaAna(TnDMClientDataSet& dm) {
    LocalizarRegistroUnico(dm, {{"CODIGOEMPRESA", "1"}, {"CODIGOFUNCCONTR", "1"}, {"DATAINICIALFERIAS", "01/07/2025"}});
  }
  // The IRRF row and an open and a settled payroll debt of Ana's receipt,
  // and the IRRF row of another vacation of hers.
  void SemearIRRFEDebitos() {
    auto irrf = [&](int seq, const char* inicioFerias) {
      Semear("IRRFFOLHA", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"ORIGEMIRRF", 2}, {"SEQ", seq},
                           {"CODIGOESTAB", 1}, {"COMPET", Data("01/07/2025")}, {"TIPOIRRF", 1},
                           {"DATAPGTO", Data("27/06/2025")}, {"BASEIRRF", Dec("3000.00")},
                           {"VALORIRRF", Dec("100.00")}, {"CODIGOIMPOSTO", 561}, {"VARIACAOIMPOSTO", 1},
                           {"ORIGEMDADO", 1}, {"DATAINICIAL", Data("01/02/2024")},
                           {"DATAINICIALFERIAS", Data(inicioFerias)}, {"SEQRECIBOFERIAS", 1}});
    };
    irrf(1, "01/07/2025");
    irrf(2, "01/12/2025");
    auto debito = [&](int chave, int situacao) {
      Semear("DEBITOFOLHA", {{"CODIGOEMPRESA", 1}, {"CHAVEDEBITOFOLHA", chave}, {"CODIGOFUNCCONTR", 1},
                             {"DATAINICIALPERAQUIS", Data("01/02/2024")}, {"DATAINICIALFERIAS", Data("01/07/2025")},
                             {"SEQRECIBOFERIAS", 1}, {"SITUACAODEBITO", situacao}});
    };
    debito(9101, 1);
    debito(9102, 2);
  }
  // Ana's receipt deleted on the screen; the refusal, empty when none.
  std::string ExcluirReciboDeAna() {
    TnRuvDMReciboFerias& dm = Recibos();
    IrParaAna(dm);
    return Erro(dm, [&] {
      dm.nClientDataSet().Delete();
      dm.Gravar();
    });
  }
  std::string IRRFEDebitos() {
    return Linhas("SELECT SEQ FROM IRRFFOLHA WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1 AND ORIGEMIRRF = 2 "
                  "ORDER BY SEQ") +
           "|" +
           Linhas("SELECT CHAVEDEBITOFOLHA FROM DEBITOFOLHA WHERE CHAVEDEBITOFOLHA IN (9101, 9102) "
                  "ORDER BY CHAVEDEBITOFOLHA");
  }
};

TEST_P(ReciboFeriasTeste, ChaveSelecaoETabelaDoeSocial) {
  TnRuvDMReciboFerias& dm = Recibos();
  EXPECT_EQ(dm.ChavePrimaria(), "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL;DATAINICIALFERIAS;SEQRECIBOFERIAS");
  EXPECT_EQ(dm.CamposPesquisaChave(), "CODIGOEMPRESA;CODIGOFUNCCONTR");
  EXPECT_EQ(dm.PegarVerificaSelecao(), "CODIGOEMPRESA;DATAFINALFERIAS_MAIORIGUAL");
  EXPECT_EQ(dm.PegarNomeTabela(), "AFASTAMENTO");
}

// The statement lists types 1 and 2 only: Ana's demo receipt, with its
// contractual salary from the registered function.
TEST_P(ReciboFeriasTeste, AbreOReciboDaAnaSemOsDeOutrosTipos) {
  Semear("RECIBOFERIAS", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"DATAINICIAL", Data("01/02/2025")},
                          {"DATAINICIALFERIAS", Data("01/02/2026")}, {"SEQRECIBOFERIAS", 1},
                          {"DATAFINALFERIAS", Data("02/03/2026")}, {"DIASFERIAS", Dec("30.00")},
                          {"DIASABONO", Dec("0.00")}, {"PAGAUMTERCO", "1"}, {"PAGAADTO13", "0"},
                          {"DATAPGTO", Data("29/01/2026")}, {"DESCADTO", "0"}, {"DESCONTPARCELA", "0"},
                          {"NUMEROPARCELA", 0}, {"FORMAGERACAO", 0}, {"DIASREMUN", Dec("0.00")}, {"TIPORECIBO", 3},
                          {"DIASDOBROFERIAS", Dec("0.00")}, {"DIASDOBROABONO", Dec("0.00")}, {"DIASPREMIO", 0},
                          {"CODIGOUSUARIO", 0}, {"DATAHORALCTO", TnDataHora::Agora()}, {"ORIGEMDADO", 1}});
  TnRuvDMReciboFerias& dm = Recibos();
  TnClientDataSet& ds = dm.nClientDataSet();
  ASSERT_EQ(ds.RecordCount(), 1);
  EXPECT_EQ(D(dm, "DATAINICIAL"), "01/02/2024");
  EXPECT_EQ(D(dm, "DATAINICIALFERIAS"), "01/07/2025");
  EXPECT_EQ(D(dm, "DATAFINALFERIAS"), "30/07/2025");
  EXPECT_EQ(ds.FieldByName("TIPORECIBO").ComoInteger(), 1);
  ASSERT_NE(ds.FindField("VALORSAL"), nullptr);
  // The summary of her period beside DATAINICIAL: 12 twelfths,
  // 30 days of right, 30 taken.
  for (auto [legenda, texto] : {std::pair{kCapAvosFerias, "Avos Férias: 12"}, {kCapDiasDireito, "Dias de Direito: 30,00"}})
    EXPECT_EQ(TextoStatus(dm, legenda).texto, texto) << legenda;
  EXPECT_EQ(ds.FieldByName("VALORSAL").ComoDecimal(),
            payroll::PegarSalarioContratualFuncionario(1, 1, Data("01/07/2025")));
}

// The command line's first receipt of Bruno: his open period, the end, the
// payment and the return derived from the start and the days.
TEST_P(ReciboFeriasTeste, PrimeiroReciboDoBrunoNoPeriodoAberto) {
  TnRuvDMReciboFerias& dm = Recibos();
  EXPECT_EQ(Erro(dm, [&] {
              Digitar(dm, {{"CODIGOFUNCCONTR", "2"}, {"DATAINICIALFERIAS", "08/07/2025"}, {"DIASFERIAS", "30"}});
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(Linhas("SELECT DATAINICIAL, DATAFINALFERIAS, DATAPGTO, DATARETORNOFERIAS, TIPORECIBO, SEQRECIBOFERIAS "
                   "FROM RECIBOFERIAS WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2"),
            "03/06/2024,06/08/2025,04/07/2025,07/08/2025,1,1;");
  // Saved, the receipt has paid the period: the summary beside it says so.
  for (auto [legenda, texto] : {std::pair{kCapSituacaoPeriodo, "Situação do Período: Quitado Normal"},
                                {kCapDiasSaldo, "Dias de Saldo: 0,00"}})
    EXPECT_EQ(TextoStatus(dm, legenda).texto, texto) << legenda;
}

// A saved receipt is recorded for eSocial as its vacation leave: the leave
// row its save wrote (situation 2 from the start) and an S-2230 operation
// of it; a save that fails after its rows were written leaves neither.
TEST_P(ReciboFeriasTeste, GravacaoRegistraOAfastamentoDeFeriasNoeSocial) {
  InstalarCamadaESocialReal(Contexto());
  const std::string ultima = Linhas("SELECT COALESCE(MAX(CODIGOESOCIALTRANSACAO), 0) FROM ESOCIALTRANSACAO");
  const std::string novasS2230 = "SELECT EVENTO, OPERACAO FROM ESOCIALTRANSACAO WHERE EVENTO = 'S-2230' AND "
                                 "CODIGOESOCIALTRANSACAO > " + ultima.substr(0, ultima.size() - 1);
  const char* afastamentosDoBruno =
      "SELECT DATAAFAST, DATATERMINO FROM AFASTAMENTO WHERE CODIGOFUNCCONTR = 2 AND CODIGOSIT = 2";
  {
    TstReciboFalhaNaGravacao falha;
    falha.SetHeadless(true);
    falha.AfterConstruction();
    EXPECT_EQ(Erro(falha, [&] {
                Digitar(falha, {{"CODIGOFUNCCONTR", "2"}, {"DATAINICIALFERIAS", "08/07/2025"}, {"DIASFERIAS", "30"}});
                falha.Gravar();
              }),
              "falha simulada");
    falha.DataModuleDestroy();
  }
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM RECIBOFERIAS WHERE CODIGOFUNCCONTR = 2"), "0;");
  EXPECT_EQ(Linhas(afastamentosDoBruno), "");
  EXPECT_EQ(Linhas(novasS2230), "");
  TnRuvDMReciboFerias& dm = Recibos();
  EXPECT_EQ(Erro(dm, [&] {
              Digitar(dm, {{"CODIGOFUNCCONTR", "2"}, {"DATAINICIALFERIAS", "08/07/2025"}, {"DIASFERIAS", "30"}});
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(Linhas(afastamentosDoBruno), "08/07/2025,06/08/2025;");
  EXPECT_EQ(Linhas(novasS2230), "S-2230,1;");
  TnClientDataSet* afastamento = dm.PegarClientDataSetEventoeSocial();
  ASSERT_NE(afastamento, nullptr);
  ASSERT_EQ(afastamento->RecordCount(), 1);
  EXPECT_EQ(afastamento->FieldByName("DATAAFAST").ComoData().ParaTextoBR(), "08/07/2025");
  EXPECT_EQ(afastamento->FieldByName("CODIGOSIT").ComoInteger(), 2);
}

// The report parameters carry the vacation's start and its end.
TEST_P(ReciboFeriasTeste, ParametrosDeRelatorioComInicioEFimDasFerias) {
  TnRuvDMReciboFerias& dm = Recibos();
  IrParaAna(dm);
  const TnParametros p = dm.PegarParamRelatorios("nruvRRReciboFeriasGraf");
  auto valor = [&](const char* nome) {
    const TnParametro* v = p.Procurar(nome);
    return v ? v->valor.ComoString() : std::string("(ausente)");
  };
  EXPECT_EQ(valor("pDataInicialFerias"), "01/07/2025");
  EXPECT_EQ(valor("pDataFinalFerias"), "30/07/2025");
  EXPECT_EQ(valor("pCodigoEmpresa"), "1");
  EXPECT_EQ(valor("pCodigoFuncContr"), "1");
}

// Calculated pay items of exactly this receipt's key count.
TEST_P(ReciboFeriasTeste, ReciboPossuiEventosPelaChaveDoRecibo) {
  TnRuvDMReciboFerias& dm = Recibos();
  IrParaAna(dm);
  Esvaziar({"FERIASEVENTO"});
  EXPECT_FALSE(dm.ReciboPossuiEventos());
  auto evento = [&](const char* inicioFerias, int seq) {
    Semear("FERIASEVENTO", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"DATAINICIAL", Data("01/02/2024")},
                            {"DATAINICIALFERIAS", Data(inicioFerias)}, {"SEQRECIBOFERIAS", seq},
                            {"CODIGOEVENTO", 100}, {"BASEEVENTO", Dec("1")}, {"REFEREVENTO", Dec("30")},
                            {"VALOREVENTO", Dec("3000")}, {"ORIGEMDADO", 1}, {"CODIGOUSUARIO", 0},
                            {"DATAHORALCTO", TnDataHora::Agora()}});
  };
  evento("01/07/2025", 2);  // another parcel
  evento("02/07/2025", 1);  // another start
  EXPECT_FALSE(dm.ReciboPossuiEventos());
  evento("01/07/2025", 1);
  EXPECT_TRUE(dm.ReciboPossuiEventos());
}

TEST_P(ReciboFeriasTeste, ConfirmarRecalculoPergunta) {
  TnRuvDMReciboFerias& dm = Recibos();
  Responder({"Sim"});
  EXPECT_TRUE(dm.ConfirmarRecalculo());
  Responder({"Não"});
  EXPECT_FALSE(dm.ConfirmarRecalculo());
}

// Deleting a receipt takes its IRRF rows and its open debts with it; the
// settled debt and the rows of another vacation stay.
TEST_P(ReciboFeriasTeste, ExclusaoLevaIRRFEDebitosAbertosDoRecibo) {
  SemearIRRFEDebitos();
  TnRuvDMReciboFerias& dm = Recibos();
  IrParaAna(dm);
  EXPECT_EQ(Erro(dm, [&] {
              dm.nClientDataSet().Delete();
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM RECIBOFERIAS WHERE CODIGOFUNCCONTR = 1"), "0;");
  EXPECT_EQ(IRRFEDebitos(), "2;|9102;");
}

// Deleting a receipt takes its eSocial income-tax details (the demo's
// calculation wrote Ana's) with it; those of another vacation stay.
TEST_P(ReciboFeriasTeste, ExclusaoLevaOsDetalhesDeIRRFDoRecibo) {
  Semear("RECIBOFERIASIRRF", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"DATAINICIAL", Data("01/02/2024")},
                              {"DATAINICIALFERIAS", Data("01/12/2025")}, {"SEQRECIBOFERIAS", 1}, {"INDRRA", "N"},
                              {"CPF", "123.456.789-09"}, {"DATAPGTO", Data("27/11/2025")}, {"INCIDESOCIALIRRF", 13},
                              {"VALOR", Dec("3000.00")}});
  ASSERT_NE(Linhas("SELECT COUNT(*) FROM RECIBOFERIASIRRF WHERE CODIGOFUNCCONTR = 1 AND DATAINICIALFERIAS = "
                   "'2025-07-01'"),
            "0;");
  EXPECT_EQ(ExcluirReciboDeAna(), "");
  EXPECT_EQ(Linhas("SELECT DATAINICIALFERIAS FROM RECIBOFERIASIRRF WHERE CODIGOFUNCCONTR = 1"), "01/12/2025;");
}

// A deletion that fails while it is saved removes nothing: the receipt, its
// IRRF rows and its debts stay.
TEST_P(ReciboFeriasTeste, ExclusaoQueFalhaNaoRemoveNada) {
  SemearIRRFEDebitos();
  TstReciboFalhaNaGravacao dm;
  dm.SetHeadless(true);
  dm.AfterConstruction();
  IrParaAna(dm);
  EXPECT_EQ(Erro(dm, [&] {
              dm.nClientDataSet().Delete();
              dm.Gravar();
            }),
            "falha simulada");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM RECIBOFERIAS WHERE CODIGOFUNCCONTR = 1"), "1;");
  EXPECT_EQ(IRRFEDebitos(), "1;2;|9101;9102;");
  dm.DataModuleDestroy();
}

// The form's actions: the calculation, the movements and the print on every
// face, the schedule and the collective vacations outside the web client,
// each class installed (the calculation: its own cases below).
TEST_P(ReciboFeriasTeste, AcoesDoFormularioEClassesAusentes) {
  TnRuvDMReciboFerias& dm = Recibos();
  IrParaAna(dm);
  std::vector<std::string> nomes;
  for (TnAction* a : AcoesDoModulo(dm)) nomes.push_back(a->Nome() + "=" + a->Caption());
  const std::vector<std::string> esperadas{"actnActFeriasMovimento=Movimento Variável",
                                           "actnActExecutarCalc=Executar Cálculo",
                                           "actProgFerias=Buscar Programação de Férias",
                                           "actFeriasColet=Inclusão/Cálculo de Férias Coletivas",
                                           "actImprimirReciboFerias=Imprimir / PDF"};
  EXPECT_EQ(nomes, esperadas);
  // "Inclusão/Cálculo de Férias Coletivas" opens the collective run by name.
  ASSERT_NE(nFindClass(kClasseCalcFerColet), nullptr);
  EXPECT_EQ(Erro([&] { ExecutarAcaoModulo(dm, kActFeriasColetivas); }), "");
  // "Buscar Programação de Férias" offers the schedule rows a receipt may
  // take; given up, it changes nothing.
  Responder({"Cancelar"});
  EXPECT_EQ(Erro([&] { ExecutarAcaoModulo(dm, "ProgFerias"); }), "");
  EXPECT_EQ(D(dm, "DATAINICIALFERIAS"), "01/07/2025");
  // "Movimento" opens the receipt's typed pay items below it.
  EXPECT_EQ(Erro([&] { ExecutarAcaoModulo(dm, "nActFeriasMovimento"); }), "");
  std::vector<std::string> detalhes;
  for (const TnInfoDetalhe& d : dm.InfoDetalhes()) detalhes.push_back(d.classe);
  EXPECT_EQ(detalhes, (std::vector<std::string>{"TnRuvDMReciboFeriasDiasDescon", "TnRuvDMFeriasEvento",
                                                "TnRuvDMFeriasMovim"}));
}

// "Imprimir / PDF" opens the notice and receipt's screen with the row's
// company, contract and receipt (its start of vacation and sequence) filled;
// nothing prints until the person runs it.
TEST_P(ReciboFeriasTeste, ImprimirAbreOAvisoEReciboDaLinha) {
  TnRuvDMReciboFerias& dm = Recibos();
  IrParaAna(dm);
  EXPECT_EQ(Erro([&] { ExecutarAcaoModulo(dm, kActImprimirReciboFerias); }), "");
  const auto pedido = RetirarPedidoProcesso(dm);
  ASSERT_TRUE(pedido.has_value());
  EXPECT_EQ(pedido->action, "actTnRuvRRReciboFerias");
  EXPECT_EQ(pedido->parametros, (std::vector<std::pair<std::string, std::string>>{{"pCodigoEmpresa", "1"},
                                                                                  {"pContratos", "1"},
                                                                                  {"pDataInicialFerias", "01/07/2025"},
                                                                                  {"pSeqReciboFerias", "1"}}));
}

// With the calculation memory or the simulation switched on, typing a row
// leaves the calculation actions as they were.
TEST_P(ReciboFeriasTeste, MemoriaDeCalculoMantemAsAcoes) {
  TnRuvDMReciboFerias& dm = Recibos();
  IrParaAna(dm);
  ASSERT_NE(dm.ControleMemCalc(), nullptr);
  dm.SetHeadless(false);  // without a screen the actions are never switched
  TnAction& calcular = AcaoDoModulo(dm, kActExecutarCalc);
  struct Caso {
    TnEstadoMemCalc estado;
    bool habilitada;
  };
  for (const Caso& c : {Caso{TnEstadoMemCalc::Desligado, false}, Caso{TnEstadoMemCalc::Memoria, true},
                        Caso{TnEstadoMemCalc::Simulacao, true}}) {
    dm.ControleMemCalc()->SetEstado(c.estado);
    calcular.SetEnabled(true);
    dm.DesabilitarAcoesCalculo();
    EXPECT_EQ(calcular.Enabled(), c.habilitada) << static_cast<int>(c.estado);
  }
}

// In cloud mode the web client's expressions stand for the rules; the form
// offers only its two actions and the print, and USAMEMCALC shows.
TEST_P(ReciboFeriasTeste, ExpressoesDoWebClientEmModoCloud) {
  TstReciboFalhaNaGravacao dm;  // its save is not used here
  dm.SetHeadless(true);
  dm.SetCloud(true);
  dm.AfterConstruction();
  auto expr = [&](const char* campo, TnSlotExpressao slot) { return dm.GetDefinicao(campo).Expressao(slot); };
  EXPECT_EQ(expr("DATAINICIALFERIAS", TnSlotExpressao::Valor), "EXTERNO(\"DATENOW\",[])");
  EXPECT_EQ(expr("NUMEROPARCELA", TnSlotExpressao::Required), "AND([IGUAL(TIPORECIBO,1),IGUAL(DESCONTPARCELA,1)])");
  EXPECT_EQ(expr("DATAABONO", TnSlotExpressao::Clear), "IGUAL(CONCESSAOABONO,2)");
  EXPECT_EQ(expr("DIASFERIAS", TnSlotExpressao::Enabled), "IGUAL(TIPORECIBO,1)");
  EXPECT_TRUE(dm.EstadoCampo("USAMEMCALC").visible);
  std::vector<std::string> nomes;
  for (TnAction* a : AcoesDoModulo(dm)) nomes.push_back(a->Nome());
  EXPECT_EQ(nomes, (std::vector<std::string>{"actnActFeriasMovimento", "actnActExecutarCalc",
                                              "actImprimirReciboFerias"}));
  dm.nClientDataSet().Append();
  EXPECT_EQ(D(dm, "DATAINICIALFERIAS"), TnData::Hoje().ParaTextoBR());
  dm.nClientDataSet().Cancel();
  dm.DataModuleDestroy();
}

// A fake portal batch: what the receipt queued and sent.
struct TnLoteKivFalso : ITnSincronizaKivFerias {
  static inline std::vector<std::string> enviados;
  std::vector<std::string> fila;
  void Add(const TnFerias& f) override {
    fila.push_back(std::to_string(f.CodigoFuncContr) + ":" + f.NomeFunc + ":" + f.DataInicialFerias.ParaTextoBR() + ":" +
                   f.DataPgto.ParaTextoBR());
  }
  void Clear() override { fila.clear(); }
  int Count() const override { return static_cast<int>(fila.size()); }
  bool PodeSincronizar() const override { return !fila.empty(); }
  void Sincronizar(const TnTratarRetornoKiv& tratar) override {
    enviados.insert(enviados.end(), fila.begin(), fila.end());
    fila.clear();
    tratar("", true, {});
  }
};

// A saved receipt goes to the portal when the installation sends vacations;
// an edit that changes none of company, contract, start and payment does not.
TEST_P(ReciboFeriasTeste, SincronizacaoComOPortal) {
  payroll::DefinirFabricaSincronizaKiv<TnFerias>([] { return std::make_unique<TnLoteKivFalso>(); });
  setenv("TAVIREL_ENVIAR_KIV", "1", 1);
  struct TnRestaurar {
    ~TnRestaurar() {
      unsetenv("TAVIREL_ENVIAR_KIV");
      payroll::DefinirFabricaSincronizaKiv<TnFerias>(nullptr);
      TnLoteKivFalso::enviados.clear();
    }
  } restaurar;
  // Her union discounts calculated: the save warns of nothing.
  Conexao().Executar("UPDATE RECIBOFERIAS SET DESCTAXASIND = '1' WHERE CODIGOFUNCCONTR = 1");
  TnRuvDMReciboFerias& dm = Recibos();
  IrParaAna(dm);
  struct Caso {
    const char* campo;
    const char* valor;
    std::vector<std::string> enviados;
  };
  const Caso casos[] = {
      {"DESCPARVALE", "1", {}},
      {"DATAPGTO", "26/06/2025", {"1:Ana Souza:01/07/2025:26/06/2025"}},
  };
  for (const Caso& c : casos) {
    TnLoteKivFalso::enviados.clear();
    EXPECT_EQ(Erro(dm, [&] {
                dm.nClientDataSet().Edit();
                DigitarCampo(dm, c.campo, c.valor);
                dm.Gravar();
              }),
              "")
        << c.campo;
    EXPECT_EQ(TnLoteKivFalso::enviados, c.enviados) << c.campo;
  }
  // A save inside work that is then undone sends nothing; the same save
  // committed is sent once the work commits.
  for (const bool confirmar : {false, true}) {
    TnLoteKivFalso::enviados.clear();
    TnDMConexao& con = Contexto().Conexao();
    con.StartTransaction(1);
    EXPECT_EQ(Erro(dm, [&] {
                dm.nClientDataSet().Edit();
                DigitarCampo(dm, "DATAPGTO", confirmar ? "24/06/2025" : "25/06/2025");
                dm.Gravar();
              }),
              "");
    EXPECT_TRUE(TnLoteKivFalso::enviados.empty()) << "before the work ends";
    if (confirmar) {
      con.Commit(1);
    } else {
      con.RollBack(1);
      dm.Refresh();  // the screen reads the row as it stands again
      IrParaAna(dm);
    }
    EXPECT_EQ(TnLoteKivFalso::enviados,
              confirmar ? std::vector<std::string>{"1:Ana Souza:01/07/2025:24/06/2025"} : std::vector<std::string>{})
        << confirmar;
  }
}

// ---------------------------------------------------------------- calculation

// Ana's receipt calculated from the screen: her 30 days of 3.000,00, one
// third 1.000,00, INSS 07/2025 on 4.000,00 = 373,41, IRRF 114,76 (the
// simplified deduction), net 3.511,83.
class CalculoReciboFeriasTeste : public ReciboFeriasTeste {
 protected:
  static constexpr const char* kEventosAna =
      "SELECT CODIGOEVENTO, VALOREVENTO FROM FERIASEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1 AND "
      "DATAINICIALFERIAS = '2025-07-01' AND SEQRECIBOFERIAS = 1 AND CODIGOEVENTO IN (150, 153, 163, 164, 5020) "
      "ORDER BY CODIGOEVENTO";
  static constexpr const char* kFigurasAna = "150,3000.00;153,1000.00;163,373.41;164,114.76;5020,3511.83;";
  void SetUp() override {
    ReciboFeriasTeste::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"FERIASEVENTO"});
  }
  // The engine's run as the command line starts it: the row named by its
  // key, then the form's action.
  void CalcularPelaAcao(TnRuvDMReciboFerias& dm, const char* seq = "1") {
    LocalizarRegistroUnico(dm, {{"CODIGOEMPRESA", "1"}, {"CODIGOFUNCCONTR", "1"}, {"DATAINICIAL", "01/02/2024"},
                                {"DATAINICIALFERIAS", "01/07/2025"}, {"SEQRECIBOFERIAS", seq}});
    ExecutarAcaoModulo(dm, kActExecutarCalc);
  }
  // The eSocial closing (S-1299) of a month of the demo company.
  void FecharMes(TnData data) {
    FecharPeriodoESocial(1, data, ++transacao_);
  }
  // A later parcel of Ana's vacation (sequence 2).
  void SemearParcela(const TnValor& percentual, int tipoRecibo) {
    Semear("RECIBOFERIAS", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"DATAINICIAL", Data("01/02/2024")},
                            {"DATAINICIALFERIAS", Data("01/07/2025")}, {"SEQRECIBOFERIAS", 2},
                            {"DATAFINALFERIAS", Data("30/07/2025")}, {"DIASFERIAS", Dec("0.00")},
                            {"DIASABONO", Dec("0.00")}, {"PAGAUMTERCO", "1"}, {"PAGAADTO13", "0"},
                            {"DATAPGTO", Data("27/06/2025")}, {"PERCENTUALRECIBOFERIAS", percentual},
                            {"DESCADTO", "0"}, {"DESCONTPARCELA", "0"}, {"NUMEROPARCELA", 0}, {"FORMAGERACAO", 0},
                            {"DIASREMUN", Dec("0.00")}, {"TIPORECIBO", tipoRecibo}, {"DIASDOBROFERIAS", Dec("0.00")},
                            {"DIASDOBROABONO", Dec("0.00")}, {"DIASPREMIO", 0}, {"CODIGOUSUARIO", 0},
                            {"DATAHORALCTO", TnDataHora::Agora()}, {"ORIGEMDADO", 1}});
  }
  std::string LogCalculo() {
    return Linhas("SELECT MODULO, TIPOOPERACAO, TEXTO, INICIO, RESULTADO FROM LOGDB ORDER BY CHAVELOGDB");
  }
  int transacao_ = 9000;
};

// The action from the command line writes the engine's figures; the
// database log stays empty while the module's switch is off, and the
// connection control is back on.
TEST_P(CalculoReciboFeriasTeste, CalculaOReciboDaAnaComOsValoresDoMotor) {
  Esvaziar({"LOGDB"});
  TnRuvDMReciboFerias& dm = Recibos();
  EXPECT_EQ(Erro([&] { CalcularPelaAcao(dm); }), "");
  EXPECT_EQ(Linhas(kEventosAna), kFigurasAna);
  EXPECT_TRUE(dm.ReciboPossuiEventos());
  EXPECT_EQ(LogCalculo(), "");
  EXPECT_TRUE(ControleConexaoLigado());
  // Recalculated: the same figures, no row twice.
  EXPECT_EQ(Erro([&] { CalcularPelaAcao(dm); }), "");
  EXPECT_EQ(Linhas(kEventosAna), kFigurasAna);
}

// The form's calculation memory: off writes no memory, on writes it beside
// the items, the simulation computes and writes nothing.
TEST_P(CalculoReciboFeriasTeste, MemoriaDeCalculoESimulacao) {
  TnRuvDMReciboFerias& dm = Recibos();
  ASSERT_NE(dm.ControleMemCalc(), nullptr);
  const char* memoria = "SELECT COUNT(*) FROM MEMORIACALCULO WHERE CODIGOFUNCCONTR = 1 AND DATAINICIALFERIAS = "
                        "'2025-07-01'";
  struct Caso {
    TnEstadoMemCalc estado;
    bool grava, comMemoria;
  };
  for (const Caso& c : {Caso{TnEstadoMemCalc::Simulacao, false, false}, Caso{TnEstadoMemCalc::Desligado, true, false},
                        Caso{TnEstadoMemCalc::Memoria, true, true}}) {
    Esvaziar({"FERIASEVENTO", "MEMORIACALCULO"});
    dm.ControleMemCalc()->SetEstado(c.estado);
    EXPECT_EQ(Erro([&] { CalcularPelaAcao(dm); }), "") << static_cast<int>(c.estado);
    EXPECT_EQ(Linhas(kEventosAna), c.grava ? kFigurasAna : "") << static_cast<int>(c.estado);
    EXPECT_EQ(Linhas(memoria) != "0;", c.comMemoria) << static_cast<int>(c.estado);
  }
}

// With the module's switch on, the start and the end of the run are logged.
TEST_P(CalculoReciboFeriasTeste, LogDaExecucaoComAChaveLigada) {
  Esvaziar({"LOGDB"});
  Contexto().SetarValorExternalVar(kParametroLogarDB, "TnRuvDMReciboFerias");
  TnRuvDMReciboFerias& dm = Recibos();
  EXPECT_EQ(Erro([&] { CalcularPelaAcao(dm); }), "");
  EXPECT_EQ(LogCalculo(), "TnRuvDMReciboFerias,16,Cálculo Férias,1,0;TnRuvDMReciboFerias,16,Cálculo Férias,0,1;");
  // Another module's switch logs nothing of this one.
  Esvaziar({"LOGDB"});
  Contexto().SetarValorExternalVar(kParametroLogarDB, "TnRuvDMRescisao");
  EXPECT_EQ(Erro([&] { CalcularPelaAcao(dm); }), "");
  EXPECT_EQ(LogCalculo(), "");
}

// The refusals before anything changes: the closed eSocial month (the
// payment's named first), a later instalment of the vacation, and the one
// third parcel of a collective vacation (told, and left as it is).
TEST_P(CalculoReciboFeriasTeste, RecusasAntesDoCalculo) {
  const std::string fechado =
      "Períodos de apurações fechados. Competência(s): 06/2025 Para realizar alterações, os períodos devem ser "
      "reabertos.";
  {
    FecharMes(Data("27/06/2025"));
    TnRuvDMReciboFerias& dm = Recibos();
    EXPECT_EQ(Erro([&] { CalcularPelaAcao(dm); }), fechado);
    FecharMes(Data("01/07/2025"));  // the start's month closed too: the payment's is named
    EXPECT_EQ(Erro([&] { CalcularPelaAcao(dm); }), fechado);
    Esvaziar({"ESOCIALDADOSS1299"});
    Conexao().Executar("DELETE FROM ESOCIALTRANSACAO WHERE CODIGOESOCIALTRANSACAO > 9000");
  }
  SemearParcela(Dec("50.00"), 1);
  {
    TnRuvDMReciboFerias& dm = Recibos();
    dm.Refresh();
    EXPECT_EQ(Erro([&] { CalcularPelaAcao(dm); }), kMsgParcelamentoRecalculo);
  }
  Conexao().Executar("DELETE FROM RECIBOFERIAS WHERE CODIGOFUNCCONTR = 1 AND SEQRECIBOFERIAS = 2");
  SemearParcela({}, 2);
  {
    TnRuvDMReciboFerias& dm = Recibos();
    dm.Refresh();
    TnInterlocutorRoteiro& roteiro = Responder({kBotaoOk});
    EXPECT_EQ(Erro([&] { CalcularPelaAcao(dm, "2"); }), "");
    ASSERT_EQ(roteiro.Perguntas().size(), 1u);
    EXPECT_EQ(roteiro.Perguntas()[0].texto, kMsgUmTercoColetivas);
  }
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FERIASEVENTO"), "0;");
  EXPECT_TRUE(ControleConexaoLigado());
}

// A first parcel without its payment date is not recalculated either.
TEST_P(CalculoReciboFeriasTeste, PrimeiraParcelaSemDataDePagamento) {
  TnRuvDMReciboFerias& dm = Recibos();
  IrParaAna(dm);
  dm.nClientDataSet().Edit();
  dm.nClientDataSet().FieldByName("DATAPGTO").Clear();
  EXPECT_EQ(Erro([&] { dm.VerificarParcelamentoRecalculo(); }), kMsgParcelamentoRecalculo);
  dm.nClientDataSet().Cancel();
  EXPECT_EQ(Erro([&] { dm.VerificarParcelamentoRecalculo(); }), "");
}

// A run that fails (the receipt gone from the database under the screen)
// says why, logs the failure, calculates nothing and sets the connection
// control from the connection's own setting (kept open here: the control
// stays off), with the actions enabled again.
TEST_P(CalculoReciboFeriasTeste, FalhaDoCalculoRestauraOControleDaConexao) {
  Esvaziar({"LOGDB"});
  Contexto().SetarValorExternalVar(kParametroLogarDB, "1");
  DefinirManterConexao(Contexto(), true);
  ASSERT_TRUE(ControleConexaoLigado());
  TnRuvDMReciboFerias& dm = Recibos();
  IrParaAna(dm);
  dm.SetHeadless(false);  // the actions are switched only with a screen
  Conexao().Executar("DELETE FROM RECIBOFERIAS WHERE CODIGOFUNCCONTR = 1");
  const std::string erro = Erro([&] { dm.Calcular(); });
  EXPECT_NE(erro.find("Nenhum recibo de férias com início em 01/07/2025 a calcular."), std::string::npos) << erro;
  EXPECT_FALSE(ControleConexaoLigado());
  EXPECT_TRUE(AcaoDoModulo(dm, kActExecutarCalc).Enabled());
  EXPECT_EQ(LogCalculo(), "TnRuvDMReciboFerias,16,Cálculo Férias,1,0;TnRuvDMReciboFerias,16,Cálculo Férias,0,0;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FERIASEVENTO"), "0;");
  dm.SetHeadless(true);
}

// The eSocial record of a receipt is its vacation leave: the one starting
// after the sold days when they come first, on the vacation's start
// otherwise.
TEST_P(CalculoReciboFeriasTeste, InicioDoAfastamentoDoeSocial) {
  TnRuvDMReciboFerias& dm = Recibos();
  IrParaAna(dm);
  struct Caso {
    int concessao;
    const char* abono;
    const char* inicio;
  };
  TnClientDataSet& ds = dm.nClientDataSet();
  ds.Edit();
  for (const Caso& c : {Caso{0, "10", "11/07/2025"}, Caso{1, "10", "01/07/2025"}, Caso{2, "0", "01/07/2025"}}) {
    ds.FieldByName("DIASABONO").DefinirValor(Dec(c.abono));
    ds.FieldByName("CONCESSAOABONO").DefinirValor(static_cast<std::int32_t>(c.concessao));
    EXPECT_EQ(dm.InicioAfastamentoFerias().ParaTextoBR(), c.inicio) << c.concessao;
  }
  ds.Cancel();
}

TAVIREL_NOS_DOIS_MOTORES(CalculoReciboFeriasTeste);

// The receipt and the calculated monthly payroll it falls in.
class IntegracaoMensalReciboTeste : public CalculoReciboFeriasTeste {
 protected:
  // A normal (type 1) monthly period of the demo company for a competence.
  void Periodo(int codigo, const char* compet, int tipo = 1) {
    const TnData c = Data(compet);
    Semear("PERIODOCALCULO", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", codigo}, {"CODIGOTIPOCALC", tipo},
                              {"COMPET", c}, {"DATAINICIALFOLHA", c}, {"DATAFINALFOLHA", c.FimDoMes()},
                              {"DATAPGTO", c.FimDoMes().SomarDias(5)}, {"DATAPGTODIRET", c.FimDoMes().SomarDias(5)},
                              {"FECHADO", "0"}});
  }
  // A contract calculated in the period.
  void Calculado(int periodo, int contrato) {
    Semear("FUNCPERCALCULO", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", periodo}, {"CODIGOFUNCCONTR", contrato}});
  }
  // A calculated pay item of Ana's July (period 40): "-" without a row.
  std::string Julho(int evento) {
    auto ds = Conexao().Abrir("SELECT VALOREVENTO FROM CALCULOEVENTO WHERE CODIGOEMPRESA = 1 AND "
                              "CODIGOPERCALCULO = 40 AND CODIGOFUNCCONTR = 1 AND CODIGOEVENTO = :E",
                              {{"E", evento}});
    return ds->IsEmpty() ? "-" : ds->Fields(0).ComoDecimal().Arredondar(2).ParaTextoBR(2, true);
  }
  // July 2025 calculated for Ana as the payroll calculation leaves it.
  void JulhoCalculado() {
    Periodo(40, "01/07/2025");
    auto c = payroll::TCalculoFolha::MontarCalculoNormal(1, 1, payroll::TnTipoCalculoFolha::tcMensal, Data("01/07/2025"));
    c->ExecutarCalculo(Conexao(), payroll::TnIntegrando::inFeriasNaFolha);
    ASSERT_EQ(c->ContratosComFalha(), 0) << c->Avisos().ObterMensagensEmString(" | ");
  }
};

// Which month a receipt falls in, from the receipt's row: Bruno's months
// 03/2026 (41) and 04/2026 (42) calculated, Carla's only 03/2026; the
// company's latest normal month is the demo's 11/2026 until 12/2026 (43)
// is added with Bruno's debt in it.
TEST_P(IntegracaoMensalReciboTeste, MesQueOReciboAlcanca) {
  Periodo(41, "01/03/2026");
  Periodo(42, "01/04/2026");
  Calculado(41, 2);
  Calculado(42, 2);
  Calculado(41, 3);
  struct Caso {
    const char* nome;
    int contrato, seq;
    const char *inicio, *fim, *pgto;
    TnIntegracaoMensal esperado;
    const char* compet;
  };
  using I = TnIntegracaoMensal;
  const Caso casos[] = {
      {"across two calculated months: the earliest", 2, 1, "20/03/2026", "18/04/2026", "18/03/2026", I::Recalcular,
       "01/03/2026"},
      {"around a whole window", 3, 1, "25/02/2026", "02/04/2026", "23/02/2026", I::Recalcular, "01/03/2026"},
      {"an instalment: its payment's month", 2, 2, "02/03/2026", "31/03/2026", "10/04/2026", I::Recalcular,
       "01/04/2026"},
      {"an instalment without payment date", 2, 2, "02/03/2026", "31/03/2026", "", I::Nenhuma, ""},
      {"no calculated month", 2, 1, "01/06/2026", "30/06/2026", "29/05/2026", I::Nenhuma, ""},
  };
  TnRuvDMReciboFerias& dm = Recibos();
  TnClientDataSet& ds = dm.nClientDataSet();
  auto verificar = [&](const Caso& c) {
    ds.Append();
    ds.FieldByName("CODIGOEMPRESA").DefinirValor(TnValor(1));
    ds.FieldByName("CODIGOFUNCCONTR").DefinirValor(TnValor(c.contrato));
    ds.FieldByName("SEQRECIBOFERIAS").DefinirValor(TnValor(c.seq));
    ds.FieldByName("DATAINICIALFERIAS").DefinirValor(TnValor(Data(c.inicio)));
    ds.FieldByName("DATAFINALFERIAS").DefinirValor(TnValor(Data(c.fim)));
    if (*c.pgto)
      ds.FieldByName("DATAPGTO").DefinirValor(TnValor(Data(c.pgto)));
    else
      ds.FieldByName("DATAPGTO").Clear();
    const TnIntegracaoMensal r = dm.VerificarIntegracaoCalculoMensal();
    const TnData compet = dm.PeriodoIntegracao().second;
    ds.Cancel();
    EXPECT_EQ(r, c.esperado) << c.nome;
    EXPECT_EQ(compet.EhZero() ? std::string() : compet.ParaTextoBR(), c.compet) << c.nome;
  };
  for (const Caso& c : casos) verificar(c);

  // December 2026 the company's latest normal month: an open debt of
  // Bruno's there lets it be recalculated, a settled one keeps it.
  Periodo(43, "01/12/2026");
  Calculado(43, 2);
  Semear("DEBITOFOLHA", {{"CHAVEDEBITOFOLHA", 9301}, {"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 2},
                         {"CODIGOPERCALCULO", 43}, {"SITUACAODEBITO", 1}});
  const Caso dezembro{"the latest month", 2, 1, "01/12/2026", "30/12/2026", "27/11/2026", I::Recalcular,
                      "01/12/2026"};
  verificar(dezembro);
  Conexao().Executar("UPDATE DEBITOFOLHA SET SITUACAODEBITO = 2 WHERE CHAVEDEBITOFOLHA = 9301");
  verificar({"the latest month, settled", 2, 1, "01/12/2026", "30/12/2026", "27/11/2026", I::DebitoBaixado,
             "01/12/2026"});
  // A type-8 month later still makes December an older month.
  Periodo(44, "01/01/2027", 8);
  verificar(dezembro);
}

// During the scheduled run the contract is only queued, each followed by ";".
TEST_P(IntegracaoMensalReciboTeste, CalculoProgramadoSoEnfileiraOContrato) {
  TnRuvDMReciboFerias& dm = Recibos();
  IrParaAna(dm);
  dm.SetCalculandoProgramadas(true);
  dm.PrepararCalculoMensal();
  dm.PrepararCalculoMensal();
  EXPECT_EQ(dm.FuncCalcularProgFerias(), "1;1;");
  EXPECT_FALSE(dm.TemCalculoMensalPreparado());
  dm.LimparFuncCalcularProgFerias();
  EXPECT_EQ(dm.FuncCalcularProgFerias(), "");
}

// Ana's July calculated (3.000,00 and her fixed 10% item 100): the
// receipt's calculation takes it into July (salary of 31/07 100,00 and its
// 10,00; INSS on 4.110,00 = 113,85 + 114,83 + 1.316,12 x 12% = 386,61 less
// the receipt's 373,41 = 13,20); deleted, the receipt leaves July with its
// whole salary and INSS on 3.300,00 = 289,41; saved and calculated again,
// July takes it back.
TEST_P(IntegracaoMensalReciboTeste, MesRecalculadoComOReciboESemEle) {
  JulhoCalculado();
  EXPECT_EQ(Julho(payroll::kEventoSalario), "0,00");  // the vacation leave, its receipt not calculated yet
  TnRuvDMReciboFerias& dm = Recibos();
  EXPECT_EQ(Erro([&] { CalcularPelaAcao(dm); }), "");
  EXPECT_EQ(Julho(payroll::kEventoSalario), "100,00");
  EXPECT_EQ(Julho(payroll::kEventoINSS), "13,20");

  Responder({"Sim", "Sim", "Sim"});
  ASSERT_EQ(Erro(dm, [&] {
              ExcluirRegistro(dm, {{"CODIGOEMPRESA", "1"}, {"CODIGOFUNCCONTR", "1"}, {"DATAINICIAL", "01/02/2024"},
                                   {"DATAINICIALFERIAS", "01/07/2025"}, {"SEQRECIBOFERIAS", "1"}});
            }),
            "");
  EXPECT_FALSE(dm.TemCalculoMensalPreparado());
  EXPECT_EQ(Julho(payroll::kEventoSalario), "3.000,00");
  EXPECT_EQ(Julho(payroll::kEventoINSS), "289,41");

  Responder({kTituloAvisoOK});
  ASSERT_EQ(Erro(dm, [&] {
              IncluirRegistro(dm, {{"CODIGOFUNCCONTR", "1"}, {"DATAINICIALFERIAS", "01/07/2025"}, {"DIASFERIAS", "30"}});
            }),
            "");
  EXPECT_EQ(Erro([&] { CalcularPelaAcao(dm); }), "");
  EXPECT_EQ(Julho(payroll::kEventoINSS), "13,20");
  EXPECT_EQ(Linhas(kEventosAna), kFigurasAna);
}

// A simulated calculation writes nothing, July included; a month whose
// debt is settled is left as it was and the person told.
TEST_P(IntegracaoMensalReciboTeste, SimulacaoEMesComDebitoBaixado) {
  JulhoCalculado();
  TnRuvDMReciboFerias& dm = Recibos();
  dm.ControleMemCalc()->SetEstado(TnEstadoMemCalc::Simulacao);
  EXPECT_EQ(Erro([&] { CalcularPelaAcao(dm); }), "");
  EXPECT_EQ(Julho(payroll::kEventoSalario), "0,00");
  dm.ControleMemCalc()->SetEstado(TnEstadoMemCalc::Desligado);

  // July the latest normal month, with a settled debt of Ana's there.
  Conexao().Executar("DELETE FROM PERIODOCALCULO WHERE CODIGOEMPRESA = 1 AND COMPET > '2025-07-01'");
  Semear("DEBITOFOLHA", {{"CHAVEDEBITOFOLHA", 9302}, {"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1},
                         {"CODIGOPERCALCULO", 40}, {"SITUACAODEBITO", 2}});
  TnInterlocutorRoteiro& roteiro = Responder({kBotaoOk, "OK"});
  EXPECT_EQ(Erro([&] { CalcularPelaAcao(dm); }), "");
  EXPECT_EQ(Linhas(kEventosAna), kFigurasAna);
  EXPECT_EQ(Julho(payroll::kEventoSalario), "0,00");  // left as it was
  bool avisado = false;
  for (const auto& m : roteiro.Mensagens())
    avisado = avisado || m.texto.find("a folha não será recalculada") != std::string::npos;
  for (const auto& q : roteiro.Perguntas())
    avisado = avisado || q.texto.find("a folha não será recalculada") != std::string::npos;
  EXPECT_TRUE(avisado);
}

// The receipt's one-third movements: a receipt paying its third apart
// (PAGAUMTERCO "0") carries the movement of its 30 days; paying it itself,
// none.
TEST_P(IntegracaoMensalReciboTeste, MovimentoDoUmTerco) {
  const char* movimentos =
      "SELECT M.REFEREVENTO FROM FERIASMOVIM M JOIN EVENTO E ON E.CODIGOEVENTO = M.CODIGOEVENTO WHERE "
      "M.CODIGOFUNCCONTR = 1 AND M.DATAINICIALFERIAS = '2025-07-01' AND E.CODIGOESTRUT = '03.01.50.01'";
  TnRuvDMReciboFerias& dm = Recibos();
  IrParaAna(dm);
  TnClientDataSet& ds = dm.nClientDataSet();
  ds.Edit();
  ds.FieldByName("PAGAUMTERCO").DefinirValor(TnValor("0"));
  dm.GravarMovimentoUmTerco();
  EXPECT_EQ(Linhas(movimentos), "30.00;");
  dm.GravarMovimentoUmTerco();  // again: the same row, merged
  EXPECT_EQ(Linhas(movimentos), "30.00;");
  ds.FieldByName("PAGAUMTERCO").DefinirValor(TnValor("1"));
  dm.GravarMovimentoUmTerco();
  EXPECT_EQ(Linhas(movimentos), "");
  ds.Cancel();
}

TAVIREL_NOS_DOIS_MOTORES(IntegracaoMensalReciboTeste);

TEST_P(ReciboFeriasTeste, DadosLimiteDoWebClient) {
  TnRuvDMReciboFerias& dm = Recibos();
  IrParaAna(dm);
  dm.MontarLimiteDadosCloud();
  EXPECT_EQ(dm.DataLimiteDadosCloud(), R"({"CodigoEmpresa":1,"CodigoFuncContr":1,"DataInicial":"2024-02-01"})");
}

TAVIREL_NOS_DOIS_MOTORES(ReciboFeriasTeste);

// The demo's schedule: Ana (contract 1, period 01/02/2025) 20 days from
// 02/03/2026 and 10 sold at the end (the end 31/03, enjoyment to 21/03);
// Carla (3) 30 days from 06/04/2026; Bruno (2) none.
class ProgramacaoReciboTeste : public ReciboFeriasTeste {
 protected:
  static std::string T(TnDMClientDataSet& dm, const char* campo) {
    const TnField& f = dm.nClientDataSet().FieldByName(campo);
    return f.EhNulo() ? std::string() : f.ComoString();
  }
  void SemearDataDaAna(const char* data) {
    Semear("PROGFERIASDIASDESCON", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"DATAINICIAL", Data("01/02/2025")},
                                    {"INICPROGFERIAS", Data("02/03/2026")}, {"SEQRECIBOFERIAS", 1},
                                    {"DATA", Data(data)}});
  }
  std::string DatasDoReciboDaAna() {
    return Linhas("SELECT DATA FROM RECIBOFERIASDIASDESCON WHERE CODIGOFUNCCONTR = 1 AND "
                  "DATAINICIALFERIAS = '2026-03-02' ORDER BY DATA");
  }
  bool TemReciboDaAna() {
    return !PegarValorCampo("RECIBOFERIAS", "DIASFERIAS", "CODIGOFUNCCONTR = 1 AND DATAINICIALFERIAS = :D",
                            {{"D", Data("02/03/2026")}})
                .EhNulo();
  }
  // The schedule row as its screen keeps it with `n` dates to disregard
  // (inside the enjoyment): the sold days and the end that many days later.
  void AjustarProgramacaoDaAna(int n) {
    ExecutarSQLDireto("UPDATE PROGFERIAS SET DATAABONO = :A, FIMPROGFERIAS = :F WHERE CODIGOFUNCCONTR = 1",
                      {{"A", Data("22/03/2026").SomarDias(n)}, {"F", Data("31/03/2026").SomarDias(n)}});
  }
  // A new receipt of Ana's typed as a person types it: the contract brings
  // her open period.
  static void NovoDaAna(TnRuvDMReciboFerias& dm) {
    IniciarInclusao(dm);
    DigitarCampo(dm, "CODIGOFUNCCONTR", "1");
  }
};

TEST_P(ProgramacaoReciboTeste, ChamadasDoClienteWebRegistradas) {
  for (const char* m : {kMetodoCarregarDadosProgFerias, kMetodoBuscarDataFinalFerias, kMetodoBuscarDiasFerias,
                        kMetodoBuscarPerCalc})
    EXPECT_TRUE(MetodoCloudRegistrado(kClasseReciboFerias, m)) << m;
}

// A schedule row whose start already has a receipt is not offered again.
TEST_P(ProgramacaoReciboTeste, ProgramacaoComReciboNaoEOferecida) {
  auto inicios = [] {
    auto cur = TnRuvDMReciboFerias::BuscarProgramacaoSemRecibo(1, 1, Data("01/02/2025"));
    std::string t;
    for (cur->First(); !cur->Eof(); cur->Next()) t += cur->FieldByName("INICPROGFERIAS").ComoData().ParaTextoBR();
    return t;
  };
  EXPECT_EQ(inicios(), "02/03/2026");
  Semear("RECIBOFERIAS", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"DATAINICIAL", Data("01/02/2025")},
                          {"DATAINICIALFERIAS", Data("02/03/2026")}, {"SEQRECIBOFERIAS", 1},
                          {"DATAFINALFERIAS", Data("31/03/2026")}, {"DIASFERIAS", Dec("20.00")},
                          {"DIASABONO", Dec("10.00")}, {"TIPORECIBO", 1}, {"ORIGEMDADO", 1}});
  EXPECT_EQ(inicios(), "");
  EXPECT_EQ(TnRuvDMReciboFerias::CarregarDadosProgFeriasAjax(R"({"CODIGOEMPRESA":1,"CODIGOFUNCCONTR":1,"DATAINICIAL":"01/02/2025"})"),
            R"({"totalcount":0})");
}

// The web client's load of the pending row: its columns under the
// receipt's names, and how many wait; none gives only the count.
TEST_P(ProgramacaoReciboTeste, CarregarDadosDaProgramacao) {
  const nlohmann::json ana = nlohmann::json::parse(TnRuvDMReciboFerias::CarregarDadosProgFeriasAjax(
      R"({"CODIGOEMPRESA":1,"CODIGOFUNCCONTR":1,"DATAINICIAL":"2025-02-01"})"));
  EXPECT_EQ(ana[kMembroTotalCount], 1);
  EXPECT_FALSE(ana.contains("INICPROGFERIAS"));
  EXPECT_EQ(ana["DATAINICIALFERIAS"], ValorJSON(TnValor(Data("02/03/2026"))));
  EXPECT_EQ(ana["DATAFINALFERIAS"], ValorJSON(TnValor(Data("31/03/2026"))));
  EXPECT_EQ(ana["DIASFERIAS"], 20);
  EXPECT_EQ(TnRuvDMReciboFerias::CarregarDadosProgFeriasAjax(
                R"({"CODIGOEMPRESA":1,"CODIGOFUNCCONTR":2,"DATAINICIAL":"03/06/2024"})"),
            R"({"totalcount":0})");
  // Only the selected company and its contracts are read; an unreadable
  // text names none.
  struct Caso {
    const char* pedido;
    std::string erro;
  };
  for (const Caso& c : {Caso{R"({"CODIGOEMPRESA":2,"CODIGOFUNCCONTR":1})", "Empresa 2 não é a empresa selecionada."},
                        Caso{R"({"CODIGOEMPRESA":1,"CODIGOFUNCCONTR":99})", TextoContratoForaDaEmpresa(99, 1)},
                        Caso{"{sem json", "Empresa 0 não é a empresa selecionada."}})
    EXPECT_EQ(Erro([&] { TnRuvDMReciboFerias::CarregarDadosProgFeriasAjax(c.pedido); }), c.erro) << c.pedido;
}

// The end by the receipt's rule: 30 days and no abono end 29 days after
// the start, each stored date to disregard one day later.
TEST_P(ProgramacaoReciboTeste, DataFinalPelaChamadaWeb) {
  auto fim = [] {
    return TnRuvDMReciboFerias::BuscarDataFinalFeriasCloudAjax(1, 1, 1, Data("01/02/2024"), Data("01/07/2025"),
                                                               Dec("30"), Dec("0"));
  };
  EXPECT_EQ(fim(), R"({"DATAFINALFERIAS":"2025-07-30"})");
  for (const char* d : {"10/07/2025", "11/07/2025"})
    Semear("RECIBOFERIASDIASDESCON", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"DATAINICIAL", Data("01/02/2024")},
                                      {"DATAINICIALFERIAS", Data("01/07/2025")}, {"SEQRECIBOFERIAS", 1},
                                      {"DATA", Data(d)}});
  EXPECT_EQ(TnRuvDMReciboFerias::ContarDatasDesconsiderarRecibo(1, 1, 1, Data("01/02/2024"), Data("01/07/2025")), 2);
  EXPECT_EQ(fim(), R"({"DATAFINALFERIAS":"2025-08-01"})");
  // 20 days and 10 sold end on the same day; half days round to the even day.
  EXPECT_EQ(TnRuvDMReciboFerias::BuscarDataFinalFeriasCloudAjax(1, 2, 1, Data("03/06/2024"), Data("08/07/2025"),
                                                                Dec("20.5"), Dec("10")),
            R"({"DATAFINALFERIAS":"2025-08-06"})");
  auto metodo = MetodoCloud(kClasseReciboFerias, kMetodoBuscarDataFinalFerias);
  ASSERT_TRUE(metodo.has_value());
  TnRuvDMReciboFerias& dm = Recibos();
  EXPECT_EQ((*metodo)(dm, R"({"ACodigoEmpresa":1,"ACodigoFuncContr":2,"ASeqReciboFerias":1,"ADataInicial":"03/06/2024",)"
                          R"("ADataInicialFerias":"08/07/2025","ADiasFerias":30,"ADiasAbono":0})"),
            R"({"DATAFINALFERIAS":"2025-08-06"})");
}

// The days left in the open period: Bruno's complete period gives its 30
// days less what was paid; a contract whose periods are all closed, nothing.
TEST_P(ProgramacaoReciboTeste, DiasDeFeriasPelaChamadaWeb) {
  auto dias = [] {
    return TnRuvDMReciboFerias::BuscarDiasFeriasCloudAjax(1, 2, Data("08/07/2025"), Data("03/06/2024"),
                                                          Data("08/07/2025"));
  };
  ASSERT_TRUE(dias().has_value());
  EXPECT_EQ(*dias(), Dec("30"));
  ExecutarSQLDireto("UPDATE PERIODOAQUIS SET DIASJAPAGOS = 10, DIASABONO = 5 WHERE CODIGOFUNCCONTR = 2");
  EXPECT_EQ(*dias(), Dec("15"));
  auto metodo = MetodoCloud(kClasseReciboFerias, kMetodoBuscarDiasFerias);
  ASSERT_TRUE(metodo.has_value());
  TnRuvDMReciboFerias& dm = Recibos();
  const std::string pedido = R"({"ACodigoEmpresa":1,"ACodigoFuncContr":2,"ADataInicialFerias":"08/07/2025",)"
                             R"("ADataInicial":"03/06/2024","ADataAfast":"08/07/2025"})";
  EXPECT_EQ(nlohmann::json::parse((*metodo)(dm, pedido)), 15);
  ExecutarSQLDireto("UPDATE PERIODOAQUIS SET SITPERIODO = 2 WHERE CODIGOFUNCCONTR = 2");
  EXPECT_FALSE(dias().has_value());
  EXPECT_EQ((*metodo)(dm, pedido), "null");
  EXPECT_EQ(Erro([] { TnRuvDMReciboFerias::BuscarDiasFeriasCloudAjax(2, 2, {}, {}, {}); }),
            "Empresa 2 não é a empresa selecionada.");
}

// The calculation period of the month, else the next free code, offered
// again to the next call (nothing is kept for it).
TEST_P(ProgramacaoReciboTeste, PeriodoDeCalculoPelaChamadaWeb) {
  EXPECT_EQ(TnRuvDMReciboFerias::BuscarPerCalcCloudAjax(1, Data("15/03/2025")), R"({"APercalc":1})");
  const std::string livre = TnRuvDMReciboFerias::BuscarPerCalcCloudAjax(1, Data("15/01/2030"));
  EXPECT_EQ(TnRuvDMReciboFerias::BuscarPerCalcCloudAjax(1, Data("20/01/2030")), livre);
  const int codigo = nlohmann::json::parse(livre)[kMembroPerCalc].get<int>();
  EXPECT_GT(codigo, 1);
  EXPECT_TRUE(PegarValorCampo("PERIODOCALCULO", "COMPET", "CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = :C",
                              {{"C", codigo}})
                  .EhNulo());
  EXPECT_EQ(Erro([] { TnRuvDMReciboFerias::BuscarPerCalcCloudAjax(2, Data("15/03/2025")); }),
            "Empresa 2 não é a empresa selecionada.");
}

// Typing a receipt for Ana's period asks about her pending schedule row;
// "Sim" fills the receipt from it, "Não" leaves the receipt as typed.
TEST_P(ProgramacaoReciboTeste, PerguntaDaProgramacaoPendente) {
  TnRuvDMReciboFerias& dm = Recibos();
  {
    TnInterlocutorRoteiro& roteiro = Responder({"Não"});
    NovoDaAna(dm);
    ASSERT_EQ(roteiro.Perguntas().size(), 1u);
    EXPECT_EQ(roteiro.Perguntas()[0].texto,
              payroll::PegarMensagemReciboProgramacaoFerias(payroll::TnQuestaoFerias::ImportarProgramacao));
    EXPECT_EQ(D(dm, "DATAINICIAL"), "01/02/2025");
    EXPECT_EQ(D(dm, "DATAINICIALFERIAS"), TnData::Hoje().ParaTextoBR());
    // The same period typed again is not asked about twice.
    DigitarCampo(dm, "DATAINICIAL", "01/02/2025");
    dm.Cancelar();
  }
  Responder({"Sim"});
  NovoDaAna(dm);
  EXPECT_EQ(D(dm, "DATAINICIALFERIAS"), "02/03/2026");
  EXPECT_EQ(D(dm, "DATAFINALFERIAS"), "31/03/2026");
  EXPECT_EQ(D(dm, "DATAPGTO"), "27/02/2026");
  EXPECT_EQ(D(dm, "DATAABONO"), "22/03/2026");
  EXPECT_EQ(T(dm, "DIASFERIAS"), "20.00");
  EXPECT_EQ(T(dm, "DIASABONO"), "10.00");
  EXPECT_EQ(T(dm, "ORIGEMDADO"), "1");
  EXPECT_TRUE(dm.CalculandoProgramadas());
  EXPECT_EQ(Erro(dm, [&] { GravarRegistro(dm); }), "");
  EXPECT_TRUE(TemReciboDaAna());
  // The flag lasts while the row is typed only.
  EXPECT_FALSE(dm.CalculandoProgramadas());
}

// Bruno has no schedule row, and no test, import or scheduled run is asked.
TEST_P(ProgramacaoReciboTeste, SemPerguntaSemProgramacaoOuSemPessoa) {
  TnRuvDMReciboFerias& dm = Recibos();
  IniciarInclusao(dm);
  DigitarCampo(dm, "CODIGOFUNCCONTR", "2");
  EXPECT_EQ(D(dm, "DATAINICIAL"), "03/06/2024");
  dm.Cancelar();
  struct Caso {
    const char* modo;
    std::function<void(bool)> ligar;
  };
  for (const Caso& c : {Caso{"teste", [&](bool v) { dm.SetModoTeste(v); }},
                        Caso{"importacao", [&](bool v) { dm.SetImportacao(v); }},
                        Caso{"programadas", [&](bool v) { dm.SetCalculandoProgramadas(v); }}}) {
    c.ligar(true);
    IniciarInclusao(dm);
    DigitarCampo(dm, "CODIGOEMPRESA", "1");
    DigitarCampo(dm, "CODIGOFUNCCONTR", "1");
    DigitarCampo(dm, "DATAINICIAL", "01/02/2025");
    EXPECT_NE(D(dm, "DATAINICIALFERIAS"), "02/03/2026") << c.modo;
    dm.Cancelar();
    c.ligar(false);
  }
}

// Changing a receipt leaves what the schedule's key would set (its first
// four columns); a column the receipt has no field for is passed over.
TEST_P(ProgramacaoReciboTeste, ColunasImportadas) {
  TnClientDataSet prog;
  for (const char* c : {"CODIGOEMPRESA", "CODIGOFUNCCONTR"}) prog.AdicionarCampo(c, {TnTipoCampo::Integer});
  for (const char* c : {"DATAINICIAL", "INICPROGFERIAS"}) prog.AdicionarCampo(c, {TnTipoCampo::Date});
  prog.AdicionarCampo("DIASFERIAS", {TnTipoCampo::Integer});
  prog.AdicionarCampo("FIMPROGFERIAS", {TnTipoCampo::Date});
  prog.AdicionarCampo("MARCADOR", {TnTipoCampo::String, 1});
  prog.CreateDataSet();
  prog.Append();
  const TnValores valores{TnValor(1), TnValor(2), TnValor(Data("03/06/2024")), TnValor(Data("04/08/2025")),
                          TnValor(15), TnValor(Data("18/08/2025")), TnValor("X")};
  for (int i = 0; i < prog.FieldCount(); ++i) prog.Fields(i).DefinirValor(valores[static_cast<std::size_t>(i)]);
  prog.Post();
  struct Caso {
    bool alterando;
    const char* contrato;
    const char* periodo;
    const char* inicio;
  };
  TnRuvDMReciboFerias& dm = Recibos();
  for (const Caso& c : {Caso{true, "1", "01/02/2024", "01/07/2025"}, Caso{false, "2", "03/06/2024", "04/08/2025"}}) {
    if (c.alterando) {
      IrParaAna(dm);
      IniciarAlteracao(dm);
    } else {
      IniciarInclusao(dm);
    }
    dm.ImportaDadosProgFerias(prog, c.alterando);
    EXPECT_EQ(T(dm, "CODIGOFUNCCONTR"), c.contrato) << c.alterando;
    EXPECT_EQ(D(dm, "DATAINICIAL"), c.periodo) << c.alterando;
    EXPECT_EQ(D(dm, "DATAINICIALFERIAS"), c.inicio) << c.alterando;
    EXPECT_EQ(T(dm, "DIASFERIAS"), "15.00") << c.alterando;
    EXPECT_EQ(D(dm, "DATAFINALFERIAS"), "18/08/2025") << c.alterando;
    EXPECT_EQ(T(dm, "ORIGEMDADO"), "1") << c.alterando;
    dm.Cancelar();
    EXPECT_FALSE(dm.CalculandoProgramadas()) << c.alterando;
  }
}

// "Buscar Programação de Férias": the row picked becomes a receipt with the
// schedule's dates to disregard; picked again, the grid stands on that
// receipt and nothing is created.
TEST_P(ProgramacaoReciboTeste, BuscarProgramacaoCriaOReciboUmaVez) {
  SemearDataDaAna("10/03/2026");
  SemearDataDaAna("11/03/2026");
  AjustarProgramacaoDaAna(2);
  TnRuvDMReciboFerias& dm = Recibos();
  IrParaAna(dm);
  TnInterlocutorRoteiro& roteiro = Responder();
  roteiro.ResponderIndice(0);
  EXPECT_EQ(Erro(dm, [&] { ExecutarAcaoModulo(dm, kActBuscarProgFerias); }), "");
  ASSERT_FALSE(roteiro.Perguntas().empty());
  const TnPergunta& escolha = roteiro.Perguntas()[0];
  EXPECT_TRUE(escolha.lista);
  EXPECT_EQ(escolha.texto, kCaptionBuscarProgFerias);
  EXPECT_EQ(escolha.legendas[0].rfind("1 / 1 - ", 0), 0u) << escolha.legendas[0];
  EXPECT_NE(escolha.legendas[0].find(" - 01/02/2025 - 02/03/2026"), std::string::npos) << escolha.legendas[0];
  EXPECT_TRUE(TemReciboDaAna());
  EXPECT_EQ(DatasDoReciboDaAna(), Linhas("SELECT DATA FROM PROGFERIASDIASDESCON WHERE CODIGOFUNCCONTR = 1 ORDER BY DATA"));
  EXPECT_NE(DatasDoReciboDaAna(), "");
  EXPECT_EQ(D(dm, "DATAFINALFERIAS"), "02/04/2026");
  EXPECT_EQ(T(dm, "ORIGEMDADO"), "1");
  IrParaAna(dm);
  Responder().ResponderIndice(0);
  EXPECT_EQ(Erro(dm, [&] { ExecutarAcaoModulo(dm, kActBuscarProgFerias); }), "");
  EXPECT_EQ(D(dm, "DATAINICIALFERIAS"), "02/03/2026");
  EXPECT_EQ(dm.nClientDataSet().State(), TnDataSetState::dsBrowse);
}

// The web client keeps no grid: the dates are taken at once, counted into
// the end, and written with the receipt.
TEST_P(ProgramacaoReciboTeste, NoClienteWebAsDatasVemComORecibo) {
  SemearDataDaAna("10/03/2026");
  SemearDataDaAna("11/03/2026");
  AjustarProgramacaoDaAna(2);
  TnRuvDMReciboFerias& dm = Recibos();
  dm.SetWeb(true);
  IrParaAna(dm);
  Responder().ResponderIndice(0);
  EXPECT_EQ(Erro(dm, [&] { ExecutarAcaoModulo(dm, kActBuscarProgFerias); }), "");
  EXPECT_TRUE(TemReciboDaAna());
  EXPECT_EQ(D(dm, "DATAFINALFERIAS"), "02/04/2026");
  EXPECT_EQ(DatasDoReciboDaAna(), Linhas("SELECT DATA FROM PROGFERIASDIASDESCON WHERE CODIGOFUNCCONTR = 1 ORDER BY DATA"));
}

// A schedule date outside the vacation (after the enjoyment ends on 21/03,
// the sold days following) refuses the receipt; nothing is written.
TEST_P(ProgramacaoReciboTeste, DataForaDasFeriasRecusada) {
  SemearDataDaAna("25/03/2026");
  TnRuvDMReciboFerias& dm = Recibos();
  IrParaAna(dm);
  Responder().ResponderIndice(0);
  EXPECT_EQ(Erro(dm, [&] { ExecutarAcaoModulo(dm, kActBuscarProgFerias); }),
            "Data a Desconsiderar 25/03/2026 Fora do Período de Férias!");
  EXPECT_EQ(TextoDataDesconsiderarFora(Data("25/03/2026")), "Data a Desconsiderar 25/03/2026 Fora do Período de Férias!");
  EXPECT_FALSE(TemReciboDaAna());
  EXPECT_EQ(DatasDoReciboDaAna(), "");
  // Where the scheduled calculation drives the receipt there is no grid:
  // the import itself refuses.
  dm.SetCalculandoProgramadas(true);
  IniciarInclusao(dm);
  auto cur = TnRuvDMReciboFerias::BuscarProgramacaoSemRecibo(1, 1, Data("01/02/2025"));
  EXPECT_EQ(Erro(dm, [&] { dm.ImportaDadosProgFerias(*cur, false); }),
            "Data a Desconsiderar 25/03/2026 Fora do Período de Férias!");
}

// Driven by the scheduled calculation the receipt takes the dates into its
// list, counts them into the end, and writes none (the run copies them).
TEST_P(ProgramacaoReciboTeste, NoCalculoDasProgramadasSemGrade) {
  SemearDataDaAna("10/03/2026");
  AjustarProgramacaoDaAna(1);
  TnRuvDMReciboFerias& dm = Recibos();
  dm.SetCalculandoProgramadas(true);
  IniciarInclusao(dm);
  auto cur = TnRuvDMReciboFerias::BuscarProgramacaoSemRecibo(1, 1, Data("01/02/2025"));
  dm.ImportaDadosProgFerias(*cur, false);
  EXPECT_FALSE(dm.PodeImportarDatasDesconsiderar());
  EXPECT_EQ(D(dm, "DATAFINALFERIAS"), "01/04/2026");
  EXPECT_EQ(Erro(dm, [&] { GravarRegistro(dm); }), "");
  EXPECT_TRUE(TemReciboDaAna());
  EXPECT_EQ(DatasDoReciboDaAna(), "");
  EXPECT_TRUE(dm.CalculandoProgramadas());
}

TAVIREL_NOS_DOIS_MOTORES(ProgramacaoReciboTeste);

}  // namespace
}  // namespace nRuvDMReciboFerias_U_test
}  // namespace corvane
