#include "nRuvDMeSocialTransacaoProcessada_U.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "nTesteListaTransacao_U.h"
#include "platform/bookkeeping/nCompactacaoXML_U.h"
#include "platform/bookkeeping/testsupport/nTransacaoTeste_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/interface/nInterlocutor_U.h"
#include "platform/framework/modules/nAcoesModulo_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/report/nRuvGerenciadorSelecionador_U.h"
#include "nDemoDemonstrativoReinf_U.h"

namespace ostrel {
namespace nRuvDMeSocialTransacaoProcessada_U_test {
namespace {

class ProcessadaListaTeste : public TnTesteListaTransacao {
 protected:
  void SetUp() override {
    TnTesteListaTransacao::SetUp();
    if (IsSkipped()) return;
    // The demo's EFD-Reinf statements of 03/2025 are not these cases'.
    RemoverDemonstrativoReinfDemonstracao(Conexao());
  }
};

// Each list holds its bookkeeping's rows of its status: processed events
// without the lots, events in 14 (lots too) and in 13.
TEST_P(ProcessadaListaTeste, CadaListaLeSeuStatusESuaEscrituracao) {
  const auto processada = [](int op, int st) { return op != 6 && st == 8; };
  const auto erro = [](int, int st) { return st == 14; };
  const auto excluida = [](int, int st) { return st == 13; };
  ConferirQuemLista({7, 8, 9, 13, 14, 15}, {
                                               {"TnRuvDMeSocialTransacaoProcessada", 1, processada},
                                               {"TnRuvDMEFDReinfTransacaoProcessada", 2, processada},
                                               {"TnRuvDMDomesticoMeiTransacaoProcessada", 3, processada},
                                               {"TnRuvDMeSocialTransacaoErroDesconhecidoServidor", 1, erro},
                                               {"TnRuvDMEFDReinfTransacaoErroDesconhecidoServidor", 2, erro},
                                               {"TnRuvDMeSocialTransacaoExcluidaNaoProc", 1, excluida},
                                               {"TnRuvDMEFDReinfTransacaoExcluidaNaoProc", 2, excluida},
                                               {"TnRuvDMDomesticoMeiTransacaoExcluidaNaoProc", 3, excluida},
                                           });
  TnRuvDMTransacaoLista& domestico = Lista("TnRuvDMDomesticoMeiTransacaoProcessada");
  EXPECT_EQ(dynamic_cast<IDMTransacao&>(domestico).PegarEscrituracao(), 3);
  EXPECT_NE(Lista("TnRuvDMeSocialTransacaoProcessada").nClientDataSet().FindField("RECIBO"), nullptr);
  EXPECT_EQ(Lista("TnRuvDMeSocialTransacaoErroDesconhecidoServidor").nClientDataSet().FindField("RECIBO"), nullptr);
}

// The demonstration company: its processed S-1000 listed, its lots not; its
// events in 13 and 14 in their lists.
TEST_P(ProcessadaListaTeste, ListasDaEmpresaDemonstracao) {
  const std::string processadas = Linhas(
      "SELECT CODIGOESOCIALTRANSACAO FROM ESOCIALTRANSACAO WHERE "
      "ESCRITURACAO = 1 AND STATUS = 8 AND OPERACAO <> 6 "
      "ORDER BY CODIGOEMPRESA, CODIGOESOCIALTRANSACAO");
  std::string listadas;
  for (std::int64_t c : Codigos(Lista("TnRuvDMeSocialTransacaoProcessada"))) listadas += std::to_string(c) + ";";
  EXPECT_EQ(listadas, processadas);
  for (const auto& [classe, status] : {std::pair{"TnRuvDMeSocialTransacaoErroDesconhecidoServidor", 14},
                                       std::pair{"TnRuvDMeSocialTransacaoExcluidaNaoProc", 13}}) {
    SCOPED_TRACE(classe);
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM ESOCIALTRANSACAO WHERE ESCRITURACAO "
                     "= 1 AND STATUS = " +
                     std::to_string(status)),
              std::to_string(Lista(classe).nClientDataSet().RecordCount()) + ";");
  }
}

struct TnTelaEsperada {
  const char* classe;
  std::vector<std::string> desktop;
  std::vector<std::string> formulario;  // cloud
  std::vector<std::string> barraCloud;
  bool selecionador;
};

// The buttons on the desktop and in cloud mode: the processed lists'
// exclusion, rectification and extractions (none for domestic/MEI, whose
// grid is wholly read only), the server-error list's same screen in either
// front end, the deleted list's rescheduling.
TEST_P(ProcessadaListaTeste, BotoesEAcoesPorFrente) {
  const std::vector<std::string> processada = {"GerarExclusaoEvento", "GerarRetificacaoEvento", "ExtrairXMLRetorno",
                                               "ExtrairXMLEnvio"};
  const std::vector<std::string> formProcessada = {"GerarRetificacaoEventoCloud", "GerarExclusaoEventoCloud",
                                                   "ExtrairXMLRetornoCloud", "ExtrairXMLEnvioCloud"};
  const std::vector<std::string> erro = {"ExtrairXMLRetorno", "ExtrairXMLEnvio", "Reagendar"};
  const TnTelaEsperada casos[] = {
      {"TnRuvDMeSocialTransacaoProcessada", processada, formProcessada, {}, true},
      {"TnRuvDMEFDReinfTransacaoProcessada", processada, formProcessada, formProcessada, true},
      {"TnRuvDMDomesticoMeiTransacaoProcessada", {}, formProcessada, {}, false},
      {"TnRuvDMeSocialTransacaoErroDesconhecidoServidor", erro, {}, erro, true},
      {"TnRuvDMEFDReinfTransacaoErroDesconhecidoServidor", erro, {}, erro, true},
      {"TnRuvDMeSocialTransacaoExcluidaNaoProc", {"Reagendar"}, {"ReagendarCloud"}, {}, true},
      {"TnRuvDMEFDReinfTransacaoExcluidaNaoProc", {"Reagendar"}, {"ReagendarCloud"}, {"ReagendarCloud"}, true},
  };
  for (const TnTelaEsperada& c : casos) {
    SCOPED_TRACE(c.classe);
    TnRuvDMTransacaoLista& dm = Lista(c.classe);
    EXPECT_EQ(dm.BotoesBarra(), c.desktop);
    EXPECT_EQ(dm.Selecionador() != nullptr, c.selecionador);
    const bool reinf = dm.PegarEscrituracao() == 2;
    const bool erroServidor = std::string(c.classe).find("Erro") != std::string::npos;
    EXPECT_EQ(dm.ClasseConsulta(), reinf && !erroServidor ? "nRuvDCEFDReinfTransacao" : "nRuvDCeSocialTransacao");
    Fechar(c.classe);
  }
  const fw::TnAction* exclusao =
      Lista("TnRuvDMeSocialTransacaoProcessada").ActionsDataSet().FindAction("actGerarExclusaoEvento");
  ASSERT_NE(exclusao, nullptr);
  EXPECT_EQ(exclusao->Caption(), "Gerar Exclusão do Evento");
  EXPECT_EQ(exclusao->ImageIndex(), 9);
  EXPECT_EQ(exclusao->ShortCut(), "Ctrl+R");
  Fechar("TnRuvDMeSocialTransacaoProcessada");
  TnRuvDMTransacaoLista& domestico = Lista("TnRuvDMDomesticoMeiTransacaoProcessada");
  EXPECT_TRUE(domestico.TemDefinicao("SELECIONADO") ? domestico.GetDefinicao("SELECIONADO").ReadOnly()
                                                    : domestico.nClientDataSet().FieldByName("SELECIONADO").ReadOnly);
  Fechar("TnRuvDMDomesticoMeiTransacaoProcessada");
  Nuvem();
  for (const TnTelaEsperada& c : casos) {
    SCOPED_TRACE(std::string(c.classe) + " (nuvem)");
    TnRuvDMTransacaoLista& dm = Lista(c.classe);
    EXPECT_EQ(dm.AcoesFormulario(), c.formulario);
    EXPECT_EQ(dm.BotoesBarra(), c.barraCloud);
  }
}

// The server-error list reschedules an event but leaves a lot row as it is,
// asking nothing.
TEST_P(ProcessadaListaTeste, ErroServidorReagendaEventoENaoLote) {
  const std::int64_t lote = Semeada(1, 6, 14, "S-1000");
  const std::int64_t evento = Semeada(1, 1, 14, "S-1010");
  TnRuvDMTransacaoLista& dm = Lista("TnRuvDMeSocialTransacaoErroDesconhecidoServidor");
  const auto Posicionar = [&](std::int64_t codigo) {
    const std::vector<std::int64_t> codigos = Codigos(dm);
    const auto pos = std::find(codigos.begin(), codigos.end(), codigo);
    ASSERT_NE(pos, codigos.end());
    dm.nClientDataSet().SetRecNo(static_cast<int>(pos - codigos.begin()) + 1);
  };
  Posicionar(lote);
  auto& mudo = Responder({});
  fw::ExecutarAcaoModulo(dm, "Reagendar");
  EXPECT_TRUE(mudo.Perguntas().empty());
  EXPECT_EQ(Linhas("SELECT STATUS FROM ESOCIALTRANSACAO WHERE "
                   "CODIGOESOCIALTRANSACAO = " +
                   std::to_string(lote)),
            "14;");

  Posicionar(evento);
  auto& roteiro = Responder({"Sim"});
  fw::ExecutarAcaoModulo(dm, "Reagendar");
  ASSERT_EQ(roteiro.Perguntas().size(), 1u);
  EXPECT_EQ(roteiro.Perguntas()[0].texto, "Confirma o reagendamento da(s) transação(ões)?");
  EXPECT_NE(Linhas("SELECT STATUS FROM ESOCIALTRANSACAO WHERE "
                   "CODIGOESOCIALTRANSACAO = " +
                   std::to_string(evento)),
            "14;");
  EXPECT_FALSE(Listada(dm, evento));
}

// The EFD-Reinf exclusion asks about the current row's event; "Não" leaves
// everything as it was.
TEST_P(ProcessadaListaTeste, ExclusaoReinfPerguntaPeloEventoDaLinha) {
  const std::int64_t codigo = Semeada(2, 1, 8, "R-2010");
  TnRuvDMTransacaoLista& dm = Lista("TnRuvDMEFDReinfTransacaoProcessada");
  ASSERT_TRUE(Listada(dm, codigo));
  auto& roteiro = Responder({"Não"});
  fw::ExecutarAcaoModulo(dm, "GerarExclusaoEvento");
  ASSERT_EQ(roteiro.Perguntas().size(), 1u);
  EXPECT_EQ(roteiro.Perguntas()[0].texto, "Confirma a exclusão do evento R-2010 selecionado da base?");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM ESOCIALTRANSACAO WHERE ESCRITURACAO = 2"), "1;");
  EXPECT_TRUE(Listada(dm, codigo));
}

// "Sim" records the R-9000 of the current row's processed periodic event
// and the list reads its rows again; a refusal (no receipt) is the
// exclusion's message and records nothing.
TEST_P(ProcessadaListaTeste, ExclusaoReinfConfirmadaGravaOR9000) {
  bookkeeping::teste::InserirTransacao(Conexao(), 1, 810001, "R-4010", 8, "12345-01-4010-2404-12345");
  Conexao().Executar("INSERT INTO ESOCIALDADOSR4010 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOESTAB, "
                     "COMPETENCIA, INSCRFEDERAL) VALUES (1, 810001, 1, :C, '12345678909')",
                     {{"C", fw::TnData::DeAnoMesDia(2024, 4, 1)}});
  bookkeeping::teste::InserirTransacao(Conexao(), 1, 810002, "R-4020", 8);
  TnRuvDMTransacaoLista& dm = Lista("TnRuvDMEFDReinfTransacaoProcessada");
  const auto R9000 = [&] { return Linhas("SELECT COUNT(*) FROM ESOCIALTRANSACAO WHERE EVENTO = 'R-9000'"); };
  const std::string antes = R9000();

  ASSERT_TRUE(dm.nClientDataSet().Locate("CODIGOESOCIALTRANSACAO", {fw::TnValor(std::int64_t{810002})}));
  Responder({"Sim"});
  EXPECT_NE(Erro([&] { fw::ExecutarAcaoModulo(dm, "GerarExclusaoEvento"); }), "");
  EXPECT_EQ(R9000(), antes);

  ASSERT_TRUE(dm.nClientDataSet().Locate("CODIGOESOCIALTRANSACAO", {fw::TnValor(std::int64_t{810001})}));
  auto& roteiro = Responder({"Sim"});
  EXPECT_EQ(Erro([&] { fw::ExecutarAcaoModulo(dm, "GerarExclusaoEvento"); }), "");
  ASSERT_EQ(roteiro.Perguntas().size(), 1u);
  EXPECT_EQ(roteiro.Perguntas()[0].texto, "Confirma a exclusão do evento R-4010 selecionado da base?");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM ESOCIALTRANSACAO WHERE EVENTO = 'R-9000' AND ESCRITURACAO = 2 AND STATUS = 0"),
            "1;");
}

