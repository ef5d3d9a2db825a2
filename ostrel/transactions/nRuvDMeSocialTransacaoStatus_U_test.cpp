#include "nRuvDMeSocialTransacaoStatus_U.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "nRuvControleNavegadocaoDomesticoMei_U.h"
#include "nRuvDMeSocialTransacao_U.h"
#include "platform/bookkeeping/nCompactacaoXML_U.h"
#include "platform/bookkeeping/nEscrituracaoPorEmpresa_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/interface/nArquivosOferecidos_U.h"
#include "platform/framework/interface/nInterlocutor_U.h"
#include "platform/framework/interface/nPerguntaDigitada_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nAcoesModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/testsupport/nClasseSubstituta_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/report/nRuvGerenciadorSelecionador_U.h"

namespace ostrel {
namespace nRuvDMeSocialTransacaoStatus_U_test {

using namespace fw::teste;

namespace {

using fw::teste::kEmpresaDemo;

class TransacaoListaTeste : public fw::teste::TnTesteModulo {
 protected:
  TnRuvDMTransacaoLista& Lista(const std::string& classe) { return Abrir<TnRuvDMTransacaoLista>(classe); }

  // "EVENTO:STATUS;" of every row listed.
  static std::string Listadas(const TnRuvDMTransacaoLista& dm) {
    std::string s;
    const fw::TnClientDataSet& ds = dm.nClientDataSet();
    for (int i = 0; i < ds.RecordCount(); ++i)
      s += ds.Valor(i, ds.FieldByName("EVENTO").Indice()).ComoString() + ":" +
           ds.Valor(i, ds.FieldByName("STATUS").Indice()).ComoString() + ";";
    return s;
  }
  static int LinhaDe(const TnRuvDMTransacaoLista& dm, const std::string& evento) {
    const fw::TnClientDataSet& ds = dm.nClientDataSet();
    for (int i = 0; i < ds.RecordCount(); ++i)
      if (ds.Valor(i, ds.FieldByName("EVENTO").Indice()).ComoString() == evento) return i;
    return -1;
  }
  std::int64_t Semeada(int escrituracao, int status, const char* evento, int empresa = kEmpresaDemo) {
    const std::int64_t codigo = 900000 + static_cast<std::int64_t>(++semeadas_);
    Semear("ESOCIALTRANSACAO", {{"CODIGOEMPRESA", fw::TnValor(empresa)},
                                {"CODIGOESOCIALTRANSACAO", fw::TnValor(codigo)},
                                {"ESCRITURACAO", fw::TnValor(escrituracao)},
                                {"STATUS", fw::TnValor(status)},
                                {"EVENTO", fw::TnValor(std::string(evento))},
                                {"OPERACAO", fw::TnValor(1)}});
    return codigo;
  }
  void Nuvem() { fw::ModosHost(Contexto()).cloud = true; }

