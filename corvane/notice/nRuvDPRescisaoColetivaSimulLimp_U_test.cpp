#include "nRuvDPRescisaoColetivaSimulLimp_U.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "nRuvDMAvisoPrevRescColet_U.h"
#include "nSimulacaoRescisao_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDPRescisaoColetivaSimulLimp_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

constexpr const char* kRescA = "28/02/2025";
constexpr const char* kPgtoA = "07/03/2025";
constexpr const char* kRescB = "31/03/2025";
constexpr const char* kPgtoB = "10/04/2025";

// Simulation batches and their rows, written straight into the tables as a
// simulation leaves them: for each contract and pair of dates one row in
// every simulation table.
class SimulLimpTeste : public TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
    Recomecar();
  }
  // No batch and no simulation row.
  void Recomecar() {
    Esvaziar({"AVISOPREVRESCCOLETFUNC", "AVISOPREVRESCCOLET"});
    for (const char* tabela : TabelasSimulacaoRescisao()) Esvaziar({tabela});
  }
  void Fechar(const char* classe) { InstanciasDM(Contexto()).DestruirDMDefinitivo(classe); }

  void Lote(int lote, int origem, int estado, const char* resc, const char* pgto, std::vector<int> contratos) {
    Semear("AVISOPREVRESCCOLET", {{"CODIGOEMPRESA", kEmpresaDemo}, {"LOTEAVPREVRESCCOLET", lote},
                                  {"DATACADASTRO", Data("01/02/2025")}, {"ORIGEM", origem}, {"ESTADO", estado},
                                  {"DATARESC", Data(resc)}, {"DATAPGTORESC", Data(pgto)}});
    for (int contrato : contratos)
      Semear("AVISOPREVRESCCOLETFUNC", {{"CODIGOEMPRESA", kEmpresaDemo}, {"LOTEAVPREVRESCCOLET", lote},
                                        {"CODIGOFUNCCONTR", contrato}, {"CALCULADO", "1"}});
  }

  void Simulacao(int contrato, const char* resc, const char* pgto) {
    for (const char* tabela : TabelasSimulacaoRescisao()) {
      std::map<std::string, TnValor> colunas = {{"CODIGOEMPRESA", kEmpresaDemo},
                                                {"CODIGOFUNCCONTR", contrato},
                                                {"DATARESC", Data(resc)},
                                                {"DATAPGTORESC", Data(pgto)}};
      // The teacher rows are keyed by a sequence of their own.
      if (std::string(tabela) == "CALCULOPROFSIMUL") colunas["SEQ"] = ++seqCalculoProf_;
      Semear(tabela, colunas);
    }
  }

  // What each simulation table holds: "TABLE contract date;..." for the
  // tables with rows, in the tables' order.
  std::string Restantes() {
    std::string texto;
    for (const char* tabela : TabelasSimulacaoRescisao()) {
      const std::string linhas = Linhas(std::string("SELECT CODIGOFUNCCONTR, DATARESC FROM ") + tabela +
                                        " ORDER BY CODIGOFUNCCONTR, DATARESC");
      if (!linhas.empty()) texto += std::string(tabela) + " " + linhas + "\n";
    }
    return texto;
  }
  // The same rows expected in every table.
  static std::string EmCadaTabela(const std::string& linhas) {
    std::string texto;
    for (const char* tabela : TabelasSimulacaoRescisao()) texto += std::string(tabela) + " " + linhas + "\n";
    return texto;
  }
  std::string Lotes() {
    return Linhas("SELECT A.LOTEAVPREVRESCCOLET, F.CODIGOFUNCCONTR FROM AVISOPREVRESCCOLET A LEFT JOIN "
                  "AVISOPREVRESCCOLETFUNC F ON F.CODIGOEMPRESA = A.CODIGOEMPRESA AND F.LOTEAVPREVRESCCOLET = "
                  "A.LOTEAVPREVRESCCOLET ORDER BY 1, 2");
  }

  // A run with the panel's values, confirmed; what it raised ("" when
  // none) and the messages it showed.
  struct TnResultado {
    std::string erro, mensagens, pergunta;
  };
  TnResultado Limpar(const std::vector<std::pair<const char*, const char*>>& valores, const char* resposta = "Sim") {
    auto& p = Abrir<TnRuvDPRescisaoColetivaSimulLimp>(kClasseRescisaoColetivaSimulLimp);
    for (const auto& [alias, texto] : valores) p.SetControlValues(alias, texto);
    TnInterlocutorRoteiro& roteiro = Responder({resposta});
    TnResultado r;
    r.erro = Erro([&] { p.Processar(); });
    r.mensagens = p.Mensagens().EmTexto();
    if (!roteiro.Perguntas().empty()) r.pergunta = roteiro.Perguntas().front().texto;
    Fechar(kClasseRescisaoColetivaSimulLimp);
    return r;
  }

  int seqCalculoProf_ = 0;
};

