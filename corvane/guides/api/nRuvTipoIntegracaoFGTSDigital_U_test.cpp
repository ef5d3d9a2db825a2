/*
 * Exercises the FGTS Digital strategy at two levels: plain tests for the functions that build a
 * row's observation, status, month value and error text, and fixture tests that drive whole
 * operations against a loopback service. Each fixture test puts rows in a client dataset and,
 * where the result is read back from the database, in LISTAGUIAAUTOMATIZADA as well. Replies are
 * scripted per route before the operation runs and are used up in request order, so the order of
 * the rows decides which row gets which reply. Afterwards the recorded requests show what was
 * asked, and the table or the folder shows what was kept.
 */
#include "nRuvTipoIntegracaoFGTSDigital_U.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "corvane/guides/api/nRuvServicosGuiaTeste_U.h"
#include "platform/framework/interface/nControleMensagem_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {
namespace nRuvTipoIntegracaoFGTSDigital_U_test {

using namespace fw;
using corvane::teste::TnLinhaGuiaTeste;
namespace {

// The id is a constant because the checks made with these items look only at the observation and
// the status.
TResponseStatusFGTSDigitalDados ItemFGTS(int status, const char* etapa, const char* descricao, std::string informacao) {
  TResponseStatusFGTSDigitalDados i;
  i.id = 7;
  i.status = status;
  i.descricaoEtapa = etapa;
  i.descricaoStatus = descricao;
  i.informacao = std::move(informacao);
  return i;
}

TEST(StatusFGTSDigital, ObservacaoEStatusDoItem) {
  struct Caso {
    TResponseStatusFGTSDigitalDados item;
    const char* observacao;
    TnStatusGuiaAutomatizada status;
  };
  // A part that is empty or a single space is left out together with its label, so status " " with
  // informacao "Pronta" gives "Etapa: Guia emitida - Mensagem: Pronta". Service status 1 maps to
  // sVerificar and 2 to sConcluido, while 0 and 3 both stay sProcessando, even with a step called
  // "Erro".
  const Caso casos[] = {
      {ItemFGTS(1, "Extrato", "Aguardando", ""), "Etapa: Extrato - Status: Aguardando",
       TnStatusGuiaAutomatizada::sVerificar},
      {ItemFGTS(2, "Guia emitida", " ", "Pronta"), "Etapa: Guia emitida - Mensagem: Pronta",
       TnStatusGuiaAutomatizada::sConcluido},
      {ItemFGTS(0, "Na fila", "", " "), "Etapa: Na fila", TnStatusGuiaAutomatizada::sProcessando},
      {ItemFGTS(3, "Erro", "Falhou", "x"), "Etapa: Erro - Status: Falhou - Mensagem: x",
       TnStatusGuiaAutomatizada::sProcessando},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(ObservacaoStatusFGTSDigital(c.item), c.observacao);
    // The observation is streamed so that a failing status names its case.
    EXPECT_EQ(StatusDoItemFGTSDigital(c.item), c.status) << c.observacao;
  }
  // The labels and short parts take 33 characters, so the text would reach 633 without the cut;
  // the limit covers the whole observation, not just the message.
  EXPECT_EQ(ContarCaracteresUTF8(ObservacaoStatusFGTSDigital(ItemFGTS(1, "E", "S", std::string(600, 'a')))), 500u);
}

TEST(StatusFGTSDigital, FgtsDoMesDoDesligamento) {
  TFichaFinanceira ficha;
  // The date is in ISO form while the entries carry "mm/yyyy", so 2026-02-10 has to be matched
  // with "02/2026".
  ficha.dataDesligamento = "2026-02-10";
  TFichasRemuneracao janeiro;
  janeiro.competencia = "01/2026";
  janeiro.fgtsAtualizado = 80;
  // January's 80 is the only entry at this point and still must not be used as a substitute for
  // February.
  ficha.fichasRemuneracao = {janeiro};
  EXPECT_EQ(FgtsDoMesDoDesligamento(ficha), 0.0);  // no entry of the month
  TFichasRemuneracao fevereiro;
  fevereiro.competencia = "02/2026";
  fevereiro.fgtsAtualizado = 42.5;
  ficha.fichasRemuneracao.push_back(fevereiro);
  EXPECT_EQ(FgtsDoMesDoDesligamento(ficha), 42.5);
}

TEST(StatusFGTSDigital, ErroDeLinha) {
  // The first argument is the company. It goes before the "<|>" marker, which is what lets a
  // raised error drop it and a listed one keep it.
  EXPECT_EQ(ErroLinhaFGTSDigital(1, "01/2026", kMsgTransmissaoAntigaFGTS),
            "1<|>Tipo Apuração: FGTS Digital - Mensal | Competência: 01/2026 | Mensagem: Transmissão antiga. Guia não "
            "pode ser encontrada!");
}

// The automations service played by the loopback server over rows of 2026
// written for the case (the demo's list has none then).
class FGTSDigitalServicoTeste : public fw::teste::TnTesteModulo {
 public:
  void SetUp() override {
    fw::teste::TnTesteModulo::SetUp();
    // When the base fixture skips the case, neither the service nor the dataset is created;
    // TearDown still works because resetting an empty pointer does nothing.
    if (IsSkipped()) return;
    s_ = std::make_unique<corvane::teste::TnServicosGuiaTeste>("fgtsdigital");
    ds_ = CriarDataSetListaGuia();
  }
  void TearDown() override {
    // The service goes before the base fixture is torn down, the reverse of the order in SetUp.
    s_.reset();
    fw::teste::TnTesteModulo::TearDown();
  }
  // The row in LISTAGUIAAUTOMATIZADA and in the dataset.
  void Linha(const TnLinhaGuiaTeste& l, bool gravar = true) {
    // With gravar false the row exists only in the dataset. Tests use this for a second equal row,
    // or when nothing is read back from the table.
    if (gravar) {
      // A competence that cannot be read makes value() throw here, so a mistyped row stops the
      // test instead of being seeded.
      std::map<std::string, TnValor> c{{"CODIGOEMPRESA", TnValor(std::int16_t{1})},
                                       {"COMPET", TnValor(TnData::LerMesAno(l.compet).value())},
                                       {"TIPOGUIA", TnValor(std::int16_t{1})},
                                       {"TIPOAPURACAO", TnValor(static_cast<std::int16_t>(l.apuracao))},
                                       {"STATUS", TnValor(static_cast<std::int16_t>(l.status))},
                                       {"ETAPAENVIO", TnValor(l.etapa)},
                                       {"TIPOENVIOAPI", TnValor(static_cast<std::int16_t>(l.tipoEnvioApi))},
                                       {"OBSERVACAO", TnValor(std::string(l.observacao))}};
      // An id of zero is left out of the insert, so the stored row has no value given for it.
      if (l.codigoApi) c["CODIGOAPI"] = TnValor(l.codigoApi);
      if (l.codigoApiConsulta) c["CODIGOAPICONSULTA"] = TnValor(l.codigoApiConsulta);
      // Only a termination row carries a contract, and it is stored with termination sequence 0.
      if (l.contrato) {
        c["CODIGOFUNCCONTR"] = TnValor(l.contrato);
        c["SEQRESCISAO"] = TnValor(0);
      }
      Semear("LISTAGUIAAUTOMATIZADA", c);
    }
    corvane::teste::AdicionarLinhaGuiaTeste(*ds_, l);
  }
  // The competence is passed as its first day, "2026-02-01" for 02/2026. The result joins columns
  // with "," and ends each row with ";", so two matching rows would show up as two groups.
  std::string Lista(const char* colunas, const char* compet) {
    return Linhas(std::string("SELECT ") + colunas + " FROM LISTAGUIAAUTOMATIZADA WHERE CODIGOEMPRESA = 1 AND COMPET = '" +
                  compet + "'");
  }
  TnIntegracaoGuia Fgts() {
    auto f = TnRuvTipoIntegracaoGuiaAutomatizada::New<TnRuvTipoIntegracaoFGTSDigital>();
    // The strategy holds a raw pointer to the dataset the fixture owns. Each call returns a new
    // strategy with no error list, so row errors of a download are raised unless the test sets
    // one.
    f->SetDataSet(ds_.get());
    return f;
  }
  std::unique_ptr<corvane::teste::TnServicosGuiaTeste> s_;
  std::unique_ptr<TnClientDataSet> ds_;
};

// A termination's two equal rows ask the statement once; a monthly row asks
// its guide; a reply accepted without an id is the row's error and leaves it
// scheduled.
TEST_P(FGTSDigitalServicoTeste, EnviaExtratoEGuiaUmaVezPorRescisao) {
  // Both rows are the same termination, and the second is in the dataset only. If it were sent
  // too, it would use up the reply meant for January and the ids checked below would shift.
  Linha({.compet = "02/2026", .apuracao = 43, .etapa = 1, .contrato = 9051});
  Linha({.compet = "02/2026", .apuracao = 43, .etapa = 1, .contrato = 9051}, false);
  Linha({.compet = "01/2026", .apuracao = 42});
  Linha({.compet = "03/2026", .apuracao = 42});
  s_->Roteiro("fila/inserir", R"({"sucesso":true,"dados":{"requisicaoid":700,"fila":[{"id":701}]},"mensagens":[]})");
  s_->Roteiro("fila/inserir", R"({"sucesso":true,"dados":{"requisicaoid":800,"fila":[{"id":801}]},"mensagens":[]})");
  // This reply passes as a success but has no "dados", so there is no id to store for the March
  // row.
  s_->Roteiro("fila/inserir", R"({"sucesso":true,"mensagens":[]})");
  Fgts()->EnviarRegistro();
  const auto pedidos = s_->PedidosDe("fila/inserir");
  // Four rows give three requests, because the repeated termination adds none.
  ASSERT_EQ(pedidos.size(), 3u);
  // Apuração 43 at step 1 asks for the statement, while the monthly row with apuração 42 goes
  // straight to the guide.
  EXPECT_NE(pedidos[0].corpo.find("fgtsExtrato"), std::string::npos);
  EXPECT_NE(pedidos[1].corpo.find("guiaParametrizada"), std::string::npos);
  EXPECT_EQ(pedidos[1].cabecalhos.at("authorization"), "Bearer tk-fila");
  // The request id 700 goes to CODIGOAPI and the queue item's id 701 to CODIGOAPICONSULTA. The row
  // ends at step 1 with the statement asked; the monthly row below ends at step 2.
  EXPECT_EQ(Lista("CODIGOAPI, CODIGOAPICONSULTA, TIPOENVIOAPI, STATUS, ETAPAENVIO", "2026-02-01"), "700,701,3,1,1;");
  EXPECT_EQ(Lista("CODIGOAPI, TIPOENVIOAPI, STATUS, ETAPAENVIO", "2026-01-01"), "800,3,1,2;");
  EXPECT_EQ(Lista("STATUS", "2026-03-01"), "0;");
  // Sending reports a row error in the run's message tree and carries on, unlike a download, which
  // uses the error list or raises.
  EXPECT_NE(ControleMensagem().EmTexto().find("1<|>Tipo Apuração: FGTS Digital - Mensal | Competência: 03/2026 | "
                                              "Mensagem: A API aceitou a requisição sem devolver o identificador"),
            std::string::npos)
      << ControleMensagem().EmTexto();
}

// Polled once per key, never with 0; a ready statement recalculates the
// termination (no entry of its month: 0 of the month) and sends the guide,
// with no status write for that row; the next row's statement, not ready,
// is written through the statement step and not sent again.
TEST_P(FGTSDigitalServicoTeste, ConsultaRecalculaRescisaoEGravaOsOutros) {
  Semear("RESCISAO", {{"CODIGOEMPRESA", TnValor(std::int16_t{1})},
                      {"CODIGOFUNCCONTR", TnValor(9051)},
                      {"DATARESC", TnValor(fw::teste::Data("10/02/2026"))}});
  // The 10.00 owed is there to be overwritten, which shows that the recalculation reaches this
  // table as well as RESCISAO.
  Semear("DEBITOFGTSFUNC", {{"CODIGOEMPRESA", TnValor(std::int16_t{1})},
                            {"CODIGOFUNCCONTR", TnValor(9051)},
                            {"DATALCTOCTR", TnValor(fw::teste::Data("01/02/2026"))},
                            {"TIPOFGTS", TnValor(std::int16_t{3})},
                            {"SEQ", TnValor(std::int16_t{0})},
                            {"VALORDEVIDO", TnValor(fw::teste::Dec("10.00"))}});
  Linha({.compet = "12/2025", .apuracao = 42, .status = 1});  // no key yet
  // Key 800 appears in two rows, so a single status request must serve both.
  Linha({.compet = "01/2026", .apuracao = 42, .status = 1, .codigoApi = 800, .tipoEnvioApi = 3});
  Linha({.compet = "01/2026", .apuracao = 42, .status = 1, .codigoApi = 800, .tipoEnvioApi = 3}, false);
  Linha({.compet = "02/2026", .apuracao = 43, .status = 1, .etapa = 1, .codigoApi = 700, .codigoApiConsulta = 701,
         .contrato = 9051, .tipoEnvioApi = 3});
  Linha({.compet = "03/2026", .apuracao = 43, .status = 1, .etapa = 1, .codigoApi = 710, .codigoApiConsulta = 711,
         .contrato = 9052, .tipoEnvioApi = 3});
  s_->Roteiro("fila/buscar-status",
              R"({"sucesso":true,"dados":[{"id":801,"status":2,"descricaoEtapa":"Guia emitida","descricaoStatus":)"
              R"("Concluído","informacao":" ","dadosAdicionais":"{\"retornoValorGuiaSite\":99.9}"}]})");
  // dadosAdicionais is a JSON text inside the JSON reply, hence the escaped quotes. The
  // termination is in February but the only entry is for 01/2026, so its 80 must not be counted.
  s_->Roteiro("fila/buscar-status",
              R"({"sucesso":true,"dados":[{"id":701,"status":2,"descricaoEtapa":"Extrato","dadosAdicionais":)"
              R"("{\"fichaFinanceira\":{\"resumoCalculo\":{\"saldoFgtsRescisorio\":1000.5,\"multaRescisoria\":400.2},)"
              R"(\"dataDesligamento\":\"2026-02-10\",\"fichasRemuneracao\":[{\"competencia\":\"01/2026\",)"
              R"(\"fgtsAtualizado\":80}]}}"}]})");
  // Each route has its own queue of replies, so this one is not taken by the status requests
  // scripted around it.
  s_->Roteiro("fila/inserir", R"({"sucesso":true,"dados":{"requisicaoid":900,"fila":[{"id":901}]}})");
  s_->Roteiro("fila/buscar-status",
              R"({"sucesso":true,"dados":[{"id":711,"status":1,"descricaoEtapa":"Extrato","descricaoStatus":)"
              R"("Aguardando"}]})");
  ds_->First();
  Fgts()->AtualizarStatus();
  const auto status = s_->PedidosDe("fila/buscar-status");
  ASSERT_EQ(status.size(), 3u);
  // This row has no CODIGOAPICONSULTA, so CODIGOAPI is sent. The next two rows have both, and 701
  // and 711 are sent instead of 700 and 710.
  EXPECT_EQ(status[0].corpo, R"({"requisicaoId":800,"sistema":1})");
  EXPECT_EQ(status[1].corpo, R"({"requisicaoId":701,"sistema":1})");
  EXPECT_EQ(status[2].corpo, R"({"requisicaoId":711,"sistema":1})");
  // Service status 2 is stored as 3, the blank informacao is left out of the observation, and the
  // value comes from retornoValorGuiaSite inside dadosAdicionais.
  EXPECT_EQ(Lista("STATUS, OBSERVACAO, VALORGUIA", "2026-01-01"), "3,Etapa: Guia emitida - Status: Concluído,99.90;");
  // The termination recalculated and its guide asked.
  EXPECT_EQ(Linhas("SELECT SALDOFGTS, VALORMULTA FROM RESCISAO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 9051"),
            "1000.50,400.20;");
  // The 10.00 seeded gives way to the reply's saldoFgtsRescisorio of 1000.5.
  EXPECT_EQ(Linhas("SELECT VALORDEVIDO FROM DEBITOFGTSFUNC WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 9051"),
            "1000.50;");
  const auto envios = s_->PedidosDe("fila/inserir");
  ASSERT_EQ(envios.size(), 1u);
  EXPECT_NE(envios[0].corpo.find("guiaParametrizada"), std::string::npos);
  // The guide's request id replaces the statement's, 700 becoming 900, and the step moves from 1
  // to 2, so later polls follow the guide.
  EXPECT_EQ(Lista("CODIGOAPI, STATUS, ETAPAENVIO", "2026-02-01"), "900,1,2;");
  // Service status 1 is stored as 2, and the step stays at 1 because the statement is not ready
  // and no guide has been asked.
  EXPECT_EQ(Lista("STATUS, OBSERVACAO, ETAPAENVIO", "2026-03-01"), "2,Etapa: Extrato - Status: Aguardando,1;");

  // A reply without the word raises it whole, the poll's own way.
  s_->Roteiro("fila/buscar-status", "<html>502</html>");
  ds_->First();
  // The prefix here is "Erro da Api: ", not the shared default "Erro da API: "; the comparison is
  // exact, so the two are not interchangeable.
  EXPECT_EQ(Erro([&] { Fgts()->AtualizarStatus(); }), "Erro da Api: <html>502</html>");
}