 private:
  int semeadas_ = 0;
};

// Every list reads its own bookkeeping and status only, unticked, on both
// engines: a row of each bookkeeping in each status is seeded, and each list
// holds exactly the rows of its pair.
TEST_P(TransacaoListaTeste, CadaListaLeSuaEscrituracaoESeuStatus) {
  struct Caso {
    const char* classe;
    int escrituracao;
    const char* status;
  };
  const Caso casos[] = {
      {"TnRuvDMeSocialTransacao", 1, "0"},
      {"TnRuvDMEFDReinfTransacao", 2, "0"},
      {"TnRuvDMDomesticoMeiTransacao", 3, "0"},
      {"TnRuvDMeSocialTransacaoSobDem", 1, "1"},
      {"TnRuvDMEFDReinfTransacaoSobDem", 2, "1"},
      {"TnRuvDMeSocialTransacaoReagendada", 1, "2"},
      {"TnRuvDMEFDReinfTransacaoReagendada", 2, "2"},
      {"TnRuvDMeSocialTransacaoRej", 1, "3, 18"},
      {"TnRuvDMEFDReinfTransacaoRej", 2, "3, 18"},
      {"TnRuvDMDomesticoMeiTransacaoRej", 3, "3, 18"},
      {"TnRuvDMeSocialTransacaoVal", 1, "4"},
      {"TnRuvDMEFDReinfTransacaoVal", 2, "4"},
      {"TnRuvDMeSocialTransacaoSubst", 1, "5"},
      {"TnRuvDMEFDReinfTransacaoSubst", 2, "5"},
      {"TnRuvDMeSocialTransacaoPendente", 1, "6"},
      {"TnRuvDMEFDReinfTransacaoPendente", 2, "6"},
      {"TnRuvDMeSocialTransacaoEnv", 1, "7"},
      {"TnRuvDMEFDReinfTransacaoEnv", 2, "7"},
      {"TnRuvDMeSocialTransacaoExcluida", 1, "9"},
      {"TnRuvDMEFDReinfTransacaoExcluida", 2, "9"},
      {"TnRuvDMeSocialTransacaoRejDupl", 1, "10"},
      {"TnRuvDMEFDReinfTransacaoRejDupl", 2, "10"},
      {"TnRuvDMeSocialTransacaoRejIntervencao", 1, "11"},
      {"TnRuvDMEFDReinfTransacaoRejIntervencao", 2, "11"},
  };
  for (int escrituracao : {1, 2, 3})
    for (int status : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 18}) Semeada(escrituracao, status, "S-9999");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.classe);
    TnRuvDMTransacaoLista& dm = Lista(c.classe);
    EXPECT_EQ(dm.PegarEscrituracao(), c.escrituracao);
    const std::string esperado =
        Linhas("SELECT COUNT(*) FROM ESOCIALTRANSACAO WHERE ESCRITURACAO = " + std::to_string(c.escrituracao) +
               " AND STATUS IN (" + c.status + ")");
    EXPECT_EQ(std::to_string(dm.nClientDataSet().RecordCount()) + ";", esperado);
    const fw::TnClientDataSet& ds = dm.nClientDataSet();
    for (int i = 0; i < ds.RecordCount(); ++i)
      EXPECT_EQ(ds.Valor(i, ds.FieldByName("SELECIONADO").Indice()).ComoInteger(), 0);
    EXPECT_EQ(dm.ChavePrimaria(), "CODIGOEMPRESA;CODIGOESOCIALTRANSACAO");
  }
}

// The demo company: the rejected list shows its rejected S-1005 and none of
// its processed events; the EFD-Reinf form shows none of them; a
// domestic/MEI row shows only in the domestic/MEI list.
TEST_P(TransacaoListaTeste, ListasDaEmpresaDemonstracao) {
  const std::string rejeitadas = Listadas(Lista("TnRuvDMeSocialTransacaoRej"));
  EXPECT_NE(rejeitadas.find("S-1005:3;"), std::string::npos) << rejeitadas;
  EXPECT_EQ(rejeitadas.find(":8;"), std::string::npos) << rejeitadas;
  EXPECT_EQ(Listadas(Lista("TnRuvDMEFDReinfTransacaoRej")), "");
  EXPECT_NE(Listadas(Lista("TnRuvDMeSocialTransacao")).find("S-1000:0;"), std::string::npos);
  EXPECT_NE(Listadas(Lista("TnRuvDMeSocialTransacaoSobDem")).find("S-1005:1;"), std::string::npos);
  EXPECT_NE(Listadas(Lista("TnRuvDMeSocialTransacaoPendente")).find("S-1005:6;"), std::string::npos);

  Semeada(3, 0, "S-9998");
  EXPECT_EQ(LinhaDe(Lista("TnRuvDMeSocialTransacao"), "S-9998"), -1);
  EXPECT_GE(LinhaDe(Lista("TnRuvDMDomesticoMeiTransacao"), "S-9998"), 0);
}