// The list of the simulation tables is the dictionary's: every table
// declared with the suffix, and each of them keyed by the two dates.
TEST_P(SimulLimpTeste, TodasAsTabelasDeSimulacao) {
  const auto dicionario = TnDicionario::Instancia();
  std::vector<std::string> declaradas, listadas;
  for (const TnTabelaDef& t : dicionario->Tabelas())
    if (t.nome.size() > 5 && t.nome.ends_with("SIMUL")) declaradas.push_back(t.nome);
  for (const char* tabela : TabelasSimulacaoRescisao()) {
    listadas.push_back(tabela);
    const TnTabelaDef& t = dicionario->PegarTabela(tabela);
    for (const char* coluna : {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "DATARESC", "DATAPGTORESC"})
      EXPECT_NE(t.Coluna(coluna), nullptr) << tabela << "." << coluna;
  }
  std::sort(declaradas.begin(), declaradas.end());
  std::sort(listadas.begin(), listadas.end());
  EXPECT_EQ(listadas, declaradas);
}

// One contract's simulation at one pair of dates goes from every table; its
// other dates and the other contracts stay.
TEST_P(SimulLimpTeste, ExcluirUmaSimulacao) {
  Simulacao(51, kRescA, kPgtoA);
  Simulacao(51, kRescB, kPgtoB);
  Simulacao(1, kRescA, kPgtoA);
  EXPECT_EQ(ExcluirSimulacaoRescisao({kEmpresaDemo, 51, Data(kRescA), Data(kPgtoA)}),
            static_cast<std::int64_t>(TabelasSimulacaoRescisao().size()));
  EXPECT_EQ(Restantes(), EmCadaTabela("1,28/02/2025;51,31/03/2025;"));
  EXPECT_EQ(ExcluirSimulacaoRescisao({kEmpresaDemo, 51, Data(kRescA), Data(kPgtoA)}), 0);
}

// The whole simulation of a batch goes: every table's rows, the contracts
// and the batch, with the counts in the messages.
TEST_P(SimulLimpTeste, LimpaTodaASimulacaoDoLote) {
  Lote(1, -1, 1, kRescA, kPgtoA, {1, 51});
  Simulacao(1, kRescA, kPgtoA);
  Simulacao(51, kRescA, kPgtoA);
  auto& tela = Abrir(kClasseAvisoPrevRescColet);
  ASSERT_EQ(tela.nClientDataSet().RecordCount(), 1);
  const TnResultado r = Limpar({{kParamLimpar, "0"}, {kParamLoteSimulLimp, "1"}});
  EXPECT_EQ(r.erro, "");
  EXPECT_EQ(r.pergunta, kPerguntaLimparNormal);
  EXPECT_EQ(tela.nClientDataSet().RecordCount(), 0);  // the open batch screen read again
  EXPECT_NE(r.mensagens.find(std::string(kMsgSimulacoesRemovidas) + "2"), std::string::npos) << r.mensagens;
  EXPECT_NE(r.mensagens.find(std::string(kMsgLotesRemovidos) + "1"), std::string::npos) << r.mensagens;
  EXPECT_NE(r.mensagens.find(kMsgExclusaoExecutada), std::string::npos) << r.mensagens;
  EXPECT_EQ(Restantes(), "");
  EXPECT_EQ(Lotes(), "");
}