// "Sim" on the warning list hands the current row to the S-3000
// preparation: one S-3000 scheduled for the processed S-2230; a table event
// is refused with the package's reason and nothing is recorded.
TEST_P(ProcessadaListaTeste, AdvertenciaConfirmadaPreparaOS3000) {
  bookkeeping::teste::InserirTransacao(Conexao(), 1, 810011, "S-2230", 15, "1.1.0000000000000000002");
  bookkeeping::GravarXMLTransacao(Conexao(), 1, 810011,
                         "<eSocial><evtAfastTemp><ideVinculo><cpfTrab>12345678909</cpfTrab></ideVinculo>"
                         "</evtAfastTemp></eSocial>");
  bookkeeping::teste::InserirTransacao(Conexao(), 1, 810012, "S-1010", 15, "1.1.0000000000000000003");
  TnRuvDMTransacaoLista& dm = Lista("TnRuvDMeSocialTransacaoProcessadaComAdvert");
  const auto S3000 = [&] { return Linhas("SELECT COUNT(*) FROM ESOCIALTRANSACAO WHERE EVENTO = 'S-3000'"); };
  const std::string antes = S3000();

  ASSERT_TRUE(dm.nClientDataSet().Locate("CODIGOESOCIALTRANSACAO", {fw::TnValor(std::int64_t{810012})}));
  Responder({"Sim"});
  EXPECT_NE(Erro([&] { fw::ExecutarAcaoModulo(dm, "GerarExclusaoEvento"); }).find("evento de tabela"), std::string::npos);
  EXPECT_EQ(S3000(), antes);

  ASSERT_TRUE(dm.nClientDataSet().Locate("CODIGOESOCIALTRANSACAO", {fw::TnValor(std::int64_t{810011})}));
  auto& roteiro = Responder({"Sim"});
  EXPECT_EQ(Erro([&] { fw::ExecutarAcaoModulo(dm, "GerarExclusaoEvento"); }), "");
  ASSERT_EQ(roteiro.Perguntas().size(), 1u);
  EXPECT_EQ(roteiro.Perguntas()[0].texto, "Confirma a exclusão do evento S-2230 da base do eSocial?");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM ESOCIALTRANSACAO WHERE EVENTO = 'S-3000' AND STATUS = 0"), "1;");
}