// Per company: the list asks for a company and hides its column; otherwise
// it lists every company and shows it.
TEST_P(TransacaoListaTeste, ChavePorEmpresaPedeEmpresaEOcultaAColuna) {
  Semeada(1, 3, "S-1010", 2);
  {
    TnRuvDMTransacaoLista& todas = Lista("TnRuvDMeSocialTransacaoRej");
    EXPECT_EQ(todas.PegarVerificaSelecao(), "");
    EXPECT_TRUE(todas.nClientDataSet().FieldByName("CODIGOEMPRESA").Visible);
    EXPECT_GE(LinhaDe(todas, "S-1010"), 0);
  }
  fw::InstanciasDM(Contexto()).DestruirDMDefinitivo("TnRuvDMeSocialTransacaoRej");
  bookkeeping::EscrituracaoPorEmpresa(Contexto()).eSocial = true;
  // The company the selection publishes.
  fw::SetarValorExternalVar("gCodigoEmpresa", std::to_string(kEmpresaDemo));
  TnRuvDMTransacaoLista& porEmpresa = Lista("TnRuvDMeSocialTransacaoRej");
  EXPECT_EQ(porEmpresa.PegarVerificaSelecao(), "CodigoEmpresa");
  EXPECT_FALSE(porEmpresa.nClientDataSet().FieldByName("CODIGOEMPRESA").Visible);
  EXPECT_EQ(LinhaDe(porEmpresa, "S-1010"), -1);
  EXPECT_GE(LinhaDe(porEmpresa, "S-1005"), 0);
  // EFD-Reinf follows its own switch.
  EXPECT_EQ(Lista("TnRuvDMEFDReinfTransacaoRej").PegarVerificaSelecao(), "");
}

struct TnBotoesEsperados {
  const char* classe;
  std::vector<std::string> desktop;
  std::vector<std::string> formulario;  // cloud
  std::vector<std::string> barraCloud;
  std::string detalhe;
};

