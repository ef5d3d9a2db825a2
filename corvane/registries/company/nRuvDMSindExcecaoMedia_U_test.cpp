#include "nRuvDMSindExcecaoMedia_U.h"

#include <gtest/gtest.h>

#include "nSindicatosTeste_U.h"
#include "platform/framework/expressions/nExpressaoCampo_U.h"
#include "platform/framework/expressions/nFuncoesExpressao_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane {
namespace nRuvDMSindExcecaoMedia_U_test {

using namespace fw;
namespace {

class SindExcecaoMediaTeste : public teste::TnTesteSindicatos {
 protected:
  void SetUp() override {
    TnTesteSindicatos::SetUp();
    if (IsSkipped()) return;
    Sindicato(1);
    Sindicato(2);
  }
  // Exception 1 of union 1, calculated by pay item, with pay item 10.
  void ExcecaoComUmEvento(int sindicato = 1) {
    Semear("SINDEXCECAOMEDIA", {{"CODIGOSIND", sindicato}, {"SEQEXCECAOMEDIA", 1}, {"CONSIDMEDIA", 1},
                                {"DESCMENORVALMEDIA", "0"}, {"TIPOMEDIAVALVAR", 1}, {"FORMACALCULO", 1},
                                {"TIPOMEDIAHORAEXT", 1}});
    Semear("SINDEXCECAOMEDIAEVENTO", {{"CODIGOSIND", sindicato}, {"SEQEXCECAOMEDIA", 1}, {"CODIGOEVENTO", 10}});
  }
  TnDMClientDataSet& Excecao() {
    auto& dm = Abrir("TnRuvDMSindExcecaoMedia");
    EXPECT_TRUE(dm.nClientDataSet().Locate("CODIGOSIND;SEQEXCECAOMEDIA", {1, 1}));
    return dm;
  }
  TnDMClientDataSet& Detalhe(TnDMClientDataSet& excecao, const char* classe) {
    return excecao.CriarDetalhe(classe);
  }
  std::string FormaCalculo() { return Linhas("SELECT FORMACALCULO FROM SINDEXCECAOMEDIA WHERE CODIGOSIND = 1"); }
};

TEST_P(SindExcecaoMediaTeste, TresMaioresEMenoresNaoDesconsideraOMenorEContaTodosOsMeses) {
  auto& dm = Abrir("TnRuvDMSindExcecaoMedia");
  EXPECT_EQ(Erro(dm, [&] {
              Digitar(dm, {{"CODIGOSIND", "1"}, {"CONSIDMEDIA", "1"}, {"DESCMENORVALMEDIA", "1"}});
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(Linhas("SELECT SEQEXCECAOMEDIA, CONSIDMEDIA, DESCMENORVALMEDIA, FORMACALCULO, TIPOMEDIAVALVAR, "
                   "TIPOMEDIAHORAEXT FROM SINDEXCECAOMEDIA"),
            "1,1,1,1,1,1;");
  TnClientDataSet& ds = dm.nClientDataSet();
  auto& meses = Detalhe(dm, "TnRuvDMSindExcecaoMediaDet");
  EXPECT_TRUE(meses.EstadoCampo("MAIORMEDIA").visible);
  DigitarCampo(dm, "CONSIDMEDIA", "2");
  EXPECT_FALSE(dm.EstadoCampo("DESCMENORVALMEDIA").enabled);
  EXPECT_EQ(ds.FieldByName("DESCMENORVALMEDIA").ComoString(), "0");
  EXPECT_FALSE(meses.EstadoCampo("MAIORMEDIA").visible);
  ds.FieldByName("DESCMENORVALMEDIA").DefinirValor("1");  // whatever the row holds, the save clears it
  dm.Gravar();
  EXPECT_EQ(Linhas("SELECT CONSIDMEDIA, DESCMENORVALMEDIA FROM SINDEXCECAOMEDIA"), "2,0;");
  EXPECT_EQ(Erro(meses, [&] {
              Digitar(meses, {{"SEQ", "1"}, {"MESESMEDIA", "12"}, {"DIVMEDIA", "12"}});
              meses.Gravar();
            }),
            "");
  EXPECT_EQ(Linhas("SELECT SEQ, MESESMEDIA, MAIORMEDIA, DIVMEDIA FROM SINDEXCECAOMEDIADET"), "1,12,12,12;");
}

TEST_P(SindExcecaoMediaTeste, SemMoedaNaoHaDiaDeConversao) {
  auto& dm = Abrir("TnRuvDMSindExcecaoMedia");
  TnClientDataSet& ds = dm.nClientDataSet();
  Digitar(dm, {{"CODIGOSIND", "1"}, {"CONSIDMEDIA", "1"}, {"CODIGOMOEDA", "3"}, {"DIACONVERSAO", "6"}});
  EXPECT_TRUE(dm.EstadoCampo("DIACONVERSAO").enabled);
  ds.Edit();
  DigitarCampo(dm, "CODIGOMOEDA", "");
  EXPECT_TRUE(ds.FieldByName("DIACONVERSAO").EhNulo());
  EXPECT_FALSE(dm.EstadoCampo("DIACONVERSAO").enabled);
  dm.Gravar();
  EXPECT_EQ(Linhas("SELECT CODIGOMOEDA, DIACONVERSAO FROM SINDEXCECAOMEDIA"), ",;");
  EXPECT_EQ(Erro(dm, [&] { Digitar(dm, {{"CODIGOSIND", "1"}, {"CONSIDMEDIA", "1"}, {"CODIGOMOEDA", "3"}}); }),
            "DIACONVERSAO: O campo Dia Conversão é obrigatório");
}

TEST_P(SindExcecaoMediaTeste, EventoSoEmUmaExcecaoDoSindicato) {
  ExcecaoComUmEvento(1);
  ExcecaoComUmEvento(2);  // the same pay item under another union
  Semear("SINDEXCECAOMEDIA", {{"CODIGOSIND", 1}, {"SEQEXCECAOMEDIA", 2}, {"CONSIDMEDIA", 1},
                              {"DESCMENORVALMEDIA", "0"}, {"FORMACALCULO", 1}});
  auto& dm = Abrir("TnRuvDMSindExcecaoMedia");
  ASSERT_TRUE(dm.nClientDataSet().Locate("CODIGOSIND;SEQEXCECAOMEDIA", {1, 2}));
  auto& eventos = Detalhe(dm, "TnRuvDMSindExcecaoMediaEvento");
  EXPECT_EQ(Erro(eventos, [&] { Digitar(eventos, {{"CODIGOEVENTO", "10"}}); }),
            std::string("CODIGOEVENTO: ") + kMsgEventoEmOutraSequencia);
  EXPECT_EQ(Erro(eventos, [&] {
              Digitar(eventos, {{"CODIGOEVENTO", "11"}});
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(Linhas("SELECT CODIGOSIND, SEQEXCECAOMEDIA, CODIGOEVENTO FROM SINDEXCECAOMEDIAEVENTO ORDER BY 1, 2, 3"),
            "1,1,10;1,2,11;2,1,10;");
}

// The second pay item turns the exception to grouped averages, saved with
// it; back to one pay item the form stays.
TEST_P(SindExcecaoMediaTeste, SegundoEventoAgrupaPorMesesEVoltarAUmNaoDesfaz) {
  ExcecaoComUmEvento();
  auto& dm = Excecao();
  auto& eventos = Detalhe(dm, "TnRuvDMSindExcecaoMediaEvento");
  Digitar(eventos, {{"CODIGOEVENTO", "11"}});
  dm.Gravar();
  EXPECT_EQ(FormaCalculo(), "2;");
  EXPECT_EQ(dm.nClientDataSet().FieldByName("FORMACALCULO").ComoInteger(), kFormaCalculoAgrupado);
  EXPECT_EQ(dm.nClientDataSet().ChangeCount(), 0);
  EXPECT_EQ(QtdEventosExcecaoMedia(TnValor(1), TnValor(1)), 2);
  ASSERT_TRUE(eventos.nClientDataSet().Locate("CODIGOEVENTO", {11}));
  eventos.nClientDataSet().Delete();
  dm.Gravar();
  EXPECT_EQ(FormaCalculo(), "2;");
}

// The pay item and the exception's change are one save: a failure of the
// save after the second pay item was written leaves both as they were.
TEST_P(SindExcecaoMediaTeste, FalhaDepoisDoEventoDesfazTambemAExcecao) {
  ExcecaoComUmEvento();
  auto& dm = Excecao();
  auto& eventos = Detalhe(dm, "TnRuvDMSindExcecaoMediaEvento");
  Digitar(eventos, {{"CODIGOEVENTO", "11"}});
  Digitar(eventos, {{"CODIGOEVENTO", "11"}});  // the same key again: the database refuses it
  EXPECT_NE(Erro([&] { dm.Gravar(); }), "");
  EXPECT_EQ(FormaCalculo(), "1;");
  EXPECT_EQ(Linhas("SELECT CODIGOEVENTO FROM SINDEXCECAOMEDIAEVENTO"), "10;");
  dm.Cancelar();
  EXPECT_EQ(dm.nClientDataSet().FieldByName("FORMACALCULO").ComoInteger(), kFormaCalculoIndividual);
}

// Saved on their own (as the command line does), the pay items change the
// exception's row in their own transaction.
TEST_P(SindExcecaoMediaTeste, EventosGravadosSozinhosAgrupamAExcecao) {
  ExcecaoComUmEvento();
  auto& eventos = Abrir("TnRuvDMSindExcecaoMediaEvento");
  EXPECT_EQ(Erro(eventos,
                 [&] { Digitar(eventos, {{"CODIGOSIND", "1"}, {"SEQEXCECAOMEDIA", "2"}, {"CODIGOEVENTO", "12"}}); }),
            "SEQEXCECAOMEDIA: Valor inválido para Seqüência!");  // no exception 2
  Digitar(eventos, {{"CODIGOSIND", "1"}, {"SEQEXCECAOMEDIA", "1"}, {"CODIGOEVENTO", "12"}});
  Digitar(eventos, {{"CODIGOSIND", "1"}, {"SEQEXCECAOMEDIA", "1"}, {"CODIGOEVENTO", "12"}});
  EXPECT_NE(Erro([&] { eventos.Gravar(); }), "");
  EXPECT_EQ(FormaCalculo(), "1;");
  eventos.Cancelar();
  Digitar(eventos, {{"CODIGOSIND", "1"}, {"SEQEXCECAOMEDIA", "1"}, {"CODIGOEVENTO", "12"}});
  eventos.Gravar();
  EXPECT_EQ(FormaCalculo(), "2;");
}

TEST_P(SindExcecaoMediaTeste, FuncaoDaQuantidadeDeEventos) {
  ExcecaoComUmEvento();
  Semear("SINDEXCECAOMEDIAEVENTO", {{"CODIGOSIND", 1}, {"SEQEXCECAOMEDIA", 1}, {"CODIGOEVENTO", 11}});
  auto funcao = FieldExpressionFunctions().PegarFuncao("PEGARQTDREGISTROSINDEXCECAOMEDIAEVENTO");
  ASSERT_NE(funcao, nullptr);
  Semear("SINDEXCECAOMEDIA", {{"CODIGOSIND", 1}, {"SEQEXCECAOMEDIA", 2}, {"CONSIDMEDIA", 1},
                              {"DESCMENORVALMEDIA", "0"}, {"FORMACALCULO", 1}});
  // The form of calculation is chosen only while the exception has one pay item at most.
  auto& dm = Abrir("TnRuvDMSindExcecaoMedia");
  ASSERT_TRUE(dm.nClientDataSet().Locate("CODIGOSIND;SEQEXCECAOMEDIA", {1, 2}));
  EXPECT_TRUE(dm.EstadoCampo("FORMACALCULO").enabled);
  ASSERT_TRUE(dm.nClientDataSet().Locate("CODIGOSIND;SEQEXCECAOMEDIA", {1, 1}));
  EXPECT_FALSE(dm.EstadoCampo("FORMACALCULO").enabled);
  struct Caso {
    TnArgumentosExpressao args;
    std::int64_t qtd;
  };
  const Caso casos[] = {{{"1", "1"}, 2}, {{"1", "2"}, 0}, {{"2", "1"}, 0}, {{"", "1"}, 0}};
  for (const Caso& c : casos) {
    TnLinhaExpressaoValores linha(&Contexto());
    EXPECT_EQ((*funcao)(c.args, linha).ComoInt64(), c.qtd) << c.args[0] << "/" << c.args[1];
  }
}

TAVIREL_NOS_DOIS_MOTORES(SindExcecaoMediaTeste);

}  // namespace
}  // namespace nRuvDMSindExcecaoMedia_U_test
}  // namespace corvane