// The warning list's exclusion asks about what it excludes: the current
// row's event when none is ticked, else the ticked rows' count and events;
// "Não" leaves all as it was. Its buttons are the same in either front end.
TEST_P(ProcessadaListaTeste, AdvertenciaPerguntaPeloQueExclui) {
  const std::int64_t primeiro = Semeada(1, 1, 15, "S-1010");
  Semeada(1, 1, 15, "S-1020");
  const std::int64_t terceiro = Semeada(1, 1, 15, "S-1010");
  TnRuvDMTransacaoLista& dm = Lista("TnRuvDMeSocialTransacaoProcessadaComAdvert");
  const std::vector<std::int64_t> codigos = Codigos(dm);
  const auto Linha = [&](std::int64_t codigo) {
    return static_cast<int>(std::find(codigos.begin(), codigos.end(), codigo) - codigos.begin());
  };
  ASSERT_LT(Linha(terceiro), static_cast<int>(codigos.size()));
  EXPECT_EQ(dm.BotoesBarra(), (std::vector<std::string>{"GerarExclusaoEvento", "GerarRetificacaoEvento",
                                                        "ExtrairXMLRetorno", "ExtrairXMLEnvio"}));
  const std::string antes = Linhas("SELECT CODIGOESOCIALTRANSACAO, STATUS FROM ESOCIALTRANSACAO ORDER BY 1");

  dm.nClientDataSet().SetRecNo(Linha(primeiro) + 1);
  auto& semMarca = Responder({"Não"});
  fw::ExecutarAcaoModulo(dm, "GerarExclusaoEvento");
  ASSERT_EQ(semMarca.Perguntas().size(), 1u);
  EXPECT_EQ(semMarca.Perguntas()[0].texto, "Confirma a exclusão do evento S-1010 da base do eSocial?");

  dm.Selecionador()->Marcar(Linha(primeiro), true);
  dm.Selecionador()->Marcar(Linha(terceiro), true);
  auto& comMarca = Responder({"Não"});
  fw::ExecutarAcaoModulo(dm, "GerarExclusaoEvento");
  ASSERT_EQ(comMarca.Perguntas().size(), 1u);
  EXPECT_EQ(comMarca.Perguntas()[0].texto,
            "Confirma a exclusão do(s) 2 evento(s) marcado(s) (S-1010) da base do eSocial?");
  EXPECT_EQ(Linhas("SELECT CODIGOESOCIALTRANSACAO, STATUS FROM ESOCIALTRANSACAO ORDER BY 1"), antes);
  Fechar("TnRuvDMeSocialTransacaoProcessadaComAdvert");
  Nuvem();
  EXPECT_EQ(Lista("TnRuvDMeSocialTransacaoProcessadaComAdvert").BotoesBarra().size(), 4u);
}