const std::vector<TnBotoesEsperados>& BotoesEsperados() {
  static const std::vector<TnBotoesEsperados> casos = {
      {"TnRuvDMeSocialTransacao",
       {"GerarOperacaoValidade", "GerarXML", "CarregarXML", "EditarXML"},
       {"GerarXMLCloud", "EditarXMLCloud", "IncluirRecibo"},
       {"GerarOperacaoValidade", "GerarXML", "CarregarXML", "EditarXML"},
       ""},
      {"TnRuvDMEFDReinfTransacao",
       {"GerarOperacaoValidade", "GerarXML", "CarregarXML", "EditarXML"},
       {"GerarXMLCloud", "EditarXMLCloud", "IncluirRecibo"},
       {"GerarOperacaoValidade", "GerarXML", "CarregarXML", "EditarXML"},
       ""},
      {"TnRuvDMDomesticoMeiTransacao", {"Enviar Dados", "Enviar para Vanta"}, {}, {"Enviar Dados", "Enviar para Vanta"}, ""},
      {"TnRuvDMeSocialTransacaoSobDem",
       {"GerarXML", "Reagendar", "GerarOperacaoValidade"},
       {"GerarOperacaoValidadeCloud", "GerarXMLCloud", "ReagendarCloud", "IncluirRecibo"},
       {},
       ""},
      {"TnRuvDMEFDReinfTransacaoSobDem",
       {"GerarXML", "Reagendar", "GerarOperacaoValidade"},
       {"GerarOperacaoValidadeCloud", "GerarXMLCloud", "ReagendarCloud", "IncluirRecibo"},
       {"GerarXMLCloud", "ReagendarCloud"},
       ""},
      {"TnRuvDMeSocialTransacaoReagendada", {"GerarXML"}, {"GerarXMLCloud"}, {}, ""},
      {"TnRuvDMeSocialTransacaoRej",
       {"GerarXML", "ExtrairXMLEnvio", "ExtrairXMLRetorno", "Reagendar", "TransferirParaRejeitadasComIntervencoes"},
       {"TransferirParaRejeitadasComIntervencoesCloud", "GerarXMLCloud", "ExtrairXMLRetornoCloud",
        "ExtrairXMLEnvioCloud", "ReagendarCloud", "IncluirRecibo"},
       {},
       "TnRuvDMEFDReinfTransacaoRetorno"},
      {"TnRuvDMEFDReinfTransacaoRej",
       {"GerarXML", "ExtrairXMLEnvio", "ExtrairXMLRetorno", "Reagendar", "TransferirParaRejeitadasComIntervencoes",
        "RenviarConsulta"},
       {"TransferirParaRejeitadasComIntervencoesCloud", "GerarXMLCloud", "ExtrairXMLRetornoCloud",
        "ExtrairXMLEnvioCloud", "ReagendarCloud", "IncluirRecibo"},
       {"TransferirParaRejeitadasComIntervencoesCloud", "GerarXMLCloud", "ExtrairXMLRetornoCloud",
        "ExtrairXMLEnvioCloud", "ReagendarCloud"},
       "TnRuvDMEFDReinfTransacaoRetorno"},
      {"TnRuvDMDomesticoMeiTransacaoRej", {"Reagendar"}, {"ReagendarCloud"}, {}, ""},
      {"TnRuvDMeSocialTransacaoVal",
       {"ExtrairXMLEnvio", "ExtrairXMLRetorno"},
       {"ExtrairXMLRetornoCloud", "ExtrairXMLEnvioCloud"},
       {},
       "TnRuvDMeSocialTransacaoRetornoValidadas"},
      {"TnRuvDMeSocialTransacaoSubst", {"GerarXML"}, {"GerarXMLCloud"}, {}, ""},
      {"TnRuvDMeSocialTransacaoPendente",
       {"GerarXML", "ExtrairXMLEnvio", "Reagendar", "TransferirParaRejeitadasComIntervencoes"},
       {"TransferirParaRejeitadasComIntervencoesCloud", "GerarXMLCloud", "ExtrairXMLEnvioCloud", "ReagendarCloud",
        "IncluirRecibo"},
       {},
       "TnRuvDMEFDReinfTransacaoRetornoPendente"},
      {"TnRuvDMeSocialTransacaoEnv",
       {"ExtrairXMLEnvio", "ExtrairXMLRetorno"},
       {"ExtrairXMLRetornoCloud", "ExtrairXMLEnvioCloud", "GerarXMLCloud"},
       {},
       "TnRuvDMeSocialTransacaoRetornoEnviadas"},
      {"TnRuvDMeSocialTransacaoExcluida",
       {"ExtrairXMLEnvio", "ExtrairXMLRetorno"},
       {"ExtrairXMLRetornoCloud", "ExtrairXMLEnvioCloud"},
       {},
       ""},
      {"TnRuvDMeSocialTransacaoRejDupl",
       {"GerarXML", "ExtrairXMLEnvio", "ExtrairXMLRetorno", "Reagendar", "TransferirParaRejeitadasComIntervencoes"},
       {"TransferirParaRejeitadasComIntervencoesCloud", "GerarXMLCloud", "ExtrairXMLRetornoCloud",
        "ExtrairXMLEnvioCloud", "ReagendarCloud", "IncluirRecibo"},
       {},
       "TnRuvDMeSocialTransacaoRetornoRejeitadasDuplicidade"},
      {"TnRuvDMeSocialTransacaoRejIntervencao",
       {"GerarXML", "ExtrairXMLEnvio", "ExtrairXMLRetorno", "Reagendar"},
       {"GerarXMLCloud", "ExtrairXMLRetornoCloud", "ExtrairXMLEnvioCloud", "ReagendarCloud"},
       {},
       "TnRuvDMeSocialTransacaoRetornoRejeitadasIntervencao"},
  };
  return casos;
}

