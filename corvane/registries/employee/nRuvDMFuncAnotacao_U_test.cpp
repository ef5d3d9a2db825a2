#include "nRuvDMFuncAnotacao_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMFuncAnotacao_U_test {

using namespace fw;
using namespace fw::teste;
using fw::teste::Data;
namespace {

TEST(ContarLinhasAnotacao, QuebrasDeLinha) {
  struct Caso {
    const char* texto;
    int linhas;
  };
  const Caso casos[] = {
      {"", 0},
      {"Uma", 1},
      {"Uma\n", 1},
      {"Uma\r\nDuas", 2},
      {"Uma\rDuas\nTrês", 3},
      {"Uma\n\nTrês", 3},
      {"Uma\r\n\r\n", 2},
      {"\n", 1},
  };
  for (const Caso& c : casos) EXPECT_EQ(ContarLinhas(c.texto), c.linhas) << c.texto;
}

// Ana (contract 1) admitted on 01/02/2024; note kind 1 of the demo.
class RuvDMFuncAnotacaoTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
    Esvaziar({"FUNCANOTACAO"});
  }
  std::string Anotar(TnDMClientDataSet& dm, TnParesCampo campos) {
    return Erro(dm, [&] {
      Digitar(dm, campos);
      dm.Gravar();
    });
  }
  static std::string Texto(int linhas, const char* quebra = "\r\n") {
    std::string texto;
    for (int i = 1; i <= linhas; ++i) texto += (i > 1 ? quebra : "") + std::string("Linha ") + std::to_string(i);
    return texto;
  }
};

TEST_P(RuvDMFuncAnotacaoTeste, ChecagensNaOrdem) {
  struct Caso {
    TnParesCampo campos;
    std::string erro;
  };
  const Caso casos[] = {
      {{{"CODIGOFUNCCONTR", "1"}, {"DATAANOT", "10/03/2025"}, {"CODIGOANOT", "0"}, {"OBSERV", "x"}},
       "CODIGOANOT: Código da Anotação Inválido!"},
      {{{"CODIGOFUNCCONTR", "1"}, {"CODIGOANOT", "1"}, {"OBSERV", "x"}},
       "DATAANOT: Data da Anotação não pode ser vazia!"},
      {{{"CODIGOFUNCCONTR", "1"}, {"DATAANOT", "31/01/2024"}, {"CODIGOANOT", "1"}, {"OBSERV", "x"}},
       "DATAANOT: Data Inicial do Histórico deve ser maior que a data de admissão do funcionário!"},
      // The admission day itself takes a note.
      {{{"CODIGOFUNCCONTR", "1"}, {"DATAANOT", "01/02/2024"}, {"CODIGOANOT", "1"}, {"OBSERV", "x"}}, ""},
  };
  auto& dm = Abrir("TnRuvDMFuncAnotacao");
  for (const Caso& c : casos) EXPECT_EQ(Anotar(dm, c.campos), c.erro) << c.erro;
  EXPECT_EQ(Linhas("SELECT CODIGOEMPRESA, CODIGOFUNCCONTR, DATAANOT, SEQ, CODIGOANOT FROM FUNCANOTACAO"),
            "1,1,01/02/2024,1,1;");
}

// 49 lines are the limit, however they are broken; the message counts them.
TEST_P(RuvDMFuncAnotacaoTeste, QuarentaENoveLinhasNoMaximo) {
  auto& dm = Abrir("TnRuvDMFuncAnotacao");
  const auto nota = [&](const std::string& observ) {
    return Anotar(dm, {{"CODIGOFUNCCONTR", "1"}, {"DATAANOT", "10/03/2025"}, {"CODIGOANOT", "1"}, {"OBSERV", observ}});
  };
  EXPECT_EQ(nota(Texto(49)), "");
  EXPECT_EQ(nota(Texto(49, "\n") + "\n"), "");  // the closing break opens no line
  EXPECT_EQ(nota(Texto(50, "\r")),
            "OBSERV: Para este cadastro existe limitação de 49 linhas no conteúdo do campo \"Observação\".\r\n"
            "O texto atual possui 50 linhas.\r\nReduza para gravar o registro.");
  // Notes of one day are numbered in turn.
  EXPECT_EQ(Linhas("SELECT DATAANOT, SEQ FROM FUNCANOTACAO ORDER BY SEQ"), "10/03/2025,1;10/03/2025,2;");
}

// The lookup shows the demo's note with the worker's name and the kind's
// description; a worker dismissed before the selection's date leaves it.
TEST_P(RuvDMFuncAnotacaoTeste, ConsultaComNomeEDescricao) {
  Semear("FUNCANOTACAO", {{"CODIGOEMPRESA", 1},
                          {"CODIGOFUNCCONTR", 2},
                          {"DATAANOT", Data("10/03/2025")},
                          {"SEQ", 1},
                          {"CODIGOANOT", 1},
                          {"OBSERV", "Entregou o atestado."}});
  auto& dc = Abrir("TnRuvDCFuncAnotacao");
  EXPECT_EQ(dc.PegarTipoObjeto(), 2);
  const TnClientDataSet& ds = dc.nClientDataSet();
  ASSERT_EQ(ds.RecordCount(), 1);
  EXPECT_EQ(ds.FieldByName("NOMEFUNC").ComoString(), "Bruno Lima");
  EXPECT_EQ(ds.FieldByName("DESCRANOT").ComoString(), "Vacinação");
  EXPECT_EQ(ds.IndexNames().size(), 3u);
  ExecutarSQLDireto("UPDATE FUNCCONTRATO SET DATADEM = :D WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2",
                    {{"D", Data("31/12/2024")}});
  Contexto().SetarValorExternalVar("pDataDem_MAIORIGUAL", "01/01/2025");
  dc.Refresh();
  EXPECT_EQ(dc.nClientDataSet().RecordCount(), 0);
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMFuncAnotacaoTeste);

}  // namespace
}  // namespace nRuvDMFuncAnotacao_U_test
}  // namespace corvane