// Of two batches only the chosen one goes; rows that another simulation
// batch still ties (same dates, same contract) stay with it.
TEST_P(SimulLimpTeste, UmLoteLimpoOutroMantido) {
  struct Caso {
    const char* rescOutro;
    const char* pgtoOutro;
    const char* restantes;
  };
  const Caso casos[] = {
      {kRescB, kPgtoB, "51,31/03/2025;"},  // the other batch at other dates
      {kRescA, kPgtoA, "51,28/02/2025;"},  // at the same dates: 51 is still tied to it
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.rescOutro);
    Recomecar();
    Lote(1, -1, 1, kRescA, kPgtoA, {1, 51});
    Lote(2, -1, 1, c.rescOutro, c.pgtoOutro, {51});
    Simulacao(1, kRescA, kPgtoA);
    Simulacao(51, kRescA, kPgtoA);
    if (std::string(c.rescOutro) != kRescA) Simulacao(51, c.rescOutro, c.pgtoOutro);
    const TnResultado r = Limpar({{kParamLimpar, "2"}, {kParamLoteSimulLimp, "1"}});
    EXPECT_EQ(r.erro, "");
    EXPECT_EQ(r.pergunta, kPerguntaLimparNormalEComplementar);
    EXPECT_NE(r.mensagens.find(std::string(kMsgSimulacoesRemovidas) + "2"), std::string::npos) << r.mensagens;
    EXPECT_NE(r.mensagens.find(std::string(kMsgLotesRemovidos) + "1"), std::string::npos) << r.mensagens;
    EXPECT_EQ(Restantes(), EmCadaTabela(c.restantes));
    EXPECT_EQ(Lotes(), "2,51;");
  }
}

// A clearing that leaves every batch with a contract counts no batch.
TEST_P(SimulLimpTeste, SemLoteRemovido) {
  Lote(1, -1, 1, kRescA, kPgtoA, {1, 51});
  Simulacao(1, kRescA, kPgtoA);
  Simulacao(51, kRescA, kPgtoA);
  const TnResultado r =
      Limpar({{kParamLimpar, "0"}, {kParamLoteSimulLimp, "1"}, {kParamContratosSimulLimp, "51"}});
  EXPECT_EQ(r.erro, "");
  EXPECT_NE(r.mensagens.find(std::string(kMsgSimulacoesRemovidas) + "1"), std::string::npos) << r.mensagens;
  EXPECT_EQ(r.mensagens.find(kMsgLotesRemovidos), std::string::npos) << r.mensagens;
  EXPECT_NE(r.mensagens.find(kMsgExclusaoExecutada), std::string::npos) << r.mensagens;
  EXPECT_EQ(Restantes(), EmCadaTabela("1,28/02/2025;"));
  EXPECT_EQ(Lotes(), "1,1;");
}

// The rows no batch ties go for every company; another company's
// simulation, tied to its own batch, stays.
TEST_P(SimulLimpTeste, OutraEmpresa) {
  Lote(1, -1, 1, kRescA, kPgtoA, {51});
  Simulacao(51, kRescA, kPgtoA);
  Semear("AVISOPREVRESCCOLET", {{"CODIGOEMPRESA", 2}, {"LOTEAVPREVRESCCOLET", 1}, {"DATACADASTRO", Data("01/02/2025")},
                                {"ORIGEM", -1}, {"ESTADO", 1}, {"DATARESC", Data(kRescA)},
                                {"DATAPGTORESC", Data(kPgtoA)}});
  Semear("AVISOPREVRESCCOLETFUNC", {{"CODIGOEMPRESA", 2}, {"LOTEAVPREVRESCCOLET", 1}, {"CODIGOFUNCCONTR", 7}});
  Semear("RESCISAOSIMUL", {{"CODIGOEMPRESA", 2}, {"CODIGOFUNCCONTR", 7}, {"DATARESC", Data(kRescA)},
                           {"DATAPGTORESC", Data(kPgtoA)}});
  Semear("RESCISAOSIMUL", {{"CODIGOEMPRESA", 2}, {"CODIGOFUNCCONTR", 8}, {"DATARESC", Data(kRescA)},
                           {"DATAPGTORESC", Data(kPgtoA)}});
  EXPECT_EQ(Limpar({{kParamLimpar, "0"}, {kParamLoteSimulLimp, "1"}}).erro, "");
  EXPECT_EQ(Restantes(), "RESCISAOSIMUL 7,28/02/2025;\n");
  EXPECT_EQ(Linhas("SELECT CODIGOEMPRESA, LOTEAVPREVRESCCOLET FROM AVISOPREVRESCCOLET"), "2,1;");
}