// Each list's buttons in the desktop, and its form actions, toolbar and
// occurrence pane in cloud mode.
TEST_P(TransacaoListaTeste, BotoesAcoesEPaineisPorFrente) {
  for (const TnBotoesEsperados& c : BotoesEsperados()) {
    SCOPED_TRACE(c.classe);
    TnRuvDMTransacaoLista& dm = Lista(c.classe);
    EXPECT_EQ(dm.BotoesBarra(), c.desktop);
    EXPECT_TRUE(dm.AcoesFormulario().empty());
    EXPECT_TRUE(dm.InfoDetalhes().empty());
    const bool domestico = dm.PegarEscrituracao() == 3;
    EXPECT_EQ(dm.ActionsDataSet().FindAction("actOrdenarTransacao") != nullptr, !domestico);
    EXPECT_EQ(dm.Selecionador() != nullptr, !domestico);
    fw::InstanciasDM(Contexto()).DestruirDMDefinitivo(c.classe);
  }
  Nuvem();
  for (const TnBotoesEsperados& c : BotoesEsperados()) {
    SCOPED_TRACE(std::string(c.classe) + " (nuvem)");
    TnRuvDMTransacaoLista& dm = Lista(c.classe);
    EXPECT_EQ(dm.AcoesFormulario(), c.formulario);
    EXPECT_EQ(dm.BotoesBarra(), c.barraCloud);
    ASSERT_EQ(dm.InfoDetalhes().size(), c.detalhe.empty() ? 0u : 1u);
    if (!c.detalhe.empty()) {
      EXPECT_EQ(dm.InfoDetalhes()[0].classe, c.detalhe);
      EXPECT_EQ(dm.InfoDetalhes()[0].camposMestre, "CODIGOEMPRESA;CODIGOESOCIALTRANSACAO");
      // The occurrence list of the row shows as its pane.
      EXPECT_TRUE(dm.DetalheVisivel(dm.InfoDetalhes()[0]));
    }
    if (dm.PegarEscrituracao() == 2) {
      EXPECT_FALSE(dm.nClientDataSet().FieldByName("SELECIONADO").Visible);
      EXPECT_FALSE(dm.ActionHabilitada(fw::TnDataSetAction::Edit));
      EXPECT_EQ(dm.ClasseConsulta(), "");
    }
  }
}

// Images and shortcuts of the buttons, the hidden sort actions, the
// receipt's grid button and the EFD-Reinf differences.
TEST_P(TransacaoListaTeste, BotoesComImagemAtalhoEDiferencasReinf) {
  TnRuvDMTransacaoLista& rej = Lista("TnRuvDMeSocialTransacaoRej");
  struct Botao {
    const char* nome;
    const char* caption;
    int imagem;
    const char* atalho;
  };
  for (const Botao& b : {Botao{"actGerarXML", "Gerar e Validar XML", 300, "F9"},
                         Botao{"actExtrairXMLEnvio", "Extrair XML envio", 247, "Ctrl+S"},
                         Botao{"actExtrairXMLRetorno", "Extrair XML Retorno", 246, "Ctrl+E"},
                         Botao{"actReagendar", "Reagendar", 88, "Ctrl+R"},
                         Botao{"actTransferirParaRejeitadasComIntervencoes",
                               "Transferir para Rejeitadas com Intervenções", 221, "Ctrl+I"},
                         Botao{"actOrdenarEvento", "", -1, "Ctrl+Shift+E"}}) {
    SCOPED_TRACE(b.nome);
    const fw::TnAction* a = rej.ActionsDataSet().FindAction(b.nome);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Caption(), b.caption);
    EXPECT_EQ(a->ImageIndex(), b.imagem);
    EXPECT_EQ(a->ShortCut(), b.atalho);
  }
  EXPECT_FALSE(rej.EventosDefinicao("VALIDARTRANS").DefIntButtonClick.Vazio());
  EXPECT_EQ(rej.nClientDataSet().FieldByName("VALIDARTRANS").DisplayLabel, "Incluir Recibo");
  EXPECT_EQ(rej.ClasseConsulta(), "nRuvDCeSocialTransacao");
  EXPECT_EQ(rej.ActionsDataSet().FindAction("actValidarEvento"), nullptr);
  EXPECT_NE(dynamic_cast<IDMTransacao*>(&rej), nullptr);

  TnRuvDMTransacaoLista& reinf = Lista("TnRuvDMEFDReinfTransacaoRej");
  EXPECT_EQ(reinf.ClasseConsulta(), "nRuvDCEFDReinfTransacao");
  EXPECT_FALSE(reinf.nClientDataSet().FieldByName("VERSAOLEIAUTEESOCIAL").Visible);
  EXPECT_EQ(reinf.ActionsDataSet().FindAction("actRenviarConsulta")->ShortCut(), "Ctrl+Shift+R");
  EXPECT_EQ(dynamic_cast<IDMTransacao&>(reinf).PegarEscrituracao(), 2);
  EXPECT_EQ(Lista("TnRuvDMEFDReinfTransacaoEnv").GetDefinicao("CODIGORESPOSTAESOCIAL").NomeEntrada(),
            "CODIGORESPOSTAEFDREINF");
  EXPECT_EQ(Lista("TnRuvDMeSocialTransacaoEnv").GetDefinicao("CODIGORESPOSTAESOCIAL").NomeEntrada(),
            "CODIGORESPOSTAESOCIAL");

  TnRuvDMTransacaoLista& domestico = Lista("TnRuvDMDomesticoMeiTransacaoRej");
  EXPECT_FALSE(domestico.nClientDataSet().FieldByName("VALIDARTRANS").Visible);
  EXPECT_EQ(dynamic_cast<IDMTransacao&>(domestico).PegarEscrituracao(), 3);
}

