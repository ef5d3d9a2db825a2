#include "nruvDPCadastroEpi_U.h"

#include <gtest/gtest.h>

#include <string>

#include "nRuvDMCadastroEpi_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nruvDPCadastroEpi_U_test {

using namespace fw;
namespace {

// The demo company's equipment 1 to 3; its report of 01/03/2025 lists
// equipment 1 against noise. Companies 2 and 3 are seeded, company 3 with
// its own equipment 2.
class RuvDPCadastroEpiTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    for (int empresa : {2, 3})
      Semear("EMPRESA", {{"CODIGOEMPRESA", TnValor(empresa)}, {"NOMEEMPRESA", TnValor("Filiada")}});
    Semear("CADASTROEPI", {{"CODIGOEMPRESA", TnValor(3)}, {"CODIGOEPI", TnValor(2)},
                           {"DESCRICAOEPI", TnValor("Luvas da filiada")}});
    SelecionarDemo();
  }
  std::string Copiar(const TnParesCampo& parametros, std::string& mensagens) {
    auto& dm = Abrir<TnRuvDPCadastroEpi>("TnRuvDPCadastroEpi");
    dm.SetMsgTreeExibir(false);
    std::string erro = Erro([&] {
      if (!ExecutarProcesso(dm, parametros)) throw std::runtime_error("não executado");
    });
    mensagens.clear();
    for (std::size_t i = 0; i < dm.Mensagens().QuantidadeRaizes(); ++i) mensagens += dm.Mensagens().Raiz(i).Texto() + "|";
    return erro;
  }
  void MudarLeiaute(const char* versao) {
    ExecutarSQLDireto("UPDATE ESOCIALCFG SET VERSAOLEIAUTEESOCIAL = :V WHERE CODIGOEMPRESA = 1", {{"V", TnValor(versao)}});
    bookkeeping::eSocialRuv(Contexto()).Recarregar();
  }
};

// An equipment a report of the company lists: changed only under the
// simplified layout, after the question; another company's equipment of
// the same code is not the one listed.
TEST_P(RuvDPCadastroEpiTeste, EquipamentoDoLaudo) {
  Semear("LAUDOMEDICOSSTEPI", {{"CODIGOEMPRESA", TnValor(3)}, {"DATALAUDO", TnValor(fw::teste::Data("01/03/2025"))},
                               {"CODIGOESTAB", TnValor(1)}, {"CODIGOFATORRISCO", TnValor("02.01.001")},
                               {"SEQ", TnValor(1)}, {"SEQEPI", TnValor(1)}, {"CODIGOEPI", TnValor(2)}});
  auto& dm = Abrir("TnRuvDMCadastroEpi");
  const auto alterar = [&](const char* epi, const char* descricao) {
    return Erro(dm, [&] { AlterarRegistro(dm, {{"CODIGOEMPRESA", "1"}, {"CODIGOEPI", epi}}, {{"DESCRICAOEPI", descricao}}); });
  };
  auto& roteiro = Responder({"Não", "Sim"});
  EXPECT_EQ(alterar("1", "Protetor tipo plug"), kCancelado);
  EXPECT_EQ(alterar("1", "Protetor tipo plug"), "");
  EXPECT_EQ(alterar("2", "Luvas nitrílicas"), "");
  ASSERT_EQ(roteiro.Perguntas().size(), 2u);
  EXPECT_EQ(roteiro.Perguntas()[0].texto, kPerguntaEpiVinculadoLaudo);
  MudarLeiaute("2.5");
  EXPECT_EQ(alterar("1", "Protetor tipo inserção"), kMsgEpiVinculadoLaudo);
  EXPECT_EQ(Linhas("SELECT DESCRICAOEPI FROM CADASTROEPI WHERE CODIGOEMPRESA = 1 AND CODIGOEPI IN (1, 2) ORDER BY CODIGOEPI"),
            "Protetor tipo plug;Luvas nitrílicas;");
}

// The grid's green button opens the copy on the row.
TEST_P(RuvDPCadastroEpiTeste, BotaoDuplicar) {
  auto& dm = Abrir("TnRuvDMCadastroEpi");
  TnAction* acao = dm.ActionsDataSet().FindAction(std::string("act") + kAcaoDuplicarEpi);
  ASSERT_NE(acao, nullptr);
  EXPECT_EQ(acao->Caption(), kCaptionDuplicarEpi);
  EXPECT_EQ(acao->Hint(), kCaptionDuplicarEpi);
  EXPECT_EQ(acao->ShortCut(), "F6");
}