// Batches of notices and terminations are never offered nor cleared, and
// the lookup offers the simulation batches of pLimpar's kind.
TEST_P(SimulLimpTeste, LotesReaisNuncaOferecidosNemLimpos) {
  Lote(1, -1, 1, kRescA, kPgtoA, {51});
  Lote(3, 0, 0, kRescA, kPgtoA, {1});
  Lote(4, 1, 1, kRescA, kPgtoA, {2});
  Lote(5, -1, 2, kRescB, kPgtoB, {51});
  Lote(6, -1, 3, kRescB, kPgtoB, {1});
  struct Caso {
    const char* limpar;
    const char* oferecidos;
  };
  const Caso casos[] = {{"0", "1;"}, {"1", "5;6;"}, {"2", "1;5;6;"}};
  for (const Caso& c : casos) {
    auto& p = Abrir<TnRuvDPRescisaoColetivaSimulLimp>(kClasseRescisaoColetivaSimulLimp);
    p.SetControlValues(kParamLimpar, c.limpar);
    auto& consulta = Abrir<TnDMClientDataSet>(kClasseConsultaAvisoPrevRescColet);
    consulta.nClientDataSet().SetFiltroModulo(p.FiltroLookupLote("CODIGOEMPRESA = 1"));
    std::string oferecidos;
    TnClientDataSet& ds = consulta.nClientDataSet();
    for (ds.First(); !ds.Eof(); ds.Next())
      oferecidos += std::to_string(ds.FieldByName("LOTEAVPREVRESCCOLET").ComoInteger()) + ";";
    EXPECT_EQ(oferecidos, c.oferecidos) << c.limpar;
    Fechar(kClasseConsultaAvisoPrevRescColet);
    Fechar(kClasseRescisaoColetivaSimulLimp);
  }
  const std::string antes = Lotes();
  const TnResultado r = Limpar({{kParamLimpar, "2"}, {kParamLoteSimulLimp, "3-4"}});
  EXPECT_EQ(r.erro, "");
  EXPECT_NE(r.mensagens.find(kMsgNenhumRegistroExcluido), std::string::npos) << r.mensagens;
  EXPECT_EQ(Lotes(), antes);
}

// The contract lookup offers the contracts of the batches typed in.
TEST_P(SimulLimpTeste, FiltroDosContratos) {
  Lote(1, -1, 1, kRescA, kPgtoA, {1, 51});
  Lote(2, -1, 1, kRescB, kPgtoB, {2});
  struct Caso {
    const char* lote;
    const char* filtro;
    const char* esperado;
  };
  const Caso casos[] = {
      {"1", "", "(CodigoFuncContr IN (1, 51))"},
      {"2", "ATIVO = 1", "ATIVO = 1 AND (CodigoFuncContr = 2)"},
      {"", "", "(CodigoFuncContr IN (1, 2, 51))"},
      {"9", "ATIVO = 1", "ATIVO = 1"},
  };
  for (const Caso& c : casos) {
    auto& p = Abrir<TnRuvDPRescisaoColetivaSimulLimp>(kClasseRescisaoColetivaSimulLimp);
    p.SetControlValues(kParamLoteSimulLimp, c.lote);
    EXPECT_EQ(p.FiltroLookupContrato(c.filtro), c.esperado) << c.lote;
    Fechar(kClasseRescisaoColetivaSimulLimp);
  }
}