// A tick is posted to the grid at once and never reaches the database; no
// other column is typed by the person; a domestic/MEI list allows no tick.
TEST_P(TransacaoListaTeste, MarcaSoNaGradeEDemaisColunasSomenteLeitura) {
  TnRuvDMTransacaoLista& dm = Lista("TnRuvDMeSocialTransacaoRej");
  ASSERT_GT(dm.nClientDataSet().RecordCount(), 0);
  dm.Selecionador()->MarcarTodos(true);
  EXPECT_EQ(dm.Selecionador()->Marcados().size(), static_cast<std::size_t>(dm.nClientDataSet().RecordCount()));
  EXPECT_EQ(dm.nClientDataSet().ChangeCount(), 0);
  EXPECT_EQ(Erro([&] { dm.Gravar(); }), "");
  for (const char* campo : {"STATUS", "EVENTO", "ORIGEMDADO", "DATARETORNO", "VERSAOLEIAUTEESOCIAL"}) {
    SCOPED_TRACE(campo);
    EXPECT_FALSE(dm.CampoEditavel(campo));
  }
  EXPECT_TRUE(dm.CampoEditavel("SELECIONADO"));
  dm.Refresh();
  EXPECT_TRUE(dm.Selecionador()->Marcados().empty());

  TnRuvDMTransacaoLista& domestico = Lista("TnRuvDMDomesticoMeiTransacao");
  EXPECT_EQ(domestico.Selecionador(), nullptr);
  EXPECT_FALSE(domestico.CampoEditavel("SELECIONADO"));
  EXPECT_FALSE(domestico.nClientDataSet().FieldByName("VALIDARTRANS").Visible);
}