// Codes 1 to 3 of company 1 to companies 2 and 3: three read, five inserted,
// company 3's own equipment 2 kept.
TEST_P(RuvDPCadastroEpiTeste, CopiaParaOutrasEmpresas) {
  std::string mensagens;
  EXPECT_EQ(Copiar({{"pCodigoEmpresaOrigem", "1"}, {"pCodigoEPI", "1-3"}, {"pCodigoEmpresaDestino", "2;3"}}, mensagens), "");
  EXPECT_EQ(mensagens, std::string(kMsgProcessoIniciadoEpi) + "|" + kMsgRegistrosLidosEpi + "3|" +
                           kMsgRegistrosInseridosEpi + "5|" + kMsgProcessoFinalizadoEpi + "|");
  EXPECT_EQ(Linhas("SELECT CODIGOEMPRESA, CODIGOEPI, DESCRICAOEPI FROM CADASTROEPI WHERE CODIGOEMPRESA IN (2, 3) "
                   "ORDER BY CODIGOEMPRESA, CODIGOEPI"),
            "2,1,Protetor auditivo tipo concha;2,2,Luvas de proteção contra agentes mecânicos;2,3,Óculos de segurança "
            "incolor;3,1,Protetor auditivo tipo concha;3,2,Luvas da filiada;3,3,Óculos de segurança incolor;");
}

// Neither companies nor group: the active company, here the source itself.
TEST_P(RuvDPCadastroEpiTeste, SemDestinoCopiaParaEmpresaAtiva) {
  std::string mensagens;
  EXPECT_EQ(Copiar({{"pCodigoEmpresaOrigem", "1"}, {"pCodigoEPI", "1;2"}}, mensagens), "");
  EXPECT_NE(mensagens.find(std::string(kMsgRegistrosInseridosEpi) + "0|"), std::string::npos);
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM CADASTROEPI"), "4;");
}

// The group's companies when no company is typed; typing one clears the group.
TEST_P(RuvDPCadastroEpiTeste, GrupoDeProcessamento) {
  Semear("GRUPOPROCESSAM", {{"CODIGOGRUPOPROC", TnValor(7)}, {"DESCRGRUPOPROC", TnValor("Filiadas")}});
  Semear("GRUPOEMPRESA", {{"CODIGOGRUPOPROC", TnValor(7)}, {"CODIGOEMPRESAPROC", TnValor(2)}});
  auto& dm = Abrir<TnRuvDPCadastroEpi>("TnRuvDPCadastroEpi");
  dm.SetControlValues("pCodigoGrupoProcessamento", "7");
  dm.SetControlValues("pCodigoEmpresaDestino", "3");
  EXPECT_EQ(dm.GetControlValues("pCodigoGrupoProcessamento"), "");
  EXPECT_FALSE(dm.Param("pCodigoGrupoProcessamento").Enabled());
  dm.SetControlValues("pCodigoEmpresaDestino", "");
  EXPECT_TRUE(dm.Param("pCodigoGrupoProcessamento").Enabled());
  std::string mensagens;
  EXPECT_EQ(Copiar({{"pCodigoEmpresaOrigem", "1"}, {"pCodigoEPI", "3"}, {"pCodigoGrupoProcessamento", "7"}}, mensagens),
            "");
  EXPECT_EQ(Linhas("SELECT CODIGOEMPRESA, CODIGOEPI FROM CADASTROEPI WHERE CODIGOEMPRESA <> 1 ORDER BY 1, 2"),
            "2,3;3,2;");
}

// A failure in the middle of the copy (company 3 refuses every row, after
// company 2 took its first) takes every row of the run back.
TEST_P(RuvDPCadastroEpiTeste, FalhaNoMeioNadaInsere) {
  ExecutarSQLDireto("DELETE FROM CADASTROEPI WHERE CODIGOEMPRESA = 3");
  ExecutarSQLDireto("ALTER TABLE CADASTROEPI ADD CONSTRAINT CKTESTEEPIEMPRESA CHECK (CODIGOEMPRESA <> 3)");
  std::string mensagens;
  EXPECT_NE(Copiar({{"pCodigoEmpresaOrigem", "1"}, {"pCodigoEPI", "1-3"}, {"pCodigoEmpresaDestino", "2;3"}}, mensagens),
            "");
  EXPECT_NE(mensagens.find(kMsgCopiaEpiDesfeita), std::string::npos) << mensagens;
  EXPECT_EQ(mensagens.find(kMsgProcessoFinalizadoEpi), std::string::npos) << mensagens;
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM CADASTROEPI WHERE CODIGOEMPRESA <> 1"), "0;");
}

TAVIREL_NOS_DOIS_MOTORES(RuvDPCadastroEpiTeste);

}  // namespace
}  // namespace nruvDPCadastroEpi_U_test
}  // namespace corvane