// The contracts typed in, else those of the establishment, organisation
// unit (current place) and union (in force at the batch's date).
TEST_P(SimulLimpTeste, ContratosEscolhidos) {
  struct Caso {
    std::vector<std::pair<const char*, const char*>> filtros;
    const char* restantes;  // the contracts left in the batch
  };
  const Caso casos[] = {
      {{{kParamContratosSimulLimp, "51"}}, "1,1;1,2;"},
      {{{kParamContratosSimulLimp, "1-2"}}, "1,51;"},
      {{{kParamSindicatosSimulLimp, "3"}}, "1,1;1,2;"},  // Carla (1) joined union 3 only after the batch's date
      {{{kParamSindicatosSimulLimp, "1"}}, "1,51;"},
      {{{kParamOrganogramaSimulLimp, "2"}}, "1,1;1,51;"},  // Bruno (2) moved to unit 2
      {{{kParamEstabSimulLimp, "1"}, {kParamOrganogramaSimulLimp, "1"}}, "1,2;"},
      {{{kParamContratosSimulLimp, "1"}, {kParamSindicatosSimulLimp, "3"}}, "1,2;1,51;"},  // the contracts rule
  };
  Semear("FUNCSINDICATO", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"DATAINICIAL", Data("01/03/2025")},
                           {"CODIGOSIND", 3}});
  Semear("FUNCLOCAL", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 2}, {"DATATRANSF", Data("01/01/2025")},
                       {"CODIGOESTAB", 1}, {"CLASSIFORGAN", "2"}});
  for (const Caso& c : casos) {
    Recomecar();
    Lote(1, -1, 1, kRescA, kPgtoA, {1, 2, 51});
    std::vector<std::pair<const char*, const char*>> valores = {{kParamLimpar, "0"}, {kParamLoteSimulLimp, "1"}};
    valores.insert(valores.end(), c.filtros.begin(), c.filtros.end());
    const TnResultado r = Limpar(valores);
    EXPECT_EQ(r.erro, "") << c.restantes;
    EXPECT_EQ(Lotes(), c.restantes);
  }
}

// Nothing chosen, a bad batch text, or "Não": nothing is deleted.
TEST_P(SimulLimpTeste, NadaExcluido) {
  Lote(1, -1, 1, kRescA, kPgtoA, {51});
  Simulacao(51, kRescA, kPgtoA);
  const std::string lotes = Lotes(), restantes = Restantes();

  TnResultado r = Limpar({{kParamLimpar, "1"}, {kParamLoteSimulLimp, "9"}});
  EXPECT_EQ(r.erro, "");
  EXPECT_EQ(r.pergunta, kPerguntaLimparComplementar);
  EXPECT_NE(r.mensagens.find(kMsgNenhumRegistroExcluido), std::string::npos) << r.mensagens;
  EXPECT_EQ(r.mensagens.find(kMsgExclusaoExecutada), std::string::npos) << r.mensagens;

  // A text that is no code list is refused before the question.
  for (const char* alias : {kParamLoteSimulLimp, kParamContratosSimulLimp, kParamSindicatosSimulLimp}) {
    r = Limpar({{kParamLimpar, "0"}, {kParamLoteSimulLimp, "1"}, {alias, "1 or 1=1"}});
    EXPECT_NE(r.erro.find("Intervalo inválido"), std::string::npos) << alias << ": " << r.erro;
    EXPECT_EQ(r.pergunta, "") << alias;
  }

  r = Limpar({{kParamLimpar, "0"}, {kParamLoteSimulLimp, "1"}}, "Não");
  EXPECT_EQ(r.erro, "");
  EXPECT_EQ(r.mensagens, "");

  r = Limpar({{kParamLimpar, "0"}});
  EXPECT_NE(r.erro, "");
  EXPECT_EQ(r.pergunta, "");

  EXPECT_EQ(Lotes(), lotes);
  EXPECT_EQ(Restantes(), restantes);
}

TEST_P(SimulLimpTeste, PerguntaDeCadaOpcao) {
  EXPECT_STREQ(TnRuvDPRescisaoColetivaSimulLimp::PerguntaConfirmacao(0), kPerguntaLimparNormal);
  EXPECT_STREQ(TnRuvDPRescisaoColetivaSimulLimp::PerguntaConfirmacao(1), kPerguntaLimparComplementar);
  EXPECT_STREQ(TnRuvDPRescisaoColetivaSimulLimp::PerguntaConfirmacao(2), kPerguntaLimparNormalEComplementar);
  EXPECT_STREQ(TnRuvDPRescisaoColetivaSimulLimp::PerguntaConfirmacao(-1), kPerguntaLimparOutra);
}

TAVIREL_NOS_DOIS_MOTORES(SimulLimpTeste);

}  // namespace
}  // namespace nRuvDPRescisaoColetivaSimulLimp_U_test
}  // namespace corvane