// The buttons act on the ticked rows of the list and read it again: the
// demo's rejected S-1005 moves to rejected with intervention.
TEST_P(TransacaoListaTeste, BotaoAgeNasMarcadasEReleALista) {
  TnRuvDMTransacaoLista& dm = Lista("TnRuvDMeSocialTransacaoRej");
  const int linha = LinhaDe(dm, "S-1005");
  ASSERT_GE(linha, 0) << Listadas(dm);
  dm.Selecionador()->Marcar(linha, true);
  auto& roteiro = Responder({"Sim"});
  fw::ExecutarAcaoModulo(dm, "TransferirParaRejeitadasComIntervencoes");
  ASSERT_EQ(roteiro.Perguntas().size(), 1u);
  EXPECT_EQ(roteiro.Perguntas()[0].texto, "Confirma enviar a(s) transação(ões) para rejeitada(s) com intervenção(ões)?");
  EXPECT_EQ(Linhas("SELECT STATUS FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = 1 AND EVENTO = 'S-1005' AND "
                   "OPERACAO <> 6 AND STATUS IN (3, 11)"),
            "11;");
  EXPECT_EQ(LinhaDe(dm, "S-1005"), -1) << Listadas(dm);
  EXPECT_GE(LinhaDe(Lista("TnRuvDMeSocialTransacaoRejIntervencao"), "S-1005"), 0);

  // With none ticked the current row is taken: the on-demand S-1005 is
  // rescheduled out of its list.
  TnRuvDMTransacaoLista& sobDemanda = Lista("TnRuvDMeSocialTransacaoSobDem");
  ASSERT_GE(LinhaDe(sobDemanda, "S-1005"), 0);
  sobDemanda.nClientDataSet().SetRecNo(LinhaDe(sobDemanda, "S-1005") + 1);
  Responder({"Sim"});
  fw::ExecutarAcaoModulo(sobDemanda, "Reagendar");
  EXPECT_EQ(LinhaDe(sobDemanda, "S-1005"), -1) << Listadas(sobDemanda);
}

// The receipt button of the current row: the eSocial manual validation of
// that transaction, which records the receipt; the list is read again and
// the row has left it. The domestic/MEI list has no such button.
TEST_P(TransacaoListaTeste, BotaoValidarEventoRegistraOReciboDaLinha) {
  TnRuvDMTransacaoLista& dm = Lista("TnRuvDMeSocialTransacaoRej");
  const int linha = LinhaDe(dm, "S-1005");
  ASSERT_GE(linha, 0) << Listadas(dm);
  dm.nClientDataSet().SetRecNo(linha + 1);
  const std::string codigo = dm.nClientDataSet().FieldByName("CODIGOESOCIALTRANSACAO").ComoString();
  auto roteiro = std::make_unique<fw::TnInterlocutorRoteiroDigitado>(
      std::vector<std::string>{"1.1.0000000000000000001", "03/06/2024"});
  fw::TnEscopoInterlocutor escopo(Contexto(), std::move(roteiro));
  dm.ClicarBotaoCampo("VALIDARTRANS");
  EXPECT_EQ(Linhas("SELECT STATUS, RECIBO FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = 1 AND CODIGOESOCIALTRANSACAO = " +
                   codigo),
            "8,1.1.0000000000000000001;");
  EXPECT_EQ(LinhaDe(dm, "S-1005"), -1) << Listadas(dm);
  EXPECT_TRUE(Lista("TnRuvDMDomesticoMeiTransacaoRej").EventosDefinicao("VALIDARTRANS").DefIntButtonClick.Vazio());
}

// Cloud: "Extrair XML envio" and "Extrair XML Retorno" offer the stored
// text decompressed, under EVENTO_EMPRESA_TRANSACAO; an absent return is an
// empty file.
TEST_P(TransacaoListaTeste, ArquivosDaNuvemComNomeDaTransacao) {
  const std::int64_t codigo = Semeada(1, 7, "S-1010");
  const std::string xml = "<eSocial><evtTabRubrica/></eSocial>";
  Semear("ESOCIALXML", {{"CODIGOEMPRESA", fw::TnValor(kEmpresaDemo)},
                        {"CODIGOESOCIALTRANSACAO", fw::TnValor(codigo)},
                        {"XML", fw::TnValor(bookkeeping::CompactarXML(xml))}});
  Nuvem();
  TnRuvDMTransacaoLista& dm = Lista("TnRuvDMeSocialTransacaoEnv");
  ASSERT_GE(LinhaDe(dm, "S-1010"), 0);
  dm.nClientDataSet().SetRecNo(LinhaDe(dm, "S-1010") + 1);
  fw::TnArquivosOferecidos& arquivos = fw::ArquivosOferecidos(Contexto());
  const auto antes = arquivos.Contagem();
  fw::ExecutarAcaoModulo(dm, "ExtrairXMLEnvioCloud");
  fw::ExecutarAcaoModulo(dm, "ExtrairXMLRetornoCloud");
  const auto oferecidos = arquivos.OferecidosApos(antes);
  ASSERT_EQ(oferecidos.size(), 2u);
  const std::string base = "S-1010_1_" + std::to_string(codigo);
  EXPECT_EQ(oferecidos[0].nome, base + "_XML.xml");
  fw::TnArquivoOferecido envio;
  ASSERT_TRUE(arquivos.Buscar(oferecidos[0].id, envio));
  EXPECT_EQ(envio.conteudo, xml);
  EXPECT_EQ(oferecidos[1].nome, base + "_XMLRETORNO.xml");
  EXPECT_EQ(oferecidos[1].tamanho, 0u);
}