// The menu facts: "01 Cadastros"; the server-error lists in the menu at
// 132, the others at 131 or 150 with no entry; the EFD-Reinf processed and
// deleted lists checked against the processed EFD-Reinf list's right.
TEST_P(ProcessadaListaTeste, FatosDasClasses) {
  using D = fw::TnDireitoClasse;
  ConferirFatosEMenu(
      {TnFatosLista{{"TnRuvDMeSocialTransacaoProcessada", "01 Cadastros", "Transações Processadas - eSocial", 131,
                     D::Proprio, 1, "CODIGOEMPRESA;CODIGOESOCIALTRANSACAO"},
                    false},
       TnFatosLista{{"TnRuvDMDomesticoMeiTransacaoProcessada", "01 Cadastros", "Transações Processadas - Domestico/Mei",
                     131, D::Proprio},
                    false},
       TnFatosLista{{"TnRuvDMeSocialTransacaoProcessadaComAdvert", "01 Cadastros", "Transações Processadas com advert",
                     132, D::Proprio},
                    false},
       TnFatosLista{{"TnRuvDMeSocialTransacaoErroDesconhecidoServidor", "01 Cadastros",
                     "Transações Erro Desconhecido Servidor", 132, D::Proprio},
                    true},
       TnFatosLista{{"TnRuvDMEFDReinfTransacaoErroDesconhecidoServidor", "01 Cadastros",
                     "Lotes em Erro Desconhecido Servidor", 132, D::Proprio},
                    true},
       TnFatosLista{{"TnRuvDMeSocialTransacaoExcluidaNaoProc", "01 Cadastros", "Excluídas não Processadas - eSocial",
                     150, D::Proprio},
                    false},
       TnFatosLista{{"TnRuvDMDomesticoMeiTransacaoExcluidaNaoProc", "01 Cadastros",
                     "Excluídas não Processadas - Doméstico/Mei", 150, D::Proprio},
                    false}});
  for (const char* classe : {"TnRuvDMEFDReinfTransacaoProcessada", "TnRuvDMEFDReinfTransacaoExcluidaNaoProc"}) {
    ConferirDireitoDasProcessadasReinf(classe);
    EXPECT_FALSE(fw::nFindClass(classe)->Fatos()->criarMenu);
  }
}

TAVIREL_NOS_DOIS_MOTORES(ProcessadaListaTeste);

}  // namespace
}  // namespace nRuvDMeSocialTransacaoProcessada_U_test
}  // namespace ostrel