// A termination whose recalculation fails stops the poll with the reason.
TEST_P(FGTSDigitalServicoTeste, FalhaDoRecalculoDaRescisao) {
  // No RESCISAO row is seeded for contract 9059 in this test, and the reply below has no
  // resumoCalculo.
  Linha({.compet = "02/2026", .apuracao = 43, .status = 1, .etapa = 1, .codigoApi = 700, .codigoApiConsulta = 701,
         .contrato = 9059, .tipoEnvioApi = 3});
  s_->Roteiro("fila/buscar-status",
              R"({"sucesso":true,"dados":[{"id":701,"status":2,"dadosAdicionais":"{\"fichaFinanceira\":)"
              R"({\"dataDesligamento\":\"2026-02-10\"}}"}]})");
  ds_->First();
  // rfind from position 0 tests for a prefix only, leaving the reason that follows free to vary.
  EXPECT_EQ(Erro([&] { Fgts()->AtualizarStatus(); }).rfind(kMsgErroAtualizarRescisaoFGTS, 0), 0u);
  // The guide must not be asked for a termination whose values were not updated.
  EXPECT_TRUE(s_->PedidosDe("fila/inserir").empty());
}

// Each document at its name under the company's folder, replaced when
// there; a row without its ids errs without asking; no documents, nothing.
TEST_P(FGTSDigitalServicoTeste, BaixaOsDocumentosDaFila) {
  // The three rows cover the outcomes of a download: no CODIGOAPICONSULTA, a document returned,
  // and an empty document list.
  Linha({.compet = "01/2026", .apuracao = 42, .status = 3, .codigoApi = 800}, false);
  Linha({.compet = "02/2026", .apuracao = 42, .status = 3, .codigoApi = 810, .codigoApiConsulta = 811}, false);
  Linha({.compet = "03/2026", .apuracao = 42, .status = 3, .codigoApi = 820, .codigoApiConsulta = 821}, false);
  const std::filesystem::path raiz = s_->a.pasta + "/guias";
  // The whole download runs twice with different contents, so the second pass finds the first
  // pass's file already in place.
  for (const char* conteudo : {"JVBERi0xLjQ=", "JVBERi0xLjU="}) {
    s_->Roteiro("Documento/buscar-documentos",
                std::string(R"({"sucesso":true,"dados":[{"filaId":811,"dadosAdicionais":)") +
                    R"("{\"dataVencimento\":\"2026-03-20T00:00:00\"}","arquivo":")" + conteudo + R"("}]})");
    s_->Roteiro("Documento/buscar-documentos", R"({"sucesso":true,"dados":[]})");
    std::vector<std::string> erros;
    // The temporary strategy lives until the end of the full expression, which is long enough for
    // the chained calls.
    Fgts()->SetarListaErros(&erros).BaixarGuia(raiz.string());
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_EQ(erros[0], ErroLinhaFGTSDigital(1, "01/2026", kMsgTransmissaoAntigaFGTS));
  }
  // Two passes over the two rows that have both ids make four requests; the row without its queue
  // id makes none.
  EXPECT_EQ(s_->PedidosDe("Documento/buscar-documentos").size(), 4u);
  EXPECT_EQ(s_->PedidosDe("Documento/buscar-documentos")[0].corpo,
            R"({"sistema":1,"tipoDocumentoKivEnum":5,"requisicaoId":810,"filaId":811,"referencia":""})");
  // The name is built from the queue id and the due date, 2026-03-20 becoming 20-03-2026, under
  // the company's folder.
  std::ifstream pdf(raiz / "Empresa_1" / "FGTS_Fila_811_Vencimento_20-03-2026.pdf", std::ios::binary);
  std::stringstream lido;
  lido << pdf.rdbuf();
  EXPECT_EQ(lido.str(), "%PDF-1.5");
  // A single entry shows that the second pass replaced the file instead of adding another, and
  // that the empty list wrote nothing.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(raiz / "Empresa_1"), {}), 1);

  // An empty document fails the row; without a list the part after the
  // marker is raised.
  ds_->First();
  // The row without its ids is removed first; with no error list, its error would be raised before
  // the February row is reached.
  ds_->Delete();
  // A document whose content is only a space counts as not found.
  s_->Roteiro("Documento/buscar-documentos", R"({"sucesso":true,"dados":[{"filaId":5,"arquivo":" "}]})");
  EXPECT_EQ(Erro([&] { Fgts()->SetarListaErros(nullptr).BaixarGuia(raiz.string()); }),
            "Tipo Apuração: FGTS Digital - Mensal | Competência: 02/2026 | Mensagem: Guia não encontrada!");
}