// The menu facts: "01 Cadastros", order 131, no menu entry; rights off for
// the EFD-Reinf lists and the ones named, the excluded EFD-Reinf list
// checked against the processed one's right.
TEST_P(TransacaoListaTeste, FatosDasClasses) {
  using D = fw::TnDireitoClasse;
  for (const TnFatosEsperados& e : {TnFatosEsperados{"TnRuvDMeSocialTransacao", "01 Cadastros",
                                                     "Transações Agendadas - eSocial", 131, D::Proprio, 1,
                                                     "CODIGOEMPRESA;CODIGOESOCIALTRANSACAO"},
                                    TnFatosEsperados{"TnRuvDMDomesticoMeiTransacao", "01 Cadastros",
                                                     "Transações Agendadas - Domestico/Mei", 131, D::Proprio},
                                    TnFatosEsperados{"TnRuvDMEFDReinfTransacaoRej", "01 Cadastros",
                                                     "Transações Rejeitadas - Reinf", 131, D::NaoControlado},
                                    TnFatosEsperados{"TnRuvDMeSocialTransacaoEnv", "01 Cadastros",
                                                     "Transações Enviadas - eSocial", 131, D::NaoControlado},
                                    TnFatosEsperados{"TnRuvDMDomesticoMeiTransacaoRej", "01 Cadastros",
                                                     "Transações Rejeitadas - Domestico/Mei", 131, D::NaoControlado},
                                    TnFatosEsperados{"TnRuvDMeSocialTransacaoRejIntervencao", "01 Cadastros",
                                                     "Transações Rejeitadas com Intervenção - eSocial", 131,
                                                     D::NaoControlado}}) {
    SCOPED_TRACE(e.classe);
    ConferirFatos(e);
    const fw::TnMetaClasse* meta = fw::nFindClass(e.classe);
    ASSERT_NE(meta, nullptr);
    EXPECT_FALSE(meta->Fatos()->criarMenu);
  }
  const fw::TnFatosClasse* excluida = fw::nFindClass("TnRuvDMEFDReinfTransacaoExcluida")->Fatos();
  fw::TnAction acao("actTnRuvDMEFDReinfTransacaoExcluida");
  fw::AplicarDireitoDaClasse(acao, *excluida);
  EXPECT_EQ(acao.HashDireito(), fw::GetHashComp("actTnRuvDMEFDReinfProcessadasCloud"));
  // An EFD-Reinf list is offered when either product runs.
  const fw::TnFatosClasse* reinf = fw::nFindClass("TnRuvDMEFDReinfTransacaoVal")->Fatos();
  EXPECT_TRUE(reinf->disponivel({fw::kModuloFiscal}));
  EXPECT_TRUE(reinf->disponivel({fw::kModuloFolha}));
  EXPECT_FALSE(reinf->disponivel({7}));
  EXPECT_EQ(fw::nFindClass("TnRuvDMeSocialTransacaoVal")->Fatos()->modulo, fw::kModuloFolha);
}

TAVIREL_NOS_DOIS_MOTORES(TransacaoListaTeste);

}  // namespace
}  // namespace nRuvDMeSocialTransacaoStatus_U_test
}  // namespace ostrel