// The portal data sent again puts the row back in Processando, its
// observation cleared.
TEST_P(FGTSDigitalServicoTeste, AtualizaDadosDoPortal) {
  Linha({.compet = "01/2026", .apuracao = 42, .status = 2, .codigoApi = 800, .tipoEnvioApi = 3,
         .observacao = "Enviando para o Kiv"});
  s_->Roteiro("kiv/alterar-dados-kiv", R"({"sucesso":true,"dados":null})");
  Fgts()->AtualizarDadosKiv();
  const auto pedidos = s_->PedidosDe("kiv/alterar-dados-kiv");
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0].metodo, "PUT");
  // Only the start of the body is compared, up to the empty "dados"; what follows it is not fixed
  // by this test.
  EXPECT_EQ(pedidos[0].corpo.rfind(R"({"requisicaoId":800,"sistema":1,"loginEcac":null,"dados":"",)", 0), 0u);
  // COALESCE makes a null and an empty observation read the same, so either counts as cleared.
  EXPECT_EQ(Lista("STATUS, COALESCE(OBSERVACAO, ''), VALORGUIA", "2026-01-01"), "1,,0.00;");
}

// Cases written with TEST_P run only when their suite is instantiated, so this line has to stay
// with the fixture.
TAVIREL_NOS_DOIS_MOTORES(FGTSDigitalServicoTeste);

}  // namespace
}  // namespace nRuvTipoIntegracaoFGTSDigital_U_test
}  // namespace corvane
